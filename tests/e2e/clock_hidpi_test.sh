#!/usr/bin/env bash
# On a screen that scales by 1.5 (Xft.dpi 144) the clock shows its face at
# twice the size, every pixel a 2 × 2 square: exactly the picture it paints
# at scale 1, doubled, glyphs included, with no stroke thinner or blurred
# than another. The colour tool takes the screen's 1.5 as Qt gives it.
# Arguments: orbanel, orbanelframe, orbanelcolor. E2E_SCREEN may give the
# server another depth (16: the clock then sends its frame through Qt's
# backing store).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
source "$(dirname "$0")/colortool.sh"
ORBANELFRAME=$(realpath "$2")
ORBANELCOLOR=$(realpath "$3")
export E2E_SCREEN=${E2E_SCREEN:-1600x1200x24}
export TZ=UTC
e2e_start_display
cd "$E2E_DIR" || exit 1

# The colour tool's size at scale 1, for the same at 1.5 below.
colortool_start "$ORBANELCOLOR"
read -r _ _ unscaled_w unscaled_h < <(e2e_geometry "$COLORTOOL_WIN")
e2e_key Escape
e2e_wait_exit "$COLORTOOL_PID" || exit 1

echo 'Xft.dpi: 144' | xrdb -merge
faketime=$(e2e_faketime_lib) || exit 1

# Beneath the clock, a black window that shows through the skeleton's white.
e2e_spawn xev -rv -geometry 1600x1200+0+0 -event button
e2e_wait_window '^Event Tester$' >/dev/null || exit 1

clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10 '会議' 0 1 2007 6 20

# The clock at 12:00:00, its wall clock stopped there, its timers running.
start_stopped_clock() {
    clock_start FAKETIME='2007-06-15 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$faketime"
}

# The clock's client area on the screen, and orbanelframe's picture of the
# same moment at half the size, each pixel doubled. (The window takes its
# size once the window manager has framed it.)
shoot() {
    read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
    e2e_screenshot "$E2E_DIR/$1-screen.png"
    convert "$E2E_DIR/$1-screen.png" -crop "${w}x${h}+$x+$y" +repage "$E2E_DIR/$1.png"
    "$ORBANELFRAME" --date 2007-06-15 --time 12:00:00 --size "$((w / 2))x$((h / 2))" \
        --folder "$E2E_DIR" --output "$E2E_DIR/$1-frame.png" >/dev/null
    convert "$E2E_DIR/$1-frame.png" -sample 200% "$E2E_DIR/$1-doubled.png"
}

# Pixels that differ; a server of 16 bits rounds the colours a little.
differing() {
    compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

same_picture() { [ "$(differing "$1" "$2")" = 0 ]; }

clock_write_lines orbanelcolor.ini 0 0 200 0 100
start_stopped_clock
face_shown() {
    shoot plain
    same_picture "$E2E_DIR/plain.png" "$E2E_DIR/plain-doubled.png"
}
e2e_check "the face is the scale-1 picture, each pixel doubled" e2e_poll face_shown
e2e_check "in a window of a whole scale: an even width and height, twice 292 wide at least" \
    test $((w % 2)) -eq 0 -a $((h % 2)) -eq 0 -a "$w" -ge 584
e2e_log "plain face: $(differing "$E2E_DIR/plain.png" "$E2E_DIR/plain-doubled.png") pixels differ"
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# Skeleton: what is not white is drawn, doubled; the white shows the black
# window beneath, in squares as well.
clock_write_lines orbanelcolor.ini 0 0 200 1 100
start_stopped_clock
skeleton_shown() {
    shoot skeleton
    convert "$E2E_DIR/skeleton-doubled.png" -fill black -opaque white "$E2E_DIR/skeleton-doubled.png"
    same_picture "$E2E_DIR/skeleton.png" "$E2E_DIR/skeleton-doubled.png"
}
e2e_check "the skeleton's shape is the scale-1 shape, each pixel doubled" e2e_poll skeleton_shown
e2e_log "skeleton: $(differing "$E2E_DIR/skeleton.png" "$E2E_DIR/skeleton-doubled.png") pixels differ"
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# The colour tool's dialog at 1.5: half as large again as at scale 1, to a
# pixel or two of rounding.
colortool_start "$ORBANELCOLOR"
read -r _ _ dialog_w dialog_h < <(e2e_geometry "$COLORTOOL_WIN")
e2e_screenshot "$E2E_DIR/colortool.png"
e2e_log "colour tool: ${unscaled_w}x$unscaled_h at scale 1, ${dialog_w}x$dialog_h at 1.5"
near_half_as_large_again() { [ $((2 * $2 - 3 * $1)) -ge -6 ] && [ $((2 * $2 - 3 * $1)) -le 6 ]; }
e2e_check "the colour tool is 1.5 times as wide" near_half_as_large_again "$unscaled_w" "$dialog_w"
e2e_check "and 1.5 times as high" near_half_as_large_again "$unscaled_h" "$dialog_h"
e2e_key Escape
e2e_check "and closes as usual" e2e_wait_exit "$COLORTOOL_PID"
e2e_done
