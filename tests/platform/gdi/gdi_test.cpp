#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_image_dc.h"
#include "tests/platform/gdi/pixels.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(GdiText, SystemFontHasTheMetricsOfTheJapaneseSystemFont) {
    CImageDC dc(10, 10);
    struct Case {
        const char* utf8;
        CSize extent;
    } cases[] = {
        {"0", {8, 16}},
        {"2007", {32, 16}},
        {" ", {8, 16}},
        {"年", {16, 16}},
        {"2007年  6月 15日", {128, 16}},
        {"", {0, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const CSize extent = dc.GetTextExtentPoint32A(c.utf8);
        EXPECT_EQ(extent.cx, c.extent.cx);
        EXPECT_EQ(extent.cy, c.extent.cy);
    }
}

TEST(GdiText, DrawsFromTheTopLeftCornerWithoutTouchingTheBackground) {
    CImageDC dc(60, 40);
    dc.FillSolidRect({0, 0, 60, 40}, kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kRed);
    const std::string text = "日8";
    dc.TextOutA(10, 12, text);
    // Ink only inside the 24 × 16 cell at (10, 12), and only red or blue.
    EXPECT_GT(CountColor(dc, 10, 12, 34, 28, kRed), 20);
    EXPECT_EQ(CountColor(dc, 0, 0, 60, 40, kRed), CountColor(dc, 10, 12, 34, 28, kRed));
    EXPECT_EQ(Colors(dc, 60, 40), (std::set<COLORREF>{kRed, kBlue}));
}

TEST(GdiText, NeverPaintsTheCellsBackground) {
    CImageDC dc(60, 40);
    EXPECT_EQ(dc.SetBkMode(2), 0) << "no opaque mode";
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), TRANSPARENT);
    dc.FillSolidRect({0, 0, 60, 40}, kBlue);
    dc.SetTextColor(kRed);
    dc.TextOutA(10, 12, "ab");
    EXPECT_GT(CountColor(dc, 10, 12, 26, 28, kRed), 10);
    EXPECT_EQ(Colors(dc, 60, 40), (std::set<COLORREF>{kRed, kBlue}));
}

TEST(GdiText, NumeralFontStandsInForTheMissingGothicFace) {
    CImageDC dc(80, 40);
    CFont font;
    ASSERT_TRUE(font.CreateFontA(20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0,
                                 0, 0, "MS ゴシック"));
    CFont* previous = dc.SelectObject(&font);
    ASSERT_NE(previous, nullptr);
    const CSize extent = dc.GetTextExtentPoint32A("30");
    // A cell 20 high whatever stands in; a CJK gothic's digits are half its em.
    EXPECT_LE(extent.cy, 20);
    EXPECT_GE(extent.cy, 17);
    EXPECT_GT(extent.cx, 14);
    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOutA(5, 5, "30");
    EXPECT_GT(CountColor(dc, 0, 0, 80, 40, kRed), 20);
    // The panel font comes back with the stock object.
    dc.SelectObject(previous);
    EXPECT_EQ(dc.GetTextExtentPoint32A("30").cy, 16);
}

TEST(GdiText, MissingFaceStillDraws) {
    CImageDC dc(80, 40);
    CFont font;
    ASSERT_TRUE(font.CreateFontA(-16, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0,
                                 "No Such Face Anywhere"));
    dc.SelectObject(&font);
    dc.SetTextColor(kRed);
    dc.TextOutA(2, 2, "12");
    EXPECT_GT(CountColor(dc, 0, 0, 80, 40, kRed), 10);
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST(GdiLines, OnePixelLineLeavesOutItsEndPoint) {
    CImageDC dc(40, 40);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kRed);
    dc.SelectObject(&pen);
    dc.MoveToEx(5, 5);
    dc.LineTo(15, 5);
    dc.LineTo(15, 20);
    EXPECT_EQ(CountColor(dc, 0, 5, 40, 6, kRed), 11);  // 5..14, then the corner from the 2nd line
    EXPECT_EQ(PixelAt(dc, 15, 20), kWhite);
    EXPECT_EQ(PixelAt(dc, 15, 19), kRed);
    EXPECT_EQ(PixelAt(dc, 5, 5), kRed);
    dc.SelectStockObject(BLACK_PEN);
}

TEST(GdiLines, ThickLineIsAsWideAsItsPen) {
    CImageDC dc(60, 60);
    for (int width : {2, 3, 4, 6}) {
        SCOPED_TRACE(width);
        dc.FillSolidRect({0, 0, 60, 60}, kWhite);
        CPen pen;
        pen.CreatePen(PS_SOLID, width, kRed);
        dc.SelectObject(&pen);
        dc.MoveToEx(30, 10);
        dc.LineTo(30, 50);
        EXPECT_EQ(CountColor(dc, 0, 30, 60, 31, kRed), width);
        dc.SelectStockObject(BLACK_PEN);
    }
}

