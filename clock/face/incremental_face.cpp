#include "clock/face/incremental_face.h"

#include <utility>

#include "clock/face/face_layers.h"
#include "clock/face/face_offset.h"
#include "clock/face/hands.h"

namespace {

// A hand's old pixels are put back in strips this long, which nest in its
// boxes: far fewer pixels and rows of memory than its boxes, for a copy more
// a strip.
constexpr int kStripBand = 8;
static_assert(kHandBand % kStripBand == 0);

int MinuteOfDay(const ClockSnapshot& snapshot) {
    return snapshot.hour * 60 + snapshot.minute;
}

}  // namespace

IncrementalFace::IncrementalFace() = default;
IncrementalFace::~IncrementalFace() = default;

// A second of the running clock, in four steps. Advance: the layers are to
// be built again if what they show changed; otherwise the words and hands
// are placed and what moved is found against the record of what the window
// shows. Paint: the boxes of what moved are put together again, and the
// record says where everything is now.
const std::vector<CRect>& IncrementalFace::Advance(const CRect& clientRect,
                                                   const ClockSnapshot& snapshot,
                                                   const ColorSettings& settings,
                                                   const ScheduleItem& firstItem,
                                                   const OtherScheduleItems& otherItems) {
    snapshot_ = snapshot;
    advanced_ = true;
    const COLORREF dialColor = DialColor(settings);
    if (rebuild_ || !LayersShow(clientRect, snapshot, dialColor, firstItem, otherItems)) {
        inputs_ = {clientRect.Width(), clientRect.Height(), snapshot.year,
                   snapshot.month,     snapshot.day,        snapshot.weekday,
                   dialColor,          firstItem,           otherItems};
        rebuild_ = true;
        // The paint works out its moves again once the layers are built.
        moves_.boxes.assign(1, clientRect);
        return moves_.boxes;
    }
    PlaceAndCompare(snapshot);
    return moves_.boxes;
}

void IncrementalFace::Paint(CDC& windowDC) {
    if (!advanced_) return;
    if (rebuild_) {
        layers_.reset();  // the old layers go before the new ones are made
        // The window gets the still face whole: no word or hand is on it.
        layers_ = std::make_unique<FaceLayers>(
            windowDC, CRect{0, 0, inputs_.clientWidth, inputs_.clientHeight}, snapshot_,
            inputs_.dialColor, inputs_.firstItem, inputs_.otherItems);
        secondTips_ = SecondHandTips(layers_->Layout());
        timeWords_.Clear();
        // Not in the paint that starts the clock: from its next minute on.
        placesDrawn_ = MinuteOfDay(snapshot_);
        shown_ = {};
        PlaceAndCompare(snapshot_);
        rebuild_ = false;
    }
    Compose(windowDC, next_, moves_);
    DrawMinutesPlaces(windowDC, snapshot_);
    // The record that was shown before keeps its storage for the next second.
    std::swap(shown_, next_);
    advanced_ = false;
}

// Compared where they stand: copying the items every second costs more.
bool IncrementalFace::LayersShow(const CRect& clientRect, const ClockSnapshot& snapshot,
                                 COLORREF dialColor, const ScheduleItem& firstItem,
                                 const OtherScheduleItems& otherItems) const {
    const LayerInputs& was = inputs_;
    return layers_ && was.clientWidth == clientRect.Width() &&
           was.clientHeight == clientRect.Height() && was.year == snapshot.year &&
           was.month == snapshot.month && was.day == snapshot.day &&
           was.weekday == snapshot.weekday && was.dialColor == dialColor &&
           was.firstItem == firstItem && was.otherItems == otherItems;
}

void IncrementalFace::PlaceAndCompare(const ClockSnapshot& snapshot) {
    const FaceLayout& layout = layers_->Layout();
    PlaceTimeWords(layers_->PanelFontDC(), layout.clientWidth, layers_->TimeTop(), snapshot,
                   timeWords_, next_.words);
    PlaceTimeHands(snapshot, layout, PenTable::Width(PenRole::Dial), secondTips_, shown_.hands,
                   next_.hands);
    WhatMoved(shown_, next_, moves_);
}

// What moved is put together where it was and where it is now. A word that
// did not move but shares one of those boxes is drawn again too, so that each
// box is put together whole. The time hands lie over every other part in one
// opaque colour, so a hand that did not move needs no box of its own: it is
// drawn again only within the boxes it crosses.
void IncrementalFace::WhatMoved(const Shown& was, const Shown& now, Moves& moves) {
    std::vector<CRect>& boxes = allBoxes_;
    boxes.clear();
    moves.wordDrawn.assign(now.words.size(), false);
    moves.wordsWere.clear();
    const bool sameWords = was.words.size() == now.words.size();
    if (!sameWords) {
        for (const TimeWord& word : was.words) moves.wordsWere.push_back(word.box);
    }
    for (size_t i = 0; i < now.words.size(); ++i) {
        if (sameWords && now.words[i] == was.words[i]) continue;
        if (sameWords) moves.wordsWere.push_back(was.words[i].box);
        boxes.push_back(now.words[i].box);
        moves.wordDrawn[i] = true;
    }
    boxes.insert(boxes.end(), moves.wordsWere.begin(), moves.wordsWere.end());
    std::vector<CRect>& handBoxes = handBoxes_;
    handBoxes.clear();
    moves.handsWere.clear();
    const FaceLayout& layout = layers_->Layout();
    const CPoint center{layout.centerX, layout.centerY};
    for (size_t i = 0; i < now.hands.size(); ++i) {
        moves.handMoved[i] = now.hands[i] != was.hands[i];
        if (!moves.handMoved[i]) continue;
        for (const auto* hand : {&was.hands[i], &now.hands[i]}) {
            handBoxes.insert(handBoxes.end(), hand->boxes.begin(), hand->boxes.end());
        }
        // Strips that nest in the hand's boxes, whose band they divide.
        LineBoxes(center, {center.x + was.hands[i].tip.x, center.y + was.hands[i].tip.y},
                  PenTable::Width(PenRole::Dial), {0, 0, layout.clientWidth, layout.clientHeight},
                  kStripBand, moves.handsWere);
    }
    // A hand's boxes where it was and where it is lie mostly over each other.
    // Merged only with each other, they stay where the hands reach.
    handBoxes = MergedBoxes(std::move(handBoxes));
    boxes.insert(boxes.end(), handBoxes.begin(), handBoxes.end());
    for (bool added = true; added;) {
        added = false;
        for (size_t i = 0; i < now.words.size(); ++i) {
            if (moves.wordDrawn[i]) continue;
            const CRect& box = now.words[i].box;
            if (IntersectsAny(boxes, box)) {
                boxes.push_back(box);
                moves.wordDrawn[i] = added = true;
            }
        }
    }
    DistinctBoxes(boxes, moves.boxes);
}

