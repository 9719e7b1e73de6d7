#include "common/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/file_path.h"
#include "common/link_rule.h"
#include "common/save_temp_file.h"

namespace {

// The reason in English whatever the locale: the colour tool shows it inside
// its own CP932 text, into which a translated message (UTF-8 on a Japanese
// desktop) would come out garbled.
std::string Reason(int error) {
    const char* description = strerrordesc_np(error);
    return description ? description : "Unknown error " + std::to_string(error);
}

bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool CloseChecked(int fd, bool ok) {
    const int saved = errno;
    if (close(fd) != 0 && ok) return false;
    errno = saved;
    return ok;
}

bool WriteInPlace(const std::string& path, std::string_view contents) {
    // Not blocking, in case a FIFO has taken the file's place meanwhile; not
    // through a link that has.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    if (fstat(fd, &status) != 0) return CloseChecked(fd, false);
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return CloseChecked(fd, false);
    }
    // Over the old bytes first and cut after: on a full disk the old blocks
    // take the new contents without asking for new ones.
    const bool ok = WriteAll(fd, contents) &&
                    ftruncate(fd, static_cast<off_t>(contents.size())) == 0 && fsync(fd) == 0;
    return CloseChecked(fd, ok);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Whether a failed fchown or fchmod says that a new file cannot be given
// what the old one has, rather than that something went wrong: not ours to
// give (EPERM), an owner this user namespace cannot name (EINVAL), or a file
// system that keeps no owners or modes (ENOSYS, EOPNOTSUPP, which is also
// ENOTSUP here), as FAT through FUSE.
bool CannotBeKept(int error) {
    return error == EPERM || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Gives the new file an owner and group, or a mode, asking only for what it
// lacks: where a file system keeps no owners every file has the same one
// already. 1: done; 0: failed (errno says why); -1: cannot be given here.
int GiveOwner(int fd, uid_t owner, gid_t group) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return 0;
    if (now.st_uid == owner && now.st_gid == group) return 1;
    if (fchown(fd, owner, group) == 0) return 1;
    return CannotBeKept(errno) ? -1 : 0;
}

int GiveMode(int fd, mode_t mode) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return 0;
    if ((now.st_mode & 07777) == mode) return 1;
    if (fchmod(fd, mode) == 0) return 1;
    return CannotBeKept(errno) ? -1 : 0;
}

// 1: saved; 0: failed (errno says why); -1: the old file's owner or mode
// cannot be kept by a new file, nothing was changed.
int ReplaceAtomically(const std::string& path, const struct stat* old, std::string_view contents) {
    SaveTempFile temp(path);
    if (temp.fd() < 0) return 0;
    if (old) {
        // The mode after the owner: a change of owner clears the set-id bits.
        int kept = GiveOwner(temp.fd(), old->st_uid, old->st_gid);
        if (kept == 1) kept = GiveMode(temp.fd(), old->st_mode & 07777);
        if (kept != 1) return kept;
    } else if (GiveMode(temp.fd(), NewFileMode()) == 0) {
        // (A file system that keeps no modes gives a new file its own.)
        return 0;
    }
    if (!WriteAll(temp.fd(), contents) || fsync(temp.fd()) != 0 || !temp.ReplaceFile(path)) {
        return 0;
    }
    SyncFolder(FolderOf(path));
    return 1;
}

}  // namespace

bool SaveFile(const char* name, std::string_view contents, std::string& error) {
    const auto failed = [&error] {
        error = Reason(errno ? errno : EIO);
        return false;
    };
    errno = 0;
    std::string path = name;
    switch (FollowLinks(path)) {
        case LinkWalk::kDone:
            break;
        case LinkWalk::kFailed:
            return failed();
        case LinkWalk::kRefused:
            error = "Not following a link that another user made in a shared folder";
            return false;
    }
    // From here on `path` names the file itself: a link found there now has
    // been put there since, and is not followed either.
    struct stat old {};
    if (lstat(path.c_str(), &old) != 0) {
        if (errno != ENOENT || ReplaceAtomically(path, nullptr, contents) != 1) return failed();
        return true;
    }
    if (S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return failed();
    }
    if (!S_ISREG(old.st_mode)) {
        error = "Not a regular file";
        return false;
    }
    // The file's own protection holds, even where its folder would let a
    // rename past it.
    if (access(path.c_str(), W_OK) != 0) return failed();
    if (old.st_nlink == 1 && access(FolderOf(path).c_str(), W_OK | X_OK) == 0) {
        const int replaced = ReplaceAtomically(path, &old, contents);
        if (replaced == 1) return true;
        if (replaced == 0) return failed();
    }
    return WriteInPlace(path, contents) || failed();
}
