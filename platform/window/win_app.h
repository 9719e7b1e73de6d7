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

    // The window whose destruction ends the message loop; null until the
    // program sets it.
    CWnd* m_pMainWnd = nullptr;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();

// The program's entry, called from main(): starts Qt with the Japanese
// translation of its standard texts, calls InitInstance and, when that returns
// TRUE, runs the message loop. Returns the exit code of the process.
int AfxWinMain(int argc, char** argv);
