#!/usr/bin/env bash
# What each program does with its command line before it needs a display:
# --help and --version answer, an unknown option is refused in one usage line
# with status 2 (the X toolkit's options are left for the toolkit); a missing
# display is told in one line with status 1; and without a font that has
# Japanese, or without GNU Unifont, each says so once and goes on.
#   cli_test.sh <orbanel> <orbanelcolor> <orbanelframe>
# with the build's versions in ORBANEL_VERSION and ORBANELCOLOR_VERSION.
set -uo pipefail
declare -A path=([orbanel]=$1 [orbanelcolor]=$2 [orbanelframe]=$3)
work=$(mktemp -d "${TMPDIR:-/tmp}/orbanel-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/checks.sh"
# The programs' own choice of platform, and no display at all.
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/.runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Under the sanitizers, stderr must hold what the programs say and no more.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

check "the clock tells its version" \
    test "$("${path[orbanel]}" --version)" = "orbanel $ORBANEL_VERSION"
check "the colour tool tells its version" \
    test "$("${path[orbanelcolor]}" --version)" = "orbanelcolor $ORBANELCOLOR_VERSION"
check "orbanelframe tells the clock's version" \
    test "$("${path[orbanelframe]}" --version)" = "orbanelframe $ORBANEL_VERSION"

# `run expected-status program args...`: runs it with stdout and stderr kept.
run() {
    local expected=$1 status
    shift
    "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq "$expected" ] || { echo "  $* exited $status" >&2; return 1; }
}
# The options under "Options:", --help and --version last, each name followed
# by its text, all texts (continued lines too) starting in one column.
options_listed() {
    awk '/^Options:$/ { listed = 1; next }
        listed && /^  -/ {
            rest = substr($0, 3); gap = index(rest, "  ")
            if (!gap) exit 1
            name[++n] = substr(rest, 1, gap - 1)
            match(substr(rest, gap), /^ +/); column = 2 + gap - 1 + RLENGTH
        }
        listed && /^   / { match($0, /^ +/); column = RLENGTH }
        listed && NF { if (!first) first = column; else if (column != first) exit 1 }
        END { exit !(n >= 2 && name[n - 1] == "-h, --help" && name[n] == "--version") }' "$1"
}
one_line() { [ "$(wc -l <"$1")" -eq 1 ] && grep -qE -- "$2" "$1"; }

for program in orbanel orbanelcolor orbanelframe; do
    check "$program --help answers without a display" run 0 "${path[$program]}" --help
    check "$program --help starts with its usage" \
        test "$(head -n1 "$work/out" | cut -d' ' -f1,2)" = "Usage: $program"
    check "$program --help lists its options as the others do" options_listed "$work/out"
    check "$program refuses an unknown option with status 2" run 2 "${path[$program]}" --bogus
    check "$program says so in one usage line" one_line "$work/err" "--bogus.*usage: $program "
done
for program in orbanel orbanelcolor; do
    check "$program without a display fails with status 1" run 1 "${path[$program]}"
    check "$program says in one line that there is no display" \
        one_line "$work/err" "^$program: cannot open display: DISPLAY is not set$"
    check "$program with a display that does not answer fails with status 1" \
        run 1 env DISPLAY=:4095 "${path[$program]}"
    check "$program names the display it could not open" \
        one_line "$work/err" "^$program: cannot open display :4095$"
    check "$program --user-folder without a display still fails with status 1" \
        run 1 env HOME="$work/home" "${path[$program]}" --user-folder
    run 0 "${path[$program]}" --help
    check "$program --help tells -display and -geometry" \
        test "$(grep -cE '^  -(display DISPLAY|geometry GEOMETRY) ' "$work/out")" -eq 2
    # The X toolkit's options are the toolkit's: -display names the display.
    check "$program -display with a display that does not answer fails with status 1" \
        run 1 "${path[$program]}" -display :4095 -geometry +520+330
    check "$program names the display that -display gave" \
        one_line "$work/err" "^$program: cannot open display :4095$"
    # A display named is an X display: no other kind is tried (Wayland's
    # library would add a line of its own without a runtime folder).
    check "$program -display with another display set fails with status 1" \
        run 1 env -u XDG_RUNTIME_DIR DISPLAY=:4094 "${path[$program]}" -display :4095
    check "... in one line, that names the display -display gave" \
        one_line "$work/err" "^$program: cannot open display :4095$"
    check "$program refuses -display without its value with status 2" \
        run 2 "${path[$program]}" -display
    check "$program says so in one usage line" one_line "$work/err" "no value for '-display'.*usage: "
done

# Fonts without Japanese or without GNU Unifont: each program names the
# package that is missing, once, and goes on.
fonts_conf() {
    mkdir -p "$work/fonts-$1"
    cat >"$work/fonts-$1/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$work/fonts-$1/cache</cachedir>
</fontconfig>
CONF
    echo "$work/fonts-$1/fonts.conf"
}
latin_only=$(fonts_conf latin /usr/share/fonts/truetype/dejavu)
no_unifont=$(fonts_conf no-unifont /usr/share/fonts/opentype/ipafont-gothic)
japanese="no installed font has Japanese characters.*install fonts-ipafont-gothic"
unifont="GNU Unifont is not installed.*corners.*install fonts-unifont$"
check "orbanelframe warns when no font has Japanese and Unifont is missing, and paints" \
    run 0 env FONTCONFIG_FILE="$latin_only" QT_QPA_PLATFORM=offscreen \
    "${path[orbanelframe]}" --output "$work/frame.png"
check "each warning is one line that names its package" \
    test "$(grep -c "^orbanelframe: $japanese" "$work/err")/$(grep -c "^orbanelframe: $unifont" \
        "$work/err")/$(wc -l <"$work/err")" = 1/1/2
check "orbanelframe warns when only Unifont is missing, and paints" \
    run 0 env FONTCONFIG_FILE="$no_unifont" QT_QPA_PLATFORM=offscreen \
    "${path[orbanelframe]}" --output "$work/frame.png"
check "in one line that names fonts-unifont" one_line "$work/err" "^orbanelframe: $unifont"
# The windowed programs run until closed: the warnings are awaited, then they end.
warns_once_and_runs() {
    local program=$1 pid deadline=$((SECONDS + 60))
    FONTCONFIG_FILE="$latin_only" QT_QPA_PLATFORM=offscreen HOME="$work/home" \
        "${path[$program]}" --user-folder 2>"$work/err" &
    pid=$!
    until grep -q "$unifont" "$work/err" || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
    sleep 1 # for a second warning, were there one
    kill -0 "$pid" 2>/dev/null && kill "$pid"
    wait "$pid"
    [ "$(grep -c "$japanese" "$work/err")/$(grep -c "$unifont" "$work/err")" = 1/1 ]
}
for program in orbanel orbanelcolor; do
    check "$program warns once of each missing font and keeps running" \
        warns_once_and_runs "$program"
done
check "with the usual fonts there is no warning" \
    run 0 env QT_QPA_PLATFORM=offscreen "${path[orbanelframe]}" --output "$work/frame.png"
check "... not a word on stderr" test ! -s "$work/err"

checks_end
