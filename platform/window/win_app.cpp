#include "platform/window/win_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/toolkit_options.h"
#include "platform/gdi/font_check.h"
#include "platform/text/app_name.h"

#include "platform/window/toolkit_geometry.h"
#include "platform/window/wnd_window.h"

namespace {

CWinApp* theApp = nullptr;

// What Qt says while it opens the display, held back until it is known to
// have opened it.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
// The display that the command line names (-display), which Qt opens rather
// than $DISPLAY; empty when it names none.
QByteArray displayOption;

// Without a display Qt aborts with a screenful about platform plugins; the
// user gets one line that says what is wrong, and a plain failure status.
void HoldOrReportNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption;
    if (!display.isEmpty()) {
        std::fprintf(stderr, "%s: cannot open display %s\n", AfxGetAppName(), display.constData());
    } else {
        std::fprintf(stderr, "%s: cannot open display: DISPLAY is not set\n", AfxGetAppName());
    }
    std::_Exit(1);
}

void OpenDisplay(std::optional<QApplication>& application, int& argc, char** argv) {
    // Qt takes its options out of argv as it opens the display.
    if (const auto display = ToolkitOptionValue(argc, argv, {"display"})) {
        displayOption = QByteArray(display->data(), static_cast<qsizetype>(display->size()));
    }
    TakeSizeFromToolkitGeometry(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrReportNoDisplay);
    application.emplace(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    heldMessages.clear();
}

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

int AfxWinMain(int argc, char** argv, AppScaling scaling) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;

    // The windows rely on X11: a place on the screen, a shape that lets
    // clicks through, an opacity the compositor applies. On a Wayland desktop
    // they go through XWayland, and natively only when there is none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // A Qt application that exists already (a test's, which runs a program
    // again and again) is used as it is: Qt has one per process.
    std::optional<QApplication> ownApplication;
    if (!QApplication::instance()) {
        if (scaling == AppScaling::WholePixels) {
            QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
                Qt::HighDpiScaleFactorRoundingPolicy::Round);
        }
        OpenDisplay(ownApplication, argc, argv);
    }
    // Docks and task switchers match the windows to the program's menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ORBANEL_APP_ID_PREFIX ".") +
                                        QString::fromLatin1(AfxGetAppName()));
    WarnIfNoJapaneseFont();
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
