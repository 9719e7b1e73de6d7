#pragma once

#include <cstdint>

// The system's date and angle arithmetic is signed 32-bit and wraps modulo 2^32
// on overflow, as the original did. Going through uint32_t keeps that defined.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Truncating division; the one quotient that does not fit (INT32_MIN / -1) wraps.
inline int32_t WrapDiv(int32_t a, int32_t b) {
    return b == -1 ? WrapSub(0, a) : a / b;
}
