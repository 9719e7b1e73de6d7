#include "clock/face/face_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceLayout, ExamplesOfTheTable) {
    struct Case {
        const char* name;
        CRect client;
        int h1, h2, h3;
        FaceLayout expected;
    } cases[] = {
        {"292 x 406, items 1 and 2 with lines",
         {0, 0, 292, 406},
         16,
         16,
         0,
         {292, 406, 342, 292, 116, 125, 69, 98, 34, 52, 87, 110, 146, 231}},
        {"292 x 406 without lines",
         {0, 0, 292, 406},
         0,
         0,
         0,
         {292, 406, 406, 292, 116, 125, 69, 98, 34, 52, 87, 110, 146, 231}},
        {"600 x 300 without lines",
         {0, 0, 600, 300},
         0,
         0,
         0,
         {600, 300, 300, 300, 120, 129, 72, 102, 36, 54, 90, 114, 300, 170}},
        {"lines shrink the face but do not move it",
         {0, 0, 292, 406},
         16,
         16,
         16,
         {292, 406, 310, 292, 116, 125, 69, 98, 34, 52, 87, 110, 146, 231}},
        {"tall lines in a tiny window give negative sizes",
         {0, 0, 60, 80},
         16,
         16,
         16,
         {60, 80, -16, -16, -6, -6, -3, -5, -1, -2, -4, -5, 30, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FaceLayout f = ComputeFaceLayout(c.client, c.h1, c.h2, c.h3);
        const FaceLayout& e = c.expected;
        EXPECT_EQ(f.clientWidth, e.clientWidth);
        EXPECT_EQ(f.clientHeight, e.clientHeight);
        EXPECT_EQ(f.availableHeight, e.availableHeight);
        EXPECT_EQ(f.faceSize, e.faceSize);
        EXPECT_EQ(f.dialRadius, e.dialRadius);
        EXPECT_EQ(f.outerRadius, e.outerRadius);
        EXPECT_EQ(f.yearHandLength, e.yearHandLength);
        EXPECT_EQ(f.monthHandLength, e.monthHandLength);
        EXPECT_EQ(f.hourHandLength, e.hourHandLength);
        EXPECT_EQ(f.minuteHandLength, e.minuteHandLength);
        EXPECT_EQ(f.secondHandLength, e.secondHandLength);
        EXPECT_EQ(f.tickInnerRadius, e.tickInnerRadius);
        EXPECT_EQ(f.centerX, e.centerX);
        EXPECT_EQ(f.centerY, e.centerY);
    }
}

// 0.57 has no exact double, and the product of some heights falls just below
// the integer before truncation.
TEST(FaceLayout, CenterIsTruncatedFiftySevenPercentOfTheClientHeight) {
    struct Case {
        int height;
        int centerY;
    } cases[] = {{100, 56}, {300, 170}, {406, 231}, {500, 285}, {0, 0}, {1, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(ComputeFaceLayout({0, 0, 292, c.height}, 0, 0, 0).centerY, c.centerY);
    }
}

TEST(FaceLayout, OnlyTheFirstThreeLinesCount) {
    // Seven lines of 16 pixels take 6 × 16 from the height, not 14 × 16.
    const FaceLayout f = ComputeFaceLayout({0, 0, 800, 500}, 16, 16, 16);
    EXPECT_EQ(f.availableHeight, 500 - 6 * 16);
    EXPECT_EQ(f.faceSize, 500 - 6 * 16);
}

}  // namespace
