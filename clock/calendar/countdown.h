#pragma once

#include <cstdint>
#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_item.h"

// Years, months and days from today to an item's date, by borrow subtraction.
struct Countdown {
    int32_t years = 0;  // -1 once the date has passed
    int32_t months = 0;
    int32_t days = 0;
};

// Subtracts field by field with wrapping 32-bit arithmetic. A day borrow always
// borrows the current month's length, whatever the item's month; dates outside
// the calendar (month 13, day 0, negative days) go through unchanged.
Countdown ComputeCountdown(const ScheduleItem& item, const ClockSnapshot& today);

// The item's countdown line in UTF-8, with its month and day texts as written in
// the file and its label, e.g. "6月20日 ... まで 5日間", or "...は過ぎました".
std::string FormatCountdownLine(const ScheduleItem& item, const Countdown& countdown);

// The time left of a countdown not passed (years 0 or more), as its line and
// the title tell it: "5日間", "11ヶ月 29日", "2年 2ヶ月 5日" in the programs'
// own texts, "5 days", "11 months 29 days", "2 years 2 months 5 days" in
// English, each count in its plural form.
std::string FormatTimeLeft(const Countdown& countdown);

// Today or less than a month ahead: years 0, months 0 and days 0 or more.
bool DueWithinMonth(const Countdown& countdown);
