#include "platform/desktop/compositor/layered_path.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The X window managers of Wayland compositors that draw an X window as its
// pixels say: they leave _NET_WM_WINDOW_OPACITY and the bounding shape
// aside. Each owns the compositing selection itself, with a window of this
// name: Weston's, and the one of wlroots (sway and the compositors built on
// it). Every X11 compositing manager honours both, and so do the X window
// managers of GNOME's and KDE's Wayland sessions.
constexpr std::array<std::string_view, 2> kPixelsOnly = {"Weston WM", "wlroots wm"};

}  // namespace

LayeredPath ChooseLayeredPath(const WindowDesktop& desktop) {
    // Without alpha in the pixels, the shape and the property are all there is.
    if (!desktop.windowHasAlpha) return LayeredPath::kShapeAndProperty;
    if (desktop.wayland) return LayeredPath::kAlphaInPixels;
    const bool pixelsOnly =
        desktop.compositor &&
        std::find(kPixelsOnly.begin(), kPixelsOnly.end(), *desktop.compositor) != kPixelsOnly.end();
    return pixelsOnly ? LayeredPath::kAlphaInPixels : LayeredPath::kShapeAndProperty;
}
