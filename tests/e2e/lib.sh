# shellcheck shell=bash
# End-to-end test helpers: real programs on a private Xvfb display with a
# window manager, driven and read as a user would. Source it from a bash test
# script; everything it starts is stopped, and its folder removed, on exit.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display                       # Xvfb 1024x768 (or E2E_SCREEN, e.g. 1600x1200x24)
#                                           # + openbox; exports DISPLAY; the server's pid
#                                           # in E2E_XVFB_PID
#   e2e_start_xvfb                          # the Xvfb alone, pid in E2E_LAST_PID too
#   e2e_start_weston 3060a0                 # or: a headless Wayland compositor, 1024x768 on a
#                                           # desktop of that colour (E2E_DESKTOP: "r,g,b"),
#                                           # with XWayland; exports WAYLAND_DISPLAY, DISPLAY
#   cd "$E2E_DIR"                           # a fresh folder for the test's files
#   e2e_spawn prog args...                  # runs in the background; pid in E2E_LAST_PID
#   win=$(e2e_wait_window '^title$')        # polls (10 s) for a visible window by name
#   win=$(e2e_wait_window_of "$pid")        # ... or by its process
#   e2e_title "$win"                        # its _NET_WM_NAME, UTF-8
#   e2e_click_in "$win" 20 30 3             # right click at (20, 30) of its client area
#   e2e_key Escape                          # keys to the focused window (xdotool names)
#   e2e_bind_keys 'café 予定表'; e2e_type 'café' # a text typed there; its characters beyond
#                                           # ASCII bound to keys before the program starts
#   e2e_poll e2e_focused "$win"             # until the window has the keyboard focus
#   e2e_screenshot shot.png                 # the whole screen as seen (Weston's output under Weston)
#   e2e_pixel shot.png 100 200              # prints "r,g,b"
#   e2e_window_shows "$win" shot.png 500 0,0,200   # more than 500 pixels of that colour in
#                                           # the window, on a screenshot taken now
#   e2e_window_is_picture "$win" frame.png  # its client area as that picture, pixel for pixel
#   e2e_log_presses -rv -geometry 700x650+0+0   # a black window of xev's, or -id "$win":
#   before=$(e2e_presses); ...; e2e_poll e2e_pressed_since "$before"   # presses on it
#   e2e_poll e2e_pixel_shows 100 200 0,0,200    # that colour there, to a compositor's rounding
#   e2e_wait_settled "$win"                 # until its place and size hold for a second
#   e2e_find_color shot.png x y w h 0,0,200 # prints "x y" of a pixel of that colour
#   e2e_over 155 255,255,255 0,0,0          # prints "r,g,b" of a colour at 155/255 over another
#   e2e_spawn env FAKETIME='@2007-06-15 12:00:00 x60' LD_PRELOAD="$(e2e_faketime_lib)" prog
#                                           # the date set and time sped up, same pid
#   e2e_wait_shown '^title$'; e2e_wait_no_window '^title$'   # succeed or fail only
#   e2e_wait_gone "$win"; e2e_wait_exit "$pid"
#   e2e_wakeups "$pid"                      # its threads' voluntary context switches so far
#   e2e_check "what should hold" test-command args...   # counts failures, goes on
#   e2e_on_private_session_bus "$@"         # first thing: the rest runs on a session bus
#                                           # of its own (for the accessibility bus)
#   e2e_poll e2e_tree_reads "$pid" "$expected"   # what a screen reader sees, in tree.txt
#   e2e_language_of en_US.UTF-8             # the language the programs read in there: en
#   e2e_no_japanese file...                 # no kana, kanji or full-width form in them
#   e2e_done                                # exit status: 0 when every check held
#
# Waits poll and give up after E2E_TIMEOUT seconds (default 10). With
# E2E_KEEP=1 the folder (screenshots included) is kept and its path printed.

set -uo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_SEEN=""
E2E_PIDS=()
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-e2e-XXXXXX")
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export XDG_RUNTIME_DIR="$E2E_DIR/.runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# xprop prints names in the locale's code set.
export LC_ALL=C.UTF-8

