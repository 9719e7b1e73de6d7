#pragma once

#include "platform/gdi/gdi.h"
#include "platform/window/wnd.h"

// The DC of one paint of a window, made in its OnPaint: it first sends the
// window OnEraseBkgnd, paints on the client area with the defaults of a new
// DC, and shows what was painted when it goes.
//
// A window made by CreateEx keeps what it shows: the DC paints on that
// picture, which holds the last paint's pixels, and when it goes only the
// pixels that its drawing changed reach the screen, in boxes. Drawing whose
// extent it cannot tell beforehand (fills, rectangles, ellipses) sends the
// whole picture.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

  private:
    CWnd* wnd_;
};
