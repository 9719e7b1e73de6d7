#include "platform/desktop/compositor/desktop_alpha.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The compositing manager of a screen owns the selection _NET_WM_CM_Sn;
// XFixes tells of every change of its owner, on Qt's own connection.
class DesktopAlphaWatch::X11Selection : public QAbstractNativeEventFilter {
  public:
    X11Selection(xcb_connection_t* connection, xcb_window_t window, std::function<void()> changed)
        : connection_(connection), window_(window), changed_(std::move(changed)) {
        // Asked together and answered in one round trip, before the window
        // first shows: its depth and root, and the selection's name for
        // every screen (the root tells which screen is the window's).
        const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection_, window_);
        std::vector<std::pair<xcb_window_t, xcb_intern_atom_cookie_t>> selectionsAsked;
        int screen = 0;
        for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection_)); roots.rem;
             xcb_screen_next(&roots), ++screen) {
            selectionsAsked.emplace_back(roots.data->root,
                                         AskAtom("_NET_WM_CM_S" + QByteArray::number(screen)));
        }
        const xcb_intern_atom_cookie_t netWmNameAsked = AskAtom("_NET_WM_NAME");
        const xcb_intern_atom_cookie_t utf8StringAsked = AskAtom("UTF8_STRING");
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, geometryAsked, nullptr);
        for (const auto& [root, asked] : selectionsAsked) {
            const xcb_atom_t atom = AtomOf(asked);
            if (geometry && root == geometry->root) selection_ = atom;
        }
        netWmName_ = AtomOf(netWmNameAsked);
        utf8String_ = AtomOf(utf8StringAsked);
        if (!geometry) return;
        hasAlpha_ = geometry->depth == 32;
        free(geometry);
        // Qt has agreed on a version of XFixes on this connection already:
        // it follows the clipboard's owner the same way.
        const xcb_query_extension_reply_t* xfixes =
            xcb_get_extension_data(connection_, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present || selection_ == XCB_NONE) return;
        xfixesNotify_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        xcb_xfixes_select_selection_input(
            connection_, window_, selection_,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(connection_);
        qGuiApp->installNativeEventFilter(this);
    }

    bool HasAlpha() const { return hasAlpha_; }

    // The name the owner's window gives, empty when it gives none; none
    // where no compositing manager runs.
    std::optional<std::string> Compositor() const {
        if (selection_ == XCB_NONE) return std::nullopt;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, selection_), nullptr);
        const xcb_window_t ownerWindow = owner ? owner->owner : XCB_NONE;
        free(owner);
        if (ownerWindow == XCB_NONE) return std::nullopt;
        // The owner may be gone by now: its error is not Qt's to report.
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, ownerWindow, netWmName_, utf8String_, 0, 64), &error);
        free(error);
        std::string text;
        if (name) {
            text.assign(static_cast<const char*>(xcb_get_property_value(name)),
                        static_cast<size_t>(xcb_get_property_value_length(name)));
        }
        free(name);
        return text;
    }

    bool nativeEventFilter(const QByteArray& /*eventType*/, void* message,
                           qintptr* /*result*/) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != xfixesNotify_) return false;
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->window == window_ && notify->selection == selection_) changed_();
        return false;
    }

  private:
    xcb_intern_atom_cookie_t AskAtom(const QByteArray& name) const {
        return xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()),
                               name.constData());
    }

    xcb_atom_t AtomOf(xcb_intern_atom_cookie_t asked) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::function<void()> changed_;
    bool hasAlpha_ = false;
    xcb_atom_t selection_ = XCB_NONE;
    xcb_atom_t netWmName_ = XCB_NONE;
    xcb_atom_t utf8String_ = XCB_NONE;
    // Not an event type at all until XFixes is known to be there.
    int xfixesNotify_ = -1;
};

DesktopAlphaWatch::DesktopAlphaWatch(QWindow& window, std::function<void(LayeredPath)> changed)
    : changed_(std::move(changed)) {
    // A Wayland window's buffer carries the alpha its format asks for.
    desktop_.wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    desktop_.windowHasAlpha = desktop_.wayland;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        x11_ = std::make_unique<X11Selection>(
            x11->connection(), static_cast<xcb_window_t>(window.winId()), [this] { Update(); });
        desktop_.windowHasAlpha = x11_->HasAlpha();
        desktop_.compositor = x11_->Compositor();
    }
    path_ = ChooseLayeredPath(desktop_);
}

DesktopAlphaWatch::~DesktopAlphaWatch() = default;

void DesktopAlphaWatch::Update() {
    desktop_.compositor = x11_->Compositor();
    const LayeredPath path = ChooseLayeredPath(desktop_);
    if (path == path_) return;
    path_ = path;
    changed_(path_);
}
