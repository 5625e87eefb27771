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

module.exports = { runInChromium };
