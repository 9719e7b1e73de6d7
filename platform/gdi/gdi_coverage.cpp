// Lines and arcs through a cache of the pixels they cover.

#include <algorithm>
#include <string>

#include "platform/desktop/render_cache/coverage_cache.h"
#include "platform/gdi/gdi_internal.h"

namespace {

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
    // A shape's rects run from the top down: those above the clip are
    // passed over, and none below it is visited.
    for (const CoveredRect& rect : covered) {
        if (rect.top + origin.y() > drawing.bottom()) break;
        if (rect.bottom + origin.y() < drawing.top()) continue;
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
    Fill(dc, CachedCoverage(key, reach, draw), origin, color);
    return true;
}
