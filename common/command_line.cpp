#include "common/command_line.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "common/toolkit_options.h"

namespace {

constexpr const char* kUsage =
    "[--user-folder] [--help] [--version] [-display DISPLAY] [-geometry GEOMETRY]";

void PrintHelp(const ProgramInfo& program, std::FILE* out) {
    std::fprintf(out,
                 "Usage: %s %s\n"
                 "%s\n"
                 "Options:\n"
                 "  --user-folder  work in the per-user folder, $XDG_DATA_HOME/orbanel\n"
                 "                 (by default ~/.local/share/orbanel), made on first start;\n"
                 "                 without it the files are those of the current folder\n"
                 "  -h, --help     show this help and exit\n"
                 "  --version      show the version and exit\n"
                 "The X toolkit's standard options, as other X11 and Qt programs take them:\n"
                 "  -display DISPLAY    the X display to open, such as :1 (by default $DISPLAY)\n"
                 "  -geometry GEOMETRY  the window's size and place, WIDTHxHEIGHT+X+Y or a part\n"
                 "                      of it, such as +520+330 (the size is the inside's)\n"
                 "  and -title, -name, -style, -platform and Qt's others\n",
                 program.name, kUsage, program.description);
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                            std::FILE* out, std::FILE* err) {
    CommandLine commandLine;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintHelp(program, out);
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