e2e_log() { echo "e2e: $*" >&2; }

e2e_cleanup() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true # already gone
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        e2e_log "kept $E2E_DIR"
    else
        rm -rf "$E2E_DIR"
    fi
    # The folder of the run before e2e_on_private_session_bus, if any.
    rm -rf "${E2E_PRIVATE_BUS:-}"
}
trap e2e_cleanup EXIT

# Polls `command args...` every 0.1 s until it succeeds; fails after
# E2E_TIMEOUT seconds.
e2e_poll() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

e2e_spawn() {
    "$@" &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# Xvfb on a display number of the server's choosing (-displayfd picks one that
# is free, so that runs side by side never race for a number): exports
# DISPLAY; its pid in E2E_XVFB_PID and E2E_LAST_PID.
e2e_start_xvfb() {
    local displayFile log extra
    displayFile=$(mktemp "$E2E_DIR/.display.XXXXXX")
    log=$displayFile.log
    # E2E_XVFB_ARGS: more of the server's options, e.g. "-extension MIT-SHM".
    read -r -a extra <<<"${E2E_XVFB_ARGS:-}"
    e2e_spawn Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp "${extra[@]}" \
        3>"$displayFile" 2>"$log"
    # shellcheck disable=SC2034 # for the tests to read
    E2E_XVFB_PID=$E2E_LAST_PID
    if ! e2e_poll test -s "$displayFile"; then
        e2e_log "Xvfb did not start"
        cat "$log" >&2
        exit 1
    fi
    DISPLAY=":$(head -n1 "$displayFile")"
    export DISPLAY
}

e2e_start_display() {
    e2e_start_xvfb
    # Windows mapped while openbox is still starting up can stay unmanaged and
    # unmapped; openbox runs the startup command once it is ready for them.
    rm -f "$E2E_DIR/.wm-ready" # from a display started before
    openbox --sm-disable --startup "touch $E2E_DIR/.wm-ready" >"$E2E_DIR/.openbox.log" 2>&1 &
    E2E_PIDS+=("$!")
    if ! e2e_poll test -e "$E2E_DIR/.wm-ready"; then
        e2e_log "openbox did not start"
        cat "$E2E_DIR/.openbox.log" >&2
        exit 1
    fi
}

# Weston, headless, drawing with the CPU so that screenshots can be taken
# (its --debug lets weston-screenshooter ask), with XWayland, on a desktop of
# one colour ($1, hex RGB) and no panel.
e2e_start_weston() {
    local tool
    for tool in weston weston-screenshooter Xwayland; do
        command -v "$tool" >/dev/null || { e2e_log "$tool is missing"; exit 1; }
    done
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\n' \
        "$1" >"$E2E_DIR/.weston.ini"
    export WAYLAND_DISPLAY=orbanel-e2e-$$
    E2E_WESTON=1
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --xwayland --debug \
        --config="$E2E_DIR/.weston.ini" --socket="$WAYLAND_DISPLAY" >"$E2E_DIR/.weston.log" 2>&1 &
    E2E_PIDS+=("$!")
    # XWayland's display number is weston's choice, told in its log.
    weston_x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_DIR/.weston.log"; }
    weston_x_ready() { [ -n "$(weston_x_display)" ]; }
    if ! e2e_poll weston_x_ready; then
        e2e_log "weston did not start"
        cat "$E2E_DIR/.weston.log" >&2
        exit 1
    fi
    export DISPLAY
    DISPLAY=$(weston_x_display)
    # The desktop is drawn once the shell's client is up.
    E2E_DESKTOP=$(printf '%d,%d,%d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}")
    desktop_drawn() {
        e2e_screenshot "$E2E_DIR/.desktop.png" &&
            [ "$(e2e_pixel "$E2E_DIR/.desktop.png" 1000 700)" = "$E2E_DESKTOP" ]
    }
    if ! e2e_poll desktop_drawn; then
        e2e_log "weston's desktop is not drawn"
        exit 1
    fi
}

# What a person sees: under Weston its output, composited (XWayland's root
# window holds no window's pixels), else the X screen.
e2e_screenshot() {
    if [ -z "${E2E_WESTON:-}" ]; then
        import -window root "$1"
        return
    fi
    local shots="$E2E_DIR/.shots"
    rm -rf "$shots" && mkdir -p "$shots"
    (cd "$shots" && timeout 10 weston-screenshooter) && mv "$shots"/*.png "$1"
}

# Runs the test script again, with its arguments, under a session bus of its
# own, which ends with it: the accessibility bus and its registry start there
# when first asked for, apart from any desktop session. Call it first. The
# bus's services keep their sockets in this run's runtime folder (the
# accessibility bus at at-spi/bus there): without one they would all take
# ~/.cache/at-spi/bus, where tests side by side take each other's bus away.
# The script run again has a folder of its own and removes this one at exit.
e2e_on_private_session_bus() {
    [ -n "${E2E_PRIVATE_BUS:-}" ] && return 0
    E2E_PRIVATE_BUS=$E2E_DIR exec dbus-run-session -- bash "$0" "$@"
}

# Prints the id of the first visible window whose name matches the extended
# regular expression; fails when none shows within E2E_TIMEOUT seconds.
e2e_wait_window() {
    local found=""
    e2e_find_window() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$found" ]; }
    if ! e2e_poll e2e_find_window "$1"; then
        e2e_log "no window named /$1/"
        return 1
    fi
    echo "$found"
}

# Prints the id of the first visible window of process $1.
e2e_wait_window_of() {
    local found=""
    e2e_find_window_of() { found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1) && [ -n "$found" ]; }
    if ! e2e_poll e2e_find_window_of "$1"; then
        e2e_log "no window of process $1"
        return 1
    fi
    echo "$found"
}

e2e_window_shown() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }

# Succeeds when a visible window matches the name within E2E_TIMEOUT seconds.
e2e_wait_shown() { e2e_poll e2e_window_shown "$1"; }

# Succeeds when no visible window matches the name within E2E_TIMEOUT seconds.
e2e_wait_no_window() {
    e2e_window_hidden() { ! e2e_window_shown "$1"; }
    e2e_poll e2e_window_hidden "$1"
}

e2e_wait_gone() {
    e2e_window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
    e2e_poll e2e_window_gone "$1"
}

e2e_wait_exit() {
    e2e_process_gone() { ! kill -0 "$1" 2>/dev/null; }
    e2e_poll e2e_process_gone "$1"
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# Wake-ups of process $1: the voluntary context switches of all its threads,
# each a sleep it woke from. (Involuntary ones are preemptions.)
e2e_wakeups() {
    { cat /proc/"$1"/task/*/status 2>/dev/null || true; } |
        awk '/^voluntary_ctxt_switches:/ { sum += $2 } END { printf "%.0f\n", sum }'
}

# The window's name as the window manager shows it: _NET_WM_NAME, else WM_NAME.
e2e_title() {
    xprop -id "$1" _NET_WM_NAME WM_NAME | sed -n 's/^[_A-Z]*NAME([_A-Z0-9]*) = "\(.*\)"$/\1/p' | head -n1
}

# Prints a 32-bit CARDINAL property of the window, in decimal; empty if unset.
e2e_cardinal() {
    xprop -id "$1" "$2" | sed -n 's/^.*(CARDINAL) = \([0-9]*\)$/\1/p'
}

# Prints "X Y WIDTH HEIGHT" of the window's client area on the screen. (Under a
# window manager that frames windows, xdotool's getwindowgeometry adds the
# frame's offset twice; xwininfo's absolute corner is the client area's.)
e2e_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}

