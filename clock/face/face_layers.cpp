#include "clock/face/face_layers.h"

#include "clock/face/day_numerals.h"
#include "clock/face/dial.h"
#include "clock/face/hands.h"
#include "clock/face/item_marks.h"
#include "clock/face/paint_pass.h"
#include "clock/face/text_panel.h"

namespace {

// The layer over the time of day draws in black, white, the dial colour, the
// green of the numerals and the hand colours: one of two near-blacks that no
// fixed colour is stays unused.
COLORREF KeyColor(COLORREF dialColor) {
    const COLORREF key = RGB(1, 2, 3);
    return dialColor == key ? RGB(3, 2, 1) : key;
}

void CopyBox(CDC& to, CDC& from, const CRect& box) {
    to.StretchBlt(box.left, box.top, box.Width(), box.Height(), &from, box.left, box.top,
                  box.Width(), box.Height(), SRCCOPY);
}

}  // namespace

void FaceLayers::Layer::Create(CDC& windowDC, const FaceLayout& layout) {
    bitmap.CreateCompatibleBitmap(&windowDC, layout.clientWidth, layout.clientHeight);
    dc = std::make_unique<CMemoryDC>(bitmap);
    dc->SetBkMode(TRANSPARENT);
}

FaceLayers::FaceLayers(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                       const ColorSettings& settings, const ScheduleItem& firstItem,
                       const OtherScheduleItems& otherItems)
    : dialColor_(::DialColor(settings)), key_(KeyColor(dialColor_)), pens_(dialColor_) {
    const FacePlan plan = PlanFace(windowDC, clientRect, snapshot, firstItem, otherItems);
    layout_ = plan.layout;

    under_.Create(windowDC, layout_);
    CDC& under = *under_.dc;
    under.FillSolidRect(clientRect, RGB(255, 255, 255));
    const DigitalTexts digital = PlaceDigitalTexts(under, clientRect, snapshot);
    DrawPanelUnderTime(under, clientRect, plan.lines, digital.date, dialColor_);

    over_.Create(windowDC, layout_);
    CDC& over = *over_.dc;
    over.FillSolidRect(clientRect, key_);
    DrawShadowedText(over, digital.weekday, dialColor_);
    CFont numeralFont;
    CreateNumeralFont(numeralFont);
    DrawDayNumerals(over, windowDC, numeralFont, snapshot, layout_);
    DrawDial(over, pens_, layout_);
    DrawItemMarks(over, pens_, plan.items, snapshot, layout_, plan.hands.green);
    DrawHand(over, pens_.Pen(PenRole::YellowHand), layout_, plan.hands.yellow);
    DrawHand(over, pens_.Pen(PenRole::GreenHand), layout_, plan.hands.green);
    over.SelectStockObject(BLACK_PEN);

    still_.Create(windowDC, layout_);
    CopyBox(*still_.dc, under, clientRect);
    still_.dc->TransparentBlt(0, 0, layout_.clientWidth, layout_.clientHeight, &over, 0, 0,
                              layout_.clientWidth, layout_.clientHeight, key_);

    frame_.Create(windowDC, layout_);
}

FaceLayers::~FaceLayers() = default;

void FaceLayers::CopyUnder(const CRect& box) {
    CopyBox(Frame(), *under_.dc, box);
}

void FaceLayers::CopyOver(const CRect& box) {
    Frame().TransparentBlt(box.left, box.top, box.Width(), box.Height(), over_.dc.get(), box.left,
                           box.top, box.Width(), box.Height(), key_);
}

void FaceLayers::CopyStill(const CRect& box) {
    CopyBox(Frame(), *still_.dc, box);
}
