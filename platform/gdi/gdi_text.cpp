// Text output and measuring.

#include <algorithm>
#include <bit>
#include <string>

#include "common/text_encoding.h"
#include "platform/desktop/fonts/text_ink.h"
#include "platform/desktop/render_cache/text_caches.h"
#include "platform/gdi/gdi_internal.h"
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
    const QSize& size = TextExtentCache().FindOrMake(
        FontTextKey(font, text),
        [&] {
            return QSize(FontMetrics(font).horizontalAdvance(ToQString(text)), FontHeight(font));
        },
        [](const QSize&) { return size_t{0}; });
    return CSize{size.width(), size.height()};
}

namespace {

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

const TextInk& CachedInk(GdiObject* font, std::string_view text) {
    return TextInkCache().FindOrMake(
        FontTextKey(font, text),
        [&] {
            return MakeTextInk(*font->font, FontMetrics(font), FontHeight(font), ToQString(text));
        },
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
        // Most of a text's cell is bare: eight pixels at a time are skipped,
        // and within a byte only its covered pixels are visited.
        const int first = rows.left() - at.x(), last = rows.right() - at.x();
        QRgb* const cell = row + at.x();
        for (int byte = first >> 3; byte <= last >> 3; ++byte) {
            unsigned eight = bits[byte];
            if (byte == first >> 3) eight &= 0xFFu >> (first & 7);
            if (byte == last >> 3) eight &= 0xFF00u >> ((last & 7) + 1);
            for (; eight != 0; eight &= eight - 1) {
                // The lowest bit set is the rightmost covered pixel of the eight.
                cell[byte * 8 + 7 - std::countr_zero(eight)] = pixel;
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
