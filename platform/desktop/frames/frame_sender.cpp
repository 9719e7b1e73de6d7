#include "platform/desktop/frames/frame_sender.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include "platform/desktop/scale/device_pixels.h"
#include "platform/desktop/shape/input_region.h"

namespace {

// Where a mask only takes clicks (a Wayland input region), each of its
// rectangles is a request of its own; a few hundred go through at once.
constexpr int kMostClickRects = 256;

}  // namespace

QImage FrameSender::WhiteFrame(const QSize& size) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    return frame;
}

void FrameSender::SetShape(const QRegion& shape) {
    shape_ = shape;
    QRegion mask = shapeTakesClicksOnly_ ? BoundedRegion(shape_, kMostClickRects) : shape_;
    if (mask == mask_) return;
    mask_ = std::move(mask);
    window_.setMask(mask_);
}

void FrameSender::ChangeShape(const std::vector<ShapeChange>& changes) {
    QRegion shape = shape_;
    for (const ShapeChange& change : changes) {
        shape = shape.subtracted(change.box).united(change.withinBox);
    }
    if (shape != shape_) SetShape(shape);
}

void FrameSender::SetShapeTakesClicksOnly(bool clicksOnly) {
    if (clicksOnly == shapeTakesClicksOnly_) return;
    SetShape(QRegion());
    shapeTakesClicksOnly_ = clicksOnly;
}

namespace {

class BackingStoreSender : public FrameSender {
  public:
    BackingStoreSender(QWindow& window, bool shapeTakesClicksOnly)
        : FrameSender(window, shapeTakesClicksOnly), store_(&window) {}

    void Send(const QImage& frame, const std::vector<QRect>& boxes) override {
        if (store_.size() != frame.size()) store_.resize(frame.size());
        // One box at a time: a region of several rectangles costs Qt more
        // than the boxes do.
        const bool whole = ScalesByWhole(window_);
        const int factor = WholeScaleOf(window_);
        for (const QRect& box : boxes) {
            store_.beginPaint(QRegion(box));
            QPainter painter(store_.paintDevice());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            if (whole && factor > 1) {
                DrawScaledBox(painter, frame, box, factor);
            } else {
                painter.drawImage(box.topLeft(), frame, box);
            }
            painter.end();
            store_.endPaint();
            store_.flush(QRegion(box));
        }
    }

  private:
    // Each frame pixel a square of the screen's, as the X11 sender does it.
    static void DrawScaledBox(QPainter& painter, const QImage& frame, const QRect& box,
                              int factor) {
        QImage scaled = ScaledBox(frame, box, factor);
        scaled.setDevicePixelRatio(factor);
        painter.drawImage(box.topLeft(), scaled);
    }

    QBackingStore store_;
};

}  // namespace

std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window, bool shapeTakesClicksOnly) {
    if (auto x11 = MakeX11FrameSender(window, shapeTakesClicksOnly)) return x11;
    return std::make_unique<BackingStoreSender>(window, shapeTakesClicksOnly);
}
