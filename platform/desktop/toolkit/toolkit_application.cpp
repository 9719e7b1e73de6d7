#include "platform/desktop/toolkit/toolkit_application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/toolkit_options.h"
#include "common/ui_text.h"
#include "platform/desktop/fonts/font_check.h"
#include "platform/desktop/fonts/font_config_preload.h"
#include "platform/desktop/scale/scale_environment.h"
#include "platform/desktop/session/accessibility_bridge.h"
#include "platform/desktop/session/session_bus.h"
#include "platform/desktop/toolkit/display_loss_x11.h"
#include "platform/desktop/toolkit/toolkit_geometry.h"
#include "platform/text/app_name.h"

namespace {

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

ToolkitApplication::ToolkitApplication(int& argc, char** argv, bool wholePixels) {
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
    std::optional<ScaleEnvironment> scales(std::in_place, wholePixels);
    // Read while the display opens: the first text drawn needs them. The
    // thread reads the environment, which nothing may change while it runs.
    FontConfigPreload fontConfig;
    const auto open = [&] { OpenDisplay(application_, argc, argv); };
    if (AskSessionBus(kSessionBusPatience) == SessionBusReply::kSilent) {
        fontConfig.Wait();  // before the environment changes; long done by now
        MakeAccessibilityBridgeWithoutSessionBus(open);
    } else {
        open();
    }
    TellDisplayLossInOneLine();
    // Docks and task switchers match the windows to the program's menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ORBANEL_APP_ID_PREFIX ".") +
                                        QString::fromLatin1(AfxGetAppName()));
    fontConfig.Wait();
    scales.reset();
    // Told from the event loop, once the first window shows: the question
    // reads Qt's list of installed fonts, which the first text drawn reads
    // anyway, and asked here it would hold the window back by a millisecond
    // and a half.
    QTimer::singleShot(0, [] { WarnOfMissingFonts(); });
    // Only the main window's destruction ends the loop; closing a message box
    // or hiding a window must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // The programs speak the desktop's language, or their own Japanese; the
    // standard buttons of message boxes and file choosers speak the same.
    UseDesktopLanguage();
    if (translator_.load(QLocale(QString::fromStdString(UiLanguage())), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator_);
    }
}
