#include "platform/desktop/shape/color_key_region.h"

#include <vector>

namespace {

struct Run {
    int left;
    int right;  // one past the last pixel
    bool operator==(const Run&) const = default;
};

// The runs of row y between columns `from` and `to` (one past the last).
void RunsOfRow(const QImage& image, int y, int from, int to, QRgb key, std::vector<Run>& runs) {
    runs.clear();
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = from;
    while (x < to) {
        while (x < to && (pixels[x] & RGB_MASK) == key) ++x;
        const int left = x;
        while (x < to && (pixels[x] & RGB_MASK) != key) ++x;
        if (x > left) runs.push_back({left, x});
    }
}

void AddBand(const std::vector<Run>& runs, int top, int height, std::vector<QRect>& rects) {
    for (const Run& run : runs) rects.emplace_back(run.left, top, run.right - run.left, height);
}

}  // namespace

QRegion RegionWithoutColor(const QImage& image, QRgb key, const QRect& area) {
    const QImage rgb =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    const QRect within = area.isEmpty() ? rgb.rect() : area.intersected(rgb.rect());
    key &= RGB_MASK;
    std::vector<QRect> rects;
    std::vector<Run> band;
    std::vector<Run> row;
    int bandTop = within.top();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        RunsOfRow(rgb, y, within.left(), within.right() + 1, key, row);
        if (row != band) {
            AddBand(band, bandTop, y - bandTop, rects);
            band.swap(row);
            bandTop = y;
        }
    }
    AddBand(band, bandTop, within.bottom() + 1 - bandTop, rects);
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}
