#pragma once

#include <cstdint>
#include <string>

#include "clock/files/file_stamp.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"

// What the two files held when they were last read.
struct FilesRead {
    ColorSettings settings;  // lines 1 to 5; zeros without the file
    ScheduleItem firstItem;  // keeps its texts while the schedule cannot be read
    OtherScheduleItems otherItems;
    ScheduleRead schedule = ScheduleRead::kNotOpened;  // how its last read went
};

// One look at both files of the files' folder: each is read again only when
// it may have changed since its last read (FileChangeCheck), so that what
// the reads gave is what reading both files at every look would give. Every
// call may wait on the file system: the running clock looks from a thread
// of its own (WatchedFiles).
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

  private:
    struct Watched {
        std::string path;
        FileChangeCheck check;
        ContentsCompare compare;

        bool NeedsReading(int64_t nowNs);
    };

    Watched settingsFile_;
    Watched scheduleFile_;
    FilesRead files_;
};
