#!/usr/bin/env bash
# The clock's folder removed and made again under its name, with a new
# schedule: the clock follows the folder by its name, both the folder it was
# started in and the per-user folder, and a screen reader hears the new
# schedule's line.
#   clock_folder_made_again_test.sh <orbanel>
source "$(dirname "$0")/lib.sh"
e2e_on_private_session_bus "$@"
source "$(dirname "$0")/clock.sh"
e2e_start_display

# Item 1 of a schedule, long passed, its countdown line shown.
schedule() { printf '%s\r\n1\r\n1\r\n2000\r\n01\r\n2\r\n' "$1" >"$2/orbaneldata1.txt"; }
passed_items() { grep -o '[A-Za-z]*は過ぎました' | tr '\n' ' '; }

for variant in started-in user-folder; do
    if [ "$variant" = started-in ]; then
        folder=$E2E_DIR/home/clock
        run=("$ORBANEL")
    else
        folder=$E2E_DIR/data/orbanel
        run=(env XDG_DATA_HOME="$E2E_DIR/data" "$ORBANEL" --user-folder)
    fi
    mkdir -p "$(dirname "$folder")"
    mkdir -m 700 "$folder"
    schedule Alpha "$folder"
    cd "$folder" || exit 1
    e2e_spawn env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${run[@]}"
    CLOCK_PID=$E2E_LAST_PID
    cd "$E2E_DIR" || exit 1
    e2e_wait_window_of "$CLOCK_PID" >/dev/null || exit 1
    E2E_TIMEOUT=30 e2e_check "$variant: the schedule's line is heard" \
        e2e_poll e2e_tree_reads "$CLOCK_PID" "Alphaは過ぎました " passed_items

    rm -r "$folder"
    mkdir -m 700 "$folder"
    schedule Bravo "$folder"
    E2E_TIMEOUT=30 e2e_check "$variant: the folder made again is read" \
        e2e_poll e2e_tree_reads "$CLOCK_PID" "Bravoは過ぎました " passed_items
    kill "$CLOCK_PID"
    e2e_wait_exit "$CLOCK_PID"
done
e2e_done
