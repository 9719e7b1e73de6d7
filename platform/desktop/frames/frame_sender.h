#pragma once

// Inside the layer only: how a bare window's frame reaches the screen.

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

class QWindow;

// What became of a window's shape within one box.
struct ShapeChange {
    QRect box;
    QRegion withinBox;
};

// Puts boxes of a window's frame on the screen, and gives the window its
// shape: what shows and takes clicks, or, for a window whose pixels carry
// their own alpha, only what takes clicks.
class FrameSender {
  public:
    FrameSender(QWindow& window, bool shapeTakesClicksOnly)
        : window_(window), shapeTakesClicksOnly_(shapeTakesClicksOnly) {}
    virtual ~FrameSender() = default;
    // A white frame of `size` for the window to draw in. A sender may keep
    // its pixels where the screen reads them without a copy.
    virtual QImage NewFrame(const QSize& size) { return WhiteFrame(size); }
    static QImage WhiteFrame(const QSize& size);
    // `boxes` lie within `frame`, which has the window's size.
    virtual void Send(const QImage& frame, const std::vector<QRect>& boxes) = 0;

    // The window's shape becomes `shape`; an empty one takes the shape away.
    virtual void SetShape(const QRegion& shape);
    // Within each box, the window's shape becomes its `withinBox`: what one
    // paint changed, told at once.
    virtual void ChangeShape(const std::vector<ShapeChange>& changes);
    // Whether the shape takes clicks only, or also cuts what shows. A change
    // takes the shape away; the next one set is of the new kind.
    void SetShapeTakesClicksOnly(bool clicksOnly);

  protected:
    QWindow& window_;
    bool shapeTakesClicksOnly_;

  private:
    QRegion shape_;
    QRegion mask_;
};

// Makes the sender of `window`, whose native window exists.
using FrameSenderMaker =
    std::function<std::unique_ptr<FrameSender>(QWindow& window, bool shapeTakesClicksOnly)>;

// The cheapest sender for `window`, whose native window exists: on X11 the
// boxes go straight to the server; elsewhere through a backing store.
std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window, bool shapeTakesClicksOnly);

// The X11 sender, or null where it cannot be used (not X11, a visual whose
// pixels are not laid out as the frame's).
std::unique_ptr<FrameSender> MakeX11FrameSender(QWindow& window, bool shapeTakesClicksOnly);
