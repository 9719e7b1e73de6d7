// Lines and arcs through a cache of the pixels they cover.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/gdi/color_key_region.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/lru_cache.h"

namespace {

// What a running clock draws within a minute, a kilobyte or two a shape: the
// second hand's 60, which come round every minute and stay, and the minute
// and hour hands' places of that minute (a few on the usual face, dozens on
// one as high as the screen). The shapes of a whole face are made again when
// it is (once a day), and the minute hand's each hour: kept, an hour of its
// places would be a third of a megabyte more.
constexpr size_t kCacheEntries = 128;
constexpr size_t kCacheBytes = 512 * 1024;

// The pixels a shape covers, as the rectangles of Qt's region in 16-bit
// numbers: half the bytes, and the cache keeps its shapes for hours.
struct CoveredRect {
    int16_t left, top, right, bottom;  // right and bottom within, as QRect's
};
using Covered = std::vector<CoveredRect>;

// Whether every pixel of `reach` has 16-bit coordinates.
bool FitsCovered(const QRect& reach) {
    const auto fits = [](int n) {
        return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
    };
    return fits(reach.left()) && fits(reach.top()) && fits(reach.right()) && fits(reach.bottom());
}

// The pixels within `reach` that `draw` covers, found by drawing in black on
// white.
Covered Coverage(const QRect& reach, const CoverageDraw& draw) {
    QImage scratch(reach.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.translate(-reach.topLeft());
    draw(painter, Qt::black);
    painter.end();
    const QRegion region =
        RegionWithoutColor(scratch, qRgb(255, 255, 255)).translated(reach.topLeft());
    Covered covered;
    covered.reserve(static_cast<size_t>(region.rectCount()));
    for (const QRect& rect : region) {
        covered.push_back({static_cast<int16_t>(rect.left()), static_cast<int16_t>(rect.top()),
                           static_cast<int16_t>(rect.right()),
                           static_cast<int16_t>(rect.bottom())});
    }
    return covered;
}

void Fill(DeviceContext& dc, const Covered& covered, QPoint origin, COLORREF color) {
    QImage* image = dc.RowsImage();
    if (!image) {
        QPainter* painter = dc.Painter();
        if (!painter) return;
        for (const CoveredRect& rect : covered) {
            const QRect box(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom));
            painter->fillRect(box.translated(origin), ToQColor(color));
        }
        return;
    }
    // Straight into the rows of the buffer, where the face is drawn.
    const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const QRect drawing = dc.DrawingRect();
    for (const CoveredRect& rect : covered) {
        // Clipped here: QRect's own intersection is a call into Qt per rect.
        const int left = std::max(rect.left + origin.x(), drawing.left());
        const int right = std::min(rect.right + origin.x(), drawing.right());
        const int top = std::max(rect.top + origin.y(), drawing.top());
        const int bottom = std::min(rect.bottom + origin.y(), drawing.bottom());
        if (left > right) continue;
        for (int y = top; y <= bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + left, row + right + 1, pixel);
        }
    }
}

}  // namespace

std::string CoverageKey(char shape, std::initializer_list<int> numbers) {
    std::string key(1, shape);
    for (int number : numbers) key.append(reinterpret_cast<const char*>(&number), sizeof number);
    return key;
}

bool DrawCovered(DeviceContext& dc, const std::string& key, QPoint origin, const QRect& reach,
                 COLORREF color, const CoverageDraw& draw) {
    if (dc.SurfaceRect().isEmpty()) return false;
    const QRect onSurface = dc.SurfaceRect().translated(-origin);
    if (!onSurface.contains(reach) || !FitsCovered(reach)) {
        // Partly off the surface (or far off): drawn as it is, rarely.
        QPainter* painter = dc.Painter();
        if (!painter) return false;
        painter->save();
        painter->translate(origin);
        draw(*painter, ToQColor(color));
        painter->restore();
        return true;
    }
    static LruCache<Covered> cache(kCacheEntries, kCacheBytes);
    const Covered& covered = cache.FindOrMake(
        key, [&] { return Coverage(reach, draw); },
        [](const Covered& shape) { return sizeof(CoveredRect) * shape.size(); });
    Fill(dc, covered, origin, color);
    return true;
}
