#include "platform/desktop/shape/input_region.h"

#include <QImage>

#include <vector>

#include "platform/desktop/shape/color_key_region.h"

namespace {

// The region of the cells of side `cell` that `region` touches.
QRegion OnGrid(const QRegion& region, int cell) {
    const QRect bounds = region.boundingRect();
    const auto cells = [cell](int pixels) { return (pixels + cell - 1) / cell; };
    QImage grid(cells(bounds.right() + 1), cells(bounds.bottom() + 1), QImage::Format_RGB32);
    const QRgb untouched = qRgb(255, 255, 255);
    grid.fill(untouched);
    for (const QRect& rect : region) {
        for (int y = rect.top() / cell; y <= rect.bottom() / cell; ++y) {
            auto* row = reinterpret_cast<QRgb*>(grid.scanLine(y));
            for (int x = rect.left() / cell; x <= rect.right() / cell; ++x) row[x] = 0;
        }
    }
    const QRegion cellRegion = RegionWithoutColor(grid, untouched);
    std::vector<QRect> rects;
    rects.reserve(static_cast<size_t>(cellRegion.rectCount()));
    for (const QRect& rect : cellRegion) {
        rects.emplace_back(rect.x() * cell, rect.y() * cell, rect.width() * cell,
                           rect.height() * cell);
    }
    QRegion result;
    result.setRects(rects.data(), static_cast<int>(rects.size()));
    return result;
}

}  // namespace

QRegion BoundedRegion(const QRegion& region, int maxRects) {
    if (region.rectCount() <= maxRects) return region;
    for (int cell = 2;; cell *= 2) {
        QRegion coarse = OnGrid(region, cell);
        if (coarse.rectCount() <= maxRects) return coarse;
    }
}
