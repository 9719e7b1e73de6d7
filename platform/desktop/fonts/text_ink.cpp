#include "platform/desktop/fonts/text_ink.h"

#include <QPainter>
#include <QStaticText>

#include <algorithm>

TextInk MakeTextInk(const QFont& font, const QFontMetrics& metrics, int height,
                    const QString& string) {
    QImage picture(metrics.horizontalAdvance(string) - 2 * kTextMargin.x(),
                   height - 2 * kTextMargin.y(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QStaticText layout(string);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font);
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
