// Filling, lines, arcs, ellipses and the copy between DCs.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "platform/gdi/gdi_internal.h"

namespace {

// A GDI box runs from its left/top edge up to, not including, its right/bottom
// edge; Qt's outline of a rectangle includes both. The outline goes through
// pixel centres, where Qt's aliased arcs and ellipses agree pixel for pixel.
// Boxes given backwards are the same box. Kept in doubles: any two ints have
// a width.
struct Box {
    double left, top, right, bottom;

    Box(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    bool IsEmpty() const { return right - left <= 0 || bottom - top <= 0; }
    QRectF Outline() const {
        return QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    }
    double CenterX() const { return (left + right) / 2; }
    double CenterY() const { return (top + bottom) / 2; }
};

// Shapes placed this far out are drawn directly, where no box arithmetic in
// ints can overflow; only their part on the surface shows anyway.
constexpr double kFarOut = 1 << 20;

bool Near(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return v > -kFarOut && v < kFarOut; });
}

// The angle that Qt's arcs take for the point where the ray from the box's
// centre through (x, y) meets the ellipse: counter-clockwise from 3 o'clock,
// in degrees, measured on the circle that the ellipse is a squeezed copy of.
double RayAngle(const Box& box, int x, int y) {
    const double halfWidth = (box.right - box.left) / 2;
    const double halfHeight = (box.bottom - box.top) / 2;
    const double dx = (x - box.CenterX()) / halfWidth;
    const double dy = (box.CenterY() - y) / halfHeight;
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

// The columns of row `y` whose pixel centres lie inside the ellipse around
// (cx, cy) with radii (rx, ry): [first, last], empty when first > last.
struct Span {
    double first = 1;
    double last = 0;
};

Span RowOfEllipse(double cx, double cy, double rx, double ry, int y) {
    if (rx <= 0 || ry <= 0) return {};
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy > 1) return {};
    const double half = rx * std::sqrt(1 - dy * dy);
    return {std::ceil(cx - half - 0.5), std::floor(cx + half - 0.5)};
}

// A wide outline through Qt's general path stroker costs more than the rest
// of a face; the outline of a filled ellipse is the ring between two
// ellipses half a pen width out and in, filled row by row with the inside.
void FillEllipseWithWideOutline(DeviceContext& dc, QPainter& painter, const Box& box,
                                double halfWidth, COLORREF outline, COLORREF inside) {
    const double cx = box.CenterX(), cy = box.CenterY();
    const double rx = (box.right - box.left - 1) / 2, ry = (box.bottom - box.top - 1) / 2;
    // Straight into a colour image's rows where there is one (the buffer);
    // through the painter anywhere else. Only rows and columns within the
    // clip are visited, however large the ellipse.
    QImage* image = dc.RowsImage();
    const QRect drawing = dc.DrawingRect();
    const auto fill = [&](double first, double last, int y, COLORREF color) {
        first = std::max(first, double(drawing.left()));
        last = std::min(last, double(drawing.right()));
        if (first > last) return;
        const int from = static_cast<int>(first), to = static_cast<int>(last);
        if (!image) {
            painter.fillRect(QRect(from, y, to - from + 1, 1), ToQColor(color));
            return;
        }
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
        if (pixel == 0xFFFFFFFF) {
            // The inside, most of the pixels: white is all bits set.
            std::memset(row + from, 0xFF, sizeof(QRgb) * static_cast<size_t>(to - from + 1));
        } else {
            std::fill(row + from, row + to + 1, pixel);
        }
    };
    const int top =
        static_cast<int>(std::max(std::floor(cy - ry - halfWidth), double(drawing.top())));
    const int bottom =
        static_cast<int>(std::min(std::ceil(cy + ry + halfWidth), double(drawing.bottom())));
    for (int y = top; y <= bottom; ++y) {
        const Span outer = RowOfEllipse(cx, cy, rx + halfWidth, ry + halfWidth, y);
        const Span inner = RowOfEllipse(cx, cy, rx - halfWidth, ry - halfWidth, y);
        if (inner.first > inner.last) {
            fill(outer.first, outer.last, y, outline);
            continue;
        }
        fill(outer.first, inner.first - 1, y, outline);
        fill(inner.first, inner.last, y, inside);
        fill(inner.last + 1, outer.last, y, outline);
    }
}

}  // namespace

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    if (!m_hDC) return;
    QPainter* painter = m_hDC->Painter();
    if (!painter || rect.Width() <= 0 || rect.Height() <= 0) return;
    const QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    painter->fillRect(box, ToQColor(color));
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
    const QPoint to(x, y);
    const GdiObject& pen = *m_hDC->pen;
    if (!Near({double(from.x()), double(from.y()), double(x), double(y)})) {
        QPainter* painter = m_hDC->Painter();
        if (!painter) return FALSE;
        painter->setPen(pen.qpen);
        painter->drawLine(from, to);
        return TRUE;
    }
    const QPoint delta = to - from;
    const int margin = pen.penWidth + 2;
    return DrawCovered(
        *m_hDC, CoverageKey('L', {pen.penStyle, pen.penWidth, delta.x(), delta.y()}), from,
        QRect(QPoint(0, 0), delta).normalized().adjusted(-margin, -margin, margin, margin),
        pen.penColor, [&](QPainter& p, const QColor& color) {
            QPen colored = pen.qpen;
            colored.setColor(color);
            p.setPen(colored);
            p.drawLine(QPoint(0, 0), delta);
        });
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
              int yEnd) {
    if (!m_hDC) return FALSE;
    const Box box(left, top, right, bottom);
    if (box.IsEmpty()) return TRUE;
    const double start = RayAngle(box, xStart, yStart);
    double span = RayAngle(box, xEnd, yEnd) - start;
    if (span <= 0) span += 360;  // equal rays: the whole ellipse
    const int startAngle = qRound(start * 16), spanAngle = qRound(span * 16);
    if (!Near({box.left, box.top, box.right, box.bottom})) {
        QPainter* painter = m_hDC->Painter();
        if (!painter) return FALSE;
        painter->setPen(m_hDC->pen->qpen);
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(box.Outline(), startAngle, spanAngle);
        return TRUE;
    }
    const GdiObject& pen = *m_hDC->pen;
    const QPoint origin(static_cast<int>(box.left), static_cast<int>(box.top));
    const QRectF outline = box.Outline().translated(-origin);
    const int margin = pen.penWidth + 2;
    return DrawCovered(
        *m_hDC,
        CoverageKey('A', {pen.penStyle, pen.penWidth, static_cast<int>(box.right - box.left),
                          static_cast<int>(box.bottom - box.top), startAngle, spanAngle}),
        origin, outline.adjusted(-margin, -margin, margin, margin).toAlignedRect(), pen.penColor,
        [&](QPainter& p, const QColor& color) {
            QPen colored = pen.qpen;
            colored.setColor(color);
            p.setPen(colored);
            p.setBrush(Qt::NoBrush);
            p.drawArc(outline, startAngle, spanAngle);
        });
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    if (!m_hDC) return FALSE;
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    const Box box(left, top, right, bottom);
    if (box.IsEmpty()) return TRUE;
    const GdiObject& pen = *m_hDC->pen;
    if (pen.penStyle != PS_SOLID || pen.penWidth <= 1) return FALSE;
    FillEllipseWithWideOutline(*m_hDC, *painter, box, pen.penWidth / 2.0, pen.penColor,
                               RGB(255, 255, 255));
    return TRUE;
}

