#!/usr/bin/env bash
# The title keeps its creation text for ten minutes, then shows item 1's
# countdown. Time runs 60 times faster for the clock, from 15 June 2007.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10
faketime=$(e2e_faketime_lib) || exit 1
clock_start FAKETIME='@2007-06-15 12:00:00 x60' LD_PRELOAD="$faketime"
e2e_check "the title starts as created" test "$(e2e_title "$CLOCK_WIN")" = "$CLOCK_INITIAL_TITLE"
# The time that passes is what is looked at: three seconds are three minutes
# of the clock's, seven seconds short of the ten minutes, for a slow start.
sleep 3
e2e_check "and stays so for the first minutes" test "$(e2e_title "$CLOCK_WIN")" = "$CLOCK_INITIAL_TITLE"

E2E_TIMEOUT=30 e2e_poll clock_retitled
e2e_check "after ten minutes it counts down to item 1" \
    test "$(e2e_title "$CLOCK_WIN")" = "25日間・OrbanelVesko"
e2e_done
