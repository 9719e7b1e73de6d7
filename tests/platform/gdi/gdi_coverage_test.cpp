// Lines and arcs drawn through the layer's cache of covered pixels, and texts
// put down from the layer's pictures of them, are what Qt draws itself, pixel
// for pixel, the first time and after, wherever they are put.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <functional>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_image_dc.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/text/qt_text.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/heap_in_use.h"

namespace {

constexpr int kSize = 120;

// What Qt paints with the pen on a white image of the test's size.
QImage QtDrawn(const QPen& pen, const std::function<void(QPainter&)>& draw) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return image;
}

int Differences(CImageDC& dc, const QImage& expected) {
    int differences = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = expected.pixel(x, y);
            differences += PixelAt(dc, x, y) != RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
        }
    }
    return differences;
}

struct PenCase {
    const char* name;
    int style;
    int width;
};
const PenCase kPens[] = {
    {"thin", PS_SOLID, 1},  {"dial", PS_SOLID, 2},   {"item", PS_SOLID, 3},
    {"green", PS_SOLID, 4}, {"yellow", PS_SOLID, 6}, {"dotted", PS_DOT, 1},
};

TEST(GdiCoverage, LinesAreQtsOwn) {
    struct Line {
        const char* name;
        QPoint from, to;
    };
    const Line lines[] = {
        {"second hand", {60, 60}, {101, 23}}, {"hour hand", {60, 60}, {37, 72}},
        {"tick", {60, 2}, {60, 8}},           {"flat", {10, 50}, {110, 50}},
        {"steep", {50, 10}, {52, 110}},       {"off the edge", {-30, 100}, {90, 140}},
        {"a point", {40, 40}, {40, 40}},      {"far away", {-2000000000, 5}, {2000000000, 9}},
    };
    for (const PenCase& p : kPens) {
        CPen pen;
        pen.CreatePen(p.style, p.width, RGB(200, 0, 150));
        for (const Line& line : lines) {
            SCOPED_TRACE(testing::Message() << p.name << " pen, " << line.name);
            const QImage expected = QtDrawn(pen.m_hObject->qpen, [&](QPainter& painter) {
                painter.drawLine(line.from, line.to);
            });
            for (int time = 0; time < 2; ++time) {
                CImageDC dc(kSize, kSize);
                dc.SelectObject(&pen);
                dc.MoveToEx(line.from.x(), line.from.y());
                dc.LineTo(line.to.x(), line.to.y());
                EXPECT_EQ(Differences(dc, expected), 0) << "draw " << time + 1;
            }
            // The same line elsewhere, from what the first one found.
            const QPoint shift(7, -3);
            const QImage moved = QtDrawn(pen.m_hObject->qpen, [&](QPainter& painter) {
                painter.drawLine(line.from + shift, line.to + shift);
            });
            CImageDC dc(kSize, kSize);
            dc.SelectObject(&pen);
            dc.MoveToEx(line.from.x() + shift.x(), line.from.y() + shift.y());
            dc.LineTo(line.to.x() + shift.x(), line.to.y() + shift.y());
            EXPECT_EQ(Differences(dc, moved), 0) << "moved";
        }
    }
}

// The cache keeps the shapes of the hands for hours: a kept shape costs
// about eight bytes a row it covers (a slanted line has a rectangle a row),
// where Qt's regions took sixteen.
TEST(GdiCoverage, AKeptShapeCostsLittleMoreThanEightBytesARow) {
    if (!HeapIsCounted()) GTEST_SKIP() << "the sanitizer's allocator is not counted";
    constexpr int kShapes = 128, kRows = 200;  // as many as the cache keeps
    CImageDC dc(2 * kRows + kShapes + 20, kRows + 20);
    CPen dial;
    dial.CreatePen(PS_SOLID, 2, RGB(0, 0, 160));
    dc.SelectObject(&dial);
    const auto draw = [&dc](int dx, int dy) {
        dc.MoveToEx(10, 10);
        dc.LineTo(10 + dx, 10 + dy);
    };
    // Short flat lines fill the cache, then slanted ones take their places.
    for (int i = 1; i <= kShapes; ++i) draw(i, 0);
    const long before = HeapInUse();
    for (int i = 0; i < kShapes; ++i) draw(kRows + i, kRows);
    const long perRow = (HeapInUse() - before) / (kShapes * kRows);
    EXPECT_GT(perRow, 4) << "the shapes are kept";
    EXPECT_LT(perRow, 12);
    dc.SelectStockObject(BLACK_PEN);
}

