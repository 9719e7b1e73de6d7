// The one place that speaks X11 to put a window's pixels on the screen.

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSysInfo>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/desktop/frames/frame_sender.h"
#include "platform/desktop/frames/shared_frame_x11.h"
#include "platform/desktop/scale/device_pixels.h"

namespace {

// The frame's pixels (RGB32: 0xffRRGGBB in the host's byte order) are what a
// 24- or 32-bit TrueColor visual with 32 bits per pixel takes as they are.
// Returns the window's depth when it is such a window, else 0.
uint8_t DepthTakingFramePixels(xcb_connection_t* connection, xcb_window_t window) {
    // Both asked before either answer is awaited: one round trip.
    const xcb_get_window_attributes_cookie_t attributesAsked =
        xcb_get_window_attributes(connection, window);
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, window);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, attributesAsked, nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometryAsked, nullptr);
    uint8_t depth = 0;
    if (attributes && geometry) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const uint8_t hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                      ? XCB_IMAGE_ORDER_LSB_FIRST
                                      : XCB_IMAGE_ORDER_MSB_FIRST;
        bool pixelsOf32Bits = false;
        const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
        for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i) {
            if (formats[i].depth == geometry->depth)
                pixelsOf32Bits = formats[i].bits_per_pixel == 32;
        }
        bool rgbVisual = false;
        for (auto screens = xcb_setup_roots_iterator(setup); screens.rem;
             xcb_screen_next(&screens)) {
            for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
                 xcb_depth_next(&depths)) {
                for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                     xcb_visualtype_next(&visuals)) {
                    const xcb_visualtype_t& visual = *visuals.data;
                    if (visual.visual_id != attributes->visual) continue;
                    rgbVisual = visual._class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                                visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 &&
                                visual.blue_mask == 0xFF;
                }
            }
        }
        const bool fits = setup->image_byte_order == hostOrder && pixelsOf32Bits && rgbVisual &&
                          (geometry->depth == 24 || geometry->depth == 32);
        if (fits) depth = geometry->depth;
    }
    free(attributes);
    free(geometry);
    return depth;
}

// The changed boxes on Qt's own connection. Where the server shares our
// memory the frame lies in a shared segment and a box goes as a short
// request naming where it lies; elsewhere its pixels go in a PutImage. No
// reply is waited for in either. A server a whole paint behind would read a
// shared box while the next paint draws (a second later, as a rule); every
// pixel that paint changes lies in its own boxes, sent as it ends, so the
// screen holds the half-drawn pixels only until those follow.
class X11FrameSender : public FrameSender {
  public:
    X11FrameSender(QWindow& window, bool shapeTakesClicksOnly, xcb_connection_t* connection,
                   uint8_t depth)
        : FrameSender(window, shapeTakesClicksOnly),
          connection_(connection),
          id_(static_cast<xcb_window_t>(window.winId())),
          depth_(depth),
          gc_(xcb_generate_id(connection)) {
        const uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, id_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        // Requests are counted in words; PutImage's own fields take six.
        const uint64_t requestBytes = uint64_t{xcb_get_maximum_request_length(connection_)} * 4;
        maxDataBytes_ = requestBytes > 24 ? requestBytes - 24 : 0;
        sharesMemory_ = ServerSharesMemory(connection_);
    }
    ~X11FrameSender() override { xcb_free_gc(connection_, gc_); }

    QImage NewFrame(const QSize& size) override {
        std::optional<SharedFrame> shared;
        if (sharesMemory_) shared = MakeSharedFrame(connection_, size);
        if (!shared) {
            sharedPixels_ = nullptr;
            return FrameSender::NewFrame(size);
        }
        sharedPixels_ = shared->image.constBits();
        sharedSegment_ = shared->segment;
        return std::move(shared->image);
    }

    void Send(const QImage& frame, const std::vector<QRect>& boxes) override {
        const int factor = WholeScaleOf(window_);
        const bool shared = sharedPixels_ && frame.constBits() == sharedPixels_;
        // Made once for each size: where it cannot be, not tried every second.
        const QSize screenSize = factor > 1 && sharesMemory_ ? frame.size() * factor : QSize();
        if (screenSize != screenTried_) {
            screenTried_ = screenSize;
            screen_ = MakeSharedFrame(connection_, screenSize).value_or(SharedFrame{});
        }
        for (const QRect& box : boxes) {
            if (factor == 1 && shared) {
                SendSharedBox(frame, box, sharedSegment_);
            } else if (factor == 1) {
                SendBox(frame, box, box.topLeft());
            } else if (!screen_.image.isNull()) {
                const QRect rect = ScaledRect(box, factor);
                ScaleBoxInto(frame, box, factor, screen_.image, rect.topLeft());
                SendSharedBox(screen_.image, rect, screen_.segment);
            } else {
                SendScaledBox(frame, box, factor);
            }
        }
        xcb_flush(connection_);
    }

