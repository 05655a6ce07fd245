#!/usr/bin/env bash
# The real program under the Orca screen reader, driven by keys as a blind
# user drives it, with what Orca says read from its debug log (speech goes
# nowhere): the list speaks each body chosen with Down, the mass field its
# name and whole value, Ctrl+Right to the end of the field does not hang the
# program (the next Tab is still answered), and a detail box speaks both of
# its lines as one, and then one line at a time as the caret moves; a clamp
# on leaving a field is spoken as a notification, and so are the value an
# emptied field is computed with, the summary key's results, the day the
# calendar opens on (a calendar, not a table), the day it moves to and the
# one Escape puts back, the epoch Now sets (with no table), a typed fault,
# the results it left behind and its box once the field is left. The time picker says the part its caret moves into. A step
# says its value, and a held key only the value it stops at.
# Usage: screen_reader.sh BUILD_DIR SOURCE_DIR   (ctest passes both)
set -euo pipefail
build=$1
source=$2
# shellcheck source=display_session.sh
. "$source/tests/ui/display_session.sh"

startAccessibleDesktop
# Orca's settings start from its defaults, in a home of the test's own.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$HOME"
startProgramOnBus "$build/ui/tarvelo"

# Orca writes its log line by line only to a terminal: it runs under one of
# script's, which copies it to the file as it comes. It is an Orca of this
# run's own, in a runtime directory of its own, that neither ends nor waits
# for any other Orca on the machine (orca_alone.py), so runs side by side
# keep theirs; the run ends only the Orca it started.
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
log="$tmp/orca.log"
script --quiet --flush \
    --command "/usr/bin/python3 $source/tests/ui/orca_alone.py /dev/tty $tmp/orca.pid" \
    "$log" >/dev/null 2>&1 </dev/null &
pids+=($!)
waitFor test -s "$tmp/orca.pid" || fail "Orca did not start"
pids+=("$(cat "$tmp/orca.pid")")

# What Orca said, one line per utterance, from the log's line $1 on.
spoken() {
    tail -n +"$1" "$log" 2>/dev/null | tr -d '\r' |
        sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[{].*$/\1/p"
}
said() {  # $1: from line; $2: the words, whole
    spoken "$1" | grep -qxF -- "$2"
}
# Presses a key and waits for Orca to say the words that should follow.
press() {  # $1: the key, for xdotool; $2: the words
    local from
    from=$(($(wc -l <"$log") + 1))
    xdotool key "$1"
    waitFor said "$from" "$2" ||
        { echo "after $1, Orca said:"; spoken "$from"; fail "no \"$2\" after $1"; }
    echo "$1: \"$2\""
}

waitFor said 1 "Reference body combo box." || { tail -30 "$log"; fail "Orca did not read the window"; }
said 1 "Custom." || fail "the list was not read as its chosen body"
echo "start: \"Reference body combo box.\" \"Custom.\""
for body in Sun Mercury Venus Earth; do press Down "$body"; done
from=$(($(wc -l <"$log") + 1))
# A spin button: its name, then its whole value, once.
press Tab "Reference mass (10^23 kg) 59.736 spin button."
sleep 1
[ "$(spoken "$from" | grep -c 59.736)" -eq 1 ] ||
    { spoken "$from"; fail "the mass field's value was not spoken once"; }
for _ in 1 2 3; do xdotool key ctrl+Right; done
press Tab "Reference radius (km) 6371 spin button."
for _ in 1 2 3 4 5 6; do xdotool key Tab; done
press Tab "Periapsis details read only text."
# The box's two lines are one utterance, over two lines of the log.
from=$(grep -n "SPEECH OUTPUT: 'RPOS" "$log" | tail -1 | cut -d: -f1)
[ -n "$from" ] || fail "the detail box's lines were not spoken"
lines=$(sed -n "${from},$((from + 1))p" "$log" | sed 's/.*SPEECH OUTPUT: //' | tr -d '\r' | tr '\n' ' ')
[[ $lines == *RVEL* ]] || fail "the detail box's RVEL line was not spoken"
echo "detail box: $lines"
# Then line by line, once the caret moves.
press Up "RPOS 6371000 0 0"
press Down "RVEL 0 0 7940"
# A periapsis typed over the Earth's 100 km apoapsis is held to it on
# leaving, and the notice that says so is spoken as it appears.
for _ in 1 2 3 4 5 6; do xdotool key shift+Tab; done
press Tab "Apoapsis altitude (km) 100 spin button." 2>/dev/null || true
from=$(($(wc -l <"$log") + 1))
xdotool key shift+Tab
# At a typist's pace: each key recalculates, and a burst of keys floods
# Orca's event queue until it drops events.
xdotool type --delay 400 200
sleep 2
xdotool key Tab
notice="Periapsis altitude limited to 100 km: it cannot exceed the apoapsis altitude."
heard() {  # $1: from line; $2: words within an utterance
    spoken "$1" | grep -qF -- "$2"
}
waitFor heard "$from" "$notice" ||
    { echo "after leaving the periapsis, Orca said:"; spoken "$from"; fail "the limit was not spoken"; }
echo "limit: $(spoken "$from" | grep -F -- "$notice" | head -1)"

# Presses keys, then waits for Orca to say the words within an utterance.
hear() {  # $1: what is checked; $2: the words; the keys follow
    local what=$1 words=$2 from
    shift 2
    from=$(($(wc -l <"$log") + 1))
    heardFrom=$from
    for key in "$@"; do xdotool key "$key"; sleep 0.3; done
    waitFor heard "$from" "$words" ||
        { echo "after $*, Orca said:"; spoken "$from"; fail "$what was not spoken"; }
    echo "$what: $(spoken "$from" | grep -F -- "$words" | head -1)"
}
hear "the summary" "Semi-major axis 6471 km, eccentricity 0.000000, period" alt+r
# A step says its value as a spin button's does. A held key says the value
# of the press that starts it, and then only the value it stops at, once,
# within a second of its release.
press Up "200"
from=$(($(wc -l <"$log") + 1))
xdotool keydown Up
sleep 3
xdotool keyup Up
released=$(date +%s.%N)
sleep 2
values=$(spoken "$from" | grep -xE '[0-9]+' | tr '\n' ' ')
last=$(tail -n +"$from" "$log" | tr -d '\r' | grep -E "SPEECH OUTPUT: '[0-9]+'" | tail -1 | cut -d' ' -f1)
[[ $values =~ ^300\ ([0-9]+)\ $ ]] && [ "${BASH_REMATCH[1]}" -gt 300 ] ||
    { spoken "$from"; fail "a held Up said \"$values\", not 300 and then one value"; }
late=$(/usr/bin/python3 -c '
import datetime, sys
said = datetime.datetime.strptime(sys.argv[1], "%H:%M:%S.%f").time()
released = datetime.datetime.fromtimestamp(float(sys.argv[2])).time()
seconds = lambda t: t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6
print(f"{seconds(said) - seconds(released):.2f}")' "$last" "$released")
/usr/bin/python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) < 1 else 1)' "$late" ||
    fail "the held Up's value came ${late} s after its release"
