#include "clock/face/time_of_day.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "clock/face/face_offset.h"
#include "clock/face/hands.h"

namespace {

bool Contains(const CRect& outer, const CRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

int64_t Area(const CRect& r) {
    return int64_t{r.Width()} * r.Height();
}

}  // namespace

bool IntersectsAny(const std::vector<CRect>& boxes, const CRect& box) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const CRect& b) {
        CRect shared;
        return shared.IntersectRect(b, box);
    });
}

namespace {

// A word's cell and the box of its text without the spaces around it, with
// room for its shadow, one pixel right and down: all its ink.
TimeWordTable::Measured Measure(CDC& dc, std::string text) {
    TimeWordTable::Measured word;
    const CSize cell = dc.GetTextExtentPoint32A(text);
    word.advance = cell.cx;
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
        const size_t end = text.find_last_not_of(' ') + 1;
        const int left = first == 0 ? 0 : dc.GetTextExtentPoint32A(text.substr(0, first)).cx;
        const int width = first == 0 && end == text.size()
                              ? cell.cx
                              : dc.GetTextExtentPoint32A(text.substr(first, end - first)).cx;
        word.box = {left, 0, left + width + 1, cell.cy + 1};
    }
    word.text = std::move(text);
    return word;
}

}  // namespace

const TimeWordTable::Measured& TimeWordTable::Word(CDC& dc, const ClockSnapshot& snapshot,
                                                   size_t which) {
    // Each word is made from its own number alone.
    const int32_t number = std::array{snapshot.hour, snapshot.minute, snapshot.second}[which];
    const auto make = [&] { return Measure(dc, std::move(FormatTimeWords(snapshot)[which])); };
    if (number < 0 || number >= kNumbers) return odd_ = make();
    std::optional<Measured>& kept = kept_[which][static_cast<size_t>(number)];
    if (!kept) kept = make();
    return *kept;
}

void TimeWordTable::Clear() {
    for (auto& words : kept_) words.fill(std::nullopt);
}

void PlaceTimeWords(CDC& dc, int right, int top, const ClockSnapshot& snapshot,
                    TimeWordTable& table, std::vector<TimeWord>& words) {
    // Each word where it stands in the whole text, which is as wide as its
    // words together: exact for fonts that do not kern across a space, as
    // the panel font does not.
    words.resize(std::tuple_size_v<TimeWords>);
    int whole = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const TimeWordTable::Measured& measured = table.Word(dc, snapshot, i);
        TimeWord& word = words[i];
        word.text = measured.text;
        word.advance = measured.advance;
        word.box = measured.box;
        whole += word.advance;
    }
    int x = right - whole;
    for (TimeWord& word : words) {
        word.cell = {x, top};
        word.box.OffsetRect(x, top);
        x += word.advance;
    }
}

void LineBoxes(CPoint from, CPoint to, int penWidth, const CRect& client, int band,
               std::vector<CRect>& boxes) {
    // How far the pen's ink reaches out of the line's own box: half the pen
    // at the round ends, and a pixel for rounding on either side.
    const int reach = penWidth / 2 + 2;
    const bool xMajor = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    // Along the longer direction (u) and across it (v).
    const auto u = [&](CPoint p) { return xMajor ? p.x : p.y; };
    const auto v = [&](CPoint p) { return xMajor ? p.y : p.x; };
    const int lineU0 = std::min(u(from), u(to)), lineU1 = std::max(u(from), u(to));
    const double slope = u(to) == u(from) ? 0.0 : double(v(to) - v(from)) / (u(to) - u(from));
    const auto vAt = [&](int at) {
        return v(from) + slope * (std::clamp(at, lineU0, lineU1) - u(from));
    };
    for (int u0 = lineU0 - reach; u0 <= lineU1 + reach; u0 += band) {
        const int u1 = std::min(u0 + band, lineU1 + reach + 1);
        const double v0 = vAt(u0 - reach), v1 = vAt(u1 - 1 + reach);
        const int first = static_cast<int>(std::floor(std::min(v0, v1))) - reach;
        const int last = static_cast<int>(std::ceil(std::max(v0, v1))) + reach + 1;
        const CRect band = xMajor ? CRect{u0, first, u1, last} : CRect{first, u0, last, u1};
        if (CRect inside; inside.IntersectRect(band, client)) boxes.push_back(inside);
    }
}

std::array<CPoint, 60> SecondHandTips(const FaceLayout& layout) {
    std::array<CPoint, 60> tips;
    for (int second = 0; second < 60; ++second) {
        tips[static_cast<size_t>(second)] = FaceOffset(second * 6, layout.secondHandLength);
    }
    return tips;
}

void PlaceTimeHands(const ClockSnapshot& snapshot, const FaceLayout& layout, int penWidth,
                    const std::array<CPoint, 60>& secondTips, const TimeHands& before,
                    TimeHands& hands) {
    const HandAngles angles = ComputeHandAngles(snapshot);
    const bool tabled = snapshot.second >= 0 && snapshot.second < 60;
    const std::array<CPoint, 3> tips = {
        FaceOffset(angles.hour, layout.hourHandLength),
        FaceOffset(angles.minute, layout.minuteHandLength),
        tabled ? secondTips[static_cast<size_t>(snapshot.second)]
               : FaceOffset(angles.second, layout.secondHandLength),
    };
    const CPoint center{layout.centerX, layout.centerY};
    const CRect client{0, 0, layout.clientWidth, layout.clientHeight};
    for (size_t i = 0; i < hands.size(); ++i) {
        hands[i].tip = tips[i];
        if (hands[i] == before[i]) {
            hands[i].boxes = before[i].boxes;
        } else {
            hands[i].boxes.clear();
            LineBoxes(center, {center.x + tips[i].x, center.y + tips[i].y}, penWidth, client,
                      kHandBand, hands[i].boxes);
        }
    }
}

void DistinctBoxes(const std::vector<CRect>& boxes, std::vector<CRect>& distinct) {
    distinct.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CRect& box = boxes[i];
        if (box.IsRectEmpty()) continue;
        bool held = false;
        for (size_t j = 0; j < boxes.size() && !held; ++j) {
            held = j != i && Contains(boxes[j], box) && (!Contains(box, boxes[j]) || j < i);
        }
        if (!held) distinct.push_back(box);
    }
}

std::vector<CRect> MergedBoxes(std::vector<CRect> boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size();) {
            CRect both;
            both.UnionRect(boxes[i], boxes[j]);
            if (!boxes[i].IsRectEmpty() && !boxes[j].IsRectEmpty() &&
                Area(both) <= Area(boxes[i]) + Area(boxes[j])) {
                boxes[i] = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                j = i + 1;  // the grown box may reach those passed over
            } else {
                ++j;
            }
        }
    }
    return boxes;
}

CRect AroundCrossing(const std::vector<CRect>& boxes, const std::vector<CRect>& crossing) {
    CRect around;
    for (const CRect& box : boxes) {
        if (!IntersectsAny(crossing, box)) continue;
        around.UnionRect(around, box);
    }
    return around;
}
