#include "clock/window/accessible_face.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/printers.h"

namespace {

ScheduleItem Item(const char* label, int32_t textFlag, int32_t year, int32_t month, int32_t day) {
    return {label, 1, textFlag, year, month, std::to_string(month), day, std::to_string(day)};
}

// The clock at 15 June 2007 (a Friday) unless a test moves it.
ClockSnapshot June15(int32_t hour, int32_t minute, int32_t second) {
    return MakeClockSnapshot(2007, 6, 15, hour, minute, second, 6);
}

std::optional<std::string> Told(const char* utf8) {
    return utf8;
}

class AccessibleFaceTest : public testing::Test {
  protected:
    AccessibleFace face;
    ScheduleItem firstItem = Item("報告書", 1, 2007, 7, 10);
    OtherScheduleItems otherItems{Item("模試", 0, 2007, 6, 30)};
};

TEST_F(AccessibleFaceTest, TellsTheFirstMinuteThenNothingUntilTheNextMinute) {
    EXPECT_EQ(face.Update(June15(10, 8, 30), firstItem, otherItems),
              Told("金曜日\n10時  8分\n2007年  6月 15日\n7月10日 報告書まで 25日間"));
    for (int32_t second = 31; second < 60; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(face.Update(June15(10, 8, second), firstItem, otherItems), std::nullopt);
    }
    EXPECT_EQ(face.Update(June15(10, 9, 0), firstItem, otherItems),
              Told("金曜日\n10時  9分\n2007年  6月 15日\n7月10日 報告書まで 25日間"));
    EXPECT_EQ(face.Update(June15(10, 9, 1), firstItem, otherItems), std::nullopt);
}

TEST_F(AccessibleFaceTest, AScheduleEditIsToldAtOnceWhenTheFaceShowsIt) {
    face.Update(June15(10, 8, 0), firstItem, otherItems);

    otherItems[0].label = "期末試験";  // a line that is not shown
    EXPECT_EQ(face.Update(June15(10, 8, 1), firstItem, otherItems), std::nullopt);
    firstItem.markFlag = 0;
    EXPECT_EQ(face.Update(June15(10, 8, 2), firstItem, otherItems), std::nullopt);

    otherItems[0].textFlag = 1;
    EXPECT_EQ(face.Update(June15(10, 8, 3), firstItem, otherItems),
              Told("金曜日\n10時  8分\n2007年  6月 15日\n7月10日 報告書まで 25日間\n"
                   "6月30日 期末試験まで 15日間"));
    otherItems[0].textFlag = 0;  // and back within the minute
    EXPECT_EQ(face.Update(June15(10, 8, 4), firstItem, otherItems),
              Told("金曜日\n10時  8分\n2007年  6月 15日\n7月10日 報告書まで 25日間"));
    EXPECT_EQ(face.Update(June15(10, 8, 5), firstItem, otherItems), std::nullopt);
}

TEST_F(AccessibleFaceTest, MidnightTellsTheNewDayAndItsCountdowns) {
    face.Update(June15(23, 59, 59), firstItem, otherItems);
    EXPECT_EQ(face.Update(MakeClockSnapshot(2007, 6, 16, 0, 0, 0, 7), firstItem, otherItems),
              Told("土曜日\n 0時  0分\n2007年  6月 16日\n7月10日 報告書まで 24日間"));
}

}  // namespace
