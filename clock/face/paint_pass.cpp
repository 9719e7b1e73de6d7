#include "clock/face/paint_pass.h"

#include "clock/face/day_numerals.h"
#include "clock/face/dial.h"
#include "clock/face/face_items.h"
#include "clock/face/face_layout.h"
#include "clock/face/hands.h"
#include "clock/face/item_marks.h"
#include "clock/face/memory_dc.h"
#include "clock/face/pen_table.h"
#include "clock/face/text_panel.h"
#include "common/color_settings.h"

void PaintClockFace(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    ScheduleItem& firstItem) {
    ColorSettings settings;
    ReadColorSettings(settings);

    PenTable pens(DialColor(settings));

    OtherScheduleItems otherItems;
    ReadScheduleFile(firstItem, otherItems);
    const FaceItems items = CountDownItems(firstItem, otherItems, snapshot);
    CountdownLines lines = FormatCountdownLines(items);
    MeasureCountdownLines(windowDC, lines);

    const FaceLayout layout = ComputeFaceLayout(clientRect, lines[0].lineHeight,
                                                lines[1].lineHeight, lines[2].lineHeight);
    const HandOffsets hands = ComputeHandOffsets(snapshot, layout);

    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&windowDC, layout.clientWidth, layout.clientHeight);
    CMemoryDC buffer(bitmap);
    buffer.FillSolidRect(clientRect, RGB(255, 255, 255));
    buffer.SetBkMode(TRANSPARENT);

    DrawTextPanel(buffer, clientRect, lines, snapshot, settings);

    CFont numeralFont;
    CreateNumeralFont(numeralFont);
    DrawDayNumerals(buffer, windowDC, numeralFont, snapshot, layout);

    DrawDial(buffer, pens, layout);
    DrawItemMarks(buffer, pens, items, snapshot, layout, hands.green);
    DrawHands(buffer, pens, layout, hands);

    buffer.SelectStockObject(BLACK_PEN);
    windowDC.StretchBlt(0, 0, layout.clientWidth, layout.clientHeight, &buffer, 0, 0,
                        layout.clientWidth, layout.clientHeight, SRCCOPY);

    // Released as they go out of scope, in reverse order of creation: the
    // numeral font, the buffer DC (its previous bitmap back first), the buffer
    // bitmap, and the 24 pens, last created first.
}
