#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_layout.h"
#include "platform/gdi/gdi.h"

// The six numerals of the month dial for a month of `daysInMonth` days, in
// drawing order: the whole month (12 o'clock), a half (6), a third (4), two
// thirds (8), a sixth (2) and five sixths (10), each rounded half up.
std::array<int32_t, 6> DayNumeralValues(int32_t daysInMonth);

struct DayNumeral {
    std::string text;  // "%2d"
    CPoint position;   // top-left corner of the text
    CPoint shadow;
};

// Texts and places of the six numerals around the outer circle. They are
// measured on the window DC in its default font, the panel font, whatever font
// they are drawn in.
std::array<DayNumeral, 6> PlaceDayNumerals(CDC& windowDC, const ClockSnapshot& snapshot,
                                           const FaceLayout& layout);

// The numeral font: 20 pixels high, bold italic, "MS ゴシック".
BOOL CreateNumeralFont(CFont& font);

// Draws the numerals in green on a black shadow in the numeral font, then puts
// the system font back into the buffer.
void DrawDayNumerals(CDC& buffer, CDC& windowDC, CFont& numeralFont, const ClockSnapshot& snapshot,
                     const FaceLayout& layout);
