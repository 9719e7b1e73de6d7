#pragma once

#include <memory>

#include "platform/win_types.h"
#include "platform/window/wnd_class.h"

class CDC;
class CPaintDC;
class QWidget;
class QWindow;
class WndCreation;
class WndEvents;
class WndState;

// Window styles and show commands that the programs pass.
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr DWORD WS_EX_LAYERED = 0x00080000;
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// SetLayeredWindowAttributes flags.
inline constexpr DWORD LWA_COLORKEY = 0x1;
inline constexpr DWORD LWA_ALPHA = 0x2;

// What OnCreate is told about the window being created: nothing, as no
// program asks; the window itself exists already and can be asked.
struct CREATESTRUCT {};

// A window. Derived classes override the handlers of the messages they
// handle; a handler that calls the base version gets the default processing.
// Behind it is a top-level Qt window (a widget, for dialogs) that passes its
// events to the handlers.
class CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window, hidden, at (x, y) with the outer size given (the
    // frame that the window manager adds included), and sends OnCreate before
    // it returns. FALSE when OnCreate returns -1 or the window exists already.
    BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName,
                  DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                  void* nIDorHMenu, void* lpParam = nullptr);
    // Destroys the window; for the application's main window this ends the
    // message loop.
    BOOL DestroyWindow();
    // Nonzero when the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Paints now what is invalid.
    void UpdateWindow();
    // Starts or restarts timer nIDEvent; each tick calls OnTimer(nIDEvent).
    // Returns nIDEvent, or 0 without a window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    // Marks the rectangle (the whole client area for null) for repainting.
    // Every paint on this layer erases first, as the programs always ask.
    // A window made by CreateEx keeps what it shows between paints, so its
    // paint may redraw any part; it always repaints whole.
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    // The title, in UTF-8. A control character in it reaches the desktop as
    // U+FFFD: tools that list windows print titles to terminals.
    void SetWindowText(const char* lpszString);
    // left = top = 0, right and bottom the client size.
    void GetClientRect(CRect* lpRect) const;
    // Opacity (LWA_ALPHA) and a colour whose pixels are see-through and let
    // clicks through (LWA_COLORKEY). Only for windows created WS_EX_LAYERED.
    BOOL SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
    // The window's icon (both sizes are taken from the one icon); returns the
    // icon set before.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // This window while it exists, else null.
    HWND GetSafeHwnd() const;
    // This layer's own addition, not a Win32 call: the name and description
    // (UTF-8) under which a screen reader finds a window made by CreateEx
    // (without a name, its title). The screen reader hears of each only when
    // it changes. The description's LFs part its lines; any other control
    // character reaches the screen reader as U+FFFD.
    void SetAccessibleText(const char* lpszName, const char* lpszDescription);

  protected:
    // Default: 0, creation goes on.
    virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
    // Default: a CPaintDC and nothing drawn, so only the background shows.
    virtual void OnPaint();
    // Sent by CPaintDC before anything is painted. Default: fills the client
    // area with the class background and returns TRUE.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    // Default: nothing.
    virtual void OnTimer(UINT_PTR nIDEvent);
    // Default: DestroyWindow.
    virtual void OnClose();
    // Default: nothing. No key flags are told (nFlags is 0): no program
    // reads them.
    virtual void OnRButtonDown(UINT nFlags, CPoint point);

    // For window kinds that need another Qt widget (dialogs): the widget, made
    // by the derived class, must hand its events to WndEvents (wnd_widget.h).
    void AttachWidget(QWidget* widget);

  private:
    friend class CPaintDC;
    friend class WndCreation;
    friend class WndEvents;
    friend QWidget* WidgetOf(HWND hWnd);
    friend QWindow* WindowOf(HWND hWnd);
    std::unique_ptr<WndState> state_;
};
