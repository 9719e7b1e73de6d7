#pragma once

#include "common/color_settings.h"
#include "platform/dialog/dialog.h"
#include "platform/window/wnd_class.h"

// The colour dialog: five values exchanged with its boxes and mode buttons, a
// save button that writes them to the colour settings file and a recall button
// that reads them back.
class CColorDlg : public CDialog {
  public:
    explicit CColorDlg(CWnd* pParent = nullptr);
    ~CColorDlg() override;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT nID) override;
    void OnSysCommand(UINT nID, LPARAM lParam) override;

    void OnSave();
    void OnRecall();

    ColorSettings m_settings;
    HICON m_hIcon;
};
