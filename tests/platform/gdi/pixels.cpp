#include "tests/platform/gdi/pixels.h"

#include <QImage>

#include <cmath>
#include <numbers>

#include "platform/gdi/gdi_internal.h"

COLORREF PixelAt(CImageDC& dc, int x, int y) {
    dc.m_hDC->EndPainting();  // what a painter holds back reaches the image
    const QImage& image = *dc.m_hDC->SurfaceImage();
    if (!image.valid(x, y)) return CLR_INVALID;
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

int CountColor(CImageDC& dc, int left, int top, int right, int bottom, COLORREF color) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) count += PixelAt(dc, x, y) == color;
    }
    return count;
}

bool HasColorNear(CImageDC& dc, int x, int y, int reach, COLORREF color) {
    return CountColor(dc, x - reach, y - reach, x + reach + 1, y + reach + 1, color) > 0;
}

std::set<COLORREF> Colors(CImageDC& dc, int width, int height) {
    std::set<COLORREF> colors;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) colors.insert(PixelAt(dc, x, y));
    }
    return colors;
}

CPoint OnCircle(int cx, int cy, double radius, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    return {static_cast<int>(std::lround(cx + radius * std::sin(t))),
            static_cast<int>(std::lround(cy - radius * std::cos(t)))};
}