echo "a 3 s hold: \"$values\", the last ${late} s after the release"
# The latitude, emptied and left.
hear "an emptied field" "Not a number: the orbit uses" Tab BackSpace Tab
# To the date picker; its calendar moves a week on, and Escape goes back.
for _ in 1 2 3 4; do xdotool key Tab; sleep 0.2; done
today=$(date +"%A %-d %B %Y")
week=$(date -d "+7 days" +"%A %-d %B %Y")
hear "the date picker" "Epoch date" Tab
# Its caption is not said before its own name.
! spoken "$heardFrom" | grep -qF "Date Epoch date" || fail "the date picker's caption was said twice"
hear "the calendar opening" "$today" alt+Down
# The grid is one calendar, not a table of numbered columns.
waitFor said "$heardFrom" "Calendar panel." || { spoken "$heardFrom"; fail "no calendar was said"; }
hear "a calendar move" "$week" Down
hear "Escape" "$today" Escape
hear "the time's minutes" "Up and Down change the minutes." Tab Right
hear "Now" "Epoch $today" alt+n
sleep 1
! spoken "$heardFrom" | grep -qi "table" || { spoken "$heardFrom"; fail "Now read a table"; }
# Custom, then a mass of 0: the fault's box, and after it the summary marks
# what the fault did not reach.
# (Now leaves the focus on the time picker.)
for _ in 1 2; do xdotool key Tab; sleep 0.2; done
# More, the window's last stop while the band is closed, then round again.
press Tab "More push button."
press Tab "Reference body combo box."
for body in Venus Mercury Sun Custom; do press Up "$body"; done
# A typed fault is told at once over the picture and marks what it did not
# reach; its box follows only once the field is left, however long the
# typing pauses.
hear "the fault" "notification Floating point division by zero." Tab 0
sleep 1
hear "the stale results" "(not updated)" alt+r
# Escape takes the notices away; Alt+L brings the last one back, said.
hear "the last notice again" "notification Semi-major axis" Escape alt+l
hear "the fault's box" "alert Tarvelo." Tab
kill -0 "$program" 2>/dev/null || fail "the program ended"
! spoken 1 | grep -q "table with" || fail "a table was read"
echo "everything Orca said:"
spoken 1 | sed 's/^/    /'
