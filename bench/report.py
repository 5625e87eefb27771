#!/usr/bin/env python3
"""Writes the benchmark report: a Markdown table and a PNG chart of the ratios.

Usage: report.py CORE_JSON WINDOW_TXT SPREAD_TXT RELEASE_TXT REPORT_MD CHART_PNG [NOTE]

CORE_JSON is Google Benchmark's JSON output of tandrel_bench (with repetitions, so that
medians exist); WINDOW_TXT and SPREAD_TXT hold startup_bench.exe's key=value lines, from the
run with the window system on one CPU (which the aims are judged on) and from the same run
spread over every CPU; RELEASE_TXT holds scripts/bench.sh's key=value lines on the shipped
executables (their sizes), bench/table_bench.py's on the largest table and bench/web_bench.js's
on the page. The chart is drawn as SVG and converted with rsvg-convert. Standard
library only.
"""

import json
import os
import platform
import subprocess
import sys
import tempfile
from datetime import datetime, timezone


def core_figures(path):
    """ns per call (CPU time, median over the repetitions) of each benchmark, by name."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    ns = {}
    repetitions = max((b.get("repetitions", 1) for b in data["benchmarks"]), default=1)
    data["context"]["repetitions"] = repetitions
    for b in data["benchmarks"]:
        if b.get("run_type") != "aggregate" or b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        if "per_run" in b:
            ns[name] = b["per_run"] * 1e9
            for counter in ("triangles", "faces"):
                if counter in b:
                    ns[name + ":" + counter] = b[counter]
        elif "items_per_second" in b:
            ns[name] = 1e9 / b["items_per_second"]
    return data["context"], ns


def window_figures(path):
    figures = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            key, sep, value = line.strip().partition("=")
            if sep:
                figures[key] = value
    return figures


class Row:
    """One measurement: ours against a reference (ratio = ours / reference), or against an
    absolute budget (the aim) when there is no reference."""

    def __init__(self, label, what, ours, unit, reference=None, reference_name="",
                 aim=None, aim_text="", absolute=False):
        self.label, self.what, self.ours, self.unit = label, what, ours, unit
        self.reference, self.reference_name = reference, reference_name
        self.aim, self.aim_text, self.absolute = aim, aim_text, absolute

    @property
    def ratio(self):
        if self.ours is None:
            return None
        if self.absolute:
            return self.ours / self.aim
        if self.reference:
            return self.ours / self.reference
        return None

    @property
    def verdict(self):
        if self.aim is None or self.ratio is None:
            return "–"
        limit = 1.0 if self.absolute else self.aim
        return "pass" if self.ratio <= limit else "**miss**"


def number(value, unit):
    if value is None:
        return "–"
    if unit == "bytes":
        return f"{value / 1024:,.0f} KiB"
    if unit == "clicks":
        return f"{value:.0f}"
    if unit == "ns":
        return f"{value:,.1f} ns"
    return f"{value:,.2f} {unit}"


def figure(figures, key):
    """A key=value figure as a number, or None when the run did not give it."""
    return float(figures[key]) if key in figures else None


def build_rows(ns, win, spread, release):
    return (core_rows(ns) + window_rows(win, spread)
            + release_rows(win, release))


def core_rows(ns):
    """The portable core's functions, from Google Benchmark."""
    rows = []

    def core(label, what, ours, ref, ref_name, aim, aim_text):
        rows.append(Row(label, what, ns.get(ours), "ns", ns.get(ref), ref_name, aim, aim_text))

    core("text_to_real / strtod", "`text_to_real`", "BM_text_to_real", "BM_strtod", "strtod",
         1.0, "no slower than the C library (≤ 1)")
    core("text_to_real / from_chars", "`text_to_real`", "BM_text_to_real", "BM_from_chars",
         "std::from_chars", 2.0, "≤ 2")
    core("text_to_real full-width / from_chars",
         "`text_to_real`, full-width digits (twice the bytes, all folded)",
         "BM_text_to_real_full_width", "BM_from_chars", "std::from_chars", None, "")
    core("real_to_text / snprintf", "`real_to_text`", "BM_real_to_text", "BM_snprintf_13g",
         'snprintf("%.13g")', 1 / 3, "≥ 3x faster (≤ 0.33)")
    core("real_to_text / to_chars", "`real_to_text`", "BM_real_to_text", "BM_to_chars_sci12",
         "std::to_chars(sci, 12)", 1.5, "≤ 1.5")
    core("write_real / snprintf", "`write_real` (into a buffer)", "BM_write_real",
         "BM_snprintf_13g", 'snprintf("%.13g")', 1.0, "no slower than the C library (≤ 1)")
    core("write_real / to_chars", "`write_real` (into a buffer)", "BM_write_real",
         "BM_to_chars_sci12", "std::to_chars(sci, 12)", None, "")
    rows.append(Row("calculate_pulley / 2 µs", "`calculate_pulley`, whole run (in-memory window)",
                    ns.get("BM_calculate_pulley"), "ns", aim=2000.0, aim_text="< 2 µs",
                    absolute=True))
    rows.append(Row("", "`calculate_pulley` against its conversions alone",
                    ns.get("BM_calculate_pulley"), "ns", ns.get("BM_conversions_alone"),
                    "the same conversions on plain strings"))
    rows.append(Row("pulley DXF / 2 ms",
                    "`tandrel-calc draw` T20 200 teeth: numbers, construction, DXF in memory",
                    ns.get("BM_draw_dxf_t20_200"), "ns", aim=2e6, aim_text="< 2 ms",
                    absolute=True))
    rows.append(Row("", "The same pulley's SVG sheet against its DXF",
                    ns.get("BM_draw_svg_t20_200"), "ns", ns.get("BM_draw_dxf_t20_200"),
                    "the DXF"))
    triangles = ns.get("BM_solid_3mf_t20_200:triangles")
    rows.append(Row("solid 3MF / 50 ms",
                    "`tandrel-calc solid` T20 200 teeth, two flanges, hub and set screw, "
                    f"0.01 mm ({triangles or 0:,.0f} triangles): numbers, mesh, 3MF in memory",
                    ns.get("BM_solid_3mf_t20_200"), "ns", aim=50e6, aim_text="< 50 ms",
                    absolute=True))
    rows.append(Row("", "The same solid's binary STL against its 3MF",
                    ns.get("BM_solid_stl_t20_200"), "ns", ns.get("BM_solid_3mf_t20_200"),
                    "the 3MF"))
    faces = ns.get("BM_solid_step_t20_200:faces")
    rows.append(Row("solid STEP / 50 ms",
                    "`tandrel-calc solid -o x.step` T20 200 teeth, two flanges, hub and set "
                    f"screw ({faces or 0:,.0f} faces): plan, exact boundary, STEP in memory",
                    ns.get("BM_solid_step_t20_200"), "ns", aim=50e6, aim_text="< 50 ms",
                    absolute=True))
    rows.append(Row("drive row / 5 µs",
                    "Belt drive, one row: exact centre distance for a whole belt, wrap, teeth "
                    "in mesh", ns.get("BM_drive_row"), "ns", aim=5000.0, aim_text="< 5 µs",
                    absolute=True))
    rows.append(Row("design search / 20 ms",
                    "`tandrel-calc design`, the whole search: every profile with a table, "
                    "z1 up to 150, ratio 2.5 ± 2 %, centre 300 to 400 mm, sized, ranked",
                    ns.get("BM_design_search"), "ns", aim=20e6, aim_text="< 20 ms",
                    absolute=True))
    return rows


