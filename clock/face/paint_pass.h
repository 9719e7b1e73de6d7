#pragma once

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_item.h"
#include "platform/gdi/gdi.h"

// One repaint of the clock face, everything after the paint DC and the
// snapshot: rereads the dial colour and the schedule (item 1 into `firstItem`,
// which keeps its last texts when the file cannot be read), lays the face out
// for `clientRect` (left and top 0), draws it off screen and copies it onto
// `windowDC` in one step. Texts are measured on `windowDC` in its default font.
void PaintClockFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    ScheduleItem& firstItem);
