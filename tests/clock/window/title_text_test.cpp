#include "clock/window/title_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/printers.h"
#include "tests/support/scoped_env.h"

namespace {

ScheduleItem Item(int32_t textFlag, int32_t year, const std::string& month,
                  const std::string& day) {
    return {"label", 1, textFlag, year, std::stoi(month), month, std::stoi(day), day};
}

TEST(TitleText, CountsDownToItemOne) {
    struct Case {
        const char* name;
        ClockSnapshot today;
        ScheduleItem item;
        const char* title;  // UTF-8
    };
    const ClockSnapshot june15 = MakeClockSnapshot(2007, 6, 15, 12, 0, 0, 6);
    const Case cases[] = {
        {"today", june15, Item(1, 2007, "6", "15"), "0日間・OrbanelVesko"},
        {"next month", june15, Item(1, 2007, "7", "10"), "25日間・OrbanelVesko"},
        {"months", june15, Item(1, 2008, "6", "14"), "11ヶ月 29日・OrbanelVesko"},
        {"a year", june15, Item(1, 2008, "6", "15"), "1年 0ヶ月 0日・OrbanelVesko"},
        {"years", june15, Item(1, 2009, "8", "20"), "2年 2ヶ月 5日・OrbanelVesko"},
        {"yesterday", june15, Item(1, 2007, "6", "14"), "6月14日は過ぎました・OrbanelVesko"},
        {"as written", june15, Item(1, 2007, "06", "14"), "06月14日は過ぎました・OrbanelVesko"},
        {"borrowing January", MakeClockSnapshot(2007, 1, 31, 0, 0, 0, 4), Item(1, 2007, "3", "1"),
         "1ヶ月 1日・OrbanelVesko"},
        {"new year", MakeClockSnapshot(2007, 12, 31, 0, 0, 0, 2), Item(1, 2008, "1", "1"),
         "1日間・OrbanelVesko"},
        {"2100 is a leap year", MakeClockSnapshot(2100, 2, 20, 0, 0, 0, 7), Item(1, 2100, "3", "5"),
         "14日間・OrbanelVesko"},
        {"line switched off", june15, Item(0, 2007, "7", "10"),
         "一番目の文字は非表示　OrbanelVesko"},
        {"flag 2", june15, Item(2, 2007, "7", "10"), "一番目の文字は非表示　OrbanelVesko"},
        {"empty item", june15, ScheduleItem{}, "一番目の文字は非表示　OrbanelVesko"},
        {"empty date", june15, {"label", 0, 1, 0, 0, "", 0, ""}, "月日は過ぎました・OrbanelVesko"},
        {"percent in the date",
         june15,
         {"label", 0, 1, 2000, 1, "%s", 1, "%d"},
         "%s月%d日は過ぎました・OrbanelVesko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatTitleText(c.item, c.today), c.title);
    }
}

TEST(TitleText, SeparatorsAreTheFullWidthCharacters) {
    const ClockSnapshot june15 = MakeClockSnapshot(2007, 6, 15, 12, 0, 0, 6);
    // U+30FB katakana middle dot and U+3000 ideographic space, in UTF-8.
    EXPECT_EQ(FormatTitleText(Item(1, 2007, "7", "10"), june15),
              "25\xE6\x97\xA5\xE9\x96\x93\xE3\x83\xBBOrbanelVesko");
    EXPECT_EQ(FormatTitleText(Item(0, 2007, "7", "10"), june15).substr(30),
              "\xE3\x80\x80OrbanelVesko");
}

TEST(TitleText, ReadsInEnglishUnderAnEnglishLocale) {
    const ScopedDesktopLanguage english("en_US.UTF-8");
    const ClockSnapshot june15 = MakeClockSnapshot(2007, 6, 15, 12, 0, 0, 6);
    const std::string days = FormatTitleText(Item(1, 2007, "7", "10"), june15);
    const std::string months = FormatTitleText(Item(1, 2008, "7", "16"), june15);
    const std::string passed = FormatTitleText(Item(1, 2007, "06", "14"), june15);
    const std::string hidden = FormatTitleText(Item(0, 2007, "7", "10"), june15);
    EXPECT_EQ(days, "25 days · OrbanelVesko");
    EXPECT_EQ(months, "1 year 1 month 1 day · OrbanelVesko");
    EXPECT_EQ(passed, "06/14 has passed · OrbanelVesko");
    EXPECT_EQ(hidden, "Item 1 hidden · OrbanelVesko");
}

}  // namespace