def window_rows(win, spread):
    """The window under Wine: start-up and clicks, on one CPU and spread over every CPU."""
    rows = []

    def f(key, figures=win):
        return figure(figures, key)

    runs = win.get("startup_runs", "?")
    rows.append(Row("start-up / bare window (median)",
                    f"Start-up to first skinned paint (median of {runs})",
                    f("startup_tandrel_ms"), "ms", f("startup_bare_ms"), "bare Win32 window",
                    1.2, "≤ 1.2"))
    rows.append(Row("", f"Start-up to first skinned paint (fastest of {runs})",
                    f("startup_tandrel_ms_min"), "ms", f("startup_bare_ms_min"),
                    "bare Win32 window"))
    rows.append(Row("", f"Start-up to main window visible, before its paint (median of {runs})",
                    f("startup_tandrel_visible_ms"), "ms", f("startup_bare_visible_ms"),
                    "bare Win32 window"))
    clicks = win.get("click_runs", "?")
    rows.append(Row("click to texts / 5 ms",
                    f"Click on 按钮1 to five texts in the boxes (median of {clicks})",
                    f("click_texts_ms"), "ms", aim=5.0, aim_text="< 5 ms", absolute=True))
    rows.append(Row("click to texts on screen / 5 ms",
                    f"Click on 按钮1 to five texts on screen (median of {clicks})",
                    f("click_painted_ms"), "ms", aim=5.0, aim_text="< 5 ms", absolute=True))
    rows.append(Row("", f"Click on 按钮1 to five texts on screen (fastest of {clicks})",
                    f("click_painted_ms_min"), "ms"))
    rows.append(Row("", "Clicks that changed nothing and were made again (not timed)",
                    f("click_lost"), "clicks"))
    spread_runs = spread.get("startup_runs", "?")
    rows.append(Row("", f"Spread over every CPU: start-up to first skinned paint (median of "
                    f"{spread_runs})", f("startup_tandrel_ms", spread), "ms",
                    f("startup_bare_ms", spread), "bare Win32 window"))
    rows.append(Row("", f"Spread over every CPU: click on 按钮1 to five texts on screen (median "
                    f"of {spread.get('click_runs', '?')})", f("click_painted_ms", spread), "ms"))
    return rows


