#include "platform/desktop/toolkit/toolkit_geometry.h"

#include <gtest/gtest.h>

namespace {

// A 1024 × 768 screen, openbox's frame (1 pixel about, a title of 20 more),
// and the clock's own request: the frame at (150, 100), 300 × 440 outside.
const QRect kScreen(0, 0, 1024, 768);
const QMargins kFrame(1, 20, 1, 1);

TEST(WindowPlacement, TheFrameEndsAsFarFromTheEdgeItIsAnchoredAt) {
    struct Case {
        const char* geometry;
        QMargins frame;
        QRect frameRect;
    };
    const Case cases[] = {
        {"", kFrame, {150, 100, 300, 440}},
        {"+520+330", kFrame, {520, 330, 300, 440}},
        {"-0-0", kFrame, {724, 328, 300, 440}},
        {"-10+20", kFrame, {714, 20, 300, 440}},
        {"+10-20", kFrame, {10, 308, 300, 440}},
        {"300x400", kFrame, {150, 100, 302, 421}},
        {"300x400-0-0", kFrame, {722, 347, 302, 421}},
        {"300x400-0-0", QMargins(), {724, 368, 300, 400}},
        {"--5", kFrame, {729, 100, 300, 440}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometry);
        const WindowPlacement placement(QPoint(150, 100), QSize(300, 440),
                                        ParseXGeometry(c.geometry));
        const QSize inside = placement.Inside(c.frame, QSize(1, 1));
        const QSize outside = inside.grownBy(c.frame);
        EXPECT_EQ(QRect(placement.FramePlace(outside, kScreen, QPoint(7, 7)), outside),
                  c.frameRect);
    }
}

TEST(WindowPlacement, AWindowThatAsksForNothingKeepsItsOwnWhereNothingIsGiven) {
    const WindowPlacement placement(std::nullopt, std::nullopt, ParseXGeometry("-0"));
    EXPECT_EQ(placement.Inside(kFrame, QSize(560, 325)), QSize(560, 325));
    EXPECT_EQ(placement.FramePlace(QSize(562, 346), kScreen, QPoint(231, 211)), QPoint(462, 211));
}

}  // namespace