# (No --sync: it waits for a pointer motion that never comes when the pointer
# is there already. The server takes the move before the click anyway.)
e2e_click_at() {
    xdotool mousemove "$1" "$2" click "${3:-1}"
}

# Clicks at (x, y) of the window's client area, with button $4 (default 1).
e2e_click_in() {
    local x y
    read -r x y _ < <(e2e_geometry "$1")
    e2e_click_at $((x + $2)) $((y + $3)) "${4:-1}"
}

e2e_key() { xdotool key --clearmodifiers "$@"; }
# The characters beyond ASCII in $1, one a line, each once.
e2e_beyond_ascii() { printf '%s' "$1" | grep -o '[^ -~]' | sort -u; }
# Binds the characters of $1 that the keyboard map lacks (kanji, accented
# letters) to spare keys of their own, for good, for e2e_type. Call it before
# the program that is typed to starts: a program reads a changed map at a time
# of its own, which nothing outside it can see.
E2E_BOUND_KEYS=""
e2e_bind_keys() {
    local spare char code i=0
    read -r -a spare < <(xmodmap -pke | awk 'NF == 3 && $2 >= 100 { print $2 }' | tr '\n' ' ')
    while IFS= read -r char; do
        [[ $E2E_BOUND_KEYS == *"$char"* ]] && continue
        code=$(printf '%s' "$char" | iconv -f UTF-8 -t UTF-32BE | od -An -tx1 | tr -d ' \n')
        xmodmap -e "keycode ${spare[i]} = $(printf 'U%X' $((16#$code)))" || return 1
        E2E_BOUND_KEYS+=$char
        i=$((i + 1))
    done < <(e2e_beyond_ascii "$1")
}
# Types a text. (xdotool types a character that the keyboard map lacks by
# binding it to a spare key and unbinding it right after the key press,
# before the program may have read the map: such characters must be bound
# with e2e_bind_keys first.)
e2e_type() {
    local char
    while IFS= read -r char; do
        [[ $E2E_BOUND_KEYS == *"$char"* ]] && continue
        e2e_log "e2e_type: \"$char\" has no key; bind it with e2e_bind_keys before the program starts"
        return 1
    done < <(e2e_beyond_ascii "$1")
    xdotool type --clearmodifiers --delay 20 "$1"
}
e2e_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
e2e_activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1; }

