// Text output and measuring.

#include <QStaticText>

#include <string>
#include <unordered_map>

#include "platform/gdi_internal.h"
#include "platform/qt_text.h"

namespace {

// Enough for every text of a few minutes of the clock; then start again.
constexpr size_t kCacheLimit = 256;

template <typename Value>
void MakeRoom(std::unordered_map<std::string, Value>& cache, size_t limit = kCacheLimit) {
    if (cache.size() >= limit) cache.clear();
}

}  // namespace

QString CachedUnicode(std::string_view cp932) {
    static std::unordered_map<std::string, QString> cache;
    std::string key(cp932);
    auto found = cache.find(key);
    if (found == cache.end()) {
        MakeRoom(cache);
        found = cache.emplace(std::move(key), ToQString(cp932)).first;
    }
    return found->second;
}

CSize CachedExtent(GdiObject* font, std::string_view cp932) {
    static std::unordered_map<std::string, CSize> cache;
    std::string key = font->fontKey;
    key += '\0';
    key += cp932;
    auto found = cache.find(key);
    if (found == cache.end()) {
        MakeRoom(cache);
        const QFontMetrics& metrics = FontMetrics(font);
        const CSize extent{metrics.horizontalAdvance(CachedUnicode(cp932)), metrics.height()};
        found = cache.emplace(std::move(key), extent).first;
    }
    return found->second;
}

namespace {

// Laid-out text, drawn with its top-left corner at a point: shaping a text is
// most of the cost of drawing it.
QStaticText CachedLayout(GdiObject* font, std::string_view cp932) {
    static std::unordered_map<std::string, QStaticText> cache;
    std::string key = font->fontKey;
    key += '\0';
    key += cp932;
    auto found = cache.find(key);
    if (found == cache.end()) {
        MakeRoom(cache);
        QStaticText layout(CachedUnicode(cp932));
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), *font->font);
        found = cache.emplace(std::move(key), std::move(layout)).first;
    }
    return found->second;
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
    std::string key = font->fontKey;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&color), sizeof color);
    key += cp932;
    auto found = cache.find(key);
    if (found == cache.end()) {
        // Pictures take memory, and the time of day makes two (shadow and
        // text) every second: half a minute's worth is kept.
        MakeRoom(cache, 64);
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
        found = cache.emplace(std::move(key), std::move(picture)).first;
    }
    return found->second;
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
