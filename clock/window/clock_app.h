#pragma once

#include "clock/window/clock_wnd.h"
#include "platform/window/win_app.h"

// The clock program: one window, shown and painted at once.
class CClockApp : public CWinApp {
  public:
    BOOL InitInstance() override;

  private:
    // The one window, for the whole run.
    CClockWnd clockWnd_;
};
