#pragma once

#include "platform/gdi/gdi.h"
#include "platform/window/wnd.h"

// The DC of one paint of a window, made in its OnPaint: it first sends the
// window OnEraseBkgnd, paints on the client area with the defaults of a new
// DC, and shows what was painted when it goes.
//
// A window made by CreateEx keeps what it shows: the DC paints on that
// picture, which holds the last paint's pixels, and when it goes the boxes
// invalidated before the paint (InvalidateRect) reach the screen, the whole
// picture when the whole window was invalidated. Unlike Windows, drawing
// outside them is not clipped: it reaches the screen when the window is sent
// whole again.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

  private:
    CWnd* wnd_;
};
