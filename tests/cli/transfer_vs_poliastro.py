"""tarvelo-cli transfer against an independent library and the closed forms.

- Hohmann and bi-elliptic transfers from seeded random orbits (any
  eccentricity, any place along them) to circular targets, against
  poliastro's Maneuver.hohmann and Maneuver.bielliptic around a body of the
  tool's own gravitational parameter and radius: total change of velocity
  within 1 mm/s, each burn's time within 1 ms.
- A plane change alone, and turned with a Hohmann's second burn, against
  2 v sin(di/2) and sqrt(v1^2 + v2^2 - 2 v1 v2 cos di).
- Phasing: the object, carried through the revolutions of the phasing orbit
  back onto its orbit, is the phase ahead of where it would have been.
- Bad targets are refused, each with its reason and nothing written."""
import json
import math
import random
import subprocess
import sys
import warnings

warnings.simplefilter("ignore")
from astropy import units as u  # noqa: E402
from poliastro.bodies import Body  # noqa: E402
from poliastro.maneuver import Maneuver  # noqa: E402
from poliastro.twobody import Orbit  # noqa: E402

program = sys.argv[1]
RADIUS = 6371  # km: Earth's radius as its field holds it
MU = 59.736 * 6672.59  # km^3/s^2: its mass as the field holds it, times G
EARTH = Body(None, MU * u.km**3 / u.s**2, "Tarvelo's Earth", R=RADIUS * u.km)
ORBIT = ["--body", "Earth", "--epoch", "2026-12-17T12:00:00"]

failures = []


def transfer(*args, around=ORBIT):
    ran = subprocess.run([program, "transfer", "--json", *around, *args],
                         capture_output=True, text=True)
    if ran.returncode != 0:
        raise RuntimeError(" ".join(args) + ": " + ran.stderr)
    return json.loads(ran.stdout)


def check(case, what, got, want, tolerance):
    if abs(got - want) > tolerance:
        failures.append("%s: %s %r, against %r" % (case, what, got, want))


rng = random.Random(47)
for case in range(60):
    peri = rng.randint(200, 20000)
    apo = peri + rng.choice([0, rng.randint(0, 30000)])
    incl, node, argp = (round(rng.uniform(0, 180), 2), round(rng.uniform(0, 359), 2),
                        round(rng.uniform(0, 359), 2))
    anomaly = round(rng.uniform(0, 359.99), 2)
    target = rng.randint(200, 80000)
    elements = ["--peri", str(peri), "--apo", str(apo), "--incl", str(incl), "--node", str(node),
                "--argp", str(argp), "--anomaly", str(anomaly)]
    rp, ra = peri + RADIUS, apo + RADIUS
    a, ecc = (rp + ra) / 2, (ra - rp) / (ra + rp)
    start = Orbit.from_classical(EARTH, a * u.km, ecc * u.one, incl * u.deg, node * u.deg,
                                 argp * u.deg, anomaly * u.deg)
    label = "case %d (%s, to %d)" % (case, " ".join(elements), target)
    if rng.random() < 0.5:
        ours = transfer(*elements, "--to-peri", str(target), "--to-apo", str(target))
        theirs = Maneuver.hohmann(start, (target + RADIUS) * u.km)
    else:
        via = max(apo, target) + rng.randint(1000, 200000)
        ours = transfer("--kind", "bielliptic", *elements, "--to-peri", str(target),
                        "--to-apo", str(target), "--via", str(via))
        theirs = Maneuver.bielliptic(start, (via + RADIUS) * u.km, (target + RADIUS) * u.km)
        label += " via %d" % via
    check(label, "total dv km/s", ours["total_dv_km_s"],
          theirs.get_total_cost().to_value(u.km / u.s), 1e-6)
    # poliastro times its first burn at the periapsis before the epoch, the
    # tool at the one after: a period apart.
    elapsed = 0.0
    period = start.period.to_value(u.s)
    for burn, (dt, dv) in zip(ours["burns"], theirs.impulses):
        elapsed += dt.to_value(u.s)
        if burn["burn"] == 1 and elapsed < 0:
            elapsed += period
        check(label, "burn %d time s" % burn["burn"], burn["time_s"], elapsed, 1e-3)
        check(label, "burn %d dv km/s" % burn["burn"], burn["dv_km_s"],
              float(math.sqrt(sum(c * c for c in dv.to_value(u.km / u.s)))), 1e-6)
    if len(ours["burns"]) != len(theirs.impulses):
        failures.append("%s: %d burns, poliastro %d" % (label, len(ours["burns"]),
                                                        len(theirs.impulses)))

