#include "clock/face/day_numerals.h"

#include <gtest/gtest.h>

#include <array>

#include "clock/face/memory_dc.h"
#include "platform/gdi/gdi_image_dc.h"
#include "tests/platform/gdi/pixels.h"

namespace {

TEST(DayNumerals, ValuesByMonthLength) {
    struct Case {
        int days;
        std::array<int32_t, 6> values;
    } cases[] = {
        {28, {28, 14, 9, 19, 5, 23}},
        {29, {29, 15, 10, 19, 5, 24}},
        {30, {30, 15, 10, 20, 5, 25}},
        {31, {31, 16, 10, 21, 5, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(DayNumeralValues(c.days), c.values);
    }
}

// With the panel font's 8 × 16 digits every numeral measures 16 × 16.
TEST(DayNumerals, PlacesAroundTheOuterCircle) {
    CImageDC window(292, 406);
    const FaceLayout layout = ComputeFaceLayout({0, 0, 292, 406}, 16, 16, 0);
    ASSERT_EQ(layout.outerRadius, 125);
    const auto numerals =
        PlaceDayNumerals(window, MakeClockSnapshot(2007, 6, 15, 10, 0, 0, 6), layout);
    const struct {
        const char* text;
        CPoint position;
    } expected[] = {
        {"30", {138, 90}}, {"15", {138, 356}}, {"10", {254, 293}},
        {"20", {5, 293}},  {" 5", {254, 152}}, {"25", {5, 152}},
    };
    for (size_t i = 0; i < numerals.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(numerals[i].text, expected[i].text);
        EXPECT_EQ(numerals[i].position.x, expected[i].position.x);
        EXPECT_EQ(numerals[i].position.y, expected[i].position.y);
        EXPECT_EQ(numerals[i].shadow.x, expected[i].position.x + 1);
        EXPECT_EQ(numerals[i].shadow.y, expected[i].position.y + 1);
    }
}

// The shadow adds its pixel before the one truncation: a place of -0.58 is
// 0 and so is its shadow, trunc(0.42), where adding after would give 1.
TEST(DayNumerals, ShadowOfANegativePlaceIsTruncatedOnce) {
    CImageDC window(292, 106);
    const FaceLayout layout = ComputeFaceLayout({0, 0, 292, 106}, 0, 0, 0);
    ASSERT_EQ(layout.outerRadius, 45);
    const auto numerals =
        PlaceDayNumerals(window, MakeClockSnapshot(2007, 6, 15, 10, 0, 0, 6), layout);
    // Numeral 1: 0.57 × 106 − 45 − 16 = −0.58.
    EXPECT_EQ(numerals[0].position.y, 0);
    EXPECT_EQ(numerals[0].shadow.y, 0);
    // Numeral 2 below the circle: 60.42 + 45, its shadow 106.42.
    EXPECT_EQ(numerals[1].position.y, 105);
    EXPECT_EQ(numerals[1].shadow.y, 106);
}

TEST(DayNumerals, DrawnGreenOnABlackShadowThenTheSystemFontIsBack) {
    CImageDC window(292, 406);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&window, 292, 406));
    const FaceLayout layout = ComputeFaceLayout({0, 0, 292, 406}, 16, 16, 0);
    const ClockSnapshot today = MakeClockSnapshot(2007, 6, 15, 10, 0, 0, 6);
    {
        CMemoryDC buffer(bitmap);
        buffer.FillSolidRect({0, 0, 292, 406}, RGB(255, 255, 255));
        buffer.SetBkMode(TRANSPARENT);
        CFont font;
        ASSERT_TRUE(CreateNumeralFont(font));
        DrawDayNumerals(buffer, window, font, today, layout);
        EXPECT_EQ(buffer.GetTextExtentPoint32A("30").cy, 16);  // SYSTEM_FONT again
        window.StretchBlt(0, 0, 292, 406, &buffer, 0, 0, 292, 406, SRCCOPY);
    }
    for (const DayNumeral& numeral : PlaceDayNumerals(window, today, layout)) {
        SCOPED_TRACE(numeral.text);
        const CPoint p = numeral.position;
        EXPECT_GT(CountColor(window, p.x, p.y, p.x + 24, p.y + 22, RGB(0, 255, 0)), 20);
        EXPECT_GT(CountColor(window, p.x + 1, p.y + 1, p.x + 25, p.y + 23, RGB(0, 0, 0)), 10);
        // Nothing of it left of or above its corner but the slant of the italic.
        EXPECT_EQ(CountColor(window, p.x - 6, p.y - 6, p.x + 30, p.y, RGB(0, 255, 0)), 0);
    }
}

}  // namespace
