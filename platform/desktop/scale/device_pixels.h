#pragma once

// Inside the layer only: a window's frame, kept in its own pixels, on a
// screen whose pixels are smaller by a whole factor.

#include <QImage>
#include <QRect>

class QWindow;

// Whether each pixel of `window`'s frame is a whole square of screen pixels.
bool ScalesByWhole(const QWindow& window);
// The whole number of screen pixels to a frame pixel, each way, for
// `window`: its screen's scale, or the nearest whole one to a fraction.
int WholeScaleOf(const QWindow& window);

// `box` of `frame` (32 bits a pixel) with each pixel a `factor` × `factor`
// square, in the frame's format: the box as the screen shows it.
QImage ScaledBox(const QImage& frame, const QRect& box, int factor);
// The same squares written into `screen` (of the frame's format) from `at`,
// where they lie within it.
void ScaleBoxInto(const QImage& frame, const QRect& box, int factor, QImage& screen, QPoint at);

// `rect` of the frame in screen pixels.
QRect ScaledRect(const QRect& rect, int factor);
