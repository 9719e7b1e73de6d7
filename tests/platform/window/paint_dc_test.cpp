#include "platform/window/paint_dc.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRandomGenerator>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/shape/color_key_region.h"
#include "platform/window/wnd_widget.h"
#include "platform/window/wnd_window.h"
#include "tests/platform/window/qt_test_app.h"
#include "tests/platform/window/test_screen.h"

namespace {

QSize ClientSize(CWnd& wnd) {
    CRect client;
    wnd.GetClientRect(&client);
    return QSize(client.right, client.bottom);
}

// Covers any client area.
constexpr CRect kWhole{0, 0, 1000, 1000};

void Create(CWnd& wnd, const char* className, int width = 100, int height = 80) {
    CreateOnTestScreen(wnd, className, width, height);
}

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

TEST(PaintDcTest, EachPaintErasesFirst) {
    SquareWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        const QImage shown = ShowOnTestScreen(wnd)->pixels;
        EXPECT_EQ(shown.pixel(25, 35), qRgb(0, 0, 0));
        EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
        return FALSE;
    });
    ASSERT_GE(wnd.calls.size(), 2U);
    for (size_t i = 0; i + 1 < wnd.calls.size(); i += 2) {
        EXPECT_EQ(wnd.calls[i], "erase");
        EXPECT_EQ(wnd.calls[i + 1], "paint");
    }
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
        shown = ShowOnTestScreen(wnd)->pixels;
        window = QApplication::palette().color(QPalette::Base).rgb();
        return FALSE;
    });
    ASSERT_FALSE(shown.isNull());
    for (QPoint at :
         {QPoint(0, 0), QPoint(50, 40), QPoint(shown.width() - 1, shown.height() - 1)}) {
        EXPECT_EQ(shown.pixel(at), window);
    }
}

// Each paint copies the boxes it is given, each in its colour, from a
// memory DC onto the window, and draws nothing else there but what
// `drawOnWindow` draws on the window DC itself.
class BlittingWnd : public CWnd {
  public:
    struct Box {
        CRect rect;
        COLORREF color;
    };
    std::vector<Box> boxes;
    std::function<void(CDC&)> drawOnWindow;
    int paints = 0;

  protected:
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        CRect client;
        GetClientRect(&client);
        CDC memory;
        memory.Attach(::CreateCompatibleDC(dc.m_hDC));
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.right, client.bottom);
        CBitmap* previous = memory.SelectObject(&bitmap);
        for (const Box& box : boxes) {
            memory.FillSolidRect(box.rect, box.color);
            dc.StretchBlt(box.rect.left, box.rect.top, box.rect.Width(), box.rect.Height(), &memory,
                          box.rect.left, box.rect.top, box.rect.Width(), box.rect.Height(),
                          SRCCOPY);
        }
        if (drawOnWindow) drawOnWindow(dc);
        memory.SelectObject(previous);
    }
};

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Paints the window once more with these boxes, each invalidated first, as
// the event loop would.
void PaintWith(BlittingWnd& wnd, std::vector<BlittingWnd::Box> boxes) {
    wnd.boxes = std::move(boxes);
    for (const BlittingWnd::Box& box : wnd.boxes) wnd.InvalidateRect(&box.rect, FALSE);
    QApplication::processEvents();
}

