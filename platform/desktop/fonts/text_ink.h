#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>

// Room around a text's cell for glyphs that reach out of it (slanted or
// emboldened strokes).
inline constexpr QPoint kTextMargin(-8, -4);

// The pixels that a text drawn at (0, 0) covers: a one-bit mask of the box
// around its ink, and where that box lies.
struct TextInk {
    QImage mask;  // Format_Mono, 1 for a covered pixel; null for a text without ink
    QPoint offset;
};

// Aliased glyphs are wholly opaque, so which pixels a text covers depends
// neither on its colour nor on what lies beneath: one mask draws the text and
// its shadow, exactly as Qt draws them, for a fraction of the cost. The face
// draws the same texts second after second. The ink of `string` in `font`,
// which has `metrics` and lines `height` high.
TextInk MakeTextInk(const QFont& font, const QFontMetrics& metrics, int height,
                    const QString& string);
