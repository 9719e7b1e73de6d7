#include "platform/desktop/render_cache/coverage_cache.h"

#include <QImage>

#include "platform/desktop/render_cache/lru_cache.h"
#include "platform/desktop/shape/color_key_region.h"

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
QRegion Coverage(const QRect& reach, const ShapeDraw& draw) {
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

}  // namespace

const QRegion& CachedCoverage(const std::string& key, const QRect& reach, const ShapeDraw& draw) {
    static LruCache<QRegion> cache(kCacheEntries, kCacheBytes);
    return cache.FindOrMake(
        key, [&] { return Coverage(reach, draw); },
        [](const QRegion& shape) {
            return sizeof(QRect) * static_cast<size_t>(shape.rectCount());
        });
}
