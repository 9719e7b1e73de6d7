#include "clock/calendar/clock_snapshot.h"

#include <array>
#include <ctime>

#include "common/text_format.h"
#include "common/ui_text.h"
#include "common/wrap.h"

namespace {

// Converted with the zone that tzset last found: localtime_r alone keeps it.
ClockSnapshot LocalSnapshot() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeClockSnapshot(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec, local.tm_wday + 1);
}

}  // namespace

ClockSnapshot TakeClockSnapshot() {
    tzset();
    return LocalSnapshot();
}

ClockSnapshot TakeClockSnapshot(TimeZoneWatch& zone) {
    // tzset looks at the zone file again at every call.
    if (zone.MayHaveChanged()) tzset();
    return LocalSnapshot();
}

ClockSnapshot MakeClockSnapshot(int32_t year, int32_t month, int32_t day, int32_t hour,
                                int32_t minute, int32_t second, int32_t weekday) {
    ClockSnapshot s;
    s.year = year;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.hour12 = hour % 12;
    s.minute = minute;
    s.second = second;
    s.weekday = weekday;
    s.daysInMonth = DaysInMonth(year, month);
    s.monthPosition = MonthPosition(day, s.daysInMonth);
    return s;
}

bool IsLeapYear(int32_t year) {
    return year % 4 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 2:
            return IsLeapYear(year) ? 29 : 28;
        default:
            return 30;
    }
}

int32_t MonthPosition(int32_t day, int32_t daysInMonth) {
    return WrapDiv(WrapMul(day, 300), daysInMonth);
}

TimeWords FormatTimeWords(const ClockSnapshot& snapshot) {
    // TRANSLATORS: the hour, minute and second words of the time of day are
    // drawn one after another, each from its own number; a word ends with the
    // space before the next, if the language puts one there.
    return {FormatText(UiText("%2d時 "), {snapshot.hour}),
            FormatText(UiText("%2d分 "), {snapshot.minute}),
            FormatText(UiText("%2d秒"), {snapshot.second})};
}

std::string FormatTimeText(const ClockSnapshot& snapshot) {
    const TimeWords words = FormatTimeWords(snapshot);
    return words[0] + words[1] + words[2];
}

std::string FormatTimeToTheMinute(const ClockSnapshot& snapshot) {
    // TRANSLATORS: the time of day without its seconds, for screen readers,
    // which read it once a minute.
    return FormatText(UiText("%2d時 %2d分"), {snapshot.hour, snapshot.minute});
}

std::string FormatDateText(const ClockSnapshot& snapshot) {
    // TRANSLATORS: the date: year, month, day ("%3$d" takes the day first).
    return FormatText(UiText("%4d年 %2d月 %2d日"), {snapshot.year, snapshot.month, snapshot.day});
}

std::string WeekdayName(int32_t weekday) {
    switch (weekday) {
        case 1:
            return UiText("日曜日");
        case 2:
            return UiText("月曜日");
        case 3:
            return UiText("火曜日");
        case 4:
            return UiText("水曜日");
        case 5:
            return UiText("木曜日");
        case 6:
            return UiText("金曜日");
        case 7:
            return UiText("土曜日");
        default:
            return {};
    }
}
