#pragma once

#include "platform/dialog/dialog.h"

// The about box, opened from the colour dialog's system menu; its OK button
// closes it.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
    ~CAboutDlg() override;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
