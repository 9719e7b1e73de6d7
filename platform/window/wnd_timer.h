#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

// Milliseconds from `nowMs` (wall clock, since the epoch) to the next tick of a
// timer of `intervalMs`. A timer of whole seconds ticks kWndTimerPhaseMs after
// a wall-clock second begins, the interval after the second in which it last
// ticked, so that a clock reading the time at each tick sees every second
// exactly once, however the wake-ups jitter or the system clock is slewed.
// Other intervals simply wait the interval.
inline constexpr int kWndTimerPhaseMs = 20;
int64_t MillisecondsToNextTick(int64_t nowMs, uint32_t intervalMs);

// One timer of SetTimer.
class WndTimer : public QObject {
  public:
    WndTimer(QObject* owner, std::function<void()> onTick);
    void Start(uint32_t intervalMs);

  private:
    void Arm();

    QTimer timer_;
    uint32_t intervalMs_ = 0;
    std::function<void()> onTick_;
};
