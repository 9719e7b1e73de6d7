#include "common/link_rule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/file_path.h"

bool MayFollowLink(uid_t follower, uid_t linkOwner, mode_t folderMode, uid_t folderOwner) {
    const bool shared = (folderMode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || linkOwner == follower || linkOwner == folderOwner;
}

namespace {

// Whether the link at `path` (described by `link`) may be followed. A saving
// program resolves links by hand, to replace the file behind one rather than
// the link itself, and must not follow one the kernel would refuse: another
// user's link in a shared folder would send the save into any file of ours.
bool MayFollow(const std::string& path, const struct stat& link) {
    struct stat folder {};
    if (stat(FolderOf(path).c_str(), &folder) != 0) return false;
    return MayFollowLink(geteuid(), link.st_uid, folder.st_mode, folder.st_uid);
}

}  // namespace

LinkWalk FollowLinks(std::string& path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            return errno == ENOENT ? LinkWalk::kDone : LinkWalk::kFailed;
        }
        if (!S_ISLNK(status.st_mode)) return LinkWalk::kDone;
        if (!MayFollow(path, status)) return LinkWalk::kRefused;
        std::vector<char> target(4096);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return LinkWalk::kFailed;
        if (static_cast<size_t>(length) == target.size()) {
            errno = ENAMETOOLONG;
            return LinkWalk::kFailed;
        }
        const std::string link(target.data(), static_cast<size_t>(length));
        path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
    }
    errno = ELOOP;
    return LinkWalk::kFailed;
}
