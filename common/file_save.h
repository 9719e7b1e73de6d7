#pragma once

#include <string>
#include <string_view>

// Puts `contents` into the file at `path` as careful editors do, and says in
// English in `error` why when it cannot. Symbolic links are followed to the
// real file, but only those the kernel would follow (FollowLinks): another
// user's link in a shared folder such as /tmp is refused, and nothing is
// written. A file the user may not write is refused and left untouched.
// Otherwise the new contents are written beside the real file and renamed
// over it, so that no reader ever sees half a file and a failure leaves the
// old one whole; the new file keeps the old one's owner, group and mode. Where
// a rename would lose something (the file has other hard links, its owner
// cannot be kept) or is impossible (the folder may not be written), the file
// is written in place instead, and a failure part way can leave it damaged.
// The new contents go through a SaveTempFile, under a name nobody else can
// plant or take; one that a crash leaves behind the next save removes.
bool SaveFile(const char* path, std::string_view contents, std::string& error);
