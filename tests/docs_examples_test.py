#!/usr/bin/python3
"""Every worked example in the README and docs/ is run and its output
compared with what the page shows.

An example is an indented block whose first line starts with "$ ": the
command goes on over the lines indented further, and its output follows,
up to a blank line or the next "$ ". A line "..." in the output stands for
any lines. "$ cat FILE" shows a file the next commands read: it is written
from the lines shown.

Usage: docs_examples_test.py SOURCE_DIR BUILD_DIR
"""
import os
import re
import subprocess
import sys
import tempfile


def examples(path):
    """(line number, command, expected output lines) for each example."""
    lines = open(path, encoding="utf-8").read().split("\n")
    found = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("    $ "):
            i += 1
            continue
        start = i + 1
        command = [line[6:]]
        i += 1
        while i < len(lines) and lines[i].startswith("        "):
            command.append(lines[i].strip())
            i += 1
        output = []
        while i < len(lines) and lines[i].startswith("    ") and not lines[i].startswith("    $ "):
            output.append(lines[i][4:])
            i += 1
        found.append((start, "\n".join(command), output))
    return found


def matches(expected, actual):
    """Whether the actual lines are the expected ones, "..." standing for any."""
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[k:]) for k in range(len(actual) + 1))
    return bool(actual) and actual[0] == expected[0] and matches(expected[1:], actual[1:])


def main():
    source, build = sys.argv[1], sys.argv[2]
    pages = [os.path.join(source, "README.md")] + sorted(
        os.path.join(source, "docs", name) for name in os.listdir(os.path.join(source, "docs"))
        if name.endswith(".md"))
    env = dict(os.environ, PATH=os.path.join(build, "cli") + os.pathsep + os.environ["PATH"],
               LC_ALL="C.UTF-8")
    failures = []
    count = 0
    with tempfile.TemporaryDirectory() as work:
        for page in pages:
            for start, command, output in examples(page):
                where = "%s:%d" % (os.path.relpath(page, source), start)
                shown = re.fullmatch(r"cat (\S+)", command)
                if shown and not os.path.exists(os.path.join(work, shown.group(1))):
                    with open(os.path.join(work, shown.group(1)), "w", encoding="utf-8") as f:
                        f.write("\n".join(output) + "\n")
                done = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=work,
                                      env=env, capture_output=True, text=True, timeout=60)
                actual = done.stdout.rstrip("\n").split("\n") if done.stdout else []
                count += 1
                if not matches(output, actual):
                    failures.append("%s: %s\n  expected:\n    %s\n  got:\n    %s" % (
                        where, command, "\n    ".join(output), "\n    ".join(actual)))
    for failure in failures:
        print("FAIL: " + failure)
    print("%d passed, %d failed" % (count - len(failures), len(failures)))
    sys.exit(1 if failures or count == 0 else 0)


if __name__ == "__main__":
    main()
