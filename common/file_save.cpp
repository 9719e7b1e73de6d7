#include "common/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The reason in English whatever the locale: the colour tool shows it inside
// its own CP932 text, into which a translated message (UTF-8 on a Japanese
// desktop) would come out garbled.
std::string Reason(int error) {
    const char* description = strerrordesc_np(error);
    return description ? description : "Unknown error " + std::to_string(error);
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from `path` to the file they end at, which need not
// exist yet. Sets errno and returns false on a loop or an unreadable link.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
        if (!S_ISLNK(status.st_mode)) return true;
        std::vector<char> target(4096);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return false;
        if (static_cast<size_t>(length) == target.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string link(target.data(), static_cast<size_t>(length));
        path = link.starts_with('/') ? link : Folder(path) + "/" + link;
    }
    errno = ELOOP;
    return false;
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
    // Not blocking, in case a FIFO has taken the file's place meanwhile.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

// The new contents on their way to the file's folder: an unnamed file there
// while it is written, so that a crash leaves nothing; it takes the name
// "<file>.saving" only for the moment between its last write and the rename.
// Where the file system has no unnamed files, it has that name all along. A
// crash can thus leave at most that one file, which the next save removes.
class TempFile {
  public:
    explicit TempFile(const std::string& path) : name_(path + ".saving") {
        fd_ = open(Folder(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) return;
        named_ = true;
        fd_ = WithLeftoverRemoved([this] {
            return open(name_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (fd_ < 0) named_ = false;
    }
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (named_) unlink(name_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }

    // Renames the written file over `path`.
    bool ReplaceFile(const std::string& path) {
        if (!Name() || rename(name_.c_str(), path.c_str()) != 0) return false;
        named_ = false;
        return CloseChecked(std::exchange(fd_, -1), true);
    }

  private:
    // Runs `create` (which returns -1 and sets errno when it fails) again
    // once the name is free, if a crashed save had left a file under it.
    template <typename Create>
    int WithLeftoverRemoved(Create create) {
        int result = create();
        if (result < 0 && errno == EEXIST && unlink(name_.c_str()) == 0) result = create();
        return result;
    }

    bool Name() {
        if (named_) return true;
        const std::string fdPath = "/proc/self/fd/" + std::to_string(fd_);
        named_ =
            WithLeftoverRemoved([&] {
                return linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name_.c_str(), AT_SYMLINK_FOLLOW);
            }) == 0;
        return named_;
    }

    std::string name_;
    bool named_ = false;  // whether name_ is ours to remove
    int fd_ = -1;
};

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// 1: saved; 0: failed (errno says why); -1: the old file's owner cannot be
// kept by a new file, nothing was changed.
int ReplaceAtomically(const std::string& path, const struct stat* old, std::string_view contents) {
    TempFile temp(path);
    if (temp.fd() < 0) return 0;
    if (old && fchown(temp.fd(), old->st_uid, old->st_gid) != 0) return errno == EPERM ? -1 : 0;
    // After the owner: a change of owner clears the set-id bits.
    const mode_t mode = old ? old->st_mode & 07777 : NewFileMode();
    if (fchmod(temp.fd(), mode) != 0 || !WriteAll(temp.fd(), contents) || fsync(temp.fd()) != 0 ||
        !temp.ReplaceFile(path)) {
        return 0;
    }
    SyncFolder(Folder(path));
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
    if (!FollowLinks(path)) return failed();
    struct stat old {};
    if (stat(path.c_str(), &old) != 0) {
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
    if (old.st_nlink == 1 && access(Folder(path).c_str(), W_OK | X_OK) == 0) {
        const int replaced = ReplaceAtomically(path, &old, contents);
        if (replaced == 1) return true;
        if (replaced == 0) return failed();
    }
    return WriteInPlace(path, contents) || failed();
}
