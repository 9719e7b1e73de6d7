#pragma once

#include <array>

#include "clock/files/schedule_file.h"
#include "platform/win_types.h"

// The colour of items 1 to 7 (index 0 is item 1), for their countdown lines
// and their marks: red, orange, yellow, green, cyan, blue, magenta.
inline constexpr std::array<COLORREF, kScheduleItemCount> kItemColors = {
    RGB(255, 0, 0),   RGB(255, 150, 0), RGB(255, 255, 0), RGB(0, 255, 0),
    RGB(0, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 255),
};
