#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_layout.h"
#include "clock/face/memory_dc.h"
#include "clock/face/pen_table.h"
#include "clock/files/schedule_file.h"
#include "platform/gdi/gdi.h"

// The parts of the face that stay the same all day, for one client size, dial
// colour and schedule, in the paint pass's order around the time of day: the
// layer under it (white, countdown lines, corner lines, date) and the layer
// over it (weekday, day numerals, dial, item marks, yellow and green hands),
// whose untouched pixels hold a key colour that no part of it uses; and the
// two together, the still face. The window's face is put together from them.
// The layers under and over the time are kept only for the rows where its
// words can lie, and the still face only where the time hands can reach,
// each in a byte a pixel: a face has a few dozen colours at most.
class FaceLayers {
  public:
    // Texts are measured on `windowDC` in its default font, as in the pass.
    // The window gets the still face whole.
    FaceLayers(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
               COLORREF dialColor, const ScheduleItem& firstItem,
               const OtherScheduleItems& otherItems);
    ~FaceLayers();
    FaceLayers(const FaceLayers&) = delete;
    FaceLayers& operator=(const FaceLayers&) = delete;

    // Copies the box of the layer under the time of day onto `to` (the two
    // together outside the rows of the time).
    void CopyUnder(CDC& to, const CRect& box);
    // Copies what the layer over the time of day has in the box onto `to`
    // (nothing outside the rows of the time, where CopyUnder put it).
    void CopyOver(CDC& to, const CRect& box);
    // Copies the box of the still face onto `to`: the face without the time
    // of day and the time hands, what the window shows wherever no word of the
    // time lies. Only boxes where the time hands can reach are kept.
    void CopyStill(CDC& to, const CRect& box);

    const FaceLayout& Layout() const { return layout_; }
    // The top of the time of day's cell, whatever its width.
    int TimeTop() const { return timeTop_; }
    COLORREF DialColor() const { return dialColor_; }
    CPen& DialPen() { return pens_.Pen(PenRole::Dial); }
    // A DC in the panel font, for measuring texts.
    CDC& PanelFontDC() { return *under_.dc; }

  private:
    // A bitmap with a DC on it; the DC goes first.
    struct Layer {
        CBitmap bitmap;
        std::unique_ptr<CMemoryDC> dc;

        // A whole layer, drawn on while the layers are built.
        void CreateWhole(CDC& windowDC, int width, int height);
        // A part of one kept: only copied to and from.
        void CreateKept(int width, int height);
    };
    // Keeps of a whole layer only the rows of the time.
    void KeepTimeRows(CDC& whole, Layer& rows);
    // Finds in the kept rows of the layer over the time where it has pixels.
    void FindOverInk();

    COLORREF dialColor_;
    COLORREF key_;
    PenTable pens_;
    FaceLayout layout_;
    int timeTop_ = 0;
    CRect timeRows_;      // the rows of the client where the time's words can lie
    Layer under_, over_;  // those rows of each layer
    // For each of those rows, the columns [first, second) where the layer over
    // the time has pixels (none when first >= second): the words lie mostly
    // where it has none, and a box there needs nothing of it.
    std::vector<std::pair<int, int>> overInk_;
    CRect handsReach_;  // the part of the client the time hands can reach
    Layer still_;       // that part of the still face
};
