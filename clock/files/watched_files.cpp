#include "clock/files/watched_files.h"

void WatchedFiles::Read(ScheduleItem& firstItem, int64_t nowNs) {
    if (settingsCheck_.NeedsReading(StampFile(kColorSettingsFileName), nowNs)) {
        settings_ = ColorSettings{};
        ReadColorSettings(settings_);
    }
    if (scheduleCheck_.NeedsReading(StampFile(kScheduleFileName), nowNs)) {
        ReadScheduleFile(firstItem, otherItems_);
    }
}
