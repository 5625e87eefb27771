// The page in Debian's Chromium, used as a person uses it: fields found by their labels, typed
// into, buttons pressed; every result, message, table row and downloaded file compared with what
// the native tandrel-calc gives for the same request (files byte for byte). The page asks the
// domain alone: it has no way to run the companion's commands.
//   node page_test.js PAGE TANDREL_CALC GROUP
//   (GROUP: pulley, drive, solid, design, keyboard, page, path, address, view, language, phone)
"use strict";
const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const url = require("url");
const { runInChromium, pngPixels, differing } = require("./chromium_run");

const [pagePath, calc, group] = process.argv.slice(2);
const pageUrl = url.pathToFileURL(path.resolve(pagePath)).href;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-web-"));
let failures = 0;

function check(what, got, want) {
  const same = Buffer.isBuffer(want) ? Buffer.compare(got, want) === 0 : got === want;
  if (!same) {
    failures++;
    const show = (v) => (Buffer.isBuffer(v) ? `${v.length} bytes` : JSON.stringify(v));
    console.log(`FAIL ${what}\n  page:         ${show(got)}\n  tandrel-calc: ${show(want)}`);
  }
}

// tandrel-calc ARGS: its exit status, standard output and error lines without the prefix; in
// Chinese, the page's first language, unless `locale` says otherwise.
function companion(args, locale = "zh_CN.UTF-8") {
  const run = spawnSync(calc, args, { encoding: "utf8", env: { ...process.env, LC_ALL: locale } });
  const lines = (text) => text.split("\n").filter((l) => l !== "");
  return {
    status: run.status,
    out: lines(run.stdout),
    err: lines(run.stderr).map((l) => l.replace(/^tandrel-calc: /, "")),
  };
}

function companionFile(args, name) {
  const file = path.join(scratch, name);
  fs.rmSync(file, { force: true });
  const run = companion([...args.slice(0, 1), "-o", file, ...args.slice(1)]);
  return { ...run, bytes: run.status === 0 ? fs.readFileSync(file) : null };
}