e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Prints "r,g,b": colour $2 ("r,g,b") at opacity $1 of 255 over colour $3, as
# a compositor blends it.
e2e_over() {
    local -a top under
    local c out=()
    IFS=, read -r -a top <<<"$2"
    IFS=, read -r -a under <<<"$3"
    for c in 0 1 2; do out+=($(((top[c] * $1 + under[c] * (255 - $1) + 127) / 255))); done
    (IFS=,; echo "${out[*]}")
}

# Counts the pixels of the colours "r,g,b" given from $6 on in the rectangle
# (x, y, width, height).
e2e_count_color() {
    local image=$1 crop="$4x$5+$2+$3" color count sum=0
    shift 5
    for color in "$@"; do
        count=$(convert "$image" -crop "$crop" +repage -fill black +opaque "rgb($color)" -fill white \
            -opaque "rgb($color)" -format '%[fx:round(mean*w*h)]' info:) || return 1
        sum=$((sum + count))
    done
    echo "$sum"
}

# Succeeds when a screenshot taken now, saved as $2, shows more than $3 pixels
# of the colours "r,g,b" given from $4 on in the client area of window $1
# (where it is now: a window manager may still be framing or moving it).
e2e_window_shows() {
    local win=$1 shot=$2 least=$3 x y w h
    shift 3
    read -r x y w h < <(e2e_geometry "$win")
    e2e_screenshot "$shot" && [ "$(e2e_count_color "$shot" "$x" "$y" "$w" "$h" "$@")" -gt "$least" ]
}

# Succeeds when a screenshot taken now shows the client area of window $1
# pixel for pixel as the picture $2: what was shown is left in shown.png.
e2e_window_is_picture() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    e2e_screenshot "$E2E_DIR/screen.png" &&
        convert "$E2E_DIR/screen.png" -crop "${w}x${h}+$x+$y" +repage "$E2E_DIR/shown.png" &&
        [ "$(compare -metric AE "$E2E_DIR/shown.png" "$2" null: 2>&1)" = 0 ]
}

