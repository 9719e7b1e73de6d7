#include "platform/window/display_loss_x11.h"

#include <QGuiApplication>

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

}  // namespace

void TellDisplayLossInOneLine() {
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return;
    XSetIOErrorHandler(TellLossAndEnd);
}
