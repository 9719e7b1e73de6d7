#!/usr/bin/env bash
# Both programs started with standard input, output and error closed, as a
# launcher may start them, while they have something to warn of (here: no
# font with Japanese characters): each shows its window, and its descriptors
# 0, 1 and 2 stay on /dev/null. Were the X connection to take one of them, the
# warning would go into it as requests, and what the server made of them is
# chance: a window or none, an answer or a program waiting for good.
#   closed_streams_test.sh <orbanel> <orbanelcolor>
source "$(dirname "$0")/lib.sh"
e2e_start_display
cd "$E2E_DIR" || exit 1

mkdir fonts
cat >fonts/fonts.conf <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$E2E_DIR/fonts/cache</cachedir>
</fontconfig>
CONF

shows_window() { e2e_wait_window_of "$1" >/dev/null; }

for program in "$@"; do
    name=$(basename "$program")
    # Closed inside the job: bash gives a job started with & /dev/null as
    # its input.
    (exec env FONTCONFIG_FILE="$E2E_DIR/fonts/fonts.conf" "$program" 0<&- 1>&- 2>&-) &
    pid=$!
    E2E_PIDS+=("$pid")
    e2e_check "$name shows its window, started with descriptors 0, 1 and 2 closed" shows_window "$pid"
    for fd in 0 1 2; do
        e2e_check "... with descriptor $fd on /dev/null" test "$(readlink "/proc/$pid/fd/$fd")" = /dev/null
    done
    kill "$pid"
done
e2e_done
