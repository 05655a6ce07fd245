"""tarvelo-cli's orbit by elements against an independent library: the
anomaly lines of seeded orbits (inclination, node, argument of periapsis and
true anomaly typed) read back by skyfield's osculating elements around
Earth, on the ecliptic and on the Earth's equator at J2000.0 (where its pole
is the ICRF's, so the equator frame is the ecliptic turned by the
obliquity). The lines' frame has y towards the ecliptic north, so skyfield
is given (x, z, y). The lines carry whole metres and metres per second:
the angles are compared within what that leaves them."""
import math
import random
import subprocess
import sys

from skyfield.api import load
from skyfield.elementslib import OsculatingElements
from skyfield.units import Distance, Velocity

program = sys.argv[1]
MU = 59.736 * 6672.59  # km^3/s^2: Earth's mass as the field holds it, times G
RADIUS = 6378
t = load.timescale(builtin=True).tt_jd(2451545.0)
EPSILON = math.radians(84381.406 / 3600)


def turn(a, b):
    """The difference of two angles in degrees, in (-180, 180]."""
    return (a - b + 180) % 360 - 180


def lines_of(text):
    words = text.split()
    return [float(w) / 1000 for w in words if w not in ("RPOS", "RVEL")]


rng = random.Random(33)
failures = []
cases = 120
for case in range(cases):
    frame = "equator" if case % 2 else "ecliptic"
    peri = rng.randint(200, 2000)
    apo = rng.randint(peri + 2000, 60000)
    incl = round(rng.uniform(5, 175), 2)
    node = round(rng.uniform(0, 360), 2)
    argp = round(rng.uniform(0, 360), 2)
    anomaly = round(rng.uniform(0, 360), 2)
    out = subprocess.run(
        [program, "--body", "Earth", "--peri", str(peri), "--apo", str(apo), "--frame", frame,
         "--incl", "%.2f" % incl, "--node", "%.2f" % node, "--argp", "%.2f" % argp,
         "--anomaly", "%.2f" % anomaly, "--epoch", "2000-01-01T12:00:00", "--lines", "anomaly"],
        capture_output=True, text=True, check=True).stdout
    x, y, z, vx, vy, vz = lines_of(out)
    # The lines' (x, y, z) with y north is the ecliptic's (x, z, y); on the
    # equator, that turned about x by the obliquity.
    pos, vel = [x, z, y], [vx, vz, vy]
    if frame == "equator":
        c, s = math.cos(EPSILON), math.sin(EPSILON)
        pos = [pos[0], c * pos[1] - s * pos[2], s * pos[1] + c * pos[2]]
        vel = [vel[0], c * vel[1] - s * vel[2], s * vel[1] + c * vel[2]]
    sky = OsculatingElements(Distance(km=pos), Velocity(km_per_s=vel), t, MU)
    e = sky.eccentricity
    r = math.sqrt(sum(p * p for p in pos))
    v = math.sqrt(sum(w * w for w in vel))
    # Half a metre per second across the velocity, half a metre across the
    # position: the directions they leave, in degrees, with a margin of 3.
    direction = 3 * math.degrees(0.5e-3 / v + 0.5e-3 / r)
    checks = [("inclination", sky.inclination.degrees, incl, direction),
              ("node", sky.longitude_of_ascending_node.degrees, node,
               direction / math.sin(math.radians(incl))),
              ("argument of periapsis", sky.argument_of_periapsis.degrees, argp,
               direction * (2 / e + 1 / math.sin(math.radians(incl)))),
              ("true anomaly", sky.true_anomaly.degrees, anomaly, 2 * direction / e)]
    for name, theirs, typed, tolerance in checks:
        if abs(turn(theirs, typed)) > tolerance:
            failures.append("%d (%s): %s %.5f read back, %.2f typed (within %.5f)" % (
                case, frame, name, theirs, typed, tolerance))

for failure in failures[:20]:
    print(failure)
print("%d orbits, %d differences beyond the lines' resolution" % (cases, len(failures)))
sys.exit(1 if failures else 0)
