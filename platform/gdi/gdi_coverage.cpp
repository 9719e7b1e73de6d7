// Lines and arcs through a cache of the pixels they cover.

#include <algorithm>
#include <string>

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

// The pixels within `reach` that `draw` covers, found by drawing in black on
// white.
QRegion Coverage(const QRect& reach, const CoverageDraw& draw) {
    QImage scratch(reach.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.translate(-reach.topLeft());
    draw(painter, Qt::black);
    painter.end();
    return RegionWithoutColor(scratch, qRgb(255, 255, 255)).translated(reach.topLeft());
}

void Fill(DeviceContext& dc, const QRegion& region, QPoint origin, COLORREF color) {
    QImage* image = dc.RowsImage();
    if (!image) {
        QPainter* painter = dc.Painter();
        if (!painter) return;
        for (const QRect& rect : region)
            painter->fillRect(rect.translated(origin), ToQColor(color));
        return;
    }
    // Straight into the rows of the buffer, where the face is drawn.
    const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const QRect drawing = dc.DrawingRect();
    // A region's rects run from the top down: those above the clip are
    // passed over, and none below it is visited.
    for (const QRect& rect : region) {
        if (rect.top() + origin.y() > drawing.bottom()) break;
        if (rect.bottom() + origin.y() < drawing.top()) continue;
        // Clipped here: QRect's own intersection is a call into Qt per rect.
        const int left = std::max(rect.left() + origin.x(), drawing.left());
        const int right = std::min(rect.right() + origin.x(), drawing.right());
        const int top = std::max(rect.top() + origin.y(), drawing.top());
        const int bottom = std::min(rect.bottom() + origin.y(), drawing.bottom());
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
    if (!onSurface.contains(reach)) {
        // Partly off the surface (or far off): drawn as it is, rarely.
        QPainter* painter = dc.Painter();
        if (!painter) return false;
        painter->save();
        painter->translate(origin);
        draw(*painter, ToQColor(color));
        painter->restore();
        return true;
    }
    static LruCache<QRegion> cache(kCacheEntries, kCacheBytes);
    const QRegion& covered = cache.FindOrMake(
        key, [&] { return Coverage(reach, draw); },
        [](const QRegion& shape) {
            return sizeof(QRect) * static_cast<size_t>(shape.rectCount());
        });
    Fill(dc, covered, origin, color);
    return true;
}
