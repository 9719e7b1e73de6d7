#include "clock/files/file_round.h"

#include "common/files_folder.h"

namespace {

void ReadSettings(FilesRead& files) {
    files.settings = ColorSettings{};
    ReadColorSettings(files.settings);
}

void ReadSchedule(FilesRead& files) {
    files.schedule = ReadScheduleFile(files.firstItem, files.otherItems);
}

}  // namespace

void ReadFiles(FilesRead& files) {
    ReadSettings(files);
    ReadSchedule(files);
}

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
        ReadSettings(files_);
        reads.settings = true;
    }
    if (scheduleFile_.NeedsReading(nowNs)) {
        ReadSchedule(files_);
        reads.schedule = true;
    }
    return reads;
}
