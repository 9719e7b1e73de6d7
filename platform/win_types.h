#pragma once

#include <algorithm>
#include <cstdint>

// The plain value types of the Windows interfaces that the programs are written
// against, with the same meanings.
using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using UINT = unsigned int;
using UINT_PTR = uintptr_t;
using BYTE = uint8_t;
using DWORD = uint32_t;
using INT_PTR = intptr_t;
using LPARAM = intptr_t;

// The program's module; null is this program.
struct ModuleHandle;
using HINSTANCE = ModuleHandle*;

// A window is known by its CWnd object; a null handle is no window.
class CWnd;
using HWND = CWnd*;

// Results of message boxes and dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// 0x00BBGGRR: red in the low byte.
using COLORREF = uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>(c >> 8 & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>(c >> 16 & 0xFF);
}

struct CPoint {
    int x = 0;
    int y = 0;
};

struct CSize {
    int cx = 0;
    int cy = 0;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void OffsetRect(int x, int y) {
        left += x;
        right += x;
        top += y;
        bottom += y;
    }
    // No width or no height.
    BOOL IsRectEmpty() const { return left >= right || top >= bottom; }
    // Becomes what `a` and `b` share; FALSE, and all zeros, when they share
    // nothing.
    BOOL IntersectRect(const CRect& a, const CRect& b) {
        *this = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
        if (IsRectEmpty()) *this = {};
        return !IsRectEmpty();
    }
    // Becomes the rectangle around `a` and `b`, an empty one counting for
    // nothing; FALSE, and all zeros, when both are empty.
    BOOL UnionRect(const CRect& a, const CRect& b) {
        if (a.IsRectEmpty() || b.IsRectEmpty()) {
            *this = a.IsRectEmpty() ? (b.IsRectEmpty() ? CRect{} : b) : a;
        } else {
            *this = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
        }
        return !IsRectEmpty();
    }
};
