#!/usr/bin/env python3
"""How the hub holds the shaft, through tandrel-calc draw: the keyway and flat in the DXF as
ezdxf reads them (against DIN 6885-1's keys written here) and as LibreCAD prints them, the
workshop sheet as librsvg renders it with the standards' tolerances in its texts, and the
refusals with their exit statuses and remedies that are taken.

Usage: hub_files_test.py --list | hub_files_test.py CASE [EMULATOR...] PROGRAM
"""
import math
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from files_test import read_dxf, read_svg, render  # noqa: E402
from tandrel_test import check, expect_refusal, run, run_cases  # noqa: E402

TOLERANCE = 1e-9  # mm: the file's numbers are the construction's to the last digits

# DIN 6885-1, table 1 (hub side), read off the printed standard: shaft over .. up to, b, t2.
DIN_6885_KEYS = [(6, 8, 2, 1.0), (8, 10, 3, 1.4), (10, 12, 4, 1.8), (12, 17, 5, 2.3),
                 (17, 22, 6, 2.8), (22, 30, 8, 3.3), (30, 38, 10, 3.3), (38, 44, 12, 3.3)]


def din_key(bore):
    for over, up_to, b, t2 in DIN_6885_KEYS:
        if over < bore <= up_to or bore == 6:
            return b, t2
    raise AssertionError(bore)


def bore_polyline(doc, path):
    bores = list(doc.modelspace().query('*[layer=="BORE"]'))
    check(len(bores) == 1 and bores[0].dxftype() == "LWPOLYLINE" and bores[0].closed,
          f"{path}: BORE holds {[e.dxftype() for e in bores]}, not one closed polyline")
    return [(x, y, bulge) for x, y, bulge in bores[0].get_points("xyb")]


def on_circle(vertex, radius):
    return abs(math.hypot(vertex[0], vertex[1]) - radius) < 1e-9


def case_dxf_keyway(program, work):
    """The keyway's sides b apart (less the kerf) and its floor at d/2 + t2 (less half the
    kerf), straight; the rest arcs round the bore's circle, the cutter rolling round the
    corners where the keyway meets it."""
    # Bores on each side of the table's rows' boundaries (8, 12, 22 mm).
    for profile, teeth, bore, kerf in [("T10", 24, 12, 0), ("T10", 24, 12.5, 0),
                                       ("T5", 20, 8, 0.15), ("T5", 20, 8.5, 0),
                                       ("T20", 30, 40, 0.6), ("T10", 40, 22, 0),
                                       ("T10", 40, 22.5, 0)]:
        path = os.path.join(work, f"{profile}-{teeth}-{bore}.dxf")
        args = ["draw", "--bore", str(bore), "--key", "--set-screws", "2", "-o", path, profile,
                str(teeth)]
        if kerf:
            args[1:1] = ["--kerf", str(kerf)]
        run(program, args, work)
        vertices = bore_polyline(read_dxf(path), path)
        b, t2 = din_key(bore)
        half_kerf = kerf / 2
        floor = bore / 2 + t2 - half_kerf
        straight = [(vertices[i], vertices[(i + 1) % len(vertices)]) for i in range(len(vertices))
                    if vertices[i][2] == 0]
        check(len(straight) == 3, f"{path}: {len(straight)} straight pieces, not the keyway's 3")
        check(abs(straight[1][0][1] - floor) < TOLERANCE and abs(straight[1][1][1] - floor) <
              TOLERANCE, f"{path}: floor at {straight[1][0][1]}, not {floor}")
        width = straight[1][0][0] - straight[1][1][0]
        check(abs(width - (b - kerf)) < TOLERANCE, f"{path}: keyway {width} wide, not {b - kerf}")
        # The big arc: from the left side's foot round the bottom to the right one's.
        big = [v for v in vertices if v[2] > 1]
        check(len(big) == 1 and on_circle(big[0], bore / 2 - half_kerf),
              f"{path}: no arc of radius {bore / 2 - half_kerf} round the bore")
        corners = [v for v in vertices if v[2] < 0]
        check(len(corners) == (2 if kerf else 0), f"{path}: {len(corners)} corner roundings")


