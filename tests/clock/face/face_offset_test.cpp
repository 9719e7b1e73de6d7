#include "clock/face/face_offset.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceOffset, PiIsThreePointOneFourAndOffsetsAreTruncated) {
    struct Case {
        double angle;
        int length;
        CPoint expected;
    } cases[] = {
        {0, 116, {0, -116}},   {90, 116, {115, 0}},    {180, 116, {0, 115}}, {360, 116, {0, -115}},
        {90, 34, {33, 0}},     {270, 116, {-115, 0}},  {45, 100, {70, -70}}, {359.9, 52, {0, -51}},
        {-90, 116, {-115, 0}}, {390, 125, {62, -108}}, {0, -6, {0, 6}},      {90, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.length);
        const CPoint p = FaceOffset(c.angle, c.length);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

TEST(FaceOffset, FractionMultipliesBeforeTheTruncation) {
    struct Case {
        double angle;
        int length;
        double fraction;
        CPoint expected;
    } cases[] = {
        {0, 98, 1.00, {0, -98}},  {0, 98, 0.97, {0, -95}}, {0, 98, 0.94, {0, -92}},
        {180, 98, 0.91, {0, 89}}, {90, 98, 0.5, {48, 0}},  {240, 98, 0.85, {-72, 41}},
        {0, 116, 0.5, {0, -58}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.angle << " degrees, " << c.length << " x " << c.fraction);
        const CPoint p = FaceOffset(c.angle, c.length, c.fraction);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

TEST(FaceOffset, HugeAnglesStillGiveAPointOnTheCircle) {
    for (double angle : {2147483647.0, -2147483648.0, 1e9}) {
        SCOPED_TRACE(angle);
        const CPoint p = FaceOffset(angle, 100);
        EXPECT_LE(p.x * p.x + p.y * p.y, 100 * 100);
        EXPECT_GE(p.x * p.x + p.y * p.y, 98 * 98);
    }
}

}  // namespace
