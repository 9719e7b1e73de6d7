// Text output and measuring.

#include <QStaticText>

#include <string>
#include <unordered_map>

#include "platform/gdi/gdi_internal.h"
#include "platform/text/qt_text.h"

namespace {

// Enough for every text of a few minutes of the clock; then start again.
constexpr size_t kCacheLimit = 256;

// The value kept under `key`, made by `make()` when there is none; a full
// cache starts again.
template <typename Value, typename Make>
const Value& FindOrMake(std::unordered_map<std::string, Value>& cache, std::string key, Make make,
                        size_t limit = kCacheLimit) {
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= limit) cache.clear();
        found = cache.emplace(std::move(key), make()).first;
    }
    return found->second;
}

std::string FontTextKey(GdiObject* font, std::string_view cp932) {
    std::string key = font->fontKey;
    key += '\0';
    key += cp932;
    return key;
}

}  // namespace

QString CachedUnicode(std::string_view cp932) {
    static std::unordered_map<std::string, QString> cache;
    return FindOrMake(cache, std::string(cp932), [&] { return ToQString(cp932); });
}

CSize CachedExtent(GdiObject* font, std::string_view cp932) {
    static std::unordered_map<std::string, CSize> cache;
    return FindOrMake(cache, FontTextKey(font, cp932), [&] {
        const QFontMetrics& metrics = FontMetrics(font);
        return CSize{metrics.horizontalAdvance(CachedUnicode(cp932)), metrics.height()};
    });
}

namespace {

// Laid-out text, drawn with its top-left corner at a point: shaping a text is
// most of the cost of drawing it.
QStaticText CachedLayout(GdiObject* font, std::string_view cp932) {
    static std::unordered_map<std::string, QStaticText> cache;
    return FindOrMake(cache, FontTextKey(font, cp932), [&] {
        QStaticText layout(CachedUnicode(cp932));
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), *font->font);
        return layout;
    });
}

// Room around a text's cell for glyphs that reach out of it (slanted or
// emboldened strokes).
const QPoint kTextMargin(-8, -4);

// A text as drawn in a colour on a transparent picture: aliased glyphs are
// wholly opaque, so putting the picture over the surface draws exactly what
// drawing the text there would, for a fraction of the cost. The face draws
// the same texts in the same colours second after second.
const QImage& CachedPicture(GdiObject* font, std::string_view cp932, COLORREF color) {
    static std::unordered_map<std::string, QImage> cache;
    std::string key(reinterpret_cast<const char*>(&color), sizeof color);
    key += FontTextKey(font, cp932);
    // Pictures take memory, and the time of day makes two (shadow and text)
    // every second: half a minute's worth is kept.
    constexpr size_t kPictureLimit = 64;
    return FindOrMake(
        cache, std::move(key),
        [&] {
            const CSize extent = CachedExtent(font, cp932);
            QImage picture(extent.cx - 2 * kTextMargin.x(), extent.cy - 2 * kTextMargin.y(),
                           QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(*font->font);
            painter.setPen(ToQColor(color));
            painter.drawStaticText(-kTextMargin, CachedLayout(font, cp932));
            painter.end();
            return picture;
        },
        kPictureLimit);
}

}  // namespace

BOOL CDC::TextOutA(int x, int y, std::string_view text) {
    if (!m_hDC) return FALSE;
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    GdiObject* font = m_hDC->font;
    if (m_hDC->bkMode == OPAQUE) {
        const CSize extent = CachedExtent(font, text);
        painter->fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(m_hDC->bkColor));
    }
    painter->drawImage(QPoint(x, y) + kTextMargin, CachedPicture(font, text, m_hDC->textColor));
    return TRUE;
}

CSize CDC::GetTextExtentPoint32A(std::string_view text) const {
    if (!m_hDC) return {};
    return CachedExtent(m_hDC->font, text);
}
