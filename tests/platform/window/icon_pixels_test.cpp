#include "platform/window/icon_pixels.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>

namespace {

// Every alpha a PNG's pixel may have, with colours that differ in each
// channel, on a picture wider than it is high.
QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int n = y * width + x;
            image.setPixel(x, y, qRgba(n * 7 % 256, n * 13 % 256, n * 29 % 256, n % 256));
        }
    }
    return image;
}

TEST(IconPixelsTest, AnImageComesBackPixelForPixel) {
    for (const QSize size : {QSize(1, 1), QSize(16, 16), QSize(48, 48), QSize(300, 2)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const QImage picture = Picture(size.width(), size.height());
        const QByteArray pixels = IconPixels(picture);
        EXPECT_EQ(pixels.size(), 4 + size.width() * size.height() * 4);
        EXPECT_EQ(IconImage(pixels), picture);
    }
}

TEST(IconPixelsTest, TheSidesComeFirstThenEachPixelsAlphaRedGreenAndBlue) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x44));
    image.setPixel(1, 0, qRgba(0x55, 0x66, 0x77, 0x88));
    EXPECT_EQ(IconPixels(image), QByteArray::fromHex("00020001"
                                                     "44112233"
                                                     "88556677"));
}

TEST(IconPixelsTest, BytesThatHoldNoImageGiveNone) {
    const QByteArray whole = IconPixels(Picture(3, 2));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"nothing", QByteArray()},
        {"part of the sides", whole.left(3)},
        {"a pixel's byte short", whole.chopped(1)},
        {"a byte more", whole + '\0'},
        {"no width", QByteArray::fromHex("00000001")},
        {"no height", QByteArray::fromHex("00010000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IconImage(c.bytes).isNull());
    }
}

}  // namespace
