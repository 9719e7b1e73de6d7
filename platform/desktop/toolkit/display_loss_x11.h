#pragma once

// Inside the layer only: the loss of the X display, told in one line.
//
// When Xlib is the first to find the connection to the X server broken (it
// is, once anything has used Qt's Xlib display, as the file chooser does),
// its handler writes three lines, Qt's and two of Xlib's own, before it
// ends the process. Called once the display is open, this makes it one line,
// as when Qt finds the loss itself, and a write that finds the connection
// gone fails rather than ending the process by SIGPIPE. The process ends as
// before, with status 1. Does nothing on a display that is not X11.
void TellDisplayLossInOneLine();
