#!/usr/bin/env bash
# What the screen shows is what orbanelframe paints of the same moment, pixel
# for pixel: as the clock opens, and after the seconds and the minutes have
# moved, when only the boxes of what moved went to the server. On a server
# that shares memory with its clients the frame lies in a shared segment; on
# one without the extension the boxes' pixels go in the requests.
# Arguments: orbanel, orbanelframe.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
ORBANELFRAME=$(realpath "$2")
export TZ=UTC
faketime=$(e2e_faketime_lib) || exit 1
cd "$E2E_DIR" || exit 1

clock_write_lines orbanelcolor.ini 0 0 200 0 255
clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10 '会議' 0 1 2007 6 20

# The clock's wall clock reads this file at every look; its timers run on.
moment=$E2E_DIR/moment
set_moment() { echo "2007-06-15 $1" >"$moment"; }

# Whether the window's client area shows orbanelframe's picture of $1.
shows_moment() {
    local w h
    read -r _ _ w h < <(e2e_geometry "$CLOCK_WIN")
    "$ORBANELFRAME" --date 2007-06-15 --time "$1" --size "${w}x$h" --folder "$E2E_DIR" \
        --output "$E2E_DIR/painted.png" >/dev/null
    e2e_window_is_picture "$CLOCK_WIN" "$E2E_DIR/painted.png"
}

# $1: how the frame reaches the server, for the checks' names.
check_moments() {
    set_moment 12:00:00
    clock_start FAKETIME_TIMESTAMP_FILE="$moment" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime"
    e2e_check "$1: the face as it opens" e2e_poll shows_moment 12:00:00
    set_moment 12:00:07
    e2e_check "$1: seven seconds on" e2e_poll shows_moment 12:00:07
    set_moment 12:31:42
    e2e_check "$1: half an hour on" e2e_poll shows_moment 12:31:42
    set_moment 12:31:43
    e2e_check "$1: a second on" e2e_poll shows_moment 12:31:43
}

e2e_start_xvfb
check_moments "through shared memory"
e2e_check "the frame lies in a segment shared with the server" grep -q SYSV "/proc/$CLOCK_PID/maps"
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

E2E_XVFB_ARGS="-extension MIT-SHM" e2e_start_xvfb
check_moments "in the requests"
no_segment() { ! grep -q SYSV "/proc/$CLOCK_PID/maps"; }
e2e_check "without the extension no segment is made" no_segment
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"
e2e_done
