#!/usr/bin/env bash
# The clock's folder on a file system that stops answering, as a network home
# does whose server has gone: a FUSE passthrough of a private folder whose
# daemon is stopped. The face keeps moving meanwhile, an edit made then shows
# once the daemon goes on, and the clock can be closed while it waits.
#   clock_stalled_folder_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
source "$(dirname "$0")/fuse.sh"

real=$E2E_DIR/real
folder=$E2E_DIR/folder
mkdir "$real"
printf '0\r\n0\r\n200\r\n0\r\n100\r\n' >"$real/orbanelcolor.ini"
fuse_mount "$folder" bindfs -f --no-allow-other "$real"
daemon=$FUSE_PID
e2e_start_display

cd "$folder" || exit 1
# Under the sanitizers: LeakSanitizer stops every thread at exit with ptrace,
# which a thread waiting for a stopped FUSE daemon never answers.
e2e_spawn env LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0" "$ORBANEL"
CLOCK_PID=$E2E_LAST_PID
cd "$E2E_DIR" || exit 1
CLOCK_WIN=$(e2e_wait_window_of "$CLOCK_PID") || exit 1
e2e_check "the dial is drawn in the file's blue" e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 0,0,200

# Whether a thread of the clock waits for the FUSE daemon.
waits_for_fuse() { grep -qs '^request_wait_answer$\|fuse' /proc/"$CLOCK_PID"/task/*/wchan; }
# How many of five seconds moved the face.
seconds_moved() {
    local x y w h moved=0 i changed
    read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
    e2e_screenshot "$E2E_DIR/second-0.png"
    for i in 1 2 3 4 5; do
        sleep 1
        e2e_screenshot "$E2E_DIR/second-$i.png"
        changed=$(compare -metric AE -crop "${w}x${h}+${x}+${y}" "$E2E_DIR/second-$((i - 1)).png" \
            "$E2E_DIR/second-$i.png" null: 2>&1)
        [ "${changed%% *}" -gt 0 ] && moved=$((moved + 1))
    done
    echo "$moved"
}

kill -STOP "$daemon"
e2e_check "the clock's look at its files waits for the stopped file system" e2e_poll waits_for_fuse
moved=$(seconds_moved)
e2e_check "the face moves while its folder does not answer ($moved of 5 seconds)" test "$moved" -ge 4
printf '200\r\n0\r\n0\r\n0\r\n100\r\n' >"$real/orbanelcolor.ini"
kill -CONT "$daemon"
e2e_check "once it answers, the edit made meanwhile shows" \
    e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 200,0,0

# Closed while it waits: it ends at once, and cleanly.
kill -STOP "$daemon"
e2e_poll waits_for_fuse
e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "a close request asks" e2e_wait_shown '^終了確認$'
e2e_key Return
e2e_check "and the clock ends while its look still waits" e2e_wait_exit "$CLOCK_PID"
if ! e2e_alive "$CLOCK_PID"; then
    wait "$CLOCK_PID"
    e2e_check "with status 0" test $? -eq 0
fi
kill -CONT "$daemon"
e2e_done
