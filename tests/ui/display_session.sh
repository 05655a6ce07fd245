# Sourced by the tests that run the real program on a display of their own:
# a scratch directory, the processes to end on exit, failing with a reason,
# waiting for a condition, and an Xvfb on a display numbered from a range.
# Usage: . display_session.sh; startXvfb FIRST_DISPLAY
tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
waitFor() {  # a command, tried for up to twenty seconds
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
startXvfb() {  # on one of fifty displays from $1, which DISPLAY then names
    export DISPLAY=:$(($1 + RANDOM % 50))
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    waitFor xdpyinfo || fail "Xvfb did not start"
}