TEST(GdiCoverage, ArcsAreQtsOwn) {
    struct ArcCase {
        const char* name;
        int left, top, right, bottom, xStart, yStart, xEnd, yEnd;
        QRectF outline;
        int start, span;  // 1/16 degree
    };
    const ArcCase arcs[] = {
        {"whole circle", 10, 10, 110, 110, 60, 0, 60, 0, QRectF(10.5, 10.5, 99, 99), 1440, 5760},
        {"quarter", 10, 10, 110, 110, 110, 60, 60, 10, QRectF(10.5, 10.5, 99, 99), 0, 1440},
        {"three quarters", 20, 30, 100, 90, 60, 30, 100, 60, QRectF(20.5, 30.5, 79, 59), 1440,
         4320},
        {"past the edge", -40, -40, 80, 80, 20, 80, 80, 20, QRectF(-39.5, -39.5, 119, 119), 4320,
         1440},
    };
    for (const PenCase& p : kPens) {
        CPen pen;
        pen.CreatePen(p.style, p.width, RGB(0, 255, 0));
        for (const ArcCase& arc : arcs) {
            SCOPED_TRACE(testing::Message() << p.name << " pen, " << arc.name);
            const QImage expected = QtDrawn(pen.m_hObject->qpen, [&](QPainter& painter) {
                painter.drawArc(arc.outline, arc.start, arc.span);
            });
            for (int time = 0; time < 2; ++time) {
                CImageDC dc(kSize, kSize);
                dc.SelectObject(&pen);
                dc.Arc(arc.left, arc.top, arc.right, arc.bottom, arc.xStart, arc.yStart, arc.xEnd,
                       arc.yEnd);
                EXPECT_EQ(Differences(dc, expected), 0) << "draw " << time + 1;
            }
        }
    }
}

TEST(GdiCoverage, TextsAreQtsOwn) {
    const CImageDC first(1, 1);  // fonts need the Qt application, which a DC starts
    CFont numerals;
    numerals.CreateFontA(20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                         "MS ゴシック");
    CFont* fonts[] = {nullptr, &numerals};
    const char* texts[] = {"31", "2007年  6月 15日", "6月20日 Reportまで 3年 6ヶ月 3日"};
    const QPoint places[] = {{3, 40}, {10, 90}, {-5, 110}};
    for (CFont* font : fonts) {
        for (const char* text : texts) {
            for (const QPoint& at : places) {
                SCOPED_TRACE(testing::Message() << (font ? "numeral font, " : "system font, ")
                                                << text << " at " << at.x() << ',' << at.y());
                CImageDC dc(kSize, kSize);
                if (font) dc.SelectObject(font);
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextColor(RGB(0, 0, 255));
                const HGDIOBJ selected = font ? font->m_hObject : GetStockObject(SYSTEM_FONT);
                QStaticText layout(ToQString(text));
                layout.setTextFormat(Qt::PlainText);
                const QImage expected = QtDrawn(QPen(), [&](QPainter& painter) {
                    painter.setFont(*selected->font);
                    painter.setPen(Qt::blue);
                    painter.drawStaticText(at, layout);
                });
                dc.TextOutA(at.x(), at.y(), text);
                EXPECT_EQ(Differences(dc, expected), 0);
            }
        }
    }
}

}  // namespace
