#include "clock/face/paint_pass.h"

#include "clock/face/day_numerals.h"
#include "clock/face/dial.h"
#include "clock/face/item_marks.h"
#include "clock/face/memory_dc.h"
#include "clock/face/pen_table.h"

FacePlan PlanFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                  const ScheduleItem& firstItem, const OtherScheduleItems& otherItems) {
    FacePlan plan;
    plan.items = CountDownItems(firstItem, otherItems, snapshot);
    plan.lines = FormatCountdownLines(plan.items);
    MeasureCountdownLines(windowDC, plan.lines);
    plan.layout = ComputeFaceLayout(clientRect, plan.lines[0].lineHeight, plan.lines[1].lineHeight,
                                    plan.lines[2].lineHeight);
    plan.hands = ComputeHandOffsets(snapshot, plan.layout);
    return plan;
}

void PaintClockFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    const ColorSettings& settings, const ScheduleItem& firstItem,
                    const OtherScheduleItems& otherItems) {
    PenTable pens(DialColor(settings));

    const FacePlan plan = PlanFace(windowDC, clientRect, snapshot, firstItem, otherItems);
    const FaceLayout& layout = plan.layout;

    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&windowDC, layout.clientWidth, layout.clientHeight);
    CMemoryDC buffer(bitmap);
    buffer.FillSolidRect(clientRect, RGB(255, 255, 255));
    buffer.SetBkMode(TRANSPARENT);

    DrawTextPanel(buffer, clientRect, plan.lines, snapshot, settings);

    CFont numeralFont;
    CreateNumeralFont(numeralFont);
    DrawDayNumerals(buffer, windowDC, numeralFont, snapshot, layout);

    DrawDial(buffer, pens, layout);
    DrawItemMarks(buffer, pens, plan.items, snapshot, layout, plan.hands.green);
    DrawHands(buffer, pens, layout, plan.hands);

    buffer.SelectStockObject(BLACK_PEN);
    windowDC.StretchBlt(0, 0, layout.clientWidth, layout.clientHeight, &buffer, 0, 0,
                        layout.clientWidth, layout.clientHeight, SRCCOPY);

    // Released as they go out of scope, in reverse order of creation: the
    // numeral font, the buffer DC (its previous bitmap back first), the buffer
    // bitmap, and the 24 pens, last created first.
}
