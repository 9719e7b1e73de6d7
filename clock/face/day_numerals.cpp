#include "clock/face/day_numerals.h"

#include <cstddef>

#include "common/text_format.h"

std::array<int32_t, 6> DayNumeralValues(int32_t dim) {
    return {dim,
            (dim * 10 / 2 + 5) / 10,
            (dim * 10 / 3 + 5) / 10,
            (dim * 20 / 3 + 5) / 10,
            (dim * 10 / 6 + 5) / 10,
            (dim * 50 / 6 + 5) / 10};
}

namespace {

// A real coordinate and its shadow's, each truncated once; the shadow adds its
// pixel before the truncation.
struct Place {
    double x;
    double y;

    DayNumeral At(std::string text) const {
        return {std::move(text),
                {static_cast<int>(x), static_cast<int>(y)},
                {static_cast<int>(x + 1), static_cast<int>(y + 1)}};
    }
};

}  // namespace

std::array<DayNumeral, 6> PlaceDayNumerals(CDC& windowDC, const ClockSnapshot& snapshot,
                                           const FaceLayout& layout) {
    const std::array<int32_t, 6> values = DayNumeralValues(snapshot.daysInMonth);
    std::array<std::string, 6> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = FormatText("%2d", {values[i]});

    const CSize size1 = windowDC.GetTextExtentPoint32A(texts[0]);
    const CSize size4 = windowDC.GetTextExtentPoint32A(texts[3]);
    const CSize size5 = windowDC.GetTextExtentPoint32A(texts[4]);
    const CSize size6 = windowDC.GetTextExtentPoint32A(texts[5]);

    const int halfWidth = layout.clientWidth / 2;
    const double center = 0.57 * layout.clientHeight;
    const double r = layout.outerRadius;
    const int x12 = halfWidth - size1.cx / 2;
    return {
        Place{static_cast<double>(x12), center - r - size1.cy}.At(texts[0]),
        Place{static_cast<double>(x12), center + r}.At(texts[1]),
        Place{halfWidth + r * 1.7320508 / 2, center + r * 0.5}.At(texts[2]),
        Place{halfWidth - r * 1.7320508 / 2 - 2 * size4.cx, center + r * 0.5}.At(texts[3]),
        Place{halfWidth + r * 1.7320508 / 2, center - r * 0.5 - size5.cy}.At(texts[4]),
        Place{halfWidth - r * 1.7320508 / 2 - 2 * size6.cx, center - r * 0.5 - size6.cy}.At(
            texts[5]),
    };
}

BOOL CreateNumeralFont(CFont& font) {
    static constexpr char kFace[] = "MS ゴシック";
    return font.CreateFontA(20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                            kFace);
}

void DrawDayNumerals(CDC& buffer, CDC& windowDC, CFont& numeralFont, const ClockSnapshot& snapshot,
                     const FaceLayout& layout) {
    buffer.SelectObject(&numeralFont);
    for (const DayNumeral& numeral : PlaceDayNumerals(windowDC, snapshot, layout)) {
        buffer.SetTextColor(RGB(0, 0, 0));
        buffer.TextOutA(numeral.shadow.x, numeral.shadow.y, numeral.text);
        buffer.SetTextColor(RGB(0, 255, 0));
        buffer.TextOutA(numeral.position.x, numeral.position.y, numeral.text);
    }
    buffer.SelectStockObject(SYSTEM_FONT);
}
