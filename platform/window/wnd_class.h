#pragma once

#include "platform/win_types.h"

// Window classes and the resources they name: the icon of a window and its
// background.

struct IconResource;
struct CursorResource;
struct BrushResource;
using HICON = IconResource*;
using HCURSOR = CursorResource*;
using HBRUSH = BrushResource*;

// A resource named by number.
inline const char* MAKEINTRESOURCEA(int id) {
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<uint16_t>(id)));
}
inline const char* const IDC_ARROW = MAKEINTRESOURCEA(32512);

inline constexpr UINT CS_VREDRAW = 0x1;
inline constexpr UINT CS_HREDRAW = 0x2;
// A system colour; a class background of (HBRUSH)(COLOR_WINDOW + 1) paints in it.
inline constexpr int COLOR_WINDOW = 5;

// The program's icon resource `lpIconName` (MAKEINTRESOURCEA(id)), in every
// size that the program carries; null when it has none. Loaded once, kept
// until the program ends. The program carries its icons as Qt resources
// ":/icons/<id>/<size>.png".
HICON LoadIconA(HINSTANCE hInstance, const char* lpIconName);
// The standard arrow (IDC_ARROW, with a null instance); null for others.
HCURSOR LoadCursorA(HINSTANCE hInstance, const char* lpCursorName);

// Registers (or finds) the class with these attributes and returns its name,
// valid until the program ends. Windows of a class repaint whole on every
// resize whatever the style, as Qt always does.
const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
