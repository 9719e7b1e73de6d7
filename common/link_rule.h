#pragma once

#include <sys/types.h>

#include <string>

// Whether the kernel lets a process whose file system user is `follower`
// follow a symbolic link owned by `linkOwner` that stands in a folder of mode
// `folderMode` owned by `folderOwner`, as fs.protected_symlinks has it: in a
// folder that is sticky and that everyone may write (such as /tmp) only the
// follower's own links and the folder owner's; anywhere else every link. Root
// is no exception.
bool MayFollowLink(uid_t follower, uid_t linkOwner, mode_t folderMode, uid_t folderOwner);

enum class LinkWalk {
    kDone,     // `path` now names the file itself, which need not exist yet
    kFailed,   // errno says why: a loop, an unreadable link
    kRefused,  // a link on the way is one that MayFollowLink refuses
};

// Follows the symbolic links at the end of `path`, one by one, to the file
// they lead to, as long as the kernel would follow each of them for this
// process. Links inside the folder part are the kernel's to follow.
LinkWalk FollowLinks(std::string& path);
