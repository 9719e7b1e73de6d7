#include "common/save_temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <random>
#include <utility>

#include "common/file_path.h"

namespace {

constexpr size_t kSuffixLength = 6;
// Names already taken are passed over; as many as a folder could hold by
// chance, far fewer than anyone could plant to guess the next one.
constexpr int kNameTries = 100;

std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(kSuffixLength, ' ');
    for (char& letter : suffix) letter = kLetters[pick(random)];
    return suffix;
}

bool IsTempName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

// Removes `path` if it is a regular file of this user that no process holds
// locked: one a crashed save left behind. Another user's file, or a link
// someone put there, is left alone, even by root.
void RemoveIfLeftOver(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
        unlink(path.c_str());
    }
    close(fd);
}

void RemoveLeftovers(const std::string& prefix) {
    const std::string folder = FolderOf(prefix);
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    const std::string namePrefix = NameOf(prefix);
    while (const dirent* entry = readdir(listing)) {
        if (IsTempName(entry->d_name, namePrefix)) RemoveIfLeftOver(folder + "/" + entry->d_name);
    }
    closedir(listing);
}

// Runs `create(name)` (which returns -1 and sets errno when it fails) with
// fresh names until one is free. Returns its result, the name in `name`.
template <typename Create>
int WithFreeName(const std::string& prefix, std::string& name, Create create) {
    int result = -1;
    for (int i = 0; i < kNameTries; ++i) {
        name = prefix + RandomSuffix();
        result = create(name);
        if (result >= 0 || errno != EEXIST) break;
    }
    return result;
}

}  // namespace

SaveTempFile::SaveTempFile(const std::string& path) : prefix_(path + ".saving-") {
    RemoveLeftovers(prefix_);
    fd_ = open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        fd_ = WithFreeName(prefix_, name_, [](const std::string& name) {
            return open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        named_ = fd_ >= 0;
    }
    if (fd_ >= 0) flock(fd_, LOCK_EX);
}

SaveTempFile::~SaveTempFile() {
    if (named_) unlink(name_.c_str());
    if (fd_ >= 0) close(fd_);
}

bool SaveTempFile::ReplaceFile(const std::string& path) {
    if (!Name() || rename(name_.c_str(), path.c_str()) != 0) return false;
    named_ = false;
    return close(std::exchange(fd_, -1)) == 0;
}

bool SaveTempFile::Name() {
    if (named_) return true;
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd_);
    named_ = WithFreeName(prefix_, name_, [&fdPath](const std::string& name) {
                 return linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
             }) == 0;
    return named_;
}
