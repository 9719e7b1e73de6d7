#pragma once

// Inside the layer only: whether the desktop shows a window's own alpha.

// True where a compositor blends each window's pixels, alpha included, with
// what lies beneath: any Wayland compositor, and on X11 a compositing
// manager (which XWayland under any Wayland compositor has). Without one, X11
// shows a window's alpha as nothing at all.
bool DesktopBlendsWindowAlpha();
