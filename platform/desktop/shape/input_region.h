#pragma once

// Inside the layer only: an input region a compositor takes in one go.

#include <QRegion>

// A region covering `region` in at most `maxRects` rectangles: `region`
// itself when it is that simple, else the cells of the finest square grid
// that any of it touches, runs of cells joined. Each rectangle of a region
// is a request of its own to a Wayland compositor, and a face's shape has
// thousands; a few pixels' margin around the strokes costs a click nothing.
QRegion BoundedRegion(const QRegion& region, int maxRects);
