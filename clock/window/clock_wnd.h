#pragma once

#include <vector>

#include "clock/face/incremental_face.h"
#include "clock/files/watched_files.h"
#include "clock/window/accessible_face.h"
#include "platform/gdi/gdi.h"
#include "platform/window/wnd.h"

// The clock's one window: a layered window, mist or skeleton, repainted every
// second and retitled every ten minutes; a close asks first, a right click
// opens a file of the user's choice.
class CClockWnd : public CWnd {
  public:
    // Creates the window in its class, hidden, at (150, 100), 300 × 440 outside.
    BOOL CreateClockWindow();
    // Takes item 1 as the schedule's last read gave it (WatchedFiles) and
    // sets titleText for the current date. A schedule that read empty or
    // changed while it was read keeps item 1 as it was, and is looked at
    // again at the next repaint ticks, a few times, before it is taken as
    // it is.
    void UpdateTitleText();

  protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnClose() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

  private:
    // The face of this second, from the files as they are: the boxes that
    // its paint will change.
    const std::vector<CRect>& Advance();

    int titleRereads_ = 0;
    ScheduleItem heldFirstItem_;
    // A clock runs for weeks: each second it reads only a file that may have
    // changed and draws only what moved.
    WatchedFiles files_;
    IncrementalFace face_;
    AccessibleFace accessibleFace_;
};
