#include "clock/face/face_offset.h"

#include <cmath>

namespace {

double Radians(double angle) {
    return angle * 3.14 / 180;
}

}  // namespace

CPoint FaceOffset(double angle, int32_t length) {
    const double theta = Radians(angle);
    return {static_cast<int>(std::sin(theta) * length),
            static_cast<int>(-std::cos(theta) * length)};
}

CPoint FaceOffset(double angle, int32_t length, double fraction) {
    const double theta = Radians(angle);
    return {static_cast<int>(std::sin(theta) * length * fraction),
            static_cast<int>(-std::cos(theta) * length * fraction)};
}
