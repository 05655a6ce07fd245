#!/usr/bin/python3
"""A catalogue shaped like the public ones, for timing tarvelo-cli tle: most
sets in low orbits, a fifth deep-space (half-day and synchronous among
them), epochs spread over the thirty days before 2027-01-03, as a current
catalogue's are; or, with DEEP and DAYS, that share deep-space and epochs
spread over that many days before it (a third and six years, 2190 days,
make the catalogue of old sets whose resonances take longest).

Usage: tle_catalogue.py COUNT [SEED [DEEP DAYS]] > sets.tle
"""
import random
import sys


def checksummed(line):
    total = sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in line[:68])
    return line[:68] + str(total % 10)


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    deep = float(sys.argv[3]) if len(sys.argv) > 3 else 0.2
    days = float(sys.argv[4]) if len(sys.argv) > 4 else 30
    out = sys.stdout
    for index in range(count):
        kind = rng.random()
        # The deep-space share is split as the public catalogue's is.
        kind = kind if kind < 1 - deep else 0.8 + (kind - (1 - deep)) / deep * 0.2
        if kind < 0.8:
            motion, ecc = rng.uniform(11.5, 16.2), rng.uniform(0, 0.05)
        elif kind < 0.87:
            motion, ecc = rng.uniform(1.9, 2.1), rng.uniform(0.5, 0.75)
        elif kind < 0.95:
            motion, ecc = rng.uniform(0.98, 1.02), rng.uniform(0, 0.01)
        else:
            motion, ecc = rng.uniform(0.5, 6.0), rng.uniform(0, 0.9)
        number = 10000 + index % 90000
        # Days before 2027-01-03 (day 3 of 2027), counted back over the years.
        back = rng.uniform(0, days)
        year, day = 27, 3 - back
        while day < 1:
            year -= 1
            day += 366 if (2000 + year) % 4 == 0 else 365
        line1 = "1 %05dU 26001A   %02d%012.8f  .00000000  00000-0  %05d-4 0  999" % (
            number, year, day, rng.randint(0, 99999))
        line2 = "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f    1" % (
            number, rng.uniform(0, 180), rng.uniform(0, 360), round(ecc * 1e7),
            rng.uniform(0, 360), rng.uniform(0, 360), motion)
        out.write("SAT %d\n%s\n%s\n" % (index, checksummed(line1.ljust(68)),
                                       checksummed(line2.ljust(68))))


if __name__ == "__main__":
    main()
