#include "platform/window/wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWindow>

#include <map>
#include <optional>

#include "platform/desktop/toolkit/exit_from_qt.h"
#include "platform/desktop/toolkit/toolkit_geometry.h"
#include "platform/gdi/gdi.h"
#include "platform/text/qt_text.h"
#include "platform/text/visible_text.h"
#include "platform/window/paint_dc.h"
#include "platform/window/win_app.h"
#include "platform/window/wnd_accessible.h"
#include "platform/window/wnd_class_internal.h"
#include "platform/window/wnd_state.h"
#include "platform/window/wnd_timer.h"
#include "platform/window/wnd_widget.h"

namespace {

// A title or a name as the window manager, the tools that list windows and
// screen readers get it.
QString OneLineText(const char* text) {
    return WithVisibleControls(ToQString(text ? text : ""), LineBreaks::kReplaced);
}

}  // namespace

CWnd::CWnd() : state_(std::make_unique<WndState>()) {}

CWnd::~CWnd() {
    // Qt ended the process from inside its loop, and part of it is gone
    // already: the window goes with the process.
    if (!ExitingFromQt()) delete state_->Object();
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName,
                    DWORD /*dwStyle*/, int x, int y, int nWidth, int nHeight, HWND /*hWndParent*/,
                    void* /*nIDorHMenu*/, void* /*lpParam*/) {
    return WndCreation::CreateEx(*this, dwExStyle, lpszClassName, lpszWindowName, x, y, nWidth,
                                 nHeight, MakeFrameSender);
}

BOOL WndCreation::CreateEx(CWnd& wnd, DWORD dwExStyle, const char* lpszClassName,
                           const char* lpszWindowName, int x, int y, int nWidth, int nHeight,
                           const FrameSenderMaker& makeSender) {
    WndState& state = *wnd.state_;
    if (state.Object()) return FALSE;
    // A bare window, not a widget: it only shows what its handlers paint,
    // and sends the screen only what changed. Screen readers learn of it from
    // the layer, not from Qt.
    InstallWndAccessibility();
    auto* window = new WndWindow(wnd, makeSender);
    window->setTitle(OneLineText(lpszWindowName));
    if (const WndClass* wndClass = FindWndClass(lpszClassName)) {
        if (wndClass->icon) window->setIcon(wndClass->icon->icon);
        state.erasesBackground = wndClass->erasesBackground;
    }
    // The size given is the outer size; the frame's share is known only once
    // the window manager has framed the window. A width or height on the
    // command line (-geometry) is the inside's.
    PlaceWindow(*window,
                WindowPlacement(QPoint(x, y), QSize(nWidth, nHeight), TakeGivenGeometry()));
    // The native window exists before OnCreate, as on Windows, so that what
    // the handler sets (opacity above all) goes straight to it.
    state.layered = (dwExStyle & WS_EX_LAYERED) != 0;
    if (state.layered) window->PrepareLayered();
    window->create();
    state.window = window;

    CREATESTRUCT create;
    if (wnd.OnCreate(&create) == -1) {
        wnd.DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CWnd::AttachWidget(QWidget* widget) {
    state_->widget = widget;
}

BOOL CWnd::DestroyWindow() {
    QObject* object = state_->Object();
    if (!object) return FALSE;
    if (state_->window) state_->window->hide();
    if (state_->widget) state_->widget->hide();
    state_->window = nullptr;
    state_->widget = nullptr;
    state_->timers.clear();
    // The window may be destroyed from inside one of its own handlers.
    object->deleteLater();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) QCoreApplication::quit();
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    const bool show = nCmdShow != SW_HIDE;
    bool wasVisible = false;
    if (WndWindow* window = state_->window) {
        wasVisible = window->isVisible();
        window->setVisible(show);
    } else if (QWidget* widget = state_->widget) {
        wasVisible = widget->isVisible();
        widget->setVisible(show);
    }
    return wasVisible ? TRUE : FALSE;
}

void CWnd::UpdateWindow() {
    if (state_->window) state_->window->PaintIfInvalid();
    if (state_->widget) state_->widget->repaint();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    QObject* object = state_->Object();
    if (!object) return 0;
    QPointer<WndTimer>& timer = state_->timers[nIDEvent];
    if (!timer) {
        timer = new WndTimer(object, [this, nIDEvent] {
            // As WM_PAINT follows WM_TIMER when nothing else waits: what the
            // handler invalidated is painted at once, without another
            // wake-up of the event loop.
            if (WndWindow* window = state_->window) {
                window->PaintAfter([this, nIDEvent] { OnTimer(nIDEvent); });
            } else {
                OnTimer(nIDEvent);
            }
        });
    }
    timer->Start(nElapse);
    return nIDEvent;
}

void CWnd::InvalidateRect(const CRect* lpRect, BOOL /*bErase*/) {
    // A bare window repaints whole, into the frame it keeps; what is
    // invalidated is what reaches the screen.
    if (WndWindow* window = state_->window) {
        if (lpRect) {
            window->Invalidate(QRect(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height()));
        } else {
            window->Invalidate();
        }
    }
    QWidget* widget = state_->widget;
    if (!widget) return;
    if (lpRect) {
        widget->update(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height());
    } else {
        widget->update();
    }
}

void CWnd::SetWindowText(const char* lpszString) {
    const QString title = OneLineText(lpszString);
    if (state_->window) state_->window->setTitle(title);
    if (state_->widget) state_->widget->setWindowTitle(title);
}

void CWnd::GetClientRect(CRect* lpRect) const {
    QSize size(0, 0);
    if (state_->window) size = state_->window->size();
    if (state_->widget) size = state_->widget->size();
    *lpRect = CRect{0, 0, size.width(), size.height()};
}

BOOL CWnd::SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
    WndWindow* window = state_->window;
    if (!window || !state_->layered) return FALSE;
    std::optional<QRgb> key;
    if (dwFlags & LWA_COLORKEY) key = qRgb(GetRValue(crKey), GetGValue(crKey), GetBValue(crKey));
    std::optional<uint8_t> alpha;
    if (dwFlags & LWA_ALPHA) alpha = bAlpha;
    window->SetLayered(key, alpha);
    return TRUE;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL /*bBigIcon*/) {
    const HICON previous = state_->icon;
    state_->icon = hIcon;
    const QIcon icon = hIcon ? hIcon->icon : QIcon();
    if (state_->window) state_->window->setIcon(icon);
    if (state_->widget) state_->widget->setWindowIcon(icon);
    return previous;
}

