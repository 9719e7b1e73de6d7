#pragma once

#include <cstdint>

// What stat tells of a file that changes whenever its contents may have:
// which file it is, its size and its modification and change times.
struct FileStamp {
    bool present = false;  // false when stat fails (no such file, no access)
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // nanoseconds since the epoch
    int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` in the working folder, symbolic links followed.
FileStamp StampFile(const char* path);

// The real time in nanoseconds since the epoch, as file times are kept.
int64_t RealTimeNs();

// Decides when a file must be read again to know what reading it now would
// give: the first time, whenever its stamp differs from the one taken before
// the last read, and while it was modified or changed less than two seconds
// ago (or in the future): a file system with coarse time stamps can take a
// second edit of the same size within one tick, which only reading again
// catches. Take the stamp before reading, so that an edit during the read
// shows in the next stamp.
class FileChangeCheck {
  public:
    // Remembers `stamp` as the one of the coming read when it returns true.
    bool NeedsReading(const FileStamp& stamp, int64_t nowNs);

  private:
    bool read_ = false;
    FileStamp last_;
};
