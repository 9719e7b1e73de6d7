#pragma once

#include <QString>

// Whether a text's line breaks are part of what it says.
enum class LineBreaks { kReplaced, kKept };

// A text as the desktop may hand it on: a window title, which terminal tools
// print (wmctrl, xdotool), and a screen reader's description. Each control
// character (C0, DEL, C1) becomes U+FFFD, as a character that no font has
// shows, so that no escape sequence reaches a terminal and no carriage return
// hides what came before it; with LineBreaks::kKept each LF stays as it is.
QString WithVisibleControls(QString text, LineBreaks lineBreaks);