    // The server is told what changed in the shape, not the whole shape
    // again: a face's shape has thousands of rectangles.
    void SetShape(const QRegion& shape) override {
        if (shape.isEmpty()) {
            xcb_shape_mask(connection_, XCB_SHAPE_SO_SET, ShapeKind(), id_, 0, 0, XCB_NONE);
        } else {
            Combine(XCB_SHAPE_SO_SET, shape);
        }
        xcb_flush(connection_);
    }
    void ChangeShape(const std::vector<ShapeChange>& changes) override {
        // What is drawn now is added before what is no longer drawn goes, so
        // that a pixel drawn before and after is never out of the shape, not
        // even for the window manager, which copies the shape to its frame.
        for (const ShapeChange& change : changes) {
            if (!change.withinBox.isEmpty()) Combine(XCB_SHAPE_SO_UNION, change.withinBox);
            const QRegion gone = QRegion(change.box).subtracted(change.withinBox);
            if (!gone.isEmpty()) Combine(XCB_SHAPE_SO_SUBTRACT, gone);
        }
        xcb_flush(connection_);
    }

  private:
    xcb_shape_kind_t ShapeKind() const {
        return shapeTakesClicksOnly_ ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING;
    }

    // The shape follows the frame's pixels onto the screen's.
    void Combine(xcb_shape_op_t operation, const QRegion& region) {
        const int factor = WholeScaleOf(window_);
        rectangles_.clear();
        for (const QRect& frameRect : region) {
            const QRect rect = ScaledRect(frameRect, factor);
            rectangles_.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                                   static_cast<uint16_t>(rect.width()),
                                   static_cast<uint16_t>(rect.height())});
        }
        xcb_shape_rectangles(connection_, operation, ShapeKind(), XCB_CLIP_ORDERING_UNSORTED, id_,
                             0, 0, static_cast<uint32_t>(rectangles_.size()), rectangles_.data());
    }

    // On a screen of smaller pixels each frame pixel is sent as a square of
    // them, so that the face stays as sharp and even as it is drawn.
    void SendScaledBox(const QImage& frame, const QRect& box, int factor) {
        const QImage scaled = ScaledBox(frame, box, factor);
        SendBox(scaled, scaled.rect(), box.topLeft() * factor);
    }

    void SendSharedBox(const QImage& frame, const QRect& box, xcb_shm_seg_t segment) {
        const auto width = static_cast<uint16_t>(box.width());
        const auto height = static_cast<uint16_t>(box.height());
        const auto x = static_cast<int16_t>(box.x());
        const auto y = static_cast<int16_t>(box.y());
        xcb_shm_put_image(connection_, id_, gc_, static_cast<uint16_t>(frame.width()),
                          static_cast<uint16_t>(frame.height()), static_cast<uint16_t>(x),
                          static_cast<uint16_t>(y), width, height, x, y, depth_,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, /*send_event=*/0, segment, 0);
    }

    // Puts `box` of `frame` at `to` in the window.
    void SendBox(const QImage& frame, const QRect& box, const QPoint& to) {
        const size_t rowBytes = static_cast<size_t>(box.width()) * 4;
        const int rowsPerRequest = static_cast<int>(
            std::min<uint64_t>(maxDataBytes_ / rowBytes, static_cast<uint64_t>(box.height())));
        if (rowsPerRequest <= 0) return;
        // Rows of the whole width lie one after another in the frame.
        const bool wholeRows = box.x() == 0 && box.width() == frame.width() &&
                               static_cast<size_t>(frame.bytesPerLine()) == rowBytes;
        for (int top = box.top(); top <= box.bottom(); top += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, box.bottom() + 1 - top);
            const uint8_t* data = frame.constScanLine(top) + static_cast<size_t>(box.x()) * 4;
            if (!wholeRows) {
                rows_.resize(rowBytes * static_cast<size_t>(rows));
                for (int row = 0; row < rows; ++row) {
                    std::memcpy(rows_.data() + rowBytes * static_cast<size_t>(row),
                                frame.constScanLine(top + row) + static_cast<size_t>(box.x()) * 4,
                                rowBytes);
                }
                data = rows_.data();
            }
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, id_, gc_,
                          static_cast<uint16_t>(box.width()), static_cast<uint16_t>(rows),
                          static_cast<int16_t>(to.x()),
                          static_cast<int16_t>(to.y() + top - box.top()), 0, depth_,
                          static_cast<uint32_t>(rowBytes * static_cast<size_t>(rows)), data);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t id_;
    uint8_t depth_;
    xcb_gcontext_t gc_;
    uint64_t maxDataBytes_ = 0;
    std::vector<uint8_t> rows_;
    std::vector<xcb_rectangle_t> rectangles_;
    bool sharesMemory_ = false;
    // The pixels of the frame last made in a shared segment, and the segment.
    const uchar* sharedPixels_ = nullptr;
    xcb_shm_seg_t sharedSegment_ = 0;
    // On a screen of smaller pixels, the frame as the screen shows it, in a
    // shared segment: each box is scaled into it and sent from there, with
    // neither a picture made nor its pixels written to the connection.
    SharedFrame screen_{};
    QSize screenTried_;
};

}  // namespace

std::unique_ptr<FrameSender> MakeX11FrameSender(QWindow& window, bool shapeTakesClicksOnly) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !ScalesByWhole(window)) return nullptr;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const uint8_t depth = DepthTakingFramePixels(connection, id);
    if (depth == 0) return nullptr;
    return std::make_unique<X11FrameSender>(window, shapeTakesClicksOnly, connection, depth);
}
