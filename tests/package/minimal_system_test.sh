#!/usr/bin/env bash
# The built package in a fresh minimal Debian 12 (debootstrap's minbase) that
# has only what the package depends on, installed as minimal images and many
# packagers install (without recommendations): the programs run there on a
# display of this machine, and the boxes opened from their dialogs show their
# text — the colour tool's confirmation, and the chooser's box for a name that
# does not exist — in a plain session and in one of a GTK-based desktop (whose
# Qt theme such a system lacks).
#   minimal_system_test.sh <folder of the package>
# Skipped (77) when no package has been built (./scripts/package builds it),
# or when not run as root with debootstrap installed. Takes a few minutes:
# the system is made anew from this machine's Debian mirror, and removed.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/colortool.sh"
debs=("$1"/orbanel_*_*.deb)
deb=${debs[0]}
if [ ! -e "$deb" ]; then
    echo "no package in $1: run ./scripts/package"
    exit 77
fi
if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
    echo "making a Debian system needs root and debootstrap"
    exit 77
fi

release=bookworm

# The mirror that this machine's apt takes the release from, in either form of
# apt's sources (one line per source, or deb822 stanzas).
debian_mirror() {
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -E 's/\[[^]]*\]//' | awk -v suite="$release" '$1 == "deb" && $3 == suite { print $2 }'
        for stanzas in /etc/apt/sources.list.d/*.sources; do
            [ -e "$stanzas" ] || continue
            awk -v suite="$release" '
                function stanza_end() { if (deb && served && enabled) print uri; deb = served = 0; enabled = 1 }
                BEGIN { enabled = 1 }
                /^[ \t]*$/ { stanza_end() }
                tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
                tolower($1) == "uris:" { uri = $2 }
                tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) served = 1 }
                tolower($1) == "enabled:" && tolower($2) == "no" { enabled = 0 }
                END { stanza_end() }' "$stanzas"
        done
    } | head -n1
}

root=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/orbanel-minimal-XXXXXX")")
# What runs inside goes first, then every mount inside, innermost first; the
# tree is removed only once nothing is mounted there any more.
remove_system() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    mounts_inside() { awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts | sort -r; }
    while read -r mount; do
        umount "$mount" 2>/dev/null || umount -l "$mount"
    done < <(mounts_inside)
    if [ -n "$(mounts_inside)" ]; then
        e2e_log "left $root: still mounted there"
        return
    fi
    rm -rf --one-file-system "$root"
}
trap 'e2e_cleanup; remove_system' EXIT

# A command inside, with only the environment given after it.
inside=(chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)

# Runs a step, showing its output only when it fails.
step() {
    local what=$1 log="$E2E_DIR/step.log"
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log"
        e2e_log "$what failed"
        exit 1
    fi
}

mirror=$(debian_mirror)
if [ -z "$mirror" ]; then
    e2e_log "no source of Debian $release in apt's sources"
    exit 1
fi
step "making the system" debootstrap --variant=minbase "$release" "$root" "$mirror"
mount -t proc proc "$root/proc"
# Services that packages would start stay stopped, as in any image being made.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp "$deb" "$root/tmp/"
step "updating the package lists" "${inside[@]}" apt-get update
step "installing the package" "${inside[@]}" DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "/tmp/${deb##*/}"
# What the package recommends stays out: the system has its dependencies alone.
recommended=$(dpkg-deb -f "$deb" Recommends | sed -E 's/\([^)]*\)//g; s/[|,]/\n/g' | tr -d ' ')
# shellcheck disable=SC2016 # dpkg-query's format, not the shell's
left_out() { ! "${inside[@]}" dpkg-query -W -f '${Status}\n' "$1" 2>/dev/null | grep -qx 'install ok installed'; }
for package in $recommended; do
    e2e_check "the package's recommendation $package is left out" left_out "$package"
done

# The display's socket is in the abstract namespace, which the system shares.
e2e_start_display
mkdir -p "$root/root/work" "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"

# The box's client area on a screenshot taken now shows its text: mostly the
# light background of a box, with dark letters on it (an undrawn box is black).
box_shows_text() {
    local x y w h light dark
    read -r x y w h < <(e2e_geometry "$1")
    e2e_screenshot "$2" || return 1
    read -r light dark < <(convert "$2" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray \
        -threshold 50% -format '%[fx:mean] %[fx:round((1-mean)*w*h)]\n' info:)
    awk -v light="$light" -v dark="$dark" 'BEGIN { exit !(light > 0.5 && dark >= 100) }'
}

# A program inside, in /root/work, in the session's environment.
spawn_inside() {
    e2e_spawn "${inside[@]}" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime "${environment[@]}" \
        sh -c "cd /root/work && exec $1"
}

# Prints the visible window named $1 other than window $2: a box that a
# dialog opens carries the dialog's caption.
box_over() { xdotool search --onlyvisible --name "$1" | grep -vx "$2" | head -n1; }

# session name, then the environment of that session beyond the display's.
sessions=(
    "plain|LANG=C.UTF-8"
    "GTK-based desktop|LANG=C.UTF-8 XDG_CURRENT_DESKTOP=GNOME"
)
for session in "${sessions[@]}"; do
    name=${session%%|*}
    read -r -a environment <<<"${session#*|}"
    shot=$E2E_DIR/${name// /-}

    rm -f "$root/root/work/orbanelcolor.ini"
    spawn_inside orbanelcolor
    COLORTOOL_PID=$E2E_LAST_PID
    COLORTOOL_WIN=$(e2e_wait_window '^orbanelcolor$') || exit 1
    e2e_activate "$COLORTOOL_WIN"
    # From the cancel button, the save button is the next; it asks first.
    e2e_key Tab space
    e2e_check "$name session: saving asks for confirmation" e2e_poll colortool_box_open
    e2e_check "$name session: the confirmation box shows its text" \
        e2e_poll box_shows_text "$(box_over '^orbanelcolor$' "$COLORTOOL_WIN")" "$shot-confirmation.png"
    e2e_key Return
    e2e_check "$name session: confirmed, it saves" e2e_poll test -s "$root/root/work/orbanelcolor.ini"
    e2e_activate "$COLORTOOL_WIN"
    e2e_key Escape
    e2e_check "$name session: Escape ends the tool" e2e_wait_exit "$COLORTOOL_PID"

    spawn_inside orbanel
    clock=$E2E_LAST_PID
    clock_win=$(e2e_wait_window_of "$clock") || exit 1
    e2e_activate "$clock_win"
    e2e_click_in "$clock_win" 20 200 3
    e2e_wait_shown '^確認$' || exit 1
    e2e_key Return
    chooser_title='ファイルを選択して下さい$'
    chooser=$(e2e_wait_window "$chooser_title") || exit 1
    sleep 0.5 # the chooser takes a moment before typed keys arrive
    e2e_type "no such file.xls"
    e2e_key Return
    chooser_box() { [ -n "$(box_over "$chooser_title" "$chooser")" ]; }
    e2e_check "$name session: the chooser tells that the file does not exist" e2e_poll chooser_box
    e2e_check "$name session: its box shows its text" \
        e2e_poll box_shows_text "$(box_over "$chooser_title" "$chooser")" "$shot-not-found.png"
    kill "$clock"
    e2e_wait_exit "$clock"
done
e2e_done
