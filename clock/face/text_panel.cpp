#include "clock/face/text_panel.h"

#include <cstddef>
#include <string_view>

#include "clock/face/item_styles.h"

namespace {

constexpr std::string_view kVersionText = ORBANEL_VERSION;
constexpr std::string_view kWebAddressText = ORBANEL_WEB_ADDRESS;
constexpr COLORREF kCornerColor = RGB(250, 160, 160);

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

CPoint RightAligned(const CRect& clientRect, CSize size, int above) {
    return {clientRect.right - size.cx, clientRect.bottom - above - size.cy};
}

DigitalTexts PlaceDigitalTexts(CDC& dc, const CRect& clientRect, const ClockSnapshot& snapshot) {
    DigitalTexts texts{{WeekdayName(snapshot.weekday), {}},
                       {FormatTimeText(snapshot), {}},
                       {FormatDateText(snapshot), {}}};
    const CSize date = dc.GetTextExtentPoint32A(texts.date.text);
    const CSize time = dc.GetTextExtentPoint32A(texts.time.text);
    const CSize weekday = dc.GetTextExtentPoint32A(texts.weekday.text);
    texts.date.position = RightAligned(clientRect, date, 0);
    texts.time.position = RightAligned(clientRect, time, date.cy);
    texts.weekday.position = RightAligned(clientRect, weekday, date.cy + time.cy);
    return texts;
}

void DrawShadowedText(CDC& buffer, const PanelText& text, COLORREF color) {
    buffer.SetTextColor(RGB(0, 0, 0));
    buffer.TextOutA(text.position.x + 1, text.position.y + 1, text.text);
    buffer.SetTextColor(color);
    buffer.TextOutA(text.position.x, text.position.y, text.text);
}

void DrawPanelUnderTime(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                        const PanelText& date, COLORREF dial) {
    const int left = clientRect.left, top = clientRect.top, bottom = clientRect.bottom;

    int y = top;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].present) continue;
        DrawShadowedText(buffer, {lines[i].text, {left, y}}, kItemStyles[i].color);
        y += lines[i].lineHeight;
    }

    buffer.SetTextColor(kCornerColor);
    const CSize web = buffer.GetTextExtentPoint32A(kWebAddressText);
    buffer.TextOutA(left, bottom - web.cy, kWebAddressText);
    const CSize version = buffer.GetTextExtentPoint32A(kVersionText);
    buffer.TextOutA(left, bottom - 2 * version.cy, kVersionText);

    DrawShadowedText(buffer, date, dial);
}

void DrawTextPanel(CDC& buffer, const CRect& clientRect, const CountdownLines& lines,
                   const ClockSnapshot& snapshot, const ColorSettings& settings) {
    const COLORREF dial = DialColor(settings);
    const DigitalTexts digital = PlaceDigitalTexts(buffer, clientRect, snapshot);
    DrawPanelUnderTime(buffer, clientRect, lines, digital.date, dial);
    DrawShadowedText(buffer, digital.time, dial);
    DrawShadowedText(buffer, digital.weekday, dial);
}
