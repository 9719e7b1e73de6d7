#pragma once

#include <array>

#include "clock/calendar/clock_snapshot.h"
#include "clock/calendar/countdown.h"
#include "clock/files/schedule_file.h"

// The seven schedule items of one paint pass, item 1 first, each with its
// countdown to today, whatever its flags.
struct FaceItems {
    std::array<const ScheduleItem*, kScheduleItemCount> items{};
    std::array<Countdown, kScheduleItemCount> countdowns{};
};

// Keeps pointers to the items: they must outlive the result.
FaceItems CountDownItems(const ScheduleItem& firstItem, const OtherScheduleItems& otherItems,
                         const ClockSnapshot& today);
