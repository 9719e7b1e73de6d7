#include "clock/window/clock_wnd.h"

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_file.h"
#include "clock/window/open_settings_file.h"
#include "clock/window/title_text.h"
#include "common/color_settings.h"
#include "common/ui_text.h"
#include "platform/shell/message_box.h"
#include "platform/window/paint_dc.h"

namespace {

constexpr UINT_PTR kRepaintTimer = 1;
constexpr UINT_PTR kTitleTimer = 2;
constexpr int kApplicationIcon = 100;
// The name under which a screen reader finds the clock: the program's name,
// as in the desktop's menu. Not the title, which is a notice for the first ten
// minutes and then item 1's countdown, already in the description.
constexpr char kAccessibleName[] = "OrbanelVesko";
// Seconds for which an empty or changing schedule is read again before the
// title takes it as it is.
constexpr int kTitleRereads = 5;

}  // namespace

BOOL CClockWnd::CreateClockWindow() {
    const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(kApplicationIcon));
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const char* className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow,
                                                reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
    return CreateEx(WS_EX_LAYERED, className,
                    UiText("OrbanelVesko １０分毎にタイトルバーを書き直しています"),
                    WS_OVERLAPPEDWINDOW, 150, 100, 300, 440, nullptr, nullptr);
}

int CClockWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    SetTimer(kRepaintTimer, 1000);
    SetTimer(kTitleTimer, 600000);

    ColorSettings settings;
    settings.mode = 0;
    settings.transparency = 100;
    BYTE opacity = 255;
    if (ReadColorSettings(settings)) opacity = LayeredAlpha(settings);

    SetLayeredWindowAttributes(RGB(255, 255, 255), opacity,
                               IsSkeleton(settings) ? LWA_COLORKEY | LWA_ALPHA : LWA_ALPHA);
    return 0;
}

// Each second the face works out what moved since the window last showed
// it, and the window is told to show those boxes again: only they are
// painted and sent.
const std::vector<CRect>& CClockWnd::Advance() {
    const ClockSnapshot snapshot = TakeClockSnapshot(zone_);
    files_.Read(RealTimeNs());
    CRect client;
    GetClientRect(&client);
    const std::vector<CRect>& moved =
        face_.Advance(client, snapshot, files_.Settings(), files_.FirstItem(), files_.OtherItems());
    if (const auto description =
            accessibleFace_.Update(snapshot, files_.FirstItem(), files_.OtherItems())) {
        SetAccessibleText(kAccessibleName, description->c_str());
    }
    return moved;
}

void CClockWnd::OnPaint() {
    CPaintDC dc(this);
    // A paint that no tick asked for (the window shown, resized or made
    // see-through) shows the face as it is now; the window repaints all of
    // itself then.
    if (!face_.Advanced()) Advance();
    face_.Paint(dc);
}

void CClockWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kTitleTimer || (nIDEvent == kRepaintTimer && titleRereads_ > 0)) {
        if (UpdateTitleText()) SetWindowText(titleText_.c_str());
    }
    if (nIDEvent == kRepaintTimer) {
        for (const CRect& box : Advance()) InvalidateRect(&box, FALSE);
    }
    CWnd::OnTimer(nIDEvent);
}

BOOL CClockWnd::OnEraseBkgnd(CDC* /*pDC*/) {
    // The paint pass covers every pixel; erasing first would only flicker.
    return FALSE;
}

bool CClockWnd::UpdateTitleText() {
    files_.Read(RealTimeNs());
    if (files_.Schedule() == ScheduleRead::kUnsettled && titleRereads_ < kTitleRereads) {
        // An editor may be between emptying the file and writing it again:
        // the title stays as it was and the next seconds look again, rather
        // than show a half-written item for ten minutes. The face shows each
        // read at once, and is mended at the next.
        ++titleRereads_;
        return false;
    }
    titleRereads_ = 0;
    titleText_ = FormatTitleText(files_.FirstItem(), TakeClockSnapshot(zone_));
    return true;
}

void CClockWnd::OnClose() {
    const std::string text =
        UiText("OrbanelVeskoを終了しますか？（設定ファイルの呼び出しは黄針の上で右クリック）");
    const std::string caption = UiText("終了確認");
    if (MessageBoxA(GetSafeHwnd(), text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION) ==
        IDOK) {
        CWnd::OnClose();
    }
}

void CClockWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    const std::string text = UiText("OrbanelVeskoの設定ファイルを開きます");
    const std::string caption = UiText("確認");
    if (MessageBoxA(GetSafeHwnd(), text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION) ==
        IDOK) {
        OpenSettingsFile(this, chosenFilePath_);
    }
    CWnd::OnRButtonDown(nFlags, point);
}
