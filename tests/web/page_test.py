#!/usr/bin/python3
"""The browser page in a real headless Chromium, driven with real key and
mouse events, against the texts the native core shows for the same actions.

Usage: page_test.py --page build/web/web/tarvelo.html --reference build/release/tests/form_texts
"""
import argparse
import json
import urllib.parse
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
from reference import (BAND_CYCLE, DETAILS, FIXED_CLOCK_JS, INPUTS, NOW, RESULTS, SATELLITE_OWN,
                       SHOWN_JS, TAB_CYCLE, TEXTS)

PAGE = ""
REFERENCE = ""


def native(actions, separator="."):
    return reference.native(REFERENCE, actions, separator)


def steps_to(control, start, direction):
    """The value after each number of steps, as the native core gives it."""
    texts = []
    for n in range(0, 40):
        _, expected = native(["type %s %s" % (control, start)] +
                             ["step %s %s" % (control, direction)] * n)
        texts.append(expected[control])
    return texts


PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
               "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36")


def start_browser(language, phone=None):
    """A headless Chromium; phone=(width, height) emulates a 3x touch phone."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="tarvelo-chromium-")
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--disable-background-networking",
                     "--disable-component-update", "--no-first-run",
                     "--disable-default-apps", "--disable-sync", "--window-size=640,640",
                     "--lang=" + language, "--user-data-dir=" + profile]:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": phone[0], "height": phone[1], "pixelRatio": 3,
                              "touch": True}, "userAgent": PHONE_AGENT})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIXED_CLOCK_JS})
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": "file://", "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    return driver


class PageCase(unittest.TestCase):
    language = "en-US"
    separator = "."
    phone = None

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(cls.language, cls.phone)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.driver.get("file://" + PAGE)
        self.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('frmMain').classList.contains('ready')"))

    def wait_until(self, condition, timeout=10, message=None):
        end = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > end:
                self.fail("timed out waiting" + (": %s" % message() if message else ""))
            time.sleep(0.02)

    def el(self, control):
        return self.driver.find_element(By.ID, control)

    def shown(self):
        return self.driver.execute_script(SHOWN_JS)

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def announced(self):
        """What the page last said to a screen reader."""
        return self.driver.execute_script(
            "return document.getElementById('announcement').textContent").rstrip("\u00a0")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, control, text, leave=True):
        """Click the field, select all and type, as a user does; Tab leaves it."""
        self.el(control).click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
            Keys.CONTROL).perform()
        self.keys(text)
        if leave:
            self.keys(Keys.TAB)

    def dialog_open(self):
        return self.driver.execute_script("return document.getElementById('faultBox').open")

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('!' + e))")

    def assert_shows(self, expected):
        shown = self.shown()
        for control, text in shown.items():
            self.assertEqual(text.replace("\r\n", "\n"), expected[control], control)


class DesktopDigits(PageCase):
    """The page shows what the native core shows for the same actions."""

    def test_start_up_fills_every_field_from_the_clock(self):
        faults, expected = native([])
        self.assertEqual(faults, [])
        self.assert_shows(expected)
        self.assertEqual(self.el("cmbReference").get_attribute("value"), "Custom")
        self.assertEqual(self.el("dtpDate").get_attribute("value"), "2024-03-05")
        self.assertEqual(self.el("dtpTime").get_attribute("value"), "14:07:09.250")  # the clock's milliseconds, shown
        self.assertEqual(self.focused(), "cmbReference")
        self.assertEqual(self.driver.title, "Tarvelo")

    ORBITS = [
        # (body index or None, [(field, typed text)], retrograde)
        (4, [("ApoAlt", "300"), ("PeriAlt", "200"), ("Lat", "51.60"), ("Lon", "-80")], False),
        (5, [("ApoAlt", "100"), ("PeriAlt", "15"), ("Lat", "-90"), ("Lon", "45.5")], True),
        (None, [("rMass", "5.9736e1"), ("rRadius", "6371"), ("ApoAlt", "35786"),
                ("PeriAlt", "35786"), ("Lat", "0"), ("Lon", "180")], False),
        (1, [("ApoAlt", "152100000"), ("PeriAlt", "147095000"), ("Lat", "7.25"),
             ("Lon", "-179.99")], False),
        (7, [("ApoAlt", "3000000"), ("PeriAlt", "4500"), ("Lat", "12.345"), ("Lon", "-200")],
         True),
        (18, [("PeriAlt", "500"), ("ApoAlt", "20"), ("Lat", "95"), ("Lon", "33")], False),
    ]

    def test_typed_orbits_show_the_desktop_digits(self):
        for body, typed, retrograde in self.ORBITS:
            with self.subTest(body=body, typed=typed, retrograde=retrograde):
                self.setUp()
                actions = []
                if body is not None:
                    Select(self.el("cmbReference")).select_by_index(body)
                    actions.append("body %d" % body)
                for control, text in typed:
                    self.type_into(control, text)
                    actions += ["type %s %s" % (control, text), "leave " + control]
                if retrograde:
                    self.el("chbRetrograde").click()
                    actions.append("retrograde")
                faults, expected = native(actions)
                self.assertEqual(faults, [])
                self.assertFalse(self.dialog_open())
                self.assert_shows(expected)

    def test_earth_orbit_lines(self):
        Select(self.el("cmbReference")).select_by_index(4)
        for control, text in [("ApoAlt", "300"), ("PeriAlt", "200"), ("Lat", "51.60"),
                              ("Lon", "-80")]:
            self.type_into(control, text)
        self.assertEqual(self.el("edtPeriDetails").get_attribute("value"),
                         "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358")
        self.assertEqual(self.el("edtPeriod").get_attribute("value"), "01:29:21.669")

    def test_the_equator_frame_shows_the_native_texts_and_its_words(self):
        Select(self.el("cmbReference")).select_by_index(4)
        for control, text in [("ApoAlt", "420"), ("PeriAlt", "400"), ("Lat", "51.60"),
                              ("Lon", "-80")]:
            self.type_into(control, text)
        self.assertEqual(self.el("Label17").text, "Ecl. Latitude (-90..+90)")
        Select(self.el("cmbFrame")).select_by_visible_text("Equator")
        faults, expected = native(["body 4", "type ApoAlt 420", "leave ApoAlt",
                                   "type PeriAlt 400", "leave PeriAlt", "type Lat 51.60",
                                   "leave Lat", "type Lon -80", "leave Lon", "frame 1"])
        self.assertEqual(faults, [])
        self.assert_shows(expected)
        self.assertEqual(self.shown()["Incl"], "51.60")
        self.assertEqual(self.el("Label17").text, "Eq. Latitude (-90..+90)")
        self.assertEqual(self.el("Label18").text, "Eq. Longitude (-180..+180)")
        self.assertEqual(self.el("Lat").get_attribute("aria-label"),
                         "Equatorial latitude (degrees)")
        self.assertEqual(self.el("Incl").get_attribute("aria-label"),
                         "Inclination to the body's equator (degrees)")
        self.assertIn("equatorial latitude 51.60",
                      self.driver.execute_script(
                          "return document.getElementById('imgOrbitDesc').textContent"))
        Select(self.el("cmbFrame")).select_by_visible_text("Ecliptic")
        self.assertEqual(self.el("Label17").text, "Ecl. Latitude (-90..+90)")
        self.assertEqual(self.el("Lat").get_attribute("aria-label"), "Ecliptic latitude (degrees)")

    def test_date_time_and_now_set_the_epoch(self):
        self.el("edtApoDetails").click()
        # Year, month and day, then the time in 24 hours, in every language.
        self.keys(Keys.TAB, "20250704", Keys.TAB, "093015", Keys.TAB)
        _, expected = native(["date 2025 7 4", "time 9 30 15"])
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])
        now = NOW
        self.el("btnNow").click()
        _, expected = native(["date 2025 7 4", "time 9 30 15", now])
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])
        self.assertEqual(self.el("dtpDate").get_attribute("value"), "2024-03-05")
        # Alt+N presses Now from anywhere.
        self.el("edtApoDetails").click()
        self.keys(Keys.TAB, "20000101")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("n").key_up(Keys.ALT).perform()
        self.assertEqual(self.el("dtpDate").get_attribute("value"), "2024-03-05")
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])


class Layout(PageCase):
    # Places of the layout, relative to the window: left, top, width, height.
    PLACES = {"cmbReference": (152, 8, 121, 21), "rMass": (152, 32, 121, 21),
              "PeriRad": (344, 80, 121, 21), "Period": (152, 200, 121, 21),
              "edtPeriod": (344, 200, 121, 21), "Lon": (152, 344, 121, 21),
              "chbRetrogradeBox": (280, 344, 185, 17), "edtApoDetails": (152, 416, 313, 42),
              "dtpDate": (304, 8, 121, 21), "btnNow": (432, 8, 33, 25),
              "edtMJD": (304, 56, 161, 21), "cmbFrame": (344, 128, 121, 21),
              "Incl": (344, 152, 121, 21), "Node": (344, 176, 121, 21),
              "frmMain": (0, 0, 472, 461)}
    PLACES_JS = """
    const frame = document.getElementById("frmMain").getBoundingClientRect();
    const out = {};
    for (const id of arguments[0]) {
      const r = document.getElementById(id).getBoundingClientRect();
      out[id] = [r.left - frame.left, r.top - frame.top, r.width, r.height];
    }
    return out;
    """

    def test_opens_from_disk_asking_for_nothing_else_and_without_errors(self):
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        page = "file://" + PAGE
        self.assertIn(page, requests)
        # Before the page, the browser's own start page; after it, inline
        # images and the inline manifest only.
        after = requests[len(requests) - requests[::-1].index(page):]
        self.assertEqual([url for url in after if not url.startswith(
            ("data:image/", "data:application/manifest+json,"))], [])
        self.assertEqual([e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"],
                         [])

    def test_installable_with_a_manifest_whose_icons_decode(self):
        self.wait_until(lambda: self.driver.execute_script(
            "return document.querySelector('link[rel=manifest]') !== null"))
        manifest = json.loads(urllib.parse.unquote(self.driver.execute_script(
            "return document.querySelector('link[rel=manifest]').href").split(",", 1)[1]))
        self.assertEqual([manifest[k] for k in ["name", "short_name", "display"]],
                         ["Tarvelo", "Tarvelo", "standalone"])
        # Its colours are the scheme's face, the dark one once it is dark.
        self.assertEqual([manifest["theme_color"], manifest["background_color"]],
                         ["#f0f0f0", "#f0f0f0"])
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        dark_js = """return decodeURIComponent(document.querySelector('link[rel=manifest]')
            .href.split(',')[1]).includes('"background_color":"#1e1f22"')"""
        self.wait_until(lambda: self.driver.execute_script(dark_js), timeout=3,
                        message=lambda: "the manifest kept the light background")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.assertEqual(sorted(icon["sizes"] for icon in manifest["icons"]),
                         ["192x192", "512x512"])
        for icon in manifest["icons"]:
            size = self.driver.execute_async_script("""
                const image = new Image();
                image.onload = () => arguments[1]([image.naturalWidth, image.naturalHeight]);
                image.onerror = () => arguments[1](null);
                image.src = arguments[0];""", icon["src"])
            self.assertEqual("%dx%d" % tuple(size), icon["sizes"])
        head = self.driver.execute_script("""return [
            document.querySelector('meta[name=viewport]').content,
            [...document.querySelectorAll('meta[name=theme-color]')].map((m) => m.media)]""")
        self.assertIn("viewport-fit=cover", head[0])
        self.assertEqual(head[1], ["(prefers-color-scheme: light)", "(prefers-color-scheme: dark)"])

    def test_the_dark_scheme_and_forced_colours_keep_the_picture_and_text_apart(self):
        for scheme, forced in [("light", "none"), ("dark", "none"), ("dark", "active")]:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme},
                             {"name": "forced-colors", "value": forced}]})
            looks.check_contrast(self, self.driver.execute_script(looks.CONTRAST_JS),
                                 scheme == "dark", "%s, forced colours %s" % (scheme, forced),
                                 own_colours=forced == "none")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_starts_where_the_browser_cannot_inflate_the_core_itself(self):
        # Engines from before 2023 have no DecompressionStream: the page's own
        # inflater gives the same core, which shows the same texts.
        hidden = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete globalThis.DecompressionStream;"})
        try:
            self.driver.get("file://" + PAGE)
            self.wait_until(lambda: self.driver.execute_script(
                "return document.getElementById('frmMain').classList.contains('ready')"))
            self.assertFalse(self.driver.execute_script("return 'DecompressionStream' in globalThis"))
            Select(self.el("cmbReference")).select_by_index(4)
            self.type_into("ApoAlt", "300")
            self.type_into("PeriAlt", "200")
            faults, expected = native(["body 4", "type ApoAlt 300", "leave ApoAlt",
                                       "type PeriAlt 200", "leave PeriAlt"])
            self.assertEqual(faults, [])
            self.assert_shows(expected)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", hidden)

    def test_a_failed_start_says_why_in_the_page(self):
        hidden = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete globalThis.WebAssembly;"})
        try:
            self.driver.get("file://" + PAGE)
            self.wait_until(lambda: self.driver.execute_script(
                "return document.getElementById('startNote').classList.contains('failed')"))
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", hidden)
        note = self.el("startNote")
        self.assertTrue(note.is_displayed())
        self.assertRegex(note.text, r"^Tarvelo did not start in this browser \(.+\)\.$")
        self.assertEqual(self.driver.find_elements(By.ID, "frmMain"), [])

    def test_every_control_has_a_unique_accessible_name(self):
        self.el("btnMore").click()  # the band's controls are named while it is shown
        names = {c: self.el(c).accessible_name
                 for c in INPUTS + RESULTS + TEXTS + TAB_CYCLE + BAND_CYCLE}
        self.assertTrue(all(names.values()), names)
        self.assertEqual(len(set(names.values())), len(names), names)
        self.assertEqual(names["PeriRad"], "Periapsis radius (km)")

    def places(self):
        return self.driver.execute_script(self.PLACES_JS, list(self.PLACES))

    def test_controls_sit_at_their_places_down_to_the_windows_width(self):
        # 488 CSS px is the narrowest screen the window fits, with its margins.
        for width in [640, 488]:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": 640, "deviceScaleFactor": 1, "mobile": False})
            try:
                self.setUp()
                for control, place in self.places().items():
                    self.assertEqual([round(v) for v in place], list(self.PLACES[control]),
                                     (width, control))
            finally:
                self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


HINT_APART_JS = """
const hint = document.getElementById('copied').getBoundingClientRect();
const field = document.getElementById(arguments[0]).getBoundingClientRect();
const apart = hint.right <= field.left || field.right <= hint.left ||
              hint.bottom <= field.top || field.bottom <= hint.top;
