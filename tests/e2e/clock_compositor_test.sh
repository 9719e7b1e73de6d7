#!/usr/bin/env bash
# With a compositor the opacity shows: in mist mode the whole window, white
# included, lets the window beneath through; in skeleton mode white is gone
# and the drawn pixels are translucent.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display
e2e_spawn xcompmgr
# Beneath the clock, a black window.
e2e_spawn sh -c 'exec xev -rv -geometry 700x650+0+0 >/dev/null'
e2e_wait_window '^Event Tester$' >/dev/null || exit 1

# Whether the pixel at ($1, $2) of the screen as composited is within 2 of
# the grey $3 in every channel; the colour seen is left in `seen`.
seen=""
shows_grey() {
    local r g b c
    e2e_screenshot "$E2E_DIR/composited.png"
    seen=$(e2e_pixel "$E2E_DIR/composited.png" "$1" "$2")
    IFS=, read -r r g b <<<"$seen"
    for c in "$r" "$g" "$b"; do [ $((c - $3)) -le 2 ] && [ $(($3 - c)) -le 2 ] || return 1; done
}

# Mist at transparency 50: opacity 155 of 255; white over black shows 155.
clock_write_lines orbanelcolor.ini 0 0 200 0 50
clock_start
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
e2e_poll shows_grey $((x + w - 6)) $((y + 40)) 155
e2e_check "mist mode: white over black shows at 155 of 255 (saw $seen)" test -n "$seen" -a "${seen%%,*}" -ge 153 -a "${seen%%,*}" -le 157
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Skeleton at the same opacity: white is gone, the black beneath shows.
clock_write_lines orbanelcolor.ini 0 0 200 1 50
clock_start
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
# Once the dial shows, translucent: 200 of blue at 155 of 255 over black.
dial_shows() {
    e2e_screenshot "$E2E_DIR/composited.png"
    [ $(($(e2e_count_color "$E2E_DIR/composited.png" "$x" "$y" "$w" "$h" 0,0,121) +
        $(e2e_count_color "$E2E_DIR/composited.png" "$x" "$y" "$w" "$h" 0,0,122))) -gt 500 ]
}
e2e_check "skeleton mode: the dial shows translucent" e2e_poll dial_shows
e2e_check "and white is see-through" shows_grey $((x + w - 6)) $((y + 40)) 0
e2e_done
