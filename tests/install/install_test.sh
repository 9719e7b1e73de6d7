#!/usr/bin/env bash
# `cmake --install` of a build puts a program, its desktop entry, its metainfo,
# its icons and its manual page where a desktop finds them, and the data files
# pass their validators.
#   install_test.sh <build folder> <program> <application id>
set -uo pipefail
build=$1
program=$2
id=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/../support/checks.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
desktop=$prefix/share/applications/$id.desktop

check "$program is in bin/" test -x "$prefix/bin/$program"
check "the desktop entry is valid" desktop-file-validate "$desktop"
check "it starts the installed program in the per-user folder" \
    grep -qx "Exec=$program --user-folder" "$desktop"
# Menus search the names and keywords: both names of the clock find it.
searchable() { grep -E '^(Name|GenericName|Keywords)=' "$desktop" | grep -qw "$1"; }
check "a search for orbanel finds it" searchable orbanel
check "a search for OrbanelVesko finds it" searchable OrbanelVesko
check "its icon is the installed one" grep -qx "Icon=$id" "$desktop"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    check "the $size px icon is $size x $size" \
        test "$(identify -format '%w x %h' "$icon" 2>/dev/null)" = "$size x $size"
done
check "the scalable icon is an SVG drawing" grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
check "the manual page is there" test -s "$prefix/share/man/man1/$program.1"
check "the manual page reads without a warning" \
    test -z "$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$program.1" 2>&1 >/dev/null)"
# The only note allowed is about a top-level domain that the validator does
# not know, which the default web address (*.invalid) is.
metainfo_notes() {
    appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" |
        grep -E '^[EWIP]: ' | grep -v "cid-maybe-not-rdns $id\$"
}
check "the metainfo passes the pedantic validator" test -z "$(metainfo_notes)"
checks_end
