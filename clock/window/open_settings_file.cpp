#include "clock/window/open_settings_file.h"

#include <string>

#include "platform/shell/message_box.h"
#include "platform/shell/open_file_name.h"
#include "platform/shell/shell_execute.h"

namespace {

// The last chosen file, for the whole run, as the file system names it (never
// as a text: a name need not be UTF-8). Not limited to 260
// bytes: cutting a long path would open another file.
std::string chosenFilePath;

constexpr char kFilter[] =
    "Excel files(*.xls)\0*.xls\0"
    "Execute files(*.exe)\0*.exe\0"
    "All files(*.*)\0*.*\0";

}  // namespace

void OpenSettingsFile(CWnd* owner) {
    const std::string title = "OrbanelVeskoの設定したいファイルを選択して下さい";
    OPENFILENAMEA ofn;
    ofn.lStructSize = sizeof(OPENFILENAMEA);
    ofn.hwndOwner = owner->GetSafeHwnd();
    ofn.lpstrFilter = kFilter;
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = &chosenFilePath;
    ofn.lpstrTitle = title.c_str();
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    ofn.lpstrDefExt = "xls";
    if (!GetOpenFileNameA(&ofn)) return;

    const HINSTANCE result = ShellExecuteA(owner->GetSafeHwnd(), nullptr, chosenFilePath.c_str(),
                                           nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32) {
        MessageBoxA(owner->GetSafeHwnd(), "実行に失敗しました", "失敗", MB_OK);
    }
}
