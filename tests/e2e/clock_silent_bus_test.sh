#!/usr/bin/env bash
# The clock on a session bus that takes connections and never answers (a
# dbus-daemon that has been stopped, a listener that only listens): the face
# and the title go on changing, and the clock says once, in one line, that
# screen readers miss it this time. On a bus that answers it says nothing.
# Time runs 120 times faster for the clock, so that the title changes after
# five seconds.
#   clock_silent_bus_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display
faketime=$(e2e_faketime_lib) || exit 1
notice="the session bus does not answer; screen readers will not find the program this time"

# Starts a bus of the kind given on a socket of that name: BUS_PID.
start_bus() {
    local socket=$E2E_DIR/$1
    case $1 in
    answering | stopped)
        e2e_spawn dbus-daemon --session --nofork --address="unix:path=$socket" 2>"$socket.log"
        ;;
    listening)
        e2e_spawn /usr/bin/python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(64)
held = [listener.accept() for _ in iter(int, 1)]' "$socket"
        ;;
    esac
    BUS_PID=$E2E_LAST_PID
    e2e_poll test -S "$socket" || return 1
    [ "$1" = stopped ] && kill -STOP "$BUS_PID"
    return 0
}

clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10
for bus in answering stopped listening; do
    start_bus "$bus" || exit 1
    clock_start DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_DIR/$bus" \
        FAKETIME='@2007-06-15 12:00:00 x120' LD_PRELOAD="$faketime" 2>"$E2E_DIR/err-$bus"
    CLOCK_FACE=$(clock_face "$E2E_DIR/first-$bus.png")
    e2e_check "on a bus that is $bus, the face changes within 10 s" e2e_poll clock_face_changed
    e2e_check "... and changes again" e2e_poll clock_face_changed
    E2E_TIMEOUT=20 e2e_check "... the title too" e2e_poll clock_retitled
    if [ "$bus" = answering ]; then
        e2e_check "... and the clock says nothing" test ! -s "$E2E_DIR/err-$bus"
    else
        e2e_check "... and the clock says once why screen readers miss it" \
            test "$(cat "$E2E_DIR/err-$bus")" = "orbanel: $notice"
    fi
    kill "$CLOCK_PID"
    e2e_wait_exit "$CLOCK_PID"
    kill -CONT "$BUS_PID"
    kill "$BUS_PID"
done
e2e_done
