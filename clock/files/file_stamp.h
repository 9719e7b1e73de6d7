#pragma once

#include <cstdint>

#include "clock/files/file_system_kind.h"

// What stat tells of a file that changes whenever its contents may have:
// which file it is, its size and its modification and change times; and,
// where the file system keeps no times that move with an edit, a hash of
// the contents of a small file.
struct FileStamp {
    bool present = false;  // false when stat fails (no such file, no access)
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // nanoseconds since the epoch
    int64_t changedNs = 0;
    uint64_t contentHash = 0;  // 0 unless the contents were looked at

    bool operator==(const FileStamp&) const = default;
};

inline constexpr int64_t kHashedFileCap = 64 * 1024;

// The stamp of the file at `path`, symbolic links followed. With `system`,
// the kind of its file system is found; where its stamps can miss an edit, a
// regular file of up to kHashedFileCap bytes is read, and its stamp holds a
// hash of what it held.
FileStamp StampFile(const char* path, FileSystemOf* system = nullptr);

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
