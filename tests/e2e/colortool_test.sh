#!/usr/bin/env bash
# orbanelcolor as a user runs it: values typed into the boxes, the mode chosen
# with the mouse, saved and confirmed, recalled, the about box from the
# dialog's context menu, and the ways out that write nothing.
#   colortool_test.sh <orbanelcolor> <expected file for 200, 100, 50, 1, 80>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/colortool.sh"
program=$1
expected=$2

e2e_start_display
cd "$E2E_DIR" || exit 1

# Tab from the cancel button passes the save and recall buttons, then visits
# the four boxes, and the mode buttons between the third and the fourth; each
# box's text is selected on arrival, so typing replaces it.
type_values() {
    e2e_key Tab Tab Tab
    e2e_type "$1"
    e2e_key Tab
    e2e_type "$2"
    e2e_key Tab
    e2e_type "$3"
    e2e_key Tab Tab
    e2e_type "$4"
}

# The tool's exit status once it has ended (a sanitizer's report makes it fail).
exit_status() {
    wait "$COLORTOOL_PID"
    echo $?
}

file_is() { cmp -s orbanelcolor.ini "$1"; }

# An earlier file: the dialog still opens with zeros, and saving replaces it.
printf '9\r\n9\r\n9\r\n0\r\n9\r\n' >orbanelcolor.ini
cp orbanelcolor.ini earlier.ini

colortool_start "$program"
e2e_screenshot opened.png
type_values 200 100 50 80
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_SKELETON[@]}"
e2e_screenshot typed.png
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_SAVE[@]}"
e2e_check "saving asks for confirmation first" e2e_poll colortool_box_open
e2e_check "nothing is written while the box is open" file_is earlier.ini
e2e_key Return
e2e_check "the confirmation box closes" e2e_poll colortool_box_closed
e2e_check "the file holds the 15 lines of the values, byte for byte" e2e_poll file_is "$expected"
e2e_check "the tool stays open after saving" e2e_alive "$COLORTOOL_PID"

# Recall: the file's values replace what was typed; saving them again shows
# what the dialog then holds.
printf '10\r\n20\r\n30\r\n0\r\n40\r\n' >orbanelcolor.ini
type_values 1 2 3 4
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_RECALL[@]}"
e2e_screenshot recalled.png
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_SAVE[@]}"
e2e_check "a save after recall asks for confirmation" e2e_poll colortool_box_open
e2e_key Return
e2e_poll colortool_box_closed
e2e_check "recall put the file's values into the dialog" \
    test "$(head -n5 orbanelcolor.ini | tr -d '\r' | tr '\n' ' ')" = "10 20 30 0 40 "

# The about entry of the system menu, on the dialog's context menu.
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_FREE_SPOT[@]}" 3
e2e_check "a right click opens the context menu" e2e_poll colortool_menu_open
e2e_screenshot menu.png
e2e_key a
about=$(e2e_wait_window '^バージョン情報 orbanelcolor$')
e2e_check "the about entry opens the about box" test -n "$about"
e2e_screenshot about.png
e2e_key Return
e2e_check "its OK button closes it" e2e_wait_no_window '^バージョン情報 orbanelcolor$'
e2e_check "and the dialog stays" e2e_alive "$COLORTOOL_PID"

# Letters in a box: the warning, and no save.
cp orbanelcolor.ini before-letters.ini
e2e_activate "$COLORTOOL_WIN"
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_RED[@]}"
e2e_key ctrl+a
e2e_type abc
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_SAVE[@]}"
e2e_check "letters in the red box bring the warning" e2e_poll colortool_box_open
e2e_key Return
e2e_poll colortool_box_closed
# A box that followed would come before the tool took the next click, and,
# being modal, would keep the context menu from opening.
e2e_click_in "$COLORTOOL_WIN" "${COLORTOOL_FREE_SPOT[@]}" 3
e2e_check "and no confirmation follows" e2e_poll colortool_menu_open
e2e_check "no box at all" colortool_box_closed
e2e_key Escape
e2e_poll colortool_menu_closed
e2e_check "and nothing is written" file_is before-letters.ini

e2e_key Escape
e2e_check "Escape ends the tool" e2e_wait_exit "$COLORTOOL_PID"
e2e_check "cleanly" test "$(exit_status)" = 0
e2e_check "without writing" file_is before-letters.ini

# Enter in a box closes without writing.
colortool_start "$program"
type_values 11 22 33 44
e2e_key Return
e2e_check "Enter in a box ends the tool" e2e_wait_exit "$COLORTOOL_PID"
e2e_check "cleanly" test "$(exit_status)" = 0
e2e_check "without writing" file_is before-letters.ini

# The window manager's close request cancels too.
colortool_start "$program"
type_values 11 22 33 44
e2e_key alt+F4
e2e_check "closing the window ends the tool" e2e_wait_exit "$COLORTOOL_PID"
e2e_check "cleanly" test "$(exit_status)" = 0
e2e_check "without writing" file_is before-letters.ini

e2e_done
