#include "platform/desktop/compositor/alpha_pixels.h"

#include <gtest/gtest.h>
#include <QImage>

#include <optional>

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

// The pixel as stored: premultiplied.
QRgb Raw(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

TEST(AlphaPixelsTest, TheKeyVanishesAndEveryOtherPixelIsPremultipliedByTheAlpha) {
    struct Case {
        const char* name;
        QRgb pixel;
        std::optional<QRgb> key;
        uint8_t alpha;
        QRgb shown;
    };
    const Case cases[] = {
        {"opaque white stays", kWhite, std::nullopt, 255, qRgba(255, 255, 255, 255)},
        {"the key is fully transparent", kWhite, kWhite, 255, qRgba(0, 0, 0, 0)},
        {"the key at any alpha too", kWhite, kWhite, 55, qRgba(0, 0, 0, 0)},
        {"white at 155 without a key", kWhite, std::nullopt, 155, qRgba(155, 155, 155, 155)},
        {"near-white is not the key", qRgb(254, 255, 255), kWhite, 255, qRgba(254, 255, 255, 255)},
        {"a colour at 155 is scaled", qRgb(0, 0, 200), kWhite, 155, qRgba(0, 0, 122, 155)},
        {"the alpha byte of the frame is ignored", qRgba(0, 0, 200, 0), kWhite, 255,
         qRgba(0, 0, 200, 255)},
        {"black at 1 is nearly nothing", qRgb(0, 0, 0), kWhite, 1, qRgba(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage frame(1, 1, QImage::Format_RGB32);
        frame.setPixel(0, 0, c.pixel);
        QImage shown;
        PutAlphaPixels(frame, frame.rect(), c.key, c.alpha, shown);
        ASSERT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(Raw(shown, 0, 0), c.shown) << std::hex << Raw(shown, 0, 0);
    }
}

TEST(AlphaPixelsTest, OnlyTheBoxIsWrittenAndTheRestKept) {
    const QRgb blue = qRgba(0, 0, 200, 255);
    QImage frame(4, 3, QImage::Format_RGB32);
    frame.fill(blue);
    QImage shown;
    PutAlphaPixels(frame, QRect(0, 0, 1, 1), kWhite, 255, shown);
    // A new picture is see-through outside the box.
    EXPECT_EQ(Raw(shown, 0, 0), blue);
    EXPECT_EQ(Raw(shown, 1, 0), 0u);
    PutAlphaPixels(frame, frame.rect(), kWhite, 255, shown);

    // A box reaching past the frame is cut to it.
    frame.fill(kWhite);
    PutAlphaPixels(frame, QRect(2, 1, 10, 10), kWhite, 255, shown);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Raw(shown, x, y), x >= 2 && y >= 1 ? 0u : blue) << x << "," << y;
        }
    }
}

}  // namespace
