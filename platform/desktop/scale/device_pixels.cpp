#include "platform/desktop/scale/device_pixels.h"

#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

bool ScalesByWhole(const QWindow& window) {
    const qreal ratio = window.devicePixelRatio();
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

int WholeScaleOf(const QWindow& window) {
    return std::max(1, static_cast<int>(std::lround(window.devicePixelRatio())));
}

QImage ScaledBox(const QImage& frame, const QRect& box, int factor) {
    QImage scaled(box.size() * factor, frame.format());
    for (int y = 0; y < box.height(); ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(frame.constScanLine(box.y() + y));
        auto* first = reinterpret_cast<uint32_t*>(scaled.scanLine(y * factor));
        for (int x = 0; x < box.width(); ++x) {
            for (int copy = 0; copy < factor; ++copy) *first++ = source[box.x() + x];
        }
        // The other rows of the squares are the same as the first.
        const auto rowBytes = static_cast<size_t>(scaled.bytesPerLine());
        for (int copy = 1; copy < factor; ++copy) {
            std::memcpy(scaled.scanLine(y * factor + copy), scaled.constScanLine(y * factor),
                        rowBytes);
        }
    }
    return scaled;
}

QRect ScaledRect(const QRect& rect, int factor) {
    return {rect.topLeft() * factor, rect.size() * factor};
}
