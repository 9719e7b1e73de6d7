#include "tests/platform/dialog/dialog_driver.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/dialog/dialog_controls.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

int DialogItemId(const QWidget* widget) {
    return widget ? widget->property(kDialogItemIdProperty).toInt() : 0;
}

DialogDriver::DialogDriver(QWidget& dialog) : dialog_(dialog), watch_(new QTimer) {
    QObject::connect(watch_, &QTimer::timeout, [this] { Watch(); });
    watch_->start(10);
}

DialogDriver::~DialogDriver() {
    delete watch_;
}

QWidget& DialogDriver::Control(int id) const {
    for (QWidget* child : dialog_.findChildren<QWidget*>()) {
        if (DialogItemId(child) == id) return *child;
    }
    ADD_FAILURE() << "no control " << id;
    return dialog_;
}

std::string DialogDriver::Text(int id) const {
    QWidget& control = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text().toStdString();
    return control.property("text").toString().toStdString();
}

bool DialogDriver::IsChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(&Control(id));
    return button && button->isChecked();
}

int DialogDriver::FocusedId() const {
    return DialogItemId(dialog_.focusWidget());
}

bool DialogDriver::HasSelectedAll(int id) const {
    auto* edit = qobject_cast<QLineEdit*>(&Control(id));
    return edit && !edit->text().isEmpty() && edit->selectedText() == edit->text();
}

std::string DialogDriver::AccessibleName(int id) const {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&Control(id));
    return control ? control->text(QAccessible::Name).toStdString() : "(none)";
}

std::vector<std::string> DialogDriver::AccessibleLabels(int id) const {
    std::vector<std::string> labels;
    if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&Control(id))) {
        for (const auto& [other, relation] : control->relations(QAccessible::Label)) {
            labels.push_back(other->text(QAccessible::Name).toStdString());
        }
    }
    return labels;
}

void DialogDriver::Type(int id, const std::string& utf8) {
    QWidget& control = Control(id);
    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    QTest::keyClicks(&control, QString::fromStdString(utf8));
}

void DialogDriver::Click(int id) {
    QTest::mouseClick(&Control(id), Qt::LeftButton);
}

void DialogDriver::Key(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = dialog_.focusWidget();
    QTest::keyClick(target ? target : &dialog_, static_cast<Qt::Key>(key), modifiers);
}

void DialogDriver::ChooseFromMenu(const std::function<void()>& open, const std::string& entry) {
    menuEntries.clear();
    menuChoice_ = entry;
    menuPending_ = true;
    open();
    // A menu that runs its own loop is done when `open` returns; one that only
    // pops up (an edit box's) is still open. When it has closed, the dialog is
    // given back the keys, as a window manager would (the offscreen platform
    // has none).
    if (QApplication::activePopupWidget()) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !menuPending_; })) << "the menu was not seen";
        dialog_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    }
    menuPending_ = false;
}

void DialogDriver::RightClickAndChoose(QPoint point, const std::string& entry) {
    // Through the window, as the window system delivers it, so that Qt makes
    // the context-menu request of it.
    ChooseFromMenu([&] { QTest::mouseClick(dialog_.windowHandle(), Qt::RightButton, {}, point); },
                   entry);
}

void DialogDriver::KeyAndChoose(int key, Qt::KeyboardModifiers modifiers,
                                const std::string& entry) {
    ChooseFromMenu([&] { Key(key, modifiers); }, entry);
}

void DialogDriver::WhenDialogOpens(std::function<void(QWidget&)> act) {
    onDialog_ = std::move(act);
}

void DialogDriver::Watch() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (!menuPending_) return;
        menuPending_ = false;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            menuEntries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            if (action->text().toStdString() == menuChoice_) chosen = action;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &dialog_ || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes.push_back(Look(*box));
        if (onBox) onBox(boxes.back());
        box->button(QMessageBox::Ok)->click();
    } else if (onDialog_) {
        auto act = std::move(onDialog_);
        onDialog_ = nullptr;
        act(*modal);
    }
}

INT_PTR RunDialog(const std::function<CDialog&()>& makeDialog,
                  const std::function<void(DialogDriver&)>& steps) {
    INT_PTR result = -2;
    RunTestApp([&](CWinApp& app) {
        CDialog& dialog = makeDialog();
        app.m_pMainWnd = &dialog;
        QTimer::singleShot(0, [&] {
            QWidget* widget = WidgetOf(dialog.GetSafeHwnd());
            if (!widget) {
                ADD_FAILURE() << "the dialog did not open";
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
            DialogDriver driver(*widget);
            steps(driver);
            if (dialog.GetSafeHwnd() && widget->isVisible()) driver.Key(Qt::Key_Escape);
        });
        result = dialog.DoModal();
        return FALSE;
    });
    return result;
}
