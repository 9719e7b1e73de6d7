#pragma once

// Inside the layer only: what a window class holds.

#include <QIcon>

#include "platform/window/wnd_class.h"

struct IconResource {
    QIcon icon;
};

struct WndClass {
    HICON icon = nullptr;
    // The programs name only (HBRUSH)(COLOR_WINDOW + 1): the system window
    // colour. Without a background nothing is erased.
    bool erasesBackground = false;
};

// The class registered under `name`; null for an unknown or null name.
const WndClass* FindWndClass(const char* name);
