#!/usr/bin/env bash
# Both programs in a folder on FAT through FUSE, a file system that keeps no
# owners or modes and does not move a file's times when it is written: the
# clock shows an edit that keeps the file's size, and the colour tool saves.
#   files_on_fat_test.sh <orbanel> <orbanelcolor>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
source "$(dirname "$0")/colortool.sh"
source "$(dirname "$0")/fuse.sh"
colortool=$(realpath "$2")
SAVE=(504 169)

command -v mkfs.vfat >/dev/null || fuse_skip "mkfs.vfat is missing"
truncate -s 8M "$E2E_DIR/fat.img"
mkfs.vfat "$E2E_DIR/fat.img" >/dev/null
folder=$E2E_DIR/fat
fuse_mount "$folder" fusefat -f -o rw+ "$E2E_DIR/fat.img"
e2e_start_display

printf '0\r\n0\r\n200\r\n0\r\n100\r\n' >"$folder/orbanelcolor.ini"
cd "$folder" || exit 1
e2e_spawn "$ORBANEL"
CLOCK_PID=$E2E_LAST_PID
cd "$E2E_DIR" || exit 1
CLOCK_WIN=$(e2e_wait_window_of "$CLOCK_PID") || exit 1
e2e_check "the dial is drawn in the file's blue" e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 0,0,200
before=$(stat -c '%s %Y %Z %i' "$folder/orbanelcolor.ini")
# Over the old bytes, as an editor that writes in place does: the same size.
printf '200\r\n0\r\n0\r\n0\r\n100\r\n' | dd of="$folder/orbanelcolor.ini" conv=notrunc status=none
e2e_check "the file system tells nothing of the edit (size, times, inode: $before)" \
    test "$(stat -c '%s %Y %Z %i' "$folder/orbanelcolor.ini")" = "$before"
e2e_check "and yet the edit shows" e2e_poll e2e_window_shows "$CLOCK_WIN" shot.png 500 200,0,0
kill "$CLOCK_PID"
e2e_wait_exit "$CLOCK_PID"

# The colour tool saves there what its dialog holds, zeros as it opens.
cd "$folder" || exit 1
colortool_start "$colortool"
cd "$E2E_DIR" || exit 1
e2e_click_in "$COLORTOOL_WIN" "${SAVE[@]}"
e2e_check "saving asks for confirmation first" e2e_poll colortool_box_open
e2e_key Return
saved() { cmp -s <(head -n 5 "$folder/orbanelcolor.ini") <(printf '0\r\n%.0s' 1 2 3 4 5); }
e2e_check "the values are saved" e2e_poll saved
e2e_check "with the 15 lines" test "$(wc -l <"$folder/orbanelcolor.ini")" -eq 15
e2e_check "and no failure box" e2e_poll colortool_box_closed
e2e_check "nothing else is left in the folder" test "$(ls -A "$folder")" = orbanelcolor.ini
e2e_done
