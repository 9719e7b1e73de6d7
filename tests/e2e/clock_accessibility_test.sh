#!/usr/bin/env bash
# What a screen reader finds in the clock, read from the AT-SPI registry of a
# private session: a frame named OrbanelVesko whose description holds the
# face's words, told again once a minute and when the schedule changes, and
# announced when it becomes the active window. Time
# runs 30 times faster for the clock, from noon on 15 June 2007, a Friday.
#   clock_accessibility_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
e2e_on_private_session_bus "$@"
source "$(dirname "$0")/clock.sh"
e2e_start_display

clock_write_lines orbaneldata1.txt '報告書' 1 1 2007 7 10 '会議' 0 1 2007 6 20 '模試' 1 0 2007 6 30
faketime=$(e2e_faketime_lib) || exit 1
# Qt speaks to the accessibility bus only when a screen reader has asked for
# it, or when told to always.
clock_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 FAKETIME='@2007-06-15 12:00:00 x30' \
    LD_PRELOAD="$faketime"

tab=$'\t'
# The minute moves on while the test reads: it is checked apart.
minute_free() { sed 's/12時 [ 1-5][0-9]分/12時 MM分/'; }
frame() {
    printf 'frame\tOrbanelVesko\t金曜日\\n12時 MM分\\n2007年  6月 15日'
    printf '\\n%s' "$@"
    printf '\t\n'
}
expected="  $(frame '7月10日 報告書まで 25日間' '6月20日 会議まで 5日間')"

# The registry learns of the clock once it has joined the accessibility bus,
# which starts when first asked for: read until the tree is there.
# Generous waits: the clock draws 30 faces a second, also under the sanitizers.
E2E_TIMEOUT=30 e2e_poll e2e_tree_reads "$CLOCK_PID" "$expected" minute_free
e2e_check "a frame named OrbanelVesko: weekday, time to the minute, date, the lines shown" \
    diff <(echo "$expected") <(tail -n +2 tree.txt | minute_free)
e2e_check "the tree is the clock's" grep -q "^application${tab}orbanel${tab}" tree.txt

# What a screen reader hears while the clock runs, the schedule is edited and
# the clock becomes the active window again; until the listener is stopped.
/usr/bin/python3 "$E2E_LIB/atspi_tree.py" --changes 600 "$CLOCK_PID" >changes.txt &
listener=$!
E2E_PIDS+=("$listener")
told() { grep -q "^$1$tab" changes.txt; }
E2E_TIMEOUT=20 e2e_check "a new minute is told" e2e_poll told description
# Written aside and moved in, so the clock never reads it half-written; this
# time in UTF-8, as a Linux editor saves it, which reads the same.
printf '%s\r\n' '報告書' 1 1 2007 7 10 '会議' 0 1 2007 6 20 '模試' 1 0 2007 6 30 \
    '誕生日' 0 1 2008 6 15 >next.txt
mv next.txt orbaneldata1.txt
expected="  $(frame '7月10日 報告書まで 25日間' '6月20日 会議まで 5日間' '6月15日 誕生日まで 1年 0ヶ月 0日')"
E2E_TIMEOUT=20 e2e_check "the description follows the schedule" \
    e2e_poll e2e_tree_reads "$CLOCK_PID" "$expected" minute_free
# Another window takes the focus and the clock takes it back, as a user who
# switches windows does.
e2e_spawn xlogo -geometry 60x60+600+600 2>/dev/null
other_win=$(e2e_wait_window '^xlogo$') || exit 1
reactivated() {
    e2e_activate "$other_win"
    e2e_activate "$CLOCK_WIN"
    grep -q "^activate${tab}frame${tab}OrbanelVesko${tab}" changes.txt
}
E2E_TIMEOUT=20 e2e_check "the clock is announced when it becomes the active window" \
    e2e_poll reactivated
several_told() { [ "$(grep -c "^description$tab" changes.txt)" -ge 5 ]; }
E2E_TIMEOUT=20 e2e_check "the minutes go on being told" e2e_poll several_told
kill "$listener"
wait "$listener"

e2e_check "the edit is told" grep -q '誕生日まで 1年 0ヶ月 0日' changes.txt
e2e_check "the name is never changed" test -z "$(grep "^name$tab" changes.txt)"
grep "^description$tab" changes.txt | cut -f4 >descriptions.txt
e2e_check "each change tells the minute, never a second" \
    test -z "$(grep -v '^金曜日\\n12時 [ 1-5][0-9]分\\n2007年  6月 15日' descriptions.txt)"
e2e_check "each change tells something new" test -z "$(uniq -d descriptions.txt)"
# Once a minute, and once more for the edit.
minutes=$(grep -o '12時 [ 1-5][0-9]分' descriptions.txt | uniq | wc -l)
e2e_check "at most one change a minute besides the edit ($(wc -l <descriptions.txt) changes, $minutes minutes)" \
    test "$(wc -l <descriptions.txt)" -le $((minutes + 1))
e2e_done
