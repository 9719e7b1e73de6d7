#include "platform/window/win_app.h"

#include <gtest/gtest.h>
#include <QTimer>
#include <QWindow>

#include "platform/window/wnd.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

// A window that records whether the message loop was still running when it
// was asked to close, and can refuse to close.
class RecordingWnd : public CWnd {
  public:
    bool refuseClose = false;
    int closeRequests = 0;

  protected:
    void OnClose() override {
        ++closeRequests;
        if (!refuseClose) CWnd::OnClose();
    }
};

BOOL CreateShown(CWnd& wnd) {
    const BOOL created =
        wnd.CreateEx(0, nullptr, "window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr);
    wnd.ShowWindow(SW_SHOW);
    return created;
}

TEST(WinAppTest, TheStaticObjectIsTheApplication) {
    CWinApp* seen = nullptr;
    RunTestApp([&](CWinApp& app) {
        seen = &app;
        EXPECT_EQ(AfxGetApp(), &app);
        return FALSE;
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(AfxGetApp(), nullptr) << "the application object has gone";
}

TEST(WinAppTest, InitInstanceFalseEndsWithoutRunningTheLoop) {
    bool loopRan = false;
    QObject pending;
    const int exitCode = RunTestApp([&](CWinApp&) {
        QTimer::singleShot(0, &pending, [&] { loopRan = true; });
        return FALSE;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(loopRan);
}

TEST(WinAppTest, TheLoopRunsUntilTheMainWindowIsDestroyed) {
    CWnd mainWnd;
    CWnd otherWnd;
    bool runningAfterOtherWindow = false;
    const int exitCode = RunTestApp([&](CWinApp& app) {
        CreateShown(mainWnd);
        CreateShown(otherWnd);
        app.m_pMainWnd = &mainWnd;
        // Destroying any other window, or closing a box, leaves the loop running.
        QTimer::singleShot(0, [&] { otherWnd.DestroyWindow(); });
        QTimer::singleShot(50, [&] {
            runningAfterOtherWindow = true;
            mainWnd.DestroyWindow();
        });
        return TRUE;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(runningAfterOtherWindow);
    EXPECT_EQ(mainWnd.GetSafeHwnd(), nullptr);
}

TEST(WinAppTest, ACloseRequestReachesOnCloseWhoseDefaultEndsTheProgram) {
    RecordingWnd mainWnd;
    mainWnd.refuseClose = true;
    int requestsWhileRefusing = 0;
    RunTestApp([&](CWinApp& app) {
        CreateShown(mainWnd);
        app.m_pMainWnd = &mainWnd;
        QTimer::singleShot(0, [&] {
            WindowOf(mainWnd.GetSafeHwnd())->close();
            requestsWhileRefusing = mainWnd.closeRequests;
            // Refused: the window is still there.
            EXPECT_NE(mainWnd.GetSafeHwnd(), nullptr);
            mainWnd.refuseClose = false;
            WindowOf(mainWnd.GetSafeHwnd())->close();
        });
        return TRUE;
    });
    EXPECT_EQ(requestsWhileRefusing, 1);
    EXPECT_EQ(mainWnd.closeRequests, 2);
    EXPECT_EQ(mainWnd.GetSafeHwnd(), nullptr);
}

}  // namespace
