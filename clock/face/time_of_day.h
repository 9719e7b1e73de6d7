#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_layout.h"
#include "platform/gdi/gdi.h"

// What moves on the face within a day, each with the boxes that hold its
// pixels, worked out from the panel font's metrics and the hands' geometry:
// nothing is drawn to find them.

// A word of the time of day with the space after it ("10時 ", " 8分 ",
// "30秒"): only the seconds' word changes in most seconds.
struct TimeWord {
    std::string text;  // UTF-8
    CPoint cell;       // the top-left corner of its cell in the panel font
    int advance = 0;   // the cell's width: the next word's cell starts there
    // The cell of its text without the spaces around it, and of its shadow,
    // one pixel right and down: all its ink. Neighbours' boxes do not meet,
    // so a word that changes needs no other drawn again.
    CRect box;

    bool operator==(const TimeWord& other) const {
        return text == other.text && cell.x == other.cell.x && cell.y == other.cell.y;
    }
};

// The words of the time of day as one panel font measures them, by word
// (hour, minute, second) and number: each word is made and measured the
// first time it is shown, then only looked up: a second copies its three.
class TimeWordTable {
  public:
    // What a word keeps: the text, its cell's width and its box within the
    // cell (at 0, 0).
    struct Measured {
        std::string text;  // UTF-8
        int advance = 0;
        CRect box;
    };

    // Word `which` of `snapshot`'s time of day, measured on `dc` in its
    // current font if it is not kept; a number no day has is measured each
    // time.
    const Measured& Word(CDC& dc, const ClockSnapshot& snapshot, size_t which);
    // Forgets every word, as when the panel font may have changed.
    void Clear();

  private:
    // Hours, minutes and seconds of a day are numbered below this.
    static constexpr int32_t kNumbers = 60;
    std::array<std::array<std::optional<Measured>, kNumbers>, 3> kept_;
    Measured odd_;
};

// Puts in `words` the words of `snapshot`'s time of day, right-aligned at
// `right` with their top at `top`, from `table`, which measures on `dc` in
// its current font, the panel font. The panel font's glyphs lie within their
// cells, so a word's box holds all its ink. What `words` held is written
// over, its storage kept.
void PlaceTimeWords(CDC& dc, int right, int top, const ClockSnapshot& snapshot,
                    TimeWordTable& table, std::vector<TimeWord>& words);

// The hour, minute or second hand: a line in the dial pen from the centre to
// the centre plus `tip`.
struct TimeHand {
    CPoint tip;
    // Hold every pixel the pen covers: bands six dozen pixels long
    // (kHandBand) along the line's longer direction, so a slanted hand of the
    // usual face lies in one or two boxes and a long one needs well under the
    // box around it
    // (each box is a copy, a clip and a request, which cost more than its
    // pixels: a second took a fifth fewer instructions than with bands of
    // two dozen). Within the client.
    std::vector<CRect> boxes;

    bool operator==(const TimeHand& other) const {
        return tip.x == other.tip.x && tip.y == other.tip.y;
    }
};

// Hour, minute and second, in the order they are drawn.
using TimeHands = std::array<TimeHand, 3>;

// Adds to `boxes` boxes that hold every pixel of a line from `from` to `to`
// drawn with a pen `penWidth` wide, within `client`: bands `band` pixels long
// along the line's longer direction.
void LineBoxes(CPoint from, CPoint to, int penWidth, const CRect& client, int band,
               std::vector<CRect>& boxes);
// The band of a time hand's boxes.
constexpr int kHandBand = 72;

// Puts in `hands` where the time hands of `snapshot` lie on `layout` with a
// pen `penWidth` wide. A hand whose tip `before` already has keeps its boxes;
// the second hand's sixty tips are kept in `secondTips`, made for this layout.
// What `hands` held is written over, its storage kept.
void PlaceTimeHands(const ClockSnapshot& snapshot, const FaceLayout& layout, int penWidth,
                    const std::array<CPoint, 60>& secondTips, const TimeHands& before,
                    TimeHands& hands);
// The second hand's tips for each second of a minute on `layout`.
std::array<CPoint, 60> SecondHandTips(const FaceLayout& layout);

// Puts in `distinct` (written over) each box of `boxes` once, none that
// another holds.
void DistinctBoxes(const std::vector<CRect>& boxes, std::vector<CRect>& distinct);
// `boxes` with those that lie mostly over each other merged: two become the
// box around both where it holds no more pixels than the two together. Each
// box is a copy and a request, which cost more than its pixels.
std::vector<CRect> MergedBoxes(std::vector<CRect> boxes);
// The box around those of `boxes` that cross any of `crossing`; empty when
// none does.
CRect AroundCrossing(const std::vector<CRect>& boxes, const std::vector<CRect>& crossing);
// Whether any of `boxes` intersects `box`.
bool IntersectsAny(const std::vector<CRect>& boxes, const CRect& box);
