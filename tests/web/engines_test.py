#!/usr/bin/python3
"""The page in each browser engine: Chromium and WebKitGTK through their
WebDriver servers, Firefox through puppeteer over WebDriver BiDi. Each engine
plays the same user sequences, in English and German, and must show exactly
the texts the native core shows for the same actions. WebKitGTK also starts
under the C locale, whose language tag Intl rejects.

Usage: engines_test.py --page build/web/web/tarvelo.html
           --reference build/release/tests/form_texts --node-modules build/npm/node_modules
           [--engines chromium,firefox,webkit]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import looks
import reference
from reference import NOW, SHOWN_JS, TAB_CYCLE

PAGE = ""
REFERENCE = ""
NODE_MODULES = ""
ENGINES = []
HERE = os.path.dirname(os.path.abspath(__file__))
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# What a runner records at a "state" step and at the end of a sequence.
STATE_JS = """
const shown = (() => { %s })();
return {shown, focused: document.activeElement ? document.activeElement.id : "",
        dialog: document.getElementById("faultBox").open,
        message: document.getElementById("faultMessage").textContent,
        nowClicks: window.nowClicks ?? 0};
""" % SHOWN_JS
# A field focused with its whole text selected, as a user's Ctrl+A leaves it.
SELECT_ALL_JS = "document.getElementById('%s').focus(); document.getElementById('%s').select()"
COUNT_NOW_JS = """
window.nowClicks = 0;
document.getElementById("btnNow").addEventListener("click", () => { window.nowClicks += 1; });
"""


class Sequence:
    """A user's steps for the browser and the same actions for the native core."""

    def __init__(self, name):
        self.name, self.steps, self.actions = name, [], []

    def select(self, index):
        self.steps.append(["select", "cmbReference", index])
        self.actions.append("body %d" % index)
        return self

    def type(self, control, text, leave=True):
        """Clicks the field, selects all and types; Tab leaves it."""
        self.steps.append(["type", control, text])
        self.actions.append("type %s %s" % (control, text))
        if leave:
            self.key("Tab", "leave " + control)
        return self

    def keys(self, text, *actions):
        """Types the text where the focus is, without a click."""
        self.steps.append(["keys", text])
        self.actions += actions
        return self

    def pause(self, seconds):
        self.steps.append(["pause", seconds])
        return self

    def key(self, key, *actions):
        self.steps.append(["key", key])
        self.actions += actions
        return self

    def click(self, control, *actions):
        self.steps.append(["click", control])
        self.actions += actions
        return self

    def spin(self, control, half):
        self.steps.append(["spin", control, half])
        self.actions.append("step %s %s" % (control, "+1" if half == "up" else "-1"))
        return self

    def state(self):
        self.steps.append(["state"])
        return self

    def wait(self, condition):
        """Until the expression is true, for up to five seconds."""
        self.steps.append(["wait", condition])
        return self

    def script(self, source):
        self.steps.append(["script", source])
        return self

    def measure(self, source):
        """Records what the script returns, as a state."""
        self.steps.append(["measure", source])
        return self

    def tap(self, control):
        """A finger on the control near its left edge (Firefox only: WebKitGTK's
        driver turns a touch into a mouse)."""
        self.steps.append(["tap", control])
        return self

    def as_json(self):
        return {"name": self.name, "steps": self.steps}


# A satellite's three-line set, as the catalogues write it.
WRITTEN_SET = ("WRITTEN ONE\n"
               "1 90001U 26001A   26351.50000000  .00001234  00000-0  12345-4 0  9990\n"
               "2 90001  51.6400 120.5000 0006703  90.0000 270.0000 15.50000000123456")


