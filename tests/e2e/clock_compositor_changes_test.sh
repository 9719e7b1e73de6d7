#!/usr/bin/env bash
# A compositing manager that starts and stops while the clock runs, in both
# modes: the clock started before any, the compositing manager started, then
# stopped, started again; a clock started under one, which then stops. In
# skeleton mode white always shows the window beneath and lets clicks through
# to it; in mist mode white is plain white without a compositing manager and
# blended with one, the window manager's frame blended too. No step shows a
# black or grey window. E2E_COMPOSITOR: xcompmgr (the default) or picom.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
case ${E2E_COMPOSITOR:-xcompmgr} in
xcompmgr) compositor=(xcompmgr) ;;
# Drawing with the CPU, as Xvfb has no GL, and with its own defaults only.
picom) compositor=(picom --backend xrender --config /dev/null) ;;
*) e2e_log "unknown compositing manager $E2E_COMPOSITOR" && exit 1 ;;
esac
e2e_start_display

# Beneath the clock, a window of one colour, whose button presses are logged.
# (What xlogo says of its icon and of picom's events is left in its log.)
backdrop_rgb=48,96,160
e2e_spawn xlogo -bg "#3060a0" -fg "#3060a0" -geometry 700x650+0+0 2>"$E2E_DIR/xlogo.log"
backdrop=$(e2e_wait_window '^xlogo$') || exit 1
e2e_log_presses -id "$backdrop"

# Whether a compositing manager owns the screen's selection.
compositing() {
    python3 -c 'import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_WM_CM_S0", 0)) else 1)'
}
start_compositor() {
    e2e_spawn "${compositor[@]}"
    compositor_pid=$E2E_LAST_PID
    e2e_poll compositing || { e2e_log "${compositor[0]} did not start" && exit 1; }
}
stop_compositor() {
    kill "$compositor_pid"
    e2e_wait_exit "$compositor_pid"
    ! compositing || { e2e_log "${compositor[0]} did not stop" && exit 1; }
}

# The clock at opacity 155 of 255 (transparency 50), in mode $1 (0 mist,
# 1 skeleton): CLOCK_WIN, and its client area x y w h once its size holds.
start_clock() {
    clock_write_lines orbanelcolor.ini 0 0 200 "$1" 50
    clock_start
    wait_placed
}
wait_placed() {
    e2e_wait_settled "$CLOCK_WIN"
    read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
}
stop_clock() {
    kill "$CLOCK_PID"
    e2e_wait_exit "$CLOCK_PID"
}

shot="$E2E_DIR/shot.png"
# Checks, under the name $1, that the pixel at ($2, $3) comes to show $4.
check_shows() {
    e2e_poll e2e_pixel_shows "$2" "$3" "$4"
    e2e_check "$1 (saw $E2E_SEEN)" test $? -eq 0
}
# Whether more than 500 pixels of the client area show "r,g,b" $1, to a
# step of rounding.
client_shows() {
    e2e_screenshot "$shot"
    [ "$(convert "$shot" -crop "${w}x$h+$x+$y" +repage -fuzz 1% -fill black +opaque "rgb($1)" \
        -fill white -opaque "rgb($1)" -format '%[fx:round(mean*w*h)]' info:)" -gt 500 ]
}

# What the clock shows in skeleton mode: its white shows the window beneath
# and a right click there reaches that window; the dial is $1. The window
# manager raises the window clicked; the clock comes back up.
skeleton_shows() {
    local white_x=$((x + w - 6)) white_y=$((y + 40)) before
    check_shows "$step: white shows the window beneath" "$white_x" "$white_y" "$backdrop_rgb"
    e2e_check "$step: the dial shows as $1" e2e_poll client_shows "$1"
    before=$(e2e_presses)
    e2e_click_at "$white_x" "$white_y" 3
    e2e_check "$step: a right click on white reaches the window beneath" \
        e2e_poll e2e_pressed_since "$before"
    e2e_activate "$CLOCK_WIN"
    wait_placed
}
skeleton_bare() { skeleton_shows 0,0,200; }
skeleton_composited() { skeleton_shows "$(e2e_over 155 0,0,200 "$backdrop_rgb")"; }

# What the clock shows in mist mode: its white and a spot of the window
# manager's title bar are $1 and $2.
mist_shows() {
    check_shows "$step: white shows as $1" $((x + w - 6)) $((y + 40)) "$1"
    check_shows "$step: the title bar shows as $2" $((x + 30)) $((y - 10)) "$2"
}
mist_bare() { mist_shows 255,255,255 "$title_rgb"; }
mist_composited() {
    mist_shows "$(e2e_over 155 255,255,255 "$backdrop_rgb")" "$(e2e_over 155 "$title_rgb" "$backdrop_rgb")"
}

for mode in skeleton mist; do
    line=$([ "$mode" = skeleton ] && echo 1 || echo 0)
    step="$mode, started before any compositing manager"
    start_clock "$line"
    if [ "$mode" = mist ]; then
        e2e_screenshot "$shot"
        title_rgb=$(e2e_pixel "$shot" $((x + 30)) $((y - 10)))
    fi
    "${mode}_bare"
    step="$mode, once ${compositor[0]} starts"
    start_compositor
    "${mode}_composited"
    step="$mode, once it stops"
    stop_compositor
    "${mode}_bare"
    step="$mode, once it starts again"
    start_compositor
    "${mode}_composited"
    stop_clock

    step="$mode, started under ${compositor[0]}"
    start_clock "$line"
    "${mode}_composited"
    step="$mode, started under it, once it stops"
    stop_compositor
    "${mode}_bare"
    stop_clock
done
e2e_done
