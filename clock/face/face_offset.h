#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The pixel offset from the face's centre of the point at `angle` degrees
// clockwise from 12 o'clock and `length` pixels out (times `fraction`). Pi is
// taken as 3.14, so 90, 180 and 360 degrees fall slightly short; each offset
// is truncated toward zero, so every point lies on or inside its circle. Any
// angle, however large, and negative lengths are taken as they are.
CPoint FaceOffset(double angle, int32_t length);
CPoint FaceOffset(double angle, int32_t length, double fraction);
