// Filling, lines, arcs, ellipses and the copy between DCs.

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/gdi_internal.h"

namespace {

// A GDI box runs from its left/top edge up to, not including, its right/bottom
// edge; Qt's outline of a rectangle includes both. The outline goes through
// pixel centres, where Qt's aliased arcs and ellipses agree pixel for pixel.
// Boxes given backwards are the same box.
struct Box {
    int left, top, right, bottom;

    Box(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    bool IsEmpty() const { return right - left <= 0 || bottom - top <= 0; }
    QRectF Outline() const {
        return QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    }
    double CenterX() const { return (left + right) / 2.0; }
    double CenterY() const { return (top + bottom) / 2.0; }
};

// The angle that Qt's arcs take for the point where the ray from the box's
// centre through (x, y) meets the ellipse: counter-clockwise from 3 o'clock,
// in degrees, measured on the circle that the ellipse is a squeezed copy of.
double RayAngle(const Box& box, int x, int y) {
    const double halfWidth = (box.right - box.left) / 2.0;
    const double halfHeight = (box.bottom - box.top) / 2.0;
    const double dx = (x - box.CenterX()) / halfWidth;
    const double dy = (box.CenterY() - y) / halfHeight;
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    if (!m_hDC) return;
    m_hDC->bkColor = color;
    QPainter* painter = m_hDC->Painter();
    if (!painter || rect.Width() <= 0 || rect.Height() <= 0) return;
    painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

CPoint CDC::MoveToEx(int x, int y) {
    if (!m_hDC) return {};
    const CPoint previous{m_hDC->position.x(), m_hDC->position.y()};
    m_hDC->position = QPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    if (!m_hDC) return FALSE;
    const QPoint from = m_hDC->position;
    m_hDC->position = QPoint(x, y);
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    painter->setPen(m_hDC->pen->qpen);
    painter->drawLine(from, QPoint(x, y));
    return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
              int yEnd) {
    if (!m_hDC) return FALSE;
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    const Box box(left, top, right, bottom);
    if (box.IsEmpty()) return TRUE;
    const double start = RayAngle(box, xStart, yStart);
    double span = RayAngle(box, xEnd, yEnd) - start;
    if (span <= 0) span += 360;  // equal rays: the whole ellipse
    painter->setPen(m_hDC->pen->qpen);
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(box.Outline(), qRound(start * 16), qRound(span * 16));
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    if (!m_hDC) return FALSE;
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    const Box box(left, top, right, bottom);
    if (box.IsEmpty()) return TRUE;
    painter->setPen(m_hDC->pen->qpen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(box.Outline());
    painter->setBrush(Qt::NoBrush);
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                     int widthSource, int heightSource, DWORD rop) {
    if (!m_hDC || !source || !source->m_hDC || rop != SRCCOPY) return FALSE;
    if (width <= 0 || height <= 0 || widthSource <= 0 || heightSource <= 0) return FALSE;
    HDC from = source->m_hDC;
    if (from->device || !from->bitmap) return FALSE;
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QRect(x, y, width, height), from->bitmap->image,
                       QRect(xSource, ySource, widthSource, heightSource));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}
