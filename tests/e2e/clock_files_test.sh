#!/usr/bin/env bash
# What stands in the place of the clock's two files cannot stop it: a FIFO or
# a folder reads as a file that cannot be opened, and a huge schedule costs
# only its first bytes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

# A FIFO settings file at start: the window comes, opaque as without a file.
mkfifo "$E2E_DIR/orbanelcolor.ini"
clock_start
e2e_check "with a FIFO settings file the window opens opaque" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((255 * 0x01010101))

# A FIFO schedule under the running clock: the face goes on and a close
# request still asks.
mkfifo "$E2E_DIR/orbaneldata1.txt"
read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
face_moves() {
    e2e_screenshot "$E2E_DIR/before.png"
    sleep 1.2
    e2e_screenshot "$E2E_DIR/after.png"
    local changed
    changed=$(compare -metric AE -crop "${w}x${h}+${x}+${y}" "$E2E_DIR/before.png" "$E2E_DIR/after.png" null: 2>&1)
    [ "${changed%% *}" -gt 0 ]
}
e2e_check "with a FIFO schedule the face moves on" e2e_poll face_moves
e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "and a close request asks" e2e_wait_shown '^終了確認$'
e2e_key Escape
e2e_check "which Escape closes" e2e_wait_no_window '^終了確認$'
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# A folder settings file starts the clock opaque too, not at alpha 55.
rm "$E2E_DIR/orbanelcolor.ini"
mkdir "$E2E_DIR/orbanelcolor.ini"
clock_start
e2e_check "with a folder as settings file the window opens opaque" \
    test "$(e2e_cardinal "$CLOCK_WIN" _NET_WM_WINDOW_OPACITY)" = $((255 * 0x01010101))

# An endless schedule: the clock's memory does not grow.
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$CLOCK_PID/status"; }
sleep 2
before=$(peak_kb)
rm "$E2E_DIR/orbaneldata1.txt"
ln -s /dev/zero "$E2E_DIR/orbaneldata1.txt"
sleep 3
after=$(peak_kb)
e2e_check "an endless schedule does not swell the clock (peak ${before} kB, then ${after} kB)" \
    test $((after - before)) -lt 10240
e2e_check "which runs on" e2e_alive "$CLOCK_PID"
e2e_done