def sequences(separator):
    """The sequences, with decimals typed in the language's separator."""
    d = lambda text: text.replace(".", separator)
    tab = Sequence("tab cycle")
    for _ in TAB_CYCLE:
        tab.key("Tab").state()
    for _ in TAB_CYCLE:
        tab.key("Shift+Tab").state()
    return [
        Sequence("start-up"),
        Sequence("Earth, typed and retrograde").select(4).type("ApoAlt", "300")
        .type("PeriAlt", "200").type("Lat", d("51.60")).type("Lon", "-80")
        .click("chbRetrograde", "retrograde"),
        Sequence("Custom with an exponent").type("rMass", d("5.9736e1")).type("rRadius", "6371")
        .type("ApoAlt", "35786").type("PeriAlt", "35786").type("Lat", "0").type("Lon", "180"),
        Sequence("far orbit, clamped longitude").select(7).type("ApoAlt", "3000000")
        .type("PeriAlt", "4500").type("Lat", d("12.345")).type("Lon", "-200")
        .click("chbRetrograde", "retrograde"),
        Sequence("typing filter").type("PeriAlt", "1x2.5e-3").type("Lat", d("1.2.3e4e5"), False),
        Sequence("arrow steps").type("Lat", d("89.5"), False)
        .key("Up", "step Lat +1").key("Up", "step Lat +1").key("Up", "step Lat +1")
        .key("Tab", "leave Lat").type("Lon", "-179", False)
        .key("Down", "step Lon -1").key("Down", "step Lon -1"),
        Sequence("spin clicks").type("Lat", "10", False).spin("Lat", "up").spin("Lat", "down")
        .spin("Lat", "down"),
        # A typed fault's box waits for the field to be left.
        Sequence("fault and recovery").type("rMass", "0", False)
        .key("Tab", "leave rMass").wait("document.getElementById('faultBox').open").state()
        .click("faultOk").wait("document.activeElement.id === 'rRadius'").state()
        .type("rMass", "5", False),
        tab,
        # The epoch's parts, typed as digits, in 24 hours in every language.
        Sequence("date and time by parts").script("document.getElementById('dtpDate').focus()")
        .key("2").key("0").key("2").key("5").key("0").key("7").key("0").key("4", "date 2025 7 4")
        .script("document.getElementById('dtpTime').focus()")
        .key("0").key("9").key("3").key("0").key("1").key("5", "time 9 30 15"),
        # Typed by hand: dates and times as shown, in ISO form and pasted
        # alike, a point over a selection, keys after a pause.
        Sequence("dates and times as typed")
        .script(SELECT_ALL_JS % ("dtpDate", "dtpDate"))
        .keys("17 Dec 2026", "date 2026 12 17").key("Tab").state()
        .script(SELECT_ALL_JS % ("dtpDate", "dtpDate"))
        .keys("2026/12/18", "date 2026 12 18").key("Tab").state()
        .script("document.getElementById('dtpDate').focus()").key("Home")
        .keys("2027-01-31", "date 2027 1 31").key("Tab").state()
        .script(SELECT_ALL_JS % ("dtpTime", "dtpTime"))
        .keys("12:30:00.5", "time 12 30 0 500").key("Tab").state()
        .script("document.getElementById('dtpTime').focus()").key("Home")
        .keys("12:30:00.000", "time 12 30 0 0"),
        Sequence("a point over a selection, at any pace").type("rMass", ".5", False)
        .key("Tab", "leave rMass").type("Lat", d(".5"), False).key("Tab", "leave Lat")
        .type("rMass", "0", False).pause(0.8).keys(d(".5"), "type rMass " + d("0.5")).state()
        .type("Lon", "1", False).pause(2).keys(d(".25"), "type Lon " + d("1.25")),
        Sequence("Alt+N presses Now once").script(COUNT_NOW_JS).type("Lat", "12", False)
        .key("Alt+N", NOW).state(),
        # A satellite's set typed into the band's box, key by key, Enter
        # between its lines (WebKitGTK's driver types no line end in a text).
        Sequence("a satellite typed into the element set").click("btnMore", "more")
        .click("edtElementSet").keys(WRITTEN_SET.split("\n")[0]).key("Enter")
        .keys(WRITTEN_SET.split("\n")[1]).key("Enter")
        .keys(WRITTEN_SET.split("\n")[2],
              "paste edtElementSet " + WRITTEN_SET.replace("\n", "\\n")),
    ]


