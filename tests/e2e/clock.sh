# shellcheck shell=bash
# The clock's end-to-end helpers; source after lib.sh. The test's first
# argument is the orbanel program. The clock runs in $E2E_DIR, where each test
# writes the two files first.

ORBANEL=$(realpath "$1")
# shellcheck disable=SC2034 # for the tests to read
CLOCK_INITIAL_TITLE='OrbanelVesko １０分毎にタイトルバーを書き直しています'

# Starts the clock, with the environment assignments given (VAR=value ...),
# and waits for its window: CLOCK_PID, CLOCK_WIN.
# shellcheck disable=SC2034 # for the tests to read
clock_start() {
    cd "$E2E_DIR" || exit 1
    e2e_spawn env "$@" "$ORBANEL"
    CLOCK_PID=$E2E_LAST_PID
    CLOCK_WIN=$(e2e_wait_window_of "$CLOCK_PID") || exit 1
}

# Whether the title has left the text it was created with: $1, else the
# programs' own.
clock_retitled() { [ "$(e2e_title "$CLOCK_WIN")" != "${1:-$CLOCK_INITIAL_TITLE}" ]; }

# Writes a file of CR LF lines, given as arguments in UTF-8, in code page 932.
clock_write_lines() {
    local file=$1
    shift
    printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932 >"$E2E_DIR/$file"
}

# A desktop of the test's own, in which spreadsheets (*.xls) open in a
# program that writes the arguments it was given to $E2E_DIR/opened, one a
# line. CLOCK_DESKTOP holds the environment assignments for clock_start that
# make the clock use it.
# shellcheck disable=SC2034 # for the tests to read
clock_make_desktop() {
    local desktop=$E2E_DIR/desktop
    mkdir -p "$desktop/applications" "$desktop/config"
    ln -s /usr/share/mime "$desktop/mime"
    cat >"$desktop/marker" <<EOS
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_DIR/opened.tmp" && mv "$E2E_DIR/opened.tmp" "$E2E_DIR/opened"
EOS
    chmod +x "$desktop/marker"
    printf '[Desktop Entry]\nType=Application\nName=Marker\nExec=%s %%f\nMimeType=application/vnd.ms-excel;\n' \
        "$desktop/marker" >"$desktop/applications/orbanel-marker.desktop"
    printf '[Default Applications]\napplication/vnd.ms-excel=orbanel-marker.desktop\n' \
        >"$desktop/config/mimeapps.list"
    CLOCK_DESKTOP=(XDG_DATA_HOME="$desktop" XDG_DATA_DIRS="$desktop" XDG_CONFIG_HOME="$desktop/config"
        XDG_CONFIG_DIRS="$desktop/config")
}

# Whether $E2E_DIR/opened says $1.
clock_opened() { [ "$(cat "$E2E_DIR/opened" 2>/dev/null)" = "$1" ]; }

# Right click, OK, type the path $1 into the chooser and open it.
clock_open_in_chooser() {
    rm -f "$E2E_DIR/opened"
    e2e_activate "$CLOCK_WIN"
    e2e_click_in "$CLOCK_WIN" 20 200 3
    e2e_wait_shown '^確認$' || return 1
    e2e_key Return
    local chooser
    chooser=$(e2e_wait_window 'ファイルを選択して下さい$') || return 1
    # Keys typed before the window manager has focused the chooser go elsewhere.
    e2e_poll e2e_focused "$chooser" || return 1
    e2e_key ctrl+a
    e2e_type "$1" || return 1
    e2e_key Return
    e2e_wait_gone "$chooser"
}

# The clock's client area as the screen shows it now, saved as $1: prints a
# digest of its raw pixels.
clock_face() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$CLOCK_WIN")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
    convert "$1" rgb:- | md5sum
}

# Succeeds when the face differs from CLOCK_FACE (a clock_face digest),
# which it then becomes.
clock_face_changed() {
    local now
    now=$(clock_face "$E2E_DIR/face-now.png")
    [ "$now" != "$CLOCK_FACE" ] && CLOCK_FACE=$now
}
