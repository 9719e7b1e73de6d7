#include "platform/shell/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/text/qt_text.h"
#include "platform/window/wnd_widget.h"

namespace {

QMessageBox::Icon IconOf(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int MessageBoxA(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType) {
    QMessageBox box;
    SetOwner(box, hWnd);
    box.setWindowTitle(ToQString(lpCaption ? lpCaption : "Error"));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(lpText ? lpText : ""));
    box.setIcon(IconOf(uType));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel =
        (uType & 0xF) == MB_OKCANCEL ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    return cancel && box.clickedButton() == cancel ? IDCANCEL : IDOK;
}