# Keys as selenium sends them.
SELENIUM_KEYS = {"Tab": Keys.TAB, "Up": Keys.UP, "Down": Keys.DOWN, "End": Keys.END, "Home": Keys.HOME,
                 "Enter": Keys.ENTER}


def run_with_selenium(driver, page, sequence):
    driver.get("about:blank")
    driver.get("file://" + page)
    end = time.monotonic() + 20
    while not driver.execute_script(
            "return !!document.getElementById('frmMain')?.classList.contains('ready')"):
        if time.monotonic() > end:
            note = driver.execute_script(
                "return document.getElementById('startNote')?.textContent")
            raise AssertionError("the page did not start: %s" % note)
        time.sleep(0.02)
    states = []
    chain = lambda: ActionChains(driver)
    for verb, *args in sequence["steps"]:
        if verb == "select":
            Select(driver.find_element(By.ID, args[0])).select_by_index(args[1])
        elif verb == "type":
            driver.find_element(By.ID, args[0]).click()
            chain().key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
            chain().send_keys(args[1]).perform()
        elif verb == "keys":
            chain().send_keys(args[0]).perform()
        elif verb == "pause":
            time.sleep(args[0])
        elif verb == "key":
            key = args[0]
            if key == "Shift+Tab":
                chain().key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            elif key == "Alt+N":
                chain().key_down(Keys.ALT).send_keys("n").key_up(Keys.ALT).perform()
            else:
                chain().send_keys(SELENIUM_KEYS.get(key, key)).perform()
        elif verb == "click":
            driver.find_element(By.ID, args[0]).click()
        elif verb == "spin":
            spin = driver.execute_script(
                "return document.getElementById(arguments[0]).parentElement"
                ".querySelector('.spin')", args[0])
            offset = -4 if args[1] == "up" else 4
            chain().move_to_element_with_offset(spin, offset, offset).click().perform()
        elif verb == "script":
            driver.execute_script(args[0])
        elif verb == "wait":
            end = time.monotonic() + 5
            while not driver.execute_script("return " + args[0]):
                if time.monotonic() > end:
                    raise AssertionError("waited in vain for " + args[0])
                time.sleep(0.02)
        elif verb == "state":
            states.append(driver.execute_script(STATE_JS))
        elif verb == "measure":
            states.append(driver.execute_script(args[0]))
        else:
            raise AssertionError("no %s step under selenium" % verb)
    states.append(driver.execute_script(STATE_JS))
    return states


def play_with_selenium(driver, page, chosen):
    """The sequences in a browser that is quit after them; a state list each."""
    try:
        return [run_with_selenium(driver, page, s.as_json()) for s in chosen]
    finally:
        driver.quit()


def chromium(language):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--no-first-run", "--window-size=640,640", "--lang=" + language,
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="tarvelo-chromium-")]:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Xvfb:
    """A display of its own for WebKitGTK, which has no headless mode."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def webkit(locale, display, locales, dark=False):
    """MiniBrowser under WebKitGTK's driver, whose languages come from LANG and
    whose colour scheme comes from GTK's theme."""
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    saved = dict(os.environ)
    # The driver and the browser inherit this process's environment.
    os.environ.update(DISPLAY=display, LANG=locale, LOCPATH=locales)
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LANGUAGE", None)
    os.environ.pop("GTK_THEME", None)
    if dark:
        os.environ["GTK_THEME"] = "Adwaita:dark"
    try:
        return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options,
                                   service_log_path=os.devnull)
    finally:
        os.environ.clear()
        os.environ.update(saved)


