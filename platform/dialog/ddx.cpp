#include "platform/dialog/ddx.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <string>

#include "common/decimal.h"
#include "common/ui_text.h"
#include "platform/dialog/dialog_controls.h"
#include "platform/shell/message_box.h"
#include "platform/text/app_name.h"
#include "platform/text/qt_text.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

void CDataExchange::Fail() {
    failed_ = true;
    if (!lastControl_) return;
    lastControl_->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(lastControl_)) edit->selectAll();
}

QWidget* CDataExchange::PrepareCtrl(int nIDC) {
    const DialogControls* controls = ControlsOf(*m_pDlgWnd);
    lastControl_ = controls ? controls->Item(nIDC) : nullptr;
    return lastControl_;
}

std::vector<QAbstractButton*> CDataExchange::RadioGroup(int nIDC) const {
    const DialogControls* controls = ControlsOf(*m_pDlgWnd);
    return controls ? controls->RadioGroup(nIDC) : std::vector<QAbstractButton*>();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) return;
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareCtrl(nIDC));
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    if (!ScanDialogInteger(FromQString(edit->text()), value)) {
        // The platform's own warning, as it reads in the user's language.
        MessageBoxA(pDX->m_pDlgWnd, UiText("整数を入力してください。"), AfxGetAppName(),
                    MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) return;
    pDX->PrepareCtrl(nIDC);
    const std::vector<QAbstractButton*> buttons = pDX->RadioGroup(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) value = static_cast<int>(i);
        }
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        // An exclusive group refuses to clear its checked button, but a value
        // that numbers no button must leave every button clear.
        QButtonGroup* group = buttons[i]->group();
        if (group) group->setExclusive(false);
        buttons[i]->setChecked(static_cast<int>(i) == value);
        if (group) group->setExclusive(true);
    }
}

bool ScanDialogInteger(std::string_view text, int& value) {
    const size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return false;
    size_t digits = start;
    if (text[digits] == '+' || text[digits] == '-') ++digits;
    if (digits == text.size() || text[digits] < '0' || text[digits] > '9') return false;
    value = DecimalValue(text);
    return true;
}
