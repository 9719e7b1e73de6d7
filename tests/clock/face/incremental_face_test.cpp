// The running clock shows the face in parts: second after second, what the
// window DC holds must be exactly the picture of the whole paint pass, across
// the ends of minutes, hours, days, months and years, resizes, colour changes
// and schedule edits; and in an ordinary second only small boxes reach it.

#include "clock/face/incremental_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/face/paint_pass.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "platform/gdi/gdi_image_dc.h"
#include "tests/clock/face/face_files.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono;

ClockSnapshot SnapshotAt(sys_seconds t) {
    const sys_days day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(t - day);
    return MakeClockSnapshot(
        static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
        static_cast<int>(weekday(day).c_encoding()) + 1);
}

sys_seconds At(int y, unsigned m, unsigned d, int hour, int minute, int second) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute) + seconds(second);
}

// Items around the turn of 2007 into 2008, in both kinds of flags.
void WriteTurnOfYearItems() {
    WriteScheduleFile({
        {"会議", "1", "1", "2008", "1", "3"},       // due in 3 days, then in 2
        {"締切", "1", "1", "2008", "1", "25"},      // due within January
        {"大晦日", "1", "0", "2007", "12", "31"},   // today, then passed; mark only
        {"文字だけ", "0", "1", "2008", "2", "29"},  // line only
        {"元日", "1", "1", "2008", "1", "1"},       // tomorrow, then today
        {"来年", "1", "1", "2009", "1", "1"},
        {"旅行", "1", "1", "2007", "12", "31"},
    });
}

// One second of the running clock: what happens before it, and the client
// size it is painted at.
struct Second {
    sys_seconds time;
    int width;
    int height;
    std::function<void()> edit;  // files changed just before this second
    bool leap = false;           // shown as second 60 of the minute before
};

class IncrementalFaceTest : public testing::Test {
  protected:
    void SetUp() override {
        WriteDialColor(0, 0, 160);
        WriteTurnOfYearItems();
    }

    // Paints the seconds one after another, incrementally on one window DC
    // (a new one, filled with a colour the face never shows, when the size
    // changes) and whole with the paint pass, and compares every pixel.
    void Run(const std::vector<Second>& seconds) {
        for (const Second& s : seconds) {
            ClockSnapshot snapshot = SnapshotAt(s.time);
            if (s.leap) {
                const ClockSnapshot before = SnapshotAt(s.time - 1s);
                snapshot = MakeClockSnapshot(before.year, before.month, before.day, before.hour,
                                             before.minute, 60, before.weekday);
            }
            SCOPED_TRACE(testing::Message()
                         << snapshot.year << '-' << snapshot.month << '-' << snapshot.day << ' '
                         << snapshot.hour << ':' << snapshot.minute << ':' << snapshot.second
                         << ", " << s.width << "x" << s.height);
            if (s.edit) s.edit();
            const CRect client{0, 0, s.width, s.height};
            const bool resized = !window_ || s.width != width_ || s.height != height_;
            if (resized) {
                window_ = std::make_unique<CImageDC>(s.width, s.height);
                window_->FillSolidRect(client, RGB(12, 34, 56));
                width_ = s.width;
                height_ = s.height;
            }
            ColorSettings settings;
            ReadColorSettings(settings);
            OtherScheduleItems otherItems;
            ReadScheduleFile(firstItem_, otherItems);
            const std::vector<COLORREF> before = Pixels();
            const std::vector<CRect> changed =
                face_.Advance(client, snapshot, settings, firstItem_, otherItems);
            face_.Paint(*window_);
            // Only these boxes reach the screen: nothing may change outside them.
            ASSERT_EQ(ChangedOutside(before, changed), 0);

            CImageDC whole(s.width, s.height);
            PaintFromFiles(whole, client, snapshot, wholeFiles_);
            ASSERT_EQ(Differences(whole), 0);
            ++painted_;

            const bool ordinary = !resized && !s.edit && previous_.year == snapshot.year &&
                                  previous_.month == snapshot.month &&
                                  previous_.day == snapshot.day;
            previous_ = snapshot;
            // In a window of a few hundred pixels the hands are most of it.
            if (!ordinary || s.width * s.height < 200 * 200) continue;
            ++ordinary_;
            long area = 0;
            for (const CRect& box : changed) area += long{box.Width()} * box.Height();
            EXPECT_GT(area, 0);  // the second hand moves every second
            EXPECT_LT(area * 100, long{s.width} * s.height * kMostPercent) << area;
            largest_ = std::max(largest_, area * 1000 / (long{s.width} * s.height));
        }
    }

