#pragma once

#include <functional>

#include "platform/win_app.h"
#include "platform/win_types.h"

class QWidget;

// RunTestApp's result when the message loop was still running after ten seconds.
inline constexpr int kHungExitCode = 99;

// Runs `initInstance` as the InitInstance of a program's application object,
// through AfxWinMain, and returns AfxWinMain's
// result.
int RunTestApp(std::function<BOOL(CWinApp&)> initInstance);

// Once a modal window (a message box, a chooser) is open, hands it to `act`;
// gives up after five seconds.
void WhenModalOpens(std::function<void(QWidget&)> act);
