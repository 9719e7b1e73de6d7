#!/usr/bin/env bash
# With a compositor the opacity shows, once: in mist mode the whole window,
# white included, lets the window beneath through; in skeleton mode white is
# gone, clicks on it reach the window beneath, and the drawn pixels are
# translucent.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display
e2e_spawn xcompmgr
# The clock looks for a compositor when it starts.
e2e_poll xdotool search --name '^xcompmgr$' >/dev/null || exit 1
# Beneath the clock, a black window that logs the buttons pressed on it.
e2e_log_presses -rv -geometry 700x650+0+0
beneath=$(e2e_wait_window '^Event Tester$') || exit 1

# Mist at transparency 50: opacity 155 of 255; white over black shows 155.
clock_write_lines orbanelcolor.ini 0 0 200 0 50
clock_start
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
e2e_poll e2e_pixel_shows $((x + w - 6)) $((y + 40)) 155,155,155
e2e_check "mist mode: white over black shows at 155 of 255 (saw $E2E_SEEN)" \
    test -n "$E2E_SEEN" -a "${E2E_SEEN%%,*}" -ge 153 -a "${E2E_SEEN%%,*}" -le 157
e2e_check "the opacity is the window property, applied once: the pixels are opaque" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((155 * 0x01010101))
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Skeleton at the same opacity: white is gone, the black beneath shows.
clock_write_lines orbanelcolor.ini 0 0 200 1 50
clock_start
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
# Once the dial shows, translucent: 200 of blue at 155 of 255 over black.
dial_translucent=("0,0,121" "0,0,122")
e2e_check "skeleton mode: the dial shows translucent" \
    e2e_poll e2e_window_shows "$CLOCK_WIN" "$E2E_DIR/composited.png" 500 "${dial_translucent[@]}"
e2e_check "and white is see-through" e2e_pixel_shows $((x + w - 6)) $((y + 40)) 0,0,0

before=$(e2e_presses)
e2e_click_at $((x + w - 6)) $((y + 40)) 3
e2e_check "a right click on white reaches the window beneath" e2e_poll e2e_pressed_since "$before"
# The window manager raises the window clicked; then the clock comes back up.
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
e2e_poll active_is "$beneath"
e2e_activate "$CLOCK_WIN"
# The face as it is now, once the clock shows above the window beneath again
# and its size holds for a second: the window manager may frame it anew when
# it is activated, and the face moves with the frame.
e2e_wait_settled "$CLOCK_WIN"
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
e2e_poll e2e_window_shows "$CLOCK_WIN" "$E2E_DIR/composited.png" 500 "${dial_translucent[@]}"
read -r dial_x dial_y < <(e2e_find_color "$E2E_DIR/composited.png" "$x" "$y" "$w" "$h" 0,0,122)
before=$(e2e_presses)
e2e_click_at "$dial_x" "$dial_y" 3
e2e_check "a right click on the dial starts the clock's command" e2e_wait_shown '^確認$'
e2e_check "and does not reach the window beneath" test "$(e2e_presses)" -eq "$before"
e2e_done
