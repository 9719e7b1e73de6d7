#pragma once

#include <optional>
#include <string_view>

// How far a window's edge lies from the screen's: from its left (or top)
// edge, or, `fromFarEdge`, the window's right (bottom) edge from the
// screen's right (bottom). The distance may be negative (off the screen).
struct EdgeOffset {
    int distance = 0;
    bool fromFarEdge = false;
    bool operator==(const EdgeOffset&) const = default;
};

// An X geometry string, the value of -geometry:
// [=][WIDTH][xHEIGHT][{+-}X[{+-}Y]].
struct XGeometry {
    // The inside's size; 0 where not given.
    int width = 0;
    int height = 0;
    std::optional<EdgeOffset> x;
    std::optional<EdgeOffset> y;
    bool operator==(const XGeometry&) const = default;
};

// Reads `text` as X11 programs do: "-0-0" puts the window in the bottom
// right corner, "-10+20" 10 pixels from the right edge and 20 from the top,
// "300x400-0-0" gives it a size as well. A sign within an offset counts
// ("+-5" is 5 pixels off the left edge). Anything that is not such a
// string as a whole gives nothing at all.
XGeometry ParseXGeometry(std::string_view text);
