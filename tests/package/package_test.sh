#!/usr/bin/env bash
# The built Debian package, unpacked with dpkg-deb -x: its programs pass the
# command-line test run from there, and the package declares what they need
# and carries valid desktop entries, icons, manual pages and documents.
#   package_test.sh <folder of the package> <application id prefix>
# with the build's versions in ORBANEL_VERSION and ORBANELCOLOR_VERSION.
# Skipped (77) when no package has been built: ./scripts/package builds it.
set -uo pipefail
folder=$1
prefix=$2
debs=("$folder"/orbanel_*_*.deb)
deb=${debs[0]}
if [ ! -e "$deb" ]; then
    echo "no package in $folder: run ./scripts/package"
    exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
source "$(dirname "$0")/../support/checks.sh"
dpkg-deb -x "$deb" "$root" || exit 1
bin=$root/usr/bin
version=$(dpkg-deb -f "$deb" Version)
check "the package's version is the clock's" test "$version" = "$ORBANEL_VERSION"

check "the packaged programs pass the command-line test" \
    bash "$(dirname "$0")/../cli/cli_test.sh" "$bin/orbanel" "$bin/orbanelcolor" "$bin/orbanelframe"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in "fonts-unifont" "fonts-ipafont-gothic | fonts-vlgothic | fonts-noto-cjk" \
    "qt6-translations-l10n" "qt6-qpa-plugins" "libqt6widgets6"; do
    check "it depends on $needed" grep -qF "$needed" <<<"$depends"
done

share=$root/usr/share
for program in orbanel orbanelcolor; do
    id=$prefix.$program
    desktop=$share/applications/$id.desktop
    check "the $program desktop entry is valid" desktop-file-validate "$desktop"
    check "the $program desktop entry starts the packaged program" \
        test -x "$bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    check "its window is matched to its entry" \
        grep -qx "StartupWMClass=$program" "$desktop"
    check "its icon is there in every size" test "$(printf '%s\n' "$share"/icons/hicolor/*/apps/"$id".* | wc -l)" -eq 7
    check "its metainfo is there" test -s "$share/metainfo/$id.metainfo.xml"
    check "its entry carries the Japanese name" grep -q '^Name\[ja\]=OrbanelVesko' "$desktop"
    check "and so does its metainfo" grep -q '<name xml:lang="ja">' "$share/metainfo/$id.metainfo.xml"
done
for language in en ja; do
    check "the $language catalogue is there" test -s "$share/locale/$language/LC_MESSAGES/orbanel.mo"
done
for page in orbanel orbanelcolor orbanelframe; do
    check "the manual page of $page is there" test -s "$share/man/man1/$page.1.gz"
done
check "the copyright and changelog are there" \
    test -s "$share/doc/orbanel/copyright" -a -s "$share/doc/orbanel/changelog.gz"
checks_end
