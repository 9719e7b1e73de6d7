#!/usr/bin/env bash
# -geometry places the clock's window as it places any X11 program's:
# xlogo's, given the same value, under openbox (a frame) and with no window
# manager at all. Where the value gives a size both windows take it, and the
# whole frames must meet; where it gives only a place, the default sizes
# differ, and the edges it anchors must. The colour tool's dialog, which
# keeps its size, takes the place.
# Arguments: orbanel, orbanelcolor.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/clock.sh"
ORBANELCOLOR=$(realpath "$2")

# "left top right bottom" of window $1's frame, or of the window itself
# where it has none. The right and bottom edges lie just past the last pixel.
frame_edges() {
    local x y w h extents
    local -a margin=(0 0 0 0) # left, right, top, bottom
    read -r x y w h < <(e2e_geometry "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] && read -r -a margin <<<"$extents"
    echo "$((x - margin[0])) $((y - margin[2])) $((x + w + margin[1])) $((y + h + margin[3]))"
}

# The edges named (left, top, right, bottom), or the frame's width and
# height, of the edges "l t r b" given.
pick_edges() {
    local -a edge
    local name out=()
    read -r -a edge <<<"$1"
    for name in $2; do
        case $name in
            left) out+=("left=${edge[0]}") ;;
            top) out+=("top=${edge[1]}") ;;
            right) out+=("right=${edge[2]}") ;;
            bottom) out+=("bottom=${edge[3]}") ;;
            width) out+=("width=$((edge[2] - edge[0]))") ;;
            height) out+=("height=$((edge[3] - edge[1]))") ;;
        esac
    done
    echo "${out[*]}"
}

PROGRAM_EDGES="" XLOGO_EDGES=""
same_edges() {
    PROGRAM_EDGES=$(pick_edges "$(frame_edges "$program_win")" "$1")
    XLOGO_EDGES=$(pick_edges "$(frame_edges "$xlogo_win")" "$1")
    [ "$PROGRAM_EDGES" = "$XLOGO_EDGES" ]
}

# $1: where (with or without a window manager); $2: the program; $3: the
# value; $4: the edges that must meet.
check_geometry() {
    local where=$1 program=$2 geometry=$3 edges=$4 xlogo_pid program_pid
    # Without the X border of its own that xlogo takes by default, as the
    # programs have none (a window manager takes it away anyway). Without its
    # icon's bitmaps xlogo warns, which says nothing here.
    e2e_spawn xlogo -bw 0 -geometry "$geometry" 2>/dev/null
    xlogo_pid=$E2E_LAST_PID
    xlogo_win=$(e2e_wait_window '^xlogo$') || exit 1
    cd "$E2E_DIR" || exit 1
    e2e_spawn "$program" -geometry "$geometry"
    program_pid=$E2E_LAST_PID
    program_win=$(e2e_wait_window_of "$program_pid") || exit 1
    # Under load the window manager may still be framing either.
    e2e_check "$where, $(basename "$program") -geometry $geometry: the frame as xlogo's ($edges)" \
        e2e_poll same_edges "$edges"
    e2e_log "$where, $geometry: $(basename "$program") $PROGRAM_EDGES, xlogo $XLOGO_EDGES"
    kill "$program_pid" "$xlogo_pid"
    e2e_wait_exit "$program_pid"
    e2e_wait_exit "$xlogo_pid"
}

cases=(
    "+520+330|left top"
    "-0-0|right bottom"
    "-10+20|right top"
    "+10-20|left bottom"
    "-0+0|right top"
    # The size alone leaves each program its own place.
    "300x400|width height"
    "300x400+15+25|left top right bottom"
    "300x400-0-0|left top right bottom"
    "250x300-30+40|left top right bottom"
    "320x200+5-7|left top right bottom"
)
run_cases() {
    local entry
    for entry in "${cases[@]}"; do check_geometry "$1" "$ORBANEL" "${entry%%|*}" "${entry#*|}"; done
}

e2e_start_display
run_cases "under openbox"
for entry in "${cases[@]:0:5}"; do
    check_geometry "under openbox" "$ORBANELCOLOR" "${entry%%|*}" "${entry#*|}"
done
# With no window manager holding a connection, the server would start
# afresh each time the last program of a case ends, and refuse the next.
E2E_XVFB_ARGS=-noreset e2e_start_xvfb
run_cases "without a window manager"
e2e_done
