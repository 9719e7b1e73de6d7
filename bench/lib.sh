# shellcheck shell=bash
# What the clock benchmarks share. Source it first thing from a bench script,
# with the script's arguments: the script then runs again on a session bus of
# its own, as programs on a desktop have one; the orbanel program is $1, else
# the release build, built first (bench/qt_floor.cpp's program is built
# always); the end-to-end helpers give private X displays on free numbers and
# stop and remove everything on exit; and the working folder is one of sample
# files that the clock reads.
#
#   ORBANEL_BENCH_WARMUP=70   seconds that the clocks run before they are measured
#   ORBANEL_BENCH_STARTS=7    starts of each clock timed to its first pixels
set -euo pipefail
BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$BENCH_ROOT/tests/e2e/lib.sh"
set +u # lib.sh's strictness is for tests
e2e_on_private_session_bus "$@"

BENCH_ORBANEL=${1:-}
targets=(qt_floor)
[ -n "$BENCH_ORBANEL" ] || targets+=(orbanel)
(cd "$BENCH_ROOT" && cmake --preset release >/dev/null &&
    cmake --build --preset release --target "${targets[@]}" >/dev/null)
BENCH_ORBANEL=$(realpath "${BENCH_ORBANEL:-$BENCH_ROOT/build/release/clock/window/orbanel}")
BENCH_QT_FLOOR=$BENCH_ROOT/build/release/bench/qt_floor
"$BENCH_ROOT/scripts/sample-files" "$E2E_DIR/files"
cd "$E2E_DIR/files"

# The clocks compared: orbanel; xclock, its second hand moving each second;
# conky as a text clock of the seconds, when it is installed; and qt-floor
# (bench/qt_floor.cpp), what any Qt clock costs before it draws anything.
bench_clocks() {
    if command -v conky >/dev/null; then
        echo orbanel xclock conky qt-floor
    else
        e2e_log "conky is not installed: measured without it (scripts/install-deps installs it)"
        echo orbanel xclock qt-floor
    fi
}

# Runs `$2...` with the command line of clock $1 added.
bench_with_clock() {
    local clock=$1
    shift
    case $clock in
    orbanel) "$@" "$BENCH_ORBANEL" ;;
    xclock) "$@" xclock -update 1 -geometry 300x300+500+100 ;;
    conky)
        # Conky's own default look, in a window of its own, with the time alone.
        cat >"$E2E_DIR/conky.conf" <<'EOF'
conky.config = {
    out_to_x = true, out_to_console = false, own_window = true, own_window_type = 'normal',
    background = false, double_buffer = true, use_xft = true, font = 'DejaVu Sans Mono:size=12',
    alignment = 'top_left', gap_x = 60, gap_y = 60, update_interval = 1.0,
}
conky.text = [[${time %H:%M:%S}]]
EOF
        "$@" conky -c "$E2E_DIR/conky.conf"
        ;;
    qt-floor) "$@" "$BENCH_QT_FLOOR" ;;
    *) return 1 ;;
    esac
}

# Lets the clocks started run for ORBANEL_BENCH_WARMUP seconds: their costs
# keep falling for minutes while the caches fill.
bench_warm_up() {
    local seconds=${ORBANEL_BENCH_WARMUP:-70}
    e2e_log "warming up for ${seconds}s"
    sleep "$seconds"
}

# CPU time in nanoseconds of all the threads of process $1. (Summed in awk's
# doubles, exact far beyond the 2^31 at which its %d stops.)
bench_cpu_ns() {
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

bench_rss_anon_kb() { awk '/^RssAnon:/ { print $2 }' /proc/"$1"/status; }

# KB of memory that process $1 touches in a second (its code, libraries, heap
# and pictures): the pages marked referenced a second after the marks were
# cleared, the median of three seconds. Where each page touched after a sleep
# is dear to reach again, as on this project's virtual machines, a wake-up
# costs about what it touches: a clock that sleeps a second finds its pages
# cold every time. The marks of a library's page are also set when another
# process starts and maps it, so nothing is started while a second is
# watched. Clearing the marks makes the process pay for its pages again, so
# this comes after the CPU is measured.
bench_touched_kb() {
    /usr/bin/python3 - "$1" <<'EOF'
import statistics, sys, time
pid = sys.argv[1]
def touched_kb():
    with open(f"/proc/{pid}/smaps") as smaps:
        return sum(int(line.split()[1]) for line in smaps if line.startswith("Referenced:"))
seconds = []
for _ in range(3):
    with open(f"/proc/{pid}/clear_refs", "w") as marks:
        marks.write("1")
    time.sleep(1)
    seconds.append(touched_kb())
print(statistics.median(seconds))
EOF
}

# "median minimum maximum" of the numbers on standard input, one a line.
bench_stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (!NR) exit 1
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}

# Times the start of each clock named to its first pixels on the screen,
# ORBANEL_BENCH_STARTS times, the clocks taking turns, on an X display of
# their own without a window manager; prints "clock ms" for each start.
bench_first_paints() {
    local start clock ms
    e2e_start_xvfb
    for ((start = 1; start <= ${ORBANEL_BENCH_STARTS:-7}; start++)); do
        for clock in "$@"; do
            ms=$(bench_with_clock "$clock" /usr/bin/python3 "$BENCH_ROOT/bench/first_paint.py" \
                2>>"$E2E_DIR/clocks.log") || {
                e2e_log "$clock showed nothing; its messages:"
                cat "$E2E_DIR/clocks.log" >&2
                exit 1
            }
            echo "$clock $ms"
        done
    done
}
