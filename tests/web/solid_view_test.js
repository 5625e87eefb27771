// SolidView (web/solid_view.js) in Debian's Chromium, in a harness page of its own with a T5
// pulley of 20 teeth made by the native tandrel-calc: the picture on the screen (the part drawn
// and shaded), turned by a drag, a finger, the keys, zoomed by the wheel and a pinch, redrawn
// only when something changes; its text alternative; the same without WebGL; and the page
// built with it.
//   node solid_view_test.js PAGE TANDREL_CALC
"use strict";
const { chromium } = require("playwright-core");
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const url = require("url");
const { runInChromium, pngPixels, differing } = require("./chromium_run");

const [pagePath, calc] = process.argv.slice(2);
const harness = url.pathToFileURL(path.join(__dirname, "solid_view.html")).href;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-view-"));
let failures = 0;

function check(what, got, want) {
  if (got !== want) {
    failures++;
    console.log(`FAIL ${what}\n  got:  ${JSON.stringify(got)}\n  want: ${JSON.stringify(want)}`);
  }
}

// A pulley's STL made by the companion, and the extents and triangles it reports.
function solid(name, args) {
  const file = path.join(scratch, name);
  const made = spawnSync(calc, ["solid", "-o", file, ...args], { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } });
  const summary = made.stdout.match(/flange diameter ([\d.]+) mm.* ([\d.]+) mm high, (\d+) triangles/);
  return { file, across: summary[1], high: summary[2], triangles: summary[3] };
}
const part = solid("t5-20.stl", ["T5", "20"]);
const stl = part.file;
const label = `T5 20 teeth, ${part.across} x ${part.across} x ${part.high} mm, ${part.triangles} triangles`;

// Opens the harness in a browser or context, the view made and the pulley shown; the canvas
// 320 x 240 CSS pixels.
async function open(browser, options = {}) {
  const page = await browser.newPage({ viewport: { width: 400, height: 300 }, ...options });
  const problems = [];
  page.on("console", (m) => {
    // Chromium's own note on a read-back of a WebGL canvas (the screenshots) is not ours.
    if (/GPU stall due to ReadPixels/.test(m.text())) return;
    if (m.type() === "error" || m.type() === "warning") problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  await page.goto(harness);
  await page.evaluate((bytes) => {
    // Counts the frames drawn and notes whether the last one was the picture the view leaves
    // at rest: on WebGL 2 the antialiased one (copied from its multisampled framebuffer), on
    // WebGL 1 any.
    window.frames = 0;
    window.resting = false;
    window.drawn = [];  // the triangles of each frame
    for (const [context, final] of [[WebGLRenderingContext, true], [WebGL2RenderingContext, false]]) {
      const draw = context.prototype.drawArrays;
      context.prototype.drawArrays = function (...args) {
        window.frames++;
        window.resting = final;
        window.drawn.push(args[2] / 3);
        return draw.apply(this, args);
      };
    }
    const blit = WebGL2RenderingContext.prototype.blitFramebuffer;
    WebGL2RenderingContext.prototype.blitFramebuffer = function (...args) {
      window.resting = true;
      return blit.apply(this, args);
    };
    window.words = "teeth";
    const positions = SolidView.stlPositions(Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)));
    window.view = SolidView.create(document.getElementById("view"), {
      label: (s) => `T5 20 ${window.words}, ${s.x} x ${s.y} x ${s.z} mm, ${s.triangles} triangles`,
    });
    window.view.show(positions);
  }, fs.readFileSync(stl).toString("base64"));
  return { page, problems };
}

// The canvas as the screen shows it once the view rests (the antialiased picture drawn),
// decoded in the page: RGBA bytes, width, height. The mark is taken off once the picture is
// taken, so that the next one waits for the next rest, not the one before a key's redraw.
async function picture(page) {
  await page.waitForFunction(() => window.resting);
  const shot = await page.locator("canvas").screenshot();
  await page.evaluate(() => { window.resting = false; });
  return pngPixels(page, shot);
}

