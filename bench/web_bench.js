// The page's speed in Debian's Chromium, as key=value lines for bench/report.py:
//   web_first_results_ms   opening the file to the first results on the page (median, after
//                          three openings not counted)
//   web_blank_ms           the same for a page of the same size that computes nothing, opened
//                          in turn with the page
//   web_keystroke_ms       a key typed in the tooth count (T20, 20 -> 200 teeth) to the new
//                          drawing in the page, styled and laid out (median)
//   web_keystroke_frame_ms the same key to the next frame after it (median; headless Chromium
//                          draws frames at 60 Hz, so this includes the wait for the frame)
//   web_page_bytes         the size of tandrel.html
//   node web_bench.js PAGE
"use strict";
const { chromium } = require("playwright-core");
const fs = require("fs");
const os = require("os");
const path = require("path");
const url = require("url");

const page = path.resolve(process.argv[2]);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

(async () => {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
  // The reference: a page as large, whose script only notes the time it ran.
  const size = fs.statSync(page).size;
  const blank = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-bench-")), "blank.html");
  const filler = "x".repeat(size - 200);
  fs.writeFileSync(blank, `<!doctype html><title>b</title><script>/*${filler}*/window.tandrelReady=performance.now();</script>`);

  async function opening(file) {
    const tab = await browser.newPage();
    await tab.goto(url.pathToFileURL(file).href);
    await tab.waitForFunction(() => window.tandrelReady !== undefined);
    const ready = await tab.evaluate(() => window.tandrelReady);
    await tab.close();
    return ready;
  }
  // A few openings first, not counted: the browser's own files and fonts are then in memory,
  // as they are for a user whose browser is running. Then the page and the blank one in turn,
  // so that both meet the same state of the machine.
  const runs = 15;
  const warmUp = 3;
  const pageTimes = [];
  const blankTimes = [];
  for (let i = 0; i < warmUp + runs; i++) {
    const pageMs = await opening(page);
    const blankMs = await opening(blank);
    if (i >= warmUp) {
      pageTimes.push(pageMs);
      blankTimes.push(blankMs);
    }
  }
  const firstResults = median(pageTimes);
  const blankMs = median(blankTimes);

  const tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await tab.goto(url.pathToFileURL(page).href);
  await tab.waitForFunction(() => window.tandrelReady !== undefined);
  await tab.getByLabel("节距bp").selectOption("T20");
  const teeth = tab.getByLabel("齿数", { exact: true });
  await teeth.fill("20");
  await tab.evaluate(() => {
    window.keyTimes = [];
    let start = 0;
    document.addEventListener("keydown", () => { start = performance.now(); }, true);
    // Bubbling to the document comes after the page's own handler on the form.
    document.addEventListener("input", () => {
      document.getElementById("preview").getBoundingClientRect();  // style and layout done
      const laidOut = performance.now();
      requestAnimationFrame(() => setTimeout(() => {
        window.keyTimes.push([laidOut - start, performance.now() - start]);
      }, 0));
    });
  });
  const keystrokes = 30;
  for (let i = 0; i < keystrokes; i++) {
    await teeth.press("0");        // 20 -> 200 teeth: the drawing to time
    await tab.waitForTimeout(50);
    await teeth.press("Backspace");
    await tab.waitForTimeout(50);
  }
  const times = await tab.evaluate(() => window.keyTimes.filter((t, i) => i % 2 === 0));
  const title = await tab.locator("#preview svg title").textContent();
  if (!/200 teeth/.test(title) && !/20 teeth/.test(title)) throw new Error(`unexpected drawing: ${title}`);
  await browser.close();
  const lines = [
    `web_first_results_ms=${firstResults.toFixed(2)}`,
    `web_blank_ms=${blankMs.toFixed(2)}`,
    `web_open_runs=${runs}`,
    `web_keystroke_ms=${median(times.map((t) => t[0])).toFixed(2)}`,
    `web_keystroke_frame_ms=${median(times.map((t) => t[1])).toFixed(2)}`,
    `web_keystroke_runs=${times.length}`,
    `web_page_bytes=${size}`,
  ];
  console.log(lines.join("\n"));
})().catch((e) => {
  console.error(e.stack);
  process.exit(1);
});
