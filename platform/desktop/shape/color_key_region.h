#pragma once

#include <QImage>
#include <QRegion>

// The pixels of `image` whose colour is anything but exactly `key` (RGB, the
// alpha byte ignored): the shape of a window whose `key` pixels are
// see-through. Built as rows of runs, equal neighbouring rows joined into one
// band, so that the X server gets few rectangles. Only the pixels within
// `area` (the whole image for an empty one) are looked at.
QRegion RegionWithoutColor(const QImage& image, QRgb key, const QRect& area = QRect());
