// Text output and measuring.

#include <QStaticText>

#include <algorithm>
#include <string>

#include "common/text_encoding.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/lru_cache.h"
#include "platform/text/qt_text.h"

namespace {

std::string FontTextKey(GdiObject* font, std::string_view text) {
    std::string key = font->fontKey;
    key += '\0';
    key += text;
    return key;
}

}  // namespace

CSize CachedExtent(GdiObject* font, std::string_view text) {
    // What a day measures, its time words with their parts without spaces
    // and the face's texts, about 270 (20 KB), with room to spare: the dates
    // and countdowns of the days gone go, oldest first.
    static LruCache<CSize> cache(384, 48 * 1024);
    return cache.FindOrMake(
        FontTextKey(font, text),
        [&] {
            return CSize{FontMetrics(font).horizontalAdvance(ToQString(text)), FontHeight(font)};
        },
        [](const CSize&) { return size_t{0}; });
}

namespace {

// Room around a text's cell for glyphs that reach out of it (slanted or
// emboldened strokes).
const QPoint kTextMargin(-8, -4);

// Texts whose width is worth keeping once measured.
constexpr size_t kShortText = 256;

// The part of `text` whose glyphs can show within `room` pixels of where it
// starts: a text longer than the surface is wide (a label of a megabyte) is
// laid out only as far as it shows, plus a few glyphs, which keep the
// shaping of the last visible ones as it is in the whole text. Empty when
// nothing can show.
std::string_view ShownPart(GdiObject* font, std::string_view text, int room) {
    if (room <= kTextMargin.x()) return {};
    const int maxWidth = MaxGlyphWidth(font);
    const int reach = room - 4 * kTextMargin.x() + 2 * maxWidth;
    // No byte of a text makes more than one glyph; a short text's width is
    // known.
    if (text.size() <= static_cast<size_t>(reach / std::max(maxWidth, 1))) {
        return text;
    }
    if (text.size() <= kShortText && CachedExtent(font, text).cx < reach) return text;
    for (size_t length = 16;; length *= 2) {
        if (length >= text.size()) return text;
        // Cut where a character ends: half of one would show as a box.
        const std::string_view part = text.substr(0, Utf8PrefixLength(text, length));
        if (CachedExtent(font, part).cx >= reach) return part;
    }
}

// The pixels that a text drawn at (0, 0) covers: a one-bit mask of the box
// around its ink, and where that box lies.
struct TextInk {
    QImage mask;  // Format_Mono, 1 for a covered pixel; null for a text without ink
    QPoint offset;
};

// Aliased glyphs are wholly opaque, so which pixels a text covers depends
// neither on its colour nor on what lies beneath: one mask draws the text and
// its shadow, exactly as Qt draws them, for a fraction of the cost. The face
// draws the same texts second after second.
TextInk MakeTextInk(GdiObject* font, std::string_view text) {
    const QString string = ToQString(text);
    const QFontMetrics& metrics = FontMetrics(font);
    QImage picture(metrics.horizontalAdvance(string) - 2 * kTextMargin.x(),
                   FontHeight(font) - 2 * kTextMargin.y(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(*font->font);
    painter.setPen(Qt::black);
    QStaticText layout(string);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), *font->font);
    painter.drawStaticText(-kTextMargin, layout);
    painter.end();

    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    const QRect ink(QPoint(left, top), QPoint(right, bottom));
    QImage mask(ink.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < ink.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(ink.top() + y));
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(row[ink.left() + x]) != 0) bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return {std::move(mask), ink.topLeft() + kTextMargin};
}

// What a day draws, its 144 time words and the face's texts (seven
// countdowns at most, the date, the weekday, 31 numerals, the corners), about
// 180 masks (32 KB), with room to spare: the dates and countdowns of the days
// gone go, oldest first.
LruCache<TextInk>& InkCache() {
    static LruCache<TextInk> cache(256, 128 * 1024);
    return cache;
}

const TextInk& CachedInk(GdiObject* font, std::string_view text) {
    return InkCache().FindOrMake(
        FontTextKey(font, text), [&] { return MakeTextInk(font, text); },
        [](const TextInk& ink) { return static_cast<size_t>(ink.mask.sizeInBytes()); });
}

// Puts the mask's pixels in `color` at `at`: straight into the rows of an
// RGB32 surface (the buffer), through a painter on anything else.
void DrawInk(DeviceContext& dc, const QImage& mask, QPoint at, COLORREF color) {
    QImage* image = dc.RowsImage();
    if (!image) {
        if (QPainter* painter = dc.Painter()) {
            QImage colored = mask;
            colored.setColorTable({qRgba(0, 0, 0, 0), ToQColor(color).rgb()});
            painter->drawImage(at, colored);
        }
        return;
    }
    const QRect rows = QRect(at, mask.size()) & dc.DrawingRect();
    if (rows.isEmpty()) return;
    const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    uchar* surface = image->bits();
    const uchar* maskBits = mask.constBits();
    const qsizetype surfaceStride = image->bytesPerLine(), maskStride = mask.bytesPerLine();
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const uchar* bits = maskBits + (y - at.y()) * maskStride;
        auto* row = reinterpret_cast<QRgb*>(surface + y * surfaceStride);
        // Most of a text's cell is bare: eight pixels at a time are skipped.
        const int first = rows.left() - at.x(), last = rows.right() - at.x();
        for (int byte = first >> 3; byte <= last >> 3; ++byte) {
            const uchar eight = bits[byte];
            if (eight == 0) continue;
            for (int bit = std::max(byte * 8, first); bit <= std::min(byte * 8 + 7, last); ++bit) {
                if (eight & (0x80 >> (bit & 7))) row[at.x() + bit] = pixel;
            }
        }
    }
}

}  // namespace

BOOL CDC::TextOutA(int x, int y, std::string_view text) {
    if (!m_hDC || m_hDC->SurfaceRect().isEmpty()) return FALSE;
    GdiObject* font = m_hDC->font;
    const QRect surface = m_hDC->SurfaceRect();
    const std::string_view shown = ShownPart(font, text, surface.right() + 1 - x);
    const int height = FontHeight(font);
    const bool inkRows =
        y + height - kTextMargin.y() > surface.top() && y + kTextMargin.y() <= surface.bottom();
    if (!inkRows) return TRUE;
    const TextInk& ink = CachedInk(font, shown);
    if (!ink.mask.isNull()) DrawInk(*m_hDC, ink.mask, QPoint(x, y) + ink.offset, m_hDC->textColor);
    return TRUE;
}

CSize CDC::GetTextExtentPoint32A(std::string_view text) const {
    if (!m_hDC) return {};
    return CachedExtent(m_hDC->font, text);
}
