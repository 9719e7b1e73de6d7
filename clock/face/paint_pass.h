#pragma once

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_items.h"
#include "clock/face/face_layout.h"
#include "clock/face/hands.h"
#include "clock/face/text_panel.h"
#include "clock/files/schedule_file.h"
#include "clock/files/schedule_item.h"
#include "common/color_settings.h"
#include "platform/gdi/gdi.h"

// One repaint of the clock face, everything after the paint DC, the snapshot
// and the reading of the files: with the dial colour of `settings` and the
// items as read (ReadFiles), lays the face out for `clientRect` (left and top
// 0), draws it off screen and copies it onto `windowDC` in one step. Texts are
// measured on `windowDC` in its default font. This is the picture of the
// face; the running clock shows it in parts.
void PaintClockFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    const ColorSettings& settings, const ScheduleItem& firstItem,
                    const OtherScheduleItems& otherItems);

// What a paint pass works out from the items before it draws: every item's
// countdown, the countdown lines and their heights (measured on `windowDC`),
// the layout and the hand offsets. Keeps pointers to the items.
struct FacePlan {
    FaceItems items;
    CountdownLines lines;
    FaceLayout layout;
    HandOffsets hands;
};
FacePlan PlanFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                  const ScheduleItem& firstItem, const OtherScheduleItems& otherItems);
