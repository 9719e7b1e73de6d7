#pragma once

// Inside the layer only: which way a layered window's see-through colour and
// opacity reach the screen.

#include <optional>
#include <string>

enum class LayeredPath {
    // Opaque pixels; the key colour cut away by the window's bounding shape;
    // the opacity in the window property _NET_WM_WINDOW_OPACITY. A
    // compositing manager applies the property to the whole window, the
    // window manager's frame included; without one the window shows opaque
    // and the shape still shows what lies beneath.
    kShapeAndProperty,
    // The key colour and the opacity in the alpha of the pixels, which the
    // desktop blends; the shape only takes clicks.
    kAlphaInPixels,
};

// What shows a window's pixels.
struct WindowDesktop {
    // A native Wayland session: the compositor blends every window's alpha
    // and has no window opacity property.
    bool wayland = false;
    // The window's pixels have an alpha channel (on X11, a 32-bit visual).
    bool windowHasAlpha = false;
    // The X11 compositing manager of the window's screen, by the name its
    // selection owner window gives (empty when it gives none); none where
    // none runs.
    std::optional<std::string> compositor;
};

// The path that shows the key colour and the opacity once each, as the
// desktop draws them.
LayeredPath ChooseLayeredPath(const WindowDesktop& desktop);
