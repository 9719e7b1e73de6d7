#pragma once

// Inside the layer only: the scale factors that the environment gives Qt,
// kept to those the windows can be shown at.
//
// Qt multiplies every window by QT_SCALE_FACTOR and by the screen's entry in
// QT_SCREEN_SCALE_FACTORS, whatever they hold. Below 1 a window has fewer
// pixels than its drawing: the clock's face is cropped and its hands become
// blocks. At 0 or a fraction near it no window shows, at -1 one of 65376
// pixels a side, and past a few dozen none fits in X11's 32767. Neither
// program has a use for being smaller than drawn, so the scales taken are 1
// to 8: a screen denser than any made so far still gets its whole factor,
// and the windows stay a few thousand pixels wide.

#include <optional>
#include <string>
#include <string_view>

// Whether `text` is a scale the windows can be shown at: a decimal number
// from 1 to 8 (spaces around it, a leading '+' and an exponent allowed, as Qt
// reads it).
bool IsUsableScale(std::string_view text);

// QT_SCREEN_SCALE_FACTORS's value ("1.5", "2;1", "DP-1=2;HDMI-1=1.25") with
// each factor the windows cannot be shown at made 1, the screen it names kept;
// nothing when every factor can be used. Empty entries are left as they are.
std::optional<std::string> WithUsableScreenScales(std::string_view value);

// Makes both variables usable before Qt reads them, each that is changed told
// in one line on standard error. An empty variable is left alone: Qt takes
// it as unset.
void KeepUsableScales();