// The share of pixels that show the part (differ from the page's background #f3f7f8), in the
// middle third of the picture or all of it, and the spread of the part's brightness.
function measure({ pixels, width, height }, middle = false) {
  let part = 0, all = 0;
  const levels = new Set();
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (middle && (x < width / 3 || x >= (2 * width) / 3 || y < height / 3 || y >= (2 * height) / 3)) continue;
      const i = 4 * (y * width + x);
      const [r, g, b] = pixels.subarray(i, i + 3);
      all++;
      if (Math.abs(r - 0xf3) + Math.abs(g - 0xf7) + Math.abs(b - 0xf8) < 12) continue;
      part++;
      levels.add(Math.round((0.3 * r + 0.59 * g + 0.11 * b) / 8));
    }
  }
  return { share: part / all, levels: levels.size, range: 8 * (Math.max(...levels) - Math.min(...levels)) };
}


async function viewGroup(browser) {
  // A device pixel ratio of 2: the drawing buffer has twice the CSS size in each direction.
  const { page, problems } = await open(browser, { deviceScaleFactor: 2 });
  const canvas = page.locator("canvas");
  check("text alternative", await canvas.getAttribute("aria-label"), label);
  check("role", await canvas.getAttribute("role"), "img");
  check("in the tab order", await canvas.getAttribute("tabindex"), "0");
  await page.evaluate(() => {
    window.words = "Zähne";  // the caller's words in another language
    window.view.describe();
  });
  check("described again", await canvas.getAttribute("aria-label"), label.replace("teeth", "Zähne"));

  const first = await picture(page);
  check("drawing buffer", await canvas.evaluate((c) => `${c.width} x ${c.height}`), "640 x 480");
  const middle = measure(first, true);
  check("part drawn in the middle", middle.share > 0.6, true);
  check("shaded: many tones", middle.levels >= 8, true);
  check("shaded: light and dark", middle.range >= 60, true);
  const whole = measure(first);
  check("part inside the picture", whole.share > 0.2 && whole.share < 0.8, true);

  // Drawn only when something changes.
  const frames = await page.evaluate(() => window.frames);
  await page.waitForTimeout(500);
  check("no frames while nothing changes", await page.evaluate(() => window.frames), frames);

  // A drag with the mouse turns the part; Home turns it back to the very first picture.
  await page.mouse.move(150, 120);
  await page.mouse.down();
  await page.mouse.move(230, 150, { steps: 8 });
  await page.mouse.up();
  const dragged = await picture(page);
  check("mouse drag turns the part", differing(first, dragged) > 0.05, true);
  check("mouse drag gives the focus", await canvas.evaluate((c) => document.activeElement === c), true);
  await page.keyboard.press("Home");
  check("Home: the first picture", differing(first, await picture(page)), 0);

  // The keys, with the focus on the canvas.
  await page.keyboard.press("ArrowLeft");
  const turned = await picture(page);
  check("ArrowLeft turns the part", differing(first, turned) > 0.05, true);
  await page.keyboard.press("ArrowUp");
  check("ArrowUp tilts the part", differing(turned, await picture(page)) > 0.02, true);
  await page.keyboard.press("0");
  check("0: the first picture", differing(first, await picture(page)), 0);
  await page.keyboard.press("+");
  check("+ zooms in", measure(await picture(page)).share > whole.share * 1.2, true);
  await page.keyboard.press("-");
  await page.keyboard.press("-");
  check("- zooms out", measure(await picture(page)).share < whole.share / 1.2, true);

  // The wheel zooms toward the part under the pointer, which stays under it; the page does not
  // scroll.
  await page.keyboard.press("Home");
  await page.mouse.move(160, 120);
  await page.mouse.wheel(0, -400);
  const zoomed = await picture(page);
  check("wheel zooms in", measure(zoomed).share > whole.share * 1.2, true);
  check("page not scrolled", await page.evaluate(() => window.scrollY), 0);

  // A lost WebGL context given back: the same picture again.
  await page.evaluate(() => {
    const canvas = document.getElementById("view");
    const losing = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    canvas.addEventListener("webglcontextlost", () => setTimeout(() => losing.restoreContext(), 0));
    window.resting = false;
    losing.loseContext();
  });
  check("context lost and restored: the same picture", differing(zoomed, await picture(page)), 0);

  // After destroy() nothing reacts and nothing is drawn.
  const before = await page.evaluate(() => {
    window.view.destroy();
    return window.frames;
  });
  await page.mouse.move(150, 120);
  await page.mouse.down();
  await page.mouse.move(230, 150, { steps: 4 });
  await page.mouse.up();
  await page.keyboard.press("ArrowLeft");
  await page.waitForTimeout(300);
  check("destroyed: no frames", await page.evaluate(() => window.frames), before);
  return problems;
}

