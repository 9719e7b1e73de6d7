#include "platform/desktop/scale/device_pixels.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QRect>

namespace {

// A frame whose every pixel has a colour, and where it has alpha an
// opacity, of its own.
QImage NumberedFrame(int width, int height, QImage::Format format) {
    QImage frame(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.setPixel(x, y, qPremultiply(qRgba(x * 20, y * 20, 100, 40 + x * 30)));
        }
    }
    return frame;
}

// Boxes of a 7 × 5 frame: at scale 2 four pixels of a row are doubled at
// once, so widths of 4, of less and of more than a multiple of 4.
struct ScaleCase {
    QRect box;
    int factor;
};
const ScaleCase kScaleCases[] = {
    {QRect(0, 0, 7, 5), 1}, {QRect(0, 0, 7, 5), 2}, {QRect(2, 1, 3, 4), 2}, {QRect(1, 0, 4, 5), 2},
    {QRect(6, 4, 1, 1), 3}, {QRect(1, 3, 5, 2), 3}, {QRect(3, 0, 2, 5), 4},
};

testing::Message Described(const ScaleCase& c) {
    return testing::Message() << "box " << c.box.x() << ',' << c.box.y() << ' ' << c.box.width()
                              << 'x' << c.box.height() << " factor " << c.factor;
}

// The frame of a window with alpha in its pixels keeps it when scaled.
class DevicePixelsTest : public testing::TestWithParam<QImage::Format> {};

TEST_P(DevicePixelsTest, EachPixelOfTheBoxBecomesAWholeSquare) {
    const QImage frame = NumberedFrame(7, 5, GetParam());
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(Described(c));
        const QImage scaled = ScaledBox(frame, c.box, c.factor);
        ASSERT_EQ(scaled.size(), c.box.size() * c.factor);
        ASSERT_EQ(scaled.format(), frame.format());
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                ASSERT_EQ(scaled.pixel(x, y),
                          frame.pixel(c.box.x() + x / c.factor, c.box.y() + y / c.factor))
                    << "at " << x << ',' << y;
            }
        }
    }
}

// Into a screen's frame, the squares land where the box's pixels lie on the
// screen, and nothing around them changes.
TEST_P(DevicePixelsTest, ABoxScaledIntoTheScreenChangesOnlyItsSquares) {
    const QImage frame = NumberedFrame(7, 5, GetParam());
    constexpr QRgb kUntouched = 0xff123456;
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(Described(c));
        QImage screen(frame.size() * c.factor, frame.format());
        screen.fill(kUntouched);
        const QRect squares = ScaledRect(c.box, c.factor);
        ScaleBoxInto(frame, c.box, c.factor, screen, squares.topLeft());
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb expected =
                    squares.contains(x, y) ? frame.pixel(x / c.factor, y / c.factor) : kUntouched;
                ASSERT_EQ(screen.pixel(x, y), expected) << "at " << x << ',' << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DevicePixelsTest,
                         testing::Values(QImage::Format_RGB32,
                                         QImage::Format_ARGB32_Premultiplied));

TEST(DevicePixelsRectTest, ARectCoversTheSquaresOfItsPixels) {
    EXPECT_EQ(ScaledRect(QRect(3, 4, 5, 6), 1), QRect(3, 4, 5, 6));
    EXPECT_EQ(ScaledRect(QRect(3, 4, 5, 6), 2), QRect(6, 8, 10, 12));
    EXPECT_EQ(ScaledRect(QRect(0, 1, 1, 1), 3), QRect(0, 3, 3, 3));
}

}  // namespace
