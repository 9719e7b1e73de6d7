#pragma once

#include <QByteArray>
#include <QImage>

// An icon as the programs carry it: each PNG of data/icons is turned into its
// pixels as the programs are built (icon_pixels_tool.cpp), so that the
// window's icon is made without decoding a PNG, whose first decoding has Qt
// read the metadata of every image plugin installed, before the window
// first shows.

// The bytes of `image`: its width and height (16 bits each, the most
// significant byte first), then each pixel's alpha, red, green and blue, row
// by row from the top.
QByteArray IconPixels(const QImage& image);

// The image of IconPixels' bytes, in QImage::Format_ARGB32, as Qt decodes a
// PNG of 8-bit RGBA; a null image for bytes that hold no such image.
QImage IconImage(const QByteArray& pixels);
