#include "clock/face/paint_pass.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "platform/gdi/gdi_image_dc.h"
#include "tests/clock/face/face_files.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDial = RGB(0, 0, 160);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kOrange = RGB(255, 150, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// 292 × 406 with three countdown lines on top: the layout of the examples,
// centre (146, 231), dial 116, outer circle 125, month ring (green hand) 98.
constexpr int kWidth = 292, kHeight = 406, kCx = 146, kCy = 231;

// Sunday 10 June 2007, 10:08:30: the green hand at 120 degrees (10 of 30
// days), yellow 190, hour 304, minute 51, second 180.
const ClockSnapshot kToday = MakeClockSnapshot(2007, 6, 10, 10, 8, 30, 1);

class FullFace : public testing::Test {
  protected:
    void SetUp() override {
        WriteDialColor(0, 0, 160);
        WriteScheduleFile({
            {"会議", "1", "1", "2007", "6", "15"},      // 5 days: band, arc, one circle
            {"締切", "1", "1", "2007", "6", "30"},      // 20 days: band and arc past 12
            {"過去", "1", "1", "2007", "3", "20"},      // passed: year ring only
            {"今日", "1", "0", "2007", "6", "10"},      // today, mark only: two circles
            {"発表", "1", "1", "2007", "6", "12"},      // 2 days: two circles
            {"文字だけ", "0", "1", "2007", "6", "13"},  // line only, no mark
            {"来年", "1", "1", "2008", "2", "1"},       // next year: year ring only
        });
        PaintFromFiles(frame_, {0, 0, kWidth, kHeight}, kToday, files_);
    }

    // The colour shows within a pixel of the point `degrees` clockwise from
    // 12 o'clock at `radius` from the centre.
    bool Shows(COLORREF color, double degrees, double radius, int reach = 1) {
        const CPoint p = OnCircle(kCx, kCy, radius, degrees);
        return HasColorNear(frame_, p.x, p.y, reach, color);
    }

    // Of the angles from `from` to `to` in 2-degree steps, how many show the
    // colour on the circle of `radius`.
    int ShowsAlong(COLORREF color, double from, double to, double radius) {
        int count = 0;
        for (double a = from; a <= to; a += 2) count += Shows(color, a, radius, 2);
        return count;
    }

    TempFolder folder_;
    FilesRead files_;
    CImageDC frame_{kWidth, kHeight};
};

TEST_F(FullFace, CirclesAndTicksInTheDialColourWhiteInside) {
    for (double a : {45.0, 135.0, 225.0, 315.0, 20.0, 160.0}) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(Shows(kDial, a, 124.5));  // outer circle
        EXPECT_TRUE(Shows(kDial, a, 115.5));  // dial circle
        EXPECT_EQ(PixelAt(frame_, OnCircle(kCx, kCy, 120.5, a).x, OnCircle(kCx, kCy, 120.5, a).y),
                  kWhite);
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shows(kDial, i * 30, 112));  // from 116 in to 110
        EXPECT_FALSE(Shows(kDial, i * 30 + 15, 112));
    }
    // Outside the outer circle the background is white (but for the numerals).
    EXPECT_EQ(PixelAt(frame_, 10, 120), kWhite);
}

TEST_F(FullFace, HandsAtTheirAngles) {
    EXPECT_TRUE(Shows(kYellow, 190, 40));
    EXPECT_TRUE(Shows(kGreen, 120, 60));
    EXPECT_TRUE(Shows(kDial, 304, 20));  // hour, 34 long
    EXPECT_TRUE(Shows(kDial, 51, 30));   // minute, 52 long
    EXPECT_TRUE(Shows(kDial, 180, 60));  // second, 87 long
    // Beyond each time hand's tip the face is white.
    EXPECT_FALSE(Shows(kDial, 304, 45));
    EXPECT_FALSE(Shows(kDial, 51, 65));
    EXPECT_FALSE(Shows(kYellow, 190, 80));
    // The second hand, drawn last, lies over the others at the centre.
    EXPECT_EQ(PixelAt(frame_, kCx, kCy), kDial);
}