return [document.getElementById('copied').textContent, hint.height > 0, apart];
"""


class Keyboard(PageCase):
    def test_tab_walks_the_cycle_both_ways_and_wraps(self):
        self.assertEqual(self.focused(), "cmbReference")
        forward = []
        for _ in TAB_CYCLE:
            self.keys(Keys.TAB)
            forward.append(self.focused())
        self.assertEqual(forward, TAB_CYCLE[1:] + TAB_CYCLE[:1])
        backward = []
        for _ in TAB_CYCLE:
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
            backward.append(self.focused())
        self.assertEqual(backward, list(reversed(TAB_CYCLE)))

    def test_the_time_is_typed_and_stepped_by_parts_in_24_hours(self):
        time_field = self.el("dtpTime")
        self.driver.execute_script("arguments[0].focus()", time_field)
        self.wait_until(lambda: self.announced() == "Up and Down change the hours.")
        self.assertEqual(self.selected_part(), "14")  # not 2 PM, whatever the language
        # A digit no second could follow moves on; a full part does too.
        self.keys("9", "3", "0")
        self.assertEqual(time_field.get_attribute("value"), "09:30:09.250")
        self.assertEqual(self.selected_part(), "09")
        self.assertEqual(self.announced(), "Up and Down change the seconds.")
        self.keys(Keys.LEFT)
        self.assertEqual(self.announced(), "Up and Down change the minutes.")
        self.keys(Keys.DOWN, Keys.DOWN)
        self.assertEqual(time_field.get_attribute("value"), "09:28:09.250")
        self.keys(Keys.HOME, Keys.UP)  # hours step round: 09, then up once
        self.assertEqual(time_field.get_attribute("value"), "10:28:09.250")
        self.keys("x")  # refused, and said
        self.assertEqual(time_field.get_attribute("value"), "10:28:09.250")
        self.assertEqual(self.el("copied").text,
                         "Epoch time takes a time as shown or as 12:30:00.5: digits and "
                         "separators, hours to 23, minutes and seconds to 59, milliseconds to "
                         "999.")
        _, expected = native(["time 10 28 9"])
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])
        # The milliseconds the clock set are the last part, typed as the others.
        self.keys(Keys.END)
        self.assertEqual(self.announced(), "Up and Down change the milliseconds.")
        self.keys("0", "0", "0")
        self.assertEqual(time_field.get_attribute("value"), "10:28:09.000")
        _, expected = native(["time 10 28 9 0"])
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])
        # Named once, as a text of its own: no parts for a browser to name.
        self.assertEqual(time_field.get_attribute("type"), "text")

    def test_the_date_is_typed_by_parts_and_its_calendar_is_the_browsers(self):
        date_field = self.el("dtpDate")
        self.driver.execute_script("arguments[0].focus()", date_field)
        self.wait_until(lambda: self.announced() == "Up and Down change the year.")
        self.assertEqual(self.selected_part(), "2024")
        # A year is taken once whole; a month moved past its days takes its last.
        self.keys("2", "0", "2", "4", "0", "1", "3", "1")
        self.assertEqual(date_field.get_attribute("value"), "2024-01-31")
        self.keys(Keys.LEFT, Keys.UP)
        self.assertEqual(date_field.get_attribute("value"), "2024-02-29")
        _, expected = native(["date 2024 2 29"])
        self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])
        self.keys(Keys.HOME, Keys.DOWN)
        self.assertEqual(date_field.get_attribute("value"), "2023-02-28")
        # The calendar button opens the browser's own picker, whose day is taken.
        self.assertEqual(self.el("dtpDateOpen").get_attribute("aria-label"), "Calendar")
        self.driver.execute_script("""const c = document.getElementById('dtpDateCalendar');
            c.value = '2026-12-16'; c.dispatchEvent(new Event('change'));""")
        self.assertEqual(date_field.get_attribute("value"), "2026-12-16")
        self.assertEqual(self.focused(), "dtpDate")
        self.assertEqual(date_field.get_attribute("type"), "text")

    def test_dates_and_times_land_as_typed(self):
        # The window's typing, the core's: from the first part, over the
        # whole field (Ctrl+A) or pasted; Tab leaves. A key in the date
        # never moves the time, nor the reverse.
        cases = [("dtpDate", "part", "2027-01-31", "2027-01-31"),
                 ("dtpDate", "whole", "17 Dec 2026", "2026-12-17"),
                 ("dtpDate", "whole", "2026/12/17", "2026-12-17"),
                 ("dtpDate", "whole", "17 d 26", "2026-12-17"),
                 ("dtpDate", "paste", "17 Dec 2026", "2026-12-17"),
                 ("dtpTime", "part", "12:30:00.000", "12:30:00.000"),
                 ("dtpTime", "whole", "12:30", "12:30:00.000"),
                 ("dtpTime", "whole", "12:30:00.5", "12:30:00.500"),
                 ("dtpTime", "paste", "12:00:00.5", "12:00:00.500")]
        for field, how, typed, value in cases:
            with self.subTest(field=field, how=how, typed=typed):
                self.setUp()
                other = self.el("dtpTime" if field == "dtpDate" else "dtpDate")
                before = other.get_attribute("value")
                self.driver.execute_script("arguments[0].focus()", self.el(field))
                if how == "paste":
                    self.driver.execute_async_script(
                        "navigator.clipboard.writeText(arguments[0]).then(arguments[1])", typed)
                    ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
                        Keys.CONTROL).perform()
                else:
                    if how == "whole":
                        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
                            Keys.CONTROL).perform()
                    self.keys(typed)
                self.keys(Keys.TAB)
                self.assertEqual(self.el(field).get_attribute("value"), value)
                self.assertEqual(other.get_attribute("value"), before)
                date = (value if field == "dtpDate" else before).split("-")
                clock = (value if field == "dtpTime" else before).replace(".", ":").split(":")
                _, expected = native(["date %d %d %d" % tuple(map(int, date)),
                                      "time %d %d %d %d" % tuple(map(int, clock))])
                self.assertEqual(self.el("edtMJD").get_attribute("value"), expected["edtMJD"])

    def test_what_a_field_cannot_read_is_refused_and_told(self):
        date_field = self.el("dtpDate")
        self.driver.execute_script("arguments[0].focus()", date_field)
        self.driver.execute_async_script(
            "navigator.clipboard.writeText('sometime soon').then(arguments[0])")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
            Keys.CONTROL).perform()
        self.assertEqual(date_field.get_attribute("value"), "2024-03-05")
        self.wait_until(lambda: "is not a date it can take; it stays 2024-03-05." in
                        self.announced(), message=self.announced)
        # A year typed short is put back when the field is left, and said
        # (two digits are a year of 1969 to 2068).
        self.keys("2", "0", "2", Keys.TAB)
        self.assertEqual(date_field.get_attribute("value"), "2024-03-05")
        # Up on the milliseconds of 23:59:59.999 brings that part alone round.
        time_field = self.el("dtpTime")
        self.driver.execute_script("arguments[0].focus()", time_field)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(
            Keys.CONTROL).perform()
        self.keys("23:59:59.999", Keys.END, Keys.UP)
        self.assertEqual(time_field.get_attribute("value"), "23:59:59.000")

    def test_a_point_over_a_selection_and_keys_at_any_pace_land_as_typed(self):
        for control, typed, value in [("rMass", ".5", ".5"), ("Lat", ".5", ".5")]:
            with self.subTest(control=control):
                self.type_into(control, typed, leave=False)
                self.assertEqual(self.el(control).get_attribute("value"), value)
        # 0, a pause of any length, then .5: 0.5, with no box taking the keys.
        for pause in [0, 0.3, 0.8, 2]:
            with self.subTest(pause=pause):
                self.type_into("rMass", "0", leave=False)
                time.sleep(pause)
                self.assertFalse(self.dialog_open())
                self.keys(".5")
                self.assertEqual(self.el("rMass").get_attribute("value"), "0.5")
                self.assertEqual(self.focused(), "rMass")
                self.assertFalse(self.dialog_open())

    def test_a_hint_stands_beside_its_field(self):
        for control in ["Lat", "dtpTime"]:
            with self.subTest(control=control):
                self.driver.execute_script("arguments[0].focus()", self.el(control))
                self.keys("x")
                words, shown, apart = self.driver.execute_script(HINT_APART_JS, control)
                self.assertIn("takes", words)
                self.assertEqual((shown, apart), (True, True))

    def selected_part(self):
        return self.driver.execute_script(
            "const el = document.activeElement; "
            "return el.value.slice(el.selectionStart, el.selectionEnd)")

    def test_the_core_decides_each_typed_character(self):
        for control, typed in [("PeriAlt", "1x2.5e-3"), ("Lat", "1.2.3e4e5,"),
                               ("rMass", "+7.5E1e ")]:
            with self.subTest(control=control, typed=typed):
                self.type_into(control, typed, leave=False)
                _, expected = native(["type %s %s" % (control, typed)])
                self.assertEqual(self.el(control).get_attribute("value"), expected[control])
        self.assertEqual(self.el("PeriAlt").get_attribute("value"), "125-3")

    def test_paste_is_not_filtered_and_is_marked(self):
        self.driver.execute_async_script(
            "navigator.clipboard.writeText('12abc').then(arguments[0])")
        self.el("Lat").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").send_keys("v").key_up(
            Keys.CONTROL).perform()
        _, expected = native(["paste Lat 12abc"])
        self.assertEqual(self.el("Lat").get_attribute("value"), "12abc")
        self.assert_shows(expected)
        self.assertIn("warning", self.el("Lat").get_attribute("class"))
        self.assertEqual(self.el("Lat").get_attribute("title"),
                         "Not a number: the orbit is computed with -90")

    def test_up_and_down_step_within_the_bounds(self):
        cases = [("Lat", "89.5", [Keys.UP] * 3), ("PeriAlt", "0", [Keys.DOWN] * 2),
                 ("Lon", "-179", [Keys.DOWN] * 2)]
        for control, typed, presses in cases:
            with self.subTest(control=control, typed=typed):
                self.setUp()
                self.type_into(control, typed, leave=False)
                self.keys(*presses)
                steps = ["step %s %s" % (control, "+1" if k == Keys.UP else "-1")
                         for k in presses]
                _, expected = native(["type %s %s" % (control, typed)] + steps)
                self.assert_shows(expected)
        self.assertEqual(self.el("Lon").get_attribute("value"), "-180.00")

    def test_enter_and_escape_do_nothing(self):
        self.type_into("rMass", "2.5", leave=False)
        before = self.shown()
        self.keys(Keys.ENTER, Keys.ESCAPE, Keys.RETURN)
        self.assertEqual(self.shown(), before)
        self.assertEqual(self.focused(), "rMass")
        self.assertFalse(self.dialog_open())

    def test_leaving_clamps_as_the_core_says(self):
        for control, typed in [("Lat", "95"), ("Lon", "-200"), ("PeriAlt", "999")]:
            with self.subTest(control=control):
                self.setUp()
                self.type_into(control, typed)
                _, expected = native(["type %s %s" % (control, typed), "leave " + control])
                self.assertNotEqual(expected[control], typed)
                self.assert_shows(expected)


class Mouse(PageCase):
    def spin_half(self, control, half):
        """Presses on the spin button's upper-left or lower-right half."""
        spin = self.driver.execute_script(
            "return document.getElementById(arguments[0]).parentElement.querySelector('.spin')",
            control)
        offset = -4 if half == "up" else 4
        return ActionChains(self.driver).move_to_element_with_offset(spin, offset, offset)

    def test_a_click_on_each_half_steps_once(self):
        self.type_into("Lat", "10", leave=False)
        self.spin_half("Lat", "up").click().perform()
        self.assertEqual(self.el("Lat").get_attribute("value"),
                         steps_to("Lat", "10", "+1")[1])
        self.spin_half("Lat", "down").click().perform()
        self.spin_half("Lat", "down").click().perform()
        self.assertEqual(self.el("Lat").get_attribute("value"),
                         steps_to("Lat", "10", "-1")[1])

    def test_holding_the_spin_button_repeats_until_released(self):
        self.type_into("Lon", "0", leave=False)
        self.spin_half("Lon", "up").click_and_hold().pause(1.5).release().perform()
        held = self.el("Lon").get_attribute("value")
        texts = steps_to("Lon", "0", "+1")
        self.assertIn(held, texts)
        self.assertGreaterEqual(texts.index(held), 3)  # the first step and at least two repeats
        time.sleep(0.5)
        self.assertEqual(self.el("Lon").get_attribute("value"), held)
        _, expected = native(["type Lon 0"] + ["step Lon +1"] * texts.index(held))
        self.assert_shows(expected)

    def test_a_result_shows_its_held_text_while_focused(self):
        _, expected = native([])
        self.el("Period").click()
        self.assertEqual(self.el("Period").get_attribute("value"), expected["Period.held"])
        self.assertNotEqual(expected["Period.held"], expected["Period"])
        self.el("rMass").click()
        self.assertEqual(self.el("Period").get_attribute("value"), expected["Period"])

    def selection_is_whole(self, control):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "return document.activeElement === e && e.selectionStart === 0 &&"
            " e.selectionEnd === e.value.length", control)

    def test_a_detail_box_selects_all_and_copies(self):
        self.el("chbRetrograde").click()
        self.keys(Keys.TAB)
        self.assertTrue(self.selection_is_whole("edtPeriDetails"))
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(
            Keys.CONTROL).perform()
        self.assertEqual(self.clipboard(), self.el("edtPeriDetails").get_attribute("value"))
        self.el("edtApoDetails").click()
        self.assertTrue(self.selection_is_whole("edtApoDetails"))

    def test_the_copy_control_copies_and_moves_nothing(self):
        rects_js = ("return [...document.querySelectorAll('#frmMain [id]')].map(e => e.id + ' ' +"
                    " JSON.stringify(e.getBoundingClientRect()))")
        before = self.driver.execute_script(rects_js)
        self.driver.execute_async_script("navigator.clipboard.writeText('-').then(arguments[0])")
        copy = self.driver.execute_script(
            "return document.querySelector('#edtApoDetailsBox .copy')")
        ActionChains(self.driver).move_to_element(self.el("edtApoDetails")).perform()
        copy.click()
        self.wait_until(lambda: self.clipboard() != "-")
        self.assertEqual(self.clipboard(), self.el("edtApoDetails").get_attribute("value"))
        self.assertEqual(self.driver.execute_script(rects_js), before)
        self.assertTrue(self.selection_is_whole("edtApoDetails"))

    NOTICE_JS = """
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const notice = document.getElementById(arguments[0] + "Notice");
    const n = notice.getBoundingClientRect();
    const covered = [...document.querySelectorAll("#frmMain > [id]")].filter((el) => {
      if (["imgOrbit", "notices"].includes(el.id) || el.classList.contains("notice")) return false;
      const b = el.getBoundingClientRect();
      return b.width > 0 && b.left < n.right && n.left < b.right && b.top < n.bottom && n.top < b.bottom;
    }).map((el) => el.id);
    return {text: notice.textContent, live: notice.getAttribute("aria-live"),
            described: document.getElementById(arguments[0]).getAttribute("aria-describedby"),
            shown: n.height > 0, covered: covered,
            after: notice.previousElementSibling?.id ?? null};
    """

    def test_a_clamp_on_leaving_is_shown_and_told_where_no_control_is(self):
        Select(self.el("cmbReference")).select_by_index(4)
        self.type_into("PeriAlt", "200")
        self.assertEqual(self.el("PeriAlt").get_attribute("value"), "100")
        n = self.driver.execute_script(self.NOTICE_JS, "PeriAlt")
        self.assertEqual(n["text"], "Periapsis altitude limited to 100 km: it cannot exceed the "
                                    "apoapsis altitude.")
        self.assertTrue(n["shown"])
        self.assertEqual(n["live"], "polite")
        self.assertEqual(n["described"], "PeriAltNotice")
        self.assertEqual(n["covered"], [])
        # An emptied latitude says what the orbit uses once left; a change clears it.
        self.type_into("Lat", Keys.DELETE)
        self.assertEqual(self.driver.execute_script(self.NOTICE_JS, "Lat")["text"],
                         "Not a number: the orbit uses \u221290 degrees (the lowest latitude).")
        self.assertEqual(self.el("Lat").get_attribute("placeholder"), "empty: \u221290")
        # Typed again, the field keeps no placeholder, not even an empty one,
        # which would cost the browser a style pass on every key.
        self.type_into("Lat", "5", leave=False)
        self.assertIsNone(self.el("Lat").get_dom_attribute("placeholder"))
        self.keys(Keys.TAB)
        self.type_into("PeriAlt", "50")
        self.assertFalse(self.driver.execute_script(self.NOTICE_JS, "PeriAlt")["shown"])

    def test_notices_come_and_go_as_the_windows_do(self):
        shown_js = """return [...document.querySelectorAll('#notices > .notice')]
            .filter((n) => n.id !== 'faultAlert' && n.getBoundingClientRect().height > 0)
            .map((n) => n.id)"""
        Select(self.el("cmbReference")).select_by_index(4)
        self.type_into("PeriAlt", "200")
        self.assertEqual(self.driver.execute_script(shown_js), ["PeriAltNotice"])
        # The apoapsis raised past the periapsis it held: the limit's notice goes.
        self.type_into("ApoAlt", "300")
        self.assertEqual(self.driver.execute_script(shown_js), [])
        # Four standing at once: two show, newest first.
        self.type_into("PeriAlt", "900")
        self.type_into("Lat", "95")
        self.type_into("Lon", "5e")
        self.assertEqual(self.driver.execute_script(shown_js), ["LonNotice", "LatNotice"])
        # Escape takes them away; Alt+L shows and says the last again.
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.driver.execute_script(shown_js), [])
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("l").key_up(Keys.ALT).perform()
        self.assertEqual(self.el("copied").text, "Ecliptic longitude 5e is read as 5 degrees.")
        # A new cause shows; past its 8 seconds it goes (the page's clock moved on).
        self.type_into("Lat", "-95")
        self.assertEqual(self.driver.execute_script(shown_js), ["LatNotice"])
        self.driver.execute_script("""const now = performance.now.bind(performance);
            performance.now = () => now() + 9000;""")
        # A focus event shows the fields again; the focus stays where it is.
        self.driver.execute_script(
            "document.activeElement.dispatchEvent(new FocusEvent('focus'))")
        self.assertEqual(self.driver.execute_script(shown_js), [])

    def test_a_rounded_mass_and_escaping_lines_are_told_and_marked(self):
        def notice(control):
            return self.driver.execute_script(
                "const n = document.getElementById(arguments[0] + 'Notice');"
                "return n.getBoundingClientRect().height > 0 ? n.textContent : ''", control)
        Select(self.el("cmbReference")).select_by_visible_text("Dione")
        self.assertEqual(notice("rMass"),
                         "Dione's mass 0.0105 \u00d7 10^23 kg is used as 0.011, the field's "
                         "three decimals.")
        Select(self.el("cmbReference")).select_by_visible_text("Earth")
        self.assertEqual(notice("rMass"), "")
        # A frame's change says the plane's new values.
        Select(self.el("cmbFrame")).select_by_index(1)
        self.wait_until(lambda: self.announced() == (
            "Inclination to the body's equator 0.00 degrees, ascending node on the body's "
            "equator none."), message=self.announced)
        Select(self.el("cmbFrame")).select_by_index(0)
        self.type_into("ApoAlt", "1000000000")
        escape = ("These lines escape: at this eccentricity its six decimals make the periapsis "
                  "speed 11.299 km/s, above the escape speed 11.186 km/s.")
        self.assertEqual(notice("ApoAlt"), escape)
        marked = "return [...document.querySelectorAll('.escapes')].map(e => [e.id, " \
                 "document.getElementById(e.getAttribute('aria-describedby')).textContent])"
        self.assertEqual(self.driver.execute_script(marked),
                         [[box, escape] for box in ("edtPeriDetails", "edtApoDetails",
                                                    "edtAnomDetails")])
        self.type_into("ApoAlt", "1000")
        self.assertEqual(self.driver.execute_script(marked), [])
        self.assertEqual(notice("ApoAlt"), "")

    def test_the_results_are_said_after_a_committed_change_and_on_alt_r(self):
        said = self.el("announcement")
        self.assertEqual(said.get_attribute("role"), "status")
        self.assertEqual(self.announced(), "")  # nothing yet: no change was made
        # Typing is not a committed change; leaving the field is.
        self.type_into("ApoAlt", "400", leave=False)
        time.sleep(0.6)
        self.assertEqual(self.announced(), "")
        self.keys(Keys.TAB)
        _, expected = native(["type ApoAlt 400", "leave ApoAlt"])
        self.wait_until(lambda: self.announced() == expected["summary"], message=self.announced)
        # Tabbing through without typing says nothing new; a run of steps is
        # said once, with the results it ended on.
        before = said.get_attribute("textContent")
        self.keys(Keys.TAB, Keys.TAB)
        time.sleep(0.6)
        self.assertEqual(said.get_attribute("textContent"), before)
        self.el("PeriAlt").click()
        self.keys(Keys.UP, Keys.UP, Keys.UP)
        actions = ["type ApoAlt 400", "leave ApoAlt"] + ["step PeriAlt +1"] * 3
        _, expected = native(actions)
        self.wait_until(lambda: self.announced() == expected["summary"], message=self.announced)
        # Alt+R says it again at once from anywhere, as a change of the words.
        before = said.get_attribute("textContent")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("r").key_up(Keys.ALT).perform()
        self.assertNotEqual(said.get_attribute("textContent"), before)
        self.assertEqual(self.announced(), expected["summary"])
        self.assertEqual(self.focused(), "PeriAlt")
        self.assertIn("Alt+R", self.el("PeriAlt").get_attribute("title"))
        # Now says the epoch it set first.
        self.el("btnNow").click()
        _, expected = native(actions + [NOW])
        self.assertEqual(self.announced(), expected["epoch"] + " " + expected["summary"])

    SPIN_JS = """const el = document.getElementById(arguments[0]);
        return ["role", "aria-valuenow", "aria-valuemin", "aria-valuemax",
                "aria-valuetext"].map((name) => el.getAttribute(name))"""

    def test_numeric_fields_are_spin_buttons_with_their_range(self):
        Select(self.el("cmbReference")).select_by_index(4)
        self.type_into("ApoAlt", "400")
        self.type_into("Lat", Keys.DELETE)
        # Earth's periapsis goes up to the apoapsis; an emptied latitude
        # counts as its lower bound.
        for control, attributes in [
                ("PeriAlt", ["spinbutton", "0", "0", "400", "0"]),
                ("ApoAlt", ["spinbutton", "400", "100", None, "400"]),
                ("Lat", ["spinbutton", "-90", "-90", "90", "empty: \u221290"]),
                ("rMass", ["spinbutton", "59.736", None, None, "59.736"])]:
            shown = self.driver.execute_script(self.SPIN_JS, control)
            for want, got in zip(attributes, shown):
                if want is not None:
                    self.assertEqual(got, want, control)
            self.assertLess(float(shown[2]), float(shown[3]), control)

    def test_a_typed_mass_of_zero_shows_the_error_box_and_the_page_goes_on(self):
        self.type_into("rMass", "0", leave=False)
        faults, reference = native(["type rMass 0"])
        self.assertEqual(len(faults), 1)
        # An alert with the notices at once; the box only once the field is
        # left with the fault standing, however long the typing pauses.
        alert = self.driver.execute_script("""const a = document.getElementById('faultAlert');
            return [a.textContent, a.parentElement.id, a.getBoundingClientRect().height > 0]""")
        self.assertEqual(alert, [faults[0] + " " + reference["cause"], "notices", True])
        time.sleep(1)
        self.assertFalse(self.dialog_open())
        self.keys(Keys.TAB)
        self.wait_until(self.dialog_open, timeout=3, message=lambda: "no box after a leave")
        self.assertEqual(self.el("faultTitle").text, "Tarvelo")
        self.assertEqual(self.el("faultMessage").text, faults[0])
        # Below it, which value would work and what is marked.
        self.assertEqual(self.el("faultCause").text, reference["cause"])
        self.assertTrue(faults[0].endswith("."))
        self.el("faultOk").click()
        self.assertFalse(self.dialog_open())
        # The leave then clamps the mass; a 0 typed again stands, with no box.
        self.type_into("rMass", "0", leave=False)
        self.assertEqual(self.focused(), "rMass")
        # What the run did not reach is marked as not updated, and said so.
        stale_js = """return [...document.querySelectorAll('.stale:not(#imgOrbit)')].map((el) =>
            el.id + ':' + el.getAttribute('aria-describedby'))"""
        # The picture has no current orbit: veiled, struck through, said so.
        picture_js = """return [document.getElementById('imgOrbit').classList.contains('stale'),
            document.getElementById('imgOrbitDesc').textContent]"""
        self.wait_until(lambda: self.driver.execute_script(picture_js)[0], timeout=3,
                        message=lambda: "the picture is not marked stale")
        self.assertTrue(self.driver.execute_script(picture_js)[1].startswith(
            "Not updated: the last change ended in a fault. Seen from"))
        self.assertEqual(self.driver.execute_script(stale_js),
                         ["Period:staleWords", "edtPeriod:staleWords", "p:staleWords",
                          "h:staleWords", "PeriVel:staleWords", "ApoVel:staleWords",
                          "Incl:staleWords", "Node:staleWords", "edtPeriDetails:staleWords",
                          "edtApoDetails:staleWords", "TimePeri:staleWords",
                          "edtAnomDetails:staleWords"])
        self.assertEqual(self.el("staleWords").get_attribute("textContent"),
                         "Not updated: the last change ended in a fault.")
        self.keys(Keys.END, "5")
        faults, expected = native(["type rMass 0", "type rMass 05"])
        self.assertEqual(len(faults), 1)
        self.assertFalse(self.dialog_open())
        self.assert_shows(expected)
        self.assertEqual(self.driver.execute_script(stale_js), [])
        self.wait_until(lambda: not self.driver.execute_script(picture_js)[0], timeout=3,
                        message=lambda: "the picture is still marked stale")


    def test_keys_after_a_typed_fault_are_kept_and_a_cure_takes_back_its_box(self):
        # "0.5" faults on its "0"; the ".5" right after it cures it.
        self.type_into("rMass", "0.5", leave=False)
        time.sleep(1)
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.el("rMass").get_attribute("value"), "0.5")
        self.assertEqual(self.el("faultAlert").get_attribute("textContent"), "")
        # Left with the fault standing: the box then, and closing it goes on
        # to where the focus was going, after the leave's own rule.
        self.type_into("rMass", "0", leave=False)
        self.keys(Keys.TAB)
        self.assertTrue(self.dialog_open())
        self.assertTrue(self.el("faultCause").text.startswith("Reference mass 0 \u00d7 10^23 kg"))
        self.el("faultOk").click()
        self.wait_until(lambda: self.focused() == "rRadius", timeout=3,
                        message=lambda: "the focus went to " + self.focused())
        self.assertEqual(self.el("rMass").get_attribute("value"), "0.001")
        time.sleep(1)
        self.assertFalse(self.dialog_open())


