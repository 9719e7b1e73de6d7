#!/usr/bin/env bash
# A file opened while the session bus has stopped answering (its dbus-daemon
# stopped after the clock started, as a hung desktop session leaves it): the
# desktop's launcher waits for the bus without end, and the clock must not
# wait with it. The face goes on moving while the launch waits, the failure
# box shows within seconds, and the clock ends as usual with the launch
# still waiting.
#   clock_launch_silent_bus_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display
clock_make_desktop

bus=$E2E_DIR/bus
e2e_spawn dbus-daemon --session --nofork --address="unix:path=$bus" 2>"$bus.log"
bus_pid=$E2E_LAST_PID
e2e_poll test -S "$bus" || exit 1
clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10
clock_start DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" "${CLOCK_DESKTOP[@]}" 2>"$E2E_DIR/err"

kill -STOP "$bus_pid"
spreadsheet="$E2E_DIR/report.xls"
echo x >"$spreadsheet"
clock_open_in_chooser "$spreadsheet" || exit 1
chosen=$SECONDS
CLOCK_FACE=$(clock_face "$E2E_DIR/first.png")
e2e_check "while the launch waits for the bus, the face changes" e2e_poll clock_face_changed
e2e_check "... and changes again" e2e_poll clock_face_changed
e2e_check "the failure box shows" e2e_wait_shown '^失敗$'
e2e_check "within 10 s of the choice" test $((SECONDS - chosen)) -le 10
e2e_check "and nothing opened" test ! -e "$E2E_DIR/opened"
e2e_key Return
e2e_check "OK closes it" e2e_wait_no_window '^失敗$'
e2e_check "the face goes on" e2e_poll clock_face_changed

e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "a close request asks first" e2e_wait_shown '^終了確認$'
e2e_key Return
e2e_check "OK ends the clock with the launch still waiting" e2e_wait_exit "$CLOCK_PID"
wait "$CLOCK_PID"
e2e_check "with exit status 0" test $? -eq 0
e2e_check "and nothing said" test ! -s "$E2E_DIR/err"
kill -CONT "$bus_pid"
e2e_done
