// Lines and arcs through a cache of the pixels they cover.

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/gdi/color_key_region.h"
#include "platform/gdi/gdi_internal.h"

namespace {

// Enough for every line and arc of a face for a few minutes; then start again.
constexpr size_t kCacheLimit = 512;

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

void Fill(DeviceContext& dc, QPainter& painter, const QRegion& region, COLORREF color) {
    QImage* image = dc.SurfaceImage();
    if (!image || image->format() != QImage::Format_RGB32 || painter.hasClipping()) {
        for (const QRect& rect : region) painter.fillRect(rect, ToQColor(color));
        return;
    }
    // Straight into the rows of the buffer, where the face is drawn.
    const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
            std::fill(row + rect.left(), row + rect.right() + 1, pixel);
        }
    }
}

}  // namespace

std::string CoverageKey(char shape, std::initializer_list<int> numbers) {
    std::string key(1, shape);
    for (int number : numbers) key.append(reinterpret_cast<const char*>(&number), sizeof number);
    return key;
}

void DrawCovered(DeviceContext& dc, QPainter& painter, std::string key, QPoint origin,
                 const QRect& reach, COLORREF color, const CoverageDraw& draw) {
    const QPaintDevice& surface = *painter.device();
    const QRect onSurface(-origin, QSize(surface.width(), surface.height()));
    if (!onSurface.contains(reach)) {
        // Partly off the surface (or far off): drawn as it is, rarely.
        painter.save();
        painter.translate(origin);
        draw(painter, ToQColor(color));
        painter.restore();
        return;
    }
    static std::unordered_map<std::string, QRegion> cache;
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= kCacheLimit) cache.clear();
        found = cache.emplace(std::move(key), Coverage(reach, draw)).first;
    }
    Fill(dc, painter, found->second.translated(origin), color);
}
