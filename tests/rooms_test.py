#!/usr/bin/env python3
"""The rooms' arrows point one way: each C++ file includes only headers of
its own room and of the rooms below it, and the core's rooms include no Qt.
Prints every include that breaks the rule and exits 1 when there is any."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Each room and the rooms it may include, its own included.
BELOW = {
    "text": {"text"},
    "number": {"number"},
    "orbit": {"text", "number", "orbit"},
    "form": {"text", "number", "orbit", "form"},
    "ui": {"text", "number", "orbit", "form", "ui"},
    "web": {"text", "number", "orbit", "form", "web"},
    "cli": {"text", "number", "orbit", "form", "cli"},
}
CORE = {"text", "number", "orbit", "form"}
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<(Q[^>/]*|Qt[^>]*)>", re.M)

broken = []
for room, allowed in BELOW.items():
    for path in sorted((ROOT / room).glob("*.[ch]*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8")
        for header in QUOTED.findall(text):
            if not header.endswith(".h"):  # moc output, generated into the build
                continue
            target = header.split("/")[0] if "/" in header else room
            if "/" not in header and not (path.parent / header).exists():
                broken.append(f"{path.relative_to(ROOT)}: {header} is not in {room}/")
            elif target not in allowed:
                broken.append(f"{path.relative_to(ROOT)}: includes {header}, above {room}/")
        if room in CORE:
            for header in ANGLED.findall(text):
                broken.append(f"{path.relative_to(ROOT)}: includes <{header}> (Qt) in the core")

for line in broken:
    print(line)
print(f"rooms: {len(broken)} includes against the arrows")
sys.exit(1 if broken else 0)
