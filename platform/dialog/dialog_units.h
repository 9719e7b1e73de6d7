#pragma once

#include <string>

#include "platform/win_types.h"

// Pixels per 4 horizontal and per 8 vertical dialog units: the dialog font's
// average width of the 52 Latin letters (rounded to a whole pixel) and its height.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

// The base units of a template's font. "MS UI Gothic" stands for IPAPGothic.
DialogBaseUnits MeasureDialogBaseUnits(const std::string& fontName, int pointSize);

// A control's place in dialog units to pixels: position and size each rounded
// to the nearest pixel, halves away from zero.
CRect MapDialogRect(int x, int y, int cx, int cy, DialogBaseUnits units);
