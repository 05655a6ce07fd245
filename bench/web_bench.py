#!/usr/bin/python3
"""The browser page's speed in headless Chromium, Firefox or WebKitGTK (a
measurement, not a test).

- open: from the start of the navigation to the page's "tarvelo-filled" mark
  (every field filled, the window shown), for the page opened from disk in a
  running browser, against an empty page's DOM-ready time; and the same for
  the first page of a fresh browser.
- core: one editText of Lat with its whole recalculation, on a second form of
  the page's core, called from a loop in the page (no mirror, no browser
  edit): the core's own speed in WebAssembly.
- key: from a typed key's edit (its beforeinput event) to the end of its
  input event, which the page handles by the core's filter and text change,
  the whole recalculation and the mirror of every field; keys alternate a
  digit and Backspace in Lat. (ChromeDriver sends a key's down and its
  character as two commands, so keydown would also time their round trip.)

Firefox runs through bench/firefox_bench.mjs (puppeteer-core from
build/npm, which scripts/test.sh installs) and measures the warm opens and
the keys only; WebKitGTK needs a display (run under xvfb-run) and measures
the warm opens, the core and the keys.

Usage: bench/web_bench.py [build/web/web/tarvelo.html ...] [--engine chromium|firefox|webkit]
           [--loads N] [--keys N] [--rounds N]
Given several pages, it measures them in turn, round after round, so that
they are compared side by side under the same load.
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

TIMES_JS = """
const n = performance.getEntriesByType("navigation")[0];
const f = performance.getEntriesByName("tarvelo-filled")[0];
return [n.domInteractive, f ? f.startTime : null];
"""
KEY_PROBE_JS = """
window.keyTimes = [];
let start = 0;
addEventListener("beforeinput", () => { start = performance.now(); }, true);
addEventListener("input", () => { keyTimes.push(performance.now() - start); });
"""
CORE_JS = """
const [calls, done] = arguments;
// A page that carries its core's code compressed gives it to the factory.
const block = document.getElementById("coreCode");
const options = !block ? Promise.resolve({}) : new Response(new Blob([
  Uint8Array.from(atob(block.textContent.trim()), (c) => c.charCodeAt(0))]).stream()
  .pipeThrough(new DecompressionStream("gzip"))).arrayBuffer()
  .then((code) => ({ wasmBinary: new Uint8Array(code) }));
options.then((o) => TarveloCore(o)).then(core => {
  const form = new core.Form(46);
  // Pages built before the form's actions took their names say create and setText.
  const start = (form.start ?? form.create).bind(form);
  const editText = (form.editText ?? form.setText).bind(form);
  start({year: 2026, month: 12, day: 16, hour: 12, minute: 0, second: 0, millisecond: 0});
  const times = [];
  for (let i = 0; i < calls; ++i) {
    const begin = performance.now();
    for (let j = 0; j < 100; ++j) editText("Lat", j % 2 ? "51.6" : "51.7");
    times.push((performance.now() - begin) * 10);  // microseconds per call
  }
  form.delete();
  done(times);
});
"""


def browser(engine):
    if engine == "webkit":
        options = webdriver.WebKitGTKOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--no-first-run",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="tarvelo-bench-")]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def summary(name, values, unit="ms"):
    # The mean too: an engine whose clock ticks in whole milliseconds
    # (Firefox) gives medians of 0 or 1, but an average of many keys.
    values = sorted(values)
    print("%-40s median %8.2f %s   mean %8.2f   min %8.2f   p90 %8.2f   (n=%d)" % (
        name, statistics.median(values), unit, statistics.fmean(values), values[0],
        values[int(len(values) * 0.9)], len(values)))


def open_page(driver, url):
    driver.get(url)
    end = time.monotonic() + 20
    while not driver.execute_script(
            "return !!document.getElementById('frmMain')?.classList.contains('ready')"):
        if time.monotonic() > end:
            raise SystemExit("the page did not start: %s" % driver.execute_script(
                "return document.getElementById('startNote')?.textContent"))
        time.sleep(0.005)


def measure_with_selenium(engine, page, empty, args):
    figures = {"open: filled window (warm browser)": [], "open: empty page DOM-ready": []}
    if engine == "chromium":
        figures["open: filled window (fresh browser)"] = []
        figures["open: empty page (fresh browser)"] = []
        for _ in range(args.cold):
            for url, name, index in [(page, "open: filled window (fresh browser)", 1),
                                     (empty, "open: empty page (fresh browser)", 0)]:
                driver = browser(engine)
                if url == page:
                    open_page(driver, url)
                else:
                    driver.get(url)
                figures[name].append(driver.execute_script(TIMES_JS)[index])
                driver.quit()

    driver = browser(engine)
    for _ in range(args.loads):
        driver.get(empty)
        figures["open: empty page DOM-ready"].append(driver.execute_script(TIMES_JS)[0])
        open_page(driver, page)
        figures["open: filled window (warm browser)"].append(driver.execute_script(TIMES_JS)[1])

    driver.set_script_timeout(120)
    figures["core: editText with recalculation (us)"] = driver.execute_async_script(CORE_JS, 200)

    driver.execute_script(KEY_PROBE_JS)
    lat = driver.find_element(By.ID, "Lat")
    lat.click()
    lat.send_keys(Keys.END)
    for i in range(args.keys):
        lat.send_keys("7" if i % 2 == 0 else Keys.BACKSPACE)
    figures["key: edit to updated fields"] = driver.execute_script("return keyTimes")
    driver.quit()
    return figures


def measure_in_firefox(page, empty, args):
    here = os.path.dirname(os.path.abspath(__file__))
    env = dict(os.environ, NODE_PATH=os.path.join(here, "..", "build", "npm", "node_modules"))
    out = subprocess.run(
        ["node", os.path.join(here, "firefox_bench.mjs"), page, empty, str(args.loads),
         str(args.keys), TIMES_JS, KEY_PROBE_JS],
        capture_output=True, text=True, env=env, check=True).stdout
    return json.loads(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("pages", nargs="*",
                        default=[os.path.join(here, "..", "build", "web", "web", "tarvelo.html")])
    parser.add_argument("--engine", choices=["chromium", "firefox", "webkit"], default="chromium")
    parser.add_argument("--loads", type=int, default=21)
    parser.add_argument("--cold", type=int, default=5)
    parser.add_argument("--keys", type=int, default=200)
    parser.add_argument("--rounds", type=int, default=1)
    args = parser.parse_args()
    empty = os.path.join(tempfile.mkdtemp(), "empty.html")
    with open(empty, "w") as f:
        f.write("<!doctype html><title>empty</title><p>empty")

    results = {page: {} for page in args.pages}
    for _ in range(args.rounds):
        for page in args.pages:
            url = "file://" + os.path.abspath(page)
            if args.engine == "firefox":
                figures = measure_in_firefox(url, "file://" + empty, args)
            else:
                figures = measure_with_selenium(args.engine, url, "file://" + empty, args)
            for name, values in figures.items():
                results[page].setdefault(name, []).extend(values)
    for page, figures in results.items():
        print("== %s (%s)" % (page, args.engine))
        for name, values in figures.items():
            summary(name, values, "us" if "(us)" in name else "ms")


if __name__ == "__main__":
    main()
