#include "platform/window/frame_sender.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QWindow>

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
        for (const QRect& box : boxes) {
            store_.beginPaint(QRegion(box));
            QPainter painter(store_.paintDevice());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(box.topLeft(), frame, box);
            painter.end();
            store_.endPaint();
            store_.flush(QRegion(box));
        }
    }

  private:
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
