#include "platform/desktop/render_cache/coverage_cache.h"

#include <QImage>
#include <QRegion>

#include <limits>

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
Covered Coverage(const QRect& reach, const ShapeDraw& draw) {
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

}  // namespace

bool FitsCovered(const QRect& reach) {
    const auto fits = [](int n) {
        return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
    };
    return fits(reach.left()) && fits(reach.top()) && fits(reach.right()) && fits(reach.bottom());
}

const Covered& CachedCoverage(const std::string& key, const QRect& reach, const ShapeDraw& draw) {
    static LruCache<Covered> cache(kCacheEntries, kCacheBytes);
    return cache.FindOrMake(
        key, [&] { return Coverage(reach, draw); },
        [](const Covered& shape) { return sizeof(CoveredRect) * shape.size(); });
}
