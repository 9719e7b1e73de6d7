#include "common/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/files_folder.h"
#include "common/toolkit_options.h"

namespace {

constexpr const char* kUsage =
    "[--user-folder] [--help] [--version] [-display DISPLAY] [-geometry GEOMETRY]";

constexpr OptionHelp kOptions[] = {
    {"--user-folder",
     "work in the per-user folder, $XDG_DATA_HOME/orbanel\n"
     "(by default ~/.local/share/orbanel), made on first start;\n"
     "without it the files are those of the current folder"},
    // The X toolkit's standard options, as other X11 and Qt programs take them.
    {"-display DISPLAY", "the X display to open, such as :1 (by default $DISPLAY)"},
    {"-geometry GEOMETRY",
     "the window's size and place, WIDTHxHEIGHT+X+Y or a part\n"
     "of it, such as +520+330 (the size is the inside's)"},
    {"-title, -name, ...", "-style, -platform and Qt's other standard options"},
};

// What every program answers, listed after its own options.
constexpr OptionHelp kHelpAndVersion[] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
};

// The option's name in a column `width` wide, then its text a line at a time.
void PrintOption(const OptionHelp& option, int width, std::FILE* out) {
    const std::string_view text = option.text;
    const char* name = option.name;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::fprintf(out, "  %-*s  %.*s\n", width, name, static_cast<int>(end - start),
                     text.data() + start);
        name = "";
        start = end + 1;
    }
}

// Makes each folder of the absolute `folder` that is missing, for the user
// alone, as the XDG base directory rules ask. Whatever is in the way is
// found when the folder is opened. Whether `folder` itself was made.
bool MakeMissingFolders(const std::filesystem::path& folder) {
    std::filesystem::path part;
    bool made = false;
    for (const std::filesystem::path& name : folder) {
        part /= name;
        made = mkdir(part.c_str(), 0700) == 0;
        if (made) chmod(part.c_str(), 0700);
    }
    return made;
}

}  // namespace

void PrintHelp(const ProgramInfo& program, const char* usage, std::span<const OptionHelp> options,
               std::FILE* out) {
    const std::span<const OptionHelp> lists[] = {options, kHelpAndVersion};
    std::size_t width = 0;
    for (const auto list : lists) {
        for (const OptionHelp& option : list) width = std::max(width, std::strlen(option.name));
    }
    std::fprintf(out, "Usage: %s %s\n%s\nOptions:\n", program.name, usage, program.description);
    for (const auto list : lists) {
        for (const OptionHelp& option : list) PrintOption(option, static_cast<int>(width), out);
    }
}

CommandLine ReadCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                            std::FILE* out, std::FILE* err) {
    CommandLine commandLine;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintHelp(program, kUsage, kOptions, out);
            commandLine.exitCode = 0;
            return commandLine;
        }
        if (argument == "--version") {
            std::fprintf(out, "%s %s\n", program.name, program.version);
            commandLine.exitCode = 0;
            return commandLine;
        }
        if (argument == "--user-folder") {
            commandLine.userFolder = true;
            continue;
        }
        const int toolkitArguments = ToolkitOptionArguments(argc, argv, i);
        if (toolkitArguments > 0) {
            i += toolkitArguments - 1;
            continue;
        }
        std::fprintf(err, "%s: %s '%s'; usage: %s %s\n", program.name,
                     toolkitArguments < 0 ? "no value for" : "unknown argument", argv[i],
                     program.name, kUsage);
        commandLine.exitCode = 2;
        return commandLine;
    }
    return commandLine;
}

std::filesystem::path UserFolderPath(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and to be ignored, as is a relative
    // HOME: the folder must not depend on where the program was started.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "orbanel";
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local/share/orbanel";
    return {};
}

namespace {

// What keeps HOME from giving the per-user folder.
std::string HomeFault(const char* home) {
    if (!home) return "HOME is not set";
    if (!*home) return "HOME is empty";
    return std::string("HOME is not an absolute path: ") + home;
}

}  // namespace

bool EnterUserFolder(const ProgramInfo& program, std::FILE* err, bool* made) {
    const std::filesystem::path folder =
        UserFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        std::fprintf(err, "%s: cannot find the per-user folder: %s\n", program.name,
                     HomeFault(std::getenv("HOME")).c_str());
        return false;
    }
    const bool madeNow = MakeMissingFolders(folder);
    if (made) *made = madeNow;
    // Checked and entered through one descriptor, so that the folder checked
    // is the folder entered.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    const char* refusal = nullptr;
    if (fd >= 0 && fstat(fd, &status) == 0) refusal = PerUserFolderRefusal(status);
    if (!refusal && (fd < 0 || fchdir(fd) != 0)) refusal = std::strerror(errno);
    if (fd >= 0) close(fd);
    if (refusal) {
        std::fprintf(err, "%s: cannot use the folder %s: %s\n", program.name, folder.c_str(),
                     refusal);
        return false;
    }
    UseFilesFolder(folder, true);
    return true;
}

std::optional<int> HandleCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                                     void (*furnishNewFolder)()) {
    const CommandLine commandLine = ReadCommandLine(argc, argv, program, stdout, stderr);
    if (commandLine.exitCode) return commandLine.exitCode;
    bool made = false;
    if (!commandLine.userFolder) {
        UseWorkingFolderByName();
    } else if (!EnterUserFolder(program, stderr, &made)) {
        return 1;
    }
    if (made && furnishNewFolder) furnishNewFolder();
    return std::nullopt;
}
