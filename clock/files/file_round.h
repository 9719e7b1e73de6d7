#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clock/files/file_stamp.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "common/path_watch.h"

// What the two files held when they were last read.
struct FilesRead {
    ColorSettings settings;  // lines 1 to 5; zeros without the file
    ScheduleItem firstItem;  // keeps its texts while the schedule cannot be read
    OtherScheduleItems otherItems;
    ScheduleRead schedule = ScheduleRead::kNotOpened;  // how its last read went
};

// Reads both files whole into `files`, as they are now: for a picture made
// once. The running clock reads only a file that may have changed (FileRound).
void ReadFiles(FilesRead& files);

// How long a look may be left out while the kernel reports no change of the
// files or of the way to them: a change it does not report (a file system
// mounted on the way, a write through a map of memory) shows within this.
inline constexpr int64_t kLookAnywayNs = 10'000'000'000;

// One look at both files of the files' folder: each is read again only when
// it may have changed since its last read (FileChangeCheck), so that what
// the reads gave is what reading both files at every look would give. Every
// call may wait on the file system; the running clock looks from a thread of
// its own where the folder's or a file's file system may stop answering
// (WatchedFiles). On the other file systems, a disk's or memory's own, the
// kernel reports their changes (PathWatch): a look is made only after one,
// and at least every kLookAnywayNs.
class FileRound {
  public:
    FileRound();

    // Which files this look read.
    struct Reads {
        bool settings = false;
        bool schedule = false;
    };
    // Brings Files() up to the files at `nowNs`, the real time.
    Reads Look(int64_t nowNs);
    const FilesRead& Files() const { return files_; }
    // Whether the file system of the folder or of a file, as the last look
    // found them, is one that may stop answering (FileSystemKind).
    bool MayStopAnswering() const;

  private:
    // Whether the files may differ from what the last look found.
    bool MayHaveChanged(int64_t nowNs);

    struct Watched {
        std::string path;
        FileChangeCheck check;
        FileSystemOf system;

        bool NeedsReading(int64_t nowNs);
    };

    // Looked at for its file system alone: a file that is missing has none,
    // and one found through a link may lie on another.
    std::string folderPath_;
    FileSystemOf folderSystem_;
    Watched settingsFile_;
    Watched scheduleFile_;
    FilesRead files_;
    // Made at the second look, so that the first picture does not wait for
    // the ways to be watched.
    std::unique_ptr<PathWatch> changes_;
    bool looked_ = false;
    int64_t lookedNs_ = 0;
};
