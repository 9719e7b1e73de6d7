#pragma once

// Inside the layer only: follows what the desktop does with a window's alpha.

#include <functional>
#include <memory>

#include "platform/desktop/compositor/layered_path.h"

class QWindow;

// The layered path for one window, kept up to date: on X11 it follows the
// compositing manager of the window's screen as it starts, stops or is
// replaced, and calls `changed` with the new path when the path changes.
class DesktopAlphaWatch {
  public:
    // `window`'s native window exists.
    DesktopAlphaWatch(QWindow& window, std::function<void(LayeredPath)> changed);
    ~DesktopAlphaWatch();

    LayeredPath Path() const { return path_; }

  private:
    class X11Selection;
    void Update();

    std::function<void(LayeredPath)> changed_;
    WindowDesktop desktop_;
    LayeredPath path_;
    std::unique_ptr<X11Selection> x11_;
};
