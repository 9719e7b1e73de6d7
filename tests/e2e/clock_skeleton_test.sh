#!/usr/bin/env bash
# Skeleton mode: the white of the face is see-through, and a click there
# reaches the window beneath, while a click on a drawn pixel reaches the clock.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

# Beneath the clock, a black window that logs the buttons pressed on it.
e2e_log_presses -rv -geometry 700x650+0+0
e2e_wait_window '^Event Tester$' >/dev/null || exit 1

clock_write_lines orbanelcolor.ini 0 0 200 1 100
clock_start
# The clock takes its outer size once the window manager has told it the
# frame's; the dial is looked for where it stays.
e2e_wait_settled "$CLOCK_WIN"
e2e_check "an opaque skeleton window has opacity 255" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((255 * 0x01010101))
e2e_poll e2e_window_shows "$CLOCK_WIN" "$E2E_DIR/skeleton.png" 0 0,0,200
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")

# Above the face, at the right, the clock draws nothing: white, see-through.
white_x=$((x + w - 6)) white_y=$((y + 40))
e2e_check "a white pixel shows the window beneath" \
    test "$(e2e_pixel "$E2E_DIR/skeleton.png" "$white_x" "$white_y")" = "0,0,0"
read -r dial_x dial_y < <(e2e_find_color "$E2E_DIR/skeleton.png" "$x" "$y" "$w" "$h" 0,0,200)
e2e_check "the dial is drawn in its colour" test -n "$dial_x"

before=$(e2e_presses)
e2e_click_at "$white_x" "$white_y" 3
e2e_check "a right click on white reaches the window beneath" e2e_poll e2e_pressed_since "$before"
# Nothing is to follow, so nothing can be waited for: the clock is given a
# second, many times what it takes to show its box, to show one it should not.
sleep 1
e2e_check "and starts nothing in the clock" e2e_wait_no_window '^確認$'

# The window manager raised the window that was clicked; the clock comes back up.
e2e_activate "$CLOCK_WIN"
before=$(e2e_presses)
e2e_click_at "$dial_x" "$dial_y" 3
e2e_check "a right click on the dial starts the clock's command" e2e_wait_shown '^確認$'
e2e_check "and does not reach the window beneath" test "$(e2e_presses)" -eq "$before"
e2e_key Escape
e2e_check "Escape closes the box" e2e_wait_no_window '^確認$'
e2e_check "the clock runs on" e2e_alive "$CLOCK_PID"
e2e_done
