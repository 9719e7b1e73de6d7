#include "clock/face/hands.h"

#include "clock/face/face_offset.h"
#include "common/wrap.h"

HandAngles ComputeHandAngles(const ClockSnapshot& s) {
    HandAngles a;
    a.yellow = WrapAdd(WrapMul(s.month, 30), s.monthPosition / 10);
    a.green = WrapMul(s.monthPosition, 12) / 10;
    a.hour = s.hour12 * 30.0 + s.minute * 0.5;
    a.minute = s.minute * 6.0 + s.second * 0.1;
    a.second = WrapMul(s.second, 6);
    return a;
}

HandOffsets ComputeHandOffsets(const ClockSnapshot& snapshot, const FaceLayout& layout) {
    const HandAngles a = ComputeHandAngles(snapshot);
    return {
        FaceOffset(a.yellow, layout.yearHandLength),
        FaceOffset(a.green, layout.monthHandLength),
        FaceOffset(a.hour, layout.hourHandLength),
        FaceOffset(a.minute, layout.minuteHandLength),
        FaceOffset(a.second, layout.secondHandLength),
    };
}

void DrawHand(CDC& buffer, CPen& pen, const FaceLayout& layout, CPoint offset) {
    buffer.SelectObject(&pen);
    buffer.MoveToEx(layout.centerX, layout.centerY);
    buffer.LineTo(layout.centerX + offset.x, layout.centerY + offset.y);
}

void DrawHands(CDC& buffer, PenTable& pens, const FaceLayout& layout, const HandOffsets& offsets) {
    DrawHand(buffer, pens.Pen(PenRole::YellowHand), layout, offsets.yellow);
    DrawHand(buffer, pens.Pen(PenRole::GreenHand), layout, offsets.green);
    DrawHand(buffer, pens.Pen(PenRole::Dial), layout, offsets.hour);
    DrawHand(buffer, pens.Pen(PenRole::Dial), layout, offsets.minute);
    DrawHand(buffer, pens.Pen(PenRole::Dial), layout, offsets.second);
}
