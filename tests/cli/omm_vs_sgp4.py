#!/usr/bin/python3
"""tarvelo-cli tle on mean-elements messages against python3-sgp4's own
reader (sgp4.omm): its sample_omm.csv and sample_omm.xml as they ship, and
seeded sets of every kind written as OMM in each of the four forms (CSV,
JSON with numbers as numbers and as strings, XML in an <ndm>, KVN), with
catalogue numbers of five to nine digits. Each TEME state against the
Satrec python3-sgp4 builds from the same record within a centimetre and a
millimetre per second; the two-line set of the same object gives the same
lines within their whole units; EPHEMERIS_TYPE 2 and a bad record are
refused in their place while the others go on.

Usage: omm_vs_sgp4.py TARVELO_CLI
"""
import json
import os
import subprocess
import sys
import tempfile

from sgp4 import exporter, omm
from sgp4.api import Satrec, WGS72

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "orbit", "sgp4"))
from sgp4_verification import random_sets  # noqa: E402

TEME_KM = 1e-5
TEME_KM_S = 1e-6
# Years from a set's epoch the reference's doubles drift by up to a metre.
FAR_KM = 1e-3
SAMPLES = os.path.join(os.path.dirname(omm.__file__), "sample_omm")
EPOCH = "2027-01-03T06:00:00Z"
EPOCH_JD = (2461408.5, 0.25)  # 2027-01-03, and 06:00 as a fraction of a day
SAMPLE_EPOCH = "2020-10-14T03:00:00"  # a day after the samples' own
SAMPLE_JD = (2459136.5, 0.125)
KEYS = ["OBJECT_NAME", "OBJECT_ID", "EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION",
        "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY", "EPHEMERIS_TYPE",
        "CLASSIFICATION_TYPE", "NORAD_CAT_ID", "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR",
        "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"]


def run(program, path, *args):
    out = subprocess.run([program, "tle", "--json", *args, path], capture_output=True, text=True)
    return out.returncode, [json.loads(line) for line in out.stdout.splitlines()], out.stderr


def records(count):
    """Seeded sets as OMM fields (strings, as the CSV holds them), with their
    catalogue numbers moved to five to nine digits."""
    found = []
    for index, (line1, line2, _) in enumerate(random_sets(count, seed=46)):
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        fields = exporter.export_omm(sat, "SET %d" % index)
        fields = {k: ("%r" % v if isinstance(v, float) else str(v)) for k, v in fields.items()}
        fields["NORAD_CAT_ID"] = str([80000, 123456, 7654321, 87654321, 987654321][index % 5])
        found.append(fields)
    return found


def satrec_of(fields):
    sat = Satrec()
    omm.initialize(sat, fields)
    return sat


def written(records_, form):
    if form == "csv":
        return ",".join(KEYS) + "\n" + "".join(
            ",".join('"%s"' % r.get(k, "") if "," in r.get(k, "") else r.get(k, "") for k in KEYS)
            + "\n" for r in records_)
    if form == "json-numbers":
        def value(k, v):
            try:
                return v if k in ("OBJECT_NAME", "OBJECT_ID", "EPOCH", "CLASSIFICATION_TYPE") \
                    else json.loads(v if not v.startswith(".") else "0" + v)
            except ValueError:
                return v
        return json.dumps([{k: value(k, r[k]) for k in KEYS if k in r} for r in records_],
                          indent=1) + "\n"
    if form == "json-strings":
        return "".join(json.dumps({k: r[k] for k in KEYS if k in r}) + "\n" for r in records_)
    if form == "xml":
        body = []
        for r in records_:
            meta = "".join("<%s>%s</%s>" % (k, r[k], k) for k in ("OBJECT_NAME", "OBJECT_ID"))
            mean = "".join("<%s>%s</%s>" % (k, r[k], k) for k in KEYS[2:9])
            tle = "".join("<%s>%s</%s>" % (k, r[k], k) for k in KEYS[9:])
            body.append('<omm id="CCSDS_OMM_VERS" version="2.0">\n<header/><body><segment>'
                        "<metadata>%s<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME>"
                        "<TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4"
                        "</MEAN_ELEMENT_THEORY></metadata>\n<data><meanElements>%s</meanElements>"
                        "\n<tleParameters>%s</tleParameters></data></segment></body></omm>"
                        % (meta, mean, tle))
        return '<?xml version="1.0" encoding="UTF-8"?>\n<ndm>\n' + "\n".join(body) + "\n</ndm>\n"
    assert form == "kvn"
    out = []
    for r in records_:
        out.append("CCSDS_OMM_VERS = 2.0\nCOMMENT written for a test\n")
        out.append("".join("%s = %s\n" % (k, r[k]) for k in KEYS if k in r))
    return "".join(out)


