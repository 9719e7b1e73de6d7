#pragma once

#include <memory>

#include "platform/dialog/ddx.h"
#include "platform/dialog/menu.h"
#include "platform/dialog/resource.h"
#include "platform/window/wnd.h"

class DialogControls;
class DialogWidget;

// System commands: the id with its low four bits cleared.
inline constexpr UINT SC_CLOSE = 0xF060;

// A dialog built from a template of the program's resources, run modally.
// Enter presses the push button that has the focus; elsewhere it sends the
// default command (the default push button's, or IDOK). Escape sends IDCANCEL,
// and the close box the system command SC_CLOSE. Its system menu opens with a
// right click on a free spot of the dialog, with Alt+Space, and with Shift+F10
// or the Menu key outside an edit box (which has a menu of its own). Screen
// readers name each edit box after the static text before it (see
// EditBoxLabels).
class CDialog : public CWnd {
  public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the dialog and its controls, calls OnInitDialog, shows it and
    // returns when EndDialog is called, with its result; -1 without a template.
    // A dialog without a parent is owned by the application's main window; one
    // with no owner at all (the main window itself) is a window of its own,
    // with its own taskbar button.
    INT_PTR DoModal();
    // Ends DoModal with nResult.
    void EndDialog(int nResult);

    // Runs DoDataExchange toward the member values (TRUE) or toward the
    // controls (FALSE). FALSE when a control could not be read.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The system menu, which starts with the close entry; entries appended to
    // it show in the dialog's context menu. The menu is never reverted to the
    // standard one: bRevert TRUE is refused (null) and changes nothing.
    CMenu* GetSystemMenu(BOOL bRevert);

  protected:
    // Default: the exchange toward the controls; TRUE puts the focus on the
    // first tab stop.
    virtual BOOL OnInitDialog();
    // Default: nothing to exchange.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Commands from push buttons and keys. Default: IDOK runs OnOK, IDCANCEL
    // OnCancel; FALSE for commands that it does not handle.
    virtual BOOL OnCommand(UINT nID);
    // Default: the exchange toward the values, and EndDialog(IDOK) if it worked.
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Default: SC_CLOSE closes the dialog (OnClose); others do nothing.
    virtual void OnSysCommand(UINT nID, LPARAM lParam);
    // A dialog closes by cancelling.
    void OnClose() override;

  private:
    friend class DialogWidget;
    friend const DialogControls* ControlsOf(const CWnd& wnd);

    UINT templateId_;
    CWnd* parent_;
    DialogWidget* widget_ = nullptr;
    std::unique_ptr<DialogControls> controls_;
    CMenu systemMenu_;
};
