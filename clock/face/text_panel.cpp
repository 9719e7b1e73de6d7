#include "clock/face/text_panel.h"

#include <cstddef>
#include <string_view>

#include "clock/face/item_colors.h"

namespace {

constexpr std::string_view kVersionText = "2.0.6.2";
constexpr std::string_view kWebAddressText = ORBANEL_WEB_ADDRESS;
constexpr COLORREF kCornerColor = RGB(250, 160, 160);

void TextWithShadow(CDC& buffer, int x, int y, std::string_view text, COLORREF color) {
    buffer.SetTextColor(RGB(0, 0, 0));
    buffer.TextOutA(x + 1, y + 1, text);
    buffer.SetTextColor(color);
    buffer.TextOutA(x, y, text);
}

}  // namespace

CountdownLines FormatCountdownLines(const FaceItems& items) {
    CountdownLines lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (items.items[i]->textFlag != 1) continue;
        lines[i].present = true;
        lines[i].text = FormatCountdownLine(*items.items[i], items.countdowns[i]);
    }
    return lines;
}

void MeasureCountdownLines(CDC& windowDC, CountdownLines& lines) {
    for (CountdownLine& line : lines) {
        line.lineHeight = line.present ? windowDC.GetTextExtentPoint32A(line.text).cy : 0;
    }
}

void DrawTextPanel(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                   const ClockSnapshot& snapshot, const ColorSettings& settings) {
    const int left = clientRect.left, top = clientRect.top;
    const int right = clientRect.right, bottom = clientRect.bottom;

    int y = top;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].present) continue;
        TextWithShadow(buffer, left, y, lines[i].text, kItemColors[i]);
        y += lines[i].lineHeight;
    }

    buffer.SetTextColor(kCornerColor);
    const CSize web = buffer.GetTextExtentPoint32A(kWebAddressText);
    buffer.TextOutA(left, bottom - web.cy, kWebAddressText);
    const CSize version = buffer.GetTextExtentPoint32A(kVersionText);
    buffer.TextOutA(left, bottom - 2 * version.cy, kVersionText);

    const COLORREF dial = DialColor(settings);
    const std::string date = FormatDateText(snapshot);
    const std::string time = FormatTimeText(snapshot);
    const std::string weekday = WeekdayName(snapshot.weekday);
    const CSize dateSize = buffer.GetTextExtentPoint32A(date);
    const CSize timeSize = buffer.GetTextExtentPoint32A(time);
    const CSize weekdaySize = buffer.GetTextExtentPoint32A(weekday);
    TextWithShadow(buffer, right - dateSize.cx, bottom - dateSize.cy, date, dial);
    TextWithShadow(buffer, right - timeSize.cx, bottom - dateSize.cy - timeSize.cy, time, dial);
    TextWithShadow(buffer, right - weekdaySize.cx,
                   bottom - dateSize.cy - timeSize.cy - weekdaySize.cy, weekday, dial);
}
