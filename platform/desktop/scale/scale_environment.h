#pragma once

// Inside the layer only: the scale factors that the environment gives Qt,
// kept to those the windows can be shown at.
//
// Qt multiplies every window by QT_SCALE_FACTOR and by the screen's entry in
// QT_SCREEN_SCALE_FACTORS, whatever they hold, and rounds neither. Below 1 a
// window has fewer pixels than its drawing: the clock's face is cropped and
// its hands become blocks. At 0 or a fraction near it no window shows, at -1
// one of 65376 pixels a side, and past a few dozen none fits in X11's 32767.
// Neither program has a use for being smaller than drawn, so the scales taken
// are 1 to 8: a screen denser than any made so far still gets its whole
// factor, and the windows stay a few thousand pixels wide. A program of whole
// pixels (the clock's face is pixel art) takes each factor as the nearest
// whole number: a fraction would smear its boxes over the pixels around them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whether `text` is a scale the windows can be shown at: a decimal number
// from 1 to 8 (spaces around it, a leading '+' and an exponent allowed, as Qt
// reads it).
bool IsUsableScale(std::string_view text);

// What `factors`, a value of QT_SCALE_FACTOR ("1.75") or of
// QT_SCREEN_SCALE_FACTORS ("1.25;2", "DP-1=1.25;HDMI-1=2"), becomes: each
// factor that cannot be used is 1, and with `wholePixels` each the nearest
// whole number (1.5 becomes 2, 1.25 becomes 1); the screens it names are
// kept, empty entries left as they are.
struct UsableFactors {
    std::string factors;
    bool hadUnusable = false;
};
UsableFactors UsableScaleFactors(std::string_view factors, bool wholePixels);

// While it lives, the scales Qt reads are usable, each variable changed told
// in one line on standard error, and for `wholePixels` the screen's own
// factor (Xft.dpi, QT_FONT_DPI) is rounded too, whatever
// QT_SCALE_FACTOR_ROUNDING_POLICY says. Make one before the application and
// let it go once it is made: programs started from here then get the user's
// own values. Nothing else may read the environment meanwhile. An empty
// variable is left alone: Qt takes it as unset.
class ScaleEnvironment {
  public:
    explicit ScaleEnvironment(bool wholePixels);
    ~ScaleEnvironment();
    ScaleEnvironment(const ScaleEnvironment&) = delete;
    ScaleEnvironment& operator=(const ScaleEnvironment&) = delete;

  private:
    // Each variable changed, with the value it had.
    std::vector<std::pair<const char*, std::string>> saved_;
};
