#include "clock/face/hands.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

TEST(HandAngles, YearAndMonthHands) {
    struct Case {
        int year, month, day;
        int yellow, green;
    } cases[] = {
        {2007, 1, 1, 30, 10},      // a 31-day month: position 9 on the 1st
        {2007, 6, 1, 181, 12},     // a 30-day month: position 10
        {2007, 6, 15, 195, 180},   //
        {2007, 12, 31, 390, 360},  // the last day points at 12 o'clock on both dials
        {2007, 2, 28, 90, 360},    //
        {2008, 2, 29, 90, 360},    //
        {2008, 2, 28, 88, 346},    //
        {2007, 7, 16, 225, 184},   // position 154 on the 16th of a 31-day month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const HandAngles a =
            ComputeHandAngles(MakeClockSnapshot(c.year, c.month, c.day, 0, 0, 0, 1));
        EXPECT_EQ(a.yellow, c.yellow);
        EXPECT_EQ(a.green, c.green);
    }
}

TEST(HandAngles, TimeHands) {
    struct Case {
        int hour, minute, second;
        double hourAngle, minuteAngle;
        int secondAngle;
    } cases[] = {
        {3, 0, 0, 90, 0, 0},     {12, 30, 0, 15, 180, 0},
        {0, 30, 0, 15, 180, 0},  {23, 59, 59, 359.5, 359.9, 354},
        {15, 0, 30, 90, 3, 180}, {9, 45, 15, 292.5, 271.5, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        const HandAngles a =
            ComputeHandAngles(MakeClockSnapshot(2007, 6, 15, c.hour, c.minute, c.second, 6));
        EXPECT_DOUBLE_EQ(a.hour, c.hourAngle);
        EXPECT_DOUBLE_EQ(a.minute, c.minuteAngle);
        EXPECT_EQ(a.second, c.secondAngle);
    }
}

TEST(HandOffsets, TipsOfTheExamples) {
    // Hand lengths of a 292 × 406 client: 69, 98, 34, 52, 87.
    const FaceLayout layout = ComputeFaceLayout({0, 0, 292, 406}, 16, 16, 0);
    struct Case {
        const char* name;
        ClockSnapshot snapshot;
        CPoint HandOffsets::*hand;
        CPoint expected;
    };
    const Case cases[] = {
        {"hour at 3:00:00",
         MakeClockSnapshot(2007, 6, 15, 3, 0, 0, 6),
         &HandOffsets::hour,
         {33, 0}},
        {"minute at 59:59",
         MakeClockSnapshot(2007, 6, 15, 3, 59, 59, 6),
         &HandOffsets::minute,
         {0, -51}},
        {"second at 0", MakeClockSnapshot(2007, 6, 15, 3, 0, 0, 6), &HandOffsets::second, {0, -87}},
        {"second at 30",
         MakeClockSnapshot(2007, 6, 15, 3, 0, 30, 6),
         &HandOffsets::second,
         {0, 86}},
        {"green on the last day",
         MakeClockSnapshot(2007, 6, 30, 3, 0, 0, 7),
         &HandOffsets::green,
         {0, -97}},
        {"yellow on 15 June",
         MakeClockSnapshot(2007, 6, 15, 3, 0, 0, 6),
         &HandOffsets::yellow,
         {-17, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandOffsets offsets = ComputeHandOffsets(c.snapshot, layout);
        EXPECT_EQ((offsets.*c.hand).x, c.expected.x);
        EXPECT_EQ((offsets.*c.hand).y, c.expected.y);
    }
}

TEST(HandAngles, HugeDatesWrapWithoutOverflow) {
    const ClockSnapshot s = MakeClockSnapshot(2147483647, 2147483647, 2147483647, 23, 59, 59, 7);
    const HandAngles a = ComputeHandAngles(s);
    const HandOffsets o = ComputeHandOffsets(s, ComputeFaceLayout({0, 0, 292, 406}, 0, 0, 0));
    EXPECT_LE(o.yellow.x * o.yellow.x + o.yellow.y * o.yellow.y, 69 * 69);
    EXPECT_EQ(a.second, 354);
}

}  // namespace