def release_rows(win, release):
    """The shipped files: the largest table, the sizes, the page, the window's memory."""
    rows = []

    def f(key, figures=win):
        return figure(figures, key)

    table_runs = release.get("table_runs", "?")
    rows.append(Row("largest table / mawk",
                    f"`tandrel-calc --tsv --range 1 1000000 T5` (median of {table_runs})",
                    f("table_ours_ms", release), "ms", f("table_awk_ms", release),
                    "mawk one-liner with printf", 1 / 1.6, "≥ 1.6x faster (≤ 0.62)"))
    rows.append(Row("tandrel.exe / 400 KiB", "Executable size: tandrel.exe, icons included",
                    f("tandrel_exe_bytes", release), "bytes", f("bare_exe_bytes"),
                    "bare_window.exe", aim=400 * 1024, aim_text="≤ 400 KiB", absolute=True))
    rows.append(Row("tandrel-calc.exe / 300 KiB", "Executable size: tandrel-calc.exe",
                    f("tandrel_calc_exe_bytes", release), "bytes", aim=300 * 1024,
                    aim_text="≤ 300 KiB", absolute=True))
    page_runs = release.get("web_open_runs", "?")
    rows.append(Row("page to first results / 300 ms",
                    f"tandrel.html opened from a file to the five results and the drawing on the "
                    f"page, Chromium (median of {page_runs})", f("web_first_results_ms", release),
                    "ms", aim=300.0, aim_text="< 300 ms", absolute=True))
    rows.append(Row("", "The same against a page as large that computes nothing",
                    f("web_first_results_ms", release), "ms", f("web_blank_ms", release),
                    "a blank page of the same size"))
    key_runs = release.get("web_keystroke_runs", "?")
    rows.append(Row("keystroke to preview / 16 ms",
                    f"A key in the tooth count to the redrawn T20 200-tooth drawing, styled and "
                    f"laid out (median of {key_runs})", f("web_keystroke_ms", release), "ms",
                    aim=16.0, aim_text="< 16 ms (one frame)", absolute=True))
    rows.append(Row("", "The same key to the next frame after it (headless Chromium's frames come "
                    "at 60 Hz)", f("web_keystroke_frame_ms", release), "ms"))
    triangles = release.get("web_solid_triangles", "?")
    rows.append(Row("3D view: first picture / 150 ms",
                    f"The page's 3D view, T20 with 200 teeth, two flanges and hub ({triangles} "
                    f"triangles), opened from the address: the first results to the view's first "
                    f"picture drawn (the part faceted for the screen, "
                    f"{release.get('web_solid_preview_triangles', '?')} triangles), software WebGL "
                    f"(median of {release.get('web_solid_first_frame_runs', '?')})",
                    f("web_solid_first_frame_ms", release), "ms", aim=150.0, aim_text="< 150 ms",
                    absolute=True))
    rows.append(Row("", "The same to the first picture of the STL itself",
                    f("web_solid_exact_frame_ms", release), "ms"))
    rows.append(Row("3D view: orbit frame / 16 ms",
                    f"One frame of turning that part with the arrow keys, the renderer's work "
                    f"finished (its lighter mesh of "
                    f"{release.get('web_solid_motion_triangles', '?')} triangles; median of "
                    f"{release.get('web_solid_orbit_frame_runs', '?')})",
                    f("web_solid_orbit_frame_ms", release), "ms", aim=16.0,
                    aim_text="< 16 ms (one frame)", absolute=True))
    rows.append(Row("", f"The antialiased picture drawn once the view rests (median of "
                    f"{release.get('web_solid_still_frame_runs', '?')})",
                    f("web_solid_still_frame_ms", release), "ms"))
    rows.append(Row("tandrel.html / 1 MiB", "Page size: tandrel.html, WebAssembly inlined",
                    f("web_page_bytes", release), "bytes", f("tandrel_calc_exe_bytes", release),
                    "tandrel-calc.exe", aim=1024 * 1024, aim_text="≤ 1 MiB", absolute=True))
    rows.append(Row("", "Peak working set after a calculation",
                    f("tandrel_peak_working_set_bytes"), "bytes",
                    f("bare_peak_working_set_bytes"), "bare window"))
    rows.append(Row("", "Peak private memory (pagefile usage)",
                    f("tandrel_peak_pagefile_bytes"), "bytes", f("bare_peak_pagefile_bytes"),
                    "bare window"))
    return rows


