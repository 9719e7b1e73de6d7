#include "platform/window/paint_dc.h"

#include <QPainter>
#include <QWindow>

#include "platform/gdi/color_key_region.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/window/wnd_state.h"

namespace {

QPaintDevice* PaintDevice(WndState& state) {
    QWidget* widget = state.widget;
    if (!widget || !state.colorKeyed) return widget;
    if (state.frame.size() != widget->size()) {
        state.frame = QImage(widget->size(), QImage::Format_RGB32);
    }
    return &state.frame;
}

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(PaintDevice(*pWnd->state_)), wnd_(pWnd) {
    wnd_->OnEraseBkgnd(this);
}

CPaintDC::~CPaintDC() {
    m_hDC->EndPainting();
    WndState& state = *wnd_->state_;
    if (!state.colorKeyed || !state.widget) return;
    QPainter(state.widget).drawImage(0, 0, state.frame);
    // The key colour is see-through and lets clicks through, with or without
    // a compositor, because it is no longer part of the window. The shape is
    // set on the native window only: a widget mask would also clip the next
    // paint to this frame's shape, and a hand moving into new pixels would be
    // left unpainted there.
    if (QWindow* window = state.widget->windowHandle()) {
        window->setMask(RegionWithoutColor(state.frame, state.colorKey));
    }
}