    std::vector<COLORREF> Pixels() {
        std::vector<COLORREF> pixels;
        pixels.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) pixels.push_back(PixelAt(*window_, x, y));
        }
        return pixels;
    }

    // Pixels of the window DC that differ from `before` outside `boxes`; the
    // first one is named.
    int ChangedOutside(const std::vector<COLORREF>& before, const std::vector<CRect>& boxes) {
        const auto inBoxes = [&](int x, int y) {
            return std::any_of(boxes.begin(), boxes.end(), [&](const CRect& b) {
                return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
            });
        };
        int count = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const COLORREF was = before[static_cast<size_t>(y * width_ + x)];
                if (PixelAt(*window_, x, y) == was || inBoxes(x, y)) continue;
                if (count++ == 0) ADD_FAILURE() << "changed outside at (" << x << ", " << y << ")";
            }
        }
        return count;
    }

    // Pixels where the window DC differs from `whole`; the first one is named.
    int Differences(CImageDC& whole) {
        int count = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const COLORREF expected = PixelAt(whole, x, y), seen = PixelAt(*window_, x, y);
                if (expected == seen) continue;
                if (count++ == 0) {
                    ADD_FAILURE() << "first difference at (" << x << ", " << y << "): expected 0x"
                                  << std::hex << expected << ", seen 0x" << seen << std::dec;
                }
            }
        }
        return count;
    }

    // An ordinary second copies its few boxes: at most this share of the
    // client area, where the whole window would be 100.
    static constexpr long kMostPercent = 12;

    TempFolder folder_;
    IncrementalFace face_;
    std::unique_ptr<CImageDC> window_;
    int width_ = 0, height_ = 0;
    ScheduleItem firstItem_;
    FilesRead wholeFiles_;  // read again for the whole pass
    ClockSnapshot previous_;
    int painted_ = 0, ordinary_ = 0;
    long largest_ = 0;  // per mille of the client area
};

// `count` consecutive seconds from `from`, at one size.
std::vector<Second> Consecutive(sys_seconds from, int count, int width = 292, int height = 406) {
    std::vector<Second> run;
    for (int i = 0; i < count; ++i) run.push_back({from + seconds(i), width, height, {}});
    return run;
}

void Append(std::vector<Second>& to, std::vector<Second> more) {
    to.insert(to.end(), more.begin(), more.end());
}

TEST_F(IncrementalFaceTest, EverySecondAcrossTheEndsOfMinuteHourDayMonthAndYear) {
    // 23:58:50 on 31 December 2007 to 00:01:10 on New Year's Day: minutes,
    // an hour, a day, a month and a year end, with items due around them.
    Run(Consecutive(At(2007, 12, 31, 23, 58, 50), 140));
    // Into the leap day and out of February, and an hour's end in between.
    std::vector<Second> timeline = Consecutive(At(2008, 2, 28, 23, 59, 50), 20);
    Append(timeline, Consecutive(At(2008, 2, 29, 10, 59, 45), 30));
    Append(timeline, Consecutive(At(2008, 2, 29, 23, 59, 55), 10));
    Run(timeline);
    EXPECT_EQ(painted_, 200);
    EXPECT_GT(ordinary_, 190);
    RecordProperty("largest_copied_per_mille", static_cast<int>(largest_));
}

// A leap second reads as second 60, which no minute's words or hand places
// hold, and the next day begins after it.
TEST_F(IncrementalFaceTest, ALeapSecondAtTheEndOfAYear) {
    std::vector<Second> timeline = Consecutive(At(2008, 12, 31, 23, 59, 58), 4);
    timeline[2].leap = true;
    timeline[3].time = timeline[2].time;
    Run(timeline);
    EXPECT_EQ(painted_, 4);
    EXPECT_EQ(ordinary_, 2);  // 23:59:59 and 23:59:60
}

TEST_F(IncrementalFaceTest, ResizesToWideTallSmallAndTiny) {
    const sys_seconds t = At(2007, 12, 31, 10, 8, 25);
    std::vector<Second> timeline;
    // 400 and 500 wide: the same hands around another centre.
    const int sizes[][2] = {{292, 406}, {600, 300}, {200, 520}, {400, 406},
                            {500, 406}, {120, 150}, {60, 80},   {292, 406}};
    int i = 0;
    for (const auto& size : sizes)
        Append(timeline, Consecutive(t + seconds(15 * i++), 15, size[0], size[1]));
    Run(timeline);
    EXPECT_EQ(painted_, 120);
}

