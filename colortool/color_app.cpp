#include "colortool/color_app.h"

#include "colortool/color_dlg.h"

CColorApp::CColorApp() = default;

CColorApp::~CColorApp() = default;

BOOL CColorApp::InitInstance() {
    CWinApp::InitInstance();

    CColorDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // The dialog was the whole program: no message loop follows it.
    return FALSE;
}
