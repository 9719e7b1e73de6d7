#!/usr/bin/env bash
# Scale factors that the windows cannot be shown at, in QT_SCALE_FACTOR or
# QT_SCREEN_SCALE_FACTORS: each program shows its window at scale 1, and
# says so in one line. Usable factors are followed without a word.
#   scale_environment_test.sh <orbanel> <orbanelcolor>
source "$(dirname "$0")/lib.sh"
# Room for either window at twice its size; no window manager, whose frame
# would not scale with the window.
E2E_SCREEN=2048x2048x24
e2e_start_xvfb
cd "$E2E_DIR" || exit 1

# The variable, its value, the factor the window shows at, the lines said.
# The first row is the control, whose size the others are measured by.
cases=(
    "QT_SCALE_FACTOR 1 1 0"
    "QT_SCALE_FACTOR 2 2 0"
    "QT_SCALE_FACTOR 0 1 1"
    "QT_SCALE_FACTOR 1e-9 1 1"
    "QT_SCALE_FACTOR -1 1 1"
    "QT_SCALE_FACTOR 0.5 1 1"
    "QT_SCALE_FACTOR nan 1 1"
    "QT_SCALE_FACTOR big 1 1"
    "QT_SCALE_FACTOR 100 1 1"
    "QT_SCREEN_SCALE_FACTORS 2 2 0"
    "QT_SCREEN_SCALE_FACTORS 0.5 1 1"
    "QT_SCREEN_SCALE_FACTORS screen=0.5 1 1"
    "QT_SCREEN_SCALE_FACTORS 1e9 1 1"
)

# Prints the "WIDTHxHEIGHT" of process $1's window once it has settled, and
# ends the process.
shown_size() {
    local win x y w h
    win=$(e2e_wait_window_of "$1") && e2e_wait_settled "$win" &&
        read -r x y w h < <(e2e_geometry "$win")
    kill "$1"
    echo "${w:-none}x${h:-none}"
}

declare -A control
for row in "${cases[@]}"; do
    read -r variable value factor lines <<<"$row"
    # Both programs at once, each saying what it says in a file of its own.
    declare -A pids=()
    for program in "$@"; do
        name=$(basename "$program")
        e2e_spawn env "$variable=$value" "$program" 2>"$name.err"
        pids[$name]=$E2E_LAST_PID
    done
    for name in "${!pids[@]}"; do
        size=$(shown_size "${pids[$name]}")
        [ -n "${control[$name]:-}" ] || control[$name]=$size
        expected=$((${control[$name]%x*} * factor))x$((${control[$name]#*x} * factor))
        e2e_check "$name under $variable=$value shows at $expected (it showed at $size)" \
            test "$size" = "$expected"
        e2e_check "... and says $lines line(s)" test "$(wc -l <"$name.err")" -eq "$lines"
    done
done
e2e_done
