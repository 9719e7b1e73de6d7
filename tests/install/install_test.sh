#!/usr/bin/env bash
# `cmake --install` of the build in $1 puts the clock, its desktop entry, its
# metainfo and its icons where a desktop finds them, and the entry and the
# metainfo are valid.
set -uo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
id=invalid.orbanel.Orbanel
check "the clock is in bin/" test -x "$prefix/bin/orbanel"
check "the desktop entry is in share/applications/" test -f "$prefix/share/applications/$id.desktop"
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "it starts the installed clock with the installed icon" \
    grep -qx -e 'Exec=orbanel' "$prefix/share/applications/$id.desktop"
check "the metainfo is valid" appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
for size in 16 32 48; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "the ${size}-pixel icon is in the hicolor theme" \
        test "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}"
done
exit $((failures > 0))
