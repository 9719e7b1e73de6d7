#include "clock/window/sample_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "clock/calendar/countdown.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "common/ui_text.h"
#include "tests/support/printers.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace {

std::vector<ScheduleItem> ReadBack(const std::string& text) {
    TempFolder folder;
    TempFolder::WriteFile(kScheduleFileName, text);
    ScheduleItem first;
    OtherScheduleItems others;
    ReadScheduleFile(first, others);
    std::vector<ScheduleItem> items{first};
    items.insert(items.end(), others.begin(), others.end());
    return items;
}

std::string Date(const ScheduleItem& item) {
    return std::to_string(item.year) + "-" + item.monthText + "-" + item.dayText;
}

TEST(SampleSchedule, DatesAroundTodayShowEveryFeatureOfTheFace) {
    struct Case {
        const char* name;
        ClockSnapshot today;
        std::vector<std::string> dates;
    };
    const Case cases[] = {
        {"new year",
         MakeClockSnapshot(2027, 1, 3, 12, 0, 0, 1),
         {"2027-1-15", "2027-1-23", "2026-12-24", "2027-4-3", "2028-3-3", "2027-1-8", "2029-1-3"}},
        {"month end",
         MakeClockSnapshot(2027, 1, 31, 12, 0, 0, 1),
         {"2027-2-12", "2027-2-20", "2027-1-21", "2027-4-30", "2028-3-31", "2027-2-5",
          "2029-1-31"}},
        {"leap day",
         MakeClockSnapshot(2028, 2, 29, 12, 0, 0, 3),
         {"2028-3-12", "2028-3-20", "2028-2-19", "2028-5-29", "2029-4-29", "2028-3-5",
          "2030-2-28"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScheduleItem> items = ReadBack(SampleSchedule(c.today));
        std::vector<std::string> dates;
        for (const ScheduleItem& item : items) dates.push_back(Date(item));
        EXPECT_EQ(dates, c.dates);

        int due = 0, passed = 0, years = 0, months = 0, markOnly = 0, lineOnly = 0;
        for (const ScheduleItem& item : items) {
            const Countdown countdown = ComputeCountdown(item, c.today);
            due += DueWithinMonth(countdown) && item.markFlag == 1 && item.textFlag == 1;
            passed += countdown.years < 0 && item.textFlag == 1;
            years += countdown.years > 0 && item.textFlag == 1;
            months += countdown.years == 0 && countdown.months > 0 && item.textFlag == 1;
            markOnly += item.markFlag == 1 && item.textFlag != 1;
            lineOnly += item.markFlag != 1 && item.textFlag == 1;
            EXPECT_FALSE(item.label.empty());
        }
        EXPECT_EQ(due, 3);
        EXPECT_EQ(passed, 1);
        EXPECT_GE(years, 1);
        EXPECT_EQ(markOnly, 1);
        EXPECT_EQ(lineOnly, 1);
        EXPECT_GE(months + years, 2);
    }
}

TEST(SampleSchedule, LabelsAreInTheLanguageInUse) {
    const ClockSnapshot today = MakeClockSnapshot(2027, 1, 3, 12, 0, 0, 1);
    // UTF-8 as written, lines ending in CR LF.
    EXPECT_TRUE(SampleSchedule(today).starts_with("企画書の提出\r\n1\r\n1\r\n2027\r\n1\r\n15\r\n"));
    const std::vector<ScheduleItem> english = [&] {
        const ScopedDesktopLanguage language("en_US.UTF-8");
        return ReadBack(SampleSchedule(today));
    }();
    EXPECT_EQ(english[0].label, "Proposal due");
    EXPECT_EQ(english[2].label, "Tax return");
}

TEST(WriteSampleFiles, WritesBothFilesButNeverOverAUsersFile) {
    TempFolder folder;
    WriteSampleFiles();
    EXPECT_EQ(TempFolder::ReadFile(kColorSettingsFileName), SampleColorSettings());
    EXPECT_NE(TempFolder::ReadFile(kScheduleFileName), "");
    ColorSettings settings;
    ASSERT_TRUE(ReadColorSettings(settings));
    EXPECT_EQ(settings.blue, 160);
    EXPECT_EQ(settings.mode, 0);

    TempFolder other;
    TempFolder::WriteFile(kScheduleFileName, "mine\r\n");
    WriteSampleFiles();
    EXPECT_EQ(TempFolder::ReadFile(kScheduleFileName), "mine\r\n");
    EXPECT_EQ(TempFolder::ReadFile(kColorSettingsFileName), SampleColorSettings());
}

}  // namespace
