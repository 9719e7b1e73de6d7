#pragma once

#include <cstdint>
#include <memory>

#include "clock/files/file_round.h"

// The colour settings and the schedule as the running clock shows them,
// looked at (FileRound) from a thread of its own, so that a file system that
// stops answering (a network home whose server has gone) stops only that
// thread: the caller never waits for it, and goes on with what the files
// last gave until the file system answers again. The first look, made by
// the first call, is the caller's own, so that the first face shows the
// files.
class WatchedFiles {
  public:
    WatchedFiles();
    // Tells the looking thread to end, without waiting for it: one held up
    // by the file system ends with the process.
    ~WatchedFiles();
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;

    // Takes what the last finished look found and asks for a new look at
    // `nowNs`, the real time, unless one is still under way. Item 1
    // (`firstItem`) is replaced only by a schedule that could be read. A
    // look's findings thus show at the call after it: within two seconds of
    // an edit, at one call a second.
    void Read(ScheduleItem& firstItem, int64_t nowNs);

    // Lines 1 to 5 of the colour settings file; zeros without the file.
    const ColorSettings& Settings() const { return taken_.settings; }
    const OtherScheduleItems& OtherItems() const { return taken_.otherItems; }
    // How the schedule's last read went.
    ScheduleRead Schedule() const { return taken_.schedule; }

  private:
    struct Shared;

    // The looking thread.
    static void LookWhenAsked(std::shared_ptr<Shared> shared, FileRound round);
    void Take(const FilesRead& files, bool schedule, ScheduleItem& firstItem);

    std::shared_ptr<Shared> shared_;
    FilesRead taken_;
    uint64_t settingsTaken_ = 0;
    uint64_t scheduleTaken_ = 0;
};
