// The transparent copy, the row-by-row copy, the clip, and texts far wider
// than the surface they are drawn on.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_image_dc.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/text/qt_text.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/heap_in_use.h"

namespace {

// A memory DC on a bitmap of `width` × `height` whose pixel (x, y) is
// colour(x, y).
struct Painted {
    CBitmap bitmap;
    CDC dc;
    Painted(CDC& like, int width, int height, const std::function<COLORREF(int, int)>& colour) {
        bitmap.CreateCompatibleBitmap(&like, width, height);
        dc.Attach(::CreateCompatibleDC(nullptr));
        dc.SelectObject(&bitmap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) dc.FillSolidRect({x, y, x + 1, y + 1}, colour(x, y));
        }
    }
    ~Painted() { dc.SelectStockObject(BLACK_PEN); }
};

// An eight-bit picture in a DC of its own, as the face keeps its layers' parts.
struct EightBitPicture {
    CBitmap bitmap;
    CDC dc;
    EightBitPicture(int width, int height) {
        bitmap.CreateBitmap(width, height, 1, 8);
        dc.Attach(::CreateCompatibleDC(nullptr));
        dc.SelectObject(&bitmap);
    }
    ~EightBitPicture() { dc.SelectStockObject(BLACK_PEN); }
    int Depth() const { return static_cast<HGDIOBJ>(bitmap.GetSafeHandle())->image.depth(); }
};

TEST(GdiCopies, OneToOneAndTransparentCopiesClipToBothSides) {
    const COLORREF key = RGB(1, 2, 3);
    const auto source = [key](int x, int y) {
        return (x + y) % 3 == 0 ? key : RGB(x * 10, y * 10, 200);
    };
    struct Copy {
        const char* name;
        CRect to;
        int xFrom, yFrom;
    };
    const Copy copies[] = {
        {"inside", {5, 6, 15, 14}, 2, 3},
        {"over the target's edges", {-4, 20, 10, 36}, 0, 0},
        {"from beyond the source's edges", {3, 3, 20, 20}, 12, -5},
    };
    for (bool transparent : {false, true}) {
        for (const Copy& c : copies) {
            SCOPED_TRACE(testing::Message() << c.name << (transparent ? ", transparent" : ""));
            CImageDC window(30, 30);
            window.FillSolidRect({0, 0, 30, 30}, RGB(9, 9, 9));
            Painted from(window, 20, 20, source);
            const int w = c.to.right - c.to.left, h = c.to.bottom - c.to.top;
            const BOOL done = transparent
                                  ? window.TransparentBlt(c.to.left, c.to.top, w, h, &from.dc,
                                                          c.xFrom, c.yFrom, w, h, key)
                                  : window.StretchBlt(c.to.left, c.to.top, w, h, &from.dc, c.xFrom,
                                                      c.yFrom, w, h, SRCCOPY);
            EXPECT_TRUE(done);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const int sx = x - c.to.left + c.xFrom, sy = y - c.to.top + c.yFrom;
                    const bool copied = x >= c.to.left && x < c.to.right && y >= c.to.top &&
                                        y < c.to.bottom && sx >= 0 && sx < 20 && sy >= 0 &&
                                        sy < 20 && !(transparent && source(sx, sy) == key);
                    ASSERT_EQ(PixelAt(window, x, y), copied ? source(sx, sy) : RGB(9, 9, 9))
                        << x << ", " << y;
                }
            }
        }
    }
    CImageDC window(10, 10);
    Painted from(window, 10, 10, source);
    EXPECT_FALSE(window.TransparentBlt(0, 0, 5, 5, &from.dc, 0, 0, 4, 4, key)) << "no stretching";
    CDC monochrome;  // on its one-by-one monochrome bitmap
    monochrome.Attach(::CreateCompatibleDC(nullptr));
    EXPECT_FALSE(window.TransparentBlt(0, 0, 1, 1, &monochrome, 0, 0, 1, 1, key))
        << "between full-colour pictures only";
}

