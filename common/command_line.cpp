#include "common/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* kUsage = "[--user-folder] [--help] [--version]";

constexpr OptionHelp kOptions[] = {
    {"--user-folder",
     "work in the per-user folder, $XDG_DATA_HOME/orbanel\n"
     "(by default ~/.local/share/orbanel), made on first start;\n"
     "without it the files are those of the current folder"},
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
        std::fprintf(err, "%s: unknown argument '%s'; usage: %s %s\n", program.name, argv[i],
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

bool EnterUserFolder(const ProgramInfo& program, std::FILE* err) {
    const std::filesystem::path folder =
        UserFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        std::fprintf(err, "%s: cannot find the per-user folder: HOME is not set\n", program.name);
        return false;
    }
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (!error) std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(err, "%s: cannot use the folder %s: %s\n", program.name, folder.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

std::optional<int> HandleCommandLine(int argc, const char* const* argv,
                                     const ProgramInfo& program) {
    const CommandLine commandLine = ReadCommandLine(argc, argv, program, stdout, stderr);
    if (commandLine.exitCode) return commandLine.exitCode;
    if (commandLine.userFolder && !EnterUserFolder(program, stderr)) return 1;
    return std::nullopt;
}