// The page opened (at `query`, its address's state, if given) and its first answers waited for.
async function open(browser, options = {}, query = "", initScript = null) {
  const page = await browser.newPage(options);
  if (initScript) await page.addInitScript(initScript);
  const problems = [];
  page.on("console", (m) => {
    // Chromium's own note on a read-back of a WebGL canvas (the screenshots) is not ours.
    if (/GPU stall due to ReadPixels/.test(m.text())) return;
    if (m.type() === "error" || m.type() === "warning") problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("request", (r) => {
    // The page itself, under any address its state gives it, and the files it offers.
    if (r.url().split(/[?#]/)[0] !== pageUrl && !r.url().startsWith("blob:")) problems.push(`request: ${r.url()}`);
  });
  await page.goto(pageUrl + query);
  await page.waitForFunction(() => window.tandrelDriveReady !== undefined);
  return { page, problems };
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), button()]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

const text = (page, selector) => page.locator(selector).textContent();

// The messages shown next to the fields of these ids, the empty ones left out.
async function fieldMessages(page, ids) {
  const messages = [];
  for (const id of ids) messages.push(await text(page, `#${id}-message`));
  return messages.filter((m) => m !== "");
}

// profile, tooth-count text, kerf, bore ("" leaves the field empty), and for a drawing that
// cannot exist the field of the input its refusal concerns, where its message stands
const pulleys = [
  ["T5", "21", "", ""],
  ["T2.5", "10", "", ""],
  ["T10", "２４", "0.15", "8"],      // full-width digits, as typed with a Chinese input method
  ["T20", "200", "0.2", "40"],
  ["T5", " 20.0 ", "", ""],          // read as the window reads it
  ["T2.5", "8", "", "", "teeth"],    // too few teeth to draw
  ["T5", "8", "", ""],               // drawn, with the companion's warning
  ["T5", "3", "", "", "teeth"],      // cannot be drawn: the reason and remedy at the tooth count
  ["T5", "abc", "", ""],             // the window's texts, the domain's message at the field
  ["T5", "", "", ""],                // the window's information box text
  ["T5", "20.5", "", ""],
  ["T10", "30", "-1", "abc"],        // both messages at their fields
  ["T5", "21", "5", "", "kerf"],     // a kerf the grooves cannot take
  ["T5", "21", "", "40", "bore"],    // a bore larger than the pulley
];

// The bore's fixing and the workshop sheet in the pulley section (its other fields empty).
const fixings = [
  { profile: "T10", teeth: "24", bore: "12", key: true, screws: "2" },
  { profile: "T5", teeth: "20", bore: "5", flat: "4.5", screws: "1" },   // a motor's D-shaft
  { profile: "T5", teeth: "20", bore: "5", key: true, refusedAt: "bore" },  // no key so small
  { profile: "T10", teeth: "24", bore: "12", key: true, screws: "2", sheet: true, material: "C45" },
  { profile: "T10", teeth: "24", sheet: true, material: "C45\u0007", refusedAt: "material" },  // a control character
  { profile: "T5", teeth: "20", sheet: true },                           // the usual shaft, no material
];

// The rows of the table in `box`: its head cells, and each row's cells.
async function tableOf(page, box) {
  return page.evaluate((selector) => {
    const table = document.querySelector(`${selector} table`);
    if (!table) return { head: [], rows: [] };
    const cells = (row) => Array.from(row.cells, (cell) => cell.textContent);
    return { head: cells(table.tHead.rows[0]), rows: Array.from(table.tBodies[0].rows, cells) };
  }, box);
}

// The companion's rows for ARGS as --tsv gives them, each an array of cells.
function tsvRows([command, ...rest], locale) {
  return companion([command, "--tsv", ...rest], locale).out.map((line) => line.split("\t"));
}

// A refusal's reason and its remedy: its line up to the last colon and after it. The page words
// the domain's remedies; the companion names its options in some of them.
function reasonOf(line) {
  return line.slice(0, Math.max(line.lastIndexOf("："), line.lastIndexOf(": ")));
}
function remedyOf(line) {
  return line.slice(reasonOf(line).length + 1).trim();
}

// The page has no command line to run: only the domain's calls are bound.
async function noCommandLine(page) {
  return page.evaluate(() => typeof Module.runCommand === "undefined" &&
                             typeof Module.readField === "function");
}

async function pulleyGroup(browser) {
  const { page, problems } = await open(browser);
  check("pulley: no command line", await noCommandLine(page), true);
  for (const [profile, teeth, kerf, bore, refusedAt] of pulleys) {
    const name = `${profile} ${JSON.stringify(teeth)} kerf ${JSON.stringify(kerf)} bore ${JSON.stringify(bore)}`;
    await page.getByLabel("节距bp").selectOption(profile);
    await page.getByLabel("切缝宽 mm").fill(kerf);
    await page.getByLabel("孔径 mm").fill(bore);
    await page.getByLabel("齿数", { exact: true }).fill(teeth);

    const table = companion(["--tsv", profile, teeth]);
    const want = table.status === 0 ? table.out[0].split("\t").slice(1) : ["", "", "", "", ""];
    const got = [];
    for (const label of ["节径dj", "外径da", "底径df", "槽底宽br", "全齿深hg"]) {
      got.push(await page.getByLabel(label).textContent());
    }
    check(`${name}: five results`, got.join(" "), want.join(" "));

    const options = [];
    if (kerf !== "") options.push("--kerf", kerf);
    if (bore !== "") options.push("--bore", bore);
    const draw = companionFile(["draw", ...options, profile, teeth], "pulley.dxf");
    const messages = await fieldMessages(page, ["teeth", "kerf", "bore"]);
    if (teeth === "") {
      check(`${name}: message`, messages.join("\n"), table.err.join("\n"));
    } else if (draw.status === 2) {
      // The companion stops at the first value it cannot take; the page says it of each field.
      check(`${name}: field messages`, messages.includes(draw.err[0]), true);
    } else if (refusedAt) {
      check(`${name}: refused`, draw.status, 1);
      check(`${name}: refusal at its field`, await text(page, `#${refusedAt}-message`), draw.err[0]);
      check(`${name}: field marked`, await page.locator(`#${refusedAt}`).getAttribute("aria-invalid"), "true");
      check(`${name}: note`, await text(page, "#drawing-note"), "");
    } else {
      check(`${name}: note`, await text(page, "#drawing-note"), draw.err.join("\n"));
    }
    const enabled = await page.getByRole("button", { name: "下载 DXF" }).isEnabled();
    check(`${name}: downloads offered`, enabled, draw.status === 0);
    if (draw.status !== 0) continue;
    const dxf = await downloaded(page, () => page.getByRole("button", { name: "下载 DXF" }).click());
    check(`${name}: DXF`, dxf.bytes, draw.bytes);
    const svg = await downloaded(page, () => page.getByRole("button", { name: "下载 SVG" }).click());
    check(`${name}: SVG`, svg.bytes, companionFile(["draw", ...options, profile, teeth], "p.svg").bytes);
    check(`${name}: file name`, svg.name, `${profile}-${teeth.trim()}.svg`);
    const preview = await page.locator("#preview svg title").textContent();
    check(`${name}: preview`, preview, svg.bytes.toString().match(/<title>(.*?)<\/title>/)[1]);
  }
  // How the hub holds the shaft, and the workshop sheet: the companion's files, its refusals at
  // their fields.
  for (const f of fixings) {
    const name = `fixing ${JSON.stringify(f)}`;
    await page.getByLabel("节距bp").selectOption(f.profile);
    await page.getByLabel("切缝宽 mm").fill("");
    await page.getByLabel("孔径 mm").fill(f.bore || "");
    await page.getByLabel("孔的键槽").setChecked(!!f.key);
    await page.getByLabel("孔的 D 形平面 F mm").fill(f.flat || "");
    await page.getByLabel("螺钉孔数").selectOption(f.screws || "0");
    await page.getByLabel("车间图纸 (A4)").setChecked(!!f.sheet);
    if (f.sheet) await page.getByLabel("材料").fill(f.material || "");
    await page.getByLabel("齿数", { exact: true }).fill(f.teeth);
    const options = [...(f.bore ? ["--bore", f.bore] : []), ...(f.key ? ["--key"] : []),
                     ...(f.flat ? ["--flat", f.flat] : []), ...(f.screws ? ["--set-screws", f.screws] : [])];
    const sheet = f.sheet ? ["--sheet", ...(f.material ? ["--material", f.material] : [])] : [];
    const svg = companionFile(["draw", ...sheet, ...options, f.profile, f.teeth], "f.svg");
    if (f.refusedAt) {
      check(`${name}: refused`, svg.status, f.refusedAt === "material" ? 2 : 1);
      check(`${name}: refusal at its field`, await text(page, `#${f.refusedAt}-message`), svg.err[0]);
      // Where a screen reader finds it: the field's description.
      check(`${name}: the field's description`, await page.locator(`#${f.refusedAt}`).evaluate((field) =>
        document.getElementById(field.getAttribute("aria-describedby")).textContent), svg.err[0]);
      check(`${name}: field marked`, await page.locator(`#${f.refusedAt}`).getAttribute("aria-invalid"), "true");
      check(`${name}: note`, await text(page, "#drawing-note"), "");
      continue;
    }
    check(`${name}: drawn`, svg.status, 0);
    const got = await downloaded(page, () => page.getByRole("button", { name: "下载 SVG" }).click());
    check(`${name}: SVG`, got.bytes, svg.bytes);
    check(`${name}: preview`, await page.locator("#preview svg title").textContent(),
          svg.bytes.toString().match(/<title>(.*?)<\/title>/)[1]);
    const dxf = await downloaded(page, () => page.getByRole("button", { name: "下载 DXF" }).click());
    check(`${name}: DXF`, dxf.bytes, companionFile(["draw", ...options, f.profile, f.teeth], "f.dxf").bytes);
  }
  await page.getByLabel("孔的键槽").setChecked(false);
  await page.getByLabel("螺钉孔数").selectOption("0");
  await page.getByLabel("车间图纸 (A4)").setChecked(false);

  // In English the domain's refusal stands at the same field, in the companion's English words.
  await page.getByRole("button", { name: "English" }).click();
  await page.getByLabel("Profile bp").selectOption("T5");
  await page.getByLabel("Kerf mm").fill("");
  await page.getByLabel("Bore mm", { exact: true }).fill("40");
  await page.getByLabel("Teeth", { exact: true }).fill("21");
  check("English: bore refused at its field", await text(page, "#bore-message"),
        companion(["draw", "--bore", "40", "T5", "21"], "C").err[0]);
  return problems;
}

// z1, z2, "centre" or "belt", its value, power and speed for load sizing ("" for none), and for
// a drive that cannot exist the field of the input its refusal concerns
const drives = [
  ["20", "40", "centre", "150", "", ""],
  ["20", "40", "belt", "90", "", ""],
  ["40", "20", "centre", "149.150", "", ""],
  ["9", "40", "centre", "150", "", ""],        // warnings: a small pulley, few teeth in mesh
  ["20", "40", "centre", "10", "", "", "centre"],  // the pulleys would touch
  ["20", "40", "belt", "20", "", "", "belt"],      // the belt is too short
  ["20", "x", "centre", "-5", "", ""],         // messages at both fields
  ["20", "40", "belt", "90.5", "", ""],
  ["20", "50", "centre", "350", "0.75", "1400"],  // sized for its load
  ["9", "40", "centre", "150", "0.75", "1400"],   // the drive's warnings, then the load's
  ["20", "50", "centre", "350", "x", "1400"],     // the domain's message at the power field
  ["20", "50", "centre", "350", "0.75", "1e308"], // beyond every belt's speed, at the speed field
  ["20", "50", "centre", "350", "0.75", "", "rpm"],  // the speed is needed
];

// The belt maker's rules' options on T5 20/50 at 350 mm, 0.75 kW at 1400 rpm ("" or absent:
// not given), and for a value that cannot be taken the field its message stands at.
const rules = [
  { factor: "1.8", type: "open" },
  { peak: "200" },                                   // the peak pull's warning
  { factor: "3", extrapolate: true },               // no width carries it: warned
  { factor: "x", refusedAt: "service-factor" },
];

async function driveGroup(browser) {
  const { page, problems } = await open(browser);
  await page.getByLabel("带型").selectOption("T5");
  for (const [z1, z2, by, value, power, rpm, refusedAt] of drives) {
    const name = `T5 ${z1} ${z2} --${by} ${value} power ${JSON.stringify(power)} rpm ${JSON.stringify(rpm)}`;
    await page.getByLabel("功率 kW（可选）").fill(power);
    await page.getByLabel("带轮1转速 rpm").fill(rpm);
    await page.getByLabel("带轮1齿数 z1").fill(z1);
    await page.getByLabel("带轮2齿数 z2").fill(z2);
    await page.getByRole("radio", { name: by === "centre" ? "按中心距" : "按带齿数" }).check();
    await page.getByLabel(by === "centre" ? "中心距 mm" : "带齿数", { exact: true }).fill(value);
    const svgFile = path.join(scratch, "drive.svg");
    fs.rmSync(svgFile, { force: true });
    const load = [...(power !== "" ? ["--power", power] : []), ...(rpm !== "" ? ["--rpm", rpm] : [])];
    const request = ["drive", `--${by}`, value, ...load];
    const run = companion([...request, "--svg", svgFile, "T5", z1, z2]);
    // The rows are a table with a head cell for every column (its unit in it), each cell the
    // companion's own.
    const table = await tableOf(page, "#drive-table");
    const want = run.status === 0 ? tsvRows([...request, "T5", z1, z2]) : [];
    check(`${name}: rows`, JSON.stringify(table.rows), JSON.stringify(want));
    if (want.length > 0) {
      check(`${name}: head`, table.head.length, want[0].length);
      check(`${name}: head's units`, table.head.includes("中心距 mm") && table.head.includes("包角 °"), true);
    }
    if (run.status === 2 && !refusedAt) {
      const messages = await fieldMessages(page, ["z1", "z2", by, "power", "rpm"]);
      check(`${name}: field messages`, messages.includes(run.err[0]), true);
      continue;
    }
    if (run.status === 2) {
      // The companion asks for its option; the page says what the field needs, in its words.
      check(`${name}: message at its field`, (await text(page, `#${refusedAt}-message`)) !== "", true);
      check(`${name}: field marked`, await page.locator(`#${refusedAt}`).getAttribute("aria-invalid"), "true");
      continue;
    }
    if (refusedAt) {
      // The domain's refusal, its remedy in the page's terms (no option of the companion's).
      const message = await text(page, `#${refusedAt}-message`);
      check(`${name}: refusal's reason at its field`, reasonOf(message), reasonOf(run.err[0]));
      check(`${name}: field marked`, await page.locator(`#${refusedAt}`).getAttribute("aria-invalid"), "true");
      check(`${name}: note`, await text(page, "#drive-note"), "");
      continue;
    }
    check(`${name}: note`, await text(page, "#drive-note"), run.err.join("\n"));
    if (run.status !== 0) continue;
    const svg = await downloaded(page, () => page.getByRole("button", { name: "下载传动图 SVG" }).click());
    check(`${name}: drive SVG`, svg.bytes, fs.readFileSync(svgFile));
  }
  // The belt maker's rules' options with a load: the companion's rows, warnings and cards; a
  // value it cannot take at its field.
  await page.getByLabel("功率 kW（可选）").fill("0.75");
  await page.getByLabel("带轮1转速 rpm").fill("1400");
  await page.getByLabel("带轮2齿数 z2").fill("50");
  await page.getByRole("radio", { name: "按中心距" }).check();
  await page.getByLabel("中心距 mm", { exact: true }).fill("350");
  const driveForm = page.locator("#drive-form");
  for (const r of rules) {
    const name = `rules ${JSON.stringify(r)}`;
    await driveForm.getByLabel("工况系数 K").fill(r.factor || "");
    await driveForm.getByLabel("峰值扭矩 N·m").fill(r.peak || "");
    await driveForm.getByLabel("带的类型").selectOption(r.type || "endless");
    await driveForm.getByLabel("超出表格转速时外推").setChecked(!!r.extrapolate);
    const options = [...(r.factor ? ["--service-factor", r.factor] : []), ...(r.peak ? ["--peak-torque", r.peak] : []),
                     ...(r.type ? ["--belt-type", r.type] : []), ...(r.extrapolate ? ["--extrapolate"] : [])];
    const request = ["drive", "--centre", "350", "--power", "0.75", "--rpm", "1400", ...options, "T5", "20", "50"];
    const run = companion(request);
    if (run.status !== 0) {
      check(`${name}: message at its field`, await text(page, `#${r.refusedAt}-message`), run.err[0]);
      continue;
    }
    check(`${name}: rows`, JSON.stringify((await tableOf(page, "#drive-table")).rows), JSON.stringify(tsvRows(request)));
    // The warnings' reasons are the companion's; their remedies the domain's.
    check(`${name}: note`, (await text(page, "#drive-note")).split("\n").map(reasonOf).join("\n"),
          run.err.map(reasonOf).join("\n"));
    check(`${name}: a card a row`, await page.locator("#tension-cards .card").count(), tsvRows(request).length);
  }
  await driveForm.getByLabel("工况系数 K").fill("");
  await driveForm.getByLabel("峰值扭矩 N·m").fill("");
  await driveForm.getByLabel("带的类型").selectOption("endless");
  await driveForm.getByLabel("超出表格转速时外推").setChecked(false);

  // A row chosen by the keyboard: Enter on the second row asks for the drive by its belt.
  await page.getByLabel("功率 kW（可选）").fill("");
  await page.getByLabel("带轮1转速 rpm").fill("");
  await page.getByLabel("带轮2齿数 z2").fill("40");
  await page.getByLabel("中心距 mm", { exact: true }).fill("150");
  const around = tsvRows(["drive", "--centre", "150", "T5", "20", "40"]);
  const driveRows = page.locator("#drive-table tbody tr");
  await driveRows.first().focus();
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  check("row 2 by Enter: belt field", await page.getByLabel("带齿数", { exact: true }).inputValue(), around[1][0]);
  check("row 2 by Enter: by the belt", await page.getByRole("radio", { name: "按带齿数" }).isChecked(), true);
  const byBelt = ["drive", "--belt", around[1][0], "T5", "20", "40"];
  check("row 2 by Enter: the drive's rows", JSON.stringify((await tableOf(page, "#drive-table")).rows),
        JSON.stringify(tsvRows(byBelt)));
  check("row 2 by Enter: marked chosen", await driveRows.first().getAttribute("aria-selected"), "true");
  check("row 2 by Enter: the focus on its row", await page.evaluate(() =>
    document.activeElement.closest("#drive-table tbody tr") !== null), true);
  const beltSvg = path.join(scratch, "belt.svg");
  companion([...byBelt.slice(0, 3), "--svg", beltSvg, ...byBelt.slice(3)]);
  const chosenSvg = await downloaded(page, () => page.getByRole("button", { name: "下载传动图 SVG" }).click());
  check("row 2 by Enter: drive SVG", chosenSvg.bytes, fs.readFileSync(beltSvg));

  // The table's heads follow the page's language.
  await page.getByRole("button", { name: "English" }).click();
  await page.getByLabel("Power kW (optional)").fill("");
  await page.getByLabel("Pulley 1 speed rpm").fill("");
  await page.getByLabel("Pulley 2 teeth z2").fill("40");
  check("English: head", (await tableOf(page, "#drive-table")).head.join("|"),
        "belt teeth|length mm|centre mm|wrap °|teeth in mesh");
  return problems;
}

// The solid of the pulley above, each field as the user leaves it ("" empty, hub false: no hub).
// Small pulleys and a coarse tolerance keep the browser quick.
const solids = [
  { profile: "T2.5", teeth: "10", tolerance: "0.05" },
  { profile: "T5", teeth: "12", width: "6", flanges: "1", hub: false, shaft: "5", fit: "0.2", tolerance: "0.05" },
  { profile: "T5", teeth: "12", flanges: "0", hubSize: "14:6", screw: "M3", fit: "-0.1", tolerance: "0.1" },
  { profile: "T5", teeth: "12", fit: "abc" },                     // the domain's message at the field
  { profile: "T5", teeth: "12", hubSize: "13" },                  // no DIAMETER:LENGTH
  { profile: "T5", teeth: "12", width: "0", tolerance: "0.1", refusedAt: "belt-width" },  // no width
  { profile: "T5", teeth: "12", shaft: "0", tolerance: "0.1", refusedAt: "shaft" },       // no bore
  { profile: "T5", teeth: "12", hub: false, screw: "M4", refusedAt: "set-screw" },  // needs a hub
  { profile: "T5", teeth: "12", shaft: "40", tolerance: "0.1", refusedAt: "shaft" },  // cannot exist
  // How the hub holds the shaft: a keyway, two set screws with captive nuts, a wall warned of.
  { profile: "T5", teeth: "30", hubSize: "24:14", shaft: "10", key: true, screws: "2", nut: true, minWall: "2",
    tolerance: "0.1" },
  { profile: "T5", teeth: "20", shaft: "5", flat: "4.5", screws: "1", tolerance: "0.1" },  // a motor's D-shaft
  { profile: "T5", teeth: "20", shaft: "5", key: true, tolerance: "0.1", refusedAt: "shaft" },  // no key so small
  { profile: "T5", teeth: "20", shaft: "5", flat: "x", tolerance: "0.1" },  // the domain's message at the field
  { profile: "T5", teeth: "12", hubSize: "14:1", tolerance: "0.1", refusedAt: "hub" },  // hub too short
];

async function solidGroup(browser) {
  const { page, problems } = await open(browser);
  for (const c of solids) {
    const name = `solid ${JSON.stringify(c)}`;
    await page.getByLabel("节距bp").selectOption(c.profile);
    await page.getByLabel("齿数", { exact: true }).fill(c.teeth);
    await page.getByLabel("带宽 mm").fill(c.width || "");
    await page.getByLabel("挡边数").selectOption(c.flanges || "2");
    await page.getByLabel("轮毂", { exact: true }).setChecked(c.hub !== false);
    if (c.hub !== false) await page.getByLabel("轮毂 直径:长度 mm").fill(c.hubSize || "");
    await page.getByLabel("轴孔直径 mm").fill(c.shaft || "");
    await page.getByLabel("紧定螺钉").selectOption(c.screw || "");
    await page.getByLabel("打印补偿 mm").fill(c.fit || "");
    await page.getByLabel("弦高公差 mm").fill(c.tolerance || "");
    await page.getByLabel("键槽 DIN 6885-1").setChecked(!!c.key);
    await page.getByLabel("D 形轴平面 F mm").fill(c.flat || "");
    await page.getByLabel("螺钉数量").selectOption(c.screws || "");
    await page.getByLabel("嵌入螺母槽").setChecked(!!c.nut);
    await page.getByLabel("最小壁厚 mm").fill(c.minWall || "");

    const options = [];
    if (c.width) options.push("--belt-width", c.width);
    options.push("--flanges", c.flanges || "2");
    if (c.hub === false) options.push("--no-hub");
    if (c.hubSize) options.push("--hub", c.hubSize);
    if (c.shaft) options.push("--bore", c.shaft);
    if (c.screw) options.push("--set-screw", c.screw);
    if (c.fit) options.push("--fit", c.fit);
    if (c.tolerance) options.push("--tolerance", c.tolerance);
    if (c.key) options.push("--key");
    if (c.flat) options.push("--flat", c.flat);
    if (c.screws) options.push("--set-screws", c.screws);
    if (c.nut) options.push("--nut");
    if (c.minWall) options.push("--min-wall", c.minWall);
    const command = ["solid", ...options, c.profile, c.teeth];
    const want = companionFile(command, `${c.profile}-${c.teeth}.stl`);
    const buttons = { stl: page.getByRole("button", { name: "下载 STL" }),
                      "3mf": page.getByRole("button", { name: "下载 3MF" }),
                      step: page.getByRole("button", { name: "下载 STEP" }) };
    for (const button of Object.values(buttons)) {
      check(`${name}: download offered`, await button.isEnabled(), want.status === 0);
    }
    if (want.status === 2 && !c.refusedAt) {
      const ids = ["belt-width", "hub", "shaft", "set-screw", "fit", "tolerance", "flat", "min-wall"];
      const messages = await fieldMessages(page, ids);
      check(`${name}: field messages`, messages.includes(want.err[0]), true);
      continue;
    }
    if (c.refusedAt) {
      // Options that cannot go together refused as bad values (2), a solid that cannot exist (1).
      check(`${name}: refused`, want.status !== 0, true);
      check(`${name}: refusal at its field`, await text(page, `#${c.refusedAt}-message`), want.err[0]);
      check(`${name}: field marked`, await page.locator(`#${c.refusedAt}`).getAttribute("aria-invalid"), "true");
      check(`${name}: note`, await text(page, "#solid-note"), "");
      continue;
    }
    if (want.status !== 0) {
      check(`${name}: note`, await text(page, "#solid-note"), want.err.join("\n"));
      continue;
    }
    // The summary in the page's words, its numbers the companion's: the face, the bore, the
    // height and the triangles.
    const note = (await text(page, "#solid-note")).split("\n");
    const [, face, bore, high, triangles] =
      want.out[0].match(/face ([\d.]+) mm.* bore ([\d.]+) mm.*; ([\d.]+) mm high, (\d+) triangles/);
    for (const part of [`齿宽 ${face} 毫米`, `孔径 ${bore} 毫米`, `高 ${high} 毫米`, `${triangles} 个三角形`]) {
      check(`${name}: summary has ${part}`, note[0].includes(part), true);
    }
    const keyway = want.out[0].match(/with a ([\d.]+) mm keyway/);
    if (keyway) check(`${name}: summary has the keyway`, note[0].includes(`${keyway[1]} 毫米键槽`), true);
    const screws = want.out[0].match(/with (\d+) (M\d) set-screw holes.*?( and captive nuts)?, bore/);
    if (screws) {
      check(`${name}: summary has the set screws`,
            note[0].includes(`${screws[1]} 个 ${screws[2]} 紧定螺钉孔${screws[3] ? "及嵌入螺母槽" : ""}`), true);
    }
    check(`${name}: warnings`, note.slice(1).join("\n"), want.err.join("\n"));
    // Every format, byte for byte: the 3MF's deflated parts and the STEP text too (once the last
    // field is left and the solid's update done).
    await page.evaluate(() => document.activeElement.blur());
    await page.evaluate(() => new Promise((done) => setTimeout(done, 0)));
    for (const [format, button] of Object.entries(buttons)) {
      const file = `${c.profile}-${c.teeth}.${format}`;
      const got = await downloaded(page, () => button.click());
      check(`${name}: ${format}`, got.bytes, companionFile(command, file).bytes);
      check(`${name}: ${format} file name`, got.name, file);
    }
  }
  // In English the hub too short for its set screw is refused at the hub's field as well.
  await page.getByRole("button", { name: "English" }).click();
  await page.getByLabel("Hub diameter:length mm").fill("14:1");
  await page.getByLabel("Facet tolerance mm").fill("0.1");
  await page.getByLabel("Facet tolerance mm").press("Tab");
  await page.evaluate(() => new Promise((done) => setTimeout(done, 0)));
  const file = path.join(scratch, "hub.stl");
  const english = companion(["solid", "--hub", "14:1", "--tolerance", "0.1", "-o", file, "T5", "12"], "C");
  check("English: hub refused at its field", await text(page, "#hub-message"), english.err[0]);
  // An option the domain refuses on its own, at its field in either language: no set screw
  // without a hub.
  await page.getByLabel("Set screw").selectOption("M4");
  await page.getByLabel("Hub", { exact: true }).setChecked(false);
  const screw = ["solid", "--no-hub", "--set-screw", "M4", "--tolerance", "0.1", "-o", file, "T5", "12"];
  check("English: set screw refused at its field", await text(page, "#set-screw-message"),
        companion(screw, "C").err[0]);
  check("English: no download", await page.getByRole("button", { name: "Download STL" }).isEnabled(), false);
  await page.getByRole("button", { name: "中文" }).click();
  check("Chinese: set screw refused at its field", await text(page, "#set-screw-message"),
        companion(screw).err[0]);
  check("Chinese: the message in Chinese", /[\u4e00-\u9fff]/.test(await text(page, "#set-screw-message")), true);
  return problems;
}

// The drive search: the rows the page shows are the companion's, for a request typed in.
const designs = [
  { kind: "功率 kW", load: "0.75", rpm: "1400", by: "传动比", speed: "2.5", min: "300", max: "400", profile: "T5", count: "5" },
  { kind: "扭矩 N·m", load: "12", rpm: "900", by: "从动轮转速 rpm", speed: "450", min: "150", max: "220", profile: "", count: "" },
  { kind: "功率 kW", load: "0.75", rpm: "x", by: "传动比", speed: "2.5", min: "300", max: "400", profile: "", count: "" },
  { kind: "功率 kW", load: "0.75", rpm: "1400", by: "传动比", speed: "2.5", min: "400", max: "300", profile: "", count: "" },
  // The belt maker's rules: an open belt and a service factor; a factor that cannot be taken.
  { kind: "功率 kW", load: "0.75", rpm: "1400", by: "传动比", speed: "2.5", min: "300", max: "400", profile: "T5", count: "5",
    factor: "1.8", type: "open" },
  { kind: "功率 kW", load: "0.75", rpm: "1400", by: "传动比", speed: "2.5", min: "300", max: "400", profile: "", count: "",
    factor: "0.5", refusedAt: "design-service-factor" },
  // How many drives: the companion's words for a count it cannot take, not a tooth count's.
  { kind: "功率 kW", load: "0.75", rpm: "1400", by: "传动比", speed: "2.5", min: "300", max: "400", profile: "", count: "2.5",
    refusedAt: "design-count" },
];

async function designGroup(browser) {
  const { page, problems } = await open(browser);
  for (const d of designs) {
    const name = `design ${JSON.stringify(d)}`;
    await page.getByLabel("已知载荷").selectOption({ label: d.kind });
    await page.getByLabel("载荷值").fill(d.load);
    await page.getByLabel("主动轮转速 rpm").fill(d.rpm);
    await page.getByLabel("已知转速").selectOption({ label: d.by });
    await page.getByLabel("传动比或转速").fill(d.speed);
    await page.getByLabel("最小中心距 mm").fill(d.min);
    await page.getByLabel("最大中心距 mm").fill(d.max);
    await page.getByLabel("节距", { exact: true }).selectOption(d.profile);
    await page.getByLabel("方案数").fill(d.count);
    const searchForm = page.locator("#design-form");
    await searchForm.getByLabel("工况系数 K").fill(d.factor || "");
    await searchForm.getByLabel("带的类型").selectOption(d.type || "endless");
    await page.getByLabel("方案数").press("Enter");

    const args = ["design", d.kind.startsWith("功率") ? "--power" : "--torque", d.load, "--rpm", d.rpm,
                  d.by === "传动比" ? "--ratio" : "--driven-rpm", d.speed, "--centre", `${d.min}:${d.max}`];
    if (d.profile) args.push("--profile", d.profile);
    if (d.count) args.push("--count", d.count);
    if (d.factor) args.push("--service-factor", d.factor);
    if (d.type) args.push("--belt-type", d.type);
    const want = companion(args);
    const table = await tableOf(page, "#design-table");
    check(`${name}: rows`, JSON.stringify(table.rows),
          JSON.stringify(want.status === 0 ? tsvRows(args) : []));
    if (want.status === 0) {
      check(`${name}: head`, table.head.length, table.rows[0].length);
      check(`${name}: head's units`, table.head.includes("传动比") && table.head.includes("中心距 mm"), true);
    }
    if (want.status === 2) {
      // At its field: the companion's own message, or the domain's with the same remedy where
      // the companion names its option in the reason.
      const ids = ["load", "rpm", "speed", "centre-min", "centre-max", "count", "service-factor"];
      const messages = await fieldMessages(page, ids.map((id) => `design-${id}`));
      check(`${name}: field messages`, messages.some((m) => m === want.err[0] ||
                                                     remedyOf(m) === remedyOf(want.err[0])), true);
      if (d.refusedAt) {
        check(`${name}: message at its field`, await text(page, `#${d.refusedAt}-message`), want.err[0]);
        check(`${name}: field marked`, await page.locator(`#${d.refusedAt}`).getAttribute("aria-invalid"), "true");
      }
    } else {
      // The warnings' reasons are the companion's; their remedies the domain's.
      const note = await text(page, "#design-note");
      check(`${name}: note`, note.split("\n").map(reasonOf).join("\n"), want.err.map(reasonOf).join("\n"));
    }
    if (d.type && want.status === 0) {
      // A row chosen takes the rules' options into the drive, whose row is the search's.
      await page.locator("#design-table tbody tr").first().click();
      const driveForm = page.locator("#drive-form");
      check(`${name}: drive's service factor`, await driveForm.getByLabel("工况系数 K").inputValue(), d.factor);
      check(`${name}: drive's belt type`, await driveForm.getByLabel("带的类型").inputValue(), d.type);
      const row = tsvRows(args)[0];
      const drive = ["drive", "--belt", row[4], "--power", d.load, "--rpm", d.rpm, "--service-factor", d.factor,
                     "--belt-type", d.type, row[0], row[1], row[2]];
      const rows = (await tableOf(page, "#drive-table")).rows;
      check(`${name}: drive's rows`, JSON.stringify(rows), JSON.stringify(tsvRows(drive)));
      check(`${name}: the search's row in the drive`, JSON.stringify(rows[0]), JSON.stringify(row.slice(4)));
    }
  }
  return problems;
}

// Only the keyboard: Tab through the page, pick a profile with the arrow keys, type a count,
// press the download button with Enter.
async function keyboardGroup(browser) {
  const { page, problems } = await open(browser);
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
  await page.keyboard.press("Tab");
  check("keyboard: first the language switch", await focused(), "language");
  // On through the search and the drive to the pulley's profile.
  for (let i = 0; i < 100 && (await focused()) !== "profile"; i++) await page.keyboard.press("Tab");
  check("keyboard: the pulley's profile", await focused(), "profile");
  await page.keyboard.press("End");  // T20
  await page.keyboard.press("Tab");
  check("keyboard: tooth count", await focused(), "teeth");
  await page.keyboard.press("Control+A");
  await page.keyboard.type("30");
  const order = [];
  for (let i = 0; i < 9; i++) {
    await page.keyboard.press("Tab");
    order.push(await focused());
  }
  check("keyboard: order", order.join(" "),
        "kerf bore 开始计算 draw-key draw-flat draw-set-screws sheet download-dxf download-svg");
  await page.keyboard.press("Shift+Tab");
  const dxf = await downloaded(page, () => page.keyboard.press("Enter"));
  check("keyboard: DXF", dxf.bytes, companionFile(["draw", "T20", "30"], "k.dxf").bytes);
  check("keyboard: results", await page.getByLabel("外径da").textContent(),
        companion(["--tsv", "T20", "30"]).out[0].split("\t")[2]);
  // On through the drive to the solid of that pulley: its fields in order, a coarse
  // tolerance, the STL by Enter.
  for (let i = 0; i < 20 && (await focused()) !== "belt-width"; i++) await page.keyboard.press("Tab");
  const solidOrder = ["belt-width"];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press("Tab");
    solidOrder.push(await focused());
  }
  check("keyboard: solid's fields", solidOrder.join(" "),
        "belt-width flanges has-hub hub shaft set-screw fit tolerance key flat set-screws nut min-wall");
  for (let i = 0; i < 5; i++) await page.keyboard.press("Shift+Tab");
  await page.keyboard.type("0.2");
  for (let i = 0; i < 6; i++) await page.keyboard.press("Tab");
  check("keyboard: STL button", await focused(), "download-stl");
  const stl = await downloaded(page, () => page.keyboard.press("Enter"));
  check("keyboard: STL", stl.bytes,
        companionFile(["solid", "--flanges", "2", "--tolerance", "0.2", "T20", "30"], "k.stl").bytes);
  return problems;
}

// The page itself: from file://, its texts in both languages, a narrow screen.
async function pageGroup(browser) {
  const { page, problems } = await open(browser);
  const labels = await page.locator("label").allTextContents();
  for (const caption of ["节距bp", "齿数", "节径dj", "外径da", "底径df", "槽底宽br", "全齿深hg",
                         "带宽 mm", "轴孔直径 mm", "主动轮转速 rpm", "最小中心距 mm"]) {
    check(`caption ${caption}`, labels.includes(caption), true);
  }
  check("legends", (await page.locator("#pulley-form legend").allTextContents()).slice(0, 2).join(" "), "设置区 结果区");
  check("button", await page.locator("#pulley-form button[type=submit]").textContent(), "开始计算");
  await page.getByRole("button", { name: "English" }).click();
  await page.getByLabel("Teeth", { exact: true }).fill("24");
  check("English: results", await page.getByLabel("Outside diameter da").textContent(),
        companion(["--tsv", "T5", "24"]).out[0].split("\t")[2]);
  check("English: solid", await page.getByLabel("Shaft bore mm").count(), 1);
  check("English: search", await page.getByLabel("Least centre distance mm").count(), 1);
  // The messages follow the page's language, as the companion's follow the locale.
  await page.getByLabel("Teeth", { exact: true }).fill("0");
  check("English: message", await page.locator("#teeth-message").textContent(),
        companion(["draw", "T5", "0"], "C").err[0]);
  await page.getByRole("button", { name: "中文" }).click();
  check("Chinese: message", await page.locator("#teeth-message").textContent(),
        companion(["draw", "T5", "0"]).err[0]);
  check("Chinese: message in Chinese", /[\u4e00-\u9fff]/.test(companion(["draw", "T5", "0"]).err[0]), true);
  await page.getByRole("button", { name: "English" }).click();
  await page.getByLabel("Teeth", { exact: true }).fill("24");
  await page.getByRole("button", { name: "中文" }).click();
  check("back to Chinese", await page.getByLabel("齿数", { exact: true }).inputValue(), "24");

  const narrow = await open(browser, { viewport: { width: 360, height: 740 } });
  const width = await narrow.page.evaluate(() => document.documentElement.scrollWidth);
  check("narrow screen: no sideways scrolling", width <= 360, true);
  return problems.concat(narrow.problems);
}

// The search's request the road starts from, as typed into the page and as the companion takes
// it.
const search = ["--power", "0.75", "--rpm", "1400", "--ratio", "2.5", "--centre", "300:400"];

// The drive section and the pulley section hold the search row's drive (its profile, pulleys,
// belt and load) and give the companion's answers for it; the solid is for its belt's width.
async function holdsRow(page, name, head, row) {
  const cell = (column) => row[head.indexOf(column)];
  const [profile, z1, z2, belt, width] = [cell("带型"), cell("Z1"), cell("Z2"), cell("带齿数"), cell("带宽 mm")];
  const fields = [];
  for (const label of ["带型", "带轮1齿数 z1", "带轮2齿数 z2", "带齿数", "功率 kW（可选）", "带轮1转速 rpm"]) {
    fields.push(await page.getByLabel(label, { exact: true }).inputValue());
  }
  check(`${name}: drive's fields`, fields.join(" "), [profile, z1, z2, belt, "0.75", "1400"].join(" "));
  check(`${name}: by the belt`, await page.getByRole("radio", { name: "按带齿数" }).isChecked(), true);
  const drive = ["drive", "--belt", belt, "--power", "0.75", "--rpm", "1400", profile, z1, z2];
  const rows = (await tableOf(page, "#drive-table")).rows;
  check(`${name}: drive's rows`, JSON.stringify(rows), JSON.stringify(tsvRows(drive)));
  check(`${name}: the search's row again`, JSON.stringify(rows[0]), JSON.stringify(row.slice(4)));
  // Its tension card, the companion's words (its layout's spaces aside).
  const printed = companion([...drive.slice(0, -3), "--tension-card", ...drive.slice(-3)]).out;
  const first = printed.findIndex((line) => line.startsWith("张紧卡"));
  const card = await page.evaluate(() => Array.from(document.querySelectorAll("#tension-cards .card"), (c) =>
    `${c.querySelector("h3").textContent}: ` +
    Array.from(c.querySelectorAll("dt"), (dt) => `${dt.textContent} ${dt.nextElementSibling.textContent}`).join(" ") +
    ` ${c.querySelector("p").textContent}`));
  const collapsed = (t) => t.replace(/\s+/g, " ").trim();
  check(`${name}: tension card`, JSON.stringify(card.map(collapsed)),
        JSON.stringify([collapsed(printed.slice(first).join(" "))]));
  check(`${name}: pulley`, `${await page.getByLabel("节距bp").inputValue()} ${await page.getByLabel("齿数", { exact: true }).inputValue()}`,
        `${profile} ${z1}`);
  const results = [];
  for (const label of ["节径dj", "外径da", "底径df", "槽底宽br", "全齿深hg"]) {
    results.push(await page.getByLabel(label).textContent());
  }
  check(`${name}: five results`, results.join(" "), companion(["--tsv", profile, z1]).out[0].split("\t").slice(1).join(" "));
  check(`${name}: solid's belt width`, await page.getByLabel("带宽 mm").inputValue(), width);
  return { profile, z1, z2, width };
}

// The road: search, a row chosen by a click and by Enter, the drive, the pulleys, the files;
// the search's table sorted; the drawing printed alone at 1:1.
async function pathGroup(browser) {
  const { page, problems } = await open(browser, { viewport: { width: 1280, height: 900 } });
  await page.getByLabel("最小中心距 mm").fill("300");
  await page.getByRole("button", { name: "搜索", exact: true }).click();
  const want = tsvRows(["design", ...search]);
  const table = await tableOf(page, "#design-table");
  check("search: rows", JSON.stringify(table.rows), JSON.stringify(want));
  check("search: head", table.head.join("|"), "带型|Z1|Z2|传动比|带齿数|节线长 mm|中心距 mm|包角 °|啮合齿数|计入齿数 ze|" +
        "Fspez N/cm|Ft N|所需带宽 mm|带宽 mm|齿宽 mm|承载 N|余量 %|抗拉体|Fv N|轴载 N|带速 m/s|自由边 mm|自由边 Hz");
  // Numbers stand right, names left; the first column stays in view as the table scrolls.
  const looks = await page.evaluate(() => {
    const row = document.querySelector("#design-table tbody tr");
    const style = (cell) => getComputedStyle(cell);
    return [style(row.cells[0]).textAlign, style(row.cells[1]).textAlign, style(row.cells[0]).position,
            style(document.querySelector("#design-table th")).position].join(" ");
  });
  check("search: alignment and the sticky column", looks, "left right sticky sticky");

  // Chosen by a click.
  const rows = page.locator("#design-table tbody tr");
  await rows.nth(1).click();
  let held = await holdsRow(page, "row 2 clicked", table.head, want[1]);
  check("row 2: marked chosen", await rows.nth(1).getAttribute("aria-selected"), "true");
  const dxf = await downloaded(page, () => page.getByRole("button", { name: "下载 DXF" }).click());
  check("row 2: DXF", dxf.bytes, companionFile(["draw", held.profile, held.z1], "p.dxf").bytes);
  await page.getByLabel("弦高公差 mm").fill("0.1");
  await page.getByLabel("弦高公差 mm").press("Tab");
  await page.evaluate(() => new Promise((done) => setTimeout(done, 0)));
  const solid = ["solid", "--belt-width", held.width, "--flanges", "2", "--tolerance", "0.1", held.profile, held.z1];
  const stl = await downloaded(page, () => page.getByRole("button", { name: "下载 STL" }).click());
  check("row 2: STL", stl.bytes, companionFile(solid, "p.stl").bytes);
  // The drive's other pulley, in the pulley section.
  await page.getByRole("button", { name: /带轮2/ }).click();
  check("pulley 2: teeth", await page.getByLabel("齿数", { exact: true }).inputValue(), held.z2);
  check("pulley 2: da", await page.getByLabel("外径da").textContent(),
        companion(["--tsv", held.profile, held.z2]).out[0].split("\t")[2]);
  check("pulley 2: pressed", await page.locator("#use-z2").getAttribute("aria-pressed"), "true");

  // Chosen by the keyboard: the rows in the Tab order (one at a time), the arrow keys, Enter.
  await rows.nth(1).focus();
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  check("arrow keys: the row focused", await page.evaluate(() => document.activeElement.dataset.row), "3");
  check("arrow keys: one row in the Tab order",
        await page.locator('#design-table tbody tr[tabindex="0"]').count(), 1);
  await page.keyboard.press("Enter");
  held = await holdsRow(page, "row 4 by Enter", table.head, want[3]);
  check("row 4: marked chosen", await page.locator('#design-table tr[aria-selected="true"]').getAttribute("data-row"), "3");

  // Sorted by a column: a click on its head, again for the other way, Enter on another's.
  const beltHead = page.locator("#design-table th", { hasText: "带齿数" });
  const beltColumn = table.head.indexOf("带齿数");
  for (const [way, sign] of [["ascending", 1], ["descending", -1]]) {
    await beltHead.getByRole("button").click();
    const sorted = (await tableOf(page, "#design-table")).rows;
    check(`sort ${way}: aria-sort`, await beltHead.getAttribute("aria-sort"), way);
    check(`sort ${way}: the same rows`, JSON.stringify([...sorted].sort()), JSON.stringify([...want].sort()));
    check(`sort ${way}: in order`, sorted.every((row, i) => i === 0 ||
          sign * (Number(row[beltColumn]) - Number(sorted[i - 1][beltColumn])) >= 0), true);
  }
  await page.locator("#design-table th", { hasText: "Z2" }).getByRole("button").focus();
  await page.keyboard.press("Enter");
  const byZ2 = (await tableOf(page, "#design-table")).rows.map((row) => Number(row[2]));
  check("sort by Enter", byZ2.join(" "), [...byZ2].sort((a, b) => a - b).join(" "));
  check("sort by Enter: aria-sort", await page.locator("#design-table th", { hasText: "Z2" }).getAttribute("aria-sort"),
        "ascending");
  check("sorted: the chosen row still marked",
        await page.locator('#design-table tr[aria-selected="true"]').getAttribute("data-row"), "3");

  // Printed: the pulley's drawing alone, at its size in millimetres.
  await page.getByRole("button", { name: "带轮1", exact: false }).first().click();
  await page.emulateMedia({ media: "print" });
  const print = await page.evaluate(() => {
    const svg = document.querySelector("#preview svg");
    const shown = (id) => document.getElementById(id).getBoundingClientRect().height > 0;
    return { width: svg.getBoundingClientRect().width, mm: parseFloat(svg.getAttribute("width")),
             others: ["design", "drive", "solid", "pulley-form"].filter(shown),
             paper: document.getElementById("print-page").textContent };
  });
  check("print: the drawing alone", print.others.join(" "), "");
  check("print: 1:1", Math.abs(print.width - (print.mm * 96) / 25.4) < 0.5, true);
  check("print: the paper", /size: A[34] (portrait|landscape); margin: 10mm/.test(print.paper), true);
  // The workshop sheet is a whole A4 page: printed on it without margins.
  await page.emulateMedia({ media: "screen" });
  await page.getByLabel("车间图纸 (A4)").check();
  await page.emulateMedia({ media: "print" });
  const sheet = await page.evaluate(() => ({
    width: document.querySelector("#preview svg").getBoundingClientRect().width,
    paper: document.getElementById("print-page").textContent }));
  check("print: the sheet 1:1", Math.abs(sheet.width - (297 * 96) / 25.4) < 0.5, true);
  check("print: the sheet's paper", sheet.paper, "@page { size: A4 landscape; margin: 0mm; }");
  return problems;
}

// The page's state in its address: typed, reloaded, stepped back; a link with a state.
async function addressGroup(browser) {
  const { page, problems } = await open(browser);
  await page.getByLabel("带轮1齿数 z1").fill("18");
  await page.getByLabel("带轮2齿数 z2").fill("36");
  await page.getByLabel("中心距 mm", { exact: true }).fill("200");
  await page.getByLabel("齿数", { exact: true }).fill("30");  // on to the pulley: a new step
  const address = new URLSearchParams(await page.evaluate(() => location.search));
  check("address: typed", ["z1", "z2", "centre", "teeth"].map((id) => address.get(id)).join(" "), "18 36 200 30");
  const drive = tsvRows(["drive", "--centre", "200", "T5", "18", "36"]);
  const results = async () => (await page.getByLabel("外径da").textContent());
  await page.reload();
  await page.waitForFunction(() => window.tandrelDriveReady !== undefined);
  check("reload: drive's rows", JSON.stringify((await tableOf(page, "#drive-table")).rows), JSON.stringify(drive));
  check("reload: pulley", await results(), companion(["--tsv", "T5", "30"]).out[0].split("\t")[2]);
  check("reload: field", await page.getByLabel("带轮2齿数 z2").inputValue(), "36");
  // Back: the pulley as it was before the step; the drive as typed.
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("teeth").value === "21");
  check("back: pulley", await results(), companion(["--tsv", "T5", "21"]).out[0].split("\t")[2]);
  check("back: drive's rows", JSON.stringify((await tableOf(page, "#drive-table")).rows), JSON.stringify(drive));
  await page.goForward();
  await page.waitForFunction(() => document.getElementById("teeth").value === "30");
  check("forward: pulley", await results(), companion(["--tsv", "T5", "30"]).out[0].split("\t")[2]);
  // A link: the page in English, a T10 pulley of 40 teeth, a search by torque.
  const link = await open(browser, {}, "?lang=en&profile=T10&teeth=40&design-load-kind=torque&design-load=12" +
                                       "&design-rpm=900&design-centre-min=150&design-centre-max=220" +
                                       "&design-service-factor=1.5&design-belt-type=open");
  check("link: English", await link.page.locator("#language").textContent(), "中文");
  check("link: pulley", await link.page.getByLabel("Outside diameter da").textContent(),
        companion(["--tsv", "T10", "40"]).out[0].split("\t")[2]);
  check("link: search", JSON.stringify((await tableOf(link.page, "#design-table")).rows),
        JSON.stringify(tsvRows(["design", "--torque", "12", "--rpm", "900", "--ratio", "2.5", "--centre", "150:220",
                                "--count", "10", "--service-factor", "1.5", "--belt-type", "open"])));
  return problems.concat(link.problems);
}

// The solid in 3D: drawn, turned by a drag, redrawn as an option changes, described in the
// page's language.
async function viewGroup(browser) {
  const { page, problems } = await open(browser);
  await page.getByLabel("弦高公差 mm").fill("0.1");
  await page.waitForFunction(() => window.tandrelViewShown >= 1);
  const canvas = page.locator("#solid-view");
  await canvas.scrollIntoViewIfNeeded();
  const picture = async () => {
    await page.waitForTimeout(400);  // the view's antialiased picture once it rests
    return pngPixels(page, await canvas.screenshot());
  };
  const first = await picture();
  const ground = { pixels: Buffer.alloc(first.pixels.length) };
  for (let i = 0; i < ground.pixels.length; i += 4) ground.pixels.set([0xf3, 0xf7, 0xf8, 0xff], i);
  check("3D: the part drawn", differing(first, ground) > 0.1, true);
  const box = await canvas.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2 + 90, box.y + box.height / 2 + 30, { steps: 8 });
  await page.mouse.up();
  const turned = await picture();
  check("3D: a drag turns it", differing(first, turned) > 0.05, true);
  const label = await canvas.getAttribute("aria-label");
  const made = companion(["solid", "--tolerance", "0.1", "-o", path.join(scratch, "v.stl"), "T5", "21"], "C");
  const triangles = made.out.join(" ").match(/(\d+) triangles/)[1];
  check("3D: described", label.startsWith("T5 21 齿带轮实体的三维视图") && label.includes(`${triangles} 个三角形`), true);
  // An option changed: the view follows once typing rests.
  const shown = await page.evaluate(() => window.tandrelViewShown);
  await page.getByLabel("挡边数").selectOption("0");
  await page.waitForFunction((n) => window.tandrelViewShown > n, shown);
  check("3D: redrawn for the option", differing(turned, await picture()) > 0.02, true);
  await page.getByRole("button", { name: "English" }).click();
  check("3D: described in English", (await canvas.getAttribute("aria-label")).startsWith("3D view of the pulley to print, T5 21 teeth:"), true);

  // The largest part is drawn first and turns with the same solid at 0.2 mm, as the companion
  // makes it; then, and at rest, the view draws the very STL of the download, and names it.
  const large = await open(browser, {}, "?profile=T20&teeth=200", () => {
    window.drawn = [];
    const draw = WebGL2RenderingContext.prototype.drawArrays;
    WebGL2RenderingContext.prototype.drawArrays = function (...args) {
      if (args[2] > 3) window.drawn.push(args[2] / 3);  // not the renderer's warm-up triangle
      return draw.apply(this, args);
    };
  });
  problems.push(...large.problems);
  const counted = (args) => Number(companion(["solid", ...args, "-o", path.join(scratch, "l.stl"), "T20", "200"], "C")
    .out.join(" ").match(/(\d+) triangles/)[1]);
  const screen = counted(["--tolerance", "0.2"]), exact = counted([]);
  await large.page.waitForTimeout(500);  // its first pictures drawn and the lighter mesh made
  const opened = await large.page.evaluate(() => window.drawn.splice(0));
  check("3D: a large part's first picture", opened[0], screen);
  check("3D: then the STL itself", opened.slice(1).every((n) => n === exact) && opened.length > 1, true);
  check("3D: the STL named", (await large.page.locator("#solid-view").getAttribute("aria-label"))
    .includes(`${exact} 个三角形`), true);
  await large.page.locator("#solid-view").focus();
  await large.page.keyboard.press("ArrowLeft");
  await large.page.waitForTimeout(500);
  const frames = await large.page.evaluate(() => window.drawn);
  check("3D: a large part turned with its lighter mesh", frames[0], screen);
  check("3D: a large part at rest", frames[frames.length - 1], exact);
  return problems;
}

// The language switch reaches the tables' heads and captions, the warnings and the messages.
async function languageGroup(browser) {
  const { page, problems } = await open(browser);
  await page.locator("#design-table tbody tr").first().click();
  await page.getByRole("button", { name: "English" }).click();
  const design = await tableOf(page, "#design-table");
  check("English: search's head", design.head.slice(0, 8).join("|"),
        "profile|Z1|Z2|ratio|belt teeth|length mm|centre mm|wrap °");
  check("English: caption", /^Drives that carry the load/.test(await text(page, "#design-table caption")), true);
  check("English: drive's head", (await tableOf(page, "#drive-table")).head.slice(7, 10).join("|"), "Ft N|need mm|width mm");
  check("English: search's warnings", (await text(page, "#design-note")).split("\n").map(reasonOf).join("\n"),
        companion(["design", ...search], "C").err.map(reasonOf).join("\n"));
  check("English: the chosen row kept", await page.locator('#design-table tr[aria-selected="true"]').count(), 1);
  check("English: tension card", /^Tension card, T5 belt of \d+ teeth/.test(await text(page, "#tension-cards h3")), true);
  await page.getByLabel("Driving speed rpm").fill("x");
  await page.getByLabel("Driving speed rpm").press("Enter");
  check("English: message at its field", await text(page, "#design-rpm-message"),
        companion(["design", "--power", "0.75", "--rpm", "x", "--ratio", "2.5", "--centre", "300:400"], "C").err[0]);
  await page.getByRole("button", { name: "中文" }).click();
  check("Chinese again: message", await text(page, "#design-rpm-message"),
        companion(["design", "--power", "0.75", "--rpm", "x", "--ratio", "2.5", "--centre", "300:400"]).err[0]);
  check("Chinese again: drive's head", (await tableOf(page, "#drive-table")).head[0], "带齿数");
  return problems;
}

// On a phone (360 CSS pixels): nothing wider than the screen, the wide tables scrolled inside
// their boxes with their first column in view; the road taken by touch.
async function phoneGroup(browser) {
  const { page, problems } = await open(browser, { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
  const width = () => page.evaluate(() => document.scrollingElement.scrollWidth);
  check("phone: no sideways scrolling", await width(), 360);
  await page.locator("#design-table tbody tr").nth(2).tap();
  check("phone: chosen by a tap", await page.getByLabel("带齿数", { exact: true }).inputValue(),
        tsvRows(["design", ...search])[2][4]);
  check("phone: no sideways scrolling with the sized drive", await width() <= 360, true);
  const scrolled = await page.evaluate(() => {
    const box = document.getElementById("drive-table");
    box.scrollLeft = 400;
    const first = box.querySelector("tbody td").getBoundingClientRect();
    return { wider: box.scrollWidth > box.clientWidth, moved: box.scrollLeft > 0,
             firstInView: first.left >= box.getBoundingClientRect().left - 1 };
  });
  check("phone: the table scrolls in its box", scrolled.wider && scrolled.moved, true);
  check("phone: its first column in view", scrolled.firstInView, true);
  return problems;
}

const groups = {
  pulley: pulleyGroup, drive: driveGroup, solid: solidGroup, design: designGroup,
  keyboard: keyboardGroup, page: pageGroup, path: pathGroup, address: addressGroup, view: viewGroup,
  language: languageGroup, phone: phoneGroup,
};

// Software WebGL asked for by name (no GPU here): the page's 3D view draws with it, and without
// the switch Chromium warns on the console when it falls back to it.
runInChromium(group, ["--enable-unsafe-swiftshader"], (browser) => groups[group](browser), () => failures,
              () => fs.rmSync(scratch, { recursive: true, force: true }));