// A bitmap's bits come row after row from the top, each pixel 0x00RRGGBB, as
// far as the buffer reaches; a monochrome bitmap gives none.
TEST(GdiCopies, BitmapBitsArePixelsRowAfterRow) {
    CImageDC window(4, 3);
    const auto colour = [](int x, int y) { return RGB(x * 60, y * 100, 7); };
    Painted from(window, 4, 3, colour);
    std::vector<DWORD> bits(12, 0xDEADBEEF);
    ASSERT_EQ(from.bitmap.GetBitmapBits(48, bits.data()), 48u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const COLORREF c = colour(x, y);
            EXPECT_EQ(bits[static_cast<size_t>(y * 4 + x)],
                      DWORD(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)))
                << x << ", " << y;
        }
    }
    bits.assign(12, 0xDEADBEEF);
    EXPECT_EQ(from.bitmap.GetBitmapBits(22, bits.data()), 20u) << "whole pixels that fit";
    EXPECT_EQ(bits[4], DWORD(100 << 8 | 7)) << "the second row starts after the first";
    EXPECT_EQ(bits[5], 0xDEADBEEFu);
    // An eight-bit picture gives its colours, not its table's indices.
    EightBitPicture eightBit(4, 3);
    ASSERT_TRUE(eightBit.dc.StretchBlt(0, 0, 4, 3, &from.dc, 0, 0, 4, 3, SRCCOPY));
    ASSERT_EQ(eightBit.Depth(), 8);
    std::vector<DWORD> eightBitBits(12, 0xDEADBEEF);
    bits.assign(12, 0xDEADBEEF);
    ASSERT_EQ(from.bitmap.GetBitmapBits(48, bits.data()), 48u);
    EXPECT_EQ(eightBit.bitmap.GetBitmapBits(48, eightBitBits.data()), 48u);
    EXPECT_EQ(eightBitBits, bits);
    CBitmap monochrome;
    monochrome.CreateBitmap(8, 1, 1, 1);
    EXPECT_EQ(monochrome.GetBitmapBits(48, bits.data()), 0u);
}

// An eight-bit picture takes what is copied into it exactly, in one byte a
// pixel while its colours fit a table of 256, over several copies that each
// bring colours of their own, and in full colour once they do not; copied
// back, plainly or transparently, it gives the very pixels it was given.
TEST(GdiCopies, EightBitPicturesKeepEveryColourExactly) {
    const COLORREF key = RGB(1, 2, 3);
    struct Case {
        const char* name;
        int colours;  // of each of the two halves copied in
        int depth;    // of the picture after the copies
    };
    const Case cases[] = {
        {"a face's few colours", 6, 8},
        {"256 in all", 128, 8},
        {"257 in all", 129, 32},
        {"a photograph's", 400, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageDC like(1, 1);
        // The two halves' colours differ; each half's first is the key.
        const auto source = [&c, key](int x, int y) -> COLORREF {
            const int n = (x + 20 * y) % c.colours;
            if (n == 0) return key;
            return x < 10 ? RGB(n, 0, 200) : RGB(n % 256, n / 256 + 1, 7);
        };
        Painted from(like, 20, 20, source);
        EightBitPicture kept(20, 20);
        CDC& keptDC = kept.dc;
        EXPECT_TRUE(keptDC.StretchBlt(0, 0, 10, 20, &from.dc, 0, 0, 10, 20, SRCCOPY));
        EXPECT_TRUE(keptDC.StretchBlt(10, 0, 10, 20, &from.dc, 10, 0, 10, 20, SRCCOPY));
        EXPECT_EQ(kept.Depth(), c.depth);
        // Drawn on only once it is a full-colour picture.
        if (c.depth == 8) keptDC.FillSolidRect({0, 0, 20, 20}, RGB(250, 0, 0));
        for (bool transparent : {false, true}) {
            SCOPED_TRACE(transparent ? "transparent" : "plain");
            CImageDC window(24, 24);
            window.FillSolidRect({0, 0, 24, 24}, RGB(9, 9, 9));
            EXPECT_TRUE(transparent
                            ? window.TransparentBlt(2, 3, 20, 20, &keptDC, 0, 0, 20, 20, key)
                            : window.StretchBlt(2, 3, 20, 20, &keptDC, 0, 0, 20, 20, SRCCOPY));
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    const bool in = x >= 2 && x < 22 && y >= 3 && y < 23;
                    const COLORREF expected = in ? source(x - 2, y - 3) : RGB(9, 9, 9);
                    const bool keyed = in && transparent && expected == key;
                    ASSERT_EQ(PixelAt(window, x, y), keyed ? RGB(9, 9, 9) : expected)
                        << x << ", " << y;
                }
            }
        }
    }
}

