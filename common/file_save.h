#pragma once

#include <string>
#include <string_view>

// Puts `contents` into the file at `path` as careful editors do, and says in
// English in `error` why when it cannot. Symbolic links are followed to the
// real file. A file the user may not write is refused and left untouched.
// Otherwise the new contents are written beside the real file and renamed
// over it, so that no reader ever sees half a file and a failure leaves the
// old one whole; the new file keeps the old one's owner, group and mode. Where
// a rename would lose something (the file has other hard links, its owner
// cannot be kept) or is impossible (the folder may not be written), the file
// is written in place instead, and a failure part way can leave it damaged.
// The new contents are written into an unnamed file (O_TMPFILE, where the
// file system has it), named "<file>.saving" only for the moment before the
// rename: a crash can leave at most that one file, which the next save
// removes.
bool SaveFile(const char* path, std::string_view contents, std::string& error);
