#pragma once

#include <sys/stat.h>
#include <optional>
#include <string>

// The folder that holds the two files, followed by its name for as long as
// the program runs: a folder removed and made again under the same name is
// the one read and written from then on, as a user who made it again means.
// Until one is named, the files are looked up in the working folder.

// Why the per-user folder must not be used, or nullptr: it is where the files
// live that the programs read and the colour tool writes, so anyone else who
// may write there could put in their place links to any file of the user's.
const char* PerUserFolderRefusal(const struct stat& folder);

// Names the files' folder, an absolute path. A per-user folder is checked
// (PerUserFolderRefusal) again at each read and save, so that one made anew
// is used only as one found at start would be.
void UseFilesFolder(std::string folder, bool perUser);

// Names the working folder as the user named it: $PWD where that is the
// working folder (the path the user went by, links and all), else its real
// path. Nothing changes when neither can be found.
void UseWorkingFolderByName();

// The path of the file `name` in the files' folder: the bare name before a
// folder is named. Nothing while the per-user folder found under its name is
// one that may not be used; then `refusal`, when given, says why in a line.
std::optional<std::string> PathInFilesFolder(const char* name, std::string* refusal = nullptr);

// The same without the check, for looking at a file's stamp.
std::string UncheckedPathInFilesFolder(const char* name);
