#pragma once

// Inside the layer only: what the X toolkit's -geometry option says of the
// program's first window, to which Qt applies it when the window is shown.

// Notes the option from the command line, before Qt takes it out.
void NoteToolkitGeometry(int argc, const char* const* argv);

// True for the first window only, when the option gave a size (WIDTHxHEIGHT,
// of the window's inside): the size that the program asks for gives way.
bool TakeToolkitGeometrySize();
