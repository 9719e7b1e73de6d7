#!/usr/bin/env bash
# The colour tool speaks the language of the locale it runs under, E2E_LOCALE:
# its labels and buttons as a screen reader hears them, the box that confirms
# a save, the warning for a box without an integer, and the about box. An
# English locale, and one without a translation of its own, read in English
# with not one Japanese character; a Japanese locale and C read the programs'
# own texts, exactly.
#   E2E_LOCALE=en_US.UTF-8 colortool_language_test.sh <orbanelcolor>
source "$(dirname "$0")/lib.sh"
e2e_on_private_session_bus "$@"
source "$(dirname "$0")/colortool.sh"
program=$1
locale=${E2E_LOCALE:?the locale to run the tool under}
language=$(e2e_language_of "$locale")

case $language in
    en)
        confirmation='The dial'\''s colour is red 200, green 0, blue 0.'
        warning='Please enter an integer.'
        about_caption='About orbanelcolor'
        about_line='Sets the colour of the clock'\''s dial'
        ;;
    ja)
        confirmation='目盛りの輝度は赤が200、緑が0、青が0です。'
        warning='整数を入力してください。'
        about_caption='バージョン情報 orbanelcolor'
        about_line='時計の文字盤の色を設定します'
        ;;
esac
declare -n texts=COLORTOOL_TEXTS_$language
tab=$'\t'

# A box over the dialog, as a screen reader finds it: its caption, the
# message box's icon ("image") or none (an empty label), its text and its
# button.
box_tree() {
    printf '  alert\torbanelcolor\t\t\n'
    printf '    %s\t\t\t\n' "$1"
    printf '    label\t%s\t\t\n' "$2"
    printf '    panel\t\t\t\n'
    printf '      push button\tOK\t\tcontroller for panel '
}
box_part() { sed -n '/^  alert\t/,$p'; }
about_part() { sed -n "/^  dialog${tab}${about_caption}${tab}/,\$p" | cut -f1,2 | sed 's/^ *//'; }

e2e_start_display
cd "$E2E_DIR" || exit 1
# LANGUAGE would choose before LC_ALL: the locale alone chooses here. Qt
# speaks to the accessibility bus only when a screen reader has asked for it,
# or when told to always.
colortool_start "$program" LANGUAGE= LC_ALL="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

dialog=$(colortool_dialog_tree "${texts[@]}")
E2E_TIMEOUT=30 e2e_poll e2e_tree_reads "$COLORTOOL_PID" "$dialog"
e2e_check "$locale: the labels, the mode group and the buttons" \
    diff <(echo "$dialog") <(tail -n +2 tree.txt)
cp tree.txt dialog-tree.txt

# Saves, and checks the box that opens over the dialog, which stays open:
# what the check says ($1), the box's icon or none and its text (as for
# box_tree); its tree is kept in $4-tree.txt.
save_shows_box() {
    local expected
    expected=$(box_tree "$2" "$3")
    e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_SAVE[@]}"
    e2e_poll colortool_box_open
    e2e_poll e2e_tree_reads "$COLORTOOL_PID" "$expected" box_part
    e2e_check "$locale: $1" diff <(echo "$expected") <(tail -n +2 tree.txt | box_part)
    cp tree.txt "$4-tree.txt"
}

# Letters in the red box: the warning, and no save; then a number, and the
# confirmation of the colour to be saved.
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_RED[@]}"
e2e_key ctrl+a
e2e_type abc
save_shows_box "the warning for a box without an integer" image "$warning" warning
e2e_key Return
e2e_poll colortool_box_closed
e2e_activate "$COLORTOOL_WIN"
e2e_key ctrl+a
e2e_type 200
save_shows_box "saving asks first, telling the colour to be saved" label "$confirmation" confirmation
e2e_key Return
e2e_check "$locale: the confirmation box closes" e2e_poll colortool_box_closed
saved() { [ "$(tr -d '\r' <orbanelcolor.ini 2>/dev/null | head -n1)" = 200 ]; }
e2e_check "$locale: and the save is written" e2e_poll saved

# The about entry of the system menu, on the dialog's context menu.
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_FREE_SPOT[@]}" 3
e2e_key a
e2e_check "$locale: the about box" e2e_wait_shown "^$about_caption\$"
about="\
dialog${tab}${about_caption}
image${tab}
label${tab}orbanelcolor Version 1.0
label${tab}${about_line}
push button${tab}OK"
e2e_poll e2e_tree_reads "$COLORTOOL_PID" "$about" about_part
e2e_check "$locale: its caption, its lines and its button" \
    diff <(echo "$about") <(tail -n +2 tree.txt | about_part)
cp tree.txt about-tree.txt
e2e_key Return
e2e_wait_no_window "^$about_caption\$"

if [ "$language" = en ]; then
    e2e_check "$locale: not one Japanese character in the dialog or its boxes" \
        e2e_no_japanese ./*-tree.txt
fi

e2e_activate "$COLORTOOL_WIN"
e2e_key Escape
e2e_check "$locale: Escape ends the tool" e2e_wait_exit "$COLORTOOL_PID"
wait "$COLORTOOL_PID"
e2e_check "$locale: cleanly" test $? -eq 0
e2e_done
