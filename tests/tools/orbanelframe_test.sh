#!/usr/bin/env bash
# orbanelframe writes a PNG of the given size from the files of the given
# folder, whichever encoding the schedule is in and however long its lines,
# with every character it holds and under a Japanese locale as under C, saying
# nothing but its path, also outside a desktop session; and refuses, in one
# line and with status 2, options it does not know and dates and sizes that do
# not exist.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The programs' own texts unless a check names a language.
export LC_ALL=C.UTF-8
unset LANGUAGE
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

# A face is the same whichever encoding the schedule was saved in.
paint_frame() { # paint_frame <folder> <output>
    "$tool" --date 2007-06-10 --time 10:08:30 --folder "$1" --output "$2" >/dev/null
}
schedule=$'誕生日 ｶﾞｽ～ ①\r\n1\r\n1\r\n2007\r\n06\r\n20\r\n～締切～ Cafe №\r\n1\r\n1\r\n2007\r\n12\r\n24\r\n'
for encoding in cp932 utf8 utf8-mark utf16le-mark utf16be-mark; do
    mkdir "$work/$encoding"
    case $encoding in
        cp932) printf '%s' "$schedule" | iconv -f UTF-8 -t CP932 ;;
        utf8) printf '%s' "$schedule" ;;
        utf8-mark) printf '\xef\xbb\xbf%s' "$schedule" ;;
        utf16le-mark) printf '\xff\xfe' && printf '%s' "$schedule" | iconv -f UTF-8 -t UTF-16LE ;;
        utf16be-mark) printf '\xfe\xff' && printf '%s' "$schedule" | iconv -f UTF-8 -t UTF-16BE ;;
    esac >"$work/$encoding/orbaneldata1.txt"
    paint_frame "$work/$encoding" "$work/$encoding.png"
    if [ "$encoding" != cp932 ] && ! cmp -s "$work/cp932.png" "$work/$encoding.png"; then
        echo "the face of the schedule in $encoding differs from the one in code page 932" >&2
        exit 1
    fi
done
# The UTF-8 text read as code page 932 (a stray byte after the items makes it
# so) is another face: the comparison can fail.
mkdir "$work/misread"
printf '%s\x80' "$schedule" >"$work/misread/orbaneldata1.txt"
paint_frame "$work/misread" "$work/misread.png"
cmp -s "$work/cp932.png" "$work/misread.png" && { echo "a misread schedule gave the same face" >&2; exit 1; }

# Characters that code page 932 lacks reach the face, in UTF-8 and in UTF-16:
# each label paints otherwise than itself with those characters as '?'.
lacking=("Jürgen's birthday" "생일 (Korean)" "生日快乐 这个" "birthday 🎂" "birthday 🎉")
questioned=("J?rgen's birthday" "?? (Korean)" "生日快? ?个" "birthday ?" "birthday ?")
for i in "${!lacking[@]}"; do
    mkdir "$work/lacking$i" "$work/lacking16-$i" "$work/questioned$i"
    printf '%s\r\n1\r\n1\r\n2007\r\n06\r\n20\r\n' "${lacking[$i]}" >"$work/lacking$i/orbaneldata1.txt"
    { printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE "$work/lacking$i/orbaneldata1.txt"; } \
        >"$work/lacking16-$i/orbaneldata1.txt"
    printf '%s\r\n1\r\n1\r\n2007\r\n06\r\n20\r\n' "${questioned[$i]}" >"$work/questioned$i/orbaneldata1.txt"
    for folder in "lacking$i" "lacking16-$i" "questioned$i"; do paint_frame "$work/$folder" "$work/$folder.png"; done
    if cmp -s "$work/lacking$i.png" "$work/questioned$i.png" ||
        ! cmp -s "$work/lacking$i.png" "$work/lacking16-$i.png"; then
        echo "the face of '${lacking[$i]}' is that of '${questioned[$i]}', or differs in UTF-16" >&2
        exit 1
    fi
done
# Beyond the Basic Multilingual Plane too, from a font that has the characters:
# without one both would be the same empty box.
cmp -s "$work/lacking3.png" "$work/lacking4.png" && { echo "🎂 and 🎉 paint the same" >&2; exit 1; }

# Under a Japanese locale fontconfig names the fonts in Japanese (IPAゴシック):
# the face is the same as under C.UTF-8, for a Japanese and an ASCII schedule.
locale -a | grep -qix 'ja_JP.utf8' || { echo "ja_JP.UTF-8 is not generated (scripts/install-deps tests)" >&2; exit 1; }
mkdir "$work/ascii"
printf '%s\r\n' Meeting 1 1 2007 06 20 Dentist 1 1 2007 07 30 >"$work/ascii/orbaneldata1.txt"
for folder in cp932 ascii; do
    for locale in C.UTF-8 ja_JP.UTF-8; do
        LC_ALL=$locale paint_frame "$work/$folder" "$work/$folder-$locale.png"
    done
    cmp -s "$work/$folder-C.UTF-8.png" "$work/$folder-ja_JP.UTF-8.png" ||
        { echo "the face of the $folder schedule differs under ja_JP.UTF-8" >&2; exit 1; }
done

# A 300 KB first label costs the items after it nothing: the face is that of
# the label's first 12 KiB.
mkdir "$work/long" "$work/kept" "$work/alone"
label=$(head -c 300000 /dev/zero | tr '\0' L)
items=$'\r\n1\r\n1\r\n2007\r\n06\r\n20\r\nTrip\r\n1\r\n1\r\n2007\r\n06\r\n25\r\n'
printf '%s%s' "$label" "$items" >"$work/long/orbaneldata1.txt"
printf '%s%s' "${label:0:12288}" "$items" >"$work/kept/orbaneldata1.txt"
printf '%s%s' "${label:0:12288}" "${items%%Trip*}" >"$work/alone/orbaneldata1.txt"
for folder in long kept alone; do paint_frame "$work/$folder" "$work/$folder.png"; done
cmp -s "$work/long.png" "$work/kept.png" || { echo "a 300 KB label changed the face" >&2; exit 1; }
cmp -s "$work/long.png" "$work/alone.png" && { echo "the item after a 300 KB label is gone" >&2; exit 1; }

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

# The face speaks the locale's language as the clock does: English under
# en_US.UTF-8 and under a language without a translation of its own, the
# programs' own Japanese under C.UTF-8.
mkdir "$work/language"
printf 'Dentist\r\n1\r\n1\r\n2007\r\n7\r\n1\r\n' >"$work/language/orbaneldata1.txt"
for locale in C.UTF-8 en_US.UTF-8 de_DE.UTF-8; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$locale "$tool" --date 2007-06-10 \
        --time 10:08:30 --folder "$work/language" --output "$work/$locale.png" >/dev/null
done
cmp -s "$work/C.UTF-8.png" "$work/en_US.UTF-8.png" && { echo "the English face is the Japanese one" >&2; exit 1; }
cmp -s "$work/en_US.UTF-8.png" "$work/de_DE.UTF-8.png" || { echo "German without a translation is not English" >&2; exit 1; }
