#include "platform/dialog/dialog_widget.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/dialog/dialog_controls.h"
#include "platform/text/qt_text.h"

DialogWidget::DialogWidget(CDialog& dialog, QWidget* parent)
    : WndWidget<QDialog>(dialog, parent), dialog_(dialog) {
    // A fixed frame with a title and a close box, as a modal-frame dialog has.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

bool DialogWidget::event(QEvent* event) {
    // The close box is a system command, which the dialog may see first.
    if (event->type() == QEvent::Close) {
        event->ignore();
        dialog_.OnSysCommand(SC_CLOSE, 0);
        return true;
    }
    return WndWidget<QDialog>::event(event);
}

// Escape and Enter are the dialog's whatever the modifiers; QDialog's own
// handling of them would end the dialog without its handlers.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            dialog_.OnCommand(IDCANCEL);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                dialog_.OnCommand(dialog_.controls_->DefaultCommand());
            }
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Buttons and edit boxes are not free spots: an edit box has its own menu.
    QWidget* child = childAt(event->pos());
    if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child)) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    for (const CMenu::Entry& entry : dialog_.GetSystemMenu(FALSE)->entries()) {
        if (entry.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(ToQString(entry.text))->setData(QVariant::fromValue(entry.id));
        }
    }
    if (QAction* chosen = menu.exec(event->globalPos())) {
        dialog_.OnSysCommand(static_cast<UINT>(chosen->data().value<UINT_PTR>()), 0);
    }
}
