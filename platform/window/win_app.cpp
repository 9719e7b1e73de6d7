#include "platform/window/win_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <optional>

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

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;

    // The windows rely on X11: a place on the screen, a shape that lets
    // clicks through, an opacity the compositor applies. On a Wayland desktop
    // they go through XWayland, and natively only when there is none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // A Qt application that exists already (a test's, which runs a program
    // again and again) is used as it is: Qt has one per process.
    std::optional<QApplication> ownApplication;
    if (!QApplication::instance()) ownApplication.emplace(argc, argv);
    // Only the main window's destruction ends the loop; closing a message box
    // or hiding a window must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // The programs speak Japanese, so the standard buttons of message boxes
    // and file choosers read as they do on a Japanese desktop.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }

    int exitCode = 0;
    if (app->InitInstance()) exitCode = QApplication::exec();

    // The window objects are static and outlive Qt; their Qt windows must
    // not. Deleting one window may delete others that it owns, hence the
    // guards.
    QList<QPointer<QObject>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) windows.append(widget);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* bare = dynamic_cast<WndWindow*>(window)) windows.append(bare);
    }
    for (const QPointer<QObject>& window : windows) delete window.data();
    return exitCode;
}