namespace {

// The part of `to` that a one-to-one copy from `from` in `source` can fill:
// within the source and where the target may be drawn on.
QRect CopiedArea(const QRect& drawing, const QRect& to, const QImage& source, QPoint from) {
    return to & drawing & source.rect().translated(to.topLeft() - from);
}

// The rows of a one-to-one copy between two images of `TargetPixel` and
// `SourcePixel` pixels, clipped to both and to `drawing`, the target's:
// `row(to, from, pixels)` gets each row's first pixels in turn.
template <typename TargetPixel, typename SourcePixel, typename CopyRow>
void CopyRows(QImage& target, const QRect& drawing, const QRect& to, const QImage& source,
              QPoint from, CopyRow row) {
    const QPoint offset = from - to.topLeft();  // from a target pixel to its source pixel
    const QRect rows = CopiedArea(drawing, to, source, from);
    if (rows.isEmpty()) return;
    // Row addresses by arithmetic: scanLine() checks for sharing on every call.
    uchar* targetBits = target.bits();
    const uchar* sourceBits = source.constBits();
    const qsizetype targetStride = target.bytesPerLine(), sourceStride = source.bytesPerLine();
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        row(reinterpret_cast<TargetPixel*>(targetBits + y * targetStride) + rows.left(),
            reinterpret_cast<const SourcePixel*>(sourceBits + (y + offset.y()) * sourceStride) +
                rows.left() + offset.x(),
            rows.width());
    }
}

bool IsIndexed(const QImage& image) {
    return image.format() == QImage::Format_Indexed8;
}

// Where a copy can go straight from row to row: an RGB32 image from an RGB32
// or an eight-bit one.
QImage* DirectTarget(DeviceContext& dc, const GdiObject& source) {
    QImage* image = dc.RowsImage();
    const bool rows = source.image.format() == QImage::Format_RGB32 || IsIndexed(source.image);
    return rows ? image : nullptr;
}

