#include "platform/desktop/shape/input_region.h"

#include <gtest/gtest.h>
#include <QRegion>

#include <cmath>
#include <vector>

namespace {

// A ring of single pixels, as a face's circle is: one rectangle a pixel
// almost everywhere.
QRegion Ring(int cx, int cy, int radius) {
    QRegion ring;
    for (int step = 0; step < 2000; ++step) {
        const double angle = step * 2 * M_PI / 2000;
        ring += QRect(cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                      cy + static_cast<int>(std::lround(radius * std::sin(angle))), 1, 1);
    }
    return ring;
}

TEST(InputRegionTest, ASimpleRegionStaysAsItIs) {
    const QRegion region = QRegion(0, 0, 10, 10) + QRegion(30, 5, 3, 40);
    EXPECT_EQ(BoundedRegion(region, 256), region);
    EXPECT_EQ(BoundedRegion(QRegion(), 256), QRegion());
}

TEST(InputRegionTest, AComplexRegionIsCoveredWithinTheBoundAndNotFarBeyondIt) {
    struct Case {
        const char* name;
        QRegion region;
        int maxRects;
    };
    const Case cases[] = {
        {"a face's circle", Ring(150, 150, 140), 256},
        {"two circles", Ring(150, 150, 140) + Ring(150, 150, 100), 256},
        {"a tight bound", Ring(100, 100, 90), 16},
        {"a diagonal line",
         [] {
             QRegion line;
             for (int i = 0; i < 400; ++i) line += QRect(i, i, 1, 1);
             return line;
         }(),
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.region.rectCount(), c.maxRects);
        const QRegion bounded = BoundedRegion(c.region, c.maxRects);
        EXPECT_LE(bounded.rectCount(), c.maxRects);
        EXPECT_TRUE(c.region.subtracted(bounded).isEmpty()) << "every pixel still takes clicks";
        // A margin, not a blanket: clicks well off the strokes pass.
        const QRect bounds = c.region.boundingRect();
        EXPECT_TRUE(bounds.adjusted(-16, -16, 16, 16).contains(bounded.boundingRect()));
        EXPECT_FALSE(
            bounded.contains(bounds.center() + QPoint(bounds.width(), -bounds.height()) / 8));
    }
}

}  // namespace
