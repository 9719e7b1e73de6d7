#pragma once

#include "platform/window/win_app.h"

// The clock program: one window, shown and painted at once.
class CClockApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};
