#!/usr/bin/env bash
# orbanelframe writes a PNG of the given size from the files of the given
# folder, saying nothing but its path, also outside a desktop session; and
# refuses, in one line and with status 2, options it does not know and dates
# and sizes that do not exist.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Under the sanitizers, stderr must hold what the program says and no more.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

mkdir "$work/files"
printf '0\r\n0\r\n160\r\n0\r\n100\r\n' >"$work/files/orbanelcolor.ini"
"$tool" --date 2007-06-10 --time 10:08:30 --size 300x200 --folder "$work/files" \
    --output "$work/face.png" >/dev/null
# PNG signature, then the IHDR chunk with width and height.
[ "$(head -c 8 "$work/face.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(od -An -tu1 -j16 -N8 "$work/face.png" | tr -s ' ')" = " 0 0 1 44 0 0 0 200" ]

# Outside a desktop session there is no runtime folder (XDG_RUNTIME_DIR):
# the path alone is printed, and no folder of the program's is left behind.
mkdir "$work/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$tool" --folder "$work/files" --output "$work/quiet.png" \
    >"$work/out" 2>"$work/err"
if [ "$(cat "$work/out")" != "$work/quiet.png" ] || [ -s "$work/err" ] || [ -n "$(ls -A "$work/tmp")" ]; then
    echo "without XDG_RUNTIME_DIR it said more than its path, or left a folder:" >&2
    cat "$work/out" "$work/err" >&2
    ls -A "$work/tmp" >&2
    exit 1
fi

for bad in "--date 2007-02-30" "--time 24:00:00" "--size 0x10" "--size 10" "--colour red" "--date"; do
    status=0
    # shellcheck disable=SC2086
    "$tool" $bad --output "$work/bad.png" 2>"$work/err" || status=$?
    if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -q "^orbanelframe: .*${bad%% *}.*; usage: orbanelframe " "$work/err"; then
        echo "not refused in one usage line with status 2: $bad (status $status)" >&2
        cat "$work/err" >&2
        exit 1
    fi
done
[ ! -e "$work/bad.png" ]
echo "orbanelframe: ok"
