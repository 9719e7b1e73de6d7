#include "clock/face/dial.h"

#include "clock/face/face_offset.h"

void DrawDial(CDC& buffer, PenTable& pens, const FaceLayout& layout) {
    const int cx = layout.centerX, cy = layout.centerY;
    buffer.SelectObject(&pens.Pen(PenRole::Dial));
    for (int radius : {layout.outerRadius, layout.dialRadius}) {
        buffer.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
    }
    for (int i = 0; i < 12; ++i) {
        const CPoint outer = FaceOffset(i * 30, layout.dialRadius);
        const CPoint inner = FaceOffset(i * 30, layout.tickInnerRadius);
        buffer.MoveToEx(cx + outer.x, cy + outer.y);
        buffer.LineTo(cx + inner.x, cy + inner.y);
    }
}
