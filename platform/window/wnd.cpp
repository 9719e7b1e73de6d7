#include "platform/window/wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWindow>

#include <map>

#include "platform/gdi/gdi.h"
#include "platform/text/qt_text.h"
#include "platform/window/paint_dc.h"
#include "platform/window/win_app.h"
#include "platform/window/wnd_class_internal.h"
#include "platform/window/wnd_state.h"
#include "platform/window/wnd_timer.h"
#include "platform/window/wnd_widget.h"

CWnd::CWnd() : state_(std::make_unique<WndState>()) {}

CWnd::~CWnd() {
    delete state_->widget.data();
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND /*hWndParent*/,
                    void* /*nIDorHMenu*/, void* lpParam) {
    if (state_->widget) return FALSE;
    auto* widget = new WndWidget<QWidget>(*this);
    // Erasing and painting are the handlers' business, down to every pixel.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setWindowTitle(ToQString(lpszWindowName ? lpszWindowName : ""));
    if (const WndClass* wndClass = FindWndClass(lpszClassName)) {
        if (wndClass->icon) widget->setWindowIcon(wndClass->icon->icon);
        state_->erasesBackground = wndClass->erasesBackground;
    }
    // The size given is the outer size; the frame's share is known only once
    // the window manager has framed the window (see AdjustToOuterSize).
    widget->move(x, y);
    widget->resize(nWidth, nHeight);
    state_->pendingOuterSize = QSize(nWidth, nHeight);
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

BOOL CWnd::SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
    QWidget* widget = state_->widget;
    if (!widget || !state_->layered) return FALSE;
    // The key takes shape at the next paint (CPaintDC).
    state_->colorKeyed = (dwFlags & LWA_COLORKEY) != 0;
    state_->colorKey = qRgb(GetRValue(crKey), GetGValue(crKey), GetBValue(crKey));
    if (state_->colorKeyed) {
        widget->update();
    } else if (QWindow* window = widget->windowHandle()) {
        window->setMask(QRegion());
    }
    if (dwFlags & LWA_ALPHA) {
        // Qt writes _NET_WM_WINDOW_OPACITY only when the opacity changes, and a
        // window starts opaque; passing through another value makes an opaque
        // window carry the property too, as every layered window does.
        if (bAlpha == 255) widget->setWindowOpacity(0.5);
        widget->setWindowOpacity(bAlpha / 255.0);
    }
    return TRUE;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL /*bBigIcon*/) {
    const HICON previous = state_->icon;
    state_->icon = hIcon;
    if (state_->widget) state_->widget->setWindowIcon(hIcon ? hIcon->icon : QIcon());
    return previous;
}

HWND CWnd::GetSafeHwnd() const {
    return state_->widget ? const_cast<CWnd*>(this) : nullptr;
}

int CWnd::OnCreate(CREATESTRUCT* /*lpCreateStruct*/) {
    return 0;
}

void CWnd::OnPaint() {
    CPaintDC dc(this);
}

BOOL CWnd::OnEraseBkgnd(CDC* pDC) {
    if (!state_->erasesBackground) return FALSE;
    CRect client;
    GetClientRect(&client);
    const QColor window = QApplication::palette().color(QPalette::Base);
    pDC->FillSolidRect(client, RGB(window.red(), window.green(), window.blue()));
    return TRUE;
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

// Makes the outer size the one asked for at creation, once the window
// manager's frame is known.
void AdjustToOuterSize(QWidget& widget, WndState& state) {
    if (state.pendingOuterSize.isEmpty() || !widget.windowHandle()) return;
    const QMargins frame = widget.windowHandle()->frameMargins();
    if (frame.isNull()) return;
    widget.resize(state.pendingOuterSize.shrunkBy(frame));
    state.pendingOuterSize = QSize();
}

}  // namespace

bool WndEvents::Dispatch(CWnd& wnd, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            wnd.OnPaint();
            if (QWidget* widget = wnd.state_->widget) AdjustToOuterSize(*widget, *wnd.state_);
            return true;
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
