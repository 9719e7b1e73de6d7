#include "clock/face/item_marks.h"

#include <cstddef>

#include "clock/face/face_offset.h"
#include "common/wrap.h"

namespace {

void DrawLine(CDC& buffer, CPoint from, CPoint to) {
    buffer.MoveToEx(from.x, from.y);
    buffer.LineTo(to.x, to.y);
}

// The whole outline of a circle around `center`; the box is given bottom-up.
void DrawCircle(CDC& buffer, CPoint center, int radius) {
    buffer.Arc(center.x - radius, center.y + radius, center.x + radius, center.y - radius, 0, 0, 0,
               0);
}

void DrawItemMark(CDC& buffer, ItemPens& pens, const ItemStyle& style, const ScheduleItem& schedule,
                  const Countdown& countdown, const ClockSnapshot& snapshot,
                  const FaceLayout& layout, CPoint greenOffset) {
    const int cx = layout.centerX, cy = layout.centerY;
    const auto onFace = [&](CPoint offset) { return CPoint{cx + offset.x, cy + offset.y}; };

    // The current month's length places every day, whatever the item's month.
    const int32_t dayShare = WrapDiv(WrapMul(schedule.day, 300), snapshot.daysInMonth);
    const int32_t yearAngle = WrapAdd(WrapMul(schedule.month, 30), dayShare / 10);
    buffer.SelectObject(&pens.thick);
    DrawLine(buffer, onFace(FaceOffset(yearAngle, layout.dialRadius)),
             onFace(FaceOffset(yearAngle, layout.outerRadius)));

    if (!DueWithinMonth(countdown)) return;

    const int32_t ringAngle = WrapMul(dayShare, 12) / 10;
    const double fraction = style.bandFraction;
    const CPoint outerEnd = onFace(FaceOffset(ringAngle, layout.monthHandLength, fraction));
    const CPoint innerEnd = onFace(FaceOffset(ringAngle, layout.monthHandLength, fraction - 0.03));
    DrawLine(buffer, outerEnd, innerEnd);

    // Arcs run counter-clockwise, so from the band back to the green hand: the
    // days still to go, clockwise from today.
    buffer.SelectObject(&pens.dotted);
    if (countdown.days > 0) {
        const double m = layout.monthHandLength * fraction;
        buffer.Arc(static_cast<int>(cx - m), static_cast<int>(cy - m), static_cast<int>(cx + m),
                   static_cast<int>(cy + m), outerEnd.x, outerEnd.y, cx + greenOffset.x,
                   cy + greenOffset.y);
    }

    buffer.SelectObject(&pens.thin);
    if (countdown.days < 8) DrawCircle(buffer, outerEnd, 7);
    if (countdown.days < 4) DrawCircle(buffer, outerEnd, 14 - countdown.days);
}

}  // namespace

void DrawItemMarks(CDC& buffer, PenTable& pens, const FaceItems& items,
                   const ClockSnapshot& snapshot, const FaceLayout& layout, CPoint greenOffset) {
    for (size_t i = 0; i < items.items.size(); ++i) {
        if (items.items[i]->markFlag != 1) continue;
        DrawItemMark(buffer, pens.ItemPensAt(i), kItemStyles[i], *items.items[i],
                     items.countdowns[i], snapshot, layout, greenOffset);
    }
}
