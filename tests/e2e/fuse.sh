# shellcheck shell=bash
# FUSE file systems for the end-to-end tests; source after lib.sh. A test
# where FUSE cannot be used here (no /dev/fuse, as in many containers) is
# skipped with status 77, saying so. Each mount is undone on exit, its daemon
# woken first should the test have stopped it.
#
#   fuse_mount "$E2E_DIR/mnt" bindfs -f --no-allow-other "$E2E_DIR/real"
#                                       # the daemon in the foreground, its
#                                       # mount point last; pid in FUSE_PID

FUSE_MOUNTS=()
FUSE_PIDS=()

fuse_cleanup() {
    local i
    for ((i = ${#FUSE_PIDS[@]} - 1; i >= 0; i--)); do
        kill -CONT "${FUSE_PIDS[i]}" 2>/dev/null || true # already gone
        fusermount -u -z "${FUSE_MOUNTS[i]}" 2>/dev/null || true
    done
    e2e_cleanup
}
trap fuse_cleanup EXIT

fuse_skip() {
    echo "skipped: $*"
    exit 77
}

fuse_mount() {
    local mountPoint=$1
    shift
    [ -c /dev/fuse ] || fuse_skip "no /dev/fuse here"
    command -v "$1" >/dev/null || fuse_skip "$1 is missing"
    mkdir -p "$mountPoint"
    "$@" "$mountPoint" >"$mountPoint.log" 2>&1 &
    FUSE_PID=$!
    FUSE_PIDS+=("$FUSE_PID")
    FUSE_MOUNTS+=("$mountPoint")
    if ! e2e_poll mountpoint -q "$mountPoint"; then
        cat "$mountPoint.log" >&2
        fuse_skip "FUSE cannot mount here"
    fi
}