def run_in_firefox(page, language, sequences_json, phone=None):
    """All sequences in one Firefox, through the node runner; a state list per
    sequence. A phone, (width, height), is a window of that size that prefers
    the dark scheme."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"page": page, "language": language, "state": STATE_JS,
                   "sequences": sequences_json, "phone": phone}, f)
    env = dict(os.environ, NODE_PATH=NODE_MODULES)
    out = subprocess.run(["node", os.path.join(HERE, "firefox_steps.mjs"), f.name],
                         capture_output=True, text=True, env=env, timeout=600)
    os.unlink(f.name)
    if out.returncode != 0:
        raise AssertionError("the Firefox runner failed:\n" + out.stderr)
    return json.loads(out.stdout)


class Engines(unittest.TestCase):
    LANGUAGES = [("en-US", "en_US.UTF-8", "."), ("de-DE", "de_DE.UTF-8", ",")]

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="tarvelo-engines-")
        cls.page = reference.page_with_fixed_clock(PAGE, cls.work)
        # WebKitGTK takes its languages from the C library's locale, which
        # must exist: the German and American ones are built here.
        cls.locales = os.path.join(cls.work, "locales")
        os.mkdir(cls.locales)
        if "webkit" in ENGINES:
            for name in ["de_DE", "en_US"]:
                subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                                os.path.join(cls.locales, name + ".UTF-8")], check=True)

    def check(self, engine, separator, sequence, states):
        self.maxDiff = None
        faults, expected = reference.native(REFERENCE, sequence.actions, separator)
        final = states[-1]
        with self.subTest(engine=engine, separator=separator, sequence=sequence.name):
            self.assertEqual(final["shown"], {k: v for k, v in expected.items()
                                              if k in final["shown"]})
            if sequence.name == "start-up":
                self.assertEqual(final["focused"], "cmbReference")
            if sequence.name == "tab cycle":
                walked = [s["focused"] for s in states[:-1]]
                n = len(TAB_CYCLE)
                self.assertEqual(walked[:n], TAB_CYCLE[1:] + TAB_CYCLE[:1])
                self.assertEqual(walked[n:], list(reversed(TAB_CYCLE)))
            if sequence.name == "fault and recovery":
                self.assertEqual(len(faults), 1)
                self.assertTrue(states[0]["dialog"])
                self.assertEqual(states[0]["message"], faults[0])
                self.assertFalse(states[1]["dialog"])
                # Closed, the box lets the focus go where the leave went.
                self.assertEqual(states[1]["focused"], "rRadius")
                self.assertFalse(final["dialog"])
            elif sequence.name.startswith("a point over"):
                # The mass's 0 faults; the .5 after a pause cures it, the
                # keys all the field's and no box.
                self.assertTrue(faults)
                self.assertEqual(set(faults), {"Floating point division by zero."})
                self.assertFalse(states[0]["dialog"])
                self.assertEqual(states[0]["focused"], "rMass")
                self.assertFalse(final["dialog"])
            else:
                self.assertEqual(faults, [])
                self.assertFalse(final["dialog"])
            if sequence.name.startswith("Alt+N"):
                self.assertEqual(states[0]["nowClicks"], 1)

    def play(self, engine, run):
        for language, locale, separator in self.LANGUAGES:
            chosen = sequences(separator)
            for sequence, states in zip(chosen, run(language, locale, chosen)):
                self.check(engine, separator, sequence, states)

    def need(self, engine):
        if engine not in ENGINES:
            self.skipTest(engine + " not chosen")

    def test_chromium(self):
        self.need("chromium")
        self.play("chromium", lambda language, _, chosen: play_with_selenium(
            chromium(language), self.page, chosen))

    def test_firefox(self):
        self.need("firefox")
        self.play("firefox", lambda language, _, chosen: run_in_firefox(
            self.page, language, [s.as_json() for s in chosen]))

    def test_webkit(self):
        self.need("webkit")
        with Xvfb() as x:
            self.play("webkit", lambda _, locale, chosen: play_with_selenium(
                webkit(locale, x.display, self.locales), self.page, chosen))

    # A narrow window in the dark scheme, as each engine's own settings give
    # them rather than an emulation: the one column, its contrast, and in
    # Firefox a tap that selects the field's text.
    PHONE_WIDTH, PHONE_HEIGHT = 390, 844
    DESKTOP_WIDTH = 488  # the desktop window; anything narrower has the one column
    SELECTION_JS = """
    const el = document.activeElement;
    return {focused: el.id, value: el.value,
            selected: el.value.slice(el.selectionStart, el.selectionEnd)};
    """

    def check_phone(self, engine, states):
        with self.subTest(engine=engine):
            self.assertLess(states[0]["clientWidth"], self.DESKTOP_WIDTH)
            looks.check_one_column(self, states[0])
            looks.check_contrast(self, states[1], True, engine + ", dark")

    def test_firefox_as_a_narrow_dark_phone_where_a_tap_selects(self):
        self.need("firefox")
        sequence = (Sequence("phone").measure(looks.ONE_COLUMN_JS).measure(looks.CONTRAST_JS)
                    .tap("Lat").measure(self.SELECTION_JS))
        states = run_in_firefox(self.page, "en-US", [sequence.as_json()],
                                phone=(self.PHONE_WIDTH, self.PHONE_HEIGHT))[0]
        self.check_phone("firefox", states)
        self.assertEqual(states[2]["focused"], "Lat")
        self.assertNotEqual(states[2]["value"], "")
        self.assertEqual(states[2]["selected"], states[2]["value"])

    def test_firefox_phone_tap_just_after_a_notice_appears(self):
        """Leaving the periapsis for the apoapsis by a tap limits it, and the
        notice that appears above the apoapsis must not take the tap."""
        self.need("firefox")
        sequence = (Sequence("tap after a notice").select(4).tap("PeriAlt")
                    .key("3").key("0").key("0").tap("ApoAlt").measure(self.SELECTION_JS)
                    .measure("return document.getElementById('PeriAltNotice').textContent"))
        states = run_in_firefox(self.page, "en-US", [sequence.as_json()],
                                phone=(self.PHONE_WIDTH, self.PHONE_HEIGHT))[0]
        self.assertTrue(states[1].startswith("Periapsis altitude limited to 100 km"), states[1])
        self.assertEqual(states[0]["focused"], "ApoAlt")
        self.assertEqual(states[0]["selected"], states[0]["value"])

    def test_webkit_as_a_narrow_dark_window(self):
        self.need("webkit")
        sequence = Sequence("phone").measure(looks.ONE_COLUMN_JS).measure(looks.CONTRAST_JS)
        with Xvfb() as x:
            driver = webkit("en_US.UTF-8", x.display, self.locales, dark=True)
            # MiniBrowser keeps a window wide enough for its toolbar, still
            # narrower than the desktop layout.
            driver.set_window_size(self.PHONE_WIDTH, self.PHONE_HEIGHT)
            states = play_with_selenium(driver, self.page, [sequence])[0]
        self.check_phone("webkit", states)

    def test_webkit_under_the_c_locale_falls_back_to_the_point(self):
        self.need("webkit")
        chosen = sequences(".")[:2]
        with Xvfb() as x:
            for locale in ["C.UTF-8", "C"]:
                played = play_with_selenium(webkit(locale, x.display, self.locales), self.page,
                                            chosen)
                for sequence, states in zip(chosen, played):
                    self.check("webkit " + locale, ".", sequence, states)


def main():
    global PAGE, REFERENCE, NODE_MODULES, ENGINES
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--node-modules", required=True)
    parser.add_argument("--engines", default="chromium,firefox,webkit")
    args, rest = parser.parse_known_args()
    PAGE, REFERENCE = os.path.abspath(args.page), os.path.abspath(args.reference)
    NODE_MODULES, ENGINES = os.path.abspath(args.node_modules), args.engines.split(",")
    for path, what in [(PAGE, "the built page"), (REFERENCE, "the native form_texts"),
                       (NODE_MODULES, "puppeteer-core (npm ci in tests/web)")]:
        if not os.path.exists(path):
            sys.exit("missing %s: %s" % (what, path))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