TEST_F(FullFace, YearRingMarksOfEveryMarkedItem) {
    // month × 30 + day share / 10, between the dial and the outer circle.
    EXPECT_TRUE(Shows(kRed, 195, 120.5));       // 15 June
    EXPECT_TRUE(Shows(kOrange, 210, 120.5));    // 30 June
    EXPECT_TRUE(Shows(kYellow, 110, 120.5));    // 20 March, passed
    EXPECT_TRUE(Shows(kCyan, 192, 120.5));      // 12 June
    EXPECT_TRUE(Shows(kMagenta, 61, 120.5));    // 1 February next year
    EXPECT_FALSE(Shows(kMagenta, 61, 105, 3));  // and nothing nearer the centre
}

TEST_F(FullFace, BandsOnTheMonthRingOnlyForItemsDueWithinTheMonth) {
    EXPECT_TRUE(Shows(kRed, 180, 96.5));         // band 1.00 to 0.97 of 98
    EXPECT_TRUE(Shows(kOrange, 360, 93.5));      // 0.97 to 0.94, at 12 o'clock
    EXPECT_TRUE(Shows(kCyan, 144, 85));          // 0.88 to 0.85
    EXPECT_FALSE(Shows(kYellow, 240, 90.5, 3));  // the passed item has no band
    // The item without a mark flag shows nowhere on the face.
    EXPECT_EQ(CountColor(frame_, 0, 100, kWidth, kHeight, kBlue), 0);
    EXPECT_EQ(CountColor(frame_, kCx - 80, kCy - 80, kCx + 80, kCy + 80, kMagenta), 0);
}

TEST_F(FullFace, ProximityCircles) {
    struct Case {
        const char* name;
        COLORREF color;
        double ringAngle, bandRadius;
        std::vector<int> radii, noRadii;
    } cases[] = {
        {"5 days: radius 7", kRed, 180, 97, {7}, {9, 11}},
        {"today: radius 7 and 14", kGreen, 120, 89, {7, 14}, {}},
        {"2 days: radius 7 and 12", kCyan, 144, 86, {7, 12}, {}},
        {"20 days: none", kOrange, 360, 95, {}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPoint p = OnCircle(kCx, kCy, c.bandRadius, c.ringAngle);
        // Straight up, down and left from the band's outer end: off the band,
        // the hands and (near 6 and 12 o'clock) the arcs. The circle's box
        // leaves out its bottom edge.
        for (int r : c.radii) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(HasColorNear(frame_, p.x, p.y - r, 1, c.color));
            EXPECT_TRUE(HasColorNear(frame_, p.x, p.y + r - 1, 1, c.color));
            EXPECT_TRUE(HasColorNear(frame_, p.x - r, p.y, 1, c.color));
        }
        for (int r : c.noRadii) {
            SCOPED_TRACE(r);
            EXPECT_FALSE(HasColorNear(frame_, p.x, p.y - r, 0, c.color));
            EXPECT_FALSE(HasColorNear(frame_, p.x, p.y + r, 0, c.color));
        }
    }
}

