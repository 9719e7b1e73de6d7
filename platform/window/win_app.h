#pragma once

#include "platform/win_types.h"

// The application object. A program defines exactly one, as a static object;
// constructing it makes it the object that AfxWinMain runs.
class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Sets the program up. TRUE runs the message loop until the main window is
    // destroyed; FALSE ends the program at once. The base does nothing.
    virtual BOOL InitInstance();
    // Runs the message loop until the main window is destroyed, then
    // ExitInstance; returns the loop's exit code.
    int Run();
    // Destroys the Qt windows left, which must not outlive Qt as the window
    // objects do. Returns 0, the exit code of a program that ends here.
    int ExitInstance();

    // The window whose destruction ends the message loop; null until the
    // program sets it.
    CWnd* m_pMainWnd = nullptr;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();

// How a program's windows meet a screen that scales what it shows.
enum class AppScaling {
    // By the screen's factor, fractions included: widgets and their text are
    // drawn anew at that size.
    Desktop,
    // By the screen's factor rounded to a whole one (1.5 becomes 2): every
    // pixel a window draws is a square of the screen's, as sharp and even as
    // it was drawn.
    WholePixels,
};

// The program's entry, called from main(): starts Qt with the Japanese
// translation of its standard texts, calls InitInstance and, when that returns
// TRUE, Run, else ExitInstance. Returns the exit code of the process.
int AfxWinMain(int argc, char** argv, AppScaling scaling = AppScaling::Desktop);
