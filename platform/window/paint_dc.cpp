#include "platform/window/paint_dc.h"

#include "platform/gdi/gdi_internal.h"
#include "platform/window/wnd_state.h"

namespace {

QPaintDevice* PaintDevice(WndState& state) {
    if (WndWindow* window = state.window) return &window->Frame();
    return state.widget;
}

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(PaintDevice(*pWnd->state_)), wnd_(pWnd) {
    wnd_->OnEraseBkgnd(this);
}

CPaintDC::~CPaintDC() {
    m_hDC->EndPainting();
    if (WndWindow* window = wnd_->state_->window) window->ShowChanges();
}
