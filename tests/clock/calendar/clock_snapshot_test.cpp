#include "clock/calendar/clock_snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/printers.h"

namespace {

TEST(Calendar, LeapYearsHaveNoCenturyRule) {
    for (int32_t year : {1900, 2000, 2004, 2008, 2100, 0, -4}) {
        EXPECT_TRUE(IsLeapYear(year)) << year;
        EXPECT_EQ(DaysInMonth(year, 2), 29) << year;
    }
    for (int32_t year : {2005, 2006, 2007, 1901, -3}) {
        EXPECT_FALSE(IsLeapYear(year)) << year;
        EXPECT_EQ(DaysInMonth(year, 2), 28) << year;
    }
}

TEST(Calendar, MonthLengths) {
    const int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(2007, month), lengths[month - 1]) << month;
    }
    for (int32_t month : {0, 13, -1, 2147483647}) EXPECT_EQ(DaysInMonth(2007, month), 30) << month;
}

TEST(Calendar, MonthPosition) {
    struct Case {
        int32_t day, days, position;
    };
    const Case cases[] = {
        {31, 31, 300}, {30, 30, 300},
        {29, 29, 300}, {28, 28, 300},
        {1, 31, 9},    {1, 28, 10},
        {1, 30, 10},   {16, 31, 154},
        {15, 30, 150}, {2000000000, 31, -1295421440 / 31},  // day × 300 wraps before the division
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthPosition(c.day, c.days), c.position) << c.day << " of " << c.days;
    }
}

TEST(ClockSnapshot, DerivedFields) {
    ClockSnapshot s = MakeClockSnapshot(2007, 6, 15, 23, 59, 59, 6);
    EXPECT_EQ(s.hour12, 11);
    EXPECT_EQ(s.daysInMonth, 30);
    EXPECT_EQ(s.monthPosition, 150);
    EXPECT_EQ(MakeClockSnapshot(2007, 6, 15, 12, 0, 0, 6).hour12, 0);
    EXPECT_EQ(MakeClockSnapshot(2008, 2, 29, 0, 0, 0, 6).monthPosition, 300);
}

TEST(ClockSnapshot, Texts) {
    ClockSnapshot midnight = MakeClockSnapshot(2007, 6, 15, 0, 5, 9, 1);
    EXPECT_EQ(FormatTimeText(midnight), " 0\xE6\x99\x82  5\xE5\x88\x86  9\xE7\xA7\x92");
    EXPECT_EQ(FormatDateText(midnight), "2007\xE5\xB9\xB4  6\xE6\x9C\x88 15\xE6\x97\xA5");
    EXPECT_EQ(FormatTimeText(MakeClockSnapshot(2007, 6, 15, 23, 59, 59, 1)), "23時 59分 59秒");
    EXPECT_EQ(FormatDateText(MakeClockSnapshot(12345, 12, 1, 0, 0, 0, 1)), "12345年 12月  1日");
}

TEST(ClockSnapshot, WeekdayNames) {
    const char* names[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    for (int32_t weekday = 1; weekday <= 7; ++weekday) {
        EXPECT_EQ(WeekdayName(weekday), names[weekday - 1]) << weekday;
    }
    EXPECT_EQ(WeekdayName(7), "\xE5\x9C\x9F\xE6\x9B\x9C\xE6\x97\xA5");
    EXPECT_EQ(WeekdayName(0), "");
    EXPECT_EQ(WeekdayName(8), "");
}

// Restores TZ when the test ends, whatever it set.
class ScopedTimeZone {
  public:
    ScopedTimeZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    ~ScopedTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void Set(const char* tz) { setenv("TZ", tz, 1); }

  private:
    std::optional<std::string> saved_;
};

int MinutesOfDay(const ClockSnapshot& s) {
    return s.hour * 60 + s.minute;
}

TEST(ClockSnapshot, FollowsAChangeOfTimeZone) {
    ScopedTimeZone zone;
    // Two readings a minute boundary apart would differ by one more minute; retry then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        zone.Set("UTC0");
        ClockSnapshot utc = TakeClockSnapshot();
        zone.Set("EAST-5:30");
        ClockSnapshot east = TakeClockSnapshot();
        if (utc.second > east.second) continue;
        EXPECT_EQ((MinutesOfDay(east) - MinutesOfDay(utc) + 1440) % 1440, 330);
        EXPECT_GE(utc.weekday, 1);
        EXPECT_LE(utc.weekday, 7);
        EXPECT_EQ(utc.daysInMonth, DaysInMonth(utc.year, utc.month));
        return;
    }
    FAIL() << "the clock crossed a minute on every attempt";
}

}  // namespace
