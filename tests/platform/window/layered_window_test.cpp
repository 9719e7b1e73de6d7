#include <gtest/gtest.h>
#include <QImage>
#include <QRegion>
#include <QWindow>

#include <memory>
#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/window/paint_dc.h"
#include "platform/window/wnd.h"
#include "platform/window/wnd_widget.h"
#include "platform/window/wnd_window.h"
#include "tests/platform/window/qt_test_app.h"
#include "tests/platform/window/test_screen.h"

namespace {

// White with one black 10 × 10 square at (20, 30).
class SquareWnd : public CWnd {
  protected:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(client, RGB(255, 255, 255));
        dc.FillSolidRect(CRect{20, 30, 30, 40}, RGB(0, 0, 0));
    }
};

QRgb Raw(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// A compositing manager that comes and goes while the window shows: each
// path shows the key and the opacity once, and a change of path is on the
// screen at once, from what the window shows, without a paint.
TEST(LayeredWindowTest, TheWindowFollowsThePathOfTheDesktopWhileItShows) {
    struct Case {
        const char* name;
        DWORD flags;
        QRegion shape;
        QRgb whiteInPixels;
    };
    const QRgb opaqueWhite = qRgba(255, 255, 255, 255);
    const Case cases[] = {
        {"skeleton", LWA_COLORKEY | LWA_ALPHA, QRegion(20, 30, 10, 10), qRgba(0, 0, 0, 0)},
        {"mist", LWA_ALPHA, QRegion(), qRgba(155, 155, 155, 155)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquareWnd wnd;
        RunTestApp([&](CWinApp&) {
            CreateOnTestScreen(wnd, nullptr, 100, 80);
            wnd.SetLayeredWindowAttributes(RGB(255, 255, 255), 155, c.flags);
            const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
            auto* window = static_cast<WndWindow*>(WindowOf(wnd.GetSafeHwnd()));

            const auto expectShapeAndProperty = [&] {
                EXPECT_EQ(Raw(screen->pixels, 5, 5), opaqueWhite);
                EXPECT_EQ(Raw(screen->pixels, 25, 35), qRgba(0, 0, 0, 255));
                EXPECT_EQ(window->mask(), c.shape);
                EXPECT_FALSE(screen->shapeTakesClicksOnly);
                EXPECT_DOUBLE_EQ(window->opacity(), 155 / 255.0);
            };
            {
                SCOPED_TRACE("without a compositing manager");
                expectShapeAndProperty();
            }
            {
                SCOPED_TRACE("one that draws the pixels alone");
                window->TakeLayeredPath(LayeredPath::kAlphaInPixels);
                EXPECT_EQ(Raw(screen->pixels, 5, 5), c.whiteInPixels);
                EXPECT_EQ(Raw(screen->pixels, 25, 35), qRgba(0, 0, 0, 155));
                EXPECT_EQ(window->mask(), c.shape);
                EXPECT_EQ(screen->shapeTakesClicksOnly, !c.shape.isEmpty());
                EXPECT_DOUBLE_EQ(window->opacity(), 1.0);
            }
            {
                SCOPED_TRACE("and gone again");
                window->TakeLayeredPath(LayeredPath::kShapeAndProperty);
                expectShapeAndProperty();
            }
            return FALSE;
        });
    }
}

}  // namespace
