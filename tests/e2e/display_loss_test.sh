#!/usr/bin/env bash
# The X server goes (killed, or told to end, as at every logout) while a
# program shows a box, the file chooser, or after the chooser was opened:
# each program ends with one line on standard error and status 1. A core, a
# sanitizer's report or a second line would fail.
#   display_loss_test.sh <orbanel> <orbanelcolor>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
source "$(dirname "$0")/colortool.sh"
colortool=$(realpath "$2")
# Under the sanitizers a report is lines more; the list of the leaks that
# tests/lsan.supp lets pass is not one.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
CHOOSER='ファイルを選択して下さい$'
SAVE=(504 169) # the colour tool's save button, in its client area

# Each state is reached on a display of its own, by a program started with
# its standard error in $E2E_DIR/err: PROGRAM_PID.
clock_asks() {
    clock_start 2>"$E2E_DIR/err"
    PROGRAM_PID=$CLOCK_PID
    e2e_activate "$CLOCK_WIN"
    e2e_click_in "$CLOCK_WIN" 20 200 3
    e2e_wait_shown '^確認$'
}
chooser_open() {
    clock_asks || return 1
    e2e_key Return
    e2e_wait_shown "$CHOOSER"
}
# The chooser takes a moment before keys reach it: Escape until it goes.
escape_closes_chooser() {
    e2e_key Escape
    ! e2e_window_shown "$CHOOSER"
}
chooser_cancelled() {
    chooser_open || return 1
    e2e_poll escape_closes_chooser
}
save_box_open() {
    colortool_start "$colortool" 2>"$E2E_DIR/err"
    PROGRAM_PID=$COLORTOOL_PID
    e2e_click_in "$COLORTOOL_WIN" "${SAVE[@]}"
    e2e_poll colortool_box_open
}

# $1: the state, $2: the signal the server gets.
ends_in_one_line() {
    local state=$1 signal=$2 status
    e2e_start_display
    cd "$E2E_DIR" || return 1
    "$state" || { e2e_log "$state was not reached"; return 1; }
    kill "-$signal" "$E2E_XVFB_PID"
    wait "$E2E_XVFB_PID" 2>/dev/null # quietly, whatever ended it
    e2e_wait_exit "$PROGRAM_PID" || { e2e_log "still running"; return 1; }
    wait "$PROGRAM_PID"
    status=$?
    e2e_log "status $status; standard error:"
    cat "$E2E_DIR/err" >&2
    [ "$status" -eq 1 ] && [ "$(wc -l <"$E2E_DIR/err")" -eq 1 ]
}

for signal in TERM KILL; do
    for state in chooser_cancelled chooser_open clock_asks save_box_open; do
        e2e_check "the server gets $signal in state $state: status 1 and one line" \
            ends_in_one_line "$state" "$signal"
    done
done
e2e_done
