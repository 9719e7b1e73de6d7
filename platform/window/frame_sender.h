#pragma once

// Inside the layer only: how a bare window's frame reaches the screen.

#include <QImage>
#include <QRect>
#include <QRegion>

#include <memory>
#include <vector>

class QWindow;

// Puts boxes of a window's frame on the screen, and gives the window its
// shape.
class FrameSender {
  public:
    explicit FrameSender(QWindow& window) : window_(window) {}
    virtual ~FrameSender() = default;
    // `boxes` lie within `frame`, which has the window's size.
    virtual void Send(const QImage& frame, const std::vector<QRect>& boxes) = 0;

    // The window's shape becomes `shape`; an empty one takes the shape away.
    virtual void SetShape(const QRegion& shape);
    // Within `box` only, the window's shape becomes `withinBox`.
    virtual void ChangeShape(const QRect& box, const QRegion& withinBox);

  protected:
    QWindow& window_;

  private:
    QRegion shape_;
};

// The cheapest sender for `window`, whose native window exists: on X11 the
// boxes go straight to the server; elsewhere through a backing store.
std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window);

// The X11 sender, or null where it cannot be used (not X11, a visual whose
// pixels are not laid out as the frame's).
std::unique_ptr<FrameSender> MakeX11FrameSender(QWindow& window);
// The sender that works on every platform.
std::unique_ptr<FrameSender> MakeBackingStoreSender(QWindow& window);
