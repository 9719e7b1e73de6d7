// orbanelframe: paints one frame of the clock face with the clock's own paint
// pass and writes it as a PNG, for a chosen local date and time, client size
// and folder holding the two files.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/paint_pass.h"
#include "clock/files/file_round.h"
#include "common/command_line.h"
#include "common/ui_text.h"
#include "platform/desktop/fonts/font_check.h"
#include "platform/gdi/gdi_image_dc.h"

namespace {

// The frame is the clock's own, so the version is the clock's.
constexpr ProgramInfo kProgram{
    "orbanelframe", ORBANEL_VERSION,
    "Paints one frame of the orbanel clock face with the clock's own paint pass\n"
    "and writes it as a PNG, whose path it prints. It reads the dial colour from\n"
    "orbanelcolor.ini and the schedule from orbaneldata1.txt in the folder given.\n"};

constexpr const char* kUsage =
    "[--date YYYY-MM-DD] [--time HH:MM:SS] [--size WIDTHxHEIGHT] [--folder DIR] [--output FILE]"
    " [--help] [--version]";

constexpr OptionHelp kOptions[] = {
    {"--date YYYY-MM-DD", "the local date (default: today)"},
    {"--time HH:MM:SS", "the local time (default: now)"},
    {"--size WIDTHxHEIGHT", "the client size in pixels, each 1 to 10000 (default: 292x406)"},
    {"--folder DIR", "where the two files are read (default: the current folder)"},
    {"--output FILE", "the PNG to write (default: orbanel-frame.png)"},
};

struct Options {
    std::optional<std::chrono::year_month_day> date;
    std::optional<std::chrono::hh_mm_ss<std::chrono::seconds>> time;
    int width = 292;
    int height = 406;
    std::filesystem::path folder = ".";
    std::filesystem::path output = "orbanel-frame.png";
};

bool ParseDate(const std::string& text, Options& options) {
    int y = 0;
    unsigned m = 0, d = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &y, &m, &d, &rest) != 3) return false;
    if (y < 1 || y > 9999) return false;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m),
                                           std::chrono::day(d)};
    if (!date.ok()) return false;
    options.date = date;
    return true;
}

bool ParseTime(const std::string& text, Options& options) {
    int h = 0, m = 0, s = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &rest) != 3) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
    options.time.emplace(std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s));
    return true;
}

bool ParseSize(const std::string& text, Options& options) {
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &options.width, &options.height, &rest) != 2) {
        return false;
    }
    return options.width > 0 && options.height > 0 && options.width <= 10000 &&
           options.height <= 10000;
}

// Reads the options; on a wrong one says which, with the usage, in one line.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const bool known = name == "--date" || name == "--time" || name == "--size" ||
                           name == "--folder" || name == "--output";
        if (!known || i + 1 >= argc) {
            std::fprintf(stderr, "orbanelframe: %s '%s'; usage: orbanelframe %s\n",
                         known ? "no value for" : "unknown option", argv[i], kUsage);
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool ok = true;
        if (name == "--date") {
            ok = ParseDate(value, options);
        } else if (name == "--time") {
            ok = ParseTime(value, options);
        } else if (name == "--size") {
            ok = ParseSize(value, options);
        } else if (name == "--folder") {
            options.folder = value;
        } else {
            options.output = value;
        }
        if (!ok) {
            std::fprintf(stderr, "orbanelframe: bad %s '%s'; usage: orbanelframe %s\n", argv[i - 1],
                         value.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return options;
}

ClockSnapshot SnapshotFor(const Options& options) {
    const ClockSnapshot now = TakeClockSnapshot();
    int year = now.year, month = now.month, day = now.day, weekday = now.weekday;
    int hour = now.hour, minute = now.minute, second = now.second;
    if (options.date) {
        const std::chrono::year_month_day& date = *options.date;
        year = static_cast<int>(date.year());
        month = static_cast<int>(static_cast<unsigned>(date.month()));
        day = static_cast<int>(static_cast<unsigned>(date.day()));
        weekday =
            static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) + 1;
    }
    if (options.time) {
        hour = static_cast<int>(options.time->hours().count());
        minute = static_cast<int>(options.time->minutes().count());
        second = static_cast<int>(options.time->seconds().count());
    }
    return MakeClockSnapshot(year, month, day, hour, minute, second, weekday);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintHelp(kProgram, kUsage, kOptions, stdout);
            return EXIT_SUCCESS;
        }
        if (argument == "--version") {
            std::printf("%s %s\n", kProgram.name, kProgram.version);
            return EXIT_SUCCESS;
        }
    }
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return 2;
    WarnOfMissingFonts();

    const std::filesystem::path output = std::filesystem::absolute(options->output);
    std::error_code error;
    std::filesystem::current_path(options->folder, error);
    if (error) {
        std::fprintf(stderr, "orbanelframe: cannot use folder %s: %s\n", options->folder.c_str(),
                     error.message().c_str());
        return EXIT_FAILURE;
    }

    // The face's words are in the desktop's language, as the clock's are.
    UseDesktopLanguage();
    const ClockSnapshot snapshot = SnapshotFor(*options);
    CImageDC window(options->width, options->height);
    FilesRead files;
    ReadFiles(files);
    PaintClockFace(window, CRect{0, 0, options->width, options->height}, snapshot, files.settings,
                   files.firstItem, files.otherItems);
    if (!window.SaveAsPng(output.c_str())) {
        std::fprintf(stderr, "orbanelframe: cannot write %s\n", output.c_str());
        return EXIT_FAILURE;
    }
    std::printf("%s\n", output.c_str());
    return EXIT_SUCCESS;
}
