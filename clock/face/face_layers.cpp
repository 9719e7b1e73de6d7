#include "clock/face/face_layers.h"

#include <algorithm>
#include <cstdlib>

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

// Copies `box` of `to` from `from`, whose top-left pixel is at `fromOrigin`
// in `to`; an empty box copies nothing.
void CopyBox(CDC& to, CDC& from, const CRect& box, CPoint fromOrigin = {0, 0}) {
    to.StretchBlt(box.left, box.top, box.Width(), box.Height(), &from, box.left - fromOrigin.x,
                  box.top - fromOrigin.y, box.Width(), box.Height(), SRCCOPY);
}

// The rows of a time text at `time`, `height` high, with room for its shadow
// and for glyphs that reach out of their cells.
CRect TimeRows(const CRect& clientRect, CPoint time, int height) {
    return {clientRect.left, std::max(clientRect.top, time.y - height), clientRect.right,
            std::min(clientRect.bottom, time.y + 2 * height + 1)};
}

// The part of `box` from row `top` to row `bottom`, empty when none.
CRect RowsOf(const CRect& box, int top, int bottom) {
    return {box.left, std::max(box.top, top), box.right, std::min(box.bottom, bottom)};
}

// The part of the client that the time hands can reach: around the centre as
// far as the longest of them (a length may be negative), and beyond its end
// as far as the dial pen's ink can spread, with a pixel for rounding.
CRect HandsReach(const CRect& clientRect, const FaceLayout& layout) {
    constexpr int kInkBeyondEnd = 4;
    const int reach = std::max({std::abs(layout.hourHandLength), std::abs(layout.minuteHandLength),
                                std::abs(layout.secondHandLength)}) +
                      1 + kInkBeyondEnd;
    const CRect around{layout.centerX - reach, layout.centerY - reach, layout.centerX + reach + 1,
                       layout.centerY + reach + 1};
    return {std::max(around.left, clientRect.left), std::max(around.top, clientRect.top),
            std::min(around.right, clientRect.right), std::min(around.bottom, clientRect.bottom)};
}

}  // namespace

void FaceLayers::Layer::CreateWhole(CDC& windowDC, int width, int height) {
    bitmap.CreateCompatibleBitmap(&windowDC, width, height);
    dc = std::make_unique<CMemoryDC>(bitmap);
    dc->SetBkMode(TRANSPARENT);
}

void FaceLayers::Layer::CreateKept(int width, int height) {
    bitmap.CreateBitmap(width, height, 1, 8);
    dc = std::make_unique<CMemoryDC>(bitmap);
}

FaceLayers::FaceLayers(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                       COLORREF dialColor, const ScheduleItem& firstItem,
                       const OtherScheduleItems& otherItems)
    : dialColor_(dialColor), key_(KeyColor(dialColor_)), pens_(dialColor_) {
    const FacePlan plan = PlanFace(windowDC, clientRect, snapshot, firstItem, otherItems);
    layout_ = plan.layout;

    // Both layers are drawn whole in pictures that live only while the layers
    // are built: the one under the time becomes the still face, shown whole on
    // the window, of which only the part the time hands sweep is kept.
    Layer wholeUnder;
    wholeUnder.CreateWhole(windowDC, layout_.clientWidth, layout_.clientHeight);
    CDC& under = *wholeUnder.dc;
    under.FillSolidRect(clientRect, RGB(255, 255, 255));
    const DigitalTexts digital = PlaceDigitalTexts(under, clientRect, snapshot);
    DrawPanelUnderTime(under, clientRect, plan.lines, digital.date, dialColor_);
    timeTop_ = digital.time.position.y;
    timeRows_ = TimeRows(clientRect, digital.time.position,
                         under.GetTextExtentPoint32A(digital.time.text).cy);
    KeepTimeRows(under, under_);

    Layer wholeOver;
    wholeOver.CreateWhole(windowDC, layout_.clientWidth, layout_.clientHeight);
    CDC& over = *wholeOver.dc;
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
    KeepTimeRows(over, over_);
    FindOverInk();

    under.TransparentBlt(0, 0, layout_.clientWidth, layout_.clientHeight, &over, 0, 0,
                         layout_.clientWidth, layout_.clientHeight, key_);
    CopyBox(windowDC, under, clientRect);
    handsReach_ = HandsReach(clientRect, layout_);
    still_.CreateKept(handsReach_.Width(), handsReach_.Height());
    CopyBox(*still_.dc, under, {0, 0, handsReach_.Width(), handsReach_.Height()},
            {-handsReach_.left, -handsReach_.top});
}

void FaceLayers::KeepTimeRows(CDC& whole, Layer& rows) {
    rows.CreateKept(timeRows_.Width(), timeRows_.Height());
    CopyBox(*rows.dc, whole, {0, 0, timeRows_.Width(), timeRows_.Height()}, {0, -timeRows_.top});
}

void FaceLayers::FindOverInk() {
    const int width = timeRows_.Width(), height = timeRows_.Height();
    std::vector<DWORD> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
    const DWORD bytes = static_cast<DWORD>(bits.size() * sizeof(DWORD));
    // The pixels as the bitmap keeps them: 0x00RRGGBB.
    const auto key =
        static_cast<DWORD>(GetRValue(key_) << 16 | GetGValue(key_) << 8 | GetBValue(key_));
    overInk_.assign(static_cast<size_t>(height), {0, 0});
    if (over_.bitmap.GetBitmapBits(bytes, bits.data()) != bytes) {
        // Unread, every pixel counts as ink.
        overInk_.assign(static_cast<size_t>(height), {0, width});
        return;
    }
    for (int y = 0; y < height; ++y) {
        const DWORD* row = bits.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        int first = 0, last = width;
        while (first < width && row[first] == key) ++first;
        while (last > first && row[last - 1] == key) --last;
        overInk_[static_cast<size_t>(y)] = {first, last};
    }
}

FaceLayers::~FaceLayers() = default;

void FaceLayers::CopyUnder(CDC& to, const CRect& box) {
    CopyBox(to, *under_.dc, RowsOf(box, timeRows_.top, timeRows_.bottom), {0, timeRows_.top});
    CopyStill(to, RowsOf(box, box.top, timeRows_.top));
    CopyStill(to, RowsOf(box, timeRows_.bottom, box.bottom));
}

void FaceLayers::CopyOver(CDC& to, const CRect& box) {
    const CRect rows = RowsOf(box, timeRows_.top, timeRows_.bottom);
    // Only the box around the layer's pixels within `box` is copied.
    CRect ink;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const auto [first, last] = overInk_[static_cast<size_t>(y - timeRows_.top)];
        const CRect inRow{std::max(first, rows.left), y, std::min(last, rows.right), y + 1};
        if (!inRow.IsRectEmpty()) ink.UnionRect(ink, inRow);
    }
    if (ink.IsRectEmpty()) return;
    to.TransparentBlt(ink.left, ink.top, ink.Width(), ink.Height(), over_.dc.get(), ink.left,
                      ink.top - timeRows_.top, ink.Width(), ink.Height(), key_);
}

void FaceLayers::CopyStill(CDC& to, const CRect& box) {
    CopyBox(to, *still_.dc, box, {handsReach_.left, handsReach_.top});
}
