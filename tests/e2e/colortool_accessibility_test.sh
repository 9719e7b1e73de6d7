#!/usr/bin/env bash
# What a screen reader finds in orbanelcolor, read from the AT-SPI registry of
# a private session: each edit box named by the text before it, and the
# buttons by their own texts.
#   colortool_accessibility_test.sh <orbanelcolor>
source "$(dirname "$0")/lib.sh"
e2e_on_private_session_bus "$@"
program=$1

e2e_start_display
cd "$E2E_DIR" || exit 1

# Qt speaks to the accessibility bus only when a screen reader has asked for
# it, or when told to always.
e2e_spawn env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
tool=$E2E_LAST_PID
e2e_wait_window '^orbanelcolor$' >/dev/null || exit 1

# The dialog's part of the tree: role, name, description, relations.
tab=$'\t'
expected="\
  dialog${tab}orbanelcolor${tab}${tab}
    push button${tab}キャンセル${tab}${tab}
    push button${tab}上書き保存${tab}${tab}
    push button${tab}以前の設定を呼び出す${tab}${tab}
    label${tab}赤の輝度0～255${tab}${tab}label for text 赤の輝度0～255
    label${tab}緑の輝度0～255${tab}${tab}label for text 緑の輝度0～255
    label${tab}青の輝度0～255${tab}${tab}label for text 青の輝度0～255
    text${tab}赤の輝度0～255${tab}${tab}labelled by label 赤の輝度0～255
    text${tab}緑の輝度0～255${tab}${tab}labelled by label 緑の輝度0～255
    text${tab}青の輝度0～255${tab}${tab}labelled by label 青の輝度0～255
    panel${tab}表示形式${tab}${tab}
    radio button${tab}霧：ゴースト${tab}${tab}
    radio button${tab}スケルトン${tab}${tab}
    label${tab}透明度0～100${tab}${tab}label for text 透明度0～100
    text${tab}透明度0～100${tab}${tab}labelled by label 透明度0～100"

e2e_poll e2e_tree_reads "$tool" "$expected"
e2e_check "the dialog's tree: four boxes named by their texts, buttons by their own" \
    diff <(echo "$expected") <(tail -n +2 tree.txt)
e2e_check "the tree is the tool's" grep -q "^application${tab}orbanelcolor${tab}" tree.txt

e2e_key Escape
e2e_check "the tool ends cleanly" e2e_wait_exit "$tool"
wait "$tool"
e2e_check "with status 0" test $? = 0
e2e_done
