#include "clock/window/clock_app.h"

BOOL CClockApp::InitInstance() {
    if (!clockWnd_.CreateClockWindow()) return FALSE;
    clockWnd_.ShowWindow(SW_SHOW);
    clockWnd_.UpdateWindow();
    m_pMainWnd = &clockWnd_;
    return TRUE;
}
