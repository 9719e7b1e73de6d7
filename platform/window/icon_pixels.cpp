#include "platform/window/icon_pixels.h"

namespace {

constexpr qsizetype kSidesBytes = 4;

}  // namespace

QByteArray IconPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels;
    pixels.reserve(kSidesBytes + qsizetype{argb.width()} * argb.height() * 4);
    for (const int side : {argb.width(), argb.height()}) {
        pixels.append(static_cast<char>(side >> 8)).append(static_cast<char>(side & 0xFF));
    }
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            for (const int channel :
                 {qAlpha(row[x]), qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) {
                pixels.append(static_cast<char>(channel));
            }
        }
    }
    return pixels;
}

QImage IconImage(const QByteArray& pixels) {
    if (pixels.size() < kSidesBytes) return {};
    const auto byte = [&pixels](qsizetype at) { return static_cast<unsigned char>(pixels[at]); };
    const int width = byte(0) << 8 | byte(1);
    const int height = byte(2) << 8 | byte(3);
    if (width == 0 || height == 0 || pixels.size() != kSidesBytes + qsizetype{width} * height * 4) {
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    qsizetype at = kSidesBytes;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, at += 4) {
            row[x] = qRgba(byte(at + 1), byte(at + 2), byte(at + 3), byte(at));
        }
    }
    return image;
}
