#include "clock/window/clock_app.h"

#include "clock/window/clock_wnd.h"

namespace {

// The one window, for the whole run.
CClockWnd clockWnd;

}  // namespace

BOOL CClockApp::InitInstance() {
    if (!clockWnd.CreateClockWindow()) return FALSE;
    clockWnd.ShowWindow(SW_SHOW);
    clockWnd.UpdateWindow();
    m_pMainWnd = &clockWnd;
    return TRUE;
}
