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

startAccessibleDesktop
startProgramOnBus "$build/ui/tarvelo"
timeout 120 /usr/bin/python3 "$source/tests/ui/atspi_query.py" ||
    { tail -20 "$tmp/tarvelo.log"; fail "the queries failed or hung"; }
kill -0 "$program" 2>/dev/null || fail "the program ended during the queries"
