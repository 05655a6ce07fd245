#!/usr/bin/python3
"""SGP4 against the published verification sets that Debian's python3-sgp4
ships (SGP4-VER.TLE and its expected states, tcppver.out), an independent
implementation's files: every case, near-Earth and deep-space, at every
listed time within a millimetre and a millimetre per second (set 23333 at
its perigee within five millimetres), and each case the expected file ends
early (a decay, an eccentricity out of range) told as a problem, as
python3-sgp4 itself tells it; then seeded random sets of every kind at
times up to ten days from their epochs against python3-sgp4, within a
centimetre (the reference's own doubles) and a millimetre per second.

Usage: sgp4_verification.py SGP4_STATES_PROGRAM
"""
import os
import random
import subprocess
import sys

import sgp4
from sgp4.api import WGS72, Satrec

HERE = os.path.dirname(sgp4.__file__)
MM = 1e-6  # km
# Set 23333 (eccentricity 0.973) at and near its perigee: a few millimetres
# apart, the largest of all; which side the rounding is on is not shown.
WIDER = {23333: 5e-6}
# The random sets run up to ten days from their epochs, where the reference's
# doubles round angles of a thousand radians, a millimetre at the Earth's
# radius: a centimetre is allowed, and the largest difference is printed.
RANDOM_TOLERANCE = 1e-5  # km


def with_checksum(line):
    """The published error cases were edited by hand and kept their old
    checksums: made good, as the propagation is what they test."""
    total = sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in line[:68])
    return line[:68] + str(total % 10)


def cases():
    """(line 1, line 2, [minutes]) from the sets, and the expected states."""
    sets = []
    lines = [l for l in open(os.path.join(HERE, "SGP4-VER.TLE")) if not l.startswith("#")]
    for first, second in zip(lines[0::2], lines[1::2]):
        span = [float(w) for w in second[69:].split()[:3]]  # start, stop, step
        sets.append((with_checksum(first[:69]), with_checksum(second[:69]), span))
    expected = {}
    number = None
    for line in open(os.path.join(HERE, "tcppver.out")):
        words = line.split()
        if len(words) == 2 and words[1] == "xx":
            number = int(words[0])
            expected[number] = []
        elif number is not None and len(words) >= 7:
            expected[number].append([float(w) for w in words[:7]])
    return sets, expected


def random_sets(count, seed=20270103):
    """Seeded sets of every kind: near-Earth and deep-space (the resonant
    bands too), circular to very eccentric, any inclination, a little drag,
    with times up to ten days either side of the epoch."""
    rng = random.Random(seed)
    for index in range(count):
        kind = index % 4
        if kind == 0:
            motion, ecc = rng.uniform(11.5, 16.2), rng.uniform(0, 0.05)  # low orbits
        elif kind == 1:
            motion, ecc = rng.uniform(1.9, 2.1), rng.uniform(0.5, 0.75)  # half-day resonant
        elif kind == 2:
            motion, ecc = rng.uniform(0.98, 1.02), rng.uniform(0, 0.01)  # synchronous
        else:
            motion, ecc = rng.uniform(0.5, 6.0), rng.uniform(0, 0.9)
        number = 80000 + index
        year, day = rng.randint(0, 40), rng.uniform(1, 365)
        bstar = rng.randint(0, 99999)
        line1 = "1 %05dU 26001A   %02d%012.8f  .00000000  00000-0  %05d-4 0  999" % (
            number, year, day, bstar)
        line2 = "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f    1" % (
            number, rng.uniform(0, 180), rng.uniform(0, 360), round(ecc * 1e7),
            rng.uniform(0, 360), rng.uniform(0, 360), motion)
        times = sorted(rng.uniform(-14400, 14400) for _ in range(3))
        yield with_checksum(line1.ljust(68)), with_checksum(line2.ljust(68)), times


