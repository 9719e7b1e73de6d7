#!/usr/bin/env bash
# orbanelcolor on a desktop: a window of its own with its own taskbar button,
# its menu from the keyboard, and the desktop's scale followed.
#   colortool_desktop_test.sh <orbanelcolor>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/colortool.sh"
program=$1

# openbox, like most window managers, takes Alt+Space for its own window menu;
# a copy of its configuration without that binding lets the key reach the
# dialog, as it does where the window manager leaves it alone.
mkdir -p "$E2E_DIR/.config/openbox"
sed '/<keybind key="A-space">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$E2E_DIR/.config/openbox/rc.xml"
export XDG_CONFIG_HOME="$E2E_DIR/.config"
# Room for the dialog at twice its size.
E2E_SCREEN=1600x1200x24 e2e_start_display
cd "$E2E_DIR" || exit 1

stop_tool() {
    e2e_activate "$COLORTOOL_WIN"
    e2e_key Escape
    e2e_check "the tool ends" e2e_wait_exit "$COLORTOOL_PID"
    wait "$COLORTOOL_PID"
    e2e_check "cleanly" test $? = 0
}

prop() { xprop -id "$1" "$2"; }
not_transient() { prop "$1" WM_TRANSIENT_FOR | grep -q 'not found'; }
transient_for() { [ "$(prop "$1" WM_TRANSIENT_FOR)" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$2")" ]; }
not_skipping_taskbar() { ! prop "$1" _NET_WM_STATE | grep -q SKIP_TASKBAR; }
visible_windows() { xdotool search --onlyvisible --pid "$COLORTOOL_PID" 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -eq 2 ]; }
# The dialog's client area as the screen shows it.
client_shot() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$COLORTOOL_WIN")
    e2e_screenshot screen.png
    convert screen.png -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

colortool_start "$program"
e2e_check "the dialog is transient for no other window" not_transient "$COLORTOOL_WIN"
e2e_check "it is a normal window" test "$(prop "$COLORTOOL_WIN" _NET_WM_WINDOW_TYPE)" = \
    "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL"
e2e_check "which taskbars do not leave out" not_skipping_taskbar "$COLORTOOL_WIN"

# Each key opens the dialog's menu; "a" picks the about entry, and the about
# box stays with the dialog that owns it.
about_from_menu() {
    e2e_key "$1"
    e2e_check "$1 $2 opens the dialog's menu" e2e_poll menu_open
    e2e_key a
    if about=$(e2e_wait_window '^バージョン情報 orbanelcolor$'); then
        e2e_check "its about entry opens the about box" true
        e2e_check "which is the dialog's" transient_for "$about" "$COLORTOOL_WIN"
        e2e_key Return
        e2e_check "and closes with OK" e2e_wait_no_window '^バージョン情報 orbanelcolor$'
    else
        e2e_check "its about entry opens the about box" false
    fi
    e2e_activate "$COLORTOOL_WIN"
}
for key in shift+F10 Menu alt+space; do
    about_from_menu "$key" "on the cancel button"
done
# (Shift+F10 and the Menu key in an edit box open the box's own menu.)
e2e_click_in "$COLORTOOL_WIN" 198 40
about_from_menu alt+space "in the red box"
e2e_check "the keys pressed no button" e2e_alive "$COLORTOOL_PID"
client_shot scale1.png
stop_tool

# The width of the ink (whatever differs from the dialog's background) in a
# rectangle of an image.
ink_width() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 20% -trim -format '%w' info:
}

# The desktop's scale: with Xft.dpi at 192, twice the size in pixels, texts
# included.
xrdb -merge <<<'Xft.dpi: 192'
colortool_start "$program"
client_shot scale2.png
read -r _ _ w h < <(e2e_geometry "$COLORTOOL_WIN")
e2e_check "at Xft.dpi 192 the dialog is twice its size (1120 x 650)" test "$w x $h" = "1120 x 650"
label1=$(ink_width scale1.png 40 30 110 25)
label2=$(ink_width scale2.png 80 60 220 50)
e2e_check "and the red label's text twice as wide ($label1, $label2 pixels)" \
    test $((label2 * 10)) -ge $((label1 * 18)) -a $((label2 * 10)) -le $((label1 * 22))
stop_tool

e2e_done
