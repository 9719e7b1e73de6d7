#!/usr/bin/env bash
# The end-to-end helpers themselves, on programs of the X distribution: a
# window is found by name, read, clicked, seen in a screenshot and closed.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_spawn xlogo -geometry 200x200+40+60 -fg black -bg '#3366cc'
logo=$E2E_LAST_PID
win=$(e2e_wait_window '^xlogo$') || exit 1

e2e_check "the title reads back" test "$(e2e_title "$win")" = xlogo
read -r x y w h < <(e2e_geometry "$win")
e2e_check "the client area is 200 x 200" test "$w x $h" = "200 x 200"

e2e_screenshot "$E2E_DIR/shot.png"
e2e_check "a screenshot shows the background colour" \
    test "$(e2e_pixel "$E2E_DIR/shot.png" $((x + 100)) $((y + 10)))" = "51,102,204"
e2e_check "the logo is drawn in black" test "$(e2e_count_color "$E2E_DIR/shot.png" "$x" "$y" 200 200 0,0,0)" -gt 1000

e2e_click_in "$win" 100 100
e2e_activate "$win"
e2e_key alt+F4
e2e_check "a close request from the window manager ends the program" e2e_wait_exit "$logo"
e2e_check "its window is gone" e2e_wait_no_window '^xlogo$'
e2e_done
