#pragma once

// Inside the layer only: how a bare window's frame reaches the screen.

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

class QWindow;

// Puts boxes of a window's frame on the screen.
class FrameSender {
  public:
    virtual ~FrameSender() = default;
    // `boxes` lie within `frame`, which has the window's size.
    virtual void Send(const QImage& frame, const std::vector<QRect>& boxes) = 0;
};

// The cheapest sender for `window`, whose native window exists: on X11 the
// boxes go straight to the server; elsewhere through a backing store.
std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window);

// The X11 sender, or null where it cannot be used (not X11, a visual whose
// pixels are not laid out as the frame's).
std::unique_ptr<FrameSender> MakeX11FrameSender(QWindow& window);
// The sender that works on every platform.
std::unique_ptr<FrameSender> MakeBackingStoreSender(QWindow& window);