def case_dxf_flat(program, work):
    path = os.path.join(work, "flat.dxf")
    run(program, ["draw", "--bore", "5", "--flat", "4.5", "-o", path, "T5", "20"], work)
    vertices = bore_polyline(read_dxf(path), path)
    check(len(vertices) == 2, f"{path}: {len(vertices)} pieces, not the flat and its arc")
    flat, arc = vertices
    check(flat[2] == 0 and abs(flat[1] - 2) < TOLERANCE and on_circle(flat, 2.5),
          f"{path}: the flat starts at {flat}, not 2 mm above the axis on the circle")
    check(arc[2] > 1 and abs(arc[0] + flat[0]) < TOLERANCE, f"{path}: the arc {arc}")
    # A round bore stays the circle it always was.
    path = os.path.join(work, "round.dxf")
    run(program, ["draw", "--bore", "8", "--set-screws", "3", "-o", path, "T5", "20"], work)
    bores = list(read_dxf(path).modelspace().query('*[layer=="BORE"]'))
    check([e.dxftype() for e in bores] == ["CIRCLE"], f"{path}: round bore as {bores}")


def case_librecad_prints_keyway(program, work):
    if not shutil.which("librecad"):
        print("SKIP: librecad is not installed")
        return
    path = os.path.join(work, "keyed.dxf")
    run(program, ["draw", "--kerf", "0.2", "--bore", "12", "--key", "-o", path, "T10", "24"],
        work)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work, HOME=work)
    result = subprocess.run(["librecad", "dxf2pdf", "-a", path], env=env, cwd=work,
                            capture_output=True, timeout=120)
    pdf = path[:-len(".dxf")] + ".pdf"
    check(result.returncode == 0 and os.path.isfile(pdf) and os.path.getsize(pdf) > 1000,
          f"LibreCAD printed nothing: {os.listdir(work)} {result.stdout} {result.stderr}")
    with open(pdf, "rb") as f:
        check(f.read(5) == b"%PDF-", "LibreCAD's print is not a PDF")


def sheet_texts(program, work, args, name):
    path = os.path.join(work, name)
    run(program, ["draw", "--sheet", "-o", path] + args, work)
    render(path, work)
    with open(path, "rb") as f:
        root, ns = read_svg(f.read())
    check(root.get("width") == "297mm" and root.get("height") == "210mm",
          f"{name}: not A4 landscape")
    return [" ".join("".join(t.itertext()).split()) for t in root.iter(ns + "text")]


def case_sheet_renders(program, work):
    """librsvg renders every kind of hub, and pulleys from the smallest to a large one."""
    for i, args in enumerate([["--bore", "12", "--key", "--set-screws", "2", "T10", "24"],
                              ["--bore", "5", "--flat", "4.5", "--set-screws", "1", "T5", "20"],
                              ["--set-screws", "3", "T20", "60"], ["T2.5", "10"],
                              ["--bore", "60", "--key", "T20", "150"]]):
        texts = sheet_texts(program, work, args, f"sheet-{i}.svg")
        check("A\u2013A" in texts and "ISO 2768-m" in texts, f"{args}: no section or title")


def case_sheet_tolerances(program, work):
    """The tolerance texts are the standards' values, written here from the tables: ISO 5294
    by da and face width, ISO 286 H7 and JS9, DIN 6885-1's t2 limits, ISO 2768-m."""
    cases = [
        # T10, 24 teeth: da 74.394 (over 50.8 up to 101.6), face 22 (over 20 up to 40); bore 12
        # (over 10 up to 18: IT7 18 um), keyway 4 (over 3 up to 6: IT9 30 um), 12 + 1.8.
        (["--bore", "12", "--key", "--set-screws", "2", "--material", 'C45 & <"steel">', "T10",
          "24"],
         [("Outside diameter da", "+0.1 / 0 mm"), ("Pitch, adjacent grooves", "\u00b10.03 mm"),
          ("Pitch, accumulated over 90\u00b0", "\u00b10.1 mm"), ("Radial runout of da", "0.1 mm"),
          ("Axial runout", "0.1 mm"), ("Cylindricity of the toothed face", "0.04 mm")],
         ["\u00d874.394", "+0.1", "0", "\u00d812 H7", "+0.018", "4 JS9 \u00b10.015", "13.8",
          "ISO 5294 for da 74.394 mm, face 22 mm", 'C45 & <"steel">', "1:1", "M4"]),
        # T5, 20 teeth: da 30.831 (over 25.4 up to 50.8), face 15 (up to 20); bore 5 (over 3 up
        # to 6: IT7 12 um), the flat 4.5 (over 3 up to 6: +-0.1).
        (["--bore", "5", "--flat", "4.5", "--set-screws", "1", "T5", "20"],
         [("Outside diameter da", "+0.08 / 0 mm"), ("Pitch, adjacent grooves", "\u00b10.03 mm"),
          ("Pitch, accumulated over 90\u00b0", "\u00b10.09 mm"),
          ("Radial runout of da", "0.07 mm"), ("Axial runout", "0.08 mm"),
          ("Cylindricity of the toothed face", "0.02 mm")],
         ["\u00d830.831", "+0.08", "\u00d85 H7", "+0.012", "4.5 \u00b10.1", "2.5:1", "M3"]),
    ]
    for args, rows, dimensions in cases:
        texts = sheet_texts(program, work, args, "sheet.svg")
        for what, value in rows:
            at = texts.index(what) if what in texts else -1
            check(at >= 0 and texts[at + 1] == value,
                  f"{args}: {what} reads {texts[at + 1] if at >= 0 else None}, not {value}")
        for text in dimensions:
            check(text in texts, f"{args}: no text '{text}' on the sheet")


