#!/usr/bin/env bash
# `cmake --install` of a build puts a program, its desktop entry, its metainfo
# and its icons where a desktop finds them, and the data files pass their
# validators.
#   install_test.sh <build folder> <program> <application id>
set -uo pipefail
build=$1
program=$2
id=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
desktop=$prefix/share/applications/$id.desktop

check "$program is in bin/" test -x "$prefix/bin/$program"
check "the desktop entry is valid" desktop-file-validate "$desktop"
check "it starts the installed program" grep -qx "Exec=$program" "$desktop"
check "its icon is the installed one" grep -qx "Icon=$id" "$desktop"
for size in 16 32 48; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    check "the $size px icon is $size x $size" \
        test "$(identify -format '%w x %h' "$icon" 2>/dev/null)" = "$size x $size"
done
check "the metainfo is valid" appstreamcli validate --no-net --explain \
    "$prefix/share/metainfo/$id.metainfo.xml"
exit $((failures > 0))
