#include "platform/dialog/dialog_controls.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/dialog/dialog_font.h"
#include "platform/dialog/dialog_units.h"
#include "platform/dialog/edit_box_labels.h"
#include "platform/dialog/radio_button_group.h"
#include "platform/text/qt_text.h"
#include "platform/window/wnd_class_internal.h"

namespace {

QWidget* CreateWidget(const DialogItem& item, QWidget& parent) {
    const QString text = ToQString(item.text);
    switch (item.kind) {
        case DialogItemKind::PushButton:
        case DialogItemKind::DefPushButton: {
            auto* button = new QPushButton(text, &parent);
            // Enter is the dialog's business (see DialogWidget), not the button's.
            button->setAutoDefault(false);
            button->setDefault(item.kind == DialogItemKind::DefPushButton);
            return button;
        }
        case DialogItemKind::Static: {
            auto* label = new QLabel(text, &parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case DialogItemKind::Edit:
            return new QLineEdit(text, &parent);
        case DialogItemKind::GroupBox:
            return new QGroupBox(text, &parent);
        case DialogItemKind::AutoRadioButton:
            return new QRadioButton(text, &parent);
        case DialogItemKind::Icon: {
            auto* label = new QLabel(&parent);
            if (const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(item.icon))) {
                label->setPixmap(icon->icon.pixmap(32, 32));
            }
            return label;
        }
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicy(const DialogItem& item) {
    switch (item.kind) {
        case DialogItemKind::Static:
        case DialogItemKind::GroupBox:
        case DialogItemKind::Icon:
            return Qt::NoFocus;
        case DialogItemKind::AutoRadioButton:
            return Qt::ClickFocus;  // until its RadioButtonGroup gives the group one tab stop
        default:
            return item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

// The stand-in font is wider than the one the templates were drawn for, so a
// text that would be cut off widens its control to the right; position and
// height stay as the template has them.
QRect FittedGeometry(const DialogItem& item, QWidget& widget, const CRect& rect) {
    int width = rect.Width();
    if (item.kind == DialogItemKind::Static || item.kind == DialogItemKind::AutoRadioButton) {
        width = std::max(width, widget.sizeHint().width());
    }
    if (item.kind == DialogItemKind::Icon) return {rect.left, rect.top, 32, 32};
    return {rect.left, rect.top, width, rect.Height()};
}

}  // namespace

DialogControls::DialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                               const std::function<void(int id)>& onClicked) {
    const DialogBaseUnits units =
        MeasureDialogBaseUnits(dialogTemplate.fontName, dialogTemplate.pointSize);
    dialog.setFont(DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize));
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, units);
    dialog.setFixedSize(client.Width(), client.Height());

    RadioButtonGroup* radios = nullptr;
    QWidget* previousFocusable = nullptr;
    for (const DialogItem& item : dialogTemplate.items) {
        QWidget* widget = CreateWidget(item, dialog);
        widget->setProperty(kDialogItemIdProperty, item.id);
        widget->setFocusPolicy(FocusPolicy(item));
        const CRect rect = MapDialogRect(item.x, item.y, item.cx, item.cy, units);
        widget->setGeometry(FittedGeometry(item, *widget, rect));

        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QObject::connect(button, &QPushButton::clicked,
                             [onClicked, id = item.id] { onClicked(id); });
        }
        if (item.style & WS_GROUP) radios = nullptr;
        if (item.kind == DialogItemKind::AutoRadioButton) {
            if (!radios) radios = new RadioButtonGroup(&dialog);
            radios->Add(static_cast<QRadioButton*>(widget));
        }
        // The focus goes round in template order; Tab stops where the focus
        // policy says (a radio group's policy is the group's).
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousFocusable) QWidget::setTabOrder(previousFocusable, widget);
            previousFocusable = widget;
        }
        controls_.push_back({&item, widget});
    }
    // A screen reader reads an edit box by the text that names it. (A buddy
    // would also make a '&' in that text an access key; none of ours has one.)
    for (const EditBoxLabel& pair : EditBoxLabels(dialogTemplate.items)) {
        static_cast<QLabel*>(controls_[pair.label].widget)
            ->setBuddy(controls_[pair.editBox].widget);
    }
}

QWidget* DialogControls::Item(int id) const {
    for (const Control& control : controls_) {
        if (control.item->id == id) return control.widget;
    }
    return nullptr;
}

std::vector<QAbstractButton*> DialogControls::RadioGroup(int firstId) const {
    std::vector<QAbstractButton*> group;
    bool inGroup = false;
    for (const Control& control : controls_) {
        if (inGroup && (control.item->style & WS_GROUP)) break;
        if (control.item->id == firstId) inGroup = true;
        if (inGroup && control.item->kind == DialogItemKind::AutoRadioButton) {
            group.push_back(static_cast<QAbstractButton*>(control.widget));
        }
    }
    return group;
}

QWidget* DialogControls::FirstTabStop() const {
    for (const Control& control : controls_) {
        if (control.item->style & WS_TABSTOP) return control.widget;
    }
    return nullptr;
}

int DialogControls::DefaultCommand() const {
    for (const Control& control : controls_) {
        if (control.item->kind == DialogItemKind::DefPushButton) return control.item->id;
    }
    return IDOK;
}
