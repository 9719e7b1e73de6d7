#include "platform/window/frame_sender.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include "platform/window/device_pixels.h"

void FrameSender::SetShape(const QRegion& shape) {
    shape_ = shape;
    window_.setMask(shape_);
}

void FrameSender::ChangeShape(const QRect& box, const QRegion& withinBox) {
    const QRegion shape = shape_.subtracted(box).united(withinBox);
    if (shape != shape_) SetShape(shape);
}

namespace {

class BackingStoreSender : public FrameSender {
  public:
    explicit BackingStoreSender(QWindow& window) : FrameSender(window), store_(&window) {}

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

std::unique_ptr<FrameSender> MakeBackingStoreSender(QWindow& window) {
    return std::make_unique<BackingStoreSender>(window);
}

std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window) {
    if (std::unique_ptr<FrameSender> x11 = MakeX11FrameSender(window)) return x11;
    return MakeBackingStoreSender(window);
}
