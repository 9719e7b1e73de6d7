# shellcheck shell=bash
# What the clock benchmarks share. Source it from a bench script, with the
# script's arguments: it takes the orbanel program ($1, else the release
# build, built first) into BENCH_ORBANEL, and brings in the end-to-end
# helpers (private displays, everything stopped and removed on exit).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BENCH_ORBANEL=${1:-}
if [ -z "$BENCH_ORBANEL" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target orbanel >/dev/null
    BENCH_ORBANEL=build/release/clock/window/orbanel
fi
BENCH_ORBANEL=$(realpath "$BENCH_ORBANEL")

source tests/e2e/lib.sh
set +u # lib.sh's strictness is for tests

# CPU time in nanoseconds of all the threads of process $1.
bench_cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'; }
