#include "clock/face/face_description.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/printers.h"

namespace {

ScheduleItem Item(const char* label, int32_t textFlag, int32_t year, int32_t month, int32_t day) {
    return {label, 1, textFlag, year, month, std::to_string(month), day, std::to_string(day)};
}

TEST(FaceDescription, WeekdayTimeAndDateThenTheCountdownLinesShownInItemOrder) {
    // Friday 15 June 2007, 10:08:30.
    const ClockSnapshot today = MakeClockSnapshot(2007, 6, 15, 10, 8, 30, 6);
    const ScheduleItem firstItem = Item("報告書", 1, 2007, 7, 10);
    OtherScheduleItems otherItems;
    otherItems[0] = Item("模試", 0, 2007, 6, 30);  // mark only: no line
    otherItems[1] = Item("会議", 1, 2007, 6, 20);
    otherItems[3] = Item("旅行", 1, 2007, 6, 1);
    otherItems[5] = Item("誕生日", 1, 2008, 6, 15);
    EXPECT_EQ(DescribeFace(today, firstItem, otherItems),
              "金曜日\n10時  8分\n2007年  6月 15日\n"
              "7月10日 報告書まで 25日間\n"
              "6月20日 会議まで 5日間\n"
              "6月1日 旅行は過ぎました\n"
              "6月15日 誕生日まで 1年 0ヶ月 0日");
    EXPECT_EQ(DescribeFace(today, ScheduleItem{}, OtherScheduleItems{}),
              "金曜日\n10時  8分\n2007年  6月 15日")
        << "no lines without items";
}

TEST(FaceDescription, TheTimeIsTheFacesTimeTextUpToItsSeconds) {
    struct Case {
        int32_t hour, minute, second;
        const char* text;  // UTF-8
    };
    const Case cases[] = {
        {0, 0, 0, " 0時  0分"},   {9, 5, 7, " 9時  5分"},    {10, 8, 30, "10時  8分"},
        {12, 0, 10, "12時  0分"}, {23, 59, 59, "23時 59分"}, {12, 34, 9, "12時 34分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ClockSnapshot now = MakeClockSnapshot(2007, 6, 15, c.hour, c.minute, c.second, 6);
        const std::string text = FormatTimeToTheMinute(now);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(FormatTimeText(now).rfind(text, 0), 0u) << "a start of the face's own text";
    }
}

TEST(FaceDescription, TheSecondsLeaveItAsItIs) {
    const ClockSnapshot start = MakeClockSnapshot(2007, 6, 15, 10, 8, 0, 6);
    const std::string description = DescribeFace(start, ScheduleItem{}, OtherScheduleItems{});
    for (int32_t second = 1; second < 60; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(DescribeFace(MakeClockSnapshot(2007, 6, 15, 10, 8, second, 6), ScheduleItem{},
                               OtherScheduleItems{}),
                  description);
    }
}

}  // namespace
