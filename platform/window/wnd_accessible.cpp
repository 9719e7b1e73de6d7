#include "platform/window/wnd_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QString>
#include <QWindow>

#include "platform/window/wnd_window.h"

namespace {

class WndAccessible : public QAccessibleObject {
  public:
    explicit WndAccessible(QWindow* window) : QAccessibleObject(window) {}

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Window; }

    QString text(QAccessible::Text t) const override {
        const QWindow* shown = window();
        if (!shown) return {};
        if (t == QAccessible::Name) return name_.isEmpty() ? shown->title() : name_;
        if (t == QAccessible::Description) return description_;
        return {};
    }

    QRect rect() const override {
        const QWindow* shown = window();
        return shown ? shown->frameGeometry() : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QWindow* shown = window();
        if (!shown) return state;
        state.active = shown->isActive();
        state.focusable = true;
        state.invisible = !shown->isVisible();
        state.movable = true;
        state.sizeable = true;
        return state;
    }

    void SetTexts(const QString& name, const QString& description) {
        const bool nameChanges = text(QAccessible::Name) != name;
        const bool descriptionChanges = description_ != description;
        name_ = name;
        description_ = description;
        if (nameChanges) Tell(QAccessible::NameChanged);
        if (descriptionChanges) Tell(QAccessible::DescriptionChanged);
    }

  private:
    void Tell(QAccessible::Event change) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }

    QString name_;
    QString description_;
};

QAccessibleInterface* MakeWndAccessible(const QString& /*className*/, QObject* object) {
    auto* window = dynamic_cast<WndWindow*>(object);
    return window ? new WndAccessible(window) : nullptr;
}

}  // namespace

// Qt lists an application's windows for a screen reader by their roots, and
// a QWindow has none of its own.
QAccessibleInterface* WndWindow::accessibleRoot() const {
    return QAccessible::queryAccessibleInterface(const_cast<WndWindow*>(this));
}

void InstallWndAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeWndAccessible);
        return true;
    }();
    (void)installed;
}

void SetWndAccessibleText(QWindow& window, const QString& name, const QString& description) {
    InstallWndAccessibility();
    auto* accessible = dynamic_cast<WndAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (accessible) accessible->SetTexts(name, description);
}
