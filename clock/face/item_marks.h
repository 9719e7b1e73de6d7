#pragma once

#include <array>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_items.h"
#include "clock/face/face_layout.h"
#include "clock/face/pen_table.h"
#include "platform/gdi/gdi.h"

// Outer end of each item's band on the month ring, as a fraction of the green
// hand's length; each band reaches 0.03 further in, so the seven touch end to
// end from the green hand's circle inward.
inline constexpr std::array<double, kScheduleItemCount> kBandFractions = {1.00, 0.97, 0.94, 0.91,
                                                                          0.88, 0.85, 0.82};

// For each item 1 to 7 whose mark flag is 1: a radial line on the year ring;
// and when it falls due within the month, its band on the month ring, a
// dotted arc clockwise from the green hand to the band, and one or two circles
// round the band's outer end in the last 7 and 3 days. Month and day are used
// as they are, 13 and 0 and negatives included.
void DrawItemMarks(CDC& buffer, PenTable& pens, const FaceItems& items,
                   const ClockSnapshot& snapshot, const FaceLayout& layout, CPoint greenOffset);
