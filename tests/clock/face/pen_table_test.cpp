#include "clock/face/pen_table.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_image_dc.h"
#include "tests/platform/gdi/pixels.h"

namespace {

constexpr COLORREF kDial = RGB(10, 20, 30);

TEST(PenTable, EveryRoleDrawsInItsColourWidthAndStyle) {
    struct Case {
        PenRole role;
        int item;
        COLORREF color;
        int width;
        bool dotted;
    } cases[] = {
        {PenRole::YellowHand, 0, RGB(255, 255, 0), 6, false},
        {PenRole::GreenHand, 0, RGB(0, 255, 0), 4, false},
        {PenRole::Dial, 0, kDial, 2, false},
        {PenRole::Thick, 1, RGB(255, 0, 0), 3, false},
        {PenRole::Thick, 2, RGB(255, 150, 0), 3, false},
        {PenRole::Thick, 3, RGB(255, 255, 0), 3, false},
        {PenRole::Thick, 4, RGB(0, 255, 0), 3, false},
        {PenRole::Thick, 5, RGB(0, 255, 255), 3, false},
        {PenRole::Thick, 6, RGB(0, 0, 255), 3, false},
        {PenRole::Thick, 7, RGB(255, 0, 255), 3, false},
        {PenRole::Dotted, 1, RGB(255, 0, 0), 1, true},
        {PenRole::Dotted, 2, RGB(255, 150, 0), 1, true},
        {PenRole::Dotted, 3, RGB(255, 255, 0), 1, true},
        {PenRole::Dotted, 4, RGB(0, 255, 0), 1, true},
        {PenRole::Dotted, 5, RGB(0, 255, 255), 1, true},
        {PenRole::Dotted, 6, RGB(0, 0, 255), 1, true},
        {PenRole::Dotted, 7, RGB(255, 0, 255), 1, true},
        {PenRole::Thin, 1, RGB(255, 0, 0), 1, false},
        {PenRole::Thin, 2, RGB(255, 150, 0), 1, false},
        {PenRole::Thin, 3, RGB(255, 255, 0), 1, false},
        {PenRole::Thin, 4, RGB(0, 255, 0), 1, false},
        {PenRole::Thin, 5, RGB(0, 255, 255), 1, false},
        {PenRole::Thin, 6, RGB(0, 0, 255), 1, false},
        {PenRole::Thin, 7, RGB(255, 0, 255), 1, false},
    };
    PenTable pens(kDial);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.role) << " item " << c.item);
        CImageDC dc(40, 40);
        dc.SelectObject(&pens.Pen(c.role, c.item));
        dc.MoveToEx(20, 2);
        dc.LineTo(20, 38);
        EXPECT_EQ(CountColor(dc, 0, 20, 40, 21, c.color), c.width);
        const int along = CountColor(dc, 20, 4, 21, 36, c.color);
        if (c.dotted) {
            EXPECT_GT(along, 8);
            EXPECT_LT(along, 24);
        } else {
            EXPECT_EQ(along, 32);
        }
        dc.SelectStockObject(BLACK_PEN);
    }
}

}  // namespace
