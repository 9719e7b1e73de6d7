#pragma once

#include "platform/gdi/gdi.h"
#include "platform/window/wnd.h"

// The DC of one paint of a window, made in its OnPaint: it first sends the
// window OnEraseBkgnd, paints on the client area with the defaults of a new
// DC, and shows what was painted when it goes.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

  private:
    CWnd* wnd_;
};
