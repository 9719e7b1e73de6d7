#include "platform/desktop/compositor/alpha_pixels.h"

void PutAlphaPixels(const QImage& frame, const QRect& box, std::optional<QRgb> key, uint8_t alpha,
                    QImage& shown) {
    if (shown.size() != frame.size() || shown.format() != QImage::Format_ARGB32_Premultiplied) {
        shown = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
    }
    const QRect within = box.intersected(frame.rect());
    const QRgb see = key ? (*key & RGB_MASK) : 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb rgb = from[x] & RGB_MASK;
            to[x] = key && rgb == see ? 0 : qPremultiply((QRgb{alpha} << 24) | rgb);
        }
    }
}
