#include "clock/window/open_settings_file.h"

#include <string>
#include <utility>

#include "common/ui_text.h"
#include "platform/shell/message_box.h"
#include "platform/shell/open_file_name.h"
#include "platform/shell/shell_execute.h"

namespace {

// Each filter's name and pattern, NUL after each, and a NUL to end them.
std::string Filter() {
    const std::pair<const char*, const char*> filters[] = {
        {UiText("Excel files(*.xls)"), "*.xls"},
        {UiText("Execute files(*.exe)"), "*.exe"},
        {UiText("All files(*.*)"), "*.*"},
    };
    std::string filter;
    for (const auto& [name, pattern] : filters) {
        filter += name;
        filter += '\0';
        filter += pattern;
        filter += '\0';
    }
    return filter;  // c_str() adds the last NUL
}

}  // namespace

void OpenSettingsFile(CWnd* owner, std::string& chosenFilePath) {
    const std::string title = UiText("OrbanelVeskoの設定したいファイルを選択して下さい");
    const std::string filter = Filter();
    OPENFILENAMEA ofn;
    ofn.lStructSize = sizeof(OPENFILENAMEA);
    ofn.hwndOwner = owner->GetSafeHwnd();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = &chosenFilePath;
    ofn.lpstrTitle = title.c_str();
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    ofn.lpstrDefExt = "xls";
    if (!GetOpenFileNameA(&ofn)) return;

    const HINSTANCE result = ShellExecuteA(owner->GetSafeHwnd(), nullptr, chosenFilePath.c_str(),
                                           nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32) {
        MessageBoxA(owner->GetSafeHwnd(), UiText("実行に失敗しました"), UiText("失敗"), MB_OK);
    }
}
