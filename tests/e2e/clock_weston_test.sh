#!/usr/bin/env bash
# Under a Wayland compositor, through XWayland: in skeleton mode the white of
# the face shows the desktop and no hand drawn before stays behind; in mist
# mode the whole window blends with the desktop at its opacity, once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_weston 3060a0
shot="$E2E_DIR/shot.png"

clock_write_lines orbanelcolor.ini 0 0 200 1 100
clock_start
# The window is where it is once the compositor has framed and placed it.
place() { read -r x y w h < <(e2e_geometry "$CLOCK_WIN"); }
dial_pixels() { e2e_screenshot "$shot" && e2e_count_color "$shot" "$x" "$y" "$w" "$h" 0,0,200; }
e2e_check "skeleton: the dial shows" e2e_poll e2e_window_shows "$CLOCK_WIN" "$shot" 500 0,0,200
sleep 1
place
dial_pixels >/dev/null
e2e_check "white shows the desktop" \
    test "$(e2e_pixel "$shot" $((x + w - 6)) $((y + 40)))" = "$E2E_DESKTOP"
e2e_check "no white is left on the face" \
    test "$(e2e_count_color "$shot" "$x" "$y" "$w" "$h" 255,255,255)" -eq 0
# In ten seconds the second hand sweeps ten places; were the hands it left
# still shown, the dial colour would spread by hundreds of pixels.
before=$(dial_pixels)
sleep 10
after=$(dial_pixels)
e2e_check "no old hands stay behind ($before, then $after pixels of the dial colour)" \
    test $((after - before)) -lt 150 -a $((before - after)) -lt 150
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Mist at transparency 50: opacity 155 of 255, so white shows as 155 plus
# 100/255 of the desktop.
clock_write_lines orbanelcolor.ini 0 0 200 0 50
clock_start
blend=$(e2e_over 155 255,255,255 "$E2E_DESKTOP")
white_blends() { place && e2e_pixel_shows $((x + w - 6)) $((y + 40)) "$blend"; }
e2e_poll white_blends
blends=$?
e2e_check "mist: white blends with the desktop as $blend (saw $E2E_SEEN)" test "$blends" -eq 0
e2e_check "the opacity is in the pixels alone, not also a window property" \
    test -z "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)"
e2e_done