class OrbitPicture(PageCase):
    """The picture draws the native core's points, and a link reopens an orbit."""
    PICTURE_JS = """
    const numbers = (text) => text.trim().split(/[ ,]+/).map(Number);
    const $ = (id) => document.getElementById(id);
    const at = (id, a, b) => [Number($(id).getAttribute(a)), Number($(id).getAttribute(b))];
    return [...numbers($("imgOrbitPath").getAttribute("points")), ...at("imgOrbitPeri", "cx", "cy"),
            ...at("imgOrbitApo", "cx", "cy"), ...at("imgOrbitBody", "cx", "cy"),
            ...numbers($("imgOrbitArrow").getAttribute("points")),
            Number($("imgOrbitBody").getAttribute("r")),
            // The object's square, by its centre: the mean of its corners.
            ...(() => { const c = numbers($("imgOrbitObject").getAttribute("points"));
                        return [(c[0] + c[2] + c[4] + c[6]) / 4, (c[1] + c[3] + c[5] + c[7]) / 4]; })()];
    """

    def picture_matches(self, actions):
        _, expected = native(actions + ["picture 185 112"])
        wanted = [float(v) for v in expected["picture"].split()]
        drawn = self.driver.execute_script(self.PICTURE_JS)
        # The page writes each coordinate with two decimals.
        return len(drawn) == len(wanted) and all(
            abs(a - b) <= 0.0051 for a, b in zip(drawn, wanted))

    def open_link(self, fragment):
        self.driver.get("about:blank")
        self.driver.get("file://" + PAGE + fragment)
        self.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('frmMain').classList.contains('ready')"))

    def link(self):
        return self.driver.execute_script("return location.hash")

    def description(self):
        return self.driver.execute_script(
            "return document.getElementById('imgOrbitDesc').textContent")

    def test_the_picture_draws_the_native_cores_points_where_no_control_is(self):
        self.wait_until(lambda: self.picture_matches([]))
        Select(self.el("cmbReference")).select_by_index(4)
        self.type_into("ApoAlt", "3000")
        self.el("chbRetrograde").click()
        actions = ["body 4", "type ApoAlt 3000", "leave ApoAlt", "retrograde"]
        self.wait_until(lambda: self.picture_matches(actions))
        self.wait_until(lambda: "clockwise (retrograde)" in self.description())
        place = self.driver.execute_script("""
            const f = document.getElementById("frmMain").getBoundingClientRect();
            const r = document.getElementById("imgOrbit").getBoundingClientRect();
            return [r.left - f.left, r.top - f.top, r.width, r.height];""")
        self.assertEqual(place, [280, 226, 185, 112])
        self.assertEqual(self.el("imgOrbit").get_attribute("role"), "img")
        self.assertEqual(self.el("imgOrbitTitle").get_attribute("textContent"), "Orbit picture")

    STATION = ("#body=Earth&peri=200&apo=300&lat=51.60&lon=-80.00&frame=ecliptic"
               "&retrograde=0&epoch=2026-12-16T12:00:00.000")
    # The same orbit as the page wrote it before it used the public names.
    EARLIER_STATION = ("#cmbReference=Earth&PeriAlt=200&ApoAlt=300&Lat=51.60&Lon=-80.00"
                       "&chbRetrograde=0&dtpDate=2026-12-16&dtpTime=12:00:00.000")

    def test_a_link_reopens_the_orbit_that_typing_gives(self):
        self.open_link(self.STATION)
        _, expected = native(["body 4", "type ApoAlt 300", "leave ApoAlt", "type PeriAlt 200",
                              "leave PeriAlt", "type Lat 51.60", "leave Lat", "type Lon -80.00",
                              "leave Lon", "date 2026 12 16", "time 12 0 0"])
        self.assertEqual(self.el("edtPeriDetails").get_attribute("value"),
                         "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358")
        for control in ["edtPeriDetails", "edtApoDetails", "PeriRad", "Lat", "Lon"]:
            self.assertEqual(self.shown()[control], expected[control], control)
        self.assertEqual(self.el("dtpDate").get_attribute("value"), "2026-12-16")
        self.assertEqual(self.el("dtpTime").get_attribute("value"), "12:00:00.000")
        self.wait_until(lambda: self.link() == self.STATION)
        # A link the page wrote before opens the same orbit, and is written anew.
        self.open_link(self.EARLIER_STATION)
        for control in ["edtPeriDetails", "edtApoDetails", "PeriRad", "Lat", "Lon"]:
            self.assertEqual(self.shown()[control], expected[control], control)
        self.wait_until(lambda: self.link() == self.STATION, message=self.link)
        # A Custom orbit names the mass and radius; an out-of-bound value is clamped.
        self.open_link("#mass=5.9736e1&radius=6371&peri=200&apo=300&lat=95")
        self.assertEqual(self.el("cmbReference").get_attribute("value"), "Custom")
        self.assertEqual(self.el("Lat").get_attribute("value"), "90.00")
        self.assertEqual(self.el("PeriRad").get_attribute("value"), "6571")

    def test_a_link_carries_the_equator_frame(self):
        self.open_link(self.STATION.replace("frame=ecliptic", "frame=equator"))
        self.assertEqual(self.el("cmbFrame").get_attribute("value"), "Equator")
        _, expected = native(["body 4", "frame 1", "type ApoAlt 300", "leave ApoAlt",
                              "type PeriAlt 200", "leave PeriAlt", "type Lat 51.60", "leave Lat",
                              "type Lon -80.00", "leave Lon", "date 2026 12 16", "time 12 0 0"])
        for control in ["edtPeriDetails", "edtApoDetails", "Incl", "Node"]:
            self.assertEqual(self.shown()[control], expected[control], control)
        self.wait_until(lambda: self.link() == self.STATION.replace(
            "frame=ecliptic", "frame=equator"), message=self.link)
        # As a link written before the public names named it.
        self.open_link(self.EARLIER_STATION + "&cmbFrame=Equator")
        self.assertEqual(self.el("cmbFrame").get_attribute("value"), "Equator")

    # A set typed into the band's box, key by key, places the satellite on
    # the Earth: its lines are the command line's for that set at the
    # pickers' epoch, the change is told, and the link carries the set.
    def test_a_typed_set_shows_the_command_lines_lines_and_travels_in_the_link(self):
        written = ("WRITTEN ONE\n"
                   "1 90001U 26001A   26351.50000000  .00001234  00000-0  12345-4 0  9990\n"
                   "2 90001  51.6400 120.5000 0006703  90.0000 270.0000 15.50000000123456")
        self.el("btnMore").click()
        self.el("edtElementSet").click()
        self.el("edtElementSet").send_keys(written)
        said = lambda: self.el("announcement").get_attribute("textContent")  # noqa: E731
        self.wait_until(lambda: said().startswith("Orientation by satellite:"), message=said)
        self.assertEqual(self.el("cmbOrient").get_attribute("value"), "Satellite")
        self.assertEqual(Select(self.el("cmbReference")).first_selected_option.text, "Earth")
        self.assertFalse(self.el("cmbReference").is_enabled())
        self.assertTrue(self.el("btnAsElements").is_enabled())
        cli = os.path.join(os.path.dirname(os.path.dirname(REFERENCE)), "cli", "tarvelo-cli")
        y, mo, d, h, mi, s, ms = reference.CLOCK
        epoch = "%04d-%02d-%02dT%02d:%02d:%02d.%03d" % (y, mo, d, h, mi, s, ms)
        lines = subprocess.run([cli, "tle", "--epoch", epoch, "--lines"], input=written + "\n",
                               capture_output=True, text=True, check=True).stdout
        shown = lambda: self.el("edtAnomDetails").get_attribute("value") + "\n"  # noqa: E731
        self.assertEqual(shown(), lines)
        # The native core shows the same for the same paste.
        faults, expected = native(["more", "paste edtElementSet " + written.replace("\n", "\\n")])
        self.assertEqual(faults, [])
        self.assert_shows(expected)
        self.wait_until(lambda: "&set=" in self.link(), message=self.link)
        self.open_link(self.link())
        self.assertEqual(self.el("cmbOrient").get_attribute("value"), "Satellite")
        self.assertEqual(shown(), lines)

    def test_more_opens_the_band_of_any_orbit(self):
        frame = self.el("frmMain")
        self.assertEqual(frame.size["height"], 461)
        for control in BAND_CYCLE + ["TimePeri", "lblOrient"]:
            self.assertFalse(self.el(control).is_displayed(), control)
        more = self.el("btnMore")
        self.assertEqual(more.text, "More")
        more.click()
        self.assertEqual(frame.size["height"], 730)
        self.assertEqual((more.text, more.accessible_name), ("Less", "Less"))
        for control in BAND_CYCLE + ["TimePeri", "lblOrient"]:
            self.assertTrue(self.el(control).is_displayed(), control)
        # Its stops follow the window's, from More; by the point the plane's
        # fields show its orbit's elements and are no stops.
        plane = ["OrbIncl", "OrbNode", "ArgPeri"]
        for control in plane:
            self.assertFalse(self.el(control).is_enabled(), control)
        for name in [c for c in BAND_CYCLE if c not in plane + SATELLITE_OWN] + ["cmbReference"]:
            self.keys(Keys.TAB)
            self.assertEqual(self.focused(), name)
        # By elements: the point's inputs wait, the change is told, and the
        # digits are the native core's.
        Select(self.el("cmbReference")).select_by_index(4)
        Select(self.el("cmbOrient")).select_by_index(1)
        said = lambda: self.el("announcement").get_attribute("textContent")  # noqa: E731
        self.wait_until(lambda: said().startswith("Orientation by elements:"), message=said)
        for control in ["Lat", "Lon", "chbRetrograde"]:
            self.assertFalse(self.el(control).is_enabled(), control)
        for control, text in [("OrbIncl", "28.5"), ("OrbNode", "40"), ("ArgPeri", "75"),
                              ("TrueAnom", "120")]:
            self.type_into(control, text)
        faults, expected = native(["body 4", "more", "orient 1", "type OrbIncl 28.5",
                                   "leave OrbIncl", "type OrbNode 40", "leave OrbNode",
                                   "type ArgPeri 75", "leave ArgPeri", "type TrueAnom 120",
                                   "leave TrueAnom"])
        self.assertEqual(faults, [])
        self.assert_shows(expected)
        # The link carries the band and opens it again.
        self.wait_until(lambda: "&incl=28.5&node=40&argp=75&anomaly=120" in self.link(),
                        message=self.link)
        link = self.link()
        self.open_link(link)
        self.assertEqual(self.el("frmMain").size["height"], 730)
        self.assertEqual(self.el("cmbOrient").get_attribute("value"), "Elements")
        self.assert_shows(expected)
        # Less hides it, and the cycle closes at More again.
        self.el("btnMore").click()
        self.assertEqual(self.el("frmMain").size["height"], 461)
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), "cmbReference")

    def test_the_link_follows_a_typed_change_without_adding_history(self):
        length = self.driver.execute_script("return history.length")
        self.type_into("Lat", "12.5")
        self.type_into("Lon", "-7")
        self.wait_until(lambda: "lat=12.5&lon=-7&frame=ecliptic&retrograde=0&" in self.link(),
                        message=self.link)
        self.assertIn("#mass=0.001&radius=1000&", self.link())
        self.assertEqual(self.driver.execute_script("return history.length"), length)

    def test_a_refused_key_says_what_the_field_takes(self):
        toast = "return document.getElementById('copied').textContent"
        self.el("Lat").click()
        self.keys("x")
        self.wait_until(lambda: self.driver.execute_script(toast) == (
            "Ecliptic latitude takes digits, a sign, one decimal point and one e for an "
            "exponent."), message=lambda: self.driver.execute_script(toast))
        self.assertEqual(self.el("Lat").get_attribute("value"), "0.00")

    def test_no_sideways_scroll_in_the_window_layout_after_a_change(self):
        # What is said (the summary here) is clipped to a point, at any width
        # the window's layout takes.
        for width in (500, 620, 780, 1000):
            with self.subTest(width=width):
                self.driver.set_window_size(width, 700)
                self.type_into("Lat", str(width % 90))
                self.keys(Keys.ALT + "r")
                self.wait_until(lambda: self.driver.execute_script(
                    "return document.getElementById('announcement').textContent"
                ).startswith("Semi-major axis"))
                scroll, client = self.driver.execute_script(
                    "return [document.documentElement.scrollWidth, "
                    "document.documentElement.clientWidth]")
                self.assertEqual(scroll, client)

    def test_a_text_too_long_for_a_link_is_left_out_and_told(self):
        toast = "return document.getElementById('copied').textContent"
        # Opened, the rest of the link applies and the page says what it left out.
        self.open_link("#body=Earth&lat=" + "1" * 300 + "&apo=900")
        self.assertEqual(self.el("ApoAlt").get_attribute("value"), "900")
        self.assertEqual(self.el("Lat").get_attribute("value"), "0.00")
        self.wait_until(lambda: self.driver.execute_script(toast).startswith(
            "The link's lat was left out: a text over 256 characters"),
            message=lambda: self.driver.execute_script(toast))
        # Typed, a text the field keeps (a long exponent of zeros reads as 1)
        # is too long for the link: it leaves it out and says so.
        self.type_into("Lon", "1e" + "0" * 300)
        self.wait_until(lambda: self.driver.execute_script(toast).startswith(
            "The link leaves out lon: a text over 256 characters"),
            message=lambda: "%r %r %r" % (self.driver.execute_script(toast), self.link(),
                                          self.el("Lon").get_attribute("value")))
        self.assertNotIn("lon=", self.link())
        self.assertIn("apo=900", self.link())

    def test_a_fragment_is_read_as_values_only(self):
        elements = self.driver.execute_script("return document.getElementsByTagName('*').length")
        self.open_link("#cmbReference=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E"
                       "&Lat=%3Cb%3E1%3C%2Fb%3E&Evil=%3Cscript%3Ealert(2)%3C%2Fscript%3E")
        self.assertEqual(
            self.driver.execute_script("return document.getElementsByTagName('*').length"),
            elements)
        self.assertEqual(
            self.driver.execute_script("return document.querySelectorAll('img, b').length"), 0)
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.el("cmbReference").get_attribute("value"), "Custom")
        self.assertEqual(self.el("Lat").get_attribute("value"), "<b>1</b>")  # marked, as typed
        self.assertIn("warning", self.el("Lat").get_attribute("class"))
        # A text over 256 characters is left out, the rest taken.
        self.open_link("#Lat=12&Lon=" + "1" * 2100)
        self.assertEqual(self.el("Lat").get_attribute("value"), "12")
        self.assertEqual(self.el("Lon").get_attribute("value"), "0.00")


