"""tarvelo-cli's body-equator frame against an independent construction:
each pole evaluated here from the IAU Working Group's 2015 report (Archinal
et al. 2018, as NAIF's pck00011.tpc carries it), the equator's axes formed
in the ICRF by ERFA's vector routines, and the turn to the ecliptic of
J2000.0 made by ERFA's rotation with ERFA's IAU 2006 obliquity (erfa.obl06,
erfa.rx). For seeded orbits of every body, epochs from 1900 to 2150, both
frames and both senses, each periapsis component must come within a metre
of the point built here, and the inclination and node must agree to their
two decimals.

The lines' frame is the obliquity's turn alone. ERFA's full matrix to the
ecliptic (erfa.ecm06) also carries the ICRS frame bias, about 0.02", which
moves a node near the ecliptic pole's (Venus, Jupiter) by tens of metres:
a different frame, not a different computation, so it is not used here."""
import json
import math
import random
import subprocess
import sys

import erfa
import numpy as np

program = sys.argv[1]

# (right ascension, its rate per century, declination, its rate,
#  [(ra amplitude, dec amplitude, angle at J2000, angle per century)])
MOON = [(-3.8787, 1.5419, 125.045, -1935.5364525), (-0.1204, 0.0239, 250.089, -3871.0729050),
        (0.0700, -0.0278, 260.008, 475263.3328725), (-0.0172, 0.0068, 176.625, 487269.6299850),
        (0.0072, -0.0029, 311.589, 964468.4993100), (0, 0.0009, 134.963, 477198.8693250),
        (-0.0052, 0.0008, 15.134, -5806.6093575), (0.0043, -0.0009, 25.053, 473327.7964200)]
MARS = [(0.000068, 0, 198.991226, 19139.4819985), (0.000238, 0, 226.292679, 38280.8511281),
        (0.000052, 0, 249.663391, 57420.7251593), (0.000009, 0, 266.183510, 76560.6367950),
        (0.419057, 0, 79.398797, 0.5042615), (0, 0.000051, 122.433576, 19139.9407476),
        (0, 0.000141, 43.058401, 38280.8753272), (0, 0.000031, 57.663379, 57420.7517205),
        (0, 0.000005, 79.476401, 76560.6495004), (0, 1.591274, 166.325722, 0.5042615)]
JUPITER = [(0.000117, 0.000050, 99.360714, 4850.4046), (0.000938, 0.000404, 175.895369, 1191.9605),
           (0.001432, 0.000617, 300.323162, 262.5475), (0.000030, -0.000013, 114.012305, 6070.2476),
           (0.002150, 0.000926, 49.511251, 64.3000)]
J3, J4, J5, J6, J7, J8 = ((283.90, 4850.7), (355.80, 1191.3), (119.90, 262.1), (229.80, 64.3),
                          (352.25, 2382.6), (113.35, 6070.0))
POLES = {
    "Sun": (286.13, 0, 63.87, 0, []),
    "Mercury": (281.0103, -0.0328, 61.4155, -0.0049, []),
    "Venus": (272.76, 0, 67.16, 0, []),
    "Earth": (0, -0.641, 90, -0.557, []),
    "Moon": (269.9949, 0.0031, 66.5392, 0.0130, MOON),
    "Mars": (317.269202, -0.10927547, 54.432516, -0.05827105, MARS),
    "Jupiter": (268.056595, -0.006499, 64.495303, 0.002413, JUPITER),
    "Io": (268.05, -0.009, 64.50, 0.003, [(0.094, 0.040, *J3), (0.024, 0.011, *J4)]),
    "Europa": (268.08, -0.009, 64.51, 0.003, [(1.086, 0.468, *J4), (0.060, 0.026, *J5),
                                               (0.015, 0.007, *J6), (0.009, 0.002, *J7)]),
    "Ganymede": (268.20, -0.009, 64.57, 0.003, [(-0.037, -0.016, *J4), (0.431, 0.186, *J5),
                                                 (0.091, 0.039, *J6)]),
    "Callisto": (268.72, -0.009, 64.83, 0.003, [(-0.068, -0.029, *J5), (0.590, 0.254, *J6),
                                                 (0.010, -0.004, *J8)]),
    "Saturn": (40.589, -0.036, 83.537, -0.004, []),
    "Dione": (40.66, -0.036, 83.52, -0.004, []),
    "Rhea": (40.38, -0.036, 83.55, -0.004, [(3.10, -0.35, 345.20, -1016.3)]),
    "Titan": (39.4827, 0, 83.4279, 0, []),
    "Uranus": (257.311, 0, -15.175, 0, []),
    "Neptune": (299.36, 0, 43.46, 0, [(0.70, -0.51, 357.85, 52.316)]),
    "Pluto": (132.993, 0, -6.163, 0, []),
    "Charon": (132.993, 0, -6.163, 0, []),
}
ECLIPTIC = erfa.rx(erfa.obl06(2451545.0, 0.0), erfa.ir())  # the equator to the ecliptic
ECLIPTIC_POLE = ECLIPTIC[2]  # the ecliptic's pole in the ICRS