TEST(PaintDcTest, OnlyTheInvalidatedBoxesAreSentAndTheScreenShowsEveryPaint) {
    BlittingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        wnd.boxes = {{kWhole, RGB(255, 255, 255)}};
        const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
        const QSize client = ClientSize(wnd);
        EXPECT_EQ(screen->sends.back(), std::vector<QRect>{QRect(QPoint(0, 0), client)});
        QImage expected(client, QImage::Format_RGB32);
        expected.fill(Qt::white);

        struct Step {
            const char* name;
            std::vector<BlittingWnd::Box> boxes;
            std::vector<QRect> sent;
        };
        const Step steps[] = {
            {"one box", {{CRect{10, 10, 20, 30}, RGB(255, 0, 0)}}, {QRect(10, 10, 10, 20)}},
            {"two boxes apart",
             {{CRect{50, 5, 60, 9}, RGB(0, 255, 0)}, {CRect{70, 60, 90, 75}, RGB(0, 0, 255)}},
             {QRect(50, 5, 10, 4), QRect(70, 60, 20, 15)}},
            {"a box over an earlier one",
             {{CRect{15, 15, 55, 20}, RGB(9, 9, 9)}},
             {QRect(15, 15, 40, 5)}},
            {"a box the screen shows but for a corner",
             {{CRect{10, 10, 20, 30}, RGB(255, 0, 0)}},
             {QRect(10, 10, 10, 20)}},
            {"partly outside the window",
             {{CRect{80, 60, 130, 100}, RGB(7, 7, 7)}},
             {QRect(80, 60, client.width() - 80, client.height() - 60)}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const size_t sendsBefore = screen->sends.size();
            PaintWith(wnd, step.boxes);
            QPainter painter(&expected);
            for (const auto& box : step.boxes) {
                painter.fillRect(
                    ToQRect(box.rect),
                    QColor(GetRValue(box.color), GetGValue(box.color), GetBValue(box.color)));
            }
            EXPECT_EQ(screen->sends.size(), sendsBefore + 1);
            EXPECT_EQ(screen->sends.back(), step.sent);
            EXPECT_EQ(screen->pixels, expected);
        }

        // Nothing invalidated: no paint, nothing sent.
        const size_t sendsBefore = screen->sends.size();
        const int paintsBefore = wnd.paints;
        PaintWith(wnd, {});
        EXPECT_EQ(screen->sends.size(), sendsBefore);
        EXPECT_EQ(wnd.paints, paintsBefore);
        EXPECT_EQ(screen->pixels, expected);
        return FALSE;
    });
}

// Counts the events of the layer's own kinds that reach an object: the
// requests to paint that go through the event loop.
class OwnEventCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() >= QEvent::User) ++count;
        return false;
    }
};

// Repainted by its timer, as the clock is.
class TickingWnd : public BlittingWnd {
  public:
    int ticks = 0;

  protected:
    void OnTimer(UINT_PTR /*nIDEvent*/) override {
        ++ticks;
        InvalidateRect(nullptr, TRUE);
    }
};

TEST(PaintDcTest, WhatATimerHandlerInvalidatesIsPaintedAsItReturnsWithoutAnotherWakeUp) {
    TickingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        wnd.boxes = {{kWhole, RGB(255, 255, 255)}};
        ShowOnTestScreen(wnd);
        OwnEventCounter requests;
        WindowOf(wnd.GetSafeHwnd())->installEventFilter(&requests);
        // Anywhere else the paint comes from the event loop...
        wnd.InvalidateRect(nullptr, TRUE);
        QApplication::processEvents();
        EXPECT_EQ(requests.count, 1);

        // ...but after a tick it comes at once.
        const int paintsBefore = wnd.paints;
        wnd.SetTimer(1, 20);
        const QDeadlineTimer deadline(5000);
        while (wnd.ticks < 3 && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_GE(wnd.ticks, 3);
        EXPECT_EQ(wnd.paints - paintsBefore, wnd.ticks) << "each tick paints once";
        EXPECT_EQ(requests.count, 1);
        wnd.DestroyWindow();
        return FALSE;
    });
}

TEST(PaintDcTest, InvalidatingTheWholeWindowOrAResizeSendsTheWholeFrame) {
    BlittingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
        wnd.drawOnWindow = [](CDC& dc) { dc.FillSolidRect(CRect{1, 1, 3, 3}, RGB(1, 2, 3)); };
        wnd.InvalidateRect(nullptr, TRUE);
        QApplication::processEvents();
        EXPECT_EQ(screen->sends.back(), std::vector<QRect>{QRect(QPoint(0, 0), ClientSize(wnd))});

        wnd.drawOnWindow = nullptr;
        const size_t sendsBefore = screen->sends.size();
        WindowOf(wnd.GetSafeHwnd())->resize(120, 90);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_GT(screen->sends.size(), sendsBefore);
        for (size_t i = sendsBefore; i < screen->sends.size(); ++i) {
            EXPECT_EQ(screen->sends[i], std::vector<QRect>{QRect(0, 0, 120, 90)});
        }
        // What the window showed before the resize stays where it was.
        EXPECT_EQ(screen->pixels.pixel(1, 1), qRgb(1, 2, 3));
        PaintWith(wnd, {{CRect{10, 10, 20, 20}, RGB(0, 255, 0)}});
        EXPECT_EQ(screen->sends.back(), std::vector<QRect>{QRect(10, 10, 10, 10)});
        EXPECT_EQ(screen->pixels.pixel(15, 15), qRgb(0, 255, 0));
        return FALSE;
    });
}

