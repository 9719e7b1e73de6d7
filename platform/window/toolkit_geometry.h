#pragma once

#include <QSize>

// Inside the layer only: the size that the X toolkit's -geometry option gives
// the program's first window. Qt sets the size it gives when the window
// shows, but on a window made before it is shown, as the layer's are, that
// also moves the frame off the place asked for; so Qt is left the place alone
// and the layer sets the size itself, once the frame is known.

// Takes the size out of the option's value in argv, before Qt reads it.
void TakeSizeFromToolkitGeometry(int argc, char** argv);

// The width and height that the option gave, as X11 programs read it
// ([=][WIDTH][xHEIGHT][+X+Y]), each 0 when not given; for the first window
// only, so 0 × 0 for later ones.
QSize TakeToolkitGeometrySize();
