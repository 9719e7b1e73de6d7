#pragma once

#include <set>

#include "platform/gdi/gdi_image_dc.h"
#include "platform/win_types.h"

// Reading what was drawn on an image DC.

// The colour of the pixel at (x, y); CLR_INVALID outside the image.
COLORREF PixelAt(CImageDC& dc, int x, int y);

// Pixels of `color` in [left, right) × [top, bottom).
int CountColor(CImageDC& dc, int left, int top, int right, int bottom, COLORREF color);

// Whether `color` lies within `reach` pixels (a square) of (x, y).
bool HasColorNear(CImageDC& dc, int x, int y, int reach, COLORREF color);

// Every colour in [0, width) × [0, height).
std::set<COLORREF> Colors(CImageDC& dc, int width, int height);

// The pixel nearest the point `degrees` clockwise from 12 o'clock at `radius`
// from (cx, cy), with the exact pi: what a test expects, independent of the
// face's own arithmetic.
CPoint OnCircle(int cx, int cy, double radius, double degrees);
