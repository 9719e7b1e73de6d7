#include "clock/face/face_layout.h"

FaceLayout ComputeFaceLayout(const CRect& clientRect, int32_t h1, int32_t h2, int32_t h3) {
    FaceLayout f;
    f.clientWidth = clientRect.right;
    f.clientHeight = clientRect.bottom;
    f.availableHeight = f.clientHeight - 2 * h1 - 2 * h2 - 2 * h3;
    f.faceSize = f.clientWidth < f.availableHeight ? f.clientWidth : f.availableHeight;
    f.dialRadius = f.faceSize * 40 / 100;
    f.outerRadius = f.faceSize * 43 / 100;
    f.yearHandLength = f.dialRadius * 60 / 100;
    f.monthHandLength = f.dialRadius * 85 / 100;
    f.hourHandLength = f.dialRadius * 30 / 100;
    f.minuteHandLength = f.dialRadius * 45 / 100;
    f.secondHandLength = f.dialRadius * 75 / 100;
    f.tickInnerRadius = static_cast<int32_t>(f.dialRadius * 0.95);
    f.centerX = f.clientWidth / 2;
    f.centerY = static_cast<int32_t>(f.clientHeight * 0.57);
    return f;
}
