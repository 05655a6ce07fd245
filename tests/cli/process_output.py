#!/usr/bin/python3
"""tarvelo-cli as a separate process: a failed write (a full disk, a pipe
closed with SIGPIPE ignored) stops it at once and is told, so does a
failed read (a directory, a closed descriptor), and hostile
batch rows give one valid UTF-8 JSON line each, in order. Usage:
process_output.py PATH_TO_TARVELO_CLI"""
import json, os, signal, subprocess, sys, tempfile

program = sys.argv[1]
failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append("%s: %s" % (what, detail))


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


# A full disk: every command's output fails, and says so.
for args, stdin in [(["--body", "Earth"], b""),
                    (["--batch", "--body", "Earth"], b"apo\n300\n" * 5000),
                    (["elements", "--body", "Earth"], b"RPOS 6771000 0 0\nRVEL 0 0 7669\n"),
                    (["--help"], b"")]:
    with open("/dev/full", "wb") as full:
        r = subprocess.run([program] + args, input=stdin, stdout=full, stderr=subprocess.PIPE,
                           timeout=60)
    check("full disk %s" % args, r.returncode == 1 and
          r.stderr == b"tarvelo-cli: cannot write: No space left on device\n",
          "%d %r" % (r.returncode, r.stderr))

# Input that cannot be read (a directory, a closed descriptor): every
# command that reads stops with the reason and status 1, never an abort.
for args in [["--batch", "--body", "Earth"], ["tle"], ["elements", "--body", "Earth"]]:
    for how, stdin in [("a directory", "dir"), ("a closed descriptor", "closed")]:
        if stdin == "dir":
            fd = os.open("/", os.O_RDONLY)
            r = subprocess.run([program] + args, stdin=fd, capture_output=True, timeout=60)
            os.close(fd)
            reason = "Is a directory"
        else:
            r = subprocess.run(["sh", "-c", 'exec "$0" "$@" <&-', program] + args,
                               capture_output=True, timeout=60)
            reason = "Bad file descriptor"
        check("%s from %s" % (args[0], how), r.returncode == 1 and
              r.stderr == ("tarvelo-cli: cannot read standard input: %s\n" % reason).encode(),
              "%d %r" % (r.returncode, r.stderr))

# A reader that goes away after one line, with SIGPIPE ignored: the program
# stops at its next block instead of running through every row.
with tempfile.TemporaryFile() as rows:
    rows.write(b"apo\n" + b"300\n" * 1000000)
    rows.seek(0)
    p = subprocess.Popen([program, "--batch", "--body", "Earth"], stdin=rows,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         preexec_fn=ignore_sigpipe)
    p.stdout.readline()
    p.stdout.close()
    try:
        err = p.stderr.read()
        status = p.wait(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        status, err = None, b"still running"
    check("closed pipe", status == 1 and err == b"tarvelo-cli: cannot write: Broken pipe\n",
          "%r %r" % (status, err))

# Hostile rows: control bytes, bytes that are not UTF-8, a key twice, a
# boolean, a byte-order mark; each gives exactly one line that parses.
hostile = [b'\xef\xbb\xbf{"apo": 300}', b'{"\x1b[31m": 1}', b'{"body": "\xff\xfe"}',
           b'{"apo": 300, "apo": 400}', b'{"peri": true}', b'{"body": "Ea\\u001brth"}',
           b'{"apo": "3\x0700"}', b'not json \x9b', b'{"apo": 4.2e2}', b'{"apo": 1e999}']
r = subprocess.run([program, "--batch", "--body", "Earth"], input=b"\n".join(hostile) + b"\n",
                   capture_output=True, timeout=60)
check("hostile rows status", r.returncode == 1, str(r.returncode))
try:
    lines = r.stdout.decode("utf-8").splitlines()
    check("hostile rows count", len(lines) == len(hostile), str(len(lines)))
    for n, line in enumerate(lines, 1):
        row = json.loads(line)
        check("row %d in its place" % n, row.get("row") == n, line)
        check("row %d printable" % n, all(c >= " " for c in line), repr(line))
except (UnicodeDecodeError, json.JSONDecodeError) as e:
    failures.append("hostile rows: %s in %r" % (e, r.stdout))
check("hostile rows stderr", r.stderr == b"", repr(r.stderr))

# CSV: one line per row, a failed one too, numbered in order.
r = subprocess.run([program, "--batch", "--csv", "--body", "Earth"],
                   input=b"apo,peri\n300,0\n300,500\n\xff,1\n400,0\n", capture_output=True,
                   timeout=60)
lines = r.stdout.decode("utf-8").splitlines()
check("csv rows", [l.split(",")[0] for l in lines] == ["row", "1", "2", "3", "4"], repr(lines))

print("%d checks failed" % len(failures))
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
