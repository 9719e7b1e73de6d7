#include "platform/wnd.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <map>

#include "platform/qt_text.h"
#include "platform/win_app.h"
#include "platform/wnd_timer.h"
#include "platform/wnd_widget.h"

class WndState {
  public:
    QPointer<QWidget> widget;
    std::map<UINT_PTR, QPointer<WndTimer>> timers;
    bool layered = false;
};

CWnd::CWnd() : state_(std::make_unique<WndState>()) {}

CWnd::~CWnd() {
    delete state_->widget.data();
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND /*hWndParent*/,
                    void* /*nIDorHMenu*/, void* lpParam) {
    if (state_->widget) return FALSE;
    auto* widget = new WndWidget<QWidget>(*this);
    widget->setWindowTitle(ToQString(lpszWindowName ? lpszWindowName : ""));
    widget->move(x, y);
    widget->resize(nWidth, nHeight);
    // The native window exists before OnCreate, as on Windows, so that what
    // the handler sets (opacity above all) goes straight to it.
    widget->winId();
    AttachWidget(widget);
    state_->layered = (dwExStyle & WS_EX_LAYERED) != 0;

    CREATESTRUCT create;
    create.lpCreateParams = lpParam;
    create.cy = nHeight;
    create.cx = nWidth;
    create.y = y;
    create.x = x;
    create.style = dwStyle;
    create.lpszName = lpszWindowName;
    create.lpszClass = lpszClassName;
    create.dwExStyle = dwExStyle;
    if (OnCreate(&create) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CWnd::AttachWidget(QWidget* widget) {
    state_->widget = widget;
}

BOOL CWnd::DestroyWindow() {
    QWidget* widget = state_->widget;
    if (!widget) return FALSE;
    state_->widget = nullptr;
    state_->timers.clear();
    widget->hide();
    // The window may be destroyed from inside one of its own handlers.
    widget->deleteLater();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) QCoreApplication::quit();
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    QWidget* widget = state_->widget;
    if (!widget) return FALSE;
    const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    widget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

void CWnd::UpdateWindow() {
    if (state_->widget) state_->widget->repaint();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    QWidget* widget = state_->widget;
    if (!widget) return 0;
    QPointer<WndTimer>& timer = state_->timers[nIDEvent];
    if (!timer) timer = new WndTimer(widget, [this, nIDEvent] { OnTimer(nIDEvent); });
    timer->Start(nElapse);
    return nIDEvent;
}

void CWnd::InvalidateRect(const CRect* lpRect, BOOL /*bErase*/) {
    QWidget* widget = state_->widget;
    if (!widget) return;
    if (lpRect) {
        widget->update(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height());
    } else {
        widget->update();
    }
}

void CWnd::SetWindowText(const char* lpszString) {
    if (state_->widget) state_->widget->setWindowTitle(ToQString(lpszString ? lpszString : ""));
}

void CWnd::GetClientRect(CRect* lpRect) const {
    const QWidget* widget = state_->widget;
    *lpRect = widget ? CRect{0, 0, widget->width(), widget->height()} : CRect{};
}

BOOL CWnd::SetLayeredWindowAttributes(COLORREF /*crKey*/, BYTE bAlpha, DWORD dwFlags) {
    QWidget* widget = state_->widget;
    if (!widget || !state_->layered) return FALSE;
    if (dwFlags & LWA_ALPHA) {
        // Qt writes _NET_WM_WINDOW_OPACITY only when the opacity changes, and a
        // window starts opaque; passing through another value makes an opaque
        // window carry the property too, as every layered window does.
        if (bAlpha == 255) widget->setWindowOpacity(0.5);
        widget->setWindowOpacity(bAlpha / 255.0);
    }
    return TRUE;
}

HWND CWnd::GetSafeHwnd() const {
    return state_->widget ? const_cast<CWnd*>(this) : nullptr;
}

int CWnd::OnCreate(CREATESTRUCT* /*lpCreateStruct*/) {
    return 0;
}

void CWnd::OnTimer(UINT_PTR /*nIDEvent*/) {}

void CWnd::OnClose() {
    DestroyWindow();
}

void CWnd::OnRButtonDown(UINT /*nFlags*/, CPoint /*point*/) {}

namespace {

UINT KeyFlags(const QMouseEvent& event) {
    UINT flags = 0;
    if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

}  // namespace

bool WndEvents::Dispatch(CWnd& wnd, QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            // Closing is the handler's decision: by default it destroys the window.
            event->ignore();
            wnd.OnClose();
            return true;
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() != Qt::RightButton) return false;
            const QPoint point = mouse.position().toPoint();
            wnd.OnRButtonDown(KeyFlags(mouse), CPoint{point.x(), point.y()});
            return true;
        }
        default:
            return false;
    }
}

QWidget* WidgetOf(HWND hWnd) {
    return hWnd ? hWnd->state_->widget.data() : nullptr;
}
