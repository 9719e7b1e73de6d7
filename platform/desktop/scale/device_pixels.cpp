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
    ScaleBoxInto(frame, box, factor, scaled, QPoint(0, 0));
    return scaled;
}

namespace {

// Four pixels, in one vector register.
using FourPixels = uint32_t __attribute__((vector_size(16)));

// `height` rows of `width` pixels from `from`, each pixel a 2 × 2 square from
// `to`, four pixels at a time: each four two shuffles and four stores. Kept
// out of line: inlined into its caller, GCC 12 takes the shuffled pixels
// through the stack.
[[gnu::noinline]] void DoubleBox(const uchar* from, qsizetype fromStride, int width, int height,
                                 uchar* to, qsizetype toStride) {
    for (int y = 0; y < height; ++y, from += fromStride, to += 2 * toStride) {
        const auto* source = reinterpret_cast<const uint32_t*>(from);
        auto* top = reinterpret_cast<uint32_t*>(to);
        auto* bottom = reinterpret_cast<uint32_t*>(to + toStride);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            FourPixels four;
            std::memcpy(&four, source + x, sizeof four);
            const FourPixels low = __builtin_shufflevector(four, four, 0, 0, 1, 1);
            const FourPixels high = __builtin_shufflevector(four, four, 2, 2, 3, 3);
            std::memcpy(top + 2 * x, &low, sizeof low);
            std::memcpy(top + 2 * x + 4, &high, sizeof high);
            std::memcpy(bottom + 2 * x, &low, sizeof low);
            std::memcpy(bottom + 2 * x + 4, &high, sizeof high);
        }
        for (; x < width; ++x)
            top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = source[x];
    }
}

}  // namespace

// Through the rows' own pointers: a call into QImage per row, or a loop over
// each copy of each pixel, costs more than the pixels do.
void ScaleBoxInto(const QImage& frame, const QRect& box, int factor, QImage& screen, QPoint at) {
    const qsizetype fromStride = frame.bytesPerLine();
    const qsizetype toStride = screen.bytesPerLine();
    const uchar* from = frame.constBits() + box.y() * fromStride + qsizetype{box.x()} * 4;
    uchar* to = screen.bits() + at.y() * toStride + qsizetype{at.x()} * 4;
    if (factor == 2) {
        DoubleBox(from, fromStride, box.width(), box.height(), to, toStride);
        return;
    }
    const auto rowBytes = static_cast<size_t>(box.width()) * 4 * static_cast<size_t>(factor);
    for (int y = 0; y < box.height(); ++y, from += fromStride) {
        const auto* source = reinterpret_cast<const uint32_t*>(from);
        auto* first = reinterpret_cast<uint32_t*>(to);
        for (int x = 0; x < box.width(); ++x) std::fill_n(first + x * factor, factor, source[x]);
        to += toStride;
        // The other rows of the squares are the same as the first.
        for (int copy = 1; copy < factor; ++copy, to += toStride) {
            std::memcpy(to, first, rowBytes);
        }
    }
}

QRect ScaledRect(const QRect& rect, int factor) {
    return {rect.topLeft() * factor, rect.size() * factor};
}
