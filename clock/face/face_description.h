#pragma once

#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_file.h"

// The words of the face for a screen reader (UTF-8), one a line: the weekday,
// the time of day to the minute, the date, then the countdown lines of the
// items that show one, in item order; each as the face draws it.
std::string DescribeFace(const ClockSnapshot& snapshot, const ScheduleItem& firstItem,
                         const OtherScheduleItems& otherItems);

// The face's time text without its seconds, "10時  8分": a text that is read
// out once a minute would have them wrong for most of it.
std::string TimeTextToTheMinute(const ClockSnapshot& snapshot);
