#pragma once

#include <array>
#include <memory>
#include <vector>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/time_of_day.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "platform/gdi/gdi.h"

class FaceLayers;

// The clock face as the running clock shows it: the same picture as
// PaintClockFace, drawn in parts. What does not move within a day is kept in
// layers (FaceLayers), rebuilt when what they show changes (the client size,
// the date, the dial colour or an item). What moves, the words of the time
// of day and the hour, minute and second hands, is kept in one record of
// where each one's pixels are on the window; each second only the boxes of
// what moved are put together again, in the paint pass's order.
class IncrementalFace {
  public:
    IncrementalFace();
    ~IncrementalFace();
    IncrementalFace(const IncrementalFace&) = delete;
    IncrementalFace& operator=(const IncrementalFace&) = delete;

    // What moves for `snapshot` on this client rectangle (left and top 0)
    // with these contents of the two files: the boxes of the client whose
    // pixels the next Paint changes, all of it the first time and whenever
    // the layers must be built again. Nothing is drawn.
    const std::vector<CRect>& Advance(const CRect& clientRect, const ClockSnapshot& snapshot,
                                      const ColorSettings& settings, const ScheduleItem& firstItem,
                                      const OtherScheduleItems& otherItems);
    // True from an Advance until the Paint that shows it.
    bool Advanced() const { return advanced_; }
    // Brings `windowDC`, which shows what the last Paint put there, to the
    // face of the last Advance, changing no pixel outside its boxes. Texts
    // are measured on it in its default font, the panel font.
    void Paint(CDC& windowDC);

  private:
    // What the layers show: when any of it changes they are rebuilt.
    struct LayerInputs {
        int32_t clientWidth = 0, clientHeight = 0;
        int32_t year = 0, month = 0, day = 0, weekday = 0;
        COLORREF dialColor = 0;
        ScheduleItem firstItem;
        OtherScheduleItems otherItems;
    };
    // Where the words and hands are, or are to be, drawn on the window.
    struct Shown {
        std::vector<TimeWord> words;
        TimeHands hands;
    };
    // What a second puts together again: boxes that hold every pixel of what
    // moved, where it was and where it is now, and the words drawn in them.
    struct Moves {
        std::vector<CRect> boxes;
        std::vector<bool> wordDrawn;  // by the new record's words
        std::array<bool, std::tuple_size_v<TimeHands>> handMoved{};
        // Where the words that changed were.
        std::vector<CRect> wordsWere;
        // Where the hands that moved were, in strips far narrower than their
        // boxes: in a box that no word reaches, the window differs from the
        // still face only under the hands.
        std::vector<CRect> handsWere;
    };

    bool LayersShow(const CRect& clientRect, const ClockSnapshot& snapshot, COLORREF dialColor,
                    const ScheduleItem& firstItem, const OtherScheduleItems& otherItems) const;
    // Places the words and hands of `snapshot` in `next_` and finds in
    // `moves_` what moved from `shown_`. A second allocates nothing: both
    // records and the moves keep their storage from one second to the next.
    void PlaceAndCompare(const ClockSnapshot& snapshot);
    void WhatMoved(const Shown& was, const Shown& now, Moves& moves);
    void Compose(CDC& windowDC, const Shown& now, const Moves& moves);
    void DrawWords(CDC& dc, const Shown& now, const Moves& moves);
    void DrawMinutesPlaces(CDC& windowDC, const ClockSnapshot& snapshot);

    LayerInputs inputs_;
    std::unique_ptr<FaceLayers> layers_;
    std::array<CPoint, 60> secondTips_{};
    TimeWordTable timeWords_;  // in the layers' panel font
    // The record: where the words and hands are on the window now.
    Shown shown_;
    // What the last Advance decided, for the next Paint: the layers built
    // again, or the words and hands moved to `next_` through `moves_`.
    ClockSnapshot snapshot_;
    bool advanced_ = false;
    bool rebuild_ = true;
    Shown next_;
    Moves moves_;
    // The minute (hour × 60 + minute) whose hand places were last drawn
    // ahead; -1 for none since the layers were built.
    int placesDrawn_ = -1;
    // Room for working out the moves, kept between seconds.
    std::vector<CRect> handBoxes_, allBoxes_;
};
