#include "clock/files/watched_files.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// What the caller and the looking thread share. The lock is held only to
// hand over a request or a look's findings, never while a file is looked
// at; the caller only tries it, and never waits on it.
struct WatchedFiles::Shared {
    std::mutex lock;
    std::condition_variable asked;
    bool looking = false;  // a look is asked for or under way
    bool ended = false;
    int64_t nowNs = 0;
    // Counts the looks that read each file; `found` as of the last.
    uint64_t settingsReads = 0;
    uint64_t scheduleReads = 0;
    FilesRead found;
};

// A look each time one is asked for. The thread holds the shared state,
// which thus outlives the WatchedFiles when the thread is held up.
void WatchedFiles::LookWhenAsked(std::shared_ptr<Shared> shared, FileRound round) {
    std::unique_lock<std::mutex> held(shared->lock);
    for (;;) {
        shared->asked.wait(held, [&] { return shared->looking || shared->ended; });
        if (shared->ended) return;
        const int64_t nowNs = shared->nowNs;
        held.unlock();
        const FileRound::Reads reads = round.Look(nowNs);
        held.lock();
        if (reads.settings || reads.schedule) shared->found = round.Files();
        shared->settingsReads += reads.settings;
        shared->scheduleReads += reads.schedule;
        shared->looking = false;
    }
}

WatchedFiles::WatchedFiles() = default;

WatchedFiles::~WatchedFiles() {
    if (!shared_) return;
    {
        const std::lock_guard<std::mutex> held(shared_->lock);
        shared_->ended = true;
    }
    shared_->asked.notify_one();
}

void WatchedFiles::Take(const FilesRead& files, bool schedule, ScheduleItem& firstItem) {
    taken_.settings = files.settings;
    if (!schedule) return;
    taken_.otherItems = files.otherItems;
    taken_.schedule = files.schedule;
    if (files.schedule != ScheduleRead::kNotOpened) firstItem = files.firstItem;
}

void WatchedFiles::Read(ScheduleItem& firstItem, int64_t nowNs) {
    if (!shared_) {
        FileRound round;
        round.Look(nowNs);
        Take(round.Files(), true, firstItem);
        shared_ = std::make_shared<Shared>();
        std::thread(LookWhenAsked, shared_, std::move(round)).detach();
        return;
    }
    std::unique_lock<std::mutex> held(shared_->lock, std::try_to_lock);
    // Taken only for the moment a look hands over what it found: the next
    // call takes it.
    if (!held) return;
    if (shared_->settingsReads != settingsTaken_ || shared_->scheduleReads != scheduleTaken_) {
        Take(shared_->found, shared_->scheduleReads != scheduleTaken_, firstItem);
        settingsTaken_ = shared_->settingsReads;
        scheduleTaken_ = shared_->scheduleReads;
    }
    if (shared_->looking) return;
    shared_->looking = true;
    shared_->nowNs = nowNs;
    held.unlock();
    shared_->asked.notify_one();
}
