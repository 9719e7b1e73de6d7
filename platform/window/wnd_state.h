#pragma once

// Inside the layer only: what a CWnd keeps of its Qt side.

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <map>

#include "platform/window/wnd.h"
#include "platform/window/wnd_timer.h"

class WndState {
  public:
    QPointer<QWidget> widget;
    std::map<UINT_PTR, QPointer<WndTimer>> timers;
    HICON icon = nullptr;
    bool layered = false;
    bool erasesBackground = false;
    // The outer size asked for at creation, until the frame is known.
    QSize pendingOuterSize;

    // With a colour key, each paint goes to `frame` first; the pixels not of
    // the key colour then become the window's shape.
    bool colorKeyed = false;
    QRgb colorKey = 0;
    QImage frame;
};