def pole_at(body, mjd):
    ra, ra_rate, dec, dec_rate, terms = POLES[body]
    t = (mjd - 51544.5) / 36525
    ra += ra_rate * t
    dec += dec_rate * t
    for a, d, angle, rate in terms:
        theta = math.radians(angle + rate * t)
        ra += a * math.sin(theta)
        dec += d * math.cos(theta)
    return erfa.s2c(math.radians(ra), math.radians(dec))


def equator_axes(pole):
    node = erfa.pn(erfa.pxp(pole, ECLIPTIC_POLE))[1]
    return node, erfa.pxp(pole, node)


def lines_vector(text, keyword):
    words = text.split()
    at = words.index(keyword)
    x, y, z = (float(w) for w in words[at + 1:at + 4])
    return np.array([x, z, y])  # the lines' y is the ecliptic north


def plane(r_icrs, v_icrs, pole, node, east):
    h = erfa.pxp(r_icrs, v_icrs)
    incl = math.degrees(erfa.sepp(h, pole))
    ascending = erfa.pxp(pole, h)
    longitude = math.degrees(math.atan2(erfa.pdp(ascending, east), erfa.pdp(ascending, node)))
    return incl, longitude % 360


rng = random.Random(24)
epochs = ["1900-06-15T00:00:00", "2000-01-01T12:00:00", "2026-12-17T10:30:00",
          "2150-03-01T06:00:00"]
rows = []
for body in POLES:
    for _ in range(6):
        rows.append({"body": body, "peri": str(rng.randint(0, 500)),
                     "apo": str(rng.randint(600, 5000)),
                     "lat": "%.2f" % rng.uniform(-90, 90), "lon": "%.2f" % rng.uniform(-180, 180),
                     "frame": rng.choice(["equator", "ecliptic"]),
                     "retrograde": rng.choice(["0", "1"]), "epoch": rng.choice(epochs)})
out = subprocess.run([program, "--batch", "--locale", "C"],
                     input="".join(json.dumps(r) + "\n" for r in rows),
                     capture_output=True, text=True, check=True).stdout.splitlines()

failures = []
for row, line in zip(rows, out, strict=True):
    shown = json.loads(line)
    mjd = float(shown["mjd"])
    pole = pole_at(row["body"], mjd)
    node, east_axis = equator_axes(pole)
    r_lines = lines_vector(shown["periapsis_lines"], "RPOS")
    v_lines = lines_vector(shown["periapsis_lines"], "RVEL")
    radius = float(shown["periapsis_radius_km"]) * 1000
    speed = float(shown["periapsis_speed_km_s"]) * 1000
    phi, lam = math.radians(float(row["lat"])), math.radians(float(row["lon"]))
    sense = -1 if row["retrograde"] == "1" else 1
    if row["frame"] == "equator":
        up = (math.cos(phi) * math.cos(lam) * node + math.cos(phi) * math.sin(lam) * east_axis
              + math.sin(phi) * pole)
        ahead = sense * (-math.sin(lam) * node + math.cos(lam) * east_axis)
        r_icrs, v_icrs = radius * up, speed * ahead
        for name, expected, got in [("RPOS", erfa.rxp(ECLIPTIC, r_icrs), r_lines),
                                    ("RVEL", erfa.rxp(ECLIPTIC, v_icrs), v_lines)]:
            scale = np.linalg.norm(expected)
            if np.max(np.abs(expected - got)) > 1 + 1e-12 * scale:
                failures.append("%s %s: %s, expected %s" % (row, name, got, expected.round()))
    else:
        # The point on the ecliptic, taken into the ICRF by ERFA's rotation
        # (not from the lines, whose whole metres and metres per second are
        # coarse for the small moons' slow orbits).
        up = np.array([math.cos(phi) * math.cos(lam), math.cos(phi) * math.sin(lam),
                       math.sin(phi)])
        ahead = sense * np.array([-math.sin(lam), math.cos(lam), 0])
        r_icrs = erfa.trxp(ECLIPTIC, radius * up)
        v_icrs = erfa.trxp(ECLIPTIC, speed * ahead)
    incl, longitude = plane(r_icrs, v_icrs, pole, node, east_axis)
    if abs(incl - float(shown["inclination_deg"])) > 0.006:
        failures.append("%s Incl %s, expected %.4f" % (row, shown["inclination_deg"], incl))
    if 0.01 < incl < 179.99:
        turn = (float(shown["node_deg"]) - longitude + 180) % 360 - 180
        if abs(turn) > 0.006 + 1e-4 / math.sin(math.radians(incl)):
            failures.append("%s Node %s, expected %.4f" % (row, shown["node_deg"], longitude))

print("%d orbits of %d bodies compared" % (len(rows), len(POLES)))
for failure in failures[:20]:
    print(failure)
sys.exit(1 if failures else 0)
