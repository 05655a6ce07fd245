#!/usr/bin/python3
"""The turn out of SGP4's frame against ERFA, an independent implementation
of the same IAU models: TAI - UTC (erfa.dat) on each side of every change
since 1960, and at seeded dates from 1957 to 2100 the IAU 1980 nutation
(nut80), mean obliquity (obl80), IAU 1976 precession (pmat76), the
nutation matrix (numat) and the whole TEME-to-J2000 turn built from them,
P^T N^T R3(-dpsi cos eps), each within a few units of a double's last place.

Usage: teme_frame_vs_erfa.py FRAME_VALUES_PROGRAM
"""
import random
import subprocess
import sys
import warnings

import erfa
import numpy

ANGLE = 1e-16    # radians: ERFA's own doubles are this far from the exact values
MATRIX = 1e-15   # a matrix element


def tai_minus_utc(mjd):
    year, month, day, fraction = erfa.jd2cal(2400000.5, mjd)
    return erfa.dat(year, month, day, fraction)


def main():
    # ERFA calls years past its release "dubious" for TAI - UTC: the table
    # here makes the same assumption, that no leap second has been added.
    warnings.simplefilter("ignore", erfa.ErfaWarning)
    program = sys.argv[1]
    rng = random.Random(20270103)
    # Each change of TAI - UTC, the day before and the day itself, and
    # a moment inside the drifting years.
    changes = [36934, 37300, 37512, 37665, 38334, 38395, 38486, 38639, 38761, 38820, 38942,
               39004, 39126, 39887, 41317, 41499, 41683, 42048, 42413, 42778, 43144, 43509,
               43874, 44239, 44786, 45151, 45516, 46247, 47161, 47892, 48257, 48804, 49169,
               49534, 50083, 50630, 51179, 53736, 54832, 56109, 57204, 57754]
    dates = ["%d" % d for c in changes for d in (c - 1, c)] + ["38000.25", "39500.75"]
    dates += ["%.9f" % rng.uniform(36000, 88069) for _ in range(300)]
    out = subprocess.run([program, *dates], capture_output=True, text=True, timeout=120,
                         check=True).stdout.splitlines()
    failures = []
    worst = {"tai-utc": 0.0, "dpsi": 0.0, "deps": 0.0, "epsa": 0.0, "P": 0.0, "N": 0.0,
             "TEME": 0.0}
    for text, line in zip(dates, out):
        words = line.split()
        values = [float(w) for w in words[1:]]
        mjd = float(text)
        year = erfa.jd2cal(2400000.5, mjd)[0]
        dpsi, deps = erfa.nut80(2400000.5, mjd)
        epsa = erfa.obl80(2400000.5, mjd)
        p = erfa.pmat76(2400000.5, mjd)
        n = erfa.numat(epsa, dpsi, deps)
        eqe = numpy.array(erfa.rz(-dpsi * numpy.cos(epsa), numpy.identity(3)))
        teme = p.T @ n.T @ eqe
        got = {"tai-utc": values[0], "dpsi": values[1], "deps": values[2], "epsa": values[3],
               "P": numpy.array(values[4:13]).reshape(3, 3),
               "N": numpy.array(values[13:22]).reshape(3, 3),
               "TEME": numpy.array(values[22:31]).reshape(3, 3)}
        want = {"tai-utc": tai_minus_utc(mjd) if year >= 1960 else 0.0, "dpsi": dpsi,
                "deps": deps, "epsa": epsa, "P": p, "N": n, "TEME": teme}
        for key, tolerance in (("tai-utc", 1e-9), ("dpsi", ANGLE), ("deps", ANGLE),
                               ("epsa", ANGLE), ("P", MATRIX), ("N", MATRIX),
                               ("TEME", MATRIX)):
            d = float(numpy.max(numpy.abs(numpy.asarray(got[key]) - want[key])))
            worst[key] = max(worst[key], d)
            if d > tolerance:
                failures.append("MJD %s %s: %.3g apart\n  got  %s\n  ERFA %s"
                                % (text, key, d, got[key], want[key]))
    if len(out) != len(dates):
        failures.append("%d lines for %d dates" % (len(out), len(dates)))
    print("%d dates; largest differences from ERFA: %s" % (
        len(out), ", ".join("%s %.2g" % item for item in worst.items())))
    for f in failures[:20]:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
