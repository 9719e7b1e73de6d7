#include "platform/dialog/dialog.h"

#include <QWindow>

#include "common/ui_text.h"
#include "platform/desktop/toolkit/toolkit_geometry.h"
#include "platform/dialog/dialog_controls.h"
#include "platform/dialog/dialog_widget.h"
#include "platform/text/qt_text.h"
#include "platform/window/win_app.h"

namespace {

void AppendStandardEntries(CMenu& menu) {
    menu.AppendMenu(MF_STRING, SC_CLOSE, UiText("閉じる(&C)"));
}

// The program's first window takes the place that -geometry gives; a dialog
// keeps its own size.
void PlaceByToolkitGeometry(QWidget& widget) {
    XGeometry given = TakeGivenGeometry();
    if (!given.x && !given.y) return;
    given.width = given.height = 0;
    widget.winId();
    PlaceWindow(*widget.windowHandle(), WindowPlacement(std::nullopt, std::nullopt, given));
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : templateId_(nIDTemplate), parent_(pParentWnd) {
    AppendStandardEntries(systemMenu_);
}

CDialog::~CDialog() = default;

const DialogControls* ControlsOf(const CWnd& wnd) {
    const auto* dialog = dynamic_cast<const CDialog*>(&wnd);
    return dialog ? dialog->controls_.get() : nullptr;
}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId_);
    if (!dialogTemplate) return -1;
    CWnd* owner = parent_;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd != this) owner = AfxGetApp()->m_pMainWnd;

    DialogWidget widget(*this, WidgetOf(owner ? owner->GetSafeHwnd() : nullptr));
    widget.setWindowTitle(ToQString(dialogTemplate->caption));
    widget_ = &widget;
    AttachWidget(&widget);
    controls_ = std::make_unique<DialogControls>(
        widget, *dialogTemplate, [this](int id) { OnCommand(static_cast<UINT>(id)); });
    if (OnInitDialog()) {
        if (QWidget* first = controls_->FirstTabStop()) first->setFocus(Qt::TabFocusReason);
    }
    PlaceByToolkitGeometry(widget);
    const int result = widget.exec();
    controls_.reset();
    widget_ = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (widget_) widget_->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!controls_) return FALSE;
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

CMenu* CDialog::GetSystemMenu(BOOL bRevert) {
    return bRevert ? nullptr : &systemMenu_;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

BOOL CDialog::OnCommand(UINT nID) {
    switch (nID) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        default:
            return FALSE;
    }
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
    if ((nID & 0xFFF0) == SC_CLOSE) OnClose();
}

void CDialog::OnClose() {
    OnCommand(IDCANCEL);
}