class Phone(PageCase):
    """A 3x touch phone: one column, finger-sized targets, taps on the spin buttons."""
    phone = (360, 740)

    def test_one_column_of_finger_sized_targets_and_no_sideways_scroll(self):
        # Portrait phones, a phone turned sideways and a tablet: a finger gets
        # the one column whatever the width.
        for width, height in [(360, 740), (390, 844), (740, 360), (820, 1180)]:
            with self.subTest(width=width):
                driver = start_browser(self.language, (width, height))
                try:
                    driver.get("file://" + PAGE)
                    self.wait_until(lambda: driver.execute_script(
                        "return document.getElementById('frmMain').classList.contains('ready')"))
                    # With the band shown, after the epoch.
                    driver.find_element(By.ID, "btnMore").click()
                    m = driver.execute_script(looks.ONE_COLUMN_JS)
                finally:
                    driver.quit()
                self.assertEqual(m["clientWidth"], width)
                looks.check_one_column(self, m)
                # Every spin button is two buttons, and each detail box has its copy button.
                self.assertEqual(len([t for t in m["targets"] if " " in t[0]]),
                                 2 * len(INPUTS) + len(DETAILS))
        print("\nsmallest target %.1f px tall, %.1f px wide; smallest text %.1f px" % (
            min(t[2] for t in m["targets"]), min(t[1] for t in m["targets"]),
            min(f[1] for f in m["fonts"])), file=sys.stderr)

    def test_a_hint_stands_under_its_field(self):
        self.el("Lat").click()
        self.keys("x")
        words, shown, apart = self.driver.execute_script(HINT_APART_JS, "Lat")
        self.assertIn("takes", words)
        self.assertEqual((shown, apart), (True, True))

    REFLOW_JS = """
    const root = document.documentElement;
    const frame = document.getElementById("frmMain");
    const box = (el) => el.getBoundingClientRect();
    const fields = [...frame.querySelectorAll("input:not([type=checkbox]), textarea")];
    const details = [...frame.querySelectorAll("textarea")].map((el) => {
      const style = getComputedStyle(el);
      return [el.id, parseFloat(style.lineHeight) / parseFloat(style.fontSize),
              el.scrollHeight <= el.clientHeight + 1];
    });
    return {
      scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
      fontSize: parseFloat(getComputedStyle(frame).fontSize),
      outside: [...frame.querySelectorAll("*")].filter(
          (el) => box(el).width > 0 && (box(el).left < -0.5 || box(el).right > root.clientWidth + 0.5))
          .map((el) => el.id || el.className),
      clipped: fields.filter((el) => el.tagName === "INPUT" && el.scrollWidth > el.clientWidth + 1)
          .map((el) => el.id),
      details: details,
      // Captions of more than one line, with their line spacing.
      captions: [...frame.querySelectorAll("label")].filter((el) => box(el).width > 0).map((el) => {
        const style = getComputedStyle(el);
        return [el.id || el.htmlFor, parseFloat(style.lineHeight) / parseFloat(style.fontSize)];
      }),
    };
    """

    def test_large_text_and_zoom_reflow_without_overlap_or_sideways_scroll(self):
        # 200% text at 320 px, and a 390 px phone at 200% zoom (195 px).
        for width, text in [(320, 32), (195, 16)]:
            with self.subTest(width=width, text=text):
                driver = start_browser(self.language, (width, 740))
                try:
                    driver.get("file://" + PAGE)
                    driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": text}})
                    driver.refresh()
                    self.wait_until(lambda: driver.execute_script(
                        "return document.getElementById('frmMain').classList.contains('ready')"))
                    m = driver.execute_script(self.REFLOW_JS)
                finally:
                    driver.quit()
                self.assertEqual(m["fontSize"], text)
                self.assertEqual(m["scrollWidth"], m["clientWidth"])
                self.assertEqual(m["outside"], [])
                self.assertEqual(m["clipped"], [])
                for name, spacing, whole in m["details"]:
                    self.assertGreaterEqual(spacing, 1.2, name)  # lines do not overlap
                    self.assertTrue(whole, name)
                for name, spacing in m["captions"]:
                    self.assertGreaterEqual(spacing, 1.2, name)  # a wrapped caption too

    def centre_of(self, control, half):
        """The viewport point at the middle of a spin button, scrolled into view."""
        return self.driver.execute_script("""
            const el = document.getElementById(arguments[0]).parentElement
                .querySelector(".spin > ." + arguments[1]);
            el.scrollIntoView({block: "center"});
            const r = el.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", control, half)

    def touch(self, control, half, hold=0.0):
        """A finger on the spin button for hold seconds; how long it stayed."""
        x, y = self.centre_of(control, half)
        start = time.monotonic()
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})
        return time.monotonic() - start

    def pen(self, control, half):
        x, y = self.centre_of(control, half)
        start = time.monotonic()
        for kind in ["mousePressed", "mouseReleased"]:
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1,
                "pointerType": "pen"})
        return time.monotonic() - start

    def test_a_fault_while_typing_is_an_alert_that_keeps_the_focus(self):
        self.type_into("rMass", "0", leave=False)
        faults, reference = native(["type rMass 0"])
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.focused(), "rMass")
        alert = self.driver.execute_script("""const a = document.getElementById('faultAlert');
            return [a.textContent, a.getAttribute('role'), a.previousElementSibling.id,
                    a.getBoundingClientRect().height > 0]""")
        self.assertEqual(alert, [faults[0] + " " + reference["cause"], "alert", "rMassNotice", True])
        self.assertIn("stale", self.el("Period").get_attribute("class"))
        self.keys(".5")  # goes on typing: 0.5, with no dialog on the way
        self.assertEqual(self.el("rMass").get_attribute("value"), "0.5")
        self.assertEqual(self.focused(), "rMass")
        self.assertEqual(self.el("faultAlert").get_attribute("textContent"), "")
        self.assertNotIn("stale", self.el("Period").get_attribute("class"))

    def tap_field(self, control, scroll=True):
        """A finger on the field's left end, before its right-aligned digits;
        the field is scrolled to the middle first unless told not to."""
        x, y = self.driver.execute_script("""
            const el = document.getElementById(arguments[0]);
            if (arguments[1]) el.scrollIntoView({block: "center"});
            const r = el.getBoundingClientRect();
            return [r.left + 6, r.top + r.height / 2];""", control, scroll)
        for kind, points in [("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])]:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": points})

    def test_each_input_shows_its_range_under_its_caption(self):
        self.el("btnMore").click()
        Select(self.el("cmbReference")).select_by_index(4)
        self.type_into("ApoAlt", "400")
        ranges = self.driver.execute_script(
            "return %s.map((id) => { const r = document.getElementById(id + 'Range'); "
            "return [r.textContent, r.getBoundingClientRect().height > 0, "
            "r.previousElementSibling.getAttribute('for')]; })" % json.dumps(INPUTS))
        self.assertEqual(ranges[INPUTS.index("PeriAlt")], ["0 to 400 km", True, "PeriAlt"])
        self.assertEqual(ranges[INPUTS.index("Lat")],
                         ["\u221290.00 to 90.00 degrees", True, "Lat"])
        self.assertTrue(all(shown for _, shown, _ in ranges))

    def test_a_tap_selects_the_field_so_typing_replaces_it(self):
        self.tap_field("PeriAlt")
        self.assertEqual(self.focused(), "PeriAlt")
        selected = self.driver.execute_script(
            "const el = document.activeElement; return [el.selectionStart, el.selectionEnd, "
            "el.value.length]")
        self.assertEqual(selected[:2], [0, selected[2]])
        self.keys("200")
        self.assertEqual(self.el("PeriAlt").get_attribute("value"), "200")
        # A tap into the field that has the focus places the caret instead
        # (after a pause: two taps at once select a word).
        time.sleep(0.6)
        self.tap_field("PeriAlt")
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.selectionEnd - document.activeElement.selectionStart"), 0)

    def test_a_tap_just_after_a_notice_appears_still_selects_the_field_tapped(self):
        Select(self.el("cmbReference")).select_by_index(4)  # Earth: apoapsis 100 km
        # At the top of the page, where no scroll keeps what is under the
        # finger in place.
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.tap_field("PeriAlt", scroll=False)
        self.keys("300")
        # Leaving the periapsis limits it to 100 km, and its notice appears
        # above the apoapsis while the finger is on it.
        self.tap_field("ApoAlt", scroll=False)
        self.assertEqual(self.el("PeriAltNotice").get_attribute("textContent"),
                         "Periapsis altitude limited to 100 km: it cannot exceed the apoapsis "
                         "altitude.")
        self.assertEqual(self.focused(), "ApoAlt")
        self.keys("300")
        self.assertEqual(self.el("ApoAlt").get_attribute("value"), "300")

    def copied(self):
        return self.driver.execute_script(
            "return document.getElementById('copied').textContent").rstrip("\u00a0")

    def test_copy_buttons_copy_the_lines_as_they_stand_and_say_so(self):
        _, expected = native([])
        for button, text, words in [
                ("btnCopyMJD", expected["edtMJD"], "Copied"),
                ("btnCopyAll", "\n".join([expected["edtPeriDetails"], expected["edtApoDetails"],
                                          expected["edtMJD"]]), "Copied"),
                # No share sheet in this browser: the link is copied.
                ("btnShare", None, "Link copied")]:
            self.driver.execute_async_script(
                "navigator.clipboard.writeText('-').then(arguments[0])")
            self.driver.execute_script("arguments[0].scrollIntoView()", self.el(button))
            self.el(button).click()
            self.wait_until(lambda: self.clipboard() != "-")
            wanted = text if text is not None else self.driver.execute_script(
                "return location.href")
            self.assertEqual(self.clipboard(), wanted, button)
            self.assertEqual(self.copied(), words, button)
        self.assertEqual(self.el("copied").get_attribute("role"), "status")
        # With the band open, Copy all takes the anomaly's lines and the time
        # from periapsis as well.
        self.el("btnMore").click()
        _, expected = native(["more"])
        self.driver.execute_async_script("navigator.clipboard.writeText('-').then(arguments[0])")
        self.driver.execute_script("arguments[0].scrollIntoView()", self.el("btnCopyAll"))
        self.el("btnCopyAll").click()
        self.wait_until(lambda: self.clipboard() != "-")
        self.assertEqual(self.clipboard(), "\n".join([
            expected["edtPeriDetails"], expected["edtApoDetails"], expected["edtAnomDetails"],
            expected["edtMJD"], "Time from periapsis %s s" % expected["TimePeri"]]))

    def test_a_link_pasted_into_the_open_tab_shows_its_orbit(self):
        self.type_into("Lat", "12")
        self.driver.execute_script(
            "location.hash = '#cmbReference=Earth&PeriAlt=300&ApoAlt=400&chbRetrograde=0'")
        self.wait_until(lambda: self.el("ApoAlt").get_attribute("value") == "400")
        _, expected = native(["body 4", "type ApoAlt 400", "leave ApoAlt", "type PeriAlt 300",
                              "leave PeriAlt"])
        shown = self.shown()
        for control in ["PeriAlt", "ApoAlt", "Lat", "SemiMajor", "edtPeriDetails"]:
            self.assertEqual(shown[control], expected[control], control)

    def test_a_notice_lies_under_its_field(self):
        self.type_into("Lat", "95")
        n = self.driver.execute_script(Mouse.NOTICE_JS, "Lat")
        self.assertEqual(n["text"], "Ecliptic latitude limited to 90.00 degrees: the highest "
                                    "latitude.")
        self.assertTrue(n["shown"])
        self.assertEqual(n["after"], "LatBox")
        self.assertEqual(n["covered"], [])

    def test_a_tap_or_a_pen_steps_once_and_opens_no_keyboard(self):
        # A press longer than the first repeat's delay is a hold, not a tap:
        # a round whose driver was slowed that much is played again.
        for _ in range(3):
            self.setUp()
            presses = [self.touch("Lat", "up"), self.touch("Lon", "down"),
                       self.touch("Lon", "down"), self.pen("PeriAlt", "up")]
            time.sleep(0.6)  # past the first repeat's delay: a tap does not repeat
            if max(presses) < 0.3:
                break
        else:
            self.fail("the driver could not send a tap shorter than 0.3 s")
        _, expected = native(["step Lat +1", "step Lon -1", "step Lon -1", "step PeriAlt +1"])
        self.assert_shows(expected)
        self.assertNotIn(self.focused(), INPUTS)
        self.assertFalse(self.dialog_open())

    def test_holding_a_finger_on_a_spin_button_repeats_until_lifted(self):
        self.touch("Lon", "up", hold=1.5)
        held = self.el("Lon").get_attribute("value")
        texts = steps_to("Lon", "0", "+1")
        self.assertGreaterEqual(texts.index(held), 3)
        time.sleep(0.5)
        self.assertEqual(self.el("Lon").get_attribute("value"), held)

    def test_keyboards_fit_what_each_field_accepts(self):
        modes = {c: self.el(c).get_attribute("inputmode") for c in INPUTS}
        self.assertEqual(modes, {"rMass": "text", "rRadius": "numeric", "PeriAlt": "numeric",
                                 "ApoAlt": "numeric", "Lat": "text", "Lon": "text",
                                 "OrbIncl": "text", "OrbNode": "text", "ArgPeri": "text",
                                 "TrueAnom": "text"})
        for control in INPUTS:
            for attribute, value in [("enterkeyhint", "done"), ("autocapitalize", "none"),
                                     ("autocorrect", "off"), ("spellcheck", "false")]:
                self.assertEqual(self.el(control).get_dom_attribute(attribute), value, control)
        # "done" leaves the field in one column, which clamps it as Tab does.
        self.type_into("Lat", "95", leave=False)
        self.keys(Keys.ENTER)
        self.assertNotEqual(self.focused(), "Lat")
        _, expected = native(["type Lat 95", "leave Lat"])
        self.assert_shows(expected)

    def test_turning_the_phone_keeps_the_focus_the_values_and_the_place(self):
        # Turned sideways and back, the phone shows the same column with the
        # control the reader was at still in view: the field being typed into
        # (still focused, holding what was typed), or with nothing focused
        # the detail box read a third of the way down the screen.
        self.type_into("Lat", "12")
        self.type_into("Lon", "45", leave=False)
        self.driver.execute_script(
            "document.getElementById('Lon').scrollIntoView({block: 'center'})")
        for control in ["Lon", "edtPeriDetails"]:
            if control == "edtPeriDetails":
                self.driver.execute_script("""
                    document.activeElement.blur();
                    const top = document.getElementById(arguments[0]).getBoundingClientRect().top;
                    scrollBy(0, top - innerHeight / 3 + 1);""", control)
            focused, before = self.focused(), self.shown()
            for width, height, turn in [(740, 360, "landscapePrimary"),
                                        (360, 740, "portraitPrimary")]:
                with self.subTest(control=control, width=width):
                    self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
                        "screenOrientation": {"type": turn, "angle": 90 if width > height else 0}})
                    time.sleep(0.3)
                    top, bottom, seen = self.driver.execute_script("""
                        const r = document.getElementById(arguments[0]).getBoundingClientRect();
                        return [r.top, r.bottom, innerHeight];""", control)
                    looks.check_one_column(self, self.driver.execute_script(looks.ONE_COLUMN_JS))
                    self.assertEqual(self.focused(), focused)
                    self.assertEqual(self.shown(), before)
                    self.assertGreaterEqual(top, 0)
                    self.assertLessEqual(bottom, seen)

    def test_tab_walks_the_same_cycle(self):
        forward = []
        for _ in TAB_CYCLE:
            self.keys(Keys.TAB)
            forward.append(self.focused())
        self.assertEqual(forward, TAB_CYCLE[1:] + TAB_CYCLE[:1])


class CommaLocale(PageCase):
    """A German browser: the separator comes from Intl.NumberFormat."""
    language = "de-DE"
    separator = ","

    def test_start_up_and_typing_use_the_comma(self):
        _, expected = native([], ",")
        self.assert_shows(expected)
        self.assertEqual(self.el("Lat").get_attribute("value"), "0,00")
        self.type_into("Lat", "51,6.5", leave=False)
        self.keys(Keys.TAB)
        self.type_into("Lon", "-80", leave=False)
        self.keys(Keys.DECIMAL, "25")
        _, expected = native(["type Lat 51,6.5", "leave Lat", "type Lon -80,25"], ",")
        self.assert_shows(expected)
        self.assertEqual(self.el("Lon").get_attribute("value"), "-80,25")


def main():
    global PAGE, REFERENCE
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--reference", required=True)
    args, rest = parser.parse_known_args()
    PAGE, REFERENCE = os.path.abspath(args.page), os.path.abspath(args.reference)
    for path, what in [(PAGE, "the built page"), (REFERENCE, "the native form_texts (release preset)")]:
        if not os.path.exists(path):
            sys.exit("missing %s: %s" % (what, path))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
