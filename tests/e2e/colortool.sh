# shellcheck shell=bash
# The colour tool's end-to-end helpers; source after lib.sh.

# Starts the colour tool ($1) and waits for its dialog, which it activates; the
# focus is then on the cancel button. Sets COLORTOOL_PID and COLORTOOL_WIN.
# shellcheck disable=SC2034 # for the tests to read
colortool_start() {
    e2e_spawn "$1"
    COLORTOOL_PID=$E2E_LAST_PID
    COLORTOOL_WIN=$(e2e_wait_window '^orbanelcolor$') || exit 1
    e2e_activate "$COLORTOOL_WIN"
}

# The message boxes the tool shows carry the dialog's caption: a second
# window of that name is a box open over the dialog.
colortool_windows() { xdotool search --onlyvisible --name '^orbanelcolor$' 2>/dev/null | wc -l; }
colortool_box_open() { [ "$(colortool_windows)" -eq 2 ]; }
colortool_box_closed() { [ "$(colortool_windows)" -eq 1 ]; }
