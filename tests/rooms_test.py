#!/usr/bin/env python3
"""The rooms' arrows point one way: each C++ file includes only headers of
its own room and of the rooms below it, and the core's rooms include no Qt.
Prints every include that breaks the rule and exits 1 when there is any."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Each room and the rooms it may include, its own included. The mechanics
# are rooms of their subjects, each over the ones before it; orbit/ itself
# holds only the shapes and constants they all use.
ORBIT = ["orbit", "orbit/time", "orbit/bodies", "orbit/frames", "orbit/twobody", "orbit/sgp4"]
BELOW = {"text": {"text"}, "number": {"number"}}
for i, sub in enumerate(ORBIT):
    BELOW[sub] = {"number", *ORBIT[: i + 1]} | ({"text"} if sub == "orbit/sgp4" else set())
ALL_ORBIT = set(ORBIT)
BELOW["form"] = {"text", "number", *ALL_ORBIT, "form"}
for front in ("ui", "web", "cli"):
    BELOW[front] = {"text", "number", *ALL_ORBIT, "form", front}
CORE = {"text", "number", *ALL_ORBIT, "form"}
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<(Q[^>/]*|Qt[^>]*)>", re.M)


def room_of(header):
    """The room a full include path names: its folder."""
    return header.rsplit("/", 1)[0]


broken = []
for room, allowed in BELOW.items():
    folder = ROOT / room
    for path in sorted(folder.glob("*.[ch]*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8")
        for header in QUOTED.findall(text):
            if not header.endswith(".h"):  # moc output, generated into the build
                continue
            target = room_of(header) if "/" in header else room
            if "/" not in header and not (path.parent / header).exists():
                broken.append(f"{path.relative_to(ROOT)}: {header} is not in {room}/")
            elif target not in allowed:
                broken.append(f"{path.relative_to(ROOT)}: includes {header}, above {room}/")
        if room in CORE:
            for header in ANGLED.findall(text):
                broken.append(f"{path.relative_to(ROOT)}: includes <{header}> (Qt) in the core")
# A source folder the table does not name would be checked by nothing.
for folder in sorted((ROOT / "orbit").iterdir()):
    if folder.is_dir() and f"orbit/{folder.name}" not in BELOW:
        broken.append(f"orbit/{folder.name}/ is no room of the table")

for line in broken:
    print(line)
print(f"rooms: {len(broken)} includes against the arrows")
sys.exit(1 if broken else 0)