// A one-to-one copy into an RGB32 image from an RGB32 or an eight-bit one:
// `copy(target, pixel)` gets each target pixel with the source's colour.
template <typename CopyPixel>
void CopyPixels(QImage& target, const QRect& drawing, const QRect& to, const QImage& source,
                QPoint from, CopyPixel copy) {
    if (IsIndexed(source)) {
        const QList<QRgb> table = source.colorTable();
        CopyRows<QRgb, uchar>(
            target, drawing, to, source, from,
            [&, colors = table.constData()](QRgb* pixels, const uchar* indices, int count) {
                for (int i = 0; i < count; ++i) copy(pixels[i], colors[indices[i]]);
            });
        return;
    }
    CopyRows<QRgb, QRgb>(target, drawing, to, source, from,
                         [&](QRgb* pixels, const QRgb* sourcePixels, int count) {
                             for (int i = 0; i < count; ++i) copy(pixels[i], sourcePixels[i]);
                         });
}

// Copies RGB32 pixels into an eight-bit picture as the indices of their
// colours, adding each new colour to its table; false, with the picture
// unchanged, when the table cannot hold them all.
bool CopyIntoTable(QImage& target, const QRect& drawing, const QRect& to, const QImage& source,
                   QPoint from) {
    QList<QRgb> table = target.colorTable();
    bool full = false;
    // Found again only where the colour changes: the face's pictures run in
    // long strokes of one colour.
    QRgb last = table.front();
    uchar lastIndex = 0;
    const auto indexOf = [&](QRgb pixel) {
        if (pixel == last) return lastIndex;
        qsizetype index = table.indexOf(pixel);
        if (index < 0) {
            full = full || table.size() == 256;
            if (full) return uchar{0};
            index = table.size();
            table.append(pixel);
        }
        last = pixel;
        lastIndex = static_cast<uchar>(index);
        return lastIndex;
    };
    // The indices are written only once the colours are known to fit.
    CopyRows<uchar, QRgb>(target, drawing, to, source, from,
                          [&](uchar*, const QRgb* pixels, int count) {
                              for (int i = 0; i < count && !full; ++i) indexOf(pixels[i]);
                          });
    if (full) return false;
    CopyRows<uchar, QRgb>(target, drawing, to, source, from,
                          [&](uchar* indices, const QRgb* pixels, int count) {
                              for (int i = 0; i < count; ++i) indices[i] = indexOf(pixels[i]);
                          });
    target.setColorTable(table);
    return true;
}

}  // namespace

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                     int widthSource, int heightSource, DWORD rop) {
    if (!m_hDC || !source || !source->m_hDC || rop != SRCCOPY) return FALSE;
    if (width <= 0 || height <= 0 || width != widthSource || height != heightSource) return FALSE;
    HDC from = source->m_hDC;
    if (from->device || !from->bitmap) return FALSE;
    const QRect to(x, y, width, height);
    const QImage& image = from->bitmap->image;
    const QPoint origin(xSource, ySource);
    if (QImage* kept = m_hDC->SurfaceImage(); kept && IsIndexed(*kept)) {
        if (image.format() != QImage::Format_RGB32) return FALSE;
        if (CopyIntoTable(*kept, m_hDC->DrawingRect(), to, image, origin)) return TRUE;
        kept->convertTo(QImage::Format_RGB32);
    }
    if (QImage* direct = DirectTarget(*m_hDC, *from->bitmap)) {
        // The face's boxes, a few a second: no painter is begun for them.
        if (IsIndexed(image)) {
            CopyPixels(*direct, m_hDC->DrawingRect(), to, image, origin,
                       [](QRgb& target, QRgb pixel) { target = pixel; });
            return TRUE;
        }
        CopyRows<QRgb, QRgb>(*direct, m_hDC->DrawingRect(), to, image, origin,
                             [](QRgb* target, const QRgb* pixels, int count) {
                                 std::memcpy(target, pixels,
                                             sizeof(QRgb) * static_cast<size_t>(count));
                             });
        return TRUE;
    }
    QPainter* painter = m_hDC->Painter();
    if (!painter) return FALSE;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(to.topLeft(), image, QRect(xSource, ySource, width, height));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT transparent) {
    if (!m_hDC || !pSrcDC || !pSrcDC->m_hDC) return FALSE;
    if (nDestWidth <= 0 || nDestHeight <= 0) return FALSE;
    if (nDestWidth != nSrcWidth || nDestHeight != nSrcHeight) return FALSE;
    HDC from = pSrcDC->m_hDC;
    if (from->device || !from->bitmap) return FALSE;
    const QRect to(xDest, yDest, nDestWidth, nDestHeight);
    const QRgb key = qRgb(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
    QImage* direct = DirectTarget(*m_hDC, *from->bitmap);
    if (!direct) return FALSE;
    const QImage& image = from->bitmap->image;
    // Mostly the key: a pixel is written only where it is not.
    CopyPixels(*direct, m_hDC->DrawingRect(), to, image, QPoint(xSrc, ySrc),
               [key](QRgb& target, QRgb pixel) {
                   if (((pixel ^ key) & 0xFFFFFF) != 0) target = pixel;
               });
    return TRUE;
}
