#include "clock/face/memory_dc.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_image_dc.h"
#include "tests/platform/gdi/pixels.h"

namespace {

TEST(MemoryDC, DrawsIntoItsBitmapAndGivesItBack) {
    CImageDC window(20, 10);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&window, 20, 10));
    HBITMAP handle = bitmap;
    {
        CMemoryDC buffer(bitmap);
        buffer.FillSolidRect({0, 0, 20, 10}, RGB(0, 0, 255));
        buffer.FillSolidRect({5, 5, 10, 10}, RGB(255, 0, 0));
        EXPECT_FALSE(DeleteObject(handle));  // still selected
        window.StretchBlt(0, 0, 20, 10, &buffer, 0, 0, 20, 10, SRCCOPY);
    }
    EXPECT_EQ(CountColor(window, 0, 0, 20, 10, RGB(255, 0, 0)), 25);
    EXPECT_EQ(CountColor(window, 0, 0, 20, 10, RGB(0, 0, 255)), 200 - 25);
    EXPECT_TRUE(bitmap.DeleteObject());
}

TEST(MemoryDC, WithoutABitmapDrawsOnAOneByOneMonochromeBitmap) {
    for (COLORREF fill : {RGB(255, 255, 255), RGB(0, 0, 0), RGB(250, 10, 10)}) {
        SCOPED_TRACE(fill);
        CImageDC window(6, 6);
        // A colour the buffer cannot hold: the one pixel it has must replace it.
        constexpr COLORREF kBefore = RGB(0, 128, 0);
        window.FillSolidRect({0, 0, 6, 6}, kBefore);
        {
            CMemoryDC buffer(nullptr);
            buffer.FillSolidRect({0, 0, 6, 6}, fill);
            buffer.Ellipse(0, 0, 6, 6);
            buffer.TextOutA(0, 0, "12");
            // Copied as the pass copies it, from a buffer that is not there.
            window.StretchBlt(0, 0, 6, 6, &buffer, 0, 0, 6, 6, SRCCOPY);
        }
        EXPECT_EQ(CountColor(window, 0, 0, 1, 1, kBefore), 0);
        for (COLORREF color : Colors(window, 6, 6)) {
            EXPECT_TRUE(color == RGB(0, 0, 0) || color == RGB(255, 255, 255) || color == kBefore)
                << color;
        }
    }
}

}  // namespace
