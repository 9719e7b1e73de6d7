#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <functional>
#include <string>

// Paints a shape, placed at (0, 0), in the colour it is given.
using ShapeDraw = std::function<void(QPainter&, const QColor&)>;

// The pixels within `reach` that `draw` covers, found by drawing in black on
// white the first time and kept under `key` for later: which pixels an
// aliased shape covers depends on the shape alone.
const QRegion& CachedCoverage(const std::string& key, const QRect& reach, const ShapeDraw& draw);