def markdown(rows, context, win, spread, release, note, chart_name):
    lines = report_head(context, note) + table_lines(rows)
    lines += ["", f"![Ratios against their aims]({chart_name})", ""]
    lines += method_lines(context) + sample_lines(win, spread, release)
    return "\n".join(lines) + "\n"


def report_head(context, note):
    now = datetime.now(timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    lines = [
        "# Benchmarks",
        "",
        f"Written by `scripts/bench.sh` on {now}: {context.get('num_cpus', '?')} CPUs at "
        f"{context.get('mhz_per_cpu', '?')} MHz, {platform.system()} {platform.release()}.",
        "",
    ]
    if note:
        lines += [note, ""]
    return lines


def table_lines(rows):
    lines = [
        "Ratio = ours / reference (lower is better); for an absolute aim, the figure itself is "
        "checked against it.",
        "",
        "| Measurement | Ours | Reference | Ratio | Aim | Result |",
        "|---|---|---|---|---|---|",
    ]
    for r in rows:
        ref = f"{number(r.reference, r.unit)} ({r.reference_name})" if r.reference else "–"
        ratio = "–" if r.absolute or r.ratio is None else f"{r.ratio:.2f}"
        lines.append(f"| {r.what} | {number(r.ours, r.unit)} | {ref} | {ratio} | "
                     f"{r.aim_text or '–'} | {r.verdict} |")
    return lines


def method_lines(context):
    """How each kind of figure is measured."""
    return [
        "How it is measured:",
        "",
        f"- Core: Google Benchmark, native g++ Release build, {context.get('repetitions')} "
        "repetitions; the median of the thread's CPU time per call, so other work on the "
        "machine counts little. The conversions run over the same small set of texts or reals "
        "as their references.",
        "- Window: `startup_bench.exe` under Wine on a virtual X display (Xvfb). Start-up is "
        "CreateProcess until the main window is visible and 按钮1's frame shows the skin's "
        "RGB(0, 60, 115) on the screen; the bare window (same outer size and background, no "
        "controls) until its client area shows its background. The two start alternately, "
        "after warm-ups, with a quarter of a second between starts, and are closed with "
        "WM_CLOSE. Wall-clock times under Wine include Wine's own process start, which both "
        "pay. Everything runs at a raised priority where that is allowed.",
        "- One CPU: the X server, the Wine server, both programs and the driver run on one "
        "CPU (taskset), which is what the aims are judged on. Many window operations are "
        "round trips to the Wine server or the X server, that is, one process waking "
        "another; on this virtual machine the same programs, the bare window included, run "
        "1.5 to 4 times slower when those processes are spread over every CPU. That run is "
        "shown for comparison in the rows marked so.",
        "- Click: a real SendInput click on 按钮1 after typing the tooth count (21 and 10 in "
        "turn, profile T2.5) until WM_GETTEXT of all five result boxes gives the core's "
        "results, then until all five boxes have changed on the screen.",
        "- Memory: GetProcessMemoryInfo from outside while the program runs, after the clicks.",
        "- Largest table: `bench/table_bench.py`, whole processes writing to /dev/null, natively "
        "(Release), the companion and a mawk one-liner that prints the same columns with "
        "printf (profile constants inlined, `%.3f` for the diameters), alternately after a "
        "warm-up each; the medians of the wall-clock times.",
        "- Page: `bench/web_bench.js` in Debian's Chromium (headless, driven by "
        "playwright-core), whose WebGL here is its software renderer (SwiftShader, no GPU). The "
        "first results are the page's mark once the five results and the drawing are set, "
        "before the browser paints them; the blank page marks when its script runs. The 3D "
        "view is timed in the page opened with T20 200 in its address: each animation frame is "
        "followed by a one-pixel read of the view's canvas, which waits for the renderer; its "
        "first picture (the part faceted for the screen, which the page makes and draws first) "
        "and the first picture of the STL itself count from the first results' mark, and the "
        "orbit frames are arrow keys on the focused view after its lighter mesh is made, as "
        "before a hand reaches it.",
        "- Sizes: the files of the windows preset's Release build, as shipped in the zip of "
        "`scripts/package.sh` (stripped, unused sections dropped, static C++ runtime).",
        "- The medians carry the aims; the fastest runs and the quartiles below show how "
        "widely wall-clock times under Wine swing.",
    ]


def sample_lines(win, spread, release):
    """The samples behind the medians, to show how widely wall-clock times swing."""
    lines = []
    if release.get("table_ours_ms_samples"):
        lines += [
            "",
            f"Largest table, ms: tandrel-calc {release['table_ours_ms_samples']}; mawk "
            f"{release.get('table_awk_ms_samples', '')}. Median CPU time (user and system): "
            f"tandrel-calc {release.get('table_ours_cpu_ms', '?')} ms, mawk "
            f"{release.get('table_awk_cpu_ms', '?')} ms.",
        ]
    for title, figures in (("One CPU", win), ("Spread over every CPU", spread)):
        samples = figures.get("startup_tandrel_ms_samples")
        if not samples:
            continue
        quartiles = ", ".join(
            f"{name} {figures.get(key + '_q1', '?')}–{figures.get(key + '_q3', '?')}"
            for name, key in (("tandrel.exe", "startup_tandrel_ms"),
                              ("bare window", "startup_bare_ms"),
                              ("click", "click_painted_ms")))
        lines += [
            "",
            f"{title}: quartiles (ms) {quartiles}.",
            "",
            f"Start-up samples, ms: tandrel.exe {samples}; bare window "
            f"{figures.get('startup_bare_ms_samples', '')}.",
            "",
            f"Click samples (to texts on screen), ms: "
            f"{figures.get('click_painted_ms_samples', '')}.",
        ]
    return lines


def svg_chart(rows):
    bars = [r for r in rows if r.ratio is not None and r.aim is not None]
    width, row_height, left, right, top = 900, 34, 280, 60, 50
    height = top + row_height * len(bars) + 50
    peak = max([2.0] + [r.ratio for r in bars] + [r.aim for r in bars if not r.absolute])
    scale = (width - left - right) / (peak * 1.1)
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="DejaVu Sans, WenQuanYi Zen Hei, sans-serif" font-size="13">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        f'<text x="{width / 2}" y="24" text-anchor="middle" font-size="16">'
        "Ours / reference (bars) and the aims (red lines); lower is better</text>",
    ]
    for i, r in enumerate(bars):
        y = top + i * row_height
        limit = 1.0 if r.absolute else r.aim
        colour = "#2e7d32" if r.ratio <= limit else "#c62828"
        out.append(f'<text x="{left - 8}" y="{y + 21}" text-anchor="end">{escape(r.label)}</text>')
        out.append(f'<rect x="{left}" y="{y + 7}" width="{r.ratio * scale:.1f}" height="20" '
                   f'fill="{colour}"/>')
        x = left + limit * scale
        bar_end = left + r.ratio * scale
        # Beside the bar, or past the aim line where the two would overlap.
        value_x = (max(bar_end, x) if abs(bar_end - x) < 36 else bar_end) + 6
        out.append(f'<text x="{value_x:.1f}" y="{y + 21}">{r.ratio:.2f}</text>')
        out.append(f'<line x1="{x:.1f}" y1="{y + 3}" x2="{x:.1f}" y2="{y + 31}" stroke="red" '
                   'stroke-width="3"/>')
    axis_y = top + row_height * len(bars) + 8
    out.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{axis_y}" stroke="black"/>')
    tick = 0.0
    while tick <= peak * 1.1:
        x = left + tick * scale
        out.append(f'<line x1="{x:.1f}" y1="{axis_y}" x2="{x:.1f}" y2="{axis_y + 5}" '
                   'stroke="black"/>')
        out.append(f'<text x="{x:.1f}" y="{axis_y + 20}" text-anchor="middle">{tick:.1f}</text>')
        tick += 0.5
    out.append("</svg>")
    return "\n".join(out) + "\n"


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main(argv):
    if len(argv) not in (7, 8):
        print(__doc__, file=sys.stderr)
        return 2
    core_json, window_txt, spread_txt, release_txt, report_md, chart_png = argv[1:7]
    note = argv[7] if len(argv) == 8 else ""
    context, ns = core_figures(core_json)
    win = window_figures(window_txt)
    spread = window_figures(spread_txt)
    release = window_figures(release_txt)
    rows = build_rows(ns, win, spread, release)
    with open(report_md, "w", encoding="utf-8") as f:
        f.write(markdown(rows, context, win, spread, release, note,
                         os.path.basename(chart_png)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as svg:
        svg.write(svg_chart(rows))
    try:
        subprocess.run(["rsvg-convert", "-o", chart_png, svg.name], check=True)
    finally:
        os.unlink(svg.name)
    missed = [r.what for r in rows if r.verdict != "pass" and r.verdict != "–"]
    print(f"report: {report_md}, chart: {chart_png}; aims missed: {len(missed)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