// Each arc runs clockwise from the green hand (120 degrees) to its item's
// band, on the circle through the band's outer end, and nowhere else.
TEST_F(FullFace, RemainingDaysArcsRunClockwiseFromTheGreenHand) {
    struct Case {
        const char* name;
        COLORREF color;
        double radius;
        double from, to;  // clockwise, the span of the arc; none when equal
        std::vector<std::pair<double, double>> off;  // spans with none of it
    } cases[] = {
        {"item 1 to 180", kRed, 98, 126, 170, {{190, 360}, {0, 114}}},
        {"item 2 past 6 and 9 o'clock to 12", kOrange, 95, 126, 354, {{8, 114}}},
        {"item 5 to 144", kCyan, 86, 124, 132, {{156, 360}, {0, 114}}},
        {"item 4 is due today: no arc", kGreen, 89, 0, 0, {{136, 360}, {0, 104}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.to > c.from) {
            const int steps = static_cast<int>((c.to - c.from) / 2) + 1;
            EXPECT_GE(ShowsAlong(c.color, c.from, c.to, c.radius), steps * 3 / 4);
        }
        for (const auto& [from, to] : c.off) {
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            EXPECT_EQ(ShowsAlong(c.color, from, to, c.radius), 0);
        }
    }
    // Dotted: the ring shows white between the dots.
    int gaps = 0;
    for (double a = 130; a < 170; a += 0.5) {
        const CPoint p = OnCircle(kCx, kCy, 97.5, a);
        gaps += PixelAt(frame_, p.x, p.y) == kWhite;
    }
    EXPECT_GT(gaps, 5);
}

TEST_F(FullFace, OnlyTheColoursOfTheFaceNoBlendedEdges) {
    const std::set<COLORREF> allowed = {kWhite, kBlack, kDial, kRed,     kOrange,           kYellow,
                                        kGreen, kCyan,  kBlue, kMagenta, RGB(250, 160, 160)};
    for (COLORREF color : Colors(frame_, kWidth, kHeight)) {
        EXPECT_TRUE(allowed.count(color)) << std::hex << color;
    }
}

TEST(PaintPass, BothFilesMissingDrawsABlackDialAndNoItems) {
    TempFolder folder;
    FilesRead files;
    CImageDC frame(kWidth, kHeight);
    PaintFromFiles(frame, {0, 0, kWidth, kHeight}, kToday, files);
    // No lines: the face is as large as the width allows, centred as before.
    EXPECT_TRUE(HasColorNear(frame, kCx, kCy - 125, 1, kBlack));
    EXPECT_TRUE(HasColorNear(frame, kCx, kCy - 116, 1, kBlack));
    EXPECT_EQ(CountColor(frame, 0, 0, kWidth, 90, kBlack), 0);
    for (COLORREF color : Colors(frame, kWidth, kHeight)) {
        EXPECT_TRUE(color == kWhite || color == kBlack || color == kYellow || color == kGreen ||
                    color == RGB(250, 160, 160))
            << std::hex << color;
    }
}

TEST(PaintPass, FirstItemOutlivesItsFileTheOthersDoNot) {
    TempFolder folder;
    WriteScheduleFile(
        {{"会議", "1", "1", "2007", "6", "15"}, {"締切", "1", "1", "2007", "6", "30"}});
    FilesRead files;
    CImageDC before(kWidth, kHeight);
    PaintFromFiles(before, {0, 0, kWidth, kHeight}, kToday, files);
    std::remove("orbaneldata1.txt");
    CImageDC after(kWidth, kHeight);
    PaintFromFiles(after, {0, 0, kWidth, kHeight}, kToday, files);
    for (CImageDC* frame : {&before, &after}) {
        EXPECT_GT(CountColor(*frame, 0, 0, kWidth, 16, kRed), 20);  // item 1's line
    }
    EXPECT_GT(CountColor(before, 0, 16, kWidth, 32, kOrange), 20);
    EXPECT_EQ(CountColor(after, 0, 0, kWidth, kHeight, kOrange), 0);
}

TEST(PaintPass, NewDialColourShowsAtTheNextPass) {
    TempFolder folder;
    FilesRead files;
    for (COLORREF dial : {RGB(0, 0, 160), RGB(200, 30, 90), RGB(1, 2, 3)}) {
        SCOPED_TRACE(dial);
        WriteDialColor(GetRValue(dial), GetGValue(dial), GetBValue(dial));
        CImageDC frame(kWidth, kHeight);
        PaintFromFiles(frame, {0, 0, kWidth, kHeight}, kToday, files);
        EXPECT_TRUE(HasColorNear(frame, kCx, kCy - 125, 1, dial));
        EXPECT_EQ(PixelAt(frame, kCx, kCy), dial);
    }
}

TEST(PaintPass, TinyAndOddWindowsAreDrawnWithoutHarm) {
    TempFolder folder;
    std::vector<ItemLines> seven(7, ItemLines{"とても長いラベル", "1", "1", "2007", "6", "12"});
    WriteScheduleFile(seven);
    FilesRead files;
    const CSize sizes[] = {{60, 80}, {1, 1}, {0, 0}, {300, 10}, {10, 300}, {2000, 40}};
    for (CSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        CImageDC frame(size.cx, size.cy);
        PaintFromFiles(frame, {0, 0, size.cx, size.cy}, kToday, files);
        if (size.cx >= 60 && size.cy >= 80) {
            // The date still stands in the bottom-right corner.
            EXPECT_GT(CountColor(frame, size.cx - 16, size.cy - 16, size.cx, size.cy, kBlack), 0);
        }
    }
}

}  // namespace
