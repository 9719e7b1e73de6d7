#pragma once

#include <array>
#include <cstddef>

#include "clock/files/schedule_file.h"
#include "platform/win_types.h"

// How a schedule item shows: the colour of its countdown line and of its
// marks, and the outer end of its band on the month ring as a fraction of the
// green hand's length. Each band reaches 0.03 further in, so the bands touch
// end to end from the green hand's circle inward.
struct ItemStyle {
    COLORREF color;
    double bandFraction;
};

// Items 1 to 7 (index 0 is item 1): red, orange, yellow, green, cyan, blue,
// magenta. Everything drawn for an item, its three pens included, comes from
// here; a schedule of more items needs only a row more.
inline constexpr auto kItemStyles = std::to_array<ItemStyle>({
    {RGB(255, 0, 0), 1.00},
    {RGB(255, 150, 0), 0.97},
    {RGB(255, 255, 0), 0.94},
    {RGB(0, 255, 0), 0.91},
    {RGB(0, 255, 255), 0.88},
    {RGB(0, 0, 255), 0.85},
    {RGB(255, 0, 255), 0.82},
});
static_assert(kItemStyles.size() == kScheduleItemCount, "one style for each schedule item");
