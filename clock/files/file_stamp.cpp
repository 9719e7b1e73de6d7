#include "clock/files/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>

namespace {

constexpr int64_t kSettleNs = 2'000'000'000;

int64_t Nanoseconds(const timespec& time) {
    return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// FNV-1a over what the file holds now, up to one byte past the cap; 0 when it
// cannot be read.
uint64_t HashContents(const char* path) {
    // Not blocking: a FIFO swapped in since the stat must not hold the look.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat opened {};
    uint64_t hash = 0;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        hash = 14695981039346656037u;
        std::array<unsigned char, 4096> buffer;
        int64_t total = 0;
        while (total <= kHashedFileCap) {
            const ssize_t n = read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            for (ssize_t i = 0; i < n; ++i) hash = (hash ^ buffer[i]) * 1099511628211u;
            total += n;
        }
    }
    close(fd);
    return hash;
}

}  // namespace

FileStamp StampFile(const char* path, FileSystemOf* system) {
    struct stat info {};
    if (stat(path, &info) != 0) return {};
    FileStamp stamp{true,
                    static_cast<uint64_t>(info.st_dev),
                    static_cast<uint64_t>(info.st_ino),
                    static_cast<int64_t>(info.st_size),
                    Nanoseconds(info.st_mtim),
                    Nanoseconds(info.st_ctim)};
    if (!system) return stamp;
    const std::optional<FileSystemKind> kind = system->Kind(path, stamp.device);
    if (kind && kind->stampsMissEdits && S_ISREG(info.st_mode) && info.st_size <= kHashedFileCap) {
        stamp.contentHash = HashContents(path);
    }
    return stamp;
}

int64_t RealTimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

bool FileChangeCheck::NeedsReading(const FileStamp& stamp, int64_t nowNs) {
    const bool settled = !stamp.present || (nowNs - stamp.modifiedNs >= kSettleNs &&
                                            nowNs - stamp.changedNs >= kSettleNs);
    if (read_ && stamp == last_ && settled) return false;
    read_ = true;
    last_ = stamp;
    return true;
}
