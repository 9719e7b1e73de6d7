// The resource script of orbanelcolor: its two dialogs and its string table.
// (Its icon, IDR_MAINFRAME, is carried as a Qt resource: see CMakeLists.txt.)
#include "colortool/resource.h"
#include "common/ui_text.h"
#include "platform/dialog/resource.h"

namespace {

using enum DialogItemKind;

DialogTemplate AboutBox() {
    return {IDD_ABOUTBOX,
            UiText("バージョン情報 orbanelcolor"),
            235,
            55,
            "MS UI Gothic",
            9,
            {
                {Icon, IDC_STATIC, "", 11, 17, 20, 20, 0, IDR_MAINFRAME},
                {Static, IDC_STATIC, "orbanelcolor Version 1.0", 40, 10, 119, 8},
                {Static, IDC_STATIC, UiText("時計の文字盤の色を設定します"), 40, 25, 119, 8},
                {DefPushButton, IDOK, "OK", 178, 7, 50, 16, WS_TABSTOP},
            }};
}

DialogTemplate ColorDialog() {
    return {
        IDD_COLOR_DIALOG,
        "orbanelcolor",
        320,
        200,
        "MS UI Gothic",
        9,
        {
            {PushButton, IDCANCEL, UiText("キャンセル"), 263, 126, 50, 16, WS_TABSTOP},
            {PushButton, IDC_SAVE, UiText("上書き保存"), 263, 97, 50, 14, WS_TABSTOP},
            {PushButton, IDC_RECALL, UiText("以前の設定を呼び出す"), 233, 63, 80, 14, WS_TABSTOP},
            {Static, IDC_STATIC, UiText("赤の輝度0～255"), 25, 22, 48, 8, WS_GROUP},
            {Static, IDC_STATIC, UiText("緑の輝度0～255"), 25, 47, 48, 8, WS_GROUP},
            {Static, IDC_STATIC, UiText("青の輝度0～255"), 26, 76, 48, 8, WS_GROUP},
            {Edit, IDC_RED, "", 93, 18, 40, 14, WS_TABSTOP},
            {Edit, IDC_GREEN, "", 93, 43, 40, 14, WS_TABSTOP},
            {Edit, IDC_BLUE, "", 92, 71, 40, 14, WS_TABSTOP},
            {GroupBox, IDC_STATIC, UiText("表示形式"), 23, 96, 195, 40, 0},
            {AutoRadioButton, IDC_MODE_MIST, UiText("霧：ゴースト"), 37, 111, 47, 10, WS_GROUP},
            {AutoRadioButton, IDC_MODE_SKELETON, UiText("スケルトン"), 129, 111, 42, 10, 0},
            {Static, IDC_STATIC, UiText("透明度0～100"), 30, 158, 42, 8, WS_GROUP},
            {Edit, IDC_TRANSPARENCY, "", 92, 153, 40, 14, WS_TABSTOP},
        }};
}

}  // namespace

const ResourceScript& ProgramResources() {
    static const ResourceScript script{
        {AboutBox(), ColorDialog()},
        {{IDS_ABOUTBOX, UiText("バージョン情報 orbanelcolor(&A)...")}},
    };
    return script;
}
