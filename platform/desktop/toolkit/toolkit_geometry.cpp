#include "platform/desktop/toolkit/toolkit_geometry.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <optional>
#include <utility>

#include "common/toolkit_options.h"

namespace {

XGeometry givenGeometry;

// Where a frame of `length` starts on a screen from `start` of `screenLength`.
int FrameStart(const std::optional<EdgeOffset>& offset, int start, int screenLength, int length,
               int asked) {
    if (!offset) return asked;
    if (!offset->fromFarEdge) return start + offset->distance;
    return start + screenLength - offset->distance - length;
}

}  // namespace

void TakeToolkitGeometry(int argc, char** argv) {
    const auto geometry = ToolkitOptionValue(argc, argv, {"geometry", "qwindowgeometry"});
    if (!geometry) return;
    givenGeometry = ParseXGeometry(*geometry);
    // Qt finds an empty value, which gives nothing.
    static char nothing[] = "";
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == geometry->data()) argv[i] = nothing;
    }
}

XGeometry TakeGivenGeometry() {
    return std::exchange(givenGeometry, XGeometry());
}

QSize WindowPlacement::Inside(const QMargins& frame, const QSize& now) const {
    QSize inside = outerSize_ ? outerSize_->shrunkBy(frame) : now;
    if (given_.width > 0) inside.setWidth(given_.width);
    if (given_.height > 0) inside.setHeight(given_.height);
    return inside;
}

QPoint WindowPlacement::FramePlace(const QSize& frameSize, const QRect& screen,
                                   const QPoint& now) const {
    const QPoint asked = place_.value_or(now);
    return {FrameStart(given_.x, screen.x(), screen.width(), frameSize.width(), asked.x()),
            FrameStart(given_.y, screen.y(), screen.height(), frameSize.height(), asked.y())};
}

namespace {

// Places its window as it shows and when it is framed; it goes once the frame
// is known. Without a window manager it stays, and has nothing to do.
class FramePlacer : public QObject {
  public:
    FramePlacer(QWindow& window, const WindowPlacement& placement)
        : QObject(&window), window_(window), placement_(placement) {
        Place(QMargins());
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize) return false;
        const QMargins frame = window_.frameMargins();
        if (!frame.isNull()) {
            Place(frame);
            window_.removeEventFilter(this);
            deleteLater();
        } else if (type == QEvent::Expose && !shown_) {
            // The toolkit may have placed a window of its own as it showed
            // (a dialog in the middle of the screen).
            shown_ = true;
            Place(frame);
        }
        return false;
    }

  private:
    void Place(const QMargins& frame) {
        const QSize inside = placement_.Inside(frame, window_.size());
        if (inside != window_.size()) window_.resize(inside);
        const QPoint place = placement_.FramePlace(
            inside.grownBy(frame), window_.screen()->virtualGeometry(), window_.framePosition());
        if (place != window_.framePosition()) window_.setFramePosition(place);
    }

    QWindow& window_;
    WindowPlacement placement_;
    bool shown_ = false;
};

}  // namespace

void PlaceWindow(QWindow& window, const WindowPlacement& placement) {
    new FramePlacer(window, placement);
}
