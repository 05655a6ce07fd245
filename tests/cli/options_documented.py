#!/usr/bin/python3
"""Every option the command line's help names is in the man page and in
docs/, and every option those name is one the help gives: the three say
the same options.

Usage: options_documented.py TARVELO_CLI SOURCE_DIR
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*[a-z]")


def options_in(text):
    return set(OPTION.findall(text))


def main():
    program, source = sys.argv[1], sys.argv[2]
    helped = set()
    for command in ([], ["elements"], ["tle"], ["walker"], ["transfer"]):
        shown = subprocess.run([program, *command, "--help"], capture_output=True, text=True,
                               check=True).stdout
        helped |= options_in(shown)
    page = open(os.path.join(source, "cli", "tarvelo-cli.1"), encoding="utf-8").read()
    manual = options_in(re.sub(r"\\f[BIRP]", "", page.replace("\\-", "-")))
    docs = set()
    for name in ("cli.md", "satellites.md"):
        docs |= options_in(open(os.path.join(source, "docs", name), encoding="utf-8").read())
    failures = []
    for where, named in (("the man page", manual), ("docs/cli.md and docs/satellites.md", docs)):
        for option in sorted(helped - named):
            failures.append("%s is in the help but not in %s" % (option, where))
        for option in sorted(named - helped):
            failures.append("%s is in %s but not in the help" % (option, where))
    for failure in failures:
        print("FAIL: " + failure)
    print("%d options in the help; %d passed, %d failed" % (
        len(helped), 0 if failures else 1, 1 if failures else 0))
    sys.exit(1 if failures or not helped else 0)


if __name__ == "__main__":
    main()
