#!/usr/bin/env bash
# The clock's two commands ask first: a right click asks before the chooser,
# a close request asks before the clock ends.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

clock_start
e2e_click_in "$CLOCK_WIN" 20 200 3
e2e_check "a right click asks before opening anything" e2e_wait_shown '^確認$'
e2e_key Escape
e2e_check "Escape closes the box" e2e_wait_no_window '^確認$'
e2e_check "without opening the chooser" e2e_wait_no_window 'ファイルを選択'
e2e_check "and the clock runs on" e2e_alive "$CLOCK_PID"

e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "a close request asks first" e2e_wait_shown '^終了確認$'
e2e_key Escape
e2e_check "Cancel closes the box" e2e_wait_no_window '^終了確認$'
sleep 1
e2e_check "and keeps the clock running" e2e_alive "$CLOCK_PID"
e2e_check "with its window" e2e_wait_shown '^OrbanelVesko'

e2e_activate "$CLOCK_WIN"
e2e_key alt+F4
e2e_check "asked again" e2e_wait_shown '^終了確認$'
e2e_key Return
e2e_check "OK ends the clock" e2e_wait_exit "$CLOCK_PID"
wait "$CLOCK_PID"
e2e_check "with exit status 0" test $? -eq 0
e2e_done
