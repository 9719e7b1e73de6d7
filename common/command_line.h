#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

// What a program tells about itself on its command line.
struct ProgramInfo {
    const char* name;         // the command, as typed: "orbanel"
    const char* version;      // the build's
    const char* description;  // a few lines for --help: what it does, which files it uses
};

// One option as --help lists it.
struct OptionHelp {
    const char* name;  // with its value, if any: "--size WIDTHxHEIGHT"
    const char* text;  // what it does; each '\n' starts a line under the first
};

// Writes --help's text to `out`: "Usage: <name> <usage>", the description,
// then under "Options:" those given, -h/--help and --version, their texts in
// one column.
void PrintHelp(const ProgramInfo& program, const char* usage, std::span<const OptionHelp> options,
               std::FILE* out);

// The options that both programs take, besides the X toolkit's own
// (toolkit_options.h), which are left for the toolkit.
struct CommandLine {
    bool userFolder = false;      // --user-folder: work in the per-user folder
    std::optional<int> exitCode;  // set when the program ends at once, with this status
};

// Reads argv. --help and --version write to `out` and end with 0; anything
// else but --user-folder and the toolkit's options writes one usage line to
// `err` and ends with 2, as does a toolkit option without its value.
CommandLine ReadCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                            std::FILE* out, std::FILE* err);

// The per-user folder: "<XDG_DATA_HOME>/orbanel" when that variable holds an
// absolute path, else "<HOME>/.local/share/orbanel"; empty when neither
// gives an absolute path. Either argument may be null (variable unset).
std::filesystem::path UserFolderPath(const char* xdgDataHome, const char* home);

// Makes the per-user folder (only the user may enter it) if it is missing and
// makes it the working folder and the files' folder (UseFilesFolder). A folder that belongs to another user, or that
// others may write to, is not used. On failure writes one line to `err` and
// returns false. `made`, when given, tells whether this call made the folder.
bool EnterUserFolder(const ProgramInfo& program, std::FILE* err, bool* made = nullptr);

// What main() does before anything else: reads the command line and, when
// asked, moves into the per-user folder, and calls `furnishNewFolder` (when
// given) there if the folder was made just now; else the working folder is
// the files' folder, by its name. Returns the exit status when the program
// must end now; nothing when it goes on.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, const ProgramInfo& program,
                                     void (*furnishNewFolder)() = nullptr);
