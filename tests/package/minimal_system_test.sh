#!/usr/bin/env bash
# The built package in a fresh minimal Debian 12 (debootstrap's minbase) that
# has only what installing it pulls in, its recommendations included, as apt
# installs them: the colour tool runs there on a display of this machine, and
# the box that its dialog opens shows its text, in a plain session and in one
# of a GTK-based desktop (whose Qt theme the package's recommendations bring).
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
step "installing the package" "${inside[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/${deb##*/}"

# The display's socket is in the abstract namespace, which the system shares.
e2e_start_display
mkdir -p "$root/root/colors" "$root/tmp/runtime"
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

# session name, then the environment of that session beyond the display's.
sessions=(
    "plain|LANG=C.UTF-8"
    "GTK-based desktop|LANG=C.UTF-8 XDG_CURRENT_DESKTOP=GNOME"
)
for session in "${sessions[@]}"; do
    name=${session%%|*}
    read -r -a environment <<<"${session#*|}"
    rm -f "$root/root/colors/orbanelcolor.ini"
    e2e_spawn "${inside[@]}" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime "${environment[@]}" \
        sh -c 'cd /root/colors && exec orbanelcolor'
    COLORTOOL_PID=$E2E_LAST_PID
    COLORTOOL_WIN=$(e2e_wait_window '^orbanelcolor$') || exit 1
    e2e_activate "$COLORTOOL_WIN"
    # From the cancel button, the save button is the next; it asks first.
    e2e_key Tab space
    e2e_check "$name session: saving asks for confirmation" e2e_poll colortool_box_open
    box=$(xdotool search --onlyvisible --name '^orbanelcolor$' | grep -vx "$COLORTOOL_WIN" | head -n1)
    e2e_check "$name session: the confirmation box shows its text" \
        e2e_poll box_shows_text "$box" "$E2E_DIR/box-${name// /-}.png"
    e2e_key Return
    e2e_check "$name session: confirmed, it saves" e2e_poll test -s "$root/root/colors/orbanelcolor.ini"
    e2e_activate "$COLORTOOL_WIN"
    e2e_key Escape
    e2e_check "$name session: Escape ends the tool" e2e_wait_exit "$COLORTOOL_PID"
done
e2e_done
