#include "platform/window/win_app.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "common/toolkit_options.h"
#include "common/ui_text.h"
#include "platform/gdi/font_check.h"
#include "platform/gdi/font_config_preload.h"
#include "platform/text/app_name.h"

#include "platform/window/display_loss_x11.h"
#include "platform/window/exit_from_qt.h"
#include "platform/window/scale_environment.h"
#include "platform/window/session_bus.h"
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

// Qt's accessibility bridge joins the session bus the first time anything
// asks whether a screen reader listens (a window's first paint, the first
// widget shown), and libdbus waits without end for a bus to take part: one
// that takes connections and never answers, such as a stopped dbus-daemon,
// would stop the programs there for good. Such a bus is asked first, with
// patience, and hidden from Qt while the bridge is made: the bridge then
// makes do without one, and the programs run without a screen reader.
constexpr std::chrono::seconds kSessionBusPatience{2};

// Makes the accessibility bridge with the session bus hidden.
void MakeAccessibilityBridgeWithoutSessionBus(const std::function<void()>& makeApplication) {
    constexpr char kAddress[] = "DBUS_SESSION_BUS_ADDRESS";
    const std::optional<QByteArray> address =
        qEnvironmentVariableIsSet(kAddress) ? std::optional(qgetenv(kAddress)) : std::nullopt;
    // A kind of address that libdbus does not know fails at once.
    qputenv(kAddress, "unanswered:");
    makeApplication();
    QAccessible::isActive();
    // Programs started from here get the user's bus, whatever it does.
    if (address) {
        qputenv(kAddress, *address);
    } else {
        qunsetenv(kAddress);
    }
    std::fprintf(stderr,
                 "%s: the session bus does not answer; screen readers will not find the program"
                 " this time\n",
                 AfxGetAppName());
}

void OpenDisplay(std::optional<QApplication>& application, int& argc, char** argv) {
    // Qt takes its options out of argv as it opens the display.
    TakeToolkitGeometry(argc, argv);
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
    const ExitFromQtWatch exitWatch;

    // Pictures of a window's size (frames, a face's layers), half a megabyte
    // each, are mapped on their own and go back to the system when freed.
    // Left to itself, glibc raises this threshold past them once the first is
    // freed; they then settle in the heap, and what a rebuild frees there
    // stays resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads (the font thread, Qt's event reader) allocate little and
    // seldom, and each arena of their own kept some 50 KB more resident than
    // the same blocks in the main heap.
    mallopt(M_ARENA_MAX, 1);

    if (const auto display = ToolkitOptionValue(argc, argv, {"display"})) {
        displayOption = QByteArray(display->data(), static_cast<qsizetype>(display->size()));
    }
    // The windows rely on X11: a place on the screen, a shape that lets
    // clicks through, an opacity the compositor applies. On a Wayland desktop
    // they go through XWayland, and natively only when there is none. A
    // display named on the command line is an X display: when it cannot be
    // opened the program ends, rather than show on the Wayland desktop.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", displayOption.isEmpty() ? "xcb;wayland" : "xcb");
    }
    // Qt reads them as it starts; before the font thread, which reads the
    // environment too.
    std::optional<ScaleEnvironment> scales;
    if (!QApplication::instance()) scales.emplace(scaling == AppScaling::WholePixels);
    // Read while the display opens: the first text drawn needs them. The
    // thread reads the environment, which nothing may change while it runs.
    FontConfigPreload fontConfig;
    // A Qt application that exists already (a test's, which runs a program
    // again and again) is used as it is: Qt has one per process.
    std::optional<QApplication> ownApplication;
    if (!QApplication::instance()) {
        const auto open = [&] { OpenDisplay(ownApplication, argc, argv); };
        if (AskSessionBus(kSessionBusPatience) == SessionBusReply::kSilent) {
            fontConfig.Wait();  // before the environment changes; long done by now
            MakeAccessibilityBridgeWithoutSessionBus(open);
        } else {
            open();
        }
    }
    TellDisplayLossInOneLine();
    // Docks and task switchers match the windows to the program's menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ORBANEL_APP_ID_PREFIX ".") +
                                        QString::fromLatin1(AfxGetAppName()));
    fontConfig.Wait();
    scales.reset();
    WarnOfMissingFonts();
    // Only the main window's destruction ends the loop; closing a message box
    // or hiding a window must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // The programs speak the desktop's language, or their own Japanese; the
    // standard buttons of message boxes and file choosers speak the same.
    UseDesktopLanguage();
    QTranslator translator;
    if (translator.load(QLocale(QString::fromStdString(UiLanguage())), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
