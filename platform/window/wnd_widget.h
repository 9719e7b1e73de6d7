#pragma once

// Inside the layer only: how a Qt widget and its CWnd meet.

#include <QEvent>
#include <QWidget>

#include <utility>

#include "platform/window/wnd.h"

// Delivers a widget's Qt events to the handlers of its CWnd. Returns true when
// the event was handled there; other events get Qt's own processing.
class WndEvents {
  public:
    static bool Dispatch(CWnd& wnd, QEvent* event);
};

// A Qt widget of any kind (QWidget, QDialog ...) whose events reach its CWnd
// first.
template <class QtWidget>
class WndWidget : public QtWidget {
  public:
    template <class... Args>
    explicit WndWidget(CWnd& wnd, Args&&... args)
        : QtWidget(std::forward<Args>(args)...), wnd_(wnd) {}

  protected:
    bool event(QEvent* event) override {
        return WndEvents::Dispatch(wnd_, event) || QtWidget::event(event);
    }

  private:
    CWnd& wnd_;
};

// The widget behind a window handle; null for a null handle or a window that
// does not exist.
QWidget* WidgetOf(HWND hWnd);
