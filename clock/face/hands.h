#pragma once

#include <cstdint>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_layout.h"
#include "clock/face/pen_table.h"
#include "platform/gdi/gdi.h"

// Degrees clockwise from 12 o'clock. The yellow hand turns once a year (30 on
// 1 January ... 390 on 31 December), the green hand once a month (10 or 12 on
// the 1st, 360 on the last day); larger angles from odd snapshots wrap in
// 32 bits and are used as they are.
struct HandAngles {
    int32_t yellow = 0;
    int32_t green = 0;
    double hour = 0;
    double minute = 0;
    int32_t second = 0;
};

// Offsets of the five hands' tips from the centre.
struct HandOffsets {
    CPoint yellow;
    CPoint green;
    CPoint hour;
    CPoint minute;
    CPoint second;
};

HandAngles ComputeHandAngles(const ClockSnapshot& snapshot);
HandOffsets ComputeHandOffsets(const ClockSnapshot& snapshot, const FaceLayout& layout);

// One hand with its pen, from the centre to the centre plus its offset.
void DrawHand(CDC& buffer, CPen& pen, const FaceLayout& layout, CPoint offset);

// Yellow, green, hour, minute, second, each over the ones before, from the
// centre to its tip; leaves the dial pen selected.
void DrawHands(CDC& buffer, PenTable& pens, const FaceLayout& layout, const HandOffsets& offsets);
