#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "clock/files/file_round.h"

// The colour settings and the schedule as the running clock shows them. They
// are looked at (FileRound) by the caller, at each call, while the folder
// and the files lie on file systems that answer or fail at once (a disk's
// or memory's own): an edit shows at the next call. Once a look finds one
// that may stop answering (a network home whose server may go, FUSE), the
// looks are made from a thread of its own from then on: the caller never
// waits for it, and goes on with what the files last gave until the file
// system answers again. The first look, made by the first call, is the
// caller's own in either case, so that the first face shows the files.
class WatchedFiles {
  public:
    WatchedFiles();
    // Tells the looking thread, if there is one, to end, without waiting for
    // it: one held up by the file system ends with the process.
    ~WatchedFiles();
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;

    // Brings the files up to what they hold at `nowNs`, the real time, at
    // one call a second: by a look of its own, or by taking what the
    // looking thread found, which looks kLookLeadNs before the next call is
    // due.
    void Read(int64_t nowNs);

    // Lines 1 to 5 of the colour settings file; zeros without the file.
    const ColorSettings& Settings() const { return taken_.settings; }
    // Item 1 keeps its last texts while the schedule cannot be read; the
    // others are empty then.
    const ScheduleItem& FirstItem() const { return taken_.firstItem; }
    const OtherScheduleItems& OtherItems() const { return taken_.otherItems; }
    // How the schedule's last read went.
    ScheduleRead Schedule() const { return taken_.schedule; }

  private:
    struct Shared;

    // The looking thread.
    static void LookEachSecond(std::shared_ptr<Shared> shared, FileRound round);
    void TakeLooked(int64_t nowNs);
    void Take(const FilesRead& files, bool schedule);

    // Looked at by the caller until the looking thread takes it.
    std::optional<FileRound> round_;
    std::shared_ptr<Shared> shared_;  // once there is a looking thread
    FilesRead taken_;
    uint64_t settingsTaken_ = 0;
    uint64_t scheduleTaken_ = 0;
};

// How long before a call due a whole number of seconds after the one at
// `callNs` the looking thread looks: long enough for a look at a file system
// that answers to end before that call, so that an edit made up to then
// shows at it.
inline constexpr int64_t kLookLeadNs = 50'000'000;

// Nanoseconds from `nowNs` to the looking thread's next look, in (0, 1 s]:
// kLookLeadNs before a whole number of seconds after `callNs`, the time of
// the last call, whichever way the real time has jumped since.
int64_t NanosecondsToNextLook(int64_t callNs, int64_t nowNs);
