#!/usr/bin/env bash
# Forced onto native Wayland, the clock lives on in both modes: skeleton's
# white shows the desktop, mist blends with it, and the input region that
# lets clicks through white comes in few rectangles at a time.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_weston 3060a0
unset DISPLAY
shot="$E2E_DIR/shot.png"

# Starts the clock on Wayland, its requests logged: CLOCK_PID. Where its
# window goes is the compositor's choice.
clock_start_on_wayland() {
    cd "$E2E_DIR" || exit 1
    e2e_spawn env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$ORBANEL" 2>"$E2E_DIR/$1.log"
    CLOCK_PID=$E2E_LAST_PID
    CLOCK_STARTED=$SECONDS
}
# Pixels of colour $1 on the whole output.
count() { e2e_count_color "$shot" 0 0 1024 768 "$1"; }
shows_more_than() { e2e_screenshot "$shot" && [ "$(count "$2")" -gt "$1" ]; }
alive_after_30s() {
    sleep $((30 - (SECONDS - CLOCK_STARTED)))
    e2e_check "alive after 30 s" e2e_alive "$CLOCK_PID"
    e2e_check "no fatal error" test -z "$(grep -i fatal "$1")"
}

clock_write_lines orbanelcolor.ini 0 0 200 1 100
clock_start_on_wayland skeleton
e2e_check "skeleton: the dial shows" e2e_poll shows_more_than 500 0,0,200
read -r dx dy dw dh < <(convert "$shot" -fill black +opaque "rgb(0,0,200)" -trim \
    -format '%[fx:page.x] %[fx:page.y] %w %h' info:)
e2e_check "within the dial, white is gone" \
    test "$(e2e_count_color "$shot" "$dx" "$dy" "$dw" "$dh" 255,255,255)" -eq 0
e2e_check "and the desktop shows" \
    test "$(e2e_count_color "$shot" "$dx" "$dy" "$dw" "$dh" "$E2E_DESKTOP")" -gt $((dw * dh / 2))
alive_after_30s "$E2E_DIR/skeleton.log"
# Each input region is built from its rectangles, then set.
read -r regions most < <(awk '/wl_region@[0-9]+\.add\(/ { n++ }
    /set_input_region\(wl_region/ { regions++; if (n > most) most = n; n = 0 }
    END { print regions + 0, most + 0 }' "$E2E_DIR/skeleton.log")
e2e_check "the input region follows the face ($regions times in 30 s)" test "$regions" -gt 1
e2e_check "in at most 256 rectangles at once (most: $most)" test "$most" -le 256
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Mist at transparency 50: white shows as 155 plus 100/255 of the desktop.
clock_write_lines orbanelcolor.ini 0 0 200 0 50
clock_start_on_wayland mist
blend=$(e2e_over 155 255,255,255 "$E2E_DESKTOP")
e2e_check "mist: the face's white blends with the desktop as $blend" \
    e2e_poll shows_more_than 50000 "$blend"
alive_after_30s "$E2E_DIR/mist.log"
e2e_done