def remedy_value(stderr):
    return re.search(r"(?:at most|is|more than) ([0-9.]+) mm", stderr.split(": ")[-1]).group(1)


def case_refusals(program, work):
    """Refused with the reason and a remedy that is taken, no file written, the exit status
    saying whose fault: 1 for a pulley that cannot be, 2 for a value never taken."""
    cases = [
        (["--bore", "5", "--key"], 1,
         "DIN 6885-1 has no key for a bore of 5 mm: the smallest keyed bore is 6 mm",
         lambda v: ["--bore", v, "--key"]),
        (["--bore", "5", "--flat", "5"], 1,
         "a flat at 5 mm from the far side of a 5 mm bore is no flat: give a flat from more "
         "than 2.5 mm to less than 5 mm", None),
        (["--bore", "5", "--flat", "2"], 1,
         "a flat at 2 mm from the far side of a 5 mm bore passes the bore's axis", None),
        (["--bore", "22", "--key"], 1,
         "the keyway of a 22 mm bore (6 x 6 key) leaves 0.365 mm of wall to the root circle, "
         "less than the minimum wall of 1.2 mm: give a keyed bore of at most 20.33 mm",
         lambda v: ["--bore", v, "--key"]),
        (["--key"], 1, "a keyway needs a bore: give a bore of 6 mm or more", None),
        (["--bore", "8", "--set-screws", "4"], 2,
         "4 set screws cannot be placed on the hub: give 0 to 3 set screws", None),
        (["--bore", "8", "--set-screws", "two"], 2, "'two' set screws cannot be placed", None),
        (["--bore", "8", "--key", "--flat", "7"], 2, "--key and --flat given together", None),
        (["--bore", "8", "--flat", "0"], 2, "--flat '0' is not above zero", None),
        (["--sheet", "--material", "C45\x01"], 2,
         "the material holds a control character or bytes that are not UTF-8", None),
        (["--sheet", "--material", "x" * 41], 2, "give a material of at most 40 characters",
         None),
        (["--material", "C45"], 2, "--material names the sheet's material: give --sheet", None),
    ]
    for args, status, message, remedy in cases:
        full = ["draw"] + args + ["-o", "out.svg", "T5", "20"]
        expect_refusal(program, work, full, status, message)
        if remedy:
            _, stderr = run(program, full, work, expect_status=status)
            run(program, ["draw"] + remedy(remedy_value(stderr)) + ["-o", "taken.dxf", "T5", "20"],
                work)
            os.remove(os.path.join(work, "taken.dxf"))
    expect_refusal(program, work, ["draw", "--sheet", "-o", "a.dxf", "T5", "20"], 2,
                   "--sheet draws an SVG")
    # On the sheet the keyway stays inside the hub the solid gives the bore (its wall 4 mm for
    # T5): a 30 mm bore's 3.3 mm deep keyway leaves 0.7 mm; a 22 mm bore's 2.8 mm leaves 1.2.
    keyed = ["draw", "--sheet", "--bore", "30", "--key", "-o", "out.svg", "T5", "40"]
    expect_refusal(program, work, keyed, 1,
                   "the keyway of a 30 mm bore (8 x 7 key) leaves 0.7 mm of the hub's wall, less "
                   "than the minimum wall of 1.2 mm: give a keyed bore of at most 22 mm")
    run(program, keyed[:3] + ["22"] + keyed[4:], work)


CASES = {
    "dxf_keyway": case_dxf_keyway,
    "dxf_flat": case_dxf_flat,
    "librecad_prints_keyway": case_librecad_prints_keyway,
    "sheet_renders": case_sheet_renders,
    "sheet_tolerances": case_sheet_tolerances,
    "refusals": case_refusals,
}


# The files' content is the portable core's, held under Wine to the native recording byte for
# byte by tests/cli/golden_test.sh; nothing here reaches the Windows program's own code.
def main():
    return run_cases(CASES, sys.argv[1:], [])


if __name__ == "__main__":
    sys.exit(main())
