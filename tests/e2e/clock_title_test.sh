#!/usr/bin/env bash
# The title keeps its creation text for ten minutes, then shows item 1's
# countdown. Time runs 120 times faster for the clock, from 15 June 2007.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10
faketime=$(e2e_faketime_lib) || exit 1
clock_start FAKETIME='@2007-06-15 12:00:00 x120' LD_PRELOAD="$faketime"
e2e_check "the title starts as created" test "$(e2e_title "$CLOCK_WIN")" = "$CLOCK_INITIAL_TITLE"
sleep 3 # six minutes of the clock's time
e2e_check "and stays so for the first minutes" test "$(e2e_title "$CLOCK_WIN")" = "$CLOCK_INITIAL_TITLE"

E2E_TIMEOUT=20 e2e_poll clock_retitled
e2e_check "after ten minutes it counts down to item 1" \
    test "$(e2e_title "$CLOCK_WIN")" = "25日間・OrbanelVesko"
e2e_done
