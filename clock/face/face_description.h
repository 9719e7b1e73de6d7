#pragma once

#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_file.h"

// The words of the face for a screen reader (UTF-8), one a line: the weekday,
// the time of day to the minute, the date, then the countdown lines of the
// items that show one, in item order; each as the face draws it.
std::string DescribeFace(const ClockSnapshot& snapshot, const ScheduleItem& firstItem,
                         const OtherScheduleItems& otherItems);
