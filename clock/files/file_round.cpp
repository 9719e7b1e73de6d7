#include "clock/files/file_round.h"

#include "common/files_folder.h"

FileRound::FileRound()
    : folderPath_(UncheckedPathInFilesFolder(".")),
      settingsFile_{UncheckedPathInFilesFolder(kColorSettingsFileName), {}, {}},
      scheduleFile_{UncheckedPathInFilesFolder(kScheduleFileName), {}, {}} {}

bool FileRound::Watched::NeedsReading(int64_t nowNs) {
    return check.NeedsReading(StampFile(path.c_str(), &system), nowNs);
}

bool FileRound::MayStopAnswering() const {
    return folderSystem_.MayStopAnswering() || settingsFile_.system.MayStopAnswering() ||
           scheduleFile_.system.MayStopAnswering();
}

FileRound::Reads FileRound::Look(int64_t nowNs) {
    Reads reads;
    StampFile(folderPath_.c_str(), &folderSystem_);  // for its file system alone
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
