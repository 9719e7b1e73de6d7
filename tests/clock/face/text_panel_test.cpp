#include "clock/face/text_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "clock/face/paint_pass.h"
#include "platform/gdi/gdi_image_dc.h"
#include "tests/clock/face/face_files.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDial = RGB(0, 0, 160);
constexpr COLORREF kCorner = RGB(250, 160, 160);

// Friday 15 June 2007, 10:08:30.
const ClockSnapshot kToday = MakeClockSnapshot(2007, 6, 15, 10, 8, 30, 6);

struct PlacedText {
    int x;
    int y;
    std::string utf8;
    COLORREF color;
    bool shadow;  // black, one pixel right and down, drawn first
};

// The frame shows the texts, drawn in the order given, pixel for pixel as they
// look drawn alone on white, over the whole box of each text and its shadow.
void ExpectTexts(CImageDC& frame, int width, int height, const std::vector<PlacedText>& texts) {
    CImageDC alone(width, height);
    alone.SetBkMode(TRANSPARENT);
    for (const PlacedText& t : texts) {
        const std::string text = t.utf8;
        if (t.shadow) {
            alone.SetTextColor(kBlack);
            alone.TextOutA(t.x + 1, t.y + 1, text);
        }
        alone.SetTextColor(t.color);
        alone.TextOutA(t.x, t.y, text);
    }
    for (const PlacedText& t : texts) {
        SCOPED_TRACE(testing::Message() << t.utf8 << " at " << t.x << ", " << t.y);
        const CSize size = alone.GetTextExtentPoint32A(t.utf8);
        ASSERT_GT(CountColor(alone, t.x, t.y, t.x + size.cx, t.y + size.cy, t.color), 10);
        int different = 0;
        for (int y = t.y; y < t.y + size.cy + 1; ++y) {
            for (int x = t.x; x < t.x + size.cx + 1; ++x) {
                different += PixelAt(frame, x, y) != PixelAt(alone, x, y);
            }
        }
        EXPECT_EQ(different, 0);
    }
}

ItemLines Item(const char* label, const char* mark, const char* text, const char* month,
               const char* day) {
    return {label, mark, text, "2007", month, day};
}

const ItemLines kEmpty{};

class TextPanel : public testing::Test {
  protected:
    TempFolder folder_;
    FilesRead files_;
};

