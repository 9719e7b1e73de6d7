#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

// Milliseconds from `nowMs` (wall clock, since the epoch) to the next tick of a
// timer of `intervalMs`. A timer of whole seconds ticks kWndTimerPhaseMs after
// a wall-clock second begins, the interval after the second in which it last
// ticked, so that a clock reading the time at each tick sees every second
// exactly once, however the wake-ups jitter or the system clock is slewed.
// Other intervals simply wait the interval.
inline constexpr int kWndTimerPhaseMs = 20;
int64_t MillisecondsToNextTick(int64_t nowMs, uint32_t intervalMs);

// A timer of `intervalMs` that repeats every `repeatMs` has ticked at `nowMs`:
// whether it must start again, and with which delay, which it then repeats
// until its next tick. It goes on as it is while it repeats its interval and
// ticks less than kWndTimerSlackMs after its place in the second: starting a
// timer costs more than the rest of an ordinary tick's bookkeeping.
inline constexpr int kWndTimerSlackMs = 50;
std::optional<int64_t> RestartDelay(int64_t nowMs, uint32_t intervalMs, int64_t repeatMs);

// One timer of SetTimer.
class WndTimer : public QObject {
  public:
    WndTimer(QObject* owner, std::function<void()> onTick);
    void Start(uint32_t intervalMs);

  private:
    void Follow();

    QTimer timer_;
    uint32_t intervalMs_ = 0;
    std::function<void()> onTick_;
};
