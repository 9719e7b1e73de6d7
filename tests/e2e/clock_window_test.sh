#!/usr/bin/env bash
# The clock window as it opens: its title, place and size, icon, opacity and
# dial colour, and a face that moves every second; and the display and place
# given on the command line.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

# No colour settings file: mist mode, fully opaque.
clock_start
e2e_check "the window has its initial title" test "$(e2e_title "$CLOCK_WIN")" = "$CLOCK_INITIAL_TITLE"
e2e_check "with no settings file the opacity is 255" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((255 * 0x01010101))

# The frame's place and outer size, as "x,y wxh".
outer_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
    read -r left right top bottom < <(xprop -id "$CLOCK_WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
}
# Under load the window manager may still be framing the window.
framed_as_created() { [ "$(outer_geometry)" = "150,100 300x440" ]; }
e2e_poll framed_as_created
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
read -r place size < <(outer_geometry)
e2e_check "the frame is at (150, 100)" test "$place" = "150,100"
e2e_check "the outer size is 300 x 440" test "$size" = "300x440"
e2e_check "the icon comes in 16, 32 and 48 pixels" \
    test "$(xprop -id "$CLOCK_WIN" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')" \
    = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) "

e2e_screenshot "$E2E_DIR/first.png"
sleep 1.2
e2e_screenshot "$E2E_DIR/second.png"
changed=$(compare -metric AE -crop "${w}x${h}+${x}+${y}" "$E2E_DIR/first.png" "$E2E_DIR/second.png" null: 2>&1)
e2e_check "the face moves within a second" test "${changed%% *}" -gt 0
e2e_check "white shows white in mist mode" test "$(e2e_pixel "$E2E_DIR/second.png" $((x + w - 6)) $((y + 40)))" = "255,255,255"
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Only the three colour lines: mist mode at alpha 55, and the dial in that
# colour (without a compositor the opacity does not change what is shown).
clock_write_lines orbanelcolor.ini 200 0 150
clock_start
e2e_check "a three-line settings file gives opacity 55" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((55 * 0x01010101))
e2e_check "the circles, ticks and time hands are drawn in the dial colour" \
    e2e_poll e2e_window_shows "$CLOCK_WIN" "$E2E_DIR/dial.png" 1000 200,0,150
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# The X toolkit's options, as every X11 program takes them: -display opens
# that display where DISPLAY is unset, -geometry places the frame (and sizes
# the inside, when it gives a size).
clock_with_options() {
    e2e_spawn env -u DISPLAY "$ORBANEL" "$@"
    CLOCK_PID=$E2E_LAST_PID
    CLOCK_WIN=$(e2e_wait_window_of "$CLOCK_PID")
}
clock_with_options -display "$DISPLAY" -geometry +520+330
e2e_check "-display opens the clock on that display, DISPLAY unset" test -n "$CLOCK_WIN"
framed_at() { [ "$(outer_geometry)" = "$1" ]; }
e2e_check "-geometry +520+330 puts the frame there, at the usual outer size" \
    e2e_poll framed_at "520,330 300x440"
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"
clock_with_options --display "$DISPLAY" -geometry 400x500+10+20
inside_is() { [ "$(e2e_geometry "$CLOCK_WIN" | cut -d' ' -f3-)" = "400 500" ]; }
e2e_check "-geometry 400x500+10+20 sizes the inside" e2e_poll inside_is
sleep 1 # past the first paints, when the frame has become known
e2e_check "and keeps that size once framed" inside_is
e2e_check "and puts the frame at (10, 20)" test "$(outer_geometry | cut -d' ' -f1)" = "10,20"
e2e_done
