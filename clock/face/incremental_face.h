#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "clock/calendar/clock_snapshot.h"
#include "clock/face/face_layout.h"
#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "platform/gdi/gdi.h"

class FaceLayers;

// The clock face as the running clock shows it: the same picture as
// PaintClockFace, drawn in parts. What does not move within a day is kept in
// two layers, the one under the time of day (white, countdown lines, corner
// lines, date) and the one over it (weekday, numerals, dial, item marks,
// yellow and green hands); they are rebuilt when what they show changes (the
// client size, the date, the dial colour or an item). Each second only the
// boxes where the words of the time of day and the hour, minute and second
// hands were and are are put together again on the window DC, from the
// layers and those words and hands.
class IncrementalFace {
  public:
    IncrementalFace();
    ~IncrementalFace();
    IncrementalFace(const IncrementalFace&) = delete;
    IncrementalFace& operator=(const IncrementalFace&) = delete;

    // Brings `windowDC`, which shows what the last call put there, to the face
    // of `snapshot` for this client rectangle (left and top 0) and these
    // contents of the two files. The first call, and any that builds the
    // layers again, draws the whole client area.
    void Paint(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
               const ColorSettings& settings, const ScheduleItem& firstItem,
               const OtherScheduleItems& otherItems);

    // The boxes that the last Paint put together on the window DC.
    const std::vector<CRect>& CopiedBoxes() const { return copied_; }

  private:
    // What the layers show: when any of it changes they are rebuilt.
    struct LayerInputs {
        int32_t clientWidth = 0, clientHeight = 0;
        int32_t year = 0, month = 0, day = 0, weekday = 0;
        COLORREF dialColor = 0;
        ScheduleItem firstItem;
        OtherScheduleItems otherItems;
    };

    // A word of the time of day or a time hand: what decides its pixels, and
    // boxes that hold them where it was last drawn.
    struct Sprite {
        std::string text;  // a word, or empty for a hand
        CPoint at;         // the word's top-left corner, or the hand's offset

        std::vector<CRect> boxes;

        bool IsWord() const { return !text.empty(); }
        bool operator==(const Sprite& other) const {
            return text == other.text && at.x == other.at.x && at.y == other.at.y;
        }
    };

    std::vector<Sprite> PlaceSprites(CDC& dc, const ClockSnapshot& snapshot);
    void DrawWords(CDC& dc, const std::vector<const Sprite*>& words);
    void DrawHands(CDC& dc, const std::vector<const Sprite*>& hands);
    const std::vector<CRect>& Measure(CDC& dc, const Sprite& sprite);

    LayerInputs inputs_;
    std::unique_ptr<FaceLayers> layers_;
    std::vector<Sprite> sprites_;  // the words of the time of day, then three hands
    // Boxes of sprites drawn before on these layers, by what they show.
    static constexpr size_t kMeasuredLimit = 512;
    std::unordered_map<std::string, std::vector<CRect>> measured_;
    std::vector<CRect> copied_;
};
