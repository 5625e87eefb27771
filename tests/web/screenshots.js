// The README's pictures of the page: the road taken (a search's row chosen) at a desktop's
// width (docs/web-path.png), and the four sections on a phone's screen (360 CSS pixels) side by
// side (docs/web-phone.png).
//   NODE_PATH=build/web/npm/node_modules node tests/web/screenshots.js build/web/web/tandrel.html docs
const fs = require("fs");
const { chromium } = require("playwright-core");
(async () => {
  const [pagePath, out] = process.argv.slice(2);
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--enable-unsafe-swiftshader"] });
  const opened = async (options) => {
    const page = await browser.newPage(options);
    await page.goto(require("url").pathToFileURL(require("path").resolve(pagePath)).href);
    await page.waitForFunction(() => window.tandrelDriveReady !== undefined);
    await page.locator("#design-table tbody tr").nth(1).click();
    await page.waitForFunction(() => window.tandrelViewShown >= 1);
    await page.waitForTimeout(800);
    return page;
  };
  const desk = await opened({ viewport: { width: 1280, height: 900 } });
  const height = await desk.evaluate(() => document.documentElement.scrollHeight);
  await desk.setViewportSize({ width: 1280, height });
  await desk.waitForTimeout(800);
  await desk.screenshot({ path: `${out}/web-path.png` });
  const phone = await opened({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const screens = [];
  for (const id of ["design", "drive", "pulley", "solid"]) {
    await phone.evaluate((section) => document.getElementById(section).scrollIntoView({ block: "start" }), id);
    await phone.waitForTimeout(600);
    screens.push((await phone.screenshot()).toString("base64"));
  }
  // Joined in the browser, at one device pixel per CSS pixel, a gap between the screens.
  const joined = await phone.evaluate(async (pictures) => {
    const gap = 12, width = 360, height = 740;
    const canvas = document.createElement("canvas");
    canvas.width = pictures.length * (width + gap) - gap;
    canvas.height = height;
    const context = canvas.getContext("2d");
    context.fillStyle = "#c8d3d7";
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (const [i, picture] of pictures.entries()) {
      const image = new Image();
      image.src = `data:image/png;base64,${picture}`;
      await image.decode();
      context.drawImage(image, i * (width + gap), 0, width, height);
    }
    return canvas.toDataURL("image/png").split(",")[1];
  }, screens);
  fs.writeFileSync(`${out}/web-phone.png`, Buffer.from(joined, "base64"));
  await browser.close();
})();
