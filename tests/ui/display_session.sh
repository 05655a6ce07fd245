# Sourced by the tests that run the real program on a display of their own:
# a scratch directory, the processes to end on exit, failing with a reason,
# waiting for a condition, an Xvfb on a display of its own, and
# the session and accessibility buses with the program on them.
# Usage: . display_session.sh; startXvfb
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
startXvfb() {  # on a display no other server holds, which DISPLAY then names
    # Xvfb picks the number and writes it once it listens, so runs side by
    # side never meet. No reset when the last client leaves: the next one
    # would find no server.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    waitFor test -s "$tmp/display" || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$tmp/display")
    waitFor xdpyinfo || fail "Xvfb did not answer on $DISPLAY"
}
startAccessibilityBus() {  # a session bus, then the accessibility bus it names
    eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
            { read -r address; read -r pid;
              echo "export DBUS_SESSION_BUS_ADDRESS=$address; pids+=($pid)"; })"
    # The program finds the accessibility bus through the session bus: with
    # AT_SPI_BUS_ADDRESS set, Qt would never join it.
    unset AT_SPI_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/bus.log" 2>&1 &
    pids+=($!)
    waitFor dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
}
startAccessibleDesktop() {  # openbox manages the windows
    startXvfb
    startOpenbox
    startAccessibilityBus
}
startOpenbox() {
    openbox >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    # A window mapped while openbox is still starting may never be managed
    # (nor shown): wait until it has taken the screen.
    waitFor wmReady || fail "openbox did not start"
}
wmReady() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}
onAccessibilityBus() {  # the program, once it has joined the accessibility bus
    timeout 10 /usr/bin/python3 -c '
import pyatspi, sys
pyatspi.setTimeout(2000, 2000)
sys.exit(0 if any(a is not None and a.name.lower() == "tarvelo"
                  for a in pyatspi.Registry.getDesktop(0)) else 1)'
}
startProgramOnBus() {  # $1: the program; its process id in $program
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$tmp/tarvelo.log" 2>&1 &
    program=$!
    pids+=("$program")
    waitFor xwininfo -name Tarvelo || fail "the window did not appear"
    waitFor onAccessibilityBus || fail "the program did not join the accessibility bus"
}
