# shellcheck shell=bash
# The colour tool's end-to-end helpers; source after lib.sh.

# Starts the colour tool ($1), with the environment assignments that follow
# (VAR=value ...), and waits for its dialog, which it activates; the focus is
# then on the cancel button. Sets COLORTOOL_PID and COLORTOOL_WIN.
# shellcheck disable=SC2034 # for the tests to read
colortool_start() {
    e2e_spawn env "${@:2}" "$1"
    COLORTOOL_PID=$E2E_LAST_PID
    COLORTOOL_WIN=$(e2e_wait_window '^orbanelcolor$') || exit 1
    e2e_activate "$COLORTOOL_WIN"
}

# Where the dialog's controls are, in pixels of its client area: the centres
# of the template's rectangles at 7 × 13 pixels per 4 × 8 dialog units.
# shellcheck disable=SC2034 # for the tests to read
COLORTOOL_RED=(198 40) COLORTOOL_RECALL=(478 113) COLORTOOL_SAVE=(504 169)
# shellcheck disable=SC2034 # for the tests to read
COLORTOOL_SKELETON=(240 188) COLORTOOL_FREE_SPOT=(20 300)

# The message boxes the tool shows carry the dialog's caption: a second
# window of that name is a box open over the dialog.
colortool_windows() { xdotool search --onlyvisible --name '^orbanelcolor$' 2>/dev/null | wc -l; }
colortool_box_open() { [ "$(colortool_windows)" -eq 2 ]; }
colortool_box_closed() { [ "$(colortool_windows)" -eq 1 ]; }
# A window of the tool's that is not named for it: its context menu.
colortool_menu_open() {
    [ "$(xdotool search --onlyvisible --pid "$COLORTOOL_PID" 2>/dev/null | wc -l)" -gt "$(colortool_windows)" ]
}
colortool_menu_closed() { ! colortool_menu_open; }

# The dialog's texts in template order: cancel, save, recall, the red, green
# and blue labels, the mode group, mist, skeleton, the transparency label; the
# programs' own, and English.
# shellcheck disable=SC2034 # for the tests to read
COLORTOOL_TEXTS_ja=(キャンセル 上書き保存 以前の設定を呼び出す 赤の輝度0～255 緑の輝度0～255
    青の輝度0～255 表示形式 霧：ゴースト スケルトン 透明度0～100)
# shellcheck disable=SC2034 # for the tests to read
COLORTOOL_TEXTS_en=(Cancel Save "Recall saved" "Red 0–255" "Green 0–255" "Blue 0–255"
    "Display mode" Mist Skeleton "Opacity 0–100")

# The dialog's part of what a screen reader finds (e2e_tree_reads) when its
# texts are the ten given, in the order above: the buttons named by their own
# texts, each edit box by the label before it.
colortool_dialog_tree() {
    printf '  dialog\torbanelcolor\t\t\n'
    printf '    push button\t%s\t\t\n' "$1" "$2" "$3"
    printf '    label\t%s\t\tlabel for text %s\n' "$4" "$4" "$5" "$5" "$6" "$6"
    printf '    text\t%s\t\tlabelled by label %s\n' "$4" "$4" "$5" "$5" "$6" "$6"
    printf '    panel\t%s\t\t\n' "$7"
    printf '    radio button\t%s\t\t\n' "$8" "$9"
    printf '    label\t%s\t\tlabel for text %s\n' "${10}" "${10}"
    printf '    text\t%s\t\tlabelled by label %s' "${10}" "${10}"
}
