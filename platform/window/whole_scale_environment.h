#pragma once

// Inside the layer only: the scale a program of whole pixels opens the
// display with.

#include <QByteArray>

#include <utility>
#include <vector>

// While it lives, every scale that the environment gives Qt is a whole one:
// each factor of QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS becomes the
// nearest whole number (1.5 becomes 2, 1.25 becomes 1, none less than 1), and
// the screen's own factor (Xft.dpi, QT_FONT_DPI) is rounded whatever
// QT_SCALE_FACTOR_ROUNDING_POLICY says. Qt multiplies the global and the
// screen's factor and rounds neither of the first two, so a fraction there
// would reach the windows. Qt reads them as the application is made: make
// one before, and let it go after, so that programs started from here get
// the user's own. Nothing else may read the environment meanwhile.
class WholeScaleEnvironment {
  public:
    WholeScaleEnvironment();
    ~WholeScaleEnvironment();
    WholeScaleEnvironment(const WholeScaleEnvironment&) = delete;
    WholeScaleEnvironment& operator=(const WholeScaleEnvironment&) = delete;

  private:
    // Each variable changed, with the value it had.
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// `factors`, a value of QT_SCREEN_SCALE_FACTORS ("1.25;2" or
// "DP-1=1.25;HDMI-1=2") or of QT_SCALE_FACTOR ("1.75"), with each number
// the nearest whole one, at least 1; what is not a finite number is left
// as it is (Qt passes it over).
QByteArray WholeScaleFactors(const QByteArray& factors);
