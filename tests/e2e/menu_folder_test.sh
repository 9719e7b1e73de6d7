#!/usr/bin/env bash
# The programs started from their menu entries (gio launch, as a desktop
# does) work in one per-user folder, made on first start: what the colour
# tool saves there is what the menu-started clock reads. Started from a
# terminal without options they keep the folder they were started in. A clock
# that makes the folder writes the samples there, in the user's language, and
# shows them.
#   menu_folder_test.sh <build folder> <application id prefix>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/colortool.sh"
build=$1
prefix=$2

installed=$E2E_DIR/installed
cmake --install "$build" --prefix "$installed" >/dev/null || exit 1
export PATH="$installed/bin:$PATH" XDG_DATA_DIRS="$installed/share:/usr/share"
export HOME=$E2E_DIR/home
unset XDG_DATA_HOME
folder=$HOME/.local/share/orbanel
mkdir -p "$HOME" "$E2E_DIR/elsewhere"
cd "$E2E_DIR/elsewhere" || exit 1
e2e_start_display

# Launches the program's menu entry; prints the pid of its window, which the
# test then stops like the ones it started itself.
launch() {
    # (Its output goes to a file: the program keeps what gio gave it open.)
    gio launch "$installed/share/applications/$prefix.$1.desktop" >>"$E2E_DIR/launch.log" 2>&1 || return 1
    local window
    window=$(e2e_wait_window "$2") || return 1
    xdotool getwindowpid "$window"
}
cwd_is() { [ "$(readlink "/proc/$1/cwd")" = "$2" ]; }
mode_is() { [ "$(stat -c %a "$1")" = "$2" ]; }

e2e_check "there is no per-user folder yet" test ! -e "$folder"
tool=$(launch orbanelcolor '^orbanelcolor$') || exit 1
E2E_PIDS+=("$tool")
e2e_check "the menu-started colour tool works in the per-user folder" cwd_is "$tool" "$folder"
e2e_check "which it made, for the user alone" mode_is "$folder" 700

# Values typed and saved from the keyboard: the focus starts on the cancel
# button; tab passes save and recall to the four boxes (the mode buttons stand
# between the third and the fourth), and from the last box past cancel back to
# save.
dialog=$(e2e_wait_window '^orbanelcolor$')
e2e_activate "$dialog"
e2e_key Tab Tab Tab
for value in 10 20 30 50; do
    [ "$value" = 50 ] && e2e_key Tab
    e2e_type "$value"
    e2e_key Tab
done
e2e_key Tab Return
e2e_check "saving asks for confirmation" e2e_poll colortool_box_open
e2e_key Return
e2e_check "the save reached the per-user folder" e2e_poll test -s "$folder/orbanelcolor.ini"
e2e_check "and nowhere else" test ! -e orbanelcolor.ini
e2e_key Escape
e2e_check "the colour tool closes" e2e_wait_exit "$tool"

clock=$(launch orbanel '^OrbanelVesko') || exit 1
E2E_PIDS+=("$clock")
e2e_check "the menu-started clock works in the same folder" cwd_is "$clock" "$folder"
window=$(e2e_wait_window_of "$clock")
# Transparency 50 in mist mode: alpha 155, as a window opacity of 155 × 0x01010101.
opacity_is_saved() { [ "$(e2e_cardinal "$window" _NET_WM_WINDOW_OPACITY)" = $((155 * 0x01010101)) ]; }
e2e_check "it runs with the transparency that the colour tool saved" e2e_poll opacity_is_saved
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$installed/share/applications/$prefix.orbanel.desktop")
e2e_check "its window class is the one its entry names" test "$class" = "$entry_class"

e2e_spawn orbanel
e2e_check "a clock started without options stays in the folder it was started in" \
    e2e_poll cwd_is "$E2E_LAST_PID" "$E2E_DIR/elsewhere"
kill "$E2E_LAST_PID"

# The schedule a first start on 3 January 2027 writes, with the seven labels
# given, in UTF-8.
sample_schedule() {
    printf '%s\r\n' "$1" 1 1 2027 1 15 "$2" 1 1 2027 1 23 "$3" 1 1 2026 12 24 "$4" 1 0 2027 4 3 \
        "$5" 0 1 2028 3 3 "$6" 1 1 2027 1 8 "$7" 1 1 2029 1 3
}
# The menu entry's command makes the folder, under locale $1, in a data folder
# of its own; the labels expected follow. The clock's time stands still at
# 15:30 on 3 January 2027 (its timers run on), the moment orbanelframe paints
# under that locale from the files written.
faketime=$(e2e_faketime_lib) || exit 1
export TZ=UTC
first_start() {
    local locale=$1 data=$E2E_DIR/data-$1 clock window
    shift
    e2e_spawn env LANGUAGE= LC_ALL="$locale" XDG_DATA_HOME="$data" FAKETIME='2027-01-03 15:30:00' \
        FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime" orbanel --user-folder
    clock=$E2E_LAST_PID
    window=$(e2e_wait_window_of "$clock") || return 1
    e2e_check "$locale: a first start writes the sample schedule, in the user's language, UTF-8" \
        cmp <(sample_schedule "$@") "$data/orbanel/orbaneldata1.txt"
    e2e_check "$locale: and colour settings for a dark blue dial" \
        cmp <(printf '0\r\n64\r\n160\r\n0\r\n90\r\n') "$data/orbanel/orbanelcolor.ini"
    # Painted at the window's size as it stands: a window manager may still
    # be fitting it.
    shows_samples() {
        local w h
        read -r _ _ w h < <(e2e_geometry "$window")
        env LANGUAGE= LC_ALL="$locale" orbanelframe --date 2027-01-03 --time 15:30:00 \
            --size "${w}x$h" --folder "$data/orbanel" --output "$E2E_DIR/first-$locale.png" >/dev/null &&
            e2e_window_is_picture "$window" "$E2E_DIR/first-$locale.png"
    }
    e2e_check "$locale: the face shows them" e2e_poll shows_samples
    kill "$clock"
    e2e_wait_exit "$clock"
}
first_start en_US.UTF-8 'Proposal due' 'Health check' 'Tax return' Birthday Trip 'Renew passport' Jubilee
first_start C.UTF-8 企画書の提出 健康診断 確定申告 誕生日 旅行 更新手続き 記念日
e2e_check "the English face is not the Japanese one" \
    test "$(compare -metric AE "$E2E_DIR"/first-{en_US,C}.UTF-8.png null: 2>&1)" != 0
e2e_done
