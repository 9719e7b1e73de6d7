#!/usr/bin/env bash
# On a Wayland desktop (Weston, with XWayland), a program told to open an X
# display that is not there (-display) ends with status 1 and the one line
# that names it, rather than show on the Wayland desktop.
#   display_option_test.sh <orbanel> <orbanelcolor>
source "$(dirname "$0")/lib.sh"
e2e_start_weston 3060a0
cd "$E2E_DIR" || exit 1

for program in "$@"; do
    name=$(basename "$program")
    e2e_spawn "$program" -display :4095 2>err
    pid=$E2E_LAST_PID
    e2e_check "$name -display :4095 ends" e2e_wait_exit "$pid"
    kill "$pid" 2>/dev/null # were it still running
    wait "$pid"
    e2e_check "... with status 1" test $? -eq 1
    e2e_check "... saying so in one line" test "$(cat err)" = "$name: cannot open display :4095"
done
e2e_done
