// The face's words in the programs' own texts and in English, made from the
// snapshot's numbers and the countdown's, whatever the format of either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/calendar/countdown.h"
#include "tests/support/scoped_env.h"

namespace {

class FaceTexts : public testing::TestWithParam<const char*> {
  protected:
    bool English() const { return std::string(GetParam()) == "en_US.UTF-8"; }

  private:
    ScopedDesktopLanguage language_{GetParam()};
};

ScheduleItem Item(const char* label, int32_t year, const char* month, const char* day) {
    return {label, 1, 1, year, std::atoi(month), month, std::atoi(day), day};
}

TEST_P(FaceTexts, TimeWordsComeFromTheNumbers) {
    const ClockSnapshot s = MakeClockSnapshot(2027, 1, 3, 9, 5, 0, 1);
    const TimeWords words = FormatTimeWords(s);
    const TimeWords expected =
        English() ? TimeWords{" 9", ":05", ":00"} : TimeWords{" 9時 ", " 5分 ", " 0秒"};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(FormatTimeText(s), expected[0] + expected[1] + expected[2]);
    EXPECT_EQ(FormatTimeToTheMinute(s), English() ? " 9:05" : " 9時  5分");
    EXPECT_EQ(FormatDateText(s), English() ? "2027-01-03" : "2027年  1月  3日");
    EXPECT_EQ(WeekdayName(s.weekday), English() ? "Sunday" : "日曜日");
}

TEST_P(FaceTexts, CountdownLinesCountInPluralForms) {
    struct Case {
        ScheduleItem item;
        const char* english;
        const char* own;
    };
    const ClockSnapshot today = MakeClockSnapshot(2027, 1, 3, 12, 0, 0, 1);
    const Case cases[] = {
        {Item("A", 2027, "1", "4"), "1/4 A: 1 day", "1月4日 Aまで 1日間"},
        {Item("B", 2027, "2", "14"), "2/14 B: 1 month 11 days", "2月14日 Bまで 1ヶ月 11日"},
        {Item("C", 2029, "3", "4"), "3/4 C: 2 years 2 months 1 day", "3月4日 Cまで 2年 2ヶ月 1日"},
        {Item("D", 2026, "12", "24"), "12/24 D has passed", "12月24日 Dは過ぎました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FormatCountdownLine(c.item, ComputeCountdown(c.item, today)),
                  English() ? c.english : c.own);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FaceTexts, testing::Values("C.UTF-8", "en_US.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 1) == "C" ? "C" : "English";
                         });

}  // namespace
