#include "platform/window/paint_dc.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

// Paints a white client area with one black 10 × 10 square at (20, 30), and
// records the order of the handlers.
class SquareWnd : public CWnd {
  public:
    std::vector<std::string> calls;
    BOOL defaultErase = -1;

  protected:
    BOOL OnEraseBkgnd(CDC* pDC) override {
        calls.push_back("erase");
        defaultErase = CWnd::OnEraseBkgnd(pDC);
        return defaultErase;
    }
    void OnPaint() override {
        CPaintDC dc(this);
        calls.push_back("paint");
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(client, RGB(255, 255, 255));
        dc.FillSolidRect(CRect{20, 30, 30, 40}, RGB(0, 0, 0));
    }
};

BOOL Create(CWnd& wnd, const char* className) {
    return wnd.CreateEx(WS_EX_LAYERED, className, "paint", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80,
                        nullptr, nullptr);
}

QImage Shown(CWnd& wnd) {
    return WidgetOf(wnd.GetSafeHwnd())->grab().toImage();
}

TEST(PaintDcTest, EachPaintErasesFirst) {
    SquareWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        const QImage shown = Shown(wnd);
        EXPECT_EQ(shown.pixel(25, 35), qRgb(0, 0, 0));
        EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
        return FALSE;
    });
    ASSERT_EQ(wnd.calls.size(), 2U);
    EXPECT_EQ(wnd.calls[0], "erase");
    EXPECT_EQ(wnd.calls[1], "paint");
    EXPECT_FALSE(wnd.defaultErase) << "without a class background nothing is erased";
}

TEST(PaintDcTest, TheDefaultEraseFillsWithTheClassBackground) {
    CWnd wnd;
    QRgb window = 0;
    QImage shown;
    RunTestApp([&](CWinApp&) {
        const char* className =
            AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        Create(wnd, className);
        shown = Shown(wnd);
        window = QApplication::palette().color(QPalette::Base).rgb();
        return FALSE;
    });
    ASSERT_FALSE(shown.isNull());
    for (QPoint at : {QPoint(0, 0), QPoint(50, 40), QPoint(99, 79)}) {
        EXPECT_EQ(shown.pixel(at), window);
    }
}

TEST(PaintDcTest, WithAColourKeyTheShapeIsEveryOtherPixel) {
    struct Case {
        const char* name;
        DWORD flags;
        QRegion shape;
    };
    const Case cases[] = {
        {"colour key", LWA_COLORKEY | LWA_ALPHA, QRegion(20, 30, 10, 10)},
        {"alpha only", LWA_ALPHA, QRegion()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquareWnd wnd;
        RunTestApp([&](CWinApp&) {
            Create(wnd, nullptr);
            wnd.SetLayeredWindowAttributes(RGB(255, 255, 255), 200, c.flags);
            QWidget* widget = WidgetOf(wnd.GetSafeHwnd());
            // What is painted is the whole frame, the key colour included.
            const QImage shown = Shown(wnd);
            EXPECT_EQ(shown.pixel(25, 35), qRgb(0, 0, 0));
            EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
            EXPECT_EQ(widget->windowHandle()->mask(), c.shape);
            // Dropping the key drops the shape.
            wnd.SetLayeredWindowAttributes(RGB(255, 255, 255), 200, LWA_ALPHA);
            EXPECT_EQ(widget->windowHandle()->mask(), QRegion());
            return FALSE;
        });
    }
}

}  // namespace
