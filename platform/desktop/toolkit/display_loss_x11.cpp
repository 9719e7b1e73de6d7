#include "platform/desktop/toolkit/display_loss_x11.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/text/app_name.h"

// Xlib's macros (None, Bool, Status …) would clash with Qt's headers.
#include <X11/Xlib.h>

namespace {

[[noreturn]] int TellLossAndEnd(Display* display) {
    std::fprintf(stderr, "%s: the connection to display %s broke\n", AfxGetAppName(),
                 DisplayString(display));
    std::exit(1);
}

// A write to a display that has gone would end the process by SIGPIPE,
// without a word and with status 141. Caught, the write fails, and whichever
// of Xlib and Qt finds the failure says so in one line. A handler, unlike an
// ignored signal, is not passed on to the programs started from here.
void NoticeBrokenPipe(int) {}

}  // namespace

void TellDisplayLossInOneLine() {
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return;
    XSetIOErrorHandler(TellLossAndEnd);
    struct sigaction broken {};
    broken.sa_handler = NoticeBrokenPipe;
    sigemptyset(&broken.sa_mask);
    sigaction(SIGPIPE, &broken, nullptr);
}
