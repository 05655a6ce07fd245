#!/usr/bin/python3
"""tarvelo-cli tle end to end against independent references: seeded sets of
every kind (near-Earth and deep-space, circular to very eccentric, any
inclination) at their own epochs and at seeded epochs to the millisecond up
to ten days away. Each TEME state against python3-sgp4 within a centimetre
and a millimetre per second; each RPOS/RVEL line against python3-sgp4's
state turned by ERFA (pmat76, nut80, obl80, numat, the equation of the
equinoxes, at TT from erfa.dat) into the ecliptic of J2000 at 84381.406",
within a metre and a metre per second in the lines' whole units; and the
positions against skyfield's own path for the same sets (TEME through the
Earth's frame to the GCRS, with the IAU 2000A nutation and the frame bias),
within the angle those models differ by.

Usage: tle_vs_references.py TARVELO_CLI
"""
import json
import math
import os
import random
import subprocess
import sys
import warnings
from fractions import Fraction

import erfa
import numpy
import sgp4
from sgp4.api import WGS72, Satrec

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "orbit", "sgp4"))
from sgp4_verification import random_sets  # noqa: E402

TEME_KM = 1e-5         # a centimetre: the reference's doubles, ten days out
TEME_KM_S = 1e-6
LINES = 1              # one unit of the lines' whole metres and metres per second
# skyfield's GCRS and the IAU 1976/1980 J2000 differ by the frame bias and
# the models' own difference, together about 0.1"; an angle of 0.5 µrad is
# allowed, and the largest is printed.
SKYFIELD_ANGLE = 5e-7
OBLIQUITY = math.radians(84381.406 / 3600)


def epoch_mjd(line1):
    """The set's epoch as an exact UTC MJD."""
    year = int(line1[18:20])
    year += 2000 if year < 57 else 1900
    day = Fraction(line1[20:32].strip())
    jan1 = erfa.cal2jd(year, 1, 1)[1]
    return Fraction(int(jan1)) + day - 1


def moment_text(mjd):
    """An MJD to the millisecond as --epoch takes it, and its exact value."""
    ms = round(mjd * 86400000)
    day, ms_of_day = divmod(ms, 86400000)
    y, m, d, _ = erfa.jd2cal(2400000.5, day)
    s = ms_of_day // 1000
    text = "%04d-%02d-%02dT%02d:%02d:%02d.%03d" % (y, m, d, s // 3600, s // 60 % 60, s % 60,
                                                  ms_of_day % 1000)
    return text, Fraction(ms, 86400000)


def reference_lines(r, v, mjd):
    """python3-sgp4's TEME state turned by ERFA into the lines' axes."""
    fraction = float(mjd - int(mjd))
    y, m, d, _ = erfa.jd2cal(2400000.5, int(mjd))
    tt = float(int(mjd)) + (fraction + (erfa.dat(y, m, d, fraction) + 32.184) / 86400)
    p = erfa.pmat76(2400000.5, tt)
    dpsi, deps = erfa.nut80(2400000.5, tt)
    epsa = erfa.obl80(2400000.5, tt)
    n = erfa.numat(epsa, dpsi, deps)
    eqe = erfa.rz(-dpsi * math.cos(epsa), numpy.identity(3))
    turn = erfa.rx(OBLIQUITY, numpy.identity(3)) @ p.T @ n.T @ eqe
    out = []
    for vector in (r, v):
        e = turn @ numpy.array(vector) * 1000
        out.append([e[0], e[2], e[1]])
    return out


def run(program, text, epoch=None):
    args = [program, "tle", "--json"] + (["--epoch", epoch] if epoch else [])
    done = subprocess.run(args, input=text, capture_output=True, text=True, timeout=120)
    return [json.loads(line) for line in done.stdout.splitlines()], done.returncode


