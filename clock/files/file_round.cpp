#include "clock/files/file_round.h"

#include "common/files_folder.h"

FileRound::FileRound()
    : settingsFile_{UncheckedPathInFilesFolder(kColorSettingsFileName), {}, {}},
      scheduleFile_{UncheckedPathInFilesFolder(kScheduleFileName), {}, {}} {}

bool FileRound::Watched::NeedsReading(int64_t nowNs) {
    return check.NeedsReading(StampFile(path.c_str(), &compare), nowNs);
}

FileRound::Reads FileRound::Look(int64_t nowNs) {
    Reads reads;
    if (settingsFile_.NeedsReading(nowNs)) {
        files_.settings = ColorSettings{};
        ReadColorSettings(files_.settings);
        reads.settings = true;
    }
    if (scheduleFile_.NeedsReading(nowNs)) {
        files_.schedule = ReadScheduleFile(files_.firstItem, files_.otherItems);
        reads.schedule = true;
    }
    return reads;
}
