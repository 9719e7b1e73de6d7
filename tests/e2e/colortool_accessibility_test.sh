#!/usr/bin/env bash
# What a screen reader finds in orbanelcolor, read from the AT-SPI registry of
# a private session: each edit box named by the text before it, and the
# buttons by their own texts; and the display mode chosen with the keys alone,
# with the mode buttons' checked state told.
#   colortool_accessibility_test.sh <orbanelcolor>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/colortool.sh"
e2e_on_private_session_bus "$@"
program=$1

e2e_start_display
cd "$E2E_DIR" || exit 1

# Qt speaks to the accessibility bus only when a screen reader has asked for
# it, or when told to always.
e2e_spawn env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
tool=$E2E_LAST_PID
e2e_wait_window '^orbanelcolor$' >/dev/null || exit 1

tab=$'\t'
expected=$(colortool_dialog_tree "${COLORTOOL_TEXTS_ja[@]}")
e2e_poll e2e_tree_reads "$tool" "$expected"
e2e_check "the dialog's tree: four boxes named by their texts, buttons by their own" \
    diff <(echo "$expected") <(tail -n +2 tree.txt)
e2e_check "the tree is the tool's" grep -q "^application${tab}orbanelcolor${tab}" tree.txt

# The display mode from the keyboard, as a screen reader follows it: Tab from
# the cancel button, where the dialog opens, passes the save and recall buttons
# and the three colour boxes to the checked mode button; the arrow keys move the
# choice round the two; Tab leaves them for the transparency box.
radio_states() { # the mode buttons' lines of the tree, with their states
    /usr/bin/python3 "$E2E_LIB/atspi_tree.py" --timeout "$E2E_TIMEOUT" --states "$tool" |
        grep -P '^\s*radio button\t' | sed 's/^ *//; s/\t\t\t/: /'
}
radios_are() { [ "$(radio_states | tr '\n' '|')" = "$1" ]; }
mist_chosen="radio button${tab}霧：ゴースト: focusable focused checked|radio button${tab}スケルトン: focusable|"
skeleton_chosen="radio button${tab}霧：ゴースト: focusable|radio button${tab}スケルトン: focusable focused checked|"

e2e_activate "$(e2e_wait_window '^orbanelcolor$')"
e2e_key Tab Tab Tab Tab Tab Tab
e2e_check "six Tabs reach the checked mode button, mist" e2e_poll radios_are "$mist_chosen"
e2e_key Down
e2e_check "Down chooses skeleton, which a screen reader hears as checked" \
    e2e_poll radios_are "$skeleton_chosen"
e2e_key Right
e2e_check "Right goes round to mist" e2e_poll radios_are "$mist_chosen"
e2e_key Down
e2e_poll radios_are "$skeleton_chosen"
e2e_key Tab
e2e_type 42
e2e_key Tab Tab
e2e_key Return
e2e_check "Tab leaves the mode for the transparency box, then the save button asks first" \
    e2e_wait_shown '^orbanelcolor$'
e2e_poll colortool_box_open
e2e_key Return
saved() { [ "$(tr -d '\r' <orbanelcolor.ini 2>/dev/null | head -n5 | tr '\n' ' ')" = "0 0 0 1 42 " ]; }
e2e_check "the save writes skeleton's mode line and the transparency typed" e2e_poll saved

e2e_key Escape
e2e_check "the tool ends cleanly" e2e_wait_exit "$tool"
wait "$tool"
e2e_check "with status 0" test $? = 0
e2e_done
