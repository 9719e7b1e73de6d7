#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The geometry of one paint pass, in pixels.
struct FaceLayout {
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t availableHeight = 0;  // client height less twice the first three line heights
    int32_t faceSize = 0;         // the smaller of clientWidth and availableHeight
    int32_t dialRadius = 0;
    int32_t outerRadius = 0;
    int32_t yearHandLength = 0;
    int32_t monthHandLength = 0;  // also the radius of the month ring
    int32_t hourHandLength = 0;
    int32_t minuteHandLength = 0;
    int32_t secondHandLength = 0;
    int32_t tickInnerRadius = 0;
    int32_t centerX = 0;
    int32_t centerY = 0;  // 57 % of the whole client height: lines shrink the face, not move it
};

// Lays the face out for a client rectangle (left and top 0) and the heights of
// the countdown lines of items 1 to 3 (0 for an item without a line). Small or
// tall-lined windows give zero or negative sizes, which are kept as they are.
FaceLayout ComputeFaceLayout(const CRect& clientRect, int32_t h1, int32_t h2, int32_t h3);
