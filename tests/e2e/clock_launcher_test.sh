#!/usr/bin/env bash
# The right-click launcher as a user works it: confirm, type a file's path in
# the chooser, open it. A spreadsheet opens in its application (a desktop
# association of the test's own), a script starts, and a file that nothing
# opens shows the failure box. Paths go as the file system has them, whatever
# their characters.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
e2e_start_display

clock_make_desktop
mkdir -p "$E2E_DIR/files"
e2e_bind_keys "$E2E_DIR 予定表 naïve josé café" || exit 1
clock_start "${CLOCK_DESKTOP[@]}"

spreadsheet="$E2E_DIR/files/my \$(touch pwned) 'q' -x.xls"
echo x >"$spreadsheet"
clock_open_in_chooser "$spreadsheet"
e2e_check "a spreadsheet opens in its application, with its path as it is" e2e_poll clock_opened "$spreadsheet"
e2e_check "no part of the name ran as a command" test ! -e "$E2E_DIR/pwned" -a ! -e "$E2E_DIR/files/pwned"

spreadsheet="$E2E_DIR/files/予定表.xls"
echo x >"$spreadsheet"
clock_open_in_chooser "$spreadsheet"
e2e_check "a Japanese name opens too" e2e_poll clock_opened "$spreadsheet"

script="$E2E_DIR/files/run me"
# shellcheck disable=SC2016 # the script written expands them
printf '#!/bin/sh\nprintf "%%s\\n" "started $# $0" >"%s/opened"\n' "$E2E_DIR" >"$script"
chmod +x "$script"
clock_open_in_chooser "$script"
e2e_check "a program file starts, its path the only argument" e2e_poll clock_opened "started 0 $script"

# Names that code page 932 lacks lead to the very file chosen, never to a
# neighbour whose name the code page would make of it.
mkdir -p "$E2E_DIR/files/josé"
for name in 'naïve' 'na?ve' 'na??ve'; do
    printf '#!/bin/sh\nprintf "%%s\\n" "started %s" >"%s/opened"\n' "$name" "$E2E_DIR" >"$E2E_DIR/files/$name"
    chmod +x "$E2E_DIR/files/$name"
done
clock_open_in_chooser "$E2E_DIR/files/naïve"
e2e_check "naïve starts itself, no neighbour" e2e_poll clock_opened "started naïve"
spreadsheet="$E2E_DIR/files/josé/café.xls"
echo x >"$spreadsheet"
clock_open_in_chooser "$spreadsheet"
e2e_check "café.xls in josé/ opens in its application" e2e_poll clock_opened "$spreadsheet"

# The exec bit alone (every file on some drives has it) makes no program.
spreadsheet="$E2E_DIR/files/exec bit.xls"
printf 'touch "%s/ran"\n' "$E2E_DIR" >"$spreadsheet"
chmod +x "$spreadsheet"
clock_open_in_chooser "$spreadsheet"
e2e_check "a spreadsheet with the exec bit opens in its application" e2e_poll clock_opened "$spreadsheet"
e2e_check "and is not run" test ! -e "$E2E_DIR/ran"

printf '\0\1\2\377' >"$E2E_DIR/files/data.bin"
clock_open_in_chooser "$E2E_DIR/files/data.bin"
e2e_check "a file that nothing opens shows the failure box" e2e_wait_shown '^失敗$'
e2e_key Return
e2e_check "which OK closes" e2e_wait_no_window '^失敗$'
e2e_check "the clock runs on" e2e_alive "$CLOCK_PID"
e2e_check "in the folder it started in" test "$(readlink "/proc/$CLOCK_PID/cwd")" = "$E2E_DIR"
e2e_done