TEST(GdiLines, DottedPenLeavesItsGapsUnpainted) {
    CImageDC dc(60, 10);
    dc.FillSolidRect({0, 0, 60, 10}, kBlue);
    dc.SetBkMode(TRANSPARENT);
    CPen pen;
    pen.CreatePen(PS_DOT, 1, kRed);
    dc.SelectObject(&pen);
    dc.MoveToEx(0, 5);
    dc.LineTo(60, 5);
    const int red = CountColor(dc, 0, 5, 60, 6, kRed);
    EXPECT_GT(red, 15);
    EXPECT_EQ(red + CountColor(dc, 0, 5, 60, 6, kBlue), 60);
    EXPECT_GT(CountColor(dc, 0, 5, 60, 6, kBlue), 15);
    dc.SelectStockObject(BLACK_PEN);
}

// Arcs run counter-clockwise on screen from the start ray to the end ray.
TEST(GdiArc, RunsCounterClockwiseFromStartRayToEndRay) {
    struct Case {
        const char* name;
        CRect box;
        CPoint start, end;
        std::vector<double> drawn;  // clockwise degrees from 12 o'clock
        std::vector<double> blank;
    } cases[] = {
        {"12 to 3 o'clock goes round by 9 and 6",
         {10, 10, 90, 90},
         {50, 0},
         {100, 50},
         {270, 225, 180, 135},
         {45}},
        {"3 to 12 o'clock is the short way",
         {10, 10, 90, 90},
         {100, 50},
         {50, 0},
         {45},
         {270, 225, 180, 135}},
        {"a box given bottom-up is the same box",
         {90, 90, 10, 10},
         {50, 0},
         {100, 50},
         {270, 225, 180, 135},
         {45}},
        {"points far outside only give directions",
         {10, 10, 90, 90},
         {50, -500},
         {900, 50},
         {270, 180},
         {45}},
        {"6 to 3 o'clock is the quarter at the bottom right",
         {10, 10, 90, 90},
         {50, 99},
         {99, 50},
         {135},
         {45, 0, 315, 270, 225}},
        {"equal points give the whole circle",
         {10, 10, 90, 90},
         {0, 0},
         {0, 0},
         {0, 45, 90, 135, 180, 225, 270, 315},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageDC dc(100, 100);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kRed);
        dc.SelectObject(&pen);
        dc.Arc(c.box.left, c.box.top, c.box.right, c.box.bottom, c.start.x, c.start.y, c.end.x,
               c.end.y);
        for (double degrees : c.drawn) {
            SCOPED_TRACE(degrees);
            const CPoint p = OnCircle(50, 50, 39.5, degrees);
            EXPECT_TRUE(HasColorNear(dc, p.x, p.y, 1, kRed));
        }
        for (double degrees : c.blank) {
            SCOPED_TRACE(degrees);
            const CPoint p = OnCircle(50, 50, 39.5, degrees);
            EXPECT_FALSE(HasColorNear(dc, p.x, p.y, 3, kRed));
        }
        EXPECT_EQ(CountColor(dc, 45, 45, 56, 56, kRed), 0);  // nothing filled
        dc.SelectStockObject(BLACK_PEN);
    }
}

TEST(GdiArc, StaysInsideItsBox) {
    CImageDC dc(100, 100);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kRed);
    dc.SelectObject(&pen);
    dc.Arc(20, 30, 80, 70, 0, 0, 0, 0);
    const int inside = CountColor(dc, 20, 30, 80, 70, kRed);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(CountColor(dc, 0, 0, 100, 100, kRed), inside);
    EXPECT_TRUE(HasColorNear(dc, 20, 50, 0, kRed));  // left edge included
    EXPECT_TRUE(HasColorNear(dc, 79, 50, 0, kRed));  // right edge excluded
    EXPECT_TRUE(HasColorNear(dc, 50, 30, 0, kRed));
    EXPECT_TRUE(HasColorNear(dc, 50, 69, 0, kRed));
    dc.SelectStockObject(BLACK_PEN);
}

