#pragma once

#include <optional>
#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_file.h"

// What the clock window tells a screen reader: the face's words
// (DescribeFace). They are composed again only when the minute, the day or an
// item has changed since, so a screen reader hears of the face at most once a
// minute, and when the schedule changes.
class AccessibleFace {
  public:
    // The description of the face at `snapshot` with these items, when it
    // differs from the one this returned last; nothing otherwise.
    std::optional<std::string> Update(const ClockSnapshot& snapshot, const ScheduleItem& firstItem,
                                      const OtherScheduleItems& otherItems);

  private:
    bool SameMinute(const ClockSnapshot& snapshot) const;

    bool composed_ = false;
    ClockSnapshot minute_;
    ScheduleItem firstItem_;
    OtherScheduleItems otherItems_;
    std::string description_;
};
