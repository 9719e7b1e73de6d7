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
// A crash during a save leaves no temporary file behind where the file
// system offers unnamed files (O_TMPFILE), as Linux's usual ones do.
bool SaveFile(const char* path, std::string_view contents, std::string& error);