// Drawing outside the invalidated boxes stays in the frame, off the screen,
// until the window is sent whole: the boxes are all a paint sends.
TEST(PaintDcTest, DrawingOutsideTheInvalidatedBoxesShowsOnlyWhenTheWindowIsSentWhole) {
    BlittingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        wnd.boxes = {{kWhole, RGB(255, 255, 255)}};
        const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
        wnd.drawOnWindow = [](CDC& dc) {
            dc.SetBkMode(TRANSPARENT);
            dc.TextOutA(20, 40, "12");
            dc.MoveToEx(5, 50);
            dc.LineTo(60, 70);
        };
        PaintWith(wnd, {{CRect{10, 10, 20, 20}, RGB(255, 0, 0)}});
        EXPECT_EQ(screen->sends.back(), std::vector<QRect>{QRect(10, 10, 10, 10)});
        const QImage& frame = static_cast<WndWindow*>(WindowOf(wnd.GetSafeHwnd()))->Frame();
        EXPECT_NE(screen->pixels, frame);
        EXPECT_EQ(screen->pixels.copy(10, 10, 10, 10), frame.copy(10, 10, 10, 10));

        wnd.drawOnWindow = nullptr;
        wnd.InvalidateRect(nullptr, TRUE);
        QApplication::processEvents();
        EXPECT_EQ(screen->pixels, frame);
        return FALSE;
    });
}

TEST(PaintDcTest, ShowingAgainSendsTheWholeFrameWithoutAPaint) {
    BlittingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr);
        wnd.boxes = {{kWhole, RGB(255, 255, 255)}};
        const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
        PaintWith(wnd, {{CRect{10, 10, 20, 20}, RGB(255, 0, 0)}});
        const int paints = wnd.paints;
        wnd.ShowWindow(SW_HIDE);
        QApplication::processEvents();
        screen->pixels.fill(Qt::magenta);
        ShowAndSettle(wnd);
        EXPECT_EQ(wnd.paints, paints);
        EXPECT_EQ(screen->sends.back(), std::vector<QRect>{QRect(QPoint(0, 0), ClientSize(wnd))});
        EXPECT_EQ(screen->pixels.pixel(15, 15), qRgb(255, 0, 0));
        EXPECT_EQ(screen->pixels.pixel(50, 50), qRgb(255, 255, 255));
        return FALSE;
    });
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
            // What is shown is the whole frame, the key colour included.
            const QImage shown = ShowOnTestScreen(wnd)->pixels;
            EXPECT_EQ(shown.pixel(25, 35), qRgb(0, 0, 0));
            EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 255, 255));
            QWindow* window = WindowOf(wnd.GetSafeHwnd());
            EXPECT_EQ(window->mask(), c.shape);
            // Dropping the key drops the shape.
            wnd.SetLayeredWindowAttributes(RGB(255, 255, 255), 200, LWA_ALPHA);
            EXPECT_EQ(window->mask(), QRegion());
            return FALSE;
        });
    }
}

// The shape is kept up to date from the copied boxes alone; it must always
// be what a look at every pixel of the window would give.
TEST(PaintDcTest, TheShapeFollowsEachPaintsBoxes) {
    BlittingWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, nullptr, 160, 120);
        wnd.SetLayeredWindowAttributes(RGB(255, 255, 255), 255, LWA_COLORKEY | LWA_ALPHA);
        wnd.boxes = {{kWhole, RGB(255, 255, 255)}};
        const std::shared_ptr<TestScreen> screen = ShowOnTestScreen(wnd);
        QWindow* window = WindowOf(wnd.GetSafeHwnd());
        EXPECT_EQ(window->mask(), QRegion());
        QRandomGenerator random(8);
        for (int paint = 0; paint < 60; ++paint) {
            SCOPED_TRACE(paint);
            std::vector<BlittingWnd::Box> boxes;
            for (int i = random.bounded(1, 4); i > 0; --i) {
                const int left = random.bounded(-10, 160), top = random.bounded(-10, 120);
                const CRect rect{left, top, left + random.bounded(1, 40),
                                 top + random.bounded(1, 40)};
                // Half white, half drawn: shapes grow and shrink.
                boxes.push_back({rect, random.bounded(2) ? RGB(255, 255, 255) : RGB(0, 0, 90)});
            }
            PaintWith(wnd, boxes);
            EXPECT_EQ(window->mask(), RegionWithoutColor(screen->pixels, qRgb(255, 255, 255)));
        }
        return FALSE;
    });
}

}  // namespace
