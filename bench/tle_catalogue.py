#!/usr/bin/python3
"""A catalogue shaped like the public ones, for timing tarvelo-cli tle: most
sets in low orbits, a fifth deep-space (half-day and synchronous among
them), epochs spread over the thirty days before the given one, as a
current catalogue's are.

Usage: tle_catalogue.py COUNT [SEED] > sets.tle
"""
import random
import sys


def checksummed(line):
    total = sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in line[:68])
    return line[:68] + str(total % 10)


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = sys.stdout
    for index in range(count):
        kind = rng.random()
        if kind < 0.8:
            motion, ecc = rng.uniform(11.5, 16.2), rng.uniform(0, 0.05)
        elif kind < 0.87:
            motion, ecc = rng.uniform(1.9, 2.1), rng.uniform(0.5, 0.75)
        elif kind < 0.95:
            motion, ecc = rng.uniform(0.98, 1.02), rng.uniform(0, 0.01)
        else:
            motion, ecc = rng.uniform(0.5, 6.0), rng.uniform(0, 0.9)
        number = 10000 + index % 90000
        day = 338 + rng.uniform(0, 30)  # 2026-12-04 to 2027-01-03
        year, day = (26, day) if day < 366 else (27, day - 365)
        line1 = "1 %05dU 26001A   %02d%012.8f  .00000000  00000-0  %05d-4 0  999" % (
            number, year, day, rng.randint(0, 99999))
        line2 = "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f    1" % (
            number, rng.uniform(0, 180), rng.uniform(0, 360), round(ecc * 1e7),
            rng.uniform(0, 360), rng.uniform(0, 360), motion)
        out.write("SAT %d\n%s\n%s\n" % (index, checksummed(line1.ljust(68)),
                                       checksummed(line2.ljust(68))))


if __name__ == "__main__":
    main()
