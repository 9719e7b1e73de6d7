#include "platform/desktop/fonts/font_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Qt looks into the runtime folder as it starts (for a sandbox's mark) and
// warns when XDG_RUNTIME_DIR is unset, as it is outside a desktop session: on
// a build machine, in a cron job. A program that opens no window has no use
// for the user's runtime folder; where there is none it gets a private one
// for its life, as Qt would make one, without the warning.
void EnsureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    static QTemporaryDir folder(QDir::tempPath() + "/orbanel-runtime-XXXXXX");
    if (folder.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

}  // namespace

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    EnsureRuntimeFolder();
    static int argc = 3;
    static char name[] = "orbanel";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // Kept until the program ends, like the application object of a program.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}