TEST_F(TextPanel, LinesCloseUpInItemOrder) {
    struct Line {
        int y;
        const char* text;
        COLORREF color;
    };
    struct Case {
        const char* name;
        std::vector<ItemLines> items;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"only item 3 has a line: at the very top",
         {kEmpty, kEmpty, Item("旅行", "0", "1", "8", "15")},
         {{0, "8月15日 旅行まで 2ヶ月 0日", RGB(255, 255, 0)}}},
        {"items 1 and 3: item 3 right below item 1",
         {Item("会議", "1", "1", "6", "20"), Item("無し", "1", "0", "7", "1"),
          Item("旅行", "0", "1", "8", "15")},
         {{0, "6月20日 会議まで 5日間", RGB(255, 0, 0)},
          {16, "8月15日 旅行まで 2ヶ月 0日", RGB(255, 255, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScheduleFile(c.items);
        CImageDC frame(292, 406);
        PaintFromFiles(frame, {0, 0, 292, 406}, kToday, files_);
        std::vector<PlacedText> texts;
        for (const Line& line : c.lines) texts.push_back({0, line.y, line.text, line.color, true});
        ExpectTexts(frame, 292, 406, texts);
        // Nothing below them: item 2's line is absent and leaves no gap.
        const int below = static_cast<int>(c.lines.size()) * 16 + 1;
        EXPECT_EQ(Colors(frame, 292, 90).count(RGB(255, 150, 0)), 0u);
        EXPECT_EQ(CountColor(frame, 0, below, 292, 90, RGB(255, 0, 0)), 0);
        EXPECT_EQ(CountColor(frame, 0, below, 292, 90, RGB(255, 255, 0)), 0);
    }
}

TEST_F(TextPanel, SevenLinesStackInSevenColours) {
    const char* labels[] = {"一", "二", "三", "四", "五", "六", "七"};
    std::vector<ItemLines> items;
    for (const char* label : labels) items.push_back(Item(label, "0", "1", "6", "20"));
    WriteScheduleFile(items);
    CImageDC frame(600, 800);
    PaintFromFiles(frame, {0, 0, 600, 800}, kToday, files_);
    const COLORREF colors[] = {RGB(255, 0, 0),   RGB(255, 150, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                               RGB(0, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 255)};
    std::vector<PlacedText> texts;
    for (int k = 0; k < 7; ++k) {
        texts.push_back(
            {0, 16 * k, std::string("6月20日 ") + labels[k] + "まで 5日間", colors[k], true});
    }
    ExpectTexts(frame, 600, 800, texts);
}

TEST_F(TextPanel, CornerTexts) {
    WriteDialColor(0, 0, 160);
    CImageDC frame(292, 406);
    PaintFromFiles(frame, {0, 0, 292, 406}, kToday, files_);
    // Unifont: digits and spaces 8 wide, kanji 16, every text 16 high.
    ExpectTexts(frame, 292, 406,
                {{292 - 128, 406 - 16, "2007年  6月 15日", kDial, true},
                 {292 - 112, 406 - 32, "10時  8分 30秒", kDial, true},
                 {292 - 48, 406 - 48, "金曜日", kDial, true}});
    ExpectTexts(frame, 292, 406,
                {{0, 406 - 16, ORBANEL_WEB_ADDRESS, kCorner, false},
                 {0, 406 - 32, ORBANEL_VERSION, kCorner, false}});
}

TEST_F(TextPanel, WithoutTheSettingsFileTheDigitalTextsAreBlack) {
    CImageDC frame(292, 406);
    const ClockSnapshot sunday = MakeClockSnapshot(2007, 6, 10, 0, 0, 9, 1);
    PaintFromFiles(frame, {0, 0, 292, 406}, sunday, files_);
    ExpectTexts(frame, 292, 406,
                {{292 - 128, 406 - 16, "2007年  6月 10日", kBlack, true},
                 {292 - 112, 406 - 32, " 0時  0分  9秒", kBlack, true},
                 {292 - 48, 406 - 48, "日曜日", kBlack, true}});
}

TEST_F(TextPanel, LongLineIsCutAtTheRightEdge) {
    WriteScheduleFile({Item(std::string(200, 'x').c_str(), "0", "1", "6", "20")});
    CImageDC frame(292, 406);
    PaintFromFiles(frame, {0, 0, 292, 406}, kToday, files_);
    EXPECT_GT(CountColor(frame, 280, 0, 292, 16, RGB(255, 0, 0)), 0);
    EXPECT_EQ(CountColor(frame, 0, 17, 292, 90, RGB(255, 0, 0)), 0);  // no second row
}

TEST(CountdownLines, MeasuredInThePanelFontAndZeroWhenAbsent) {
    CImageDC window(10, 10);
    ScheduleItem shown;
    shown.textFlag = 1;
    shown.monthText = "6";
    shown.dayText = "20";
    OtherScheduleItems others;
    others[1] = shown;
    const FaceItems items = CountDownItems(shown, others, kToday);
    CountdownLines lines = FormatCountdownLines(items);
    MeasureCountdownLines(window, lines);
    EXPECT_TRUE(lines[0].present);
    EXPECT_EQ(lines[0].lineHeight, 16);
    EXPECT_FALSE(lines[1].present);
    EXPECT_EQ(lines[1].lineHeight, 0);
    EXPECT_TRUE(lines[2].present);
    EXPECT_EQ(lines[2].lineHeight, 16);
    EXPECT_EQ(lines[2].text, lines[0].text);
}

}  // namespace
