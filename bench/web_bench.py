#!/usr/bin/python3
"""The browser page's speed in headless Chromium (a measurement, not a test).

- open: from the start of the navigation to the page's "tarvelo-filled" mark
  (every field filled, the window shown), for the page opened from disk in a
  running browser, against an empty page's DOM-ready time; and the same for
  the first page of a fresh browser.
- core: one setText of Lat with its whole recalculation, on a second form of
  the page's core, called from a loop in the page (no mirror, no browser
  edit): the core's own speed in WebAssembly.
- key: from a typed key's edit (its beforeinput event) to the end of its
  input event, which the page handles by the core's filter and text change,
  the whole recalculation and the mirror of every field; keys alternate a
  digit and Backspace in Lat. (ChromeDriver sends a key's down and its
  character as two commands, so keydown would also time their round trip.)

Usage: bench/web_bench.py [build/web/web/tarvelo.html] [--loads N] [--keys N]
"""
import argparse
import os
import statistics
import tempfile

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
Promise.resolve(TarveloCore()).then(core => {
  const form = new core.Form(46);
  form.create({year: 2026, month: 12, day: 16, hour: 12, minute: 0, second: 0, millisecond: 0});
  const times = [];
  for (let i = 0; i < calls; ++i) {
    const start = performance.now();
    for (let j = 0; j < 100; ++j) form.setText("Lat", j % 2 ? "51.6" : "51.7");
    times.push((performance.now() - start) * 10);  // microseconds per call
  }
  form.delete();
  done(times);
});
"""


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--no-first-run",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="tarvelo-bench-")]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def summary(name, values):
    values = sorted(values)
    print("%-34s median %8.2f ms   min %8.2f   p90 %8.2f   (n=%d)" % (
        name, statistics.median(values), values[0], values[int(len(values) * 0.9)],
        len(values)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("page", nargs="?",
                        default=os.path.join(here, "..", "build", "web", "web", "tarvelo.html"))
    parser.add_argument("--loads", type=int, default=21)
    parser.add_argument("--cold", type=int, default=5)
    parser.add_argument("--keys", type=int, default=200)
    args = parser.parse_args()
    page = "file://" + os.path.abspath(args.page)
    empty = os.path.join(tempfile.mkdtemp(), "empty.html")
    with open(empty, "w") as f:
        f.write("<!doctype html><title>empty</title><p>empty")

    cold, cold_empty = [], []
    for _ in range(args.cold):
        for url, times, index in [(page, cold, 1), ("file://" + empty, cold_empty, 0)]:
            driver = browser()
            driver.get(url)
            times.append(driver.execute_script(TIMES_JS)[index])
            driver.quit()

    driver = browser()
    filled, empty_ready = [], []
    for _ in range(args.loads):
        driver.get("file://" + empty)
        empty_ready.append(driver.execute_script(TIMES_JS)[0])
        driver.get(page)
        filled.append(driver.execute_script(TIMES_JS)[1])
    summary("open: filled window (warm browser)", filled)
    summary("open: empty page DOM-ready", empty_ready)
    summary("open: filled window (fresh browser)", cold)
    summary("open: empty page (fresh browser)", cold_empty)

    driver.set_script_timeout(120)
    times = driver.execute_async_script(CORE_JS, 200)
    values = sorted(times)
    print("%-34s median %8.2f us   min %8.2f   p90 %8.2f   (n=%d x 100)" % (
        "core: setText with recalculation", statistics.median(values), values[0],
        values[int(len(values) * 0.9)], len(values)))

    driver.execute_script(KEY_PROBE_JS)
    lat = driver.find_element(By.ID, "Lat")
    lat.click()
    lat.send_keys(Keys.END)
    for i in range(args.keys):
        lat.send_keys("7" if i % 2 == 0 else Keys.BACKSPACE)
    summary("key: edit to updated fields", driver.execute_script("return keyTimes"))
    driver.quit()


if __name__ == "__main__":
    main()
