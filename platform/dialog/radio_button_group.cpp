#include "platform/dialog/radio_button_group.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

RadioButtonGroup::RadioButtonGroup(QObject* parent) : QObject(parent), exclusive_(this) {}

void RadioButtonGroup::Add(QAbstractButton* button) {
    exclusive_.addButton(button);
    buttons_.push_back(button);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::toggled, this, &RadioButtonGroup::KeepOneTabStop);
    KeepOneTabStop();
}

// Only the tab stop takes the focus from Tab; every button takes it from a
// click. (Qt moves the tab stop to a button that gets the focus, which the
// arrow keys and clicks check anyway.)
void RadioButtonGroup::KeepOneTabStop() {
    const auto checked = std::ranges::find_if(buttons_, &QAbstractButton::isChecked);
    QAbstractButton* stop = checked != buttons_.end() ? *checked : buttons_.front();
    for (QAbstractButton* button : buttons_) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioButtonGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            return false;
    }
    MoveFrom(static_cast<QAbstractButton*>(watched), step);
    return true;
}

void RadioButtonGroup::MoveFrom(QAbstractButton* button, int step) {
    const auto count = static_cast<int>(buttons_.size());
    const auto from = static_cast<int>(std::ranges::find(buttons_, button) - buttons_.begin());
    // Buttons that cannot take the choice are passed over.
    for (int i = 1; i < count; ++i) {
        QAbstractButton* next =
            buttons_[static_cast<size_t>(((from + step * i) % count + count) % count)];
        if (!next->isEnabled() || next->isHidden()) continue;
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        return;
    }
}