def check_random(program, failures):
    """The random sets against python3-sgp4 itself, state by state."""
    worst_r = worst_v = 0.0
    checked = problems = 0
    for line1, line2, times in random_sets(400):
        reference = Satrec.twoline2rv(line1, line2, WGS72)
        out = subprocess.run([program, line1, line2, *["%.8f" % t for t in times]],
                             capture_output=True, text=True, timeout=60).stdout.splitlines()
        if len(out) != len(times):
            failures.append("random %s: %s" % (line2[:7], out))
            continue
        for t, got in zip(times, out):
            error, r, v = reference.sgp4_tsince(t)
            words = got.split()
            if words[1] == "problem" or error != 0:
                if (words[1] == "problem") != (error != 0):
                    failures.append("random %s at %.2f: %s, python3-sgp4 error %d"
                                    % (line2[:7], t, got, error))
                problems += 1
                continue
            values = [float(w) for w in words[1:7]]
            dr = max(abs(a - b) for a, b in zip(values[:3], r))
            dv = max(abs(a - b) for a, b in zip(values[3:], v))
            worst_r, worst_v = max(worst_r, dr), max(worst_v, dv)
            if dr > RANDOM_TOLERANCE or dv > MM:
                failures.append("random %s at %.2f min: %.3f mm, %.3f mm/s\n  %s\n  %s"
                                % (line2[:7], t, dr * 1e6, dv * 1e6, line1, line2))
            checked += 1
    print("%d random states within %.4f mm and %.4f mm/s of python3-sgp4; %d problems where it "
          "fails too" % (checked, worst_r * 1e6, worst_v * 1e6, problems))


def main():
    program = sys.argv[1]
    sets, expected = cases()
    worst_r = worst_v = 0.0
    checked = 0
    failures = []
    ended = 0
    for line1, line2, (start, stop, step) in sets:
        number = int(line1[2:7])
        rows = expected.get(number, [])
        minutes = ["%.8f" % row[0] for row in rows]
        # Where the expected states end before the span does, the next time
        # must be a problem (the published code stops there too).
        following = rows[-1][0] + step if rows else start
        cut_short = following <= stop + 1e-9 if step > 0 else False
        if cut_short:
            minutes.append("%.8f" % following)
        out = subprocess.run([program, line1, line2, *minutes], capture_output=True, text=True,
                             timeout=60).stdout.splitlines()
        if cut_short:
            last = out[-1] if len(out) > len(rows) else ""
            if "problem" not in last:
                failures.append("%d: no problem at %.2f min, where the expected states end: %s"
                                % (number, following, last))
            else:
                ended += 1
        for row, got in zip(rows, out):
            words = got.split()
            if words[1] == "problem":
                # The expected file's first state is written whatever the
                # call said; the independent implementation must fail too.
                error = Satrec.twoline2rv(line1, line2, WGS72).sgp4_tsince(row[0])[0]
                if error == 0:
                    failures.append("%d at %s: %s" % (number, words[0], got))
                else:
                    ended += 1
                continue
            values = [float(w) for w in words[1:7]]
            dr = max(abs(a - b) for a, b in zip(values[:3], row[1:4]))
            dv = max(abs(a - b) for a, b in zip(values[3:], row[4:7]))
            worst_r, worst_v = max(worst_r, dr), max(worst_v, dv)
            if dr > WIDER.get(number, MM) or dv > MM:
                failures.append("%d at %s min: %.3f mm, %.3f mm/s" % (number, words[0],
                                                                     dr * 1e6, dv * 1e6))
            checked += 1
    print("%d states within %.4f mm and %.4f mm/s; %d problems where the published states "
          "end or python3-sgp4 fails too" % (checked, worst_r * 1e6, worst_v * 1e6, ended))
    check_random(program, failures)
    if failures:
        print("\n".join("FAIL: " + f for f in failures[:30]))
        sys.exit(1)


if __name__ == "__main__":
    main()
