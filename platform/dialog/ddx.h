#pragma once

#include <string_view>
#include <vector>

#include "platform/win_types.h"

class CWnd;
class QAbstractButton;
class QWidget;

// One exchange between a dialog's controls and its member values: toward the
// values when m_bSaveAndValidate, toward the controls otherwise. The first
// control whose text cannot be read stops it: the DDX routines after it do
// nothing, so their values stay as they were.
class CDataExchange {
  public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // Whether an earlier control failed; the routines check it first.
    bool Failed() const { return failed_; }
    // Puts the focus back on the control last prepared, with its whole text
    // selected when it is an edit box, and stops the exchange. The routine that
    // fails has told the user why.
    void Fail();

    // The control `nIDC`, remembered as the one that a failure refers to.
    QWidget* PrepareCtrl(int nIDC);
    // The radio buttons of the group that starts at control `nIDC`.
    std::vector<QAbstractButton*> RadioGroup(int nIDC) const;

  private:
    QWidget* lastControl_ = nullptr;
    bool failed_ = false;
};

// An edit box and an integer. Toward the control the box shows the value as
// "%d"; toward the value the box's text must begin with an integer (see
// ScanDialogInteger), else the warning "整数を入力してください。" ("Please enter
// an integer.") shows and the exchange fails on this box.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);

// The radio group that starts at control `nIDC` and the number of its selected
// button, counted from 0 in template order. Toward the value: -1 when no button
// is selected. Toward the controls: a value that numbers no button clears them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Reads the integer that an edit box's text begins with: optional white space,
// an optional sign, then at least one ASCII digit; whatever follows the digits
// is ignored ("12abc" is 12) and the value wraps to 32 bits. Returns false,
// leaving `value` alone, when the text does not begin with an integer (empty,
// only white space, letters first, a sign without digits).
bool ScanDialogInteger(std::string_view text, int& value);