void CWnd::SetAccessibleText(const char* lpszName, const char* lpszDescription) {
    if (WndWindow* window = state_->window) {
        SetWndAccessibleText(*window, OneLineText(lpszName),
                             WithVisibleControls(ToQString(lpszDescription ? lpszDescription : ""),
                                                 LineBreaks::kKept));
    }
}

HWND CWnd::GetSafeHwnd() const {
    return state_->Object() ? const_cast<CWnd*>(this) : nullptr;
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

namespace {}  // namespace

bool WndEvents::Dispatch(CWnd& wnd, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            Paint(wnd);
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
            wnd.OnRButtonDown(0, CPoint{point.x(), point.y()});
            return true;
        }
        default:
            return false;
    }
}

void WndEvents::Paint(CWnd& wnd) {
    wnd.OnPaint();
}

QWidget* WidgetOf(HWND hWnd) {
    return hWnd ? hWnd->state_->widget.data() : nullptr;
}

QWindow* WindowOf(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (WndWindow* window = hWnd->state_->window) return window;
    QWidget* widget = hWnd->state_->widget;
    return widget ? widget->windowHandle() : nullptr;
}

void SetOwner(QWidget& box, HWND owner) {
    if (QWidget* widget = WidgetOf(owner)) {
        box.setParent(widget, box.windowFlags());
        return;
    }
    QWindow* window = WindowOf(owner);
    if (!window) return;
    // A widget cannot be the child of a bare window; it can be its transient,
    // which the window manager keeps above it, and modal to it alone.
    box.setWindowModality(Qt::WindowModal);
    box.winId();
    box.windowHandle()->setTransientParent(window);
}
