#pragma once

// Inside the layer only: what a CWnd keeps of its Qt side.

#include <QPointer>
#include <QWidget>

#include <map>

#include "platform/window/wnd.h"
#include "platform/window/wnd_timer.h"
#include "platform/window/wnd_window.h"

class WndState {
  public:
    // A window made by CreateEx is a bare Qt window that keeps its picture;
    // dialogs bring a widget of their own. At most one of the two is set.
    QPointer<WndWindow> window;
    QPointer<QWidget> widget;
    std::map<UINT_PTR, QPointer<WndTimer>> timers;
    HICON icon = nullptr;
    bool layered = false;
    bool erasesBackground = false;

    // The Qt object that stands for the window, or null.
    QObject* Object() const {
        if (window) return window;
        return widget;
    }
};
