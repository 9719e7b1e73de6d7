#include "platform/window/wnd.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

class ProbeWnd : public CWnd {
  public:
    int createResult = 0;
    bool existedInOnCreate = false;
    std::string seenTitle;
    std::vector<UINT_PTR> ticks;
    std::vector<qint64> tickTimes;
    std::vector<CPoint> rightClicks;
    // Called after each tick is recorded.
    std::function<void()> onTick;

  protected:
    int OnCreate(CREATESTRUCT* /*lpCreateStruct*/) override {
        existedInOnCreate = GetSafeHwnd() != nullptr;
        seenTitle = WindowOf(GetSafeHwnd())->title().toStdString();
        return createResult;
    }
    void OnTimer(UINT_PTR nIDEvent) override {
        ticks.push_back(nIDEvent);
        tickTimes.push_back(QDateTime::currentMSecsSinceEpoch());
        if (onTick) onTick();
    }
    void OnRButtonDown(UINT /*nFlags*/, CPoint point) override { rightClicks.push_back(point); }
};

BOOL Create(CWnd& wnd, DWORD exStyle, const std::string& title) {
    return wnd.CreateEx(exStyle, "class", title.c_str(), WS_OVERLAPPEDWINDOW, 150, 100, 300, 440,
                        nullptr, nullptr, &wnd);
}

TEST(WndTest, CreationSendsOnCreateWithTheParametersBeforeItReturns) {
    ProbeWnd wnd;
    BOOL created = FALSE;
    RunTestApp([&](CWinApp&) {
        created = Create(wnd, WS_EX_LAYERED, "OrbanelVesko １０分毎");
        EXPECT_EQ(WindowOf(wnd.GetSafeHwnd())->title().toStdString(), "OrbanelVesko １０分毎");
        EXPECT_FALSE(WindowOf(wnd.GetSafeHwnd())->isVisible());
        return FALSE;
    });
    EXPECT_TRUE(created);
    EXPECT_TRUE(wnd.existedInOnCreate);
    EXPECT_EQ(wnd.seenTitle, "OrbanelVesko １０分毎") << "the window as created, in OnCreate";
}

TEST(WndTest, OnCreateFailingFailsTheCreation) {
    ProbeWnd wnd;
    wnd.createResult = -1;
    BOOL created = TRUE;
    RunTestApp([&](CWinApp&) {
        created = Create(wnd, 0, "title");
        return FALSE;
    });
    EXPECT_FALSE(created);
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
}

TEST(WndTest, TitleClientRectAndVisibility) {
    ProbeWnd wnd;
    RunTestApp([&](CWinApp&) {
        CRect rect{1, 2, 3, 4};
        wnd.GetClientRect(&rect);
        EXPECT_EQ(rect.right, 0) << "no window yet";
        Create(wnd, 0, "first");
        QWindow* window = WindowOf(wnd.GetSafeHwnd());
        wnd.SetWindowText("一番目の文字は非表示　OrbanelVesko");
        EXPECT_EQ(window->title().toStdString(), "一番目の文字は非表示　OrbanelVesko");
        window->resize(292, 406);
        wnd.GetClientRect(&rect);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, 292);
        EXPECT_EQ(rect.bottom, 406);
        EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(wnd.ShowWindow(SW_HIDE));
        EXPECT_FALSE(window->isVisible());
        return FALSE;
    });
}