# Vallado's Examples 6-1 (Hohmann) and 6-2 (bi-elliptic) through a Custom
# body: the fields hold his Earth as 59.736 x 10^23 kg and 6378 km, and his
# altitudes in whole kilometres, which move his totals by up to 0.2 m/s and
# his times of flight by up to 30 s; at those inputs the closed forms hold
# to 1 mm/s.
CUSTOM = ["--mass", "59.736", "--radius", "6378", "--incl", "0", "--node", "0", "--argp", "0"]
for args, kind, dv, flight in [
        (["--peri", "191", "--apo", "191", "--to-peri", "35781", "--to-apo", "35781"],
         "hohmann", 3.935224, 5.256713 * 3600),
        (["--kind", "bielliptic", "--peri", "191", "--apo", "191", "--via", "503873",
          "--to-peri", "376310", "--to-apo", "376310"], "bielliptic", 3.904057, 593.919 * 3600)]:
    ours = transfer(*args, around=CUSTOM + ["--epoch", "2026-12-17T12:00:00"])
    check("Vallado " + kind, "total dv km/s", ours["total_dv_km_s"], dv, 2e-4)
    check("Vallado " + kind, "time of flight s", ours["time_of_flight_s"], flight, 30)
    r = [6378 + float(a) for a in (args[args.index("--peri") + 1], args[args.index("--to-peri") + 1])]
    if kind == "hohmann":
        at = sum(r) / 2
        mu = 59.736 * 6672.59
        want = (math.sqrt(mu * (2 / r[0] - 1 / at)) - math.sqrt(mu / r[0]) +
                math.sqrt(mu / r[1]) - math.sqrt(mu * (2 / r[1] - 1 / at)))
        check("Vallado hohmann", "closed form km/s", ours["total_dv_km_s"], want, 1e-6)

# Plane changes, on circular orbits where each closed form holds.
for case in range(20):
    alt = rng.randint(300, 40000)
    incl = round(rng.uniform(0, 170), 2)
    turn = round(rng.uniform(0.5, 10), 2)
    circle = ["--peri", str(alt), "--apo", str(alt), "--incl", str(incl), "--node", "30",
              "--argp", "0", "--anomaly", str(round(rng.uniform(0, 359), 2))]
    v = math.sqrt(MU / (alt + RADIUS))
    alone = transfer("--kind", "plane", *circle, "--to-incl", str(round(incl + turn, 2)))
    check("plane %d" % case, "dv km/s", alone["total_dv_km_s"],
          2 * v * math.sin(math.radians(turn) / 2), 2e-6)
    # Out to a higher circle, turned at its far apsis, which lies on the
    # node line as the argument of periapsis is 0.
    high = alt + rng.randint(1000, 40000)
    combined = transfer(*circle[:-2], "--anomaly", "0", "--to-peri", str(high),
                        "--to-apo", str(high), "--to-incl", str(round(incl + turn, 2)))
    r1, r2 = alt + RADIUS, high + RADIUS
    at = (r1 + r2) / 2
    v2 = math.sqrt(MU * (2 / r2 - 1 / at))
    v3 = math.sqrt(MU / r2)
    check("combined %d" % case, "second burn km/s", combined["burns"][1]["dv_km_s"],
          math.sqrt(v2 * v2 + v3 * v3 - 2 * v2 * v3 * math.cos(math.radians(turn))), 2e-6)

# Phasing: after the revolutions, the object's mean anomaly on the first
# orbit would be the phase short of its periapsis, where it is.
for case in range(20):
    peri = rng.randint(300, 5000)
    apo = peri + rng.randint(0, 20000)
    phase = round(rng.uniform(-60, 60), 2)
    turns = rng.randint(1, 6)
    ours = transfer("--kind", "phasing", "--peri", str(peri), "--apo", str(apo), "--incl", "10",
                    "--node", "0", "--argp", "0", "--phase", str(phase),
                    "--revolutions", str(turns))
    a = (peri + apo) / 2 + RADIUS
    period = 2 * math.pi * math.sqrt(a ** 3 / MU)
    flown = ours["burns"][1]["time_s"] - ours["burns"][0]["time_s"]
    behind = (flown / period * 360) % 360
    # Within the millisecond the burns' times are written to.
    check("phasing %d" % case, "phase deg", (behind + phase + 180) % 360 - 180, 0,
          360 * 1e-3 / period)
    if ours["final_lines"] != ours["burns"][0]["lines_before"]:
        failures.append("phasing %d: not back on the orbit at its periapsis" % case)

# Bad targets: each refused with its reason, on standard error alone.
refusals = [
    (["--to-peri", "-10", "--to-apo", "500"], "outside"),
    (["--to-peri", "900", "--to-apo", "500"], "above --to-apo"),
    (["--kind", "bielliptic", "--to-peri", "500", "--to-apo", "500", "--via", "400"],
     "intermediate apoapsis"),
    (["--kind", "plane", "--to-incl", "190"], "outside"),
    (["--kind", "phasing", "--phase", "10", "--revolutions", "0"], "outside"),
    (["--kind", "phasing", "--phase", "300", "--revolutions", "1", "--peri", "300",
      "--apo", "300"], "below the body's surface"),
    (["--kind", "phasing", "--phase", "10"], "wants --revolutions"),
    (["--via", "5000", "--to-peri", "500", "--to-apo", "500"], "another --kind"),
]
for args, words in refusals:
    base = ["--peri", "800", "--apo", "800", "--incl", "20", "--node", "0", "--argp", "0"]
    ran = subprocess.run([program, "transfer", *ORBIT, *base, *args], capture_output=True,
                         text=True)
    if ran.returncode != 2 or ran.stdout or words not in ran.stderr:
        failures.append("%s: status %d, %r" % (" ".join(args), ran.returncode, ran.stderr))

same = subprocess.run([program, "transfer", *ORBIT, "--peri", "800", "--apo", "800", "--to-peri",
                       "800", "--to-apo", "800"], capture_output=True, text=True)
if same.returncode != 0 or "no burn" not in same.stderr or "total_dv_km_s\t0.000000" not in same.stdout:
    failures.append("a target equal to the orbit: %r %r" % (same.stdout, same.stderr))

for failure in failures[:20]:
    print(failure)
print("transfers: %d failures" % len(failures))
sys.exit(1 if failures else 0)
