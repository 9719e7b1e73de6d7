#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock/calendar/time_zone_watch.h"

// One reading of the local time, with what the face derives from it.
struct ClockSnapshot {
    int32_t year = 0;
    int32_t month = 0;   // 1 = January
    int32_t day = 0;     // 1 ... 31
    int32_t hour = 0;    // 0 ... 23
    int32_t hour12 = 0;  // hour % 12, for the hour hand
    int32_t minute = 0;
    int32_t second = 0;
    int32_t weekday = 0;  // 1 = Sunday ... 7 = Saturday
    int32_t daysInMonth = 0;
    int32_t monthPosition = 0;  // day × 300 / daysInMonth: 9 ... 300 in a real month
};

// Reads the clock once and converts it with the time zone in force right now,
// so a change of zone or of daylight saving shows at the next snapshot.
ClockSnapshot TakeClockSnapshot();
// The same for a clock read every second: the zone is looked up again only
// when `zone` says it may have changed, rather than at every call.
ClockSnapshot TakeClockSnapshot(TimeZoneWatch& zone);

ClockSnapshot MakeClockSnapshot(int32_t year, int32_t month, int32_t day, int32_t hour,
                                int32_t minute, int32_t second, int32_t weekday);

// Every year divisible by 4 is a leap year; there is no century rule.
bool IsLeapYear(int32_t year);

// 31, 29/28 for February, and 30 for every other value, 0 and 13 included.
int32_t DaysInMonth(int32_t year, int32_t month);

// day × 300 / daysInMonth in wrapping 32-bit integers, truncated; daysInMonth
// is a month length (never 0).
int32_t MonthPosition(int32_t day, int32_t daysInMonth);

// The hour, minute and second words of the time of day, each made from its
// number in the language in use: "10時 ", " 8分 ", "30秒" in the programs'
// own texts, "10", ":08", ":30" in English.
using TimeWords = std::array<std::string, 3>;
TimeWords FormatTimeWords(const ClockSnapshot& snapshot);

// The three words together: "%2d時 %2d分 %2d秒" from hour (0 to 23), minute
// and second, in UTF-8.
std::string FormatTimeText(const ClockSnapshot& snapshot);

// The time to the minute, "10時  8分": a text read out once a minute would
// have the seconds wrong for most of it.
std::string FormatTimeToTheMinute(const ClockSnapshot& snapshot);

// "%4d年 %2d月 %2d日", in UTF-8.
std::string FormatDateText(const ClockSnapshot& snapshot);

// "日曜日" for 1 ... "土曜日" for 7, in UTF-8; empty for any other value.
std::string WeekdayName(int32_t weekday);
