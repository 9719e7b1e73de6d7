#include "platform/desktop/shape/color_key_region.h"

#include <gtest/gtest.h>
#include <QImage>

#include <string>
#include <vector>

namespace {

// Draws a picture given as rows of characters: '.' is white, anything else a
// colour of its own.
QImage Picture(const std::vector<std::string>& rows) {
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y,
                           c == '.'   ? qRgb(255, 255, 255)
                           : c == 'n' ? qRgb(254, 255, 255)
                                      : qRgb(0, 0, c));
        }
    }
    return image;
}

TEST(ColorKeyRegionTest, EveryPixelNotExactlyTheKeyIsInTheShape) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int rectangles;
    };
    const Case cases[] = {
        {"all white", {"....", "...."}, 0},
        {"all drawn", {"xx", "xx"}, 1},
        {"one pixel", {"...", ".x.", "..."}, 1},
        {"near-white is drawn", {"n..", "..."}, 1},
        {"two runs in a row", {"x.x", "..."}, 2},
        {"equal rows join into one band", {".xx.", ".xx.", ".xx.", "...."}, 1},
        {"different rows stay apart", {"xx..", ".xx.", "..xx"}, 3},
        {"edges of the image", {"x..x", "....", "x..x"}, 4},
        {"a ring", {"xxxx", "x..x", "xxxx"}, 4},
        {"colours differ, all drawn", {"abc", "cba"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Picture(c.rows);
        const QRegion region = RegionWithoutColor(image, qRgb(255, 255, 255));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << ',' << y);
                EXPECT_EQ(region.contains(QPoint(x, y)), c.rows[y][x] != '.');
            }
        }
        EXPECT_EQ(region.rectCount(), c.rectangles);
    }
}

TEST(ColorKeyRegionTest, TheKeyIsComparedWithoutItsAlpha) {
    const QImage image = Picture({"x.", ".x"});
    const QRegion region = RegionWithoutColor(image, 0x00FFFFFF);
    EXPECT_EQ(region, QRegion(0, 0, 1, 1) + QRegion(1, 1, 1, 1));
}

TEST(ColorKeyRegionTest, AnAreaLimitsTheShapeToItsPixels) {
    const QImage image = Picture({"x.xx", ".xx.", "xxxx"});
    struct Case {
        const char* name;
        QRect area;
    };
    const Case cases[] = {
        {"inside", QRect(1, 0, 2, 2)},
        {"one pixel", QRect(3, 2, 1, 1)},
        {"a white pixel", QRect(1, 0, 1, 1)},
        {"reaching out of the image", QRect(2, 1, 9, 9)},
        {"whole", image.rect()},
    };
    const QRegion whole = RegionWithoutColor(image, qRgb(255, 255, 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegionWithoutColor(image, qRgb(255, 255, 255), c.area), whole & c.area);
    }
}

}  // namespace
