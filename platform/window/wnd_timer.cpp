#include "platform/window/wnd_timer.h"

#include <QDateTime>

#include <utility>

int64_t MillisecondsToNextTick(int64_t nowMs, uint32_t intervalMs) {
    if (intervalMs == 0 || intervalMs % 1000 != 0) return intervalMs;
    int64_t intoSecond = nowMs % 1000;
    if (intoSecond < 0) intoSecond += 1000;
    return static_cast<int64_t>(intervalMs) - intoSecond + kWndTimerPhaseMs;
}

WndTimer::WndTimer(QObject* owner, std::function<void()> onTick)
    : QObject(owner), onTick_(std::move(onTick)) {
    // The coarse default fires up to 5 % early and would make a second hand
    // skip; the timer is single-shot so that each tick sets the next.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Armed before the handler runs: a handler that opens a modal box must
        // not stop its own timer.
        Arm();
        onTick_();
    });
}

void WndTimer::Start(uint32_t intervalMs) {
    intervalMs_ = intervalMs;
    Arm();
}

void WndTimer::Arm() {
    const int64_t delay = MillisecondsToNextTick(QDateTime::currentMSecsSinceEpoch(), intervalMs_);
    timer_.start(std::chrono::milliseconds(delay));
}