def compare(label, rows, sats, failures, at=EPOCH_JD, km=TEME_KM):
    """Each row's state against the reference's at that epoch (None: the
    set's own); a set fails in both or in neither."""
    worst = 0.0
    for row, sat in zip(rows, sats):
        error, r, v = sat.sgp4(*(at or (sat.jdsatepoch, sat.jdsatepochF)))
        if ("error" in row) != (error != 0):
            failures.append("%s row %d: %s, the reference %d" %
                            (label, row["row"], row.get("error", "a state"), error))
        if "error" in row or error:
            continue
        dr = max(abs(a - b) for a, b in zip(row["teme_position_km"], r))
        dv = max(abs(a - b) for a, b in zip(row["teme_velocity_km_s"], v))
        worst = max(worst, dr)
        if dr > km or dv > TEME_KM_S * km / TEME_KM:
            failures.append("%s row %d: %.3g km, %.3g km/s from python3-sgp4" %
                            (label, row["row"], dr, dv))
    return worst


def main():
    program = sys.argv[1]
    failures = []
    # The samples as they ship.
    for suffix, parse in ((".csv", omm.parse_csv), (".xml", omm.parse_xml)):
        with open(SAMPLES + suffix) as f:
            sats = [satrec_of(fields) for fields in parse(f)]
        status, rows, err = run(program, SAMPLES + suffix, "--epoch", SAMPLE_EPOCH)
        if status != 0 or len(rows) != len(sats):
            failures.append("sample%s: status %d, %d rows: %s" % (suffix, status, len(rows), err))
        compare("sample" + suffix, rows, sats, failures, SAMPLE_JD)
        if rows and rows[0].get("format") != suffix[1:]:
            failures.append("sample%s read as %s" % (suffix, rows[0].get("format")))
    # Seeded sets in every form, and the two-line sets they came from.
    fields = records(60)
    sats = [satrec_of(f) for f in fields]
    with tempfile.TemporaryDirectory() as folder:
        for form in ("csv", "json-numbers", "json-strings", "xml", "kvn"):
            path = os.path.join(folder, "sets." + form)
            with open(path, "w") as f:
                f.write(written(fields, form))
            # At each set's own epoch, and all at one, years from some.
            status, rows, err = run(program, path)
            if status != 0 or len(rows) != len(fields):
                failures.append("%s: status %d, %d rows: %s" % (form, status, len(rows), err))
            worst = compare(form, rows, sats, failures, None)
            numbers = [row.get("catalog_number") for row in rows]
            if numbers != [int(f["NORAD_CAT_ID"]) for f in fields]:
                failures.append("%s: catalogue numbers %s" % (form, numbers[:6]))
            _, rows, _ = run(program, path, "--epoch", EPOCH)
            compare(form + " at " + EPOCH, rows, sats, failures, EPOCH_JD, FAR_KM)
            print("%s: %d records, worst %.2g km at their epochs" % (form, len(rows), worst))
        # The two-line set of each object (five-digit numbers) gives its lines.
        tle = os.path.join(folder, "sets.tle")
        five = [i for i, f in enumerate(fields) if int(f["NORAD_CAT_ID"]) < 100000]
        with open(tle, "w") as f:
            for i in five:
                line1, line2 = exporter.export_tle(sats[i])
                f.write("%s\n%s\n" % (line1, line2))
        _, tle_rows, _ = run(program, tle)
        _, omm_rows, _ = run(program, os.path.join(folder, "sets.csv"))
        for t, i in zip(tle_rows, five):
            a = [int(x) for x in t["lines"].replace("RPOS", "").replace("RVEL", "").split()]
            b = [int(x) for x in omm_rows[i]["lines"].replace("RPOS", "").replace("RVEL", "")
                 .split()]
            if max(abs(x - y) for x, y in zip(a, b)) > 1:
                failures.append("set %d: two-line %s, OMM %s" % (i, t["lines"], omm_rows[i]["lines"]))
        # Refusals in their place: SGP4-XP, a bad number; the others go on.
        bad = [dict(fields[0]), dict(fields[1]), dict(fields[2])]
        bad[0]["EPHEMERIS_TYPE"] = "2"
        bad[1]["MEAN_MOTION"] = "fast"
        path = os.path.join(folder, "bad.csv")
        with open(path, "w") as f:
            f.write(written(bad, "csv"))
        status, rows, _ = run(program, path)
        if status != 1 or len(rows) != 3 or "SGP4-XP" not in rows[0].get("error", "") or \
                rows[1].get("at") != path + ":3:" + str(written(bad, "csv").splitlines()[2]
                                                       .index("fast") + 1) or "error" in rows[2]:
            failures.append("refusals: status %d %s" % (status, rows))
    for failure in failures[:20]:
        print("FAIL:", failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
