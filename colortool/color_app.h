#pragma once

#include "platform/window/win_app.h"

// The application object: runs the colour dialog once and ends with it.
class CColorApp : public CWinApp {
  public:
    CColorApp();
    ~CColorApp() override;

    BOOL InitInstance() override;
};
