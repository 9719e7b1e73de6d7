#pragma once

#include <functional>
#include <vector>

#include "platform/dialog/dialog_template.h"

class CWnd;
class QAbstractButton;
class QWidget;

// The property under which each control carries the id of the template item
// it was made from, for whatever inspects the widgets (the tests among them).
inline constexpr char kDialogItemIdProperty[] = "dialogItemId";

// The controls of one dialog template, created as children of the dialog's
// widget in template order (later controls lie above earlier ones, so a group
// box stays behind the buttons it frames) and placed from dialog units. A push
// button's click calls onClicked with its id. The template must outlive them.
class DialogControls {
  public:
    DialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                   const std::function<void(int id)>& onClicked);

    // The first control with this id, or nullptr.
    QWidget* Item(int id) const;

    // The radio buttons of the group that holds control `firstId`, in template
    // order: every radio button from that control up to the next control that
    // starts a group.
    std::vector<QAbstractButton*> RadioGroup(int firstId) const;

    // The control that takes the focus when the dialog opens, or nullptr.
    QWidget* FirstTabStop() const;

    // The command that Enter sends when the focus is not on a push button: the
    // default push button's id, or IDOK when the template has none.
    int DefaultCommand() const;

  private:
    struct Control {
        const DialogItem* item;
        QWidget* widget;
    };

    std::vector<Control> controls_;
};

// The controls of a dialog that DoModal is running, where its data exchange
// looks them up; null for any other window.
const DialogControls* ControlsOf(const CWnd& wnd);
