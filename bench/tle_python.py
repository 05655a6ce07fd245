#!/usr/bin/python3
"""What a script would do instead of tarvelo-cli tle --epoch: python3-sgp4's
vectorised SatrecArray for the states, ERFA's IAU 1976/1980 turn into J2000
and the ecliptic, numpy for the lines, JSON lines out.

Usage: tle_python.py YYYY MM DD < sets.tle > lines.json
"""
import json
import math
import sys

import erfa
import numpy
from sgp4.api import SatrecArray, Satrec, WGS72


def main():
    year, month, day = (int(a) for a in sys.argv[1:4])
    lines = [l.rstrip("\n") for l in sys.stdin]
    names, sats = [], []
    for i in range(0, len(lines) - 2, 3):
        names.append(lines[i])
        sats.append(Satrec.twoline2rv(lines[i + 1], lines[i + 2], WGS72))
    jd, fr = erfa.cal2jd(year, month, day)
    errors, r, v = SatrecArray(sats).sgp4(numpy.array([jd]), numpy.array([fr]))
    tt = fr + (erfa.dat(year, month, day, 0.0) + 32.184) / 86400
    dpsi, deps = erfa.nut80(jd, tt)
    epsa = erfa.obl80(jd, tt)
    turn = (erfa.rx(math.radians(84381.406 / 3600), numpy.identity(3)) @ erfa.pmat76(jd, tt).T
            @ erfa.numat(epsa, dpsi, deps).T @ erfa.rz(-dpsi * math.cos(epsa), numpy.identity(3)))
    rl = numpy.rint(r[:, 0, :] @ turn.T * 1000)[:, [0, 2, 1]]
    vl = numpy.rint(v[:, 0, :] @ turn.T * 1000)[:, [0, 2, 1]]
    out = sys.stdout
    for i, name in enumerate(names):
        if errors[i, 0]:
            out.write(json.dumps({"row": i + 1, "error": int(errors[i, 0])}) + "\n")
            continue
        out.write(json.dumps({"row": i + 1, "name": name, "lines": "RPOS %d %d %d\nRVEL %d %d %d"
                              % (*rl[i], *vl[i])}) + "\n")


if __name__ == "__main__":
    main()
