#include "clock/calendar/countdown.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/printers.h"

namespace {

ScheduleItem Item(int32_t year, int32_t month, int32_t day) {
    return {"label", 1, 1, year, month, std::to_string(month), day, std::to_string(day)};
}

ClockSnapshot Today(int32_t year, int32_t month, int32_t day) {
    return MakeClockSnapshot(year, month, day, 12, 0, 0, 1);
}

struct Case {
    const char* name;
    ScheduleItem item;
    Countdown countdown;
    const char* line;  // UTF-8
    bool due;
};

const Case kFifteenthOfJune2007[] = {
    {"today", Item(2007, 6, 15), {0, 0, 0}, "6月15日 labelまで 0日間", true},
    {"in five days", Item(2007, 6, 20), {0, 0, 5}, "6月20日 labelまで 5日間", true},
    {"next month, borrowing June", Item(2007, 7, 10), {0, 0, 25}, "7月10日 labelまで 25日間", true},
    {"one day short of a month", Item(2007, 7, 14), {0, 0, 29}, "7月14日 labelまで 29日間", true},
    {"one month", Item(2007, 7, 15), {0, 1, 0}, "7月15日 labelまで 1ヶ月 0日", false},
    {"two months", Item(2007, 8, 15), {0, 2, 0}, "8月15日 labelまで 2ヶ月 0日", false},
    {"next spring", Item(2008, 3, 20), {0, 9, 5}, "3月20日 labelまで 9ヶ月 5日", false},
    {"one day short of a year",
     Item(2008, 6, 14),
     {0, 11, 29},
     "6月14日 labelまで 11ヶ月 29日",
     false},
    {"one year", Item(2008, 6, 15), {1, 0, 0}, "6月15日 labelまで 1年 0ヶ月 0日", false},
    {"yesterday", Item(2007, 6, 14), {-1, 11, 29}, "6月14日 labelは過ぎました", false},
    {"last spring", Item(2007, 3, 20), {-1, 9, 5}, "3月20日 labelは過ぎました", false},
    {"31 June", Item(2007, 6, 31), {0, 0, 16}, "6月31日 labelまで 16日間", true},
    {"month 13", Item(2007, 13, 1), {0, 6, 16}, "13月1日 labelまで 6ヶ月 16日", false},
    {"negative day", Item(2007, 7, -20), {0, 0, -5}, "7月-20日 labelまで -5日間", false},
};

TEST(Countdown, FromTheFifteenthOfJune2007) {
    const ClockSnapshot today = Today(2007, 6, 15);
    for (const Case& c : kFifteenthOfJune2007) {
        SCOPED_TRACE(c.name);
        const Countdown countdown = ComputeCountdown(c.item, today);
        if (c.countdown.years == -1) {
            EXPECT_EQ(countdown.years, -1);
        } else {
            EXPECT_EQ(countdown, c.countdown);
        }
        EXPECT_EQ(FormatCountdownLine(c.item, countdown), c.line);
        EXPECT_EQ(DueWithinMonth(countdown), c.due);
    }
}

TEST(Countdown, BorrowsTheCurrentMonthsLength) {
    struct OtherCase {
        const char* name;
        ClockSnapshot today;
        ScheduleItem item;
        Countdown countdown;
    };
    const OtherCase cases[] = {
        {"new year's eve", Today(2007, 12, 31), Item(2008, 1, 1), {0, 0, 1}},
        {"end of January", Today(2007, 1, 31), Item(2007, 3, 1), {0, 1, 1}},
        {"leap February", Today(2008, 2, 28), Item(2008, 3, 1), {0, 0, 2}},
        {"common February", Today(2007, 2, 28), Item(2007, 3, 1), {0, 0, 1}},
        {"end of June", Today(2007, 6, 30), Item(2007, 7, 31), {0, 1, 1}},
        {"after Christmas", Today(2007, 12, 26), Item(2008, 12, 25), {0, 11, 30}},
        {"leap 2100", Today(2100, 2, 20), Item(2100, 3, 5), {0, 0, 14}},
    };
    for (const OtherCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeCountdown(c.item, c.today), c.countdown);
    }
    EXPECT_EQ(ComputeCountdown(Item(2007, 12, 25), Today(2007, 12, 26)).years, -1);
}

TEST(Countdown, EmptyItemHasPassed) {
    const ScheduleItem empty;
    const Countdown countdown = ComputeCountdown(empty, Today(2007, 6, 15));
    EXPECT_EQ(countdown.years, -1);
    EXPECT_EQ(FormatCountdownLine(empty, countdown), "月日 は過ぎました");
}

TEST(Countdown, LineShowsTheTextsAsWritten) {
    ScheduleItem item{"  50% off %s ", 1, 1, 2007, 6, "06", 20, "２０"};
    item.day = 20;  // the day text is in full-width digits; the number is what counts
    const Countdown countdown = ComputeCountdown(item, Today(2007, 6, 15));
    EXPECT_EQ(FormatCountdownLine(item, countdown), "06月２０日   50% off %s まで 5日間");
}

TEST(Countdown, ExtremeDatesWrapInsteadOfOverflowing) {
    const int32_t max = 2147483647, min = -max - 1;
    const ClockSnapshot today = Today(2007, 6, 15);
    // The month borrow of INT32_MIN wraps to INT32_MAX, and so does the year borrow.
    EXPECT_EQ(ComputeCountdown(Item(2007, min, min), today), (Countdown{0, max - 6, min + 15}));
    EXPECT_EQ(ComputeCountdown(Item(min, 1, 1), today), (Countdown{max - 2007, 6, 16}));
    EXPECT_EQ(ComputeCountdown(Item(max, max, max), today),
              (Countdown{max - 2007, max - 6, max - 15}));
    EXPECT_EQ(ComputeCountdown(Item(min, 6, 15), today).years, -1);
    EXPECT_EQ(ComputeCountdown(Item(2007, 6, 2000000000), today), (Countdown{0, 0, 1999999985}));
}

}  // namespace