// Touch: one finger turns the part, two fingers pinched apart zoom in.
async function touchGroup(browser) {
  const { page, problems } = await open(browser, { hasTouch: true });
  const first = await picture(page);
  const session = await page.context().newCDPSession(page);
  const touch = (type, points) =>
    session.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touch("touchStart", [[150, 120]]);
  for (let i = 1; i <= 8; i++) await touch("touchMove", [[150 + 10 * i, 120 + 4 * i]]);
  await touch("touchEnd", []);
  check("finger turns the part", differing(first, await picture(page)) > 0.05, true);
  await page.evaluate(() => window.view.fit());
  await touch("touchStart", [[150, 120], [170, 120]]);
  for (let i = 1; i <= 8; i++) await touch("touchMove", [[150 - 6 * i, 120], [170 + 6 * i, 120]]);
  await touch("touchEnd", []);
  check("pinch zooms in", measure(await picture(page)).share > measure(first).share * 1.2, true);
  return problems;
}

// A part of many triangles turns with the lighter mesh its caller gives (the same pulley at a
// coarser tolerance), asked for once, after its first picture; at rest the part itself is
// drawn, on WebGL 1 too. A lighter mesh that is not lighter is not used, and a small part's is
// never asked for.
async function motionGroup(browser) {
  const large = solid("t20-200.stl", ["T20", "200"]);
  const coarse = solid("t20-200-coarse.stl", ["--tolerance", "0.2", "T20", "200"]);
  const bytes = (file) => fs.readFileSync(file).toString("base64");
  const problems = [];
  const cases = [
    { name: "lighter", stl: large.file, lighter: coarse.file, moving: Number(coarse.triangles) },
    { name: "not lighter", stl: large.file, lighter: large.file, moving: Number(large.triangles) },
    { name: "WebGL 1", stl: large.file, lighter: coarse.file, moving: Number(coarse.triangles), webGl1: true },
    { name: "small part", stl: stl, lighter: coarse.file, moving: Number(part.triangles), asked: 0 },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 400, height: 300 } });
    if (c.webGl1) {
      await context.addInitScript(() => {
        const get = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : get.call(this, kind, ...rest);
        };
      });
    }
    const { page, problems: seen } = await open(context);
    problems.push(...seen);
    const full = await page.evaluate(([shown, lighter]) => {
      const read = (text) => SolidView.stlPositions(Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0)));
      window.asked = [];
      window.view.show(read(shown), (radius) => {
        window.asked.push(radius);
        return read(lighter);
      });
      return window.drawn.length;
    }, [bytes(c.stl), bytes(c.lighter)]);
    await picture(page);
    const triangles = c.name === "small part" ? Number(part.triangles) : Number(large.triangles);
    check(`motion, ${c.name}: first picture of the part`, await page.evaluate((n) => window.drawn[n], full), triangles);
    await page.locator("canvas").focus();
    const before = await page.evaluate(() => window.drawn.length);
    await page.keyboard.press("ArrowLeft");
    await picture(page);
    await page.waitForTimeout(400);  // on WebGL 1 every frame counts as at rest: the last one
    const frames = await page.evaluate((n) => window.drawn.slice(n), before);
    check(`motion, ${c.name}: turned with`, frames[0], c.moving);
    check(`motion, ${c.name}: at rest`, frames[frames.length - 1], triangles);
    const asked = await page.evaluate(() => window.asked);
    check(`motion, ${c.name}: asked`, asked.length, c.asked ?? 1);
    // The part's bounding sphere: from the flange's radius to its rim seen from the middle of
    // the height (within the STL's float precision).
    if (asked.length) {
      const radius = Number(large.across) / 2;
      check(`motion, ${c.name}: the part's radius`, asked[0] >= radius && asked[0] <= Math.hypot(radius, Number(large.high) / 2) + 1e-3, true);
    }
    await context.close();
  }
  return problems;
}

