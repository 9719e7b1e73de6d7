#pragma once

#include <cstdint>

#include "clock/files/file_stamp.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"

// The colour settings and the schedule as a repaint reads them, each file
// read again only when it may have changed since its last read
// (FileChangeCheck): what that read gave stands for it otherwise, so the
// results are those of reading both files at every repaint.
class WatchedFiles {
  public:
    // Brings the settings, items 2 to 7 and item 1 (`firstItem`, which keeps
    // its texts when the schedule cannot be read) up to the files at `nowNs`,
    // the real time.
    void Read(ScheduleItem& firstItem, int64_t nowNs);

    // Lines 1 to 5 of the colour settings file; zeros without the file.
    const ColorSettings& Settings() const { return settings_; }
    const OtherScheduleItems& OtherItems() const { return otherItems_; }

  private:
    FileChangeCheck settingsCheck_;
    FileChangeCheck scheduleCheck_;
    ColorSettings settings_;
    OtherScheduleItems otherItems_;
};