// What a running face keeps is its layers' parts, in a byte a pixel: less
// than one byte for each pixel of the client all told, where keeping them in
// full colour took about two.
TEST_F(IncrementalFaceTest, KeepsLessThanAByteAPixelOfTheClient) {
    if (!HeapIsCounted()) GTEST_SKIP() << "the sanitizer's allocator is not counted";
    const sys_seconds t = At(2007, 12, 31, 10, 8, 25);
    Run(Consecutive(t, 2, 300, 440));  // the fonts and texts are made once
    ColorSettings settings;
    ReadColorSettings(settings);
    OtherScheduleItems otherItems;
    ReadScheduleFile(firstItem_, otherItems);
    const CRect client{0, 0, 300, 440};
    const long before = HeapInUse();
    IncrementalFace face;
    face.Advance(client, SnapshotAt(t + seconds(1)), settings, firstItem_, otherItems);
    face.Paint(*window_);
    const long kept = HeapInUse() - before;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 300 * 440) << kept;
}

// Each day draws dates and countdowns no day before drew, which the text
// caches keep until they hold as many as they may: a long run grows by what
// those caps allow, about 120 KB after its first weeks, and no more.
TEST_F(IncrementalFaceTest, ALongRunGrowsOnlyUntilTheTextCachesAreFull) {
    if (!HeapIsCounted()) GTEST_SKIP() << "the sanitizer's allocator is not counted";
    ColorSettings settings;
    ReadColorSettings(settings);
    OtherScheduleItems otherItems;
    ReadScheduleFile(firstItem_, otherItems);
    CImageDC window(300, 440);
    IncrementalFace face;
    const sys_seconds start = At(2007, 12, 1, 10, 0, 0);
    long weeksIn = 0;
    for (int day = 0; day < 420; ++day) {
        // The day's face and a second an hour later: its words and hands.
        for (const sys_seconds t : {start + days(day), start + days(day) + seconds(3671)}) {
            face.Advance({0, 0, 300, 440}, SnapshotAt(t), settings, firstItem_, otherItems);
            face.Paint(window);
        }
        if (day == 20) weeksIn = HeapInUse();
    }
    EXPECT_LT(HeapInUse() - weeksIn, 200 * 1024);
}

TEST_F(IncrementalFaceTest, DialColourChangesIncludingTheColoursTheLayersCouldMistake) {
    std::vector<Second> timeline = Consecutive(At(2007, 12, 31, 10, 8, 25), 40);
    const int colours[][3] = {{255, 0, 0}, {1, 2, 3}, {3, 2, 1}, {255, 255, 255}, {0, 255, 0}};
    for (size_t i = 0; i < std::size(colours); ++i) {
        const auto& c = colours[i];
        timeline[5 + 7 * i].edit = [c] { WriteDialColor(c[0], c[1], c[2]); };
    }
    timeline[38].edit = [] { std::remove(kColorSettingsFileName); };
    Run(timeline);
}

TEST_F(IncrementalFaceTest, ScheduleEditsInBothKindsOfFlagsAndAMissingFile) {
    std::vector<Second> timeline = Consecutive(At(2007, 12, 31, 10, 8, 25), 60, 240, 330);
    timeline[4].edit = [] {  // marks off, lines on
        WriteScheduleFile(
            {{"会議", "0", "1", "2008", "1", "3"}, {"締切", "0", "1", "2008", "1", "25"}});
    };
    timeline[12].edit = [] {  // marks on, lines off
        WriteScheduleFile({{"会議", "1", "0", "2008", "1", "3"},
                           {"締切", "1", "0", "2008", "1", "25"},
                           {"三番", "1", "0", "2008", "1", "9"}});
    };
    timeline[20].edit = [] {  // seven long lines that run under the face
        std::vector<ItemLines> items;
        for (int i = 0; i < 7; ++i) {
            items.push_back({"とても長い予定の名前がここに入ります " + std::to_string(i), "1", "1",
                             "2008", "1", std::to_string(1 + 4 * i)});
        }
        WriteScheduleFile(items);
    };
    timeline[30].edit = [] { std::remove(kScheduleFileName); };  // item 1 stays
    timeline[40].edit = WriteTurnOfYearItems;
    timeline[50].edit = [] {  // the same items, one flag flipped
        WriteScheduleFile(
            {{"会議", "1", "1", "2008", "1", "3"}, {"締切", "1", "0", "2008", "1", "25"}});
    };
    Run(timeline);
}

}  // namespace