// Where a word is drawn the box is built up in the paint pass's order: the
// layer under the time, the words, the layer over it. Anywhere else the still
// face is all there is under the hands, which go over all: a box where a word
// was is copied whole from it, and in a box only hands reach the window shows
// it already but where the hands that moved were. A hand that moved lies
// wholly within the boxes. One that did not is drawn again only within the
// box around those it crosses, once: the three are drawn in one opaque
// colour, and wherever the window was not put together again it shows the
// hand already.
void IncrementalFace::Compose(CDC& windowDC, const Shown& now, const Moves& moves) {
    const auto underWord = [&](const CRect& box) {
        for (size_t i = 0; i < now.words.size(); ++i) {
            CRect shared;
            if (moves.wordDrawn[i] && shared.IntersectRect(now.words[i].box, box)) return true;
        }
        return false;
    };
    // The still face comes back where the hands that moved were, then
    // wherever a word is or was, the box whole.
    for (const CRect& strip : moves.handsWere) layers_->CopyStill(windowDC, strip);
    for (const CRect& box : moves.boxes) {
        if (underWord(box)) {
            layers_->CopyUnder(windowDC, box);
        } else if (IntersectsAny(moves.wordsWere, box)) {
            layers_->CopyStill(windowDC, box);
        }
    }
    DrawWords(windowDC, now, moves);
    for (const CRect& box : moves.boxes) {
        if (underWord(box)) layers_->CopyOver(windowDC, box);
    }
    for (size_t i = 0; i < now.hands.size(); ++i) {
        const TimeHand& hand = now.hands[i];
        if (moves.handMoved[i]) {
            DrawHand(windowDC, layers_->DialPen(), layers_->Layout(), hand.tip);
        } else if (const CRect crossed = AroundCrossing(moves.boxes, hand.boxes);
                   !crossed.IsRectEmpty()) {
            windowDC.IntersectClipRect(crossed);
            DrawHand(windowDC, layers_->DialPen(), layers_->Layout(), hand.tip);
            windowDC.SelectClipRgn(nullptr);
        }
    }
    windowDC.SelectStockObject(BLACK_PEN);
}

// All the shadows first, as in the whole text, then the words, in the panel
// font, the DC's own, without a background.
void IncrementalFace::DrawWords(CDC& dc, const Shown& now, const Moves& moves) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    for (size_t i = 0; i < now.words.size(); ++i) {
        const TimeWord& word = now.words[i];
        if (moves.wordDrawn[i]) dc.TextOutA(word.cell.x + 1, word.cell.y + 1, word.text);
    }
    dc.SetTextColor(layers_->DialColor());
    for (size_t i = 0; i < now.words.size(); ++i) {
        const TimeWord& word = now.words[i];
        if (moves.wordDrawn[i]) dc.TextOutA(word.cell.x, word.cell.y, word.text);
    }
}

// The layer keeps the pixels of each line it draws, and making them is the
// dearest part of a second: most of Qt's painting runs for it, cold after
// the sleep. The minute hand takes a new place every few seconds, so the
// places it takes in the rest of the minute, and the hour hand's in the next,
// are drawn in its first second, within an empty clip: nothing shows, and the
// seconds after find them made. Not where the hand takes more places than the
// layer keeps beside the second hand's sixty.
void IncrementalFace::DrawMinutesPlaces(CDC& windowDC, const ClockSnapshot& snapshot) {
    constexpr size_t kMostPlaces = 16;
    if (MinuteOfDay(snapshot) == placesDrawn_) return;
    placesDrawn_ = MinuteOfDay(snapshot);
    const FaceLayout& layout = layers_->Layout();
    std::array<CPoint, kMostPlaces> places;
    size_t count = 0;
    ClockSnapshot later = snapshot;
    for (; later.second < 60; ++later.second) {
        const CPoint tip = FaceOffset(ComputeHandAngles(later).minute, layout.minuteHandLength);
        if (count > 0 && tip.x == places[count - 1].x && tip.y == places[count - 1].y) continue;
        if (count + 1 == kMostPlaces) return;
        places[count++] = tip;
    }
    later.second = 0;
    later.minute = (snapshot.minute + 1) % 60;
    later.hour12 = later.minute == 0 ? (snapshot.hour12 + 1) % 12 : snapshot.hour12;
    places[count++] = FaceOffset(ComputeHandAngles(later).hour, layout.hourHandLength);
    windowDC.IntersectClipRect(CRect{});
    for (size_t i = 0; i < count; ++i) DrawHand(windowDC, layers_->DialPen(), layout, places[i]);
    windowDC.SelectClipRgn(nullptr);
    windowDC.SelectStockObject(BLACK_PEN);
}