// A first picture while the exact mesh is made: drawn as the part is, without a word (the text
// keeps naming the part shown); the part shown next takes its place.
async function previewGroup(browser) {
  const coarse = solid("t20-200-coarse.stl", ["--tolerance", "0.2", "T20", "200"]);
  const { page, problems } = await open(browser);
  await picture(page);
  const read = (base64) => page.evaluate((text) => {
    window.positions = SolidView.stlPositions(Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0)));
    return window.drawn.length;
  }, base64);
  const before = await read(fs.readFileSync(coarse.file).toString("base64"));
  await page.evaluate(() => window.view.preview(window.positions));
  await picture(page);
  check("preview: drawn", await page.evaluate((n) => window.drawn[n], before), Number(coarse.triangles));
  check("preview: not described", await page.locator("canvas").getAttribute("aria-label"), label);
  const after = await read(fs.readFileSync(stl).toString("base64"));
  await page.evaluate(() => window.view.show(window.positions));
  await picture(page);
  check("preview: replaced", await page.evaluate((n) => window.drawn[n], after), Number(part.triangles));
  return problems;
}

// A browser with WebGL 1 alone: the same picture, without the antialiased one.
async function webGl1Group(browser) {
  const context = await browser.newContext({ viewport: { width: 400, height: 300 } });
  await context.addInitScript(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : get.call(this, kind, ...rest);
    };
  });
  const { page, problems } = await open(context);
  const first = await picture(page);
  check("WebGL 1: part drawn in the middle", measure(first, true).share > 0.6, true);
  await page.locator("canvas").focus();
  await page.keyboard.press("ArrowDown");
  check("WebGL 1: ArrowDown tilts the part", differing(first, await picture(page)) > 0.02, true);
  await context.close();
  return problems;
}

async function withoutWebGl() {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-3d-apis"] });
  try {
    const { page, problems } = await open(browser);
    check("no WebGL: canvas hidden", await page.locator("canvas").isHidden(), true);
    check("no WebGL: text shown", await page.locator("canvas + p").textContent(), label);
    check("no WebGL: text visible", await page.locator("canvas + p").isVisible(), true);
    await page.evaluate(() => window.view.destroy());
    check("no WebGL: destroyed", await page.locator("p").count(), 0);
    return problems;
  } finally {
    await browser.close();
  }
}

// The page carries the view, inlined (SolidView a global of its script).
async function pageGroup(browser) {
  if (!fs.existsSync(pagePath)) return [`no page at ${pagePath}`];
  const page = await browser.newPage();
  await page.goto(url.pathToFileURL(path.resolve(pagePath)).href);
  check("the page has SolidView", await page.evaluate(() => typeof SolidView.create), "function");
  return [];
}

// Debian's Chromium draws WebGL with its software renderer here (no GPU); asked for by name.
runInChromium("solid view", ["--enable-unsafe-swiftshader"], async (browser) => [
  ...(await viewGroup(browser)),
  ...(await touchGroup(browser)),
  ...(await motionGroup(browser)),
  ...(await previewGroup(browser)),
  ...(await webGl1Group(browser)),
  ...(await withoutWebGl()),
  ...(await pageGroup(browser)),
], () => failures, () => fs.rmSync(scratch, { recursive: true, force: true }));
