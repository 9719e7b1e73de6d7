#include "platform/window/desktop_alpha.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>

namespace {

// A compositing manager owns the selection _NET_WM_CM_Sn of the screen it
// composites.
bool X11CompositorRunning(xcb_connection_t* connection, int screen) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    xcb_window_t owner = XCB_NONE;
    if (atom) {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        if (reply) owner = reply->owner;
        free(reply);
    }
    free(atom);
    return owner != XCB_NONE;
}

}  // namespace

bool DesktopBlendsWindowAlpha() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    // Which screen a window opens on is Qt's choice; a display of several
    // screens, rare now, counts as composited when any of them is.
    xcb_connection_t* connection = x11->connection();
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        if (X11CompositorRunning(connection, screen)) return true;
    }
    return false;
}