TEST(GdiEllipse, OutlinesInThePenAndFillsWhite) {
    CImageDC dc(100, 100);
    dc.FillSolidRect({0, 0, 100, 100}, kBlue);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, kRed);
    dc.SelectObject(&pen);
    dc.Ellipse(10, 10, 90, 90);
    EXPECT_EQ(CountColor(dc, 30, 30, 70, 70, kWhite), 40 * 40);
    for (double degrees = 0; degrees < 360; degrees += 30) {
        SCOPED_TRACE(degrees);
        const CPoint p = OnCircle(50, 50, 39.5, degrees);
        EXPECT_TRUE(HasColorNear(dc, p.x, p.y, 1, kRed));
    }
    EXPECT_EQ(PixelAt(dc, 2, 2), kBlue);
    EXPECT_EQ(Colors(dc, 100, 100), (std::set<COLORREF>{kRed, kBlue, kWhite}));
    dc.SelectStockObject(BLACK_PEN);
}

TEST(GdiEllipse, RefusesPensOtherThanAWideSolidOne) {
    const struct {
        const char* name;
        int style, width;
    } pens[] = {{"thin solid", PS_SOLID, 1}, {"dotted", PS_DOT, 1}, {"stock black", -1, 0}};
    for (const auto& p : pens) {
        SCOPED_TRACE(p.name);
        CImageDC dc(40, 40);
        CPen pen;
        if (p.style >= 0) {
            pen.CreatePen(p.style, p.width, kRed);
            dc.SelectObject(&pen);
        }
        EXPECT_FALSE(dc.Ellipse(5, 5, 35, 35));
        EXPECT_EQ(CountColor(dc, 0, 0, 40, 40, kWhite), 40 * 40) << "nothing drawn";
        dc.SelectStockObject(BLACK_PEN);
    }
}

TEST(GdiShapes, NothingIsAntialiased) {
    CImageDC dc(120, 120);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlue);
    dc.TextOutA(2, 2, "21日 金曜日");
    CFont font;
    font.CreateFontA(20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                     "MS ゴシック");
    dc.SelectObject(&font);
    dc.TextOutA(2, 90, "26");
    dc.SelectStockObject(SYSTEM_FONT);
    for (int width : {1, 2, 3, 4, 6}) {
        CPen pen;
        pen.CreatePen(PS_SOLID, width, kRed);
        dc.SelectObject(&pen);
        dc.MoveToEx(60, 60);
        dc.LineTo(60 + 11 * width, 60 + 7 * width);
        dc.Ellipse(20 + width, 30, 100 - width, 110 - 2 * width);
        dc.Arc(10, 10, 110, 110, 0, 0, 100, 3);
        dc.SelectStockObject(BLACK_PEN);
    }
    EXPECT_EQ(Colors(dc, 120, 120), (std::set<COLORREF>{kRed, kBlue, kWhite}));
}

TEST(GdiShapes, ZeroAndBackwardBoxesNeverCrash) {
    CImageDC dc(50, 50);
    CPen pen;
    pen.CreatePen(PS_SOLID, 6, kRed);
    dc.SelectObject(&pen);
    dc.Ellipse(25, 25, 25, 25);
    dc.Arc(25, 25, 25, 25, 0, 0, 0, 0);
    dc.Arc(30, 30, 20, 20, 25, 25, 25, 25);  // start at the centre
    dc.Ellipse(40, 40, 10, 10);              // right to left, bottom-up
    EXPECT_TRUE(HasColorNear(dc, 10, 25, 2, kRed));
    // Boxes as wide as an int goes, for every pen.
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    CPen thin;
    thin.CreatePen(PS_SOLID, 1, kBlue);
    for (CPen* p : {&pen, &thin}) {
        dc.SelectObject(p);
        dc.Ellipse(lo, lo, hi, hi);
        dc.Arc(lo, hi, hi, lo, lo, lo, hi, hi);
        dc.MoveToEx(lo, lo);
        dc.LineTo(hi, hi);
    }
    // The huge ellipses are white inside, and so is all the window.
    EXPECT_EQ(CountColor(dc, 0, 0, 50, 50, kWhite) + CountColor(dc, 0, 0, 50, 50, kRed) +
                  CountColor(dc, 0, 0, 50, 50, kBlue),
              50 * 50);
    dc.SelectStockObject(BLACK_PEN);
}

TEST(GdiObjects, SelectObjectReturnsThePreviousObject) {
    CImageDC dc(10, 10);
    CPen red, blue;
    red.CreatePen(PS_SOLID, 1, kRed);
    blue.CreatePen(PS_DOT, 1, kBlue);
    CPen* stock = dc.SelectObject(&red);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.SelectObject(stock), &blue);
    EXPECT_EQ(dc.SelectStockObject(BLACK_PEN), stock);
}

