// The page's open and key times in Firefox, for web_bench.py, which passes
// its probe scripts; prints the measured lists as JSON.
// Usage: node firefox_bench.mjs PAGE_URL EMPTY_URL LOADS KEYS TIMES_JS KEY_PROBE_JS
import { createRequire } from "node:module";

const puppeteer = createRequire(import.meta.url)("puppeteer-core");
const [page, empty, loads, keys, timesJs, probeJs] = process.argv.slice(2);
const times = (tab) => tab.evaluate(`(() => { ${timesJs} })()`);

const browser = await puppeteer.launch({
  browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
});
try {
  const tab = await browser.newPage();
  const figures = { "open: filled window (warm browser)": [], "open: empty page DOM-ready": [] };
  for (let i = 0; i < Number(loads); ++i) {
    await tab.goto(empty);
    figures["open: empty page DOM-ready"].push((await times(tab))[0]);
    await tab.goto(page);
    await tab.waitForSelector("#frmMain.ready");
    figures["open: filled window (warm browser)"].push((await times(tab))[1]);
  }
  await tab.evaluate(probeJs);
  await tab.click("#Lat");
  await tab.keyboard.press("End");
  for (let i = 0; i < Number(keys); ++i) await tab.keyboard.press(i % 2 ? "Backspace" : "7");
  figures["key: edit to updated fields"] = await tab.evaluate(() => window.keyTimes);
  process.stdout.write(JSON.stringify(figures));
} finally {
  await browser.close();
}
