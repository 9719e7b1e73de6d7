#pragma once

#include <QString>

#include <functional>
#include <ostream>

#include "platform/win_types.h"
#include "platform/window/win_app.h"

class QWidget;

// Qt texts in test failures, as UTF-8.
void PrintTo(const QString& text, std::ostream* os);

// RunTestApp's result when the message loop was still running after ten seconds.
inline constexpr int kHungExitCode = 99;

// Runs `initInstance` as the InitInstance of a program's application object,
// then Run or ExitInstance as AfxWinMain does, and returns the exit code. All
// runs of a test process share one Qt application, started as AfxWinMain
// starts a program's.
int RunTestApp(std::function<BOOL(CWinApp&)> initInstance);

// Once a modal window (a message box, a chooser) is open for which `which`
// holds (any, without it), hands it to `act`; gives up after five seconds.
using ModalTest = std::function<bool(const QWidget&)>;
void WhenModalOpens(std::function<void(QWidget&)> act, ModalTest which = {});

// A test for WhenModalOpens: the window titled `title` (UTF-8).
ModalTest Titled(const char* title);
// A test for WhenModalOpens: any window but `other`.
ModalTest Not(const QWidget& other);
