#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Paints a shape, placed at (0, 0), in the colour it is given.
using ShapeDraw = std::function<void(QPainter&, const QColor&)>;

// The pixels a shape covers, as the rectangles of Qt's region (from the top
// down) in 16-bit numbers: half the bytes, and the cache keeps its shapes for
// hours.
struct CoveredRect {
    int16_t left, top, right, bottom;  // right and bottom within, as QRect's
};
using Covered = std::vector<CoveredRect>;

// Whether every pixel of `reach` has 16-bit coordinates, as a kept shape's.
bool FitsCovered(const QRect& reach);

// The pixels within `reach` that `draw` covers, found by drawing in black on
// white the first time and kept under `key` for later: which pixels an
// aliased shape covers depends on the shape alone.
const Covered& CachedCoverage(const std::string& key, const QRect& reach, const ShapeDraw& draw);
