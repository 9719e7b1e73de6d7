#pragma once

#include <QPoint>
#include <Qt>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"
#include "tests/platform/shell/seen_box.h"

class QWidget;

// Drives an open dialog as a user would, through its Qt widgets: typing into
// boxes, clicking, pressing keys, right clicks. Every message box that opens
// meanwhile is recorded in `boxes` and answered with OK, like a user who reads
// it and goes on.
class DialogDriver {
  public:
    explicit DialogDriver(QWidget& dialog);
    ~DialogDriver();

    QWidget& dialog() const { return dialog_; }
    QWidget& Control(int id) const;
    std::string Text(int id) const;
    bool IsChecked(int id) const;
    // The dialog item id of the control that has the focus in the dialog, or 0.
    int FocusedId() const;
    bool HasSelectedAll(int id) const;
    // What a screen reader is told of a control: its name, and the names of
    // the controls that label it.
    std::string AccessibleName(int id) const;
    std::vector<std::string> AccessibleLabels(int id) const;

    // Focuses the box and replaces its text by typing `utf8`.
    void Type(int id, const std::string& utf8);
    void Click(int id);
    // A key pressed where the focus is.
    void Key(int key, Qt::KeyboardModifiers modifiers = {});
    // Runs `open`, which may open a menu; picks the entry whose text is `entry`
    // (UTF-8, as shown with its '&'), or closes the menu when it has none, and
    // records every entry in `menuEntries` ("-" for a separator). No menu at all
    // leaves it empty.
    void ChooseFromMenu(const std::function<void()>& open, const std::string& entry);
    // A right click at `point` of the dialog, then the entry as above.
    void RightClickAndChoose(QPoint point, const std::string& entry);
    // A key pressed where the focus is, then the entry as above.
    void KeyAndChoose(int key, Qt::KeyboardModifiers modifiers, const std::string& entry);
    // Before an action that opens another dialog: `act` gets that dialog when it
    // shows, and should close it.
    void WhenDialogOpens(std::function<void(QWidget&)> act);

    std::vector<SeenBox> boxes;
    // Called as each box shows, before it is answered.
    std::function<void(const SeenBox&)> onBox;
    std::vector<std::string> menuEntries;

  private:
    void Watch();

    QWidget& dialog_;
    std::function<void(QWidget&)> onDialog_;
    std::string menuChoice_;
    bool menuPending_ = false;
    class QTimer* watch_;
};

// Runs the dialog that `dialog` gives, once Qt has started, modally in a test
// program as the program's main window; calls `steps` with a driver once it
// shows, and returns DoModal's result. The steps end the dialog, or the test
// ends it with Escape after them.
INT_PTR RunDialog(const std::function<CDialog&()>& dialog,
                  const std::function<void(DialogDriver&)>& steps);

// The same for a dialog made before.
inline INT_PTR RunDialog(CDialog& dialog, const std::function<void(DialogDriver&)>& steps) {
    return RunDialog([&]() -> CDialog& { return dialog; }, steps);
}

// The dialog item id of a widget that a dialog template created, else 0.
int DialogItemId(const QWidget* widget);