// Each kind of drawing, straight into the rows or through a painter begun
// before or after the clip, changes inside the clip exactly what it changes
// unclipped, and nothing outside it; once the clip is removed it draws whole
// again.
TEST(GdiClip, EveryDrawingStaysWithinTheClipUntilItIsRemoved) {
    CImageDC like(1, 1);
    const COLORREF ground = RGB(9, 9, 9);
    Painted groundColour(like, 40, 40, [&](int, int) { return ground; });
    Painted source(like, 40, 40, [](int x, int y) { return RGB(x * 6, y * 6, 99); });
    CPen wide;
    wide.CreatePen(PS_SOLID, 5, RGB(200, 0, 0));
    const auto line = [&](CPoint from, CPoint to) {
        return [&wide, from, to](CDC& dc) {
            dc.SelectObject(&wide);
            dc.MoveToEx(from.x, from.y);
            dc.LineTo(to.x, to.y);
            dc.SelectStockObject(BLACK_PEN);
        };
    };
    const std::pair<const char*, std::function<void(CDC&)>> drawings[] = {
        {"wide line", line({12, 11}, {30, 26})},
        {"wide line off the surface", line({2, 3}, {37, 45})},
        {"ellipse",
         [&wide](CDC& dc) {
             dc.SelectObject(&wide);
             dc.Ellipse(4, 4, 36, 33);
             dc.SelectStockObject(BLACK_PEN);
         }},
        {"text", [](CDC& dc) { dc.TextOutA(3, 12, "12\x8e\x9e 5"); }},
        {"fill",
         [](CDC& dc) {
             dc.FillSolidRect({6, 1, 33, 38}, RGB(0, 90, 0));
         }},
        {"copy", [&](CDC& dc) { dc.StretchBlt(0, 0, 40, 40, &source.dc, 0, 0, 40, 40, SRCCOPY); }},
        {"transparent copy",
         [&](CDC& dc) {
             dc.TransparentBlt(0, 0, 40, 40, &source.dc, 0, 0, 40, 40, RGB(0, 0, 99));
         }},
    };
    const CRect clip{10, 8, 27, 21};
    for (bool painterBegun : {false, true}) {
        for (const auto& [name, draw] : drawings) {
            SCOPED_TRACE(testing::Message() << name << (painterBegun ? ", painter begun" : ""));
            CImageDC whole(40, 40), clipped(40, 40);
            for (CImageDC* dc : {&whole, &clipped}) {
                // A fill begins a painter; a copy goes straight into the rows.
                if (painterBegun)
                    dc->FillSolidRect({0, 0, 40, 40}, ground);
                else
                    dc->StretchBlt(0, 0, 40, 40, &groundColour.dc, 0, 0, 40, 40, SRCCOPY);
            }
            draw(whole);
            clipped.IntersectClipRect({0, 0, 27, 21});
            clipped.IntersectClipRect({10, 8, 40, 40});  // narrows: the two together
            draw(clipped);
            int inside = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const bool in =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    ASSERT_EQ(PixelAt(clipped, x, y), in ? PixelAt(whole, x, y) : ground)
                        << x << ", " << y;
                    inside += in && PixelAt(whole, x, y) != ground;
                }
            }
            EXPECT_GT(inside, 0) << "the drawing crosses the clip";
            clipped.SelectClipRgn(nullptr);
            draw(clipped);
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    ASSERT_EQ(PixelAt(clipped, x, y), PixelAt(whole, x, y));
                }
            }
        }
    }
}

// A megabyte-long label shows what its beginning shows, as Qt draws it, and
// costs no picture wider than the surface.
TEST(GdiText, LongTextIsLaidOutOnlyAsFarAsItShows) {
    std::string label;
    while (label.size() < (1 << 20)) label += "\x93\xfa\x96\x7b Schedule 12 ";  // 日本
    CImageDC dc(120, 40);
    dc.SetBkMode(TRANSPARENT);
    // A picture of the whole text would take megabytes, and be kept; Qt's
    // own first text is drawn before counting.
    dc.TextOutA(3, 10, label.substr(0, 400));
    const long before = HeapInUse();
    dc.TextOutA(3, 10, label);
    EXPECT_LT(HeapInUse() - before, 256 * 1024);

    QImage expected(120, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(*static_cast<HGDIOBJ>(GetStockObject(SYSTEM_FONT))->font);
    painter.setPen(Qt::black);
    QStaticText layout(ToQString(std::string_view(label).substr(0, 400)));
    layout.setTextFormat(Qt::PlainText);
    painter.drawStaticText(QPoint(3, 10), layout);
    painter.end();
    int differences = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QRgb p = expected.pixel(x, y);
            differences += PixelAt(dc, x, y) != RGB(qRed(p), qGreen(p), qBlue(p));
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(dc.GetTextExtentPoint32A(label).cx, 1000000) << "measured whole all the same";
}

}  // namespace
