#include "platform/window/wnd_timer.h"

#include <QDateTime>

#include <utility>

int64_t MillisecondsToNextTick(int64_t nowMs, uint32_t intervalMs) {
    if (intervalMs == 0 || intervalMs % 1000 != 0) return intervalMs;
    int64_t intoSecond = nowMs % 1000;
    if (intoSecond < 0) intoSecond += 1000;
    return static_cast<int64_t>(intervalMs) - intoSecond + kWndTimerPhaseMs;
}

std::optional<int64_t> RestartDelay(int64_t nowMs, uint32_t intervalMs, int64_t repeatMs) {
    const int64_t delay = MillisecondsToNextTick(nowMs, intervalMs);
    const bool inPlace = delay <= intervalMs && delay > int64_t{intervalMs} - kWndTimerSlackMs;
    if (inPlace && repeatMs == intervalMs) return std::nullopt;
    return inPlace ? int64_t{intervalMs} : delay;
}

WndTimer::WndTimer(QObject* owner, std::function<void()> onTick)
    : QObject(owner), onTick_(std::move(onTick)) {
    // The coarse default fires up to 5 % early and would make a second hand
    // skip; a precise timer keeps its ticks a whole interval apart however
    // late each wake-up comes.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Followed before the handler runs: a handler that opens a modal box
        // must not stop its own timer.
        Follow();
        onTick_();
    });
}

void WndTimer::Start(uint32_t intervalMs) {
    intervalMs_ = intervalMs;
    timer_.start(std::chrono::milliseconds(
        MillisecondsToNextTick(QDateTime::currentMSecsSinceEpoch(), intervalMs_)));
}

void WndTimer::Follow() {
    const std::optional<int64_t> delay =
        RestartDelay(QDateTime::currentMSecsSinceEpoch(), intervalMs_, timer_.interval());
    if (delay) timer_.start(std::chrono::milliseconds(*delay));
}
