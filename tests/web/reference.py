"""What the page's tests compare with: the texts the native core shows for a
list of actions (the form_texts program), the controls the page mirrors, and
the fixed clock the page is given so the native core can be given the same."""
import subprocess

INPUTS = ["rMass", "rRadius", "PeriAlt", "ApoAlt", "Lat", "Lon", "OrbIncl", "OrbNode", "ArgPeri",
          "TrueAnom"]
RESULTS = ["PeriRad", "ApoRad", "SemiMajor", "Eccen", "Energy", "Period", "p", "h",
           "PeriVel", "ApoVel", "Incl", "Node", "TimePeri"]
DETAILS = ["edtPeriDetails", "edtApoDetails", "edtAnomDetails"]
TEXTS = ["edtPeriod", "edtMJD", *DETAILS]
TAB_CYCLE = ["cmbReference", "rMass", "rRadius", "PeriAlt", "ApoAlt", "Lat", "Lon", "cmbFrame",
             "chbRetrograde", "edtPeriDetails", "edtApoDetails", "dtpDate", "dtpTime",
             "btnNow", "edtMJD", "btnMore"]
BAND_CYCLE = ["cmbOrient", "OrbIncl", "OrbNode", "ArgPeri", "TrueAnom", "edtAnomDetails",
              "edtElementSet", "cmbSatellite", "btnAsElements", "edtSatellite"]
# The band's controls that only a placed satellite enables.
SATELLITE_OWN = ["cmbSatellite", "btnAsElements"]

CLOCK = (2024, 3, 5, 14, 7, 9, 250)
FIXED_CLOCK_JS = """
(() => {
  const fixed = new Date(%d, %d, %d, %d, %d, %d, %d).getTime();
  const Real = Date;
  globalThis.Date = class extends Real {
    constructor(...args) { if (args.length === 0) super(fixed); else super(...args); }
    static now() { return fixed; }
  };
})();
""" % (CLOCK[0], CLOCK[1] - 1, *CLOCK[2:])
CREATE = "create %d %d %d %d %d %d %d" % CLOCK
NOW = "now %d %d %d %d %d %d %d" % CLOCK

# Every text the page shows, as the native core names them.
SHOWN_JS = """
const out = {};
for (const id of %s) out[id] = document.getElementById(id).value.replace(/\\r\\n/g, "\\n");
out.cmbReference = String(document.getElementById("cmbReference").selectedIndex);
out.cmbFrame = String(document.getElementById("cmbFrame").selectedIndex);
out.cmbOrient = String(document.getElementById("cmbOrient").selectedIndex);
out.chbRetrograde = String(document.getElementById("chbRetrograde").checked);
return out;
""" % (INPUTS + RESULTS + TEXTS)


def native(reference, actions, separator="."):
    """The faults and shown texts of the native core after the actions."""
    script = "locale %s\n%s\n%s\nshow\n" % (separator, CREATE, "\n".join(actions))
    out = subprocess.run([reference], input=script, capture_output=True, text=True,
                         check=True).stdout
    faults, shown = [], {}
    for line in out.splitlines():
        key, _, value = line.partition("\t")
        if key == "fault":
            faults.append(value)
        else:
            shown[key] = value.replace("\\n", "\n")
    return faults, shown


def page_with_fixed_clock(page, directory):
    """A copy of the page that reads the fixed clock, for browsers whose driver
    cannot run a script before the page's own."""
    with open(page, encoding="utf-8") as f:
        html = f.read()
    html = html.replace("<head>", "<head>\n<script>%s</script>" % FIXED_CLOCK_JS, 1)
    path = directory + "/tarvelo.html"
    with open(path, "w", encoding="utf-8") as f:
        f.write(html)
    return path
