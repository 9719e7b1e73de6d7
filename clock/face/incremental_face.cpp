#include "clock/face/incremental_face.h"

#include <algorithm>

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

std::vector<IncrementalFace::Sprite> IncrementalFace::PlaceSprites(const ClockSnapshot& snapshot) {
    CDC& frame = layers_->Frame();
    const FaceLayout& layout = layers_->Layout();
    const CRect client{0, 0, layout.clientWidth, layout.clientHeight};
    // Each word where it stands in the whole text, which is placed by its
    // measured width: exact for fonts that do not kern across a space, as the
    // face's panel font does not.
    const PanelText time = PlaceDigitalTexts(frame, client, snapshot).time;
    std::vector<Sprite> sprites;
    std::string before;
    for (std::string& word : Words(time.text)) {
        const int x =
            time.position.x + (before.empty() ? 0 : frame.GetTextExtentPoint32A(before).cx);
        before += word;
        sprites.push_back({std::move(word), {x, time.position.y}, {}});
    }
    const HandOffsets hands = ComputeHandOffsets(snapshot, layout);
    for (CPoint offset : {hands.hour, hands.minute, hands.second})
        sprites.push_back({"", offset, {}});
    return sprites;
}

// The words, all their shadows first as in the whole text, then the words.
void IncrementalFace::DrawWords(const std::vector<const Sprite*>& words) {
    CDC& frame = layers_->Frame();
    frame.SetTextColor(RGB(0, 0, 0));
    for (const Sprite* word : words) frame.TextOutA(word->at.x + 1, word->at.y + 1, word->text);
    frame.SetTextColor(layers_->DialColor());
    for (const Sprite* word : words) frame.TextOutA(word->at.x, word->at.y, word->text);
}

void IncrementalFace::DrawHands(const std::vector<const Sprite*>& hands) {
    CDC& frame = layers_->Frame();
    for (const Sprite* hand : hands)
        DrawHand(frame, layers_->DialPen(), layers_->Layout(), hand->at);
    frame.SelectStockObject(BLACK_PEN);
}

// Where a sprite's pixels lie, found by drawing it on the frame: every box
// that it is drawn in is put together again before anything is copied.
CRect IncrementalFace::Measure(const Sprite& sprite) {
    CDC& frame = layers_->Frame();
    frame.SetBoundsRect(nullptr, DCB_ENABLE | DCB_RESET);
    if (sprite.IsWord()) {
        DrawWords({&sprite});
    } else {
        DrawHands({&sprite});
    }
    CRect box;
    frame.GetBoundsRect(&box, DCB_RESET);
    frame.SetBoundsRect(nullptr, DCB_DISABLE);
    return box;
}

void IncrementalFace::Paint(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                            const ColorSettings& settings, const ScheduleItem& firstItem,
                            const OtherScheduleItems& otherItems) {
    const LayerInputs inputs{clientRect.Width(),  clientRect.Height(), snapshot.year,
                             snapshot.month,      snapshot.day,        snapshot.weekday,
                             DialColor(settings), firstItem,           otherItems};
    std::vector<CRect> boxes;
    if (!layers_ || !(inputs == inputs_)) {
        layers_.reset();  // the old layers go before the new ones are made
        layers_ = std::make_unique<FaceLayers>(windowDC, clientRect, snapshot, settings, firstItem,
                                               otherItems);
        inputs_ = inputs;
        sprites_.clear();
        boxes.push_back(clientRect);
    }

    // What moved is drawn where it was and where it is now; what did not move
    // but shares one of those boxes is drawn again too, so that each box is
    // put together whole, in the paint pass's order.
    std::vector<Sprite> next = PlaceSprites(snapshot);
    const bool sameSprites = next.size() == sprites_.size();
    if (!sameSprites) {
        for (const Sprite& old : sprites_) boxes.push_back(old.box);
    }
    std::vector<bool> chosen(next.size(), false);
    for (size_t i = 0; i < next.size(); ++i) {
        if (sameSprites && next[i] == sprites_[i]) {
            next[i].box = sprites_[i].box;
            continue;
        }
        if (sameSprites) boxes.push_back(sprites_[i].box);
        next[i].box = Measure(next[i]);
        boxes.push_back(next[i].box);
        chosen[i] = true;
    }
    for (bool added = true; added;) {
        added = false;
        for (size_t i = 0; i < next.size(); ++i) {
            if (chosen[i]) continue;
            const CRect& box = next[i].box;
            if (std::any_of(boxes.begin(), boxes.end(),
                            [&](const CRect& b) { return Intersects(b, box); })) {
                boxes.push_back(box);
                chosen[i] = added = true;
            }
        }
    }
    sprites_ = std::move(next);

    copied_ = DistinctBoxes(boxes);
    std::vector<const Sprite*> words, hands;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        if (chosen[i]) (sprites_[i].IsWord() ? words : hands).push_back(&sprites_[i]);
    }
    for (const CRect& box : copied_) layers_->CopyUnder(box);
    DrawWords(words);
    for (const CRect& box : copied_) layers_->CopyOver(box);
    DrawHands(hands);

    CDC& frame = layers_->Frame();
    for (const CRect& box : copied_) {
        windowDC.StretchBlt(box.left, box.top, box.Width(), box.Height(), &frame, box.left, box.top,
                            box.Width(), box.Height(), SRCCOPY);
    }
}
