#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

#include "common/x_geometry.h"

class QWindow;

// Inside the layer only: the X toolkit's -geometry option, which places and
// sizes the program's first window. Qt would apply it as the window shows,
// before the window manager has framed it, so that a frame anchored at the
// right or bottom edge stands off it by the frame's width; the layer takes
// the option from Qt and places the window itself, once the frame is known.

// Takes the option's value out of argv, before Qt reads it.
void TakeToolkitGeometry(int argc, char** argv);

// What the option gave; for the first window only, nothing for later ones.
XGeometry TakeGivenGeometry();

// Where a window's frame goes and the size its inside takes: the place and
// outer size the program asks for, the frame included (or the window's own,
// where it asks for none), and over them what -geometry gives (its size is
// the inside's), as X11 programs place themselves: a frame anchored at the
// right or bottom edge ends that far from the screen's edge.
class WindowPlacement {
  public:
    WindowPlacement(std::optional<QPoint> place, std::optional<QSize> outerSize, XGeometry given)
        : place_(place), outerSize_(outerSize), given_(given) {}

    // The inside's size for a frame of `frame` (none before the window
    // manager has framed the window), for a window whose inside is `now`.
    QSize Inside(const QMargins& frame, const QSize& now) const;
    // The frame's top-left corner, for a frame of `frameSize` on a screen
    // (the whole desktop) of `screen`, for a frame whose corner is at `now`.
    QPoint FramePlace(const QSize& frameSize, const QRect& screen, const QPoint& now) const;

  private:
    std::optional<QPoint> place_;
    std::optional<QSize> outerSize_;
    XGeometry given_;
};

// Places and sizes `window` by `placement` now, as if it had no frame, and
// again once it shows, and once the window manager has framed it.
void PlaceWindow(QWindow& window, const WindowPlacement& placement);
