#include "clock/files/watched_files.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int64_t kSecondNs = 1'000'000'000;

}  // namespace

// What the caller and the looking thread share. The lock is held only to
// hand over the time of a call or a look's findings, never while a file is
// looked at; the caller only tries it, and never waits on it.
struct WatchedFiles::Shared {
    std::mutex lock;
    std::condition_variable ending;
    bool ended = false;
    int64_t callNs = 0;  // the caller's last call
    // Counts the looks that read each file; `found` as of the last.
    uint64_t settingsReads = 0;
    uint64_t scheduleReads = 0;
    FilesRead found;
};

int64_t NanosecondsToNextLook(int64_t callNs, int64_t nowNs) {
    const int64_t wait = (callNs - kLookLeadNs - nowNs) % kSecondNs;
    return wait > 0 ? wait : wait + kSecondNs;
}

// A look each second, a little before the caller's call: the thread wakes
// once a second, as the caller does, and nothing wakes it else. The thread
// holds the shared state, which thus outlives the WatchedFiles when the
// thread is held up.
void WatchedFiles::LookEachSecond(std::shared_ptr<Shared> shared, FileRound round) {
    std::unique_lock<std::mutex> held(shared->lock);
    for (;;) {
        const std::chrono::nanoseconds wait(NanosecondsToNextLook(shared->callNs, RealTimeNs()));
        if (shared->ending.wait_for(held, wait, [&] { return shared->ended; })) return;
        held.unlock();
        const FileRound::Reads reads = round.Look(RealTimeNs());
        held.lock();
        if (reads.settings || reads.schedule) shared->found = round.Files();
        shared->settingsReads += reads.settings;
        shared->scheduleReads += reads.schedule;
    }
}

WatchedFiles::WatchedFiles() = default;

WatchedFiles::~WatchedFiles() {
    if (!shared_) return;
    {
        const std::lock_guard<std::mutex> held(shared_->lock);
        shared_->ended = true;
    }
    shared_->ending.notify_one();
}

void WatchedFiles::Take(const FilesRead& files, bool schedule) {
    taken_.settings = files.settings;
    if (!schedule) return;
    taken_.firstItem = files.firstItem;
    taken_.otherItems = files.otherItems;
    taken_.schedule = files.schedule;
}

void WatchedFiles::Read(int64_t nowNs) {
    if (shared_) {
        TakeLooked(nowNs);
        return;
    }
    if (!round_) round_.emplace();
    const FileRound::Reads reads = round_->Look(nowNs);
    if (reads.settings || reads.schedule) Take(round_->Files(), reads.schedule);
    if (!round_->MayStopAnswering()) return;
    shared_ = std::make_shared<Shared>();
    shared_->callNs = nowNs;
    std::thread(LookEachSecond, shared_, std::move(*round_)).detach();
    round_.reset();
}

void WatchedFiles::TakeLooked(int64_t nowNs) {
    std::unique_lock<std::mutex> held(shared_->lock, std::try_to_lock);
    // Taken only for the moment a look hands over what it found: the next
    // call takes it.
    if (!held) return;
    shared_->callNs = nowNs;
    if (shared_->settingsReads == settingsTaken_ && shared_->scheduleReads == scheduleTaken_) {
        return;
    }
    Take(shared_->found, shared_->scheduleReads != scheduleTaken_);
    settingsTaken_ = shared_->settingsReads;
    scheduleTaken_ = shared_->scheduleReads;
}
