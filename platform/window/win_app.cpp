#include "platform/window/win_app.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/toolkit/exit_from_qt.h"
#include "platform/desktop/toolkit/toolkit_application.h"
#include "platform/window/wnd_window.h"

namespace {

CWinApp* theApp = nullptr;

}  // namespace

CWinApp::CWinApp() {
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this) theApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

CWinApp* AfxGetApp() {
    return theApp;
}

int CWinApp::Run() {
    const int exitCode = QApplication::exec();
    ExitInstance();
    return exitCode;
}

int CWinApp::ExitInstance() {
    // The window objects are static and outlive Qt; their Qt windows must
    // not. Deleting one window may delete others that it owns, hence the
    // guards.
    QList<QPointer<QObject>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) windows.append(widget);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* bare = dynamic_cast<WndWindow*>(window)) windows.append(bare);
    }
    for (const QPointer<QObject>& window : windows) delete window.data();
    return 0;
}

int AfxWinMain(int argc, char** argv, AppScaling scaling) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    const ExitFromQtWatch exitWatch;
    const ToolkitApplication toolkit(argc, argv, scaling == AppScaling::WholePixels);
    return app->InitInstance() ? app->Run() : app->ExitInstance();
}
