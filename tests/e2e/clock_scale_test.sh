#!/usr/bin/env bash
# However a desktop sets a scale (KDE's X11 session sets
# QT_SCREEN_SCALE_FACTORS=1.25 for 125 %), a clock that has run for a while
# shows the face a clock just started shows at the same time: every second's
# boxes reach whole pixels of the screen, and leave no trail of where a hand
# was. Each case runs two clocks side by side: one that goes through more than
# 40 seconds (ten a second) and then stops at 12:05:00, and a fresh one,
# stopped there from its start.
# Argument: orbanel.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
export E2E_SCREEN=2000x1000x24
e2e_start_display
cd "$E2E_DIR" || exit 1
faketime=$(e2e_faketime_lib) || exit 1
clock_write_lines orbanelcolor.ini 0 0 200 0 100
clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10

# The running clock reads its time from this file, again at every call.
time_file=$E2E_DIR/time.rc

# Starts the clock at the place given (-geometry +X+Y), with the environment
# assignments that follow; its pid and window in CLOCK_PID, CLOCK_WIN.
start_at() {
    local place=$1
    shift
    e2e_spawn env "$@" "$ORBANEL" -geometry "$place"
    CLOCK_PID=$E2E_LAST_PID
    CLOCK_WIN=$(e2e_wait_window_of "$CLOCK_PID") || exit 1
}

# Crops the client area of window $1 out of screenshot $2 into $3.
client_area() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    convert "$2" -crop "${w}x${h}+$x+$y" +repage "$3"
}

# Pixels that differ between the two clocks' client areas (or a note that
# their sizes differ), in DIFFERING.
DIFFERING=""
same_faces() {
    e2e_screenshot "$E2E_DIR/shot.png" || return 1
    client_area "$run_win" "$E2E_DIR/shot.png" "$E2E_DIR/run.png"
    client_area "$fresh_win" "$E2E_DIR/shot.png" "$E2E_DIR/fresh.png"
    if [ "$(identify -format %wx%h "$E2E_DIR/run.png")" != "$(identify -format %wx%h "$E2E_DIR/fresh.png")" ]; then
        DIFFERING="sizes $(identify -format %wx%h "$E2E_DIR/run.png") and $(identify -format %wx%h "$E2E_DIR/fresh.png")"
        return 1
    fi
    DIFFERING=$(compare -metric AE "$E2E_DIR/run.png" "$E2E_DIR/fresh.png" null: 2>&1 | cut -d' ' -f1)
    [ "$DIFFERING" = 0 ]
}

# $1: what the case is; the rest: the environment assignments of both clocks.
check_scale() {
    local what=$1 run_pid fresh_pid
    shift
    echo '@2007-06-15 12:00:00 x10' >"$time_file"
    start_at +0+0 "$@" LD_PRELOAD="$faketime" FAKETIME_TIMESTAMP_FILE="$time_file" FAKETIME_NO_CACHE=1
    run_pid=$CLOCK_PID run_win=$CLOCK_WIN
    start_at +620+0 "$@" LD_PRELOAD="$faketime" FAKETIME='2007-06-15 12:05:00' FAKETIME_DONT_FAKE_MONOTONIC=1
    fresh_pid=$CLOCK_PID fresh_win=$CLOCK_WIN
    # The running clock's 40 seconds and more, at ten a second: the time
    # itself, not a wait for something to show.
    sleep 4.5
    echo '2007-06-15 12:05:00' >"$time_file"
    e2e_check "$what: the clock that ran shows the fresh clock's face" e2e_poll same_faces
    e2e_log "$what: $DIFFERING pixels differ"
    kill "$run_pid" "$fresh_pid"
    e2e_wait_exit "$run_pid"
    e2e_wait_exit "$fresh_pid"
}

check_scale "scale 1" QT_SCALE_FACTOR=1
for scale in 1.25 1.5 1.75; do
    check_scale "QT_SCALE_FACTOR=$scale" QT_SCALE_FACTOR=$scale
    check_scale "QT_SCREEN_SCALE_FACTORS=$scale" QT_SCREEN_SCALE_FACTORS=$scale
done
# The screen's own 1.25, where the environment asks Qt to keep fractions.
echo 'Xft.dpi: 120' | xrdb -merge
check_scale "Xft.dpi 120, rounding policy PassThrough" QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
e2e_done
