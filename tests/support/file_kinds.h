#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What may stand in the working folder where a program expects one of its
// regular files.
enum class FileKind {
    kRegular,
    kFifo,  // readable and writable by everyone, with nobody at the other end
    kFolder,
    kDevice,  // a link to /dev/zero: endless zeros
    kDanglingLink,
    kUnreadable,   // a regular file of mode 0000
    kFailingRead,  // a regular file whose read fails at once (a link to /proc/self/mem)
};

struct FileKindCase {
    const char* name;
    FileKind kind;
};

// Every kind but a regular file: each must read as a file that cannot be opened.
const std::vector<FileKindCase>& UnusableFileKinds();

// Puts a thing of that kind at `name`; a regular or unreadable file holds `contents`.
void PlaceFile(FileKind kind, const std::string& name, std::string_view contents = {});

// Runs `check` as a user to whom file permissions apply: when the test runs as
// root, in a child process as nobody (the working folder is opened to
// everyone for it); otherwise right here. Returns what `check` returned.
bool AsOrdinaryUser(const std::function<bool()>& check);

// AsOrdinaryUser for an unreadable file, right here for every other kind
// (a child that gave up root could not open its own /proc/self/mem).
bool CheckWith(FileKind kind, const std::function<bool()>& check);
