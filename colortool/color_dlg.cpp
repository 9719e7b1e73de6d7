#include "colortool/color_dlg.h"

#include <string>

#include "colortool/about_dlg.h"
#include "colortool/resource.h"
#include "common/text_format.h"
#include "common/ui_text.h"
#include "platform/shell/message_box.h"
#include "platform/text/app_name.h"

CColorDlg::CColorDlg(CWnd* pParent)
    : CDialog(IDD_COLOR_DIALOG, pParent),
      m_settings{0, 0, 0, 0, 0},
      m_hIcon(LoadIconA(nullptr, MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

CColorDlg::~CColorDlg() = default;

void CColorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RED, m_settings.red);
    DDX_Text(pDX, IDC_GREEN, m_settings.green);
    DDX_Text(pDX, IDC_BLUE, m_settings.blue);
    DDX_Radio(pDX, IDC_MODE_MIST, m_settings.mode);
    DDX_Text(pDX, IDC_TRANSPARENCY, m_settings.transparency);
}

BOOL CColorDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        std::string strAboutMenu;
        LoadString(IDS_ABOUTBOX, strAboutMenu);
        if (!strAboutMenu.empty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu.c_str());
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;
}

// The message map: the two buttons that the dialog handles itself.
BOOL CColorDlg::OnCommand(UINT nID) {
    switch (nID) {
        case IDC_SAVE:
            OnSave();
            return TRUE;
        case IDC_RECALL:
            OnRecall();
            return TRUE;
        default:
            return CDialog::OnCommand(nID);
    }
}

void CColorDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CColorDlg::OnSave() {
    // A box without an integer has been pointed out to the user; saving the
    // values that stand before it would overwrite the file with stale ones.
    if (!UpdateData(TRUE)) return;

    const char* format = UiText("目盛りの輝度は赤が%d、緑が%d、青が%dです。");
    const std::string text =
        FormatText(format, {m_settings.red, m_settings.green, m_settings.blue});
    MessageBoxA(GetSafeHwnd(), text.c_str(), AfxGetAppName(), MB_OK);

    std::string error;
    if (!WriteColorSettings(m_settings, error)) {
        // Without this the user would believe the settings saved.
        // TRANSLATORS: the file's name, then why it could not be written.
        const char* failed = UiText("%s に書き込めませんでした。\n%s");
        const std::string message = FormatText(failed, {kColorSettingsFileName, error});
        MessageBoxA(GetSafeHwnd(), message.c_str(), AfxGetAppName(), MB_OK | MB_ICONHAND);
    }
}

void CColorDlg::OnRecall() {
    if (!ReadColorSettings(m_settings)) return;
    UpdateData(FALSE);
}
