#!/usr/bin/python3
"""The running window through AT-SPI, as a screen reader asks it: each
single-line box answers text questions at every offset and boundary (the
end of the text included) within the bus's timeout, with one attribute run
over the whole value, under its unique name and with no caption relation;
the body list reads as its chosen body, and a detail box line by line. A
step in a field is told as a value change; a held key tells nothing while it
repeats, then its last value once and each text it changed once. Under the
window manager, dates and times typed into the pickers land as typed.

Run by atspi.sh, which starts the display, the buses and the program.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Each call to the program gives up after this many milliseconds.
pyatspi.setTimeout(4000, 4000)

BOUNDARIES = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
BOXES = ["Reference mass (10^23 kg)", "Periapsis altitude (km)", "Periapsis radius (km)",
         "Apoapsis radius (km)", "Semi-latus rectum p (km)", "Epoch (MJD)",
         "Ecliptic latitude (degrees)"]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "tarvelo":
            return app
    return None


def named(root):
    """Every object under the window, by name."""
    found = {}
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name:
            found.setdefault(node.name, node)
        stack.extend(node[i] for i in range(min(node.childCount, 200)))
    return found


def check_steps(field):
    """Up in the apoapsis, then Up held for two seconds."""
    kinds = ["object:property-change:accessible-value", "object:text-changed:insert",
             "object:text-changed:delete", "object:property-change:accessible-description"]
    events = []
    marks = {}

    def on_event(event):
        source = event.source.name if event.source is not None else ""
        events.append((event.type, source))

    def key(*args):
        subprocess.run(["xdotool", *args], check=True, timeout=10)

    # Each phase returns to the event loop, which takes the events between:
    # a phase's events are those after its mark.
    def phase(mark, action, then, after_ms):
        def run():
            marks[mark] = len(events)
            action()
            GLib.timeout_add(after_ms, then)
            return False
        return run

    def stop():
        marks["end"] = len(events)
        pyatspi.Registry.stop()
        return False

    release = phase("release", lambda: key("keyup", "Up"), stop, 2000)
    hold = phase("hold", lambda: key("keydown", "Up"), release, 2000)
    step = phase("step", lambda: key("key", "Up"), hold, 1000)
    # From the body list to the apoapsis.
    to_field = phase("tab", lambda: key("key", "Tab", "Tab", "Tab", "Tab"), step, 500)
    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(300, to_field)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(on_event, kind)

    def of(kind, source, start, end):
        return sum(1 for e in events[marks[start]:marks[end]]
                   if e[0].startswith(kind) and e[1] == source)
    name = field.name
    value = "object:property-change:accessible-value"
    insert = "object:text-changed:insert"
    stepped = of(value, name, "step", "hold")
    check(stepped == 1, "a step was told %d times" % stepped)
    # The hold's first press is a step, told at once; its repeats tell
    # nothing, and its end tells the field's value and its text once.
    held = (of(value, name, "hold", "release"), of(insert, name, "hold", "release"),
            of(insert, "Apoapsis radius (km)", "hold", "release"))
    check(held == (1, 1, 1), "while Up was held: value %d, text %d, radius %d times" % held)
    ended = (of(value, name, "release", "end"), of(insert, name, "release", "end"),
             of(insert, "Apoapsis radius (km)", "release", "end"))
    check(ended == (1, 1, 1), "at the release: value %d, text %d, radius %d times" % ended)
    final = field.queryValue().currentValue
    check(final > 300, "the held Up ended at %r" % final)
    print("a step: its value told once; a hold to %g: its first press and its end told, "
          "each as one value, one field text and one radius" % final)


def check_typed_epoch(objects):
    """Under the real display and window manager: a date typed over the
    whole date picker lands as typed and leaves the time alone, and the
    focus goes on to the time picker, not before; a time typed there too."""
    def picker(prefix):
        for name, obj in named(application()).items():
            if name.startswith(prefix):
                return obj
        return None

    def text_of(obj):
        return obj.queryText().getText(0, -1)

    def key(*args):
        subprocess.run(["xdotool", *args], check=True, timeout=10)
        time.sleep(0.3)

    date, clock = picker("Epoch date"), picker("Epoch time")
    if date is None or clock is None:
        failures.append("no epoch pickers on the bus")
        return
    time_before = text_of(clock)
    date.queryComponent().grabFocus()
    time.sleep(0.3)
    key("key", "ctrl+a")
    key("type", "--delay", "60", "2026-12-17")
    key("key", "Tab")
    typed = text_of(picker("Epoch date"))
    check("2026" in typed and "17" in typed and ("12" in typed or "Dec" in typed),
          "the date typed as 2026-12-17 shows %r" % typed)
    check(text_of(picker("Epoch time")) == time_before,
          "typing the date moved the time from %r to %r" % (time_before,
                                                          text_of(picker("Epoch time"))))
    focused = picker("Epoch time").getState().contains(pyatspi.STATE_FOCUSED)
    check(focused, "Tab after the date did not go on to the time picker")
    key("key", "ctrl+a")
    key("type", "--delay", "60", "12:30:00.5")
    key("key", "Tab")
    shown = text_of(picker("Epoch time"))
    check(shown.startswith("12:30:00.500"), "the time typed as 12:30:00.5 shows %r" % shown)
    print("typed under the window manager: the date %r, the time %r" % (typed, shown))


def main():
    app = application()
    if app is None:
        sys.exit("FAIL: the program is not on the accessibility bus")
    # The window names its controls just after its first frame, which may
    # come after it joins the bus: wait for the names, for up to ten seconds.
    for _ in range(100):
        objects = named(app)
        if BOXES[0] in objects:
            break
        time.sleep(0.1)
    for name in BOXES:
        box = objects.get(name)
        if box is None:
            failures.append("no object named %r" % name)
            continue
        text = box.queryText()
        value = text.getText(0, -1)
        length = text.characterCount
        check(length == len(value) and length > 0, "%s: %d characters, %r" % (name, length, value))
        for offset in range(length + 1):
            for boundary in BOUNDARIES:
                for ask in (text.getTextAtOffset, text.getTextBeforeOffset,
                            text.getTextAfterOffset):
                    piece, start, end = ask(offset, boundary)
                    check(0 <= start <= end <= length and piece == value[start:end],
                          "%s: %s(%d, %d) gave %r %d-%d" % (name, ask.__name__, offset, boundary,
                                                              piece, start, end))
            attributes, start, end = text.getAttributeRun(offset, False)
            check((start, end) == (0, length),
                  "%s: attribute run at %d is %d-%d" % (name, offset, start, end))
        line, start, end = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_LINE_START)
        check(line == value, "%s: the line at the end is %r, not %r" % (name, line, value))
        labelled = [r for r in box.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labelled == [], "%s: labelled by a caption" % name)
        print("%s: %r, %d offsets x %d boundaries answered" % (name, value, length + 1,
                                                              len(BOUNDARIES)))
    body = objects.get("Reference body")
    check(body is not None and body.queryText().getText(0, -1) == "Custom",
          "the body list is not read as its chosen body")
    details = objects.get("Periapsis details")
    if details is None:
        failures.append("no object named 'Periapsis details'")
    else:
        # Not entered, so read line by line.
        text = details.queryText()
        whole = text.getText(0, -1)
        first = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        second = text.getTextAfterOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        check(first.startswith("RPOS") and first.endswith("\n") and first + second == whole,
              "the detail box's lines are %r and %r" % (first, second))
    # A change of body while the list has the focus is told as its new text.
    heard = []

    def on_insert(event):
        if event.source is not None and event.source.name == "Reference body":
            heard.append(event.any_data)

    def press_down():
        subprocess.run(["xdotool", "key", "Down"], check=True, timeout=10)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    GLib.timeout_add(300, press_down)
    GLib.timeout_add(3000, stop)
    pyatspi.Registry.start()
    check(heard == ["Sun"], "a change of body was told as %r" % heard)
    pyatspi.Registry.deregisterEventListener(on_insert, "object:text-changed:insert")
    check_steps(objects["Apoapsis altitude (km)"])
    check_typed_epoch(objects)

    if failures:
        print("\n".join("FAIL: " + f for f in failures[:40]))
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
