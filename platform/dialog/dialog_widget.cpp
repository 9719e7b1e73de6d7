#include "platform/dialog/dialog_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "platform/dialog/dialog_controls.h"
#include "platform/text/qt_text.h"

DialogWidget::DialogWidget(CDialog& dialog, QWidget* parent)
    : WndWidget<QDialog>(dialog, parent), dialog_(dialog) {
    // A fixed frame with a title and a close box, as a modal-frame dialog has.
    // A dialog with an owner stays above it; one without is a window of its
    // own with its own taskbar button, as an unowned window is. (A Qt dialog
    // without a parent would still be transient for Qt's hidden leader window,
    // which taskbars leave out.)
    setWindowFlags((parent ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The keys of the system menu and of a context menu. The Menu key needs no
    // shortcut: the window system turns it into a context-menu request.
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this,
            [this] { RunSystemMenu(mapToGlobal(QPoint())); });
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(shiftF10, &QShortcut::activated, this, [this] { RequestContextMenuByKey(); });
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
    // Buttons and edit boxes are not free spots for the mouse: an edit box has
    // its own menu. From the keyboard the request comes from the focused
    // control, which has passed it on.
    QWidget* child = childAt(event->pos());
    if (event->reason() != QContextMenuEvent::Keyboard &&
        (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child))) {
        event->ignore();
        return;
    }
    RunSystemMenu(event->globalPos());
}

void DialogWidget::RunSystemMenu(const QPoint& globalPos) {
    QMenu menu(this);
    for (const CMenu::Entry& entry : dialog_.GetSystemMenu(FALSE)->entries()) {
        if (entry.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(ToQString(entry.text))->setData(QVariant::fromValue(entry.id));
        }
    }
    if (QAction* chosen = menu.exec(globalPos)) {
        dialog_.OnSysCommand(static_cast<UINT>(chosen->data().value<UINT_PTR>()), 0);
    }
}

void DialogWidget::RequestContextMenuByKey() {
    QWidget* target = focusWidget() ? focusWidget() : this;
    // Where Qt puts a menu asked for with the Menu key: the text cursor, or
    // the middle of a control without one.
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);
}
