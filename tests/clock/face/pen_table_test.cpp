#include "clock/face/pen_table.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/gdi/gdi_image_dc.h"
#include "tests/platform/gdi/pixels.h"

namespace {

constexpr COLORREF kDial = RGB(10, 20, 30);

struct Stroke {
    int across;  // pixels of `color` across the line
    int along;   // pixels of `color` along 32 pixels of it
};

// A vertical line drawn with `pen` on white, read back.
Stroke StrokeOf(CPen& pen, COLORREF color) {
    CImageDC dc(40, 40);
    dc.SelectObject(&pen);
    dc.MoveToEx(20, 2);
    dc.LineTo(20, 38);
    dc.SelectStockObject(BLACK_PEN);
    return {CountColor(dc, 0, 20, 40, 21, color), CountColor(dc, 20, 4, 21, 36, color)};
}

TEST(PenTable, EachItemsPensDrawInItsColour) {
    PenTable pens(kDial);
    for (size_t i = 0; i < kItemStyles.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i + 1);
        ItemPens& item = pens.ItemPensAt(i);
        const COLORREF color = kItemStyles[i].color;
        const Stroke thick = StrokeOf(item.thick, color);
        EXPECT_EQ(thick.across, 3);
        EXPECT_EQ(thick.along, 32);
        const Stroke thin = StrokeOf(item.thin, color);
        EXPECT_EQ(thin.across, 1);
        EXPECT_EQ(thin.along, 32);
        // Dots with gaps that leave what lies beneath.
        const Stroke dotted = StrokeOf(item.dotted, color);
        EXPECT_EQ(dotted.across, 1);
        EXPECT_GT(dotted.along, 8);
        EXPECT_LT(dotted.along, 24);
    }
}

TEST(PenTable, HandAndDialPensDrawAtTheirWidths) {
    const struct {
        PenRole role;
        COLORREF color;
    } cases[] = {
        {PenRole::YellowHand, RGB(255, 255, 0)},
        {PenRole::GreenHand, RGB(0, 255, 0)},
        {PenRole::Dial, kDial},
    };
    PenTable pens(kDial);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(c.role));
        const Stroke stroke = StrokeOf(pens.Pen(c.role), c.color);
        EXPECT_EQ(stroke.across, PenTable::Width(c.role));
        EXPECT_EQ(stroke.along, 32);
    }
    EXPECT_GT(PenTable::Width(PenRole::YellowHand), PenTable::Width(PenRole::GreenHand));
}

TEST(ItemStyles, ColoursDifferAndBandsTouchEndToEndFromTheGreenHandsCircle) {
    EXPECT_DOUBLE_EQ(kItemStyles.front().bandFraction, 1.0);
    for (size_t i = 0; i < kItemStyles.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i + 1);
        EXPECT_NE(kItemStyles[i].color, RGB(255, 255, 255));  // white is see-through
        for (size_t j = i + 1; j < kItemStyles.size(); ++j) {
            EXPECT_NE(kItemStyles[i].color, kItemStyles[j].color) << "item " << j + 1;
        }
        if (i + 1 < kItemStyles.size()) {
            EXPECT_NEAR(kItemStyles[i].bandFraction - 0.03, kItemStyles[i + 1].bandFraction, 1e-9);
        }
    }
}

}  // namespace
