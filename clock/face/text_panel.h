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
    std::string text;        // CP932
    int32_t lineHeight = 0;  // pixels in the panel font; 0 when absent
};

using CountdownLines = std::array<CountdownLine, kScheduleItemCount>;

// The lines of the items whose text flag is exactly 1, not yet measured.
CountdownLines FormatCountdownLines(const FaceItems& items);

// Measures each present line on the window DC in its default font, the panel
// font.
void MeasureCountdownLines(CDC& windowDC, CountdownLines& lines);

// The countdown lines from the top-left corner down, closed up in item order;
// the version and web address in the bottom-left corner; the weekday, time and
// date right-aligned in the bottom-right corner in the dial colour. Expects a
// transparent background mode and the panel font; leaves the text colour at
// the dial colour.
void DrawTextPanel(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                   const ClockSnapshot& snapshot, const ColorSettings& settings);
