// What the browser tests share: Debian's Chromium launched (no browser download), the test's
// body run in it, each problem the body returns (a console error, a page error) counted as a
// failure besides the failed checks the test counted itself, the verdict printed, the exit
// status 0 or 1.
"use strict";
const { chromium } = require("playwright-core");

// label: the verdict's name; args: Chromium's switches besides --no-sandbox (root needs it);
// body(browser): the problems seen; failures(): the failed checks; cleanUp(): after the browser.
function runInChromium(label, args, body, failures, cleanUp) {
  (async () => {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", ...args] });
    let problems = [];
    try {
      problems = await body(browser);
    } finally {
      await browser.close();
      cleanUp();
    }
    for (const problem of problems) console.log(`FAIL ${problem}`);
    const failed = failures() + problems.length;
    console.log(failed === 0 ? `${label}: all checks passed` : `${label}: ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
  })().catch((e) => {
    console.log(`FAIL ${e.stack}`);
    process.exit(1);
  });
}

// A PNG (a screenshot's bytes) decoded by the page's own browser: {pixels (RGBA bytes, a
// Buffer), width, height}.
async function pngPixels(page, png) {
  const decoded = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const scratchCanvas = document.createElement("canvas");
    scratchCanvas.width = image.width;
    scratchCanvas.height = image.height;
    const context = scratchCanvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { pixels: btoa(text), width: image.width, height: image.height };
  }, png.toString("base64"));
  return { ...decoded, pixels: Buffer.from(decoded.pixels, "base64") };
}

// The share of pixels of two pictures of one size that differ (by more than 8 in a channel).
function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    if (a.pixels.subarray(i, i + 3).some((value, k) => Math.abs(value - b.pixels[i + k]) > 8)) count++;
  }
  return count / (a.pixels.length / 4);
}

module.exports = { runInChromium, pngPixels, differing };
