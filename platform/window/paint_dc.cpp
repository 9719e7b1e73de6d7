#include "platform/window/paint_dc.h"

#include "platform/gdi/changed_boxes.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/window/wnd_state.h"

namespace {

QPaintDevice* PaintDevice(WndState& state) {
    if (WndWindow* window = state.window) return &window->Frame();
    return state.widget;
}

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(PaintDevice(*pWnd->state_)), wnd_(pWnd) {
    if (WndWindow* window = wnd_->state_->window) m_hDC->changes = &window->Changes();
    wnd_->OnEraseBkgnd(this);
}

CPaintDC::~CPaintDC() {
    m_hDC->EndPainting();
    m_hDC->changes = nullptr;
    if (WndWindow* window = wnd_->state_->window) window->ShowChanges();
}