# Logs the buttons pressed on a window, for e2e_presses, through xev with the
# arguments given: `-id WINDOW` for another program's window, or
# `-rv -geometry WxH+X+Y` for a black window of xev's own ("Event Tester").
e2e_log_presses() { e2e_spawn xev "$@" -event button >"$E2E_DIR/.presses.log"; }
e2e_presses() { grep -c '^ButtonPress' "$E2E_DIR/.presses.log"; }
e2e_pressed_since() { [ "$(e2e_presses)" -gt "$1" ]; }

# Succeeds when the pixel at ($1, $2) of a screenshot taken now is within 2
# of "r,g,b" $3 in every channel, as a compositor rounds; the colour seen is
# left in E2E_SEEN, for the check's message.
e2e_pixel_shows() {
    local shot="$E2E_DIR/.pixel.png" c
    local -a got want
    e2e_screenshot "$shot" || return 1
    E2E_SEEN=$(e2e_pixel "$shot" "$1" "$2")
    IFS=, read -r -a got <<<"$E2E_SEEN"
    IFS=, read -r -a want <<<"$3"
    for c in 0 1 2; do
        [ $((got[c] - want[c])) -le 2 ] && [ $((want[c] - got[c])) -le 2 ] || return 1
    done
}

# Succeeds once window $1's place and size have held for a second: a window
# manager may frame a window anew, and move it, after it shows or is raised.
e2e_wait_settled() {
    e2e_settled() {
        local before
        before=$(e2e_geometry "$1")
        sleep 1
        [ "$(e2e_geometry "$1")" = "$before" ]
    }
    e2e_poll e2e_settled "$1"
}

# Prints "x y" (screen coordinates) of the first pixel of colour "r,g,b" in
# the rectangle (x, y, width, height); fails when there is none.
e2e_find_color() {
    local hex r g b
    IFS=, read -r r g b <<<"$6"
    hex=$(printf '#%02X%02X%02X' "$r" "$g" "$b")
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v hex="$hex" -v x0="$2" -v y0="$3" -F'[,: ]+' \
            '$0 ~ hex { print x0 + $1, y0 + $2; found = 1; exit } END { exit !found }'
}

# The libfaketime library to preload. Preloading (rather than the faketime
# wrapper, which forks) keeps the program's pid, which xdotool needs. Under
# AddressSanitizer the sanitizer must be told not to insist on coming first.
e2e_faketime_lib() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1; do
        [ -e "$lib" ] && echo "$lib" && return 0
    done
    e2e_log "libfaketime not found"
    return 1
}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Reads what a screen reader finds of process $1 into tree.txt in $E2E_DIR;
# succeeds when its part below the application (past the first line), put
# through the filter command given after $2, if any, is $2. The registry
# learns of a program's objects as the program announces them: poll it.
e2e_tree_reads() {
    local pid=$1 expected=$2
    shift 2
    /usr/bin/python3 "$E2E_LIB/atspi_tree.py" --timeout "$E2E_TIMEOUT" "$pid" >"$E2E_DIR/tree.txt" &&
        [ "$(tail -n +2 "$E2E_DIR/tree.txt" | "${@:-cat}")" = "$expected" ]
}

# The language that the programs' texts read in under locale $1: "ja", their
# own, under a Japanese locale and under C or POSIX; "en" under any other,
# English standing in for a language without a translation of its own.
e2e_language_of() {
    case $1 in
        C | C.* | POSIX | ja_* | ja) echo ja ;;
        *) echo en ;;
    esac
}

# Succeeds when the files hold no Japanese character: no kana, no CJK
# ideograph or punctuation (the ideographic space), none of the full-width
# forms (１０, ～). (A file that cannot be read fails.)
e2e_no_japanese() {
    LC_ALL=C.UTF-8 grep -qP '[\x{3000}-\x{30FF}\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF00}-\x{FFEF}]' "$@"
    [ $? -eq 1 ]
}

# The checks of every shell test, under the names these scripts use.
# shellcheck source=../support/checks.sh
source "$E2E_LIB/../support/checks.sh"
e2e_check() { check "$@"; }

e2e_done() {
    [ "$failures" -eq 0 ] || e2e_log "$failures check(s) failed"
    checks_end
}
