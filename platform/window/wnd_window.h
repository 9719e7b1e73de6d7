#pragma once

// Inside the layer only: the bare Qt window behind a CWnd made by CreateEx.

#include <QImage>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/compositor/desktop_alpha.h"
#include "platform/desktop/compositor/layered_path.h"
#include "platform/desktop/frames/frame_sender.h"
#include "platform/win_types.h"

class CWnd;

// A top-level window that shows a frame kept between paints. Each paint
// draws into the frame; what was invalidated before it goes to the screen,
// and the whole frame when the screen lost it (first show, expose, resize).
// It hands its events to its CWnd's handlers.
class WndWindow : public QWindow {
  public:
    // Its frames reach the screen through the sender `makeSender` makes once
    // the native window exists.
    WndWindow(CWnd& wnd, FrameSenderMaker makeSender);
    ~WndWindow() override;

    // The frame, of the window's size; what it held before a resize stays.
    QImage& Frame();
    // Puts what was invalidated in the frame on the screen, and forgets it.
    void ShowChanges();

    // The whole window needs painting; the paint comes from the event loop,
    // once however often this is called before it.
    void Invalidate();
    // The same for `box` of the window: only the boxes invalidated before a
    // paint reach the screen after it. What the paint draws elsewhere in the
    // frame shows when the window is sent whole.
    void Invalidate(const QRect& box);
    // Paints now if anything needs painting.
    void PaintIfInvalid();
    // Runs `handler`; what it invalidates is painted when it returns rather
    // than from the event loop. The window may be gone by then.
    void PaintAfter(const std::function<void()>& handler);

    // Called before the native window exists, for a window whose colour
    // key and opacity are set: they may have to travel in its pixels, now or
    // once the desktop changes, which needs a visual with alpha.
    void PrepareLayered();
    // Pixels of `key` become see-through and let clicks through (none for
    // nullopt); the window shows at `alpha` of 255 (opaque for nullopt).
    void SetLayered(std::optional<QRgb> key, std::optional<uint8_t> alpha);
    // The desktop now shows the key and the opacity by `path`: what the
    // window shows goes out again that way, at once.
    void TakeLayeredPath(LayeredPath path);

    // What a screen reader finds of the window (wnd_accessible.cpp).
    QAccessibleInterface* accessibleRoot() const override;

  protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Paint();
    // The screen lost the window's pixels: they are sent again from the
    // event loop, painted first if a paint is due.
    void ScreenLost();
    // Paints if a paint is due, else sends what the screen lacks.
    void ShowOwed();
    FrameSender& Sender();
    // The shape's kind and the window's opacity for `path`.
    void UseLayeredPath(LayeredPath path);
    void FollowShape(const std::vector<QRect>& boxes);
    // The pixels that go to the screen for `boxes` of the frame.
    const QImage& Shown(const std::vector<QRect>& boxes);

    CWnd& wnd_;
    QImage frame_;
    // The frame was made by the sender, not before the native window was.
    bool frameFromSender_ = false;
    // What the next paint sends; the whole frame when `invalidAll_`.
    std::vector<QRect> invalidBoxes_;
    // The boxes a paint sends, kept so that a second allocates none.
    std::vector<QRect> sentBoxes_;
    bool invalidAll_ = true;
    FrameSenderMaker makeSender_;
    std::unique_ptr<FrameSender> sender_;
    // A paint is due; a paint event is on its way; a handler runs after
    // which the window paints anyway.
    bool invalid_ = true;
    bool paintPosted_ = false;
    bool paintsAfterHandler_ = false;
    // The screen does not hold the frame: the next paint sends it whole.
    bool screenLost_ = true;
    std::optional<QRgb> colorKey_;
    std::optional<uint8_t> alpha_;
    // Follows the desktop for a window whose key and opacity are set.
    std::unique_ptr<DesktopAlphaWatch> desktop_;
    // The key and the opacity are in the pixels sent, `shown_`, rather than
    // in a shape and a window property.
    bool alphaInPixels_ = false;
    QImage shown_;
    bool reshapeAll_ = false;
    bool shaped_ = false;
};

// What CreateEx does, for a window whose frames go out through the sender
// `makeSender` makes (CreateEx's: MakeFrameSender).
class WndCreation {
  public:
    static BOOL CreateEx(CWnd& wnd, DWORD dwExStyle, const char* lpszClassName,
                         const char* lpszWindowName, int x, int y, int nWidth, int nHeight,
                         const FrameSenderMaker& makeSender);
};