TEST(GdiObjects, SelectedObjectIsNotDeletedStockObjectsNever) {
    CImageDC dc(10, 10);
    CPen pen;
    pen.CreatePen(PS_SOLID, 3, kRed);
    HPEN handle = pen.m_hObject;
    dc.SelectObject(&pen);
    EXPECT_FALSE(DeleteObject(handle));
    dc.SelectStockObject(BLACK_PEN);
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_NE(GetStockObject(BLACK_PEN), nullptr);
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_EQ(pen.m_hObject, nullptr);
    EXPECT_EQ(GetStockObject(4), nullptr);
}

TEST(GdiObjects, PenStylesAndBitmapSizes) {
    CPen dashed;
    EXPECT_FALSE(dashed.CreatePen(1, 1, kRed));
    CImageDC dc(10, 10);
    for (CSize size : {CSize{0, 10}, CSize{10, 0}, CSize{-5, 10}, CSize{10, -5}}) {
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy));
        EXPECT_EQ(static_cast<HBITMAP>(bitmap), nullptr);
    }
    CBitmap ok;
    EXPECT_TRUE(ok.CreateCompatibleBitmap(&dc, 3, 4));
}

TEST(GdiMemoryDC, CopiesOneToOneOntoTheWindowDC) {
    CImageDC window(30, 20);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&window, 30, 20));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ASSERT_NE(previous, nullptr);
    CDC buffer;
    buffer.Attach(memory);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x)
            buffer.FillSolidRect({x, y, x + 1, y + 1}, RGB(x * 8, y * 12, 7));
    }
    EXPECT_TRUE(window.StretchBlt(0, 0, 30, 20, &buffer, 0, 0, 30, 20, SRCCOPY));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) ASSERT_EQ(PixelAt(window, x, y), RGB(x * 8, y * 12, 7));
    }
    // A bitmap is the surface of one memory DC at a time.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    DeleteDC(other);
    SelectObject(buffer.Detach(), previous);
    DeleteDC(memory);
    EXPECT_TRUE(bitmap.DeleteObject());
}

TEST(GdiMemoryDC, RefusesToScale) {
    CImageDC window(20, 20);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&window, 10, 10));
    CDC buffer;
    ASSERT_TRUE(buffer.Attach(::CreateCompatibleDC(nullptr)));
    buffer.SelectObject(&bitmap);
    buffer.FillSolidRect({0, 0, 10, 10}, kRed);
    const struct {
        const char* name;
        int width, height, widthSource, heightSource;
    } copies[] = {{"wider", 20, 10, 10, 10}, {"taller", 10, 20, 10, 10}, {"smaller", 5, 5, 10, 10}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(window.StretchBlt(0, 0, c.width, c.height, &buffer, 0, 0, c.widthSource,
                                       c.heightSource, SRCCOPY));
        EXPECT_EQ(CountColor(window, 0, 0, 20, 20, kWhite), 20 * 20) << "nothing copied";
    }
}

TEST(GdiMemoryDC, NewMemoryDCDrawsOnItsOneByOneBitmapWithoutHarm) {
    CImageDC window(8, 8);
    CDC memory;
    ASSERT_TRUE(memory.Attach(::CreateCompatibleDC(nullptr)));
    memory.FillSolidRect({0, 0, 8, 8}, kWhite);
    CPen pen;
    pen.CreatePen(PS_SOLID, 3, kRed);
    memory.SelectObject(&pen);
    memory.Ellipse(0, 0, 8, 8);
    memory.SelectStockObject(BLACK_PEN);
    memory.TextOutA(0, 0, "x");
    window.FillSolidRect({0, 0, 8, 8}, kBlue);
    EXPECT_TRUE(window.StretchBlt(3, 4, 1, 1, &memory, 0, 0, 1, 1, SRCCOPY));
    const COLORREF copied = PixelAt(window, 3, 4);
    EXPECT_TRUE(copied == kWhite || copied == RGB(0, 0, 0)) << "a monochrome pixel";
    EXPECT_EQ(CountColor(window, 0, 0, 8, 8, kBlue), 8 * 8 - 1) << "one pixel copied";
    CBitmap mono;
    EXPECT_TRUE(mono.CreateCompatibleBitmap(&memory, 4, 4));
}

TEST(GdiImageDC, SavesAPng) {
    CImageDC dc(12, 9);
    dc.FillSolidRect({2, 2, 5, 5}, kRed);
    const std::string path = ::testing::TempDir() + "gdi_image_dc.png";
    EXPECT_TRUE(dc.SaveAsPng(path.c_str()));
    EXPECT_EQ(PixelAt(dc, 3, 3), kRed);
    EXPECT_EQ(PixelAt(dc, 12, 0), CLR_INVALID);
    EXPECT_FALSE(dc.SaveAsPng("/nonexistent-folder/x.png"));
}

}  // namespace
