#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_items.h"
#include "common/color_settings.h"
#include "platform/gdi/gdi.h"

// The countdown line of one item, present only when its text flag is 1.
struct CountdownLine {
    bool present = false;
    std::string text;        // UTF-8
    int32_t lineHeight = 0;  // pixels in the panel font; 0 when absent
};

using CountdownLines = std::array<CountdownLine, kScheduleItemCount>;

// The lines of the items whose text flag is exactly 1, not yet measured.
CountdownLines FormatCountdownLines(const FaceItems& items);

// Measures each present line on the window DC in its default font, the panel
// font.
void MeasureCountdownLines(CDC& windowDC, CountdownLines& lines);

// A text of the panel and its top-left corner.
struct PanelText {
    std::string text;  // UTF-8
    CPoint position;
};

// The weekday, time and date, from the bottom-right corner up: date, time,
// weekday, each right-aligned at the right edge and measured on `dc` in its
// current font, the panel font.
struct DigitalTexts {
    PanelText weekday;
    PanelText time;
    PanelText date;
};
DigitalTexts PlaceDigitalTexts(CDC& dc, const CRect& clientRect, const ClockSnapshot& snapshot);

// Where a digital text of `size` goes: its right end at the right edge, its
// bottom `above` pixels over the bottom edge.
CPoint RightAligned(const CRect& clientRect, CSize size, int above);

// The text in black one pixel right and one down, then in `color` at its place.
void DrawShadowedText(CDC& buffer, const PanelText& text, COLORREF color);

// What the panel draws before the time of day: the countdown lines, the
// corner lines and the date (`dial` is the dial colour).
void DrawPanelUnderTime(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                        const PanelText& date, COLORREF dial);

// The countdown lines from the top-left corner down, closed up in item order;
// the version and web address in the bottom-left corner; the weekday, time and
// date right-aligned in the bottom-right corner in the dial colour. Expects a
// transparent background mode and the panel font; leaves the text colour at
// the dial colour.
void DrawTextPanel(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                   const ClockSnapshot& snapshot, const ColorSettings& settings);
