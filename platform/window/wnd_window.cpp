#include "platform/window/wnd_window.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include <malloc.h>

#include <utility>

#include "platform/desktop/compositor/alpha_pixels.h"
#include "platform/desktop/shape/color_key_region.h"
#include "platform/window/wnd_widget.h"

namespace {

// Asks a window to paint what is invalid, from the event loop.
const QEvent::Type kPaintEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// What the start freed (the font configuration's parse on a thread of its
// own, Qt's set-up) lies in holes of the heaps, which glibc keeps resident: a
// few dozen kilobytes, in some starts nearly a megabyte. Once the program's
// first picture is on the screen it goes back to the system.
void GiveBackWhatTheStartFreed() {
    static bool givenBack = false;
    if (givenBack) return;
    givenBack = true;
    malloc_trim(0);
}

}  // namespace

WndWindow::WndWindow(CWnd& wnd, FrameSenderMaker makeSender)
    : wnd_(wnd), makeSender_(std::move(makeSender)) {
    setSurfaceType(QSurface::RasterSurface);
}

WndWindow::~WndWindow() = default;

QImage& WndWindow::Frame() {
    // Before the native window exists there is no sender to ask for a frame
    // its screen reads best; the first paint after asks again.
    const bool senderCanMake = handle() != nullptr;
    if (frame_.size() != size() || (senderCanMake && !frameFromSender_)) {
        QImage resized =
            senderCanMake ? Sender().NewFrame(size()) : FrameSender::WhiteFrame(size());
        QPainter(&resized).drawImage(0, 0, frame_);
        frame_ = std::move(resized);
        frameFromSender_ = senderCanMake;
        screenLost_ = true;
        reshapeAll_ = true;
    }
    return frame_;
}

void WndWindow::ShowChanges() {
    const QRect whole = frame_.rect();
    std::vector<QRect>& boxes = sentBoxes_;
    boxes.clear();
    if (screenLost_ || invalidAll_) {
        boxes.push_back(whole);
    } else {
        for (const QRect& box : invalidBoxes_) {
            if (const QRect within = box & whole; !within.isEmpty()) boxes.push_back(within);
        }
    }
    invalidBoxes_.clear();
    invalidAll_ = false;
    if (colorKey_) FollowShape(boxes);
    reshapeAll_ = false;
    if (boxes.empty() || whole.isEmpty()) return;
    if (!isExposed()) {
        screenLost_ = true;
        return;
    }
    Sender().Send(Shown(boxes), boxes);
    screenLost_ = false;
    GiveBackWhatTheStartFreed();
}

void WndWindow::Invalidate() {
    invalidAll_ = true;
    Invalidate(QRect());
}

void WndWindow::Invalidate(const QRect& box) {
    if (!box.isEmpty() && !invalidAll_) invalidBoxes_.push_back(box);
    invalid_ = true;
    if (paintPosted_ || paintsAfterHandler_) return;
    paintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kPaintEvent));
}

void WndWindow::PaintIfInvalid() {
    if (invalid_) Paint();
}

void WndWindow::PaintAfter(const std::function<void()>& handler) {
    const QPointer<WndWindow> alive = this;
    // A handler may run a modal loop, whose own ticks paint after them.
    const bool nested = paintsAfterHandler_;
    paintsAfterHandler_ = true;
    handler();
    if (!alive) return;
    paintsAfterHandler_ = nested;
    // A window that cannot be seen paints when it is exposed again.
    if (isExposed()) PaintIfInvalid();
}

void WndWindow::PrepareLayered() {
    QSurfaceFormat withAlpha = format();
    withAlpha.setAlphaBufferSize(8);
    setFormat(withAlpha);
}

