#!/usr/bin/env bash
# orbanelcolor saving in a folder that everyone may write, as /tmp, where
# another user has been first: a link of theirs in the settings file's place
# is not followed (the save fails with its box and the file behind the link
# keeps its contents), names of theirs beside it do not stop the save, and a
# link of the user's own still leads the save to its target. As root and as a
# plain user, both throwaway system users made for the test.
#   colortool_shared_folder_test.sh <orbanelcolor>
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can act as other users"
    exit 77
fi
planter=orbanel-p$$
saver=orbanel-s$$
users=()
remove_users() {
    local user
    for user in "${users[@]}"; do userdel "$user" 2>/dev/null; done
}
trap 'e2e_cleanup; remove_users' EXIT
for user in "$planter" "$saver"; do
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$user" || exit 1
    users+=("$user")
done

SAVE=(504 169)

e2e_start_display
chmod 755 "$E2E_DIR"
cd "$E2E_DIR" || exit 1
as() { runuser -u "$1" -- "${@:2}"; }

# The dialog's boxes carry its caption; a box is a window of that name that
# is not the dialog.
box() { xdotool search --onlyvisible --name '^orbanelcolor$' 2>/dev/null | grep -vx "$dialog" | head -n1; }
box_shown() { [ -n "$(box)" ]; }

# Saves the dialog's values, confirming the box the save shows first. Sets
# `failure_box` to the box that follows, empty when none does.
save() {
    local confirmation
    e2e_activate "$dialog"
    e2e_click_in "$dialog" "${SAVE[@]}"
    e2e_poll box_shown || return 1
    confirmation=$(box)
    e2e_activate "$confirmation"
    e2e_key Return
    e2e_wait_gone "$confirmation" || return 1
    failure_box=""
    if E2E_TIMEOUT=2 e2e_poll box_shown; then failure_box=$(box); fi
}

# What `ls -l` and the bytes tell of a file: kept apart for later comparison.
record() { stat -c '%i %U %a %s %Y' "$1" && cat "$1"; }
# The five values of a colour settings file, on one line.
values() { head -n5 "$1" | tr -d '\r' | tr '\n' ' '; }

close_failure_box() {
    [ -n "$failure_box" ] || return 0
    e2e_activate "$failure_box"
    e2e_key Return
    e2e_check "... the box closes" e2e_wait_gone "$failure_box"
}

for user in root "$saver"; do
    home=$E2E_DIR/home-$user
    shared=$E2E_DIR/shared-$user
    mkdir -m 700 "$home" "$home/runtime"
    mkdir -m 1777 "$shared"
    chown -R "$user:" "$home"
    echo "notes of $user" >"$home/notes"
    chown "$user:" "$home/notes"
    record "$home/notes" >"$home/notes.before"

    as "$planter" ln -s "$home/notes" "$shared/orbanelcolor.ini"
    e2e_spawn runuser -u "$user" -- env -C "$shared" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$program"
    tool=$E2E_LAST_PID
    dialog=$(e2e_wait_window '^orbanelcolor$') || exit 1

    save
    e2e_check "as $user, a save through another user's link shows the failed-write box" \
        test -n "$failure_box"
    e2e_screenshot "refused-$user.png"
    close_failure_box
    e2e_check "... and the file behind the link is untouched" \
        cmp -s <(record "$home/notes") "$home/notes.before"
    e2e_check "... and the link stays the planter's" \
        test "$(stat -c '%F %U' "$shared/orbanelcolor.ini")" = "symbolic link $planter"
    e2e_check "... and nothing else is left in the folder" \
        test "$(ls -A "$shared")" = orbanelcolor.ini

    # The link gone, the planter puts names beside the file that a save might
    # choose for its new contents, one of them a link to the user's notes.
    as "$planter" rm "$shared/orbanelcolor.ini"
    as "$planter" touch "$shared/orbanelcolor.ini.saving" "$shared/orbanelcolor.ini.saving-AAAAAA"
    as "$planter" ln -s "$home/notes" "$shared/orbanelcolor.ini.saving-Link01"
    save
    e2e_check "as $user, a save beside names another user planted shows no box" \
        test -z "$failure_box"
    close_failure_box
    e2e_check "... and writes the file, the user's" \
        test "$(stat -c %U "$shared/orbanelcolor.ini")/$(values "$shared/orbanelcolor.ini")" = \
        "$user/0 0 0 0 0 "
    e2e_check "... the planted names stay as they were" \
        test "$(find "$shared" -mindepth 1 -user "$planter" -printf '%f\n' | sort | tr '\n' ' ')" = \
        "orbanelcolor.ini.saving orbanelcolor.ini.saving-AAAAAA orbanelcolor.ini.saving-Link01 "
    e2e_check "... and nothing else is left" test "$(find "$shared" -mindepth 1 | wc -l)" = 4
    e2e_check "... and the notes their link leads to are untouched" \
        cmp -s <(record "$home/notes") "$home/notes.before"

    # A link of the user's own in the file's place leads the save on.
    as "$user" ln -sf "$home/settings.ini" "$shared/orbanelcolor.ini"
    save
    e2e_check "as $user, a save through the user's own link shows no box" test -z "$failure_box"
    close_failure_box
    e2e_check "... and writes the link's target" test "$(values "$home/settings.ini")" = "0 0 0 0 0 "
    e2e_check "... a file of the user's" test "$(stat -c %U "$home/settings.ini")" = "$user"
    e2e_check "... and the link stays a link" test -L "$shared/orbanelcolor.ini"

    e2e_activate "$dialog"
    e2e_key Escape
    e2e_check "as $user, the tool ends" e2e_wait_exit "$tool"
done

e2e_done
