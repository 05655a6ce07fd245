#!/usr/bin/env bash
# The real program on the Linux accessibility stack: Xvfb with openbox, a
# session bus, the AT-SPI bus and registry, then atspi_query.py asks the
# window what a screen reader asks. Every step has a time limit, and the
# program is ended by its process id.
# Usage: atspi.sh BUILD_DIR SOURCE_DIR   (ctest passes both)
set -euo pipefail
build=$1
source=$2
# shellcheck source=display_session.sh
. "$source/tests/ui/display_session.sh"

startXvfb 100
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)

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

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/ui/tarvelo" >"$tmp/tarvelo.log" 2>&1 &
program=$!
pids+=("$program")
waitFor xwininfo -name Tarvelo || fail "the window did not appear"

appeared() {
    timeout 10 /usr/bin/python3 -c '
import pyatspi, sys
pyatspi.setTimeout(2000, 2000)
sys.exit(0 if any(a is not None and a.name.lower() == "tarvelo"
                  for a in pyatspi.Registry.getDesktop(0)) else 1)'
}
waitFor appeared || fail "the program did not join the accessibility bus"
timeout 120 /usr/bin/python3 "$source/tests/ui/atspi_query.py" ||
    { tail -20 "$tmp/tarvelo.log"; fail "the queries failed or hung"; }
kill -0 "$program" 2>/dev/null || fail "the program ended during the queries"
