"""How the page's tests read its layout and colours in a running browser, and
what those must be: shared by the Chromium suite and the other engines, so
that every engine is held to the same one column and the same contrast."""
import json

# Top to bottom in the one column: each altitude with its radius, the
# picture after the results.
ONE_COLUMN_ORDER = ["cmbReference", "rMass", "rRadius", "PeriAlt", "PeriRad", "ApoAlt", "ApoRad",
                    "SemiMajor", "Eccen", "Energy", "Period", "edtPeriod", "p", "h", "PeriVel",
                    "ApoVel", "imgOrbit", "Lat", "Lon", "chbRetrogradeBox", "edtPeriDetails",
                    "edtApoDetails", "dtpDate", "dtpTime", "btnNow", "edtMJD", "btnMore",
                    "cmbOrient", "OrbIncl", "OrbNode", "ArgPeri", "TrueAnom", "TimePeri",
                    "edtAnomDetails"]

# The page's targets, text sizes, what sticks out sideways and where each
# control of the column sits.
ONE_COLUMN_JS = """
const root = document.documentElement;
const frame = document.getElementById("frmMain");
const box = (el) => el.getBoundingClientRect();
const name = (el) => el.id || el.closest(".numeric, .details").id + " " + el.classList[0];
// What is rendered: the band's parts only while it is shown.
const rendered = (el) => el.getClientRects().length > 0;
// A target is what a finger can hit: not the date input the calendar
// button opens, which takes no pointer.
const targets = [...frame.querySelectorAll(
    "input:not([type=checkbox]), select, textarea, button, .spin > span, #chbRetrogradeBox")]
    .filter(rendered).filter((el) => getComputedStyle(el).pointerEvents !== "none");
const texts = [...frame.querySelectorAll("label, input, select, textarea, button, .spin > span")]
    .filter(rendered);
return {
  scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
  targets: targets.map((el) => [name(el), box(el).width, box(el).height]),
  fonts: texts.map((el) => [name(el), parseFloat(getComputedStyle(el).fontSize)]),
  outside: [...frame.querySelectorAll("*")].filter(
      (el) => box(el).width > 0 && (box(el).left < 0 || box(el).right > root.clientWidth + 0.5))
      .map(name),
  tops: %s.map((id) => document.getElementById(id)).filter(rendered).map((el) => box(el).top),
  picture: [box(document.getElementById("imgOrbit")).width,
            box(frame).width - parseFloat(getComputedStyle(frame).paddingLeft) -
            parseFloat(getComputedStyle(frame).paddingRight)],
};
""" % json.dumps(ONE_COLUMN_ORDER)

# WCAG contrast ratios of the picture's marks against its background, and of
# the text against its own.
CONTRAST_JS = """
const rgb = (text) => text.match(/[\\d.]+/g).slice(0, 3).map(Number);
const luminance = (text) => {
  const [r, g, b] = rgb(text).map((c) => {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const ratio = (a, b) => {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};
const style = (id) => getComputedStyle(document.getElementById(id));
const ground = style("imgOrbit").backgroundColor;
return {
  orbit: ratio(style("imgOrbitPath").stroke, ground),
  // Over the body the orbit runs on its ring of the ground.
  orbitOverBody: ratio(style("imgOrbitPath").stroke, style("imgOrbitPathRing").stroke),
  body: ratio(style("imgOrbitBody").fill, ground),
  periapsis: ratio(style("imgOrbitPeri").fill, ground),
  apoapsis: ratio(style("imgOrbitApo").stroke, ground),
  text: ratio(style("frmMain").color, style("frmMain").backgroundColor),
  field: ratio(style("Lat").color, style("Lat").backgroundColor),
  apart: ratio(style("Lat").backgroundColor, style("PeriRad").backgroundColor),
  dark: luminance(style("frmMain").backgroundColor) < 0.05,
};
"""


def check_one_column(test, m):
    """One column of finger-sized targets and 16 px text, in order, the
    picture as wide as the column, nothing out at the side."""
    test.assertEqual(m["scrollWidth"], m["clientWidth"])
    test.assertEqual(m["outside"], [])
    test.assertEqual([t for t in m["targets"] if t[2] < 44 or t[1] < 44], [])
    test.assertEqual([f for f in m["fonts"] if f[1] < 16], [])
    test.assertEqual(m["tops"], sorted(m["tops"]))
    test.assertAlmostEqual(m["picture"][0], m["picture"][1], delta=0.5)


def check_contrast(test, contrast, dark, where, own_colours=True):
    """The scheme asked for, text at 4.5:1 and the picture's marks at 3:1;
    in the page's own dark colours, inputs and results 1.5:1 apart (the
    light scheme's are the window's own greys, and forced colours give both
    the system's field colour, told apart by their borders)."""
    contrast = dict(contrast)
    test.assertEqual(contrast.pop("dark"), dark, where)
    apart = contrast.pop("apart")
    if dark and own_colours:
        test.assertGreaterEqual(apart, 1.5, "inputs and results, %s" % where)
    for part, value in contrast.items():
        test.assertGreaterEqual(value, 4.5 if part in ("text", "field") else 3.0,
                                "%s, %s" % (part, where))
