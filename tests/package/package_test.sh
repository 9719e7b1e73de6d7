#!/usr/bin/env bash
# The built Debian package, unpacked with dpkg-deb -x and run from there: each
# program answers --help and --version without a display, refuses an unknown
# option, says in one line that it cannot open a missing display, and warns
# once when no font has Japanese; the package declares what the programs
# need and carries valid desktop entries, icons and manual pages.
#   package_test.sh <folder of the package> <application id prefix>
# Skipped (77) when no package has been built: ./scripts/package builds it.
set -uo pipefail
folder=$1
prefix=$2
deb=$(ls "$folder"/orbanel_*_*.deb 2>/dev/null | head -n1)
if [ -z "$deb" ]; then
    echo "no package in $folder: run ./scripts/package"
    exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failures=$((failures + 1)); fi
}
dpkg-deb -x "$deb" "$root" || exit 1
bin=$root/usr/bin
# The programs' own choice of platform, and no display at all.
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$root/.runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

version=$(dpkg-deb -f "$deb" Version)
check "the package's version is the clock's" test "$version" = 2.0.6.2
check "the clock tells its version" test "$("$bin/orbanel" --version)" = "orbanel 2.0.6.2"
check "the colour tool tells its version" \
    test "$("$bin/orbanelcolor" --version)" = "orbanelcolor 1.0.0.2"
check "orbanelframe tells the clock's version" \
    test "$("$bin/orbanelframe" --version)" = "orbanelframe 2.0.6.2"

# `run expected-status program args...`: runs it with stdout and stderr kept.
run() {
    local expected=$1 status
    shift
    "$@" >"$root/out" 2>"$root/err"
    status=$?
    [ "$status" -eq "$expected" ] || { echo "  $* exited $status" >&2; return 1; }
}
one_line() { [ "$(wc -l <"$1")" -eq 1 ] && grep -qE -- "$2" "$1"; }

for program in orbanel orbanelcolor orbanelframe; do
    check "$program --help answers without a display" run 0 "$bin/$program" --help
    check "$program --help shows the usage" grep -qi '^usage: ' "$root/out"
    check "$program refuses an unknown option with status 2" run 2 "$bin/$program" --bogus
    check "$program says so in one usage line" one_line "$root/err" "--bogus.*usage: $program "
done
for program in orbanel orbanelcolor; do
    check "$program without a display fails with status 1" run 1 "$bin/$program"
    check "$program says in one line that there is no display" \
        one_line "$root/err" "^$program: cannot open display: DISPLAY is not set$"
    check "$program with a display that does not answer fails with status 1" \
        run 1 env DISPLAY=:4095 "$bin/$program"
    check "$program names the display it could not open" \
        one_line "$root/err" "^$program: cannot open display :4095$"
    check "$program --user-folder without a display still fails with status 1" \
        run 1 env HOME="$root/home" "$bin/$program" --user-folder
done

# Fonts without Japanese: each program says so once and goes on.
mkdir -p "$root/fonts"
cat >"$root/fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$root/fonts/cache</cachedir>
</fontconfig>
CONF
warning="no installed font has Japanese characters.*install fonts-ipafont-gothic"
check "orbanelframe warns once when no font has Japanese, and paints" \
    run 0 env FONTCONFIG_FILE="$root/fonts/fonts.conf" QT_QPA_PLATFORM=offscreen \
    "$bin/orbanelframe" --output "$root/frame.png"
check "the warning is one line that names the package" one_line "$root/err" "^orbanelframe: $warning"
# The windowed programs run until closed: the warning is awaited, then they end.
warns_once_and_runs() {
    local program=$1 pid deadline=$((SECONDS + 60))
    FONTCONFIG_FILE="$root/fonts/fonts.conf" QT_QPA_PLATFORM=offscreen HOME="$root/home" \
        "$bin/$program" --user-folder 2>"$root/err" &
    pid=$!
    until grep -q "$warning" "$root/err" || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
    sleep 1 # for a second warning, were there one
    kill -0 "$pid" 2>/dev/null && kill "$pid"
    wait "$pid"
    [ "$(grep -c "$warning" "$root/err")" -eq 1 ]
}
for program in orbanel orbanelcolor; do
    check "$program warns once when no font has Japanese and keeps running" \
        warns_once_and_runs "$program"
done
check "with the usual fonts there is no warning" \
    run 0 env QT_QPA_PLATFORM=offscreen "$bin/orbanelframe" --output "$root/frame.png"
check "... not a word on stderr" test ! -s "$root/err"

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
    check "its icon is there in every size" test "$(ls "$share"/icons/hicolor/*/apps/"$id".* | wc -l)" -eq 7
    check "its metainfo is there" test -s "$share/metainfo/$id.metainfo.xml"
done
for page in orbanel orbanelcolor orbanelframe; do
    check "the manual page of $page is there" test -s "$share/man/man1/$page.1.gz"
done
check "the copyright and changelog are there" \
    test -s "$share/doc/orbanel/copyright" -a -s "$share/doc/orbanel/changelog.gz"
exit $((failures > 0))
