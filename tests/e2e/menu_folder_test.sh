#!/usr/bin/env bash
# The programs started from their menu entries (gio launch, as a desktop
# does) work in one per-user folder, made on first start: what the colour
# tool saves there is what the menu-started clock reads. Started from a
# terminal without options they keep the folder they were started in.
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
e2e_done
