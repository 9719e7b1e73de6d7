#pragma once

// Inside the layer only: how a Qt widget and its CWnd meet.

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "platform/window/wnd.h"

// Delivers a window's or widget's Qt events to the handlers of its CWnd.
// Returns true when the event was handled there; other events get Qt's own
// processing.
class WndEvents {
  public:
    static bool Dispatch(CWnd& wnd, QEvent* event);
    // Runs the window's OnPaint.
    static void Paint(CWnd& wnd);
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

// The widget behind a window handle; null for a null handle, a window that
// does not exist, or one that is a bare Qt window.
QWidget* WidgetOf(HWND hWnd);
// The Qt window behind a window handle, of either kind; null for a null
// handle or a window that does not exist (or whose widget has none yet).
QWindow* WindowOf(HWND hWnd);
// Makes `box`, a top-level widget about to be shown modally, owned by the
// window `owner` (none for null): it stays above its owner, and the owner
// takes no input while the box is open.
void SetOwner(QWidget& box, HWND owner);
