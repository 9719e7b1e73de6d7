#pragma once

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_items.h"
#include "clock/face/face_layout.h"
#include "clock/face/pen_table.h"
#include "platform/gdi/gdi.h"

// For each item 1 to 7 whose mark flag is 1: a radial line on the year ring;
// and when it falls due within the month, its band on the month ring, a
// dotted arc clockwise from the green hand to the band, and one or two circles
// round the band's outer end in the last 7 and 3 days. Month and day are used
// as they are, 13 and 0 and negatives included.
void DrawItemMarks(CDC& buffer, PenTable& pens, const FaceItems& items,
                   const ClockSnapshot& snapshot, const FaceLayout& layout, CPoint greenOffset);