void WndWindow::SetLayered(std::optional<QRgb> key, std::optional<uint8_t> alpha) {
    colorKey_ = key;
    alpha_ = alpha;
    if (!desktop_) {
        desktop_ = std::make_unique<DesktopAlphaWatch>(
            *this, [this](LayeredPath path) { TakeLayeredPath(path); });
    }
    UseLayeredPath(desktop_->Path());
    // Every pixel sent and the whole shape follow the key and the alpha.
    screenLost_ = true;
    reshapeAll_ = true;
    Invalidate();
}

void WndWindow::TakeLayeredPath(LayeredPath path) {
    UseLayeredPath(path);
    // The frame holds what the window shows; a paint that is due comes first.
    screenLost_ = true;
    reshapeAll_ = true;
    if (isExposed()) ShowOwed();
}

void WndWindow::UseLayeredPath(LayeredPath path) {
    alphaInPixels_ = path == LayeredPath::kAlphaInPixels;
    if (sender_) {
        sender_->SetShapeTakesClicksOnly(alphaInPixels_);
        // The shape of the other kind is gone; without a key none is set.
        if (shaped_ && !colorKey_) sender_->SetShape(QRegion());
    }
    shaped_ = false;
    // The opacity is in the pixels or in the property, never in both. Qt
    // writes _NET_WM_WINDOW_OPACITY only when the opacity changes, and a
    // window starts opaque; passing through another value makes an opaque
    // window carry the property too, as every layered window does.
    if (alphaInPixels_ || !alpha_) {
        setOpacity(1.0);
    } else {
        if (*alpha_ == 255) setOpacity(0.5);
        setOpacity(*alpha_ / 255.0);
    }
}

const QImage& WndWindow::Shown(const std::vector<QRect>& boxes) {
    if (!alphaInPixels_) return frame_;
    for (const QRect& box : boxes) {
        PutAlphaPixels(frame_, box, colorKey_, alpha_.value_or(255), shown_);
    }
    return shown_;
}

void WndWindow::Paint() {
    invalid_ = false;
    WndEvents::Paint(wnd_);
}

FrameSender& WndWindow::Sender() {
    if (!sender_) sender_ = makeSender_(*this, alphaInPixels_);
    return *sender_;
}

// Without alpha in the pixels, the key colour is see-through because it is
// no longer part of the window; with it, the shape only lets clicks through
// where the pixels are see-through. Only the changed boxes are looked at
// again.
void WndWindow::FollowShape(const std::vector<QRect>& boxes) {
    if (reshapeAll_ || !shaped_) {
        Sender().SetShape(RegionWithoutColor(frame_, *colorKey_));
        shaped_ = true;
        return;
    }
    std::vector<ShapeChange> changes;
    changes.reserve(boxes.size());
    for (const QRect& box : boxes) {
        changes.push_back({box, RegionWithoutColor(frame_, *colorKey_, box)});
    }
    Sender().ChangeShape(changes);
}

bool WndWindow::event(QEvent* event) {
    if (event->type() == kPaintEvent) {
        paintPosted_ = false;
        // A window that cannot be seen paints when it is exposed again.
        if (isExposed()) ShowOwed();
        return true;
    }
    if (event->type() == QEvent::Paint) {
        // Some platforms ask for pixels this way instead of an expose.
        ScreenLost();
        return true;
    }
    return WndEvents::Dispatch(wnd_, event) || QWindow::event(event);
}

void WndWindow::exposeEvent(QExposeEvent* /*event*/) {
    ScreenLost();
}

// A server sends several exposes as a window is shown, and Qt follows an
// expose with paint events: they are answered together, once the events
// already queued are handled, so the whole frame goes out once.
void WndWindow::ScreenLost() {
    screenLost_ = true;
    if (paintPosted_) return;
    paintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kPaintEvent));
}

void WndWindow::ShowOwed() {
    if (invalid_ || frame_.size() != size()) {
        Paint();
    } else if (screenLost_) {
        ShowChanges();
    }
}

void WndWindow::resizeEvent(QResizeEvent* event) {
    // As with CS_HREDRAW | CS_VREDRAW: a new size repaints the whole window.
    if (event->size() != frame_.size()) Invalidate();
}
