// Plays the page tests' user sequences in Firefox, driven by puppeteer over
// WebDriver BiDi, and prints what the page showed as JSON: for each sequence
// the states its "state" steps recorded, then the final one.
// Usage: node firefox_steps.mjs RUN.json   (page, language, state script, sequences, phone)
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

// puppeteer-core is installed under NODE_PATH, which only require() searches.
const puppeteer = createRequire(import.meta.url)("puppeteer-core");

const run = JSON.parse(readFileSync(process.argv[2], "utf8"));
const KEYS = { Tab: "Tab", Up: "ArrowUp", Down: "ArrowDown", End: "End", Home: "Home", Enter: "Enter" };

async function chord(keyboard, modifier, key) {
  await keyboard.down(modifier);
  await keyboard.press(key);
  await keyboard.up(modifier);
}

async function play(page, sequence) {
  await page.goto("about:blank");
  await page.goto("file://" + run.page);
  await page.waitForFunction(
      () => document.getElementById("frmMain")?.classList.contains("ready") ||
            document.getElementById("startNote")?.classList.contains("failed"),
      { timeout: 20000 });
  const note = await page.evaluate(() => document.getElementById("startNote")?.textContent);
  if (note) throw new Error(`the page did not start: ${note}`);
  const measure = (source) => page.evaluate(`(() => { ${source} })()`);
  const states = [];
  for (const [verb, ...args] of sequence.steps) {
    switch (verb) {
      case "select": {
        const value = await page.$eval(`#${args[0]}`, (el, i) => el.options[i].value, args[1]);
        await page.select(`#${args[0]}`, value);
        break;
      }
      case "type":
        await page.click(`#${args[0]}`);
        await chord(page.keyboard, "Control", "KeyA");
        await page.keyboard.type(args[1]);
        break;
      case "keys":
        await page.keyboard.type(args[0]);
        break;
      case "pause":
        await new Promise((resolve) => setTimeout(resolve, args[0] * 1000));
        break;
      case "key":
        if (args[0] === "Shift+Tab") await chord(page.keyboard, "Shift", "Tab");
        else if (args[0] === "Alt+N") await chord(page.keyboard, "Alt", "KeyN");
        else await page.keyboard.press(KEYS[args[0]] ?? args[0]);
        break;
      case "click":
        await page.click(`#${args[0]}`);
        break;
      case "spin": {
        const spin = await page.$(`#${args[0]}Box .spin`);
        const box = await spin.boundingBox();
        const offset = args[1] === "up" ? -4 : 4;
        await page.mouse.click(box.x + box.width / 2 + offset, box.y + box.height / 2 + offset);
        break;
      }
      case "script":
        await page.evaluate(args[0]);
        break;
      case "wait":
        await page.waitForFunction(args[0], { timeout: 5000 });
        break;
      case "state":
        states.push(await measure(run.state));
        break;
      case "measure":
        states.push(await measure(args[0]));
        break;
      case "tap": {
        const field = await page.$(`#${args[0]}`);
        await field.evaluate((el) => el.scrollIntoView({ block: "center" }));
        const box = await field.boundingBox();
        await page.touchscreen.tap(box.x + 4, box.y + box.height / 2);
        break;
      }
      default:
        throw new Error(`unknown step ${verb}`);
    }
  }
  states.push(await measure(run.state));
  return states;
}

const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath: "/usr/bin/firefox-esr",
  headless: true,
  // A phone, [width, height], prefers the dark scheme (0 is dark for the
  // page's content).
  extraPrefsFirefox: {
    "intl.accept_languages": run.language,
    ...(run.phone ? { "layout.css.prefers-color-scheme.content-override": 0 } : {}),
  },
});
try {
  const page = await browser.newPage();
  const [width, height] = run.phone ?? [640, 640];
  await page.setViewport({ width, height });
  const results = [];
  for (const sequence of run.sequences) results.push(await play(page, sequence));
  process.stdout.write(JSON.stringify(results));
} finally {
  await browser.close();
}
