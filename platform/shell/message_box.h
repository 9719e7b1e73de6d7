#pragma once

#include "platform/win_types.h"

// Buttons (low four bits) and icon of a message box.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;

// Shows a modal box owned by hWnd (none for null) with the UTF-8 caption and
// text, the buttons and icon of uType, and waits for the answer: IDOK for OK,
// IDCANCEL for Cancel. Escape and the box's close button answer Cancel where
// the box has one, else OK.
int MessageBoxA(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType);
