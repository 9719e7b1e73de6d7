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

bool FileRound::MayHaveChanged(int64_t nowNs) {
    // There an edit made on another machine, or by a daemon, is not reported.
    if (MayStopAnswering()) {
        changes_.reset();
        return true;
    }
    if (!changes_) {
        if (looked_) {
            changes_ = std::make_unique<PathWatch>(
                std::vector{folderPath_, settingsFile_.path, scheduleFile_.path});
        }
        looked_ = true;
        return true;
    }
    const bool reported = changes_->MayHaveChanged();
    return reported || nowNs - lookedNs_ >= kLookAnywayNs || nowNs < lookedNs_;
}

FileRound::Reads FileRound::Look(int64_t nowNs) {
    Reads reads;
    if (!MayHaveChanged(nowNs)) return reads;
    lookedNs_ = nowNs;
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
