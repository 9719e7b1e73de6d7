#pragma once

// Inside the layer only: the pixels a window with an alpha channel shows.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

// Where a compositor blends each window's own alpha with what lies beneath,
// a see-through colour and a uniform opacity travel in the pixels rather than
// in a shape and a window property. Writes `box` of `shown` (premultiplied
// ARGB, which compositors expect, of the frame's size) from the same box of
// `frame` (RGB32): pixels of exactly `key` become fully transparent, all
// others carry `alpha` of 255.
void PutAlphaPixels(const QImage& frame, const QRect& box, std::optional<QRgb> key, uint8_t alpha,
                    QImage& shown);
