#include "clock/files/file_stamp.h"

#include <sys/stat.h>

#include <ctime>

namespace {

constexpr int64_t kSettleNs = 2'000'000'000;

int64_t Nanoseconds(const timespec& time) {
    return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileStamp StampFile(const char* path) {
    struct stat info {};
    if (stat(path, &info) != 0) return {};
    return {true,
            static_cast<uint64_t>(info.st_dev),
            static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            Nanoseconds(info.st_mtim),
            Nanoseconds(info.st_ctim)};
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