def main():
    warnings.simplefilter("ignore", erfa.ErfaWarning)
    program = sys.argv[1]
    sets = list(random_sets(400, seed=20270104))
    rng = random.Random(20270104)
    failures = []
    worst = {"teme_km": 0.0, "teme_km_s": 0.0, "rpos": 0, "rvel": 0, "skyfield": 0.0,
             "skyfield_m": 0.0}
    checked = problems = 0
    skyfield_checks = []

    def compare(row, line1, line2, mjd):
        nonlocal checked, problems
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        minutes = (mjd - epoch_mjd(line1)) * 1440
        error, r, v = sat.sgp4_tsince(float(minutes))
        if "error" in row or error != 0:
            if ("error" in row) != (error != 0):
                failures.append("%s: %s, python3-sgp4 error %d" % (line2[:7], row, error))
            problems += 1
            return
        dr = max(abs(a - b) for a, b in zip(row["teme_position_km"], r))
        dv = max(abs(a - b) for a, b in zip(row["teme_velocity_km_s"], v))
        worst["teme_km"] = max(worst["teme_km"], dr)
        worst["teme_km_s"] = max(worst["teme_km_s"], dv)
        rpos, rvel = row["lines"].split("\n")
        got = [[int(w) for w in rpos.split()[1:]], [int(w) for w in rvel.split()[1:]]]
        want = reference_lines(r, v, mjd)
        apart = [max(abs(a - round(b)) for a, b in zip(g, w)) for g, w in zip(got, want)]
        worst["rpos"] = max(worst["rpos"], apart[0])
        worst["rvel"] = max(worst["rvel"], apart[1])
        if dr > TEME_KM or dv > TEME_KM_S or apart[0] > LINES or apart[1] > LINES:
            failures.append("%s at MJD %.9f: TEME %.3f mm %.3f mm/s, lines %s apart\n  %s\n  %s"
                            "\n  got %s\n  want %s" % (line2[:7], float(mjd), dr * 1e6, dv * 1e6,
                                                      apart, line1, line2, got, want))
        if checked % 4 == 0:  # a quarter, at both kinds of epoch
            skyfield_checks.append((line1, line2, mjd, row["lines"]))
        checked += 1

    # Every set at its own epoch, in one run.
    text = "".join("%s\n%s\n" % (l1, l2) for l1, l2, _ in sets)
    rows, status = run(program, text)
    if len(rows) != len(sets):
        failures.append("%d rows for %d sets" % (len(rows), len(sets)))
    for row, (line1, line2, _) in zip(rows, sets):
        compare(row, line1, line2, epoch_mjd(line1))
    # Each at a moment up to ten days from its epoch.
    for line1, line2, _ in sets:
        epoch, mjd = moment_text(epoch_mjd(line1) + Fraction(rng.uniform(-10, 10)))
        rows, _ = run(program, "%s\n%s\n" % (line1, line2), epoch)
        if len(rows) != 1:
            failures.append("%s at %s: %s" % (line2[:7], epoch, rows))
            continue
        compare(rows[0], line1, line2, mjd)

    # skyfield's own path from the same sets, in the equator of J2000.
    try:
        from skyfield.api import EarthSatellite, load
    except ImportError:
        skyfield_checks = []
    if skyfield_checks:
        ts = load.timescale(builtin=True)
        to_equator = numpy.linalg.inv(erfa.rx(OBLIQUITY, numpy.identity(3)))
        for line1, line2, mjd, lines in skyfield_checks:
            day = int(mjd)
            y, m, d, _ = erfa.jd2cal(2400000.5, day)
            t = ts.utc(y, m, d, 0, 0, float((mjd - day) * 86400))
            gcrs = EarthSatellite(line1, line2, ts=ts).at(t).position.km
            x, north, z = (int(w) for w in lines.split("\n")[0].split()[1:])
            ours = to_equator @ numpy.array([x, z, north]) / 1000
            angle = float(numpy.linalg.norm(ours - gcrs) / numpy.linalg.norm(gcrs))
            worst["skyfield"] = max(worst["skyfield"], angle)
            worst["skyfield_m"] = max(worst["skyfield_m"],
                                      float(numpy.linalg.norm(ours - gcrs)) * 1000)
            if angle > SKYFIELD_ANGLE:
                failures.append("%s at MJD %.6f: %.3g rad from skyfield (%.1f m)"
                                % (line2[:7], float(mjd), angle,
                                   numpy.linalg.norm(ours - gcrs) * 1000))
    print("%d states, %d problems where python3-sgp4 fails too; largest differences: TEME "
          "%.3f mm and %.4f mm/s from python3-sgp4, lines %d m and %d m/s from python3-sgp4 with "
          "ERFA, %.3g rad (at most %.2f m) from skyfield over %d states"
          % (checked, problems, worst["teme_km"] * 1e6, worst["teme_km_s"] * 1e6, worst["rpos"],
             worst["rvel"], worst["skyfield"], worst["skyfield_m"],
             len(skyfield_checks)))
    # python3-sgp4's own verification file, as it ships: its comment lines
    # and the times after each set are no part of the sets, so every set
    # reads but the three whose line 1 checksums are wrong on purpose.
    shipped = os.path.join(os.path.dirname(sgp4.__file__), "SGP4-VER.TLE")
    with open(shipped, "rb") as f:
        shipped_run = subprocess.run([program, "tle", "--json"], stdin=f, capture_output=True,
                                     timeout=120)
    rows = [json.loads(line) for line in shipped_run.stdout.decode().splitlines()]
    refused = [(r["row"], r["error"]) for r in rows if "error" in r]
    if len(rows) != 33 or [row for row, _ in refused] != [30, 31, 32] or not all(
            error.startswith("line 1: checksum") for _, error in refused):
        failures.append("SGP4-VER.TLE as shipped: %d sets, refused %r" % (len(rows), refused))
    print("SGP4-VER.TLE as shipped: %d sets read, %d refused for their checksums"
          % (len(rows) - len(refused), len(refused)))
    for f in failures[:20]:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
