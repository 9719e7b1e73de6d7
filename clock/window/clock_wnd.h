#pragma once

#include <string>
#include <vector>

#include "clock/calendar/time_zone_watch.h"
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
    // Brings the files up to date and writes the title text for item 1 as
    // the face shows it and the current date; says whether it did. A
    // schedule that read empty or changed while it was read leaves the title
    // text as it was, and is looked at again at the next repaint ticks, a few
    // times, before it is taken as it is.
    bool UpdateTitleText();
    // The window title that the title timer last computed (UTF-8); empty
    // until then.
    const std::string& TitleText() const { return titleText_; }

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

    // A clock runs for weeks: each second it reads only a file that may have
    // changed and draws only what moved. The files as last read are what
    // the face, the screen reader's description and the title show.
    WatchedFiles files_;
    TimeZoneWatch zone_;
    IncrementalFace face_;
    AccessibleFace accessibleFace_;
    std::string titleText_;
    int titleRereads_ = 0;
    // The file the user chose last, for the whole run (OpenSettingsFile).
    std::string chosenFilePath_;
};
