"""tarvelo-cli elements against an independent library: skyfield's
osculating elements of the same position and velocity around Earth, for
seeded bound states in every direction. The lines' frame has y towards the
ecliptic north, so skyfield is given (x, z, y), whose xy plane is the
ecliptic with longitudes running from x towards the lines' z."""
import json
import math
import random
import subprocess
import sys

from skyfield.api import load
from skyfield.elementslib import OsculatingElements
from skyfield.units import Distance, Velocity

program = sys.argv[1]
MU = 59.736 * 6672.59  # km^3/s^2: Earth's mass as the field holds it, times G
t = load.timescale(builtin=True).tt_jd(2451545.0)


def turn(a, b):
    """The difference of two angles in degrees, in (-180, 180]."""
    return (a - b + 180) % 360 - 180


rng = random.Random(25)
failures = []
failed_cases = set()
compared = 0
cases = 400
for case in range(cases):
    r = rng.uniform(6600, 60000)
    u = [rng.gauss(0, 1) for _ in range(3)]
    n = math.sqrt(sum(c * c for c in u))
    pos = [r * c / n for c in u]
    speed = math.sqrt(MU / r) * rng.uniform(0.6, 1.3)
    w = [rng.gauss(0, 1) for _ in range(3)]
    vel = [speed * c / math.sqrt(sum(d * d for d in w)) for c in w]
    if MU / r - speed * speed / 2 <= 0:
        continue  # escape: no ellipse to compare
    compared += 1
    lines = "RPOS %.3f %.3f %.3f\nRVEL %.6f %.6f %.6f\n" % (
        *(1000 * c for c in pos), *(1000 * c for c in vel))
    out = subprocess.run([program, "elements", "--body", "Earth", "--json"], input=lines,
                         capture_output=True, text=True, check=True).stdout
    ours = json.loads(out)
    if ours["shape"] != "elliptic":
        if ours["shape"] != "radial":
            failures.append("%d: shape %s" % (case, ours["shape"]))
            failed_cases.add(case)
        continue
    # The lines' (x, y, z) with y north is skyfield's (x, z, y).
    sky = OsculatingElements(Distance(km=[pos[0], pos[2], pos[1]]),
                             Velocity(km_per_s=[vel[0], vel[2], vel[1]]), t, MU)
    checks = [
        ("semi_major_axis_km", sky.semi_major_axis.km, 0.0006),
        ("eccentricity", sky.eccentricity, 6e-7),
        ("inclination_deg", sky.inclination.degrees, 6e-5),
    ]
    e = sky.eccentricity
    inclined = 1e-3 < sky.inclination.degrees < 180 - 1e-3
    if inclined:
        checks.append(("node_deg", sky.longitude_of_ascending_node.degrees, 6e-5))
    if inclined and e > 1e-4:
        checks.append(("argument_of_periapsis_deg", sky.argument_of_periapsis.degrees,
                       6e-5 + 1e-7 / e))
        checks.append(("true_anomaly_deg", sky.true_anomaly.degrees, 6e-5 + 1e-7 / e))
    for key, theirs, tolerance in checks:
        value = ours[key]
        diff = turn(value, theirs) if key.endswith("_deg") and key != "inclination_deg" else value - theirs
        if abs(diff) > tolerance:
            failures.append("%d: %s %r against skyfield's %r" % (case, key, value, theirs))
            failed_cases.add(case)

for failure in failures[:20]:
    print(failure)
print("%d passed, %d failed" % (compared - len(failed_cases), len(failed_cases)))
sys.exit(1 if failures else 0)
