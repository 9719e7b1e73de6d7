#pragma once

#include <QApplication>
#include <QTranslator>

#include <optional>

// Qt's application, started as the programs need it on a Linux desktop: on
// X11 wherever there is an X server (XWayland included), at scales the
// windows can be shown at, with the font configuration read while the
// display opens, past a session bus that does not answer, with one line for
// a display that cannot be opened or is lost, a warning of missing fonts,
// and Qt's own texts in the programs' language. Qt has one per process; it
// takes its options out of argv, and `argc` must outlive it.
class ToolkitApplication {
  public:
    ToolkitApplication(int& argc, char** argv, bool wholePixels);
    ToolkitApplication(const ToolkitApplication&) = delete;
    ToolkitApplication& operator=(const ToolkitApplication&) = delete;

  private:
    std::optional<QApplication> application_;
    QTranslator translator_;
};
