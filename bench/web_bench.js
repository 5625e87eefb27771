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
// and of the page's 3D view of the largest printable pulley, T20 with 200 teeth, two flanges
// and hub (the page opened with them in its address, 1280 x 900 CSS pixels):
//   web_solid_first_frame_ms  the first results on the page to the view's first picture drawn
//                             (the renderer's work finished; median of the openings above):
//                             the part faceted for the screen, web_solid_preview_triangles
//   web_solid_exact_frame_ms  the same to the first picture of the STL itself
//   web_solid_orbit_frame_ms  one frame of turning the part with the arrow keys, the renderer's
//                             work finished (median)
//   web_solid_still_frame_ms  the antialiased picture drawn once the view rests (median)
//   web_solid_triangles       the pulley's triangles, and web_solid_motion_triangles those of
//                             the lighter mesh the view turns with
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

// Each animation frame's callback in the page, once its 3D view has shown a part, is followed by
// a one-pixel read of the view's canvas, which waits for the renderer to finish; the times land
// in window.viewFrames as [start, end, antialiased].
function timeViewFrames() {
  window.viewFrames = [];
  const context = WebGL2RenderingContext.prototype;
  const blit = context.blitFramebuffer;
  let antialiased = false;
  context.blitFramebuffer = function (...args) {
    antialiased = true;
    return blit.apply(this, args);
  };
  const draws = context.drawArrays;
  context.drawArrays = function (mode, first, count) {
    window.drawnTriangles = count / 3;
    return draws.call(this, mode, first, count);
  };
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => frame((time) => {
    const start = performance.now();
    antialiased = false;
    callback(time);
    if (!window.tandrelViewShown && !window.tandrelPreviewShown) return;
    // The view's own context (asked for again, the same one).
    const gl = document.getElementById("solid-view").getContext("webgl2");
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    window.viewFrames.push([start, performance.now(), antialiased, window.drawnTriangles]);
  });
}

const lastFrame = (tab, after) => tab.waitForFunction((after) => {
  const frames = window.viewFrames;
  return frames.length > 0 && frames[frames.length - 1][0] > after && frames[frames.length - 1];
}, after);

async function solidView(browser, address) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(timeViewFrames);
  const firsts = [];
  const exacts = [];
  let previewTriangles = 0;
  let triangles = 0;
  const runs = 15;
  let tab = null;
  for (let i = 0; i < runs; i++) {
    if (tab) await tab.close();
    tab = await context.newPage();
    await tab.goto(address);
    const frame = await (await tab.waitForFunction(() => window.viewFrames[0])).jsonValue();
    const ready = await tab.evaluate(() => window.tandrelReady);
    firsts.push(frame[1] - ready);
    previewTriangles = frame[3];
    // The STL's own picture: the first frame of as many triangles as the view's text names.
    const exact = await (await tab.waitForFunction(() => {
      const named = /(\d+) 个三角形/.exec(document.getElementById("solid-view").getAttribute("aria-label") || "");
      return named && window.viewFrames.find((f) => f[3] === Number(named[1]));
    })).jsonValue();
    exacts.push(exact[1] - ready);
    triangles = exact[3];
  }
  await tab.locator("#solid-view").scrollIntoViewIfNeeded();
  await tab.locator("#solid-view").focus();
  await tab.waitForTimeout(500);  // the lighter mesh made, as before a hand reaches the part
  const orbits = [];
  const stills = [];
  let motionTriangles = 0;
  for (let i = 0; i < 30; i++) {
    const pressed = await tab.evaluate(() => {
      const now = performance.now();
      document.getElementById("solid-view").dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowLeft" }));
      return now;
    });
    const frame = await (await lastFrame(tab, pressed)).jsonValue();
    orbits.push(frame[1] - frame[0]);
    motionTriangles = frame[3];
    if (i % 5 === 0) {
      const still = await (await tab.waitForFunction(() => {
        const frames = window.viewFrames;
        return frames[frames.length - 1][2] && frames[frames.length - 1];
      })).jsonValue();
      stills.push(still[1] - still[0]);
    }
  }
  await context.close();
  return [
    `web_solid_first_frame_ms=${median(firsts).toFixed(2)}`,
    `web_solid_first_frame_runs=${runs}`,
    `web_solid_exact_frame_ms=${median(exacts).toFixed(2)}`,
    `web_solid_preview_triangles=${previewTriangles}`,
    `web_solid_orbit_frame_ms=${median(orbits).toFixed(2)}`,
    `web_solid_orbit_frame_runs=${orbits.length}`,
    `web_solid_still_frame_ms=${median(stills).toFixed(2)}`,
    `web_solid_still_frame_runs=${stills.length}`,
    `web_solid_triangles=${triangles}`,
    `web_solid_motion_triangles=${motionTriangles}`,
  ];
}

(async () => {
  // Debian's Chromium has only its software renderer for WebGL here (no GPU); asked for by name.
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--enable-unsafe-swiftshader"],
  });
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
  const solid = await solidView(browser, `${url.pathToFileURL(page).href}?profile=T20&teeth=200`);
  await browser.close();
  const lines = [
    `web_first_results_ms=${firstResults.toFixed(2)}`,
    `web_blank_ms=${blankMs.toFixed(2)}`,
    `web_open_runs=${runs}`,
    `web_keystroke_ms=${median(times.map((t) => t[0])).toFixed(2)}`,
    `web_keystroke_frame_ms=${median(times.map((t) => t[1])).toFixed(2)}`,
    `web_keystroke_runs=${times.length}`,
    `web_page_bytes=${size}`,
    ...solid,
  ];
  console.log(lines.join("\n"));
})().catch((e) => {
  console.error(e.stack);
  process.exit(1);
});
