#!/usr/bin/env bash
# The clock in a folder on a disk's or memory's own file system, which answers
# or fails at once, looks at its files itself each second: the process wakes
# once a second, as xclock does, with no thread of its own that wakes
# besides; and an edit shows. (Where the file system may stop answering, a
# thread looks: clock_stalled_folder_test.sh.)
#   clock_local_folder_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"

kind=$(stat -f -c %T "$E2E_DIR")
case $kind in
ext2/ext3 | xfs | btrfs | tmpfs | overlayfs) ;;
*)
    echo "skipped: the test's folder is on $kind, which the clock may not take for a disk's own"
    exit 77
    ;;
esac
e2e_start_display
printf '0\r\n0\r\n200\r\n0\r\n100\r\n' >"$E2E_DIR/orbanelcolor.ini"
clock_start
e2e_check "the dial is drawn in the file's blue" e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 0,0,200
e2e_wait_settled "$CLOCK_WIN"

before=$(e2e_wakeups "$CLOCK_PID")
sleep 10
wakeups=$(($(e2e_wakeups "$CLOCK_PID") - before))
e2e_check "the clock wakes once a second ($wakeups wake-ups in 10 s)" test "$wakeups" -le 12

printf '200\r\n0\r\n0\r\n0\r\n100\r\n' >"$E2E_DIR/orbanelcolor.ini"
e2e_check "an edit shows" e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 200,0,0
e2e_done
