#include "clock/face/incremental_face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clock/face/face_layers.h"
#include "clock/face/hands.h"
#include "clock/face/text_panel.h"

namespace {

bool IsEmpty(const CRect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

bool Intersects(const CRect& a, const CRect& b) {
    return !IsEmpty(a) && !IsEmpty(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

bool Contains(const CRect& outer, const CRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The words of a text with the spaces after them ("10時 ", " 8分 ", "30秒"):
// only the seconds' word changes in most seconds. A space byte is never part
// of a double-byte character.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] != ' ' && i + 1 < text.size()) {
            words.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    words.push_back(text.substr(start));
    return words;
}

// Boxes that hold the ink of a line from `a` to `b`, whose whole ink lies in
// `ink`: bands of about a dozen pixels across its longer direction, each as
// high as the line within it and as far as the ink reaches out of the line's
// own box at its ends (half the pen), plus a pixel. A long slanted hand
// needs a quarter of its box.
std::vector<CRect> LineBoxes(CPoint a, CPoint b, const CRect& ink) {
    if (IsEmpty(ink)) return {};
    const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    // Along the longer direction (u) and across it (v).
    const auto u = [&](CPoint p) { return xMajor ? p.x : p.y; };
    const auto v = [&](CPoint p) { return xMajor ? p.y : p.x; };
    const int inkU0 = xMajor ? ink.left : ink.top, inkU1 = xMajor ? ink.right : ink.bottom;
    const int inkV0 = xMajor ? ink.top : ink.left, inkV1 = xMajor ? ink.bottom : ink.right;
    const int lineU0 = std::min(u(a), u(b)), lineU1 = std::max(u(a), u(b));
    const int lineV0 = std::min(v(a), v(b)), lineV1 = std::max(v(a), v(b));
    const int reach =
        std::max({lineU0 - inkU0, inkU1 - 1 - lineU1, lineV0 - inkV0, inkV1 - 1 - lineV1, 0}) + 1;
    const double slope = u(b) == u(a) ? 0.0 : double(v(b) - v(a)) / (u(b) - u(a));
    const auto vAt = [&](int at) { return v(a) + slope * (std::clamp(at, lineU0, lineU1) - u(a)); };
    constexpr int kBand = 12;
    std::vector<CRect> boxes;
    for (int u0 = inkU0; u0 < inkU1; u0 += kBand) {
        const int u1 = std::min(u0 + kBand, inkU1);
        const double v0 = vAt(u0 - reach), v1 = vAt(u1 - 1 + reach);
        const int from = std::max(inkV0, static_cast<int>(std::floor(std::min(v0, v1))) - reach);
        const int to = std::min(inkV1, static_cast<int>(std::ceil(std::max(v0, v1))) + reach + 1);
        if (from >= to) continue;
        boxes.push_back(xMajor ? CRect{u0, from, u1, to} : CRect{from, u0, to, u1});
    }
    return boxes;
}

// Each box once; none that another holds.
std::vector<CRect> DistinctBoxes(const std::vector<CRect>& boxes) {
    std::vector<CRect> distinct;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CRect& box = boxes[i];
        if (IsEmpty(box)) continue;
        bool held = false;
        for (size_t j = 0; j < boxes.size() && !held; ++j) {
            held = j != i && Contains(boxes[j], box) && (!Contains(box, boxes[j]) || j < i);
        }
        if (!held) distinct.push_back(box);
    }
    return distinct;
}

}  // namespace

IncrementalFace::IncrementalFace() = default;
IncrementalFace::~IncrementalFace() = default;

std::vector<IncrementalFace::Sprite> IncrementalFace::PlaceSprites(CDC& dc,
                                                                   const ClockSnapshot& snapshot) {
    const FaceLayout& layout = layers_->Layout();
    const CRect client{0, 0, layout.clientWidth, layout.clientHeight};
    // The time of day word by word, each where it stands in the whole text,
    // which is as wide as its words together: exact for fonts that do not
    // kern across a space, as the face's panel font does not. No new text is
    // laid out in an ordinary second.
    std::vector<std::string> words = Words(FormatTimeText(snapshot));
    std::vector<int> widths;
    CSize whole{0, 0};
    for (const std::string& word : words) {
        const CSize size = dc.GetTextExtentPoint32A(word);
        widths.push_back(size.cx);
        whole = {whole.cx + size.cx, std::max(whole.cy, size.cy)};
    }
    const int dateHeight = dc.GetTextExtentPoint32A(FormatDateText(snapshot)).cy;
    CPoint at = RightAligned(client, whole, dateHeight);
    std::vector<Sprite> sprites;
    for (size_t i = 0; i < words.size(); ++i) {
        sprites.push_back({std::move(words[i]), at, {}});
        at.x += widths[i];
    }
    const HandOffsets hands = ComputeHandOffsets(snapshot, layout);
    for (CPoint offset : {hands.hour, hands.minute, hands.second}) {
        sprites.push_back({"", offset, {}});
    }
    return sprites;
}

// The words, all their shadows first as in the whole text, then the words.
void IncrementalFace::DrawWords(CDC& dc, const std::vector<const Sprite*>& words) {
    dc.SetTextColor(RGB(0, 0, 0));
    for (const Sprite* word : words) dc.TextOutA(word->at.x + 1, word->at.y + 1, word->text);
    dc.SetTextColor(layers_->DialColor());
    for (const Sprite* word : words) dc.TextOutA(word->at.x, word->at.y, word->text);
}

void IncrementalFace::DrawHands(CDC& dc, const std::vector<const Sprite*>& hands) {
    for (const Sprite* hand : hands) DrawHand(dc, layers_->DialPen(), layers_->Layout(), hand->at);
    dc.SelectStockObject(BLACK_PEN);
}

// Where a sprite's pixels lie, found by drawing it on the window DC the first
// time: every box that it is drawn in is put together again afterwards. A
// day's second hand and words come round again and again.
const std::vector<CRect>& IncrementalFace::Measure(CDC& dc, const Sprite& sprite) {
    std::string key = sprite.text;
    key.append(reinterpret_cast<const char*>(&sprite.at), sizeof sprite.at);
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    if (measured_.size() >= kMeasuredLimit) measured_.clear();

    dc.SetBoundsRect(nullptr, DCB_ENABLE | DCB_RESET);
    if (sprite.IsWord()) {
        DrawWords(dc, {&sprite});
    } else {
        DrawHands(dc, {&sprite});
    }
    CRect ink;
    dc.GetBoundsRect(&ink, DCB_RESET);
    dc.SetBoundsRect(nullptr, DCB_DISABLE);
    std::vector<CRect> boxes{ink};
    if (!sprite.IsWord()) {
        const FaceLayout& layout = layers_->Layout();
        const CPoint center{layout.centerX, layout.centerY};
        boxes = LineBoxes(center, {center.x + sprite.at.x, center.y + sprite.at.y}, ink);
    }
    return measured_.emplace(std::move(key), std::move(boxes)).first->second;
}

void IncrementalFace::Paint(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                            const ColorSettings& settings, const ScheduleItem& firstItem,
                            const OtherScheduleItems& otherItems) {
    std::vector<CRect> boxes;
    const auto add = [&boxes](const std::vector<CRect>& more) {
        boxes.insert(boxes.end(), more.begin(), more.end());
    };
    // Compared where they stand: copying the items every second costs more.
    const LayerInputs& was = inputs_;
    const bool same = layers_ && was.clientWidth == clientRect.Width() &&
                      was.clientHeight == clientRect.Height() && was.year == snapshot.year &&
                      was.month == snapshot.month && was.day == snapshot.day &&
                      was.weekday == snapshot.weekday && was.dialColor == DialColor(settings) &&
                      was.firstItem == firstItem && was.otherItems == otherItems;
    if (!same) {
        layers_.reset();  // the old layers go before the new ones are made
        layers_ = std::make_unique<FaceLayers>(windowDC, clientRect, snapshot, settings, firstItem,
                                               otherItems);
        inputs_ = {clientRect.Width(),  clientRect.Height(), snapshot.year,
                   snapshot.month,      snapshot.day,        snapshot.weekday,
                   DialColor(settings), firstItem,           otherItems};
        sprites_.clear();   // so every word and hand is drawn on the new still face
        measured_.clear();  // boxes of sprites on the old layout
    }

    // What moved is drawn where it was and where it is now; a word that did
    // not move but shares one of those boxes is drawn again too, so that each
    // box is put together whole, in the paint pass's order. The time hands are
    // drawn again whole every second, after everything else: they lie over
    // every other part in one opaque colour, so where nothing was copied they
    // put back the pixels that are already there, and their boxes need not be
    // copied because they cross a moving hand at the centre. The words are
    // drawn in the panel font, the DC's own, without a background.
    windowDC.SetBkMode(TRANSPARENT);
    std::vector<Sprite> next = PlaceSprites(windowDC, snapshot);
    const bool sameSprites = next.size() == sprites_.size();
    if (!sameSprites) {
        for (const Sprite& old : sprites_) add(old.boxes);
    }
    std::vector<bool> chosen(next.size(), false);
    for (size_t i = 0; i < next.size(); ++i) {
        if (sameSprites && next[i] == sprites_[i]) {
            next[i].boxes = std::move(sprites_[i].boxes);
            continue;
        }
        if (sameSprites) add(sprites_[i].boxes);
        next[i].boxes = Measure(windowDC, next[i]);
        add(next[i].boxes);
        chosen[i] = true;
    }
    for (bool added = true; added;) {
        added = false;
        for (size_t i = 0; i < next.size(); ++i) {
            if (chosen[i] || !next[i].IsWord()) continue;
            const std::vector<CRect>& own = next[i].boxes;
            const bool shares = std::any_of(own.begin(), own.end(), [&](const CRect& box) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&](const CRect& b) { return Intersects(b, box); });
            });
            if (shares) {
                add(own);
                chosen[i] = added = true;
            }
        }
    }
    sprites_ = std::move(next);

    copied_ = DistinctBoxes(boxes);
    std::vector<const Sprite*> words, hands;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        if (!sprites_[i].IsWord()) {
            hands.push_back(&sprites_[i]);
        } else if (chosen[i]) {
            words.push_back(&sprites_[i]);
        }
    }
    // Where a word is drawn the box is built up in order, under the word and
    // over it; anywhere else the still face is all there is under the hands.
    std::vector<const CRect*> underWords;
    for (const CRect& box : copied_) {
        const bool word = std::any_of(words.begin(), words.end(), [&](const Sprite* w) {
            return std::any_of(w->boxes.begin(), w->boxes.end(),
                               [&](const CRect& b) { return Intersects(b, box); });
        });
        if (word) {
            underWords.push_back(&box);
            layers_->CopyUnder(windowDC, box);
        } else {
            layers_->CopyStill(windowDC, box);
        }
    }
    DrawWords(windowDC, words);
    for (const CRect* box : underWords) layers_->CopyOver(windowDC, *box);
    DrawHands(windowDC, hands);
}