TEST(WndTest, LayeredAttributesSetTheOpacityOfLayeredWindowsOnly) {
    struct Case {
        const char* name;
        DWORD exStyle;
        BYTE alpha;
        DWORD flags;
        BOOL result;
        double opacity;
    };
    const Case cases[] = {
        {"alpha 55", WS_EX_LAYERED, 55, LWA_ALPHA, TRUE, 55 / 255.0},
        {"alpha 1", WS_EX_LAYERED, 1, LWA_ALPHA, TRUE, 1 / 255.0},
        {"alpha 255", WS_EX_LAYERED, 255, LWA_ALPHA, TRUE, 1.0},
        {"key and alpha", WS_EX_LAYERED, 155, LWA_COLORKEY | LWA_ALPHA, TRUE, 155 / 255.0},
        {"key alone leaves it opaque", WS_EX_LAYERED, 55, LWA_COLORKEY, TRUE, 1.0},
        {"not layered", 0, 55, LWA_ALPHA, FALSE, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd wnd;
        RunTestApp([&](CWinApp&) {
            Create(wnd, c.exStyle, "layered");
            EXPECT_EQ(wnd.SetLayeredWindowAttributes(0xFFFFFF, c.alpha, c.flags), c.result);
            EXPECT_DOUBLE_EQ(WindowOf(wnd.GetSafeHwnd())->opacity(), c.opacity);
            return FALSE;
        });
    }
}

TEST(WndTest, RightButtonPressesReachOnRButtonDownWithThePoint) {
    ProbeWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, 0, "click");
        QWindow* window = WindowOf(wnd.GetSafeHwnd());
        const auto press = [window](Qt::MouseButton button, QPointF at,
                                    Qt::KeyboardModifiers keys) {
            QMouseEvent event(QEvent::MouseButtonPress, at, window->mapToGlobal(at), button, button,
                              keys);
            QApplication::sendEvent(window, &event);
        };
        press(Qt::LeftButton, {5, 6}, Qt::NoModifier);
        press(Qt::RightButton, {40, 70}, Qt::NoModifier);
        press(Qt::RightButton, {1, 2}, Qt::ShiftModifier | Qt::ControlModifier);
        return FALSE;
    });
    ASSERT_EQ(wnd.rightClicks.size(), 2U);
    EXPECT_EQ(wnd.rightClicks[0].x, 40);
    EXPECT_EQ(wnd.rightClicks[0].y, 70);
    EXPECT_EQ(wnd.rightClicks[1].x, 1);
}

// Ends the program once `enough` holds after a tick: the window is destroyed
// from the message loop, outside the tick.
void DestroyWhen(ProbeWnd& wnd, std::function<bool()> enough) {
    wnd.onTick = [&wnd, enough, asked = false]() mutable {
        if (asked || !enough()) return;
        asked = true;
        QTimer::singleShot(0, [&wnd] { wnd.DestroyWindow(); });
    };
}

TEST(WndTest, TimersTickTheirOwnIdsAndEndWithTheWindow) {
    ProbeWnd wnd;
    const auto count = [&](UINT_PTR id) {
        return std::count(wnd.ticks.begin(), wnd.ticks.end(), id);
    };
    const int result = RunTestApp([&](CWinApp& app) {
        Create(wnd, 0, "timers");
        app.m_pMainWnd = &wnd;
        EXPECT_EQ(wnd.SetTimer(7, 30), 7U);
        EXPECT_EQ(wnd.SetTimer(8, 45), 8U);
        DestroyWhen(wnd, [&] { return count(7) >= 3 && count(8) >= 2; });
        return TRUE;
    });
    EXPECT_NE(result, kHungExitCode) << "both timers tick again and again";
    EXPECT_GE(count(7), 3);
    EXPECT_GE(count(8), 2);
    EXPECT_EQ(wnd.ticks.size(), static_cast<size_t>(count(7) + count(8)));
    EXPECT_EQ(wnd.SetTimer(9, 10), 0U) << "no window, no timer";
}

// A clock that reads the time at each tick of a one-second timer must see
// every second once: the ticks land just after the second turns.
TEST(WndTest, OneSecondTimerTicksOncePerWallClockSecond) {
    ProbeWnd wnd;
    const int result = RunTestApp([&](CWinApp& app) {
        Create(wnd, 0, "seconds");
        app.m_pMainWnd = &wnd;
        wnd.SetTimer(1, 1000);
        DestroyWhen(wnd, [&] { return wnd.tickTimes.size() >= 3; });
        return TRUE;
    });
    EXPECT_NE(result, kHungExitCode);
    ASSERT_GE(wnd.tickTimes.size(), 3U);
    for (size_t i = 0; i < wnd.tickTimes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(wnd.tickTimes[i] % 1000, 20);
        if (i > 0) {
            EXPECT_EQ(wnd.tickTimes[i] / 1000, wnd.tickTimes[i - 1] / 1000 + 1);
        }
    }
}

}  // namespace
