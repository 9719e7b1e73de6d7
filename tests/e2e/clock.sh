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
