# shellcheck shell=bash
# Checks that report each result as a TAP-like line and go on, so that one
# run shows every failure; the script ends with `checks_end`, failing when
# any check did. Sourced by the shell tests.
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failures=$((failures + 1)); fi
}
checks_end() {
    exit $((failures > 0))
}
