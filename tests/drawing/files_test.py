#!/usr/bin/env python3
"""Runs tandrel-calc draw as a process and reads what it writes with real readers.

The DXF is read back with ezdxf, audited, and compared with a construction of its own written
here from the groove data (every vertex within 1e-6 mm, bulges, radii, tangency, flank angles,
groove count, the kerf as an offset). LibreCAD prints one; librsvg renders the SVG. Refusals
and write errors leave no file behind.

Usage: files_test.py --list | files_test.py CASE [EMULATOR...] PROGRAM
"""
import math
import os
import shutil
import pwd
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tandrel_test import (CORNERS, OLD, check, expect_refusal, expected_outline,  # noqa: E402
                          open_in, run, run_cases, snapshot, under_emulator, window_texts,
                          write_file)

VERTEX_TOLERANCE = 1e-6  # mm


def arc_of(start, end, bulge):
    """Centre and radius of a bulge arc."""
    chord = math.dist(start, end)
    angle = 4 * math.atan(bulge)
    radius = chord / (2 * abs(math.sin(angle / 2)))
    mid = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
    # The centre lies on the chord's bisector, to the left for a counterclockwise arc.
    sagitta_side = radius * math.cos(angle / 2) * (1 if bulge > 0 else -1)
    normal = (-(end[1] - start[1]) / chord, (end[0] - start[0]) / chord)
    return (mid[0] + normal[0] * sagitta_side, mid[1] + normal[1] * sagitta_side), radius


def direction(start, end, bulge, at_end):
    """Unit direction of travel at either end of a polyline piece."""
    chord_angle = math.atan2(end[1] - start[1], end[0] - start[0])
    turn = 2 * math.atan(bulge)  # the tangent leaves at the chord angle minus half the sweep
    angle = chord_angle + (turn if at_end else -turn)
    return (math.cos(angle), math.sin(angle))


def read_dxf(path):
    import ezdxf
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    check(not auditor.has_errors and not auditor.has_fixes,
          f"{path}: ezdxf audit: {[str(e) for e in auditor.errors + auditor.fixes]}")
    check(doc.dxfversion == "AC1015", f"{path}: version {doc.dxfversion}")
    check(doc.header.get("$INSUNITS") == 4, f"{path}: $INSUNITS not millimetres")
    # CAM cuts what is plotted: the outline and the bore, never the pitch circle.
    plotted = {layer.dxf.name: layer.dxf.plot for layer in doc.layers}
    check(plotted.get("OUTLINE") == 1 and plotted.get("BORE") == 1 and plotted.get("PITCH") == 0,
          f"{path}: layers plotted {plotted}")
    return doc


def check_dxf_against_construction(program, profile, teeth, kerf, bore, work):
    texts = window_texts(program, profile, teeth, work)
    dj, da, df, br = (float(x) for x in texts[:4])
    rb, rt = CORNERS[profile]
    name = f"{profile}_{teeth}.dxf"
    args = ["draw", "-o", name]
    args += ["--kerf", str(kerf)] if kerf else []
    args += ["--bore", str(bore)] if bore else []
    run(program, args + [profile, str(teeth)], work)
    doc = read_dxf(os.path.join(work, name))
    msp = doc.modelspace()
    outlines = msp.query('LWPOLYLINE[layer=="OUTLINE"]')
    check(len(outlines) == 1, f"{name}: {len(outlines)} outlines")
    polyline = outlines[0]
    check(polyline.closed, f"{name}: outline not closed")
    points = [(x, y, b) for x, y, _, _, b in polyline.get_points("xyseb")]
    expected = expected_outline(da, df, br, rb, rt, teeth, kerf)
    check(len(points) == len(expected) == 8 * teeth, f"{name}: {len(points)} vertices")
    segments = 0
    for i, ((x, y, bulge), (point, arc)) in enumerate(zip(points, expected)):
        check(math.dist((x, y), point) <= VERTEX_TOLERANCE,
              f"{name}: vertex {i} at {(x, y)}, expected {point}")
        nxt = points[(i + 1) % len(points)]
        if arc is None:
            segments += 1
            check(bulge == 0, f"{name}: flank {i} has bulge {bulge}")
            # Flanks stand at 25 degrees to their groove's centreline.
            groove = 2 * math.pi * (i // 8) / teeth
            centreline = (-math.sin(groove), math.cos(groove))
            length = math.dist((x, y), nxt[:2])
            along = ((nxt[0] - x) * centreline[0] + (nxt[1] - y) * centreline[1]) / length
            check(abs(math.degrees(math.acos(abs(along))) - 25) < 1e-6,
                  f"{name}: flank {i} at {math.degrees(math.acos(abs(along)))} degrees")
        else:
            kind, centre, radius = arc
            check(bulge != 0, f"{name}: {kind} arc {i} drawn straight")
            check((bulge > 0) == (kind != "floor"), f"{name}: {kind} arc {i} turns the wrong way")
            got_centre, got_radius = arc_of((x, y), nxt[:2], bulge)
            check(abs(got_radius - radius) <= VERTEX_TOLERANCE,
                  f"{name}: {kind} arc {i} radius {got_radius}, expected {radius}")
            check(math.dist(got_centre, centre) <= 1e-5,
                  f"{name}: {kind} arc {i} centre {got_centre}, expected {centre}")
    check(segments == 2 * teeth, f"{name}: {segments} flanks for {teeth} grooves")
    # Tangent at every vertex: the piece before leaves the way the piece after starts.
    for i in range(len(points)):
        before, here, after = points[i - 1], points[i], points[(i + 1) % len(points)]
        d_in = direction(before[:2], here[:2], before[2], True)
        d_out = direction(here[:2], after[:2], here[2], False)
        check(abs(d_in[0] * d_out[1] - d_in[1] * d_out[0]) < 1e-7 and
              d_in[0] * d_out[0] + d_in[1] * d_out[1] > 0, f"{name}: corner at vertex {i}")
    pitch = msp.query('CIRCLE[layer=="PITCH"]')
    check(len(pitch) == 1 and abs(pitch[0].dxf.radius - dj / 2) < 1e-12, f"{name}: pitch circle")
    bores = msp.query('CIRCLE[layer=="BORE"]')
    if bore:
        check(len(bores) == 1 and abs(bores[0].dxf.radius - (bore - kerf) / 2) < 1e-12,
              f"{name}: bore")
    else:
        check(len(bores) == 0, f"{name}: a bore nobody asked for")
    return os.path.join(work, name)


def case_dxf_matches_construction(program, work):
    # Both groove rows, the smallest drawable counts, a large count.
    for profile, teeth in [("T2.5", 10), ("T2.5", 20), ("T2.5", 21), ("T5", 6), ("T5", 21),
                           ("T10", 12), ("T10", 40), ("T20", 4), ("T20", 200)]:
        check_dxf_against_construction(program, profile, teeth, 0, 0, work)


def case_dxf_kerf_and_bore(program, work):
    check_dxf_against_construction(program, "T5", 20, 0.15, 8, work)
    check_dxf_against_construction(program, "T2.5", 10, 0.39, 1, work)
    check_dxf_against_construction(program, "T20", 30, 1.5, 120, work)


def case_librecad_prints(program, work):
    if not shutil.which("librecad"):
        print("SKIP: librecad is not installed")
        return
    path = check_dxf_against_construction(program, "T10", 24, 0.2, 12, work)
    pdf = path[:-len(".dxf")] + ".pdf"  # LibreCAD names the print after the drawing
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work, HOME=work)
    result = subprocess.run(["librecad", "dxf2pdf", "-a", path], env=env, cwd=work,
                            capture_output=True, timeout=120)
    check(result.returncode == 0 and os.path.isfile(pdf) and os.path.getsize(pdf) > 1000,
          f"LibreCAD printed nothing: {os.listdir(work)} {result.stdout} {result.stderr}")
    with open(pdf, "rb") as f:
        check(f.read(5) == b"%PDF-", "LibreCAD's print is not a PDF")


def read_svg(data):
    root = ElementTree.fromstring(data)
    ns = "{http://www.w3.org/2000/svg}"
    check(root.tag == ns + "svg", "not an SVG document")
    width, height = root.get("width"), root.get("height")
    check(width.endswith("mm") and height.endswith("mm"), f"size not in mm: {width} {height}")
    box = [float(v) for v in root.get("viewBox").split()]
    check(box == [0, 0, float(width[:-2]), float(height[:-2])], f"viewBox {box} is not 1 mm a unit")
    return root, ns


def render(svg_path, work):
    png = os.path.join(work, "render.png")
    subprocess.run(["rsvg-convert", "-w", "800", "-o", png, svg_path], check=True, timeout=120,
                   capture_output=True)
    with open(png, "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", "rsvg-convert gave no PNG")


def transform_scale(element):
    """The x scale of an element's transform="translate(..) scale(sx [sy])", 1 without one."""
    transform = element.get("transform") or ""
    if "scale(" not in transform:
        return 1.0
    return float(transform.split("scale(")[1].split(")")[0].replace(",", " ").split()[0])


def check_stated_scales(root, ns, name):
    """Every ratio the sheet states is the one its transforms draw at: the pulley group 1:1 on a
    sheet of 1 mm a unit, the groove detail at the column's scale times its own."""
    parents = {child: parent for parent in root.iter() for child in parent}

    def drawn_scale(element):
        scale = 1.0
        while element is not None:
            scale *= abs(transform_scale(element))
            element = parents.get(element)
        return scale

    texts = {"".join(t.itertext()): t for t in root.iter(ns + "text")}
    pulley = [t for t in texts if "1:1" in t]
    check(pulley == ["Pulley at 1:1 \u2014 print at 100 % for a template. Millimetres."],
          f"{name}: 1:1 stated as {pulley}")
    outline = [p for p in root.iter(ns + "path") if p.get("fill-rule") == "evenodd"][0]
    check(drawn_scale(outline) == 1, f"{name}: the pulley is drawn at {drawn_scale(outline)}")
    captions = [t for t in texts if t.startswith("Detail A, groove at ")]
    check(len(captions) == 1, f"{name}: detail captions {captions}")
    ratio = captions[0].rsplit(" ", 1)[1]
    left, right = (float(x) for x in ratio.split(":"))
    groove = [p for p in root.iter(ns + "path") if p.get("fill") == "#d5dbe3" and p is not outline]
    check(len(groove) == 1, f"{name}: {len(groove)} filled grooves in the detail")
    drawn = drawn_scale(groove[0])
    check(abs(drawn / (left / right) - 1) < 1e-9,
          f"{name}: the detail is captioned {ratio} but drawn at {drawn:.4f}:1")
    return left / right


def case_svg(program, work):
    for profile, teeth, extra in [("T5", 20, ["--kerf", "0.15", "--bore", "8"]),
                                  ("T2.5", 10, []), ("T20", 200, ["--bore", "60"])]:
        name = f"{profile}_{teeth}.svg"
        run(program, ["draw", *extra, "-o", name, profile, str(teeth)], work)
        with open(os.path.join(work, name), "rb") as f:
            root, ns = read_svg(f.read())
        texts = " ".join("".join(t.itertext()) for t in root.iter(ns + "text"))
        for value in window_texts(program, profile, teeth, work):
            check(value in texts, f"{name}: title block lacks {value}")
        check(f"{profile} pulley, {teeth} teeth" in texts, f"{name}: no title")
        for label in ("br ", "hg ", "50\u00b0", "rb R", "rt R"):
            check(label in texts, f"{name}: groove detail lacks '{label}'")
        filled = [p for p in root.iter(ns + "path") if p.get("fill-rule") == "evenodd"]
        check(len(filled) == 1, f"{name}: no filled outline")
        check(filled[0].get("d").count("A") == 6 * teeth + (2 if "--bore" in extra else 0),
              f"{name}: the outline does not have its arcs")
        dashed = [c for c in root.iter(ns + "circle") if c.get("stroke-dasharray")]
        check(len(dashed) == 1, f"{name}: no dashed pitch circle")
        check("Groove width at da, br" in texts, f"{name}: br not said to be the width at da")
        check_stated_scales(root, ns, name)
        render(os.path.join(work, name), work)


def case_svg_detail_ratio(program, work):
    # Small pulleys keep the sheet at 1 mm a unit; large ones scale the side column up with
    # the sheet, which the detail's ratio must take in (T20 200 drew 16.9:1 captioned 2:1).
    ratios = {}
    for profile, teeth in [("T2.5", 10), ("T5", 20), ("T10", 60), ("T20", 15), ("T20", 200),
                           ("T5", 2000), ("T20", 10000)]:
        out, _ = run(program, ["draw", profile, str(teeth)], work)
        root, ns = read_svg(out)
        ratios[(profile, teeth)] = check_stated_scales(root, ns, f"{profile} {teeth}")
    check(ratios[("T20", 200)] == 15, f"T20 200: detail at {ratios[('T20', 200)]}:1")


def case_svg_to_standard_output(program, work):
    out, _ = run(program, ["draw", "T5", "２０"], work)
    read_svg(out)
    check(os.listdir(work) == [], "standard output run left a file")


def case_tooth_count_texts(program, work):
    # "21", "２１" and "21.0" are the same pulley; the file is the same byte for byte.
    contents = []
    for i, teeth in enumerate(["21", "２１", "21.0"]):
        run(program, ["draw", "-o", f"{i}.dxf", "T5", teeth], work)
        with open(os.path.join(work, f"{i}.dxf"), "rb") as f:
            contents.append(f.read())
    check(contents[0] == contents[1] == contents[2], "tooth count texts draw different files")


def case_option_forms(program, work):
    # "--kerf=0.15", "-oFILE", options after the operands and after "--" all mean the same.
    forms = [["--kerf", "0.15", "--bore", "8", "-o", "a.dxf", "T5", "20"],
             ["--kerf=0.15", "--bore=8", "-ob.dxf", "T5", "20"],
             ["T5", "20", "--output=c.dxf", "--bore", "8", "--kerf", "0.15"],
             ["--kerf", "0.15", "--bore", "8", "--output", "d.dxf", "--", "T5", "20"]]
    contents = set()
    for args in forms:
        run(program, ["draw", *args], work)
    for name in "abcd":
        with open(os.path.join(work, name + ".dxf"), "rb") as f:
            contents.add(f.read())
        os.remove(os.path.join(work, name + ".dxf"))
    check(len(contents) == 1, "the forms of the options draw different files")
    expect_refusal(program, work, ["draw", "--kerf", "1", "--kerf", "2", "T5", "20"], 2,
                   "--kerf given twice")


def case_file_name_not_ascii(program, work):
    # On Windows the name goes through the wide-character file functions.
    run(program, ["draw", "-o", "同步带轮 T5.DXF", "T5", "20"], work)
    check(os.listdir(work) == ["同步带轮 T5.DXF"], f"written as {os.listdir(work)}")
    read_dxf(os.path.join(work, "同步带轮 T5.DXF"))


def case_warning_below_minimum(program, work):
    for profile, teeth in [("T5", 9), ("T10", 11), ("T20", 14)]:
        _, stderr = run(program, ["draw", "-o", "w.dxf", profile, str(teeth)], work)
        check("tandrel-calc: warning:" in stderr and "back-bending" in stderr,
              f"{profile} {teeth}: no warning: {stderr}")
    _, stderr = run(program, ["draw", "-o", "w.dxf", "T5", "10"], work)
    check(stderr == "", f"a warning at the usual minimum: {stderr}")


def case_refusals(program, work):
    out = ["-o", "old.dxf"]
    cases = [
        (["draw", *out, "T2.5", "9"], 1, "smallest T2.5 pulley that can be drawn has 10 teeth"),
        (["draw", *out, "T2.5", "1"], 1, "cannot draw T2.5 with 1 tooth"),
        (["draw", *out, "--kerf", "0.4", "T2.5", "20"], 1, "no radius"),
        (["draw", *out, "--bore", "5.858", "T2.5", "10"], 1, "no material inside the root"),
        (["draw", *out, "--bore", "0.2", "--kerf", "0.2", "T5", "20"], 1, "not wider than the kerf"),
        (["draw", *out, "T5", "10001"], 1, "at most 10000 teeth"),
        (["draw", *out, "--kerf", "-0.1", "T5", "20"], 2, "negative"),
        (["draw", *out, "--kerf", "abc", "T5", "20"], 2, "not a number"),
        (["draw", *out, "--bore", "nan", "T5", "20"], 2, "not a number"),
        (["draw", *out, "--bore", "1e999", "T5", "20"], 2, "too large"),
        (["draw", *out, "T5", "20.5"], 2, "not a whole number"),
        (["draw", *out, "T5", "0"], 2, "below 1"),
        (["draw", *out, "T5", "-3"], 2, "below 1"),
        (["draw", *out, "T5", "abc"], 2, "not a number"),
        (["draw", *out, "T5", "21x"], 2, "not a number"),
        (["draw", *out, "T6", "21"], 2, "use T2.5, T5, T10 or T20"),
        (["draw", "-o", "x.png", "T5", "20"], 2, "name the file .dxf"),
        (["draw", "-o", "", "T5", "20"], 2, "-o needs a file name"),
        (["draw", "-o", "x", "T5", "20"], 2, "cannot tell the format of 'x'"),
        (["draw", "-o", "x.dxf", "T5"], 2, "PROFILE and TEETH"),
        (["draw", "-o", "x.dxf", "--kerf"], 2, "--kerf needs a value"),
        (["draw", "--bogus", "T5", "20"], 2, "unknown option '--bogus'"),
        (["draw", "-o", "missing/x.dxf", "T5", "20"], 3, "check that the folder exists"),
        (["draw", "-o", "old.dxf/x.svg", "T5", "20"], 3, "cannot create"),
    ]
    for args, status, message in cases:
        expect_refusal(program, work, args, status, message)


def case_write_errors(program, work):
    emulated = under_emulator(program)
    # A full disk on standard output.
    with open("/dev/full", "wb") as full:
        result = subprocess.run(program + ["draw", "T5", "20"], cwd=work, stdout=full,
                                stderr=subprocess.PIPE, timeout=240)
    check(result.returncode == 3 and b"cannot write to standard output" in result.stderr,
          f"/dev/full: exit {result.returncode}: {result.stderr}")
    if emulated:
        return
    # A file that cannot grow past 1 KiB: the write fails half way (EFBIG; the program itself
    # keeps SIGXFSZ from ending it before it can clean up).
    def limit():
        import resource
        resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))
    result = subprocess.run(program + ["draw", "-o", "big.dxf", "T20", "200"], cwd=work,
                            capture_output=True, timeout=240, preexec_fn=limit)
    check(result.returncode == 3 and b"cannot write 'big.dxf'" in result.stderr,
          f"size limit: exit {result.returncode}: {result.stderr}")
    check(os.listdir(work) == [], f"a failed write left {os.listdir(work)}")


# Output targets: how each is set up, who runs the program (root ignores mode 444 and read-only
# folders, so those run as nobody), the exit status, and every file of the folder afterwards.
# A file's state is (kind, mode, content); "NEW" is the drawing, "old" what was there before.
def target_regular(folder):
    write_file(os.path.join(folder, "t.svg"))
    return "t.svg", {"t.svg": ("file", 0o644, "NEW")}


def target_private(folder):
    write_file(os.path.join(folder, "t.svg"), mode=0o600)
    return "t.svg", {"t.svg": ("file", 0o600, "NEW")}


def target_read_only(folder):
    write_file(os.path.join(folder, "t.svg"), mode=0o444)
    return "t.svg", {"t.svg": ("file", 0o444, OLD)}


def target_symlink(folder):
    write_file(os.path.join(folder, "real.svg"))
    os.symlink("real.svg", os.path.join(folder, "link.svg"))
    return "link.svg", {"link.svg": ("link", None, "real.svg"), "real.svg": ("file", 0o644, "NEW")}


def target_hard_link(folder):
    write_file(os.path.join(folder, "a.svg"))
    os.link(os.path.join(folder, "a.svg"), os.path.join(folder, "b.svg"))
    return "a.svg", {"a.svg": ("file", 0o644, "NEW"), "b.svg": ("file", 0o644, "NEW")}


def target_device(folder):
    # A twin of /dev/null made here: the system's own /dev is left alone.
    os.mknod(os.path.join(folder, "null.svg"), stat.S_IFCHR | 0o666, os.makedev(1, 3))
    return "null.svg", {"null.svg": ("device", None, None)}


def target_fifo(folder):
    os.mkfifo(os.path.join(folder, "pipe.svg"))
    return "pipe.svg", {"pipe.svg": ("fifo", None, None)}


def target_standard_output(folder):
    return "-", {}


def target_long_name(folder):
    name = "n" * 246 + ".svg"  # 250 bytes, 5 below the limit of a name
    write_file(os.path.join(folder, name))
    return name, {name: ("file", 0o644, "NEW")}


def target_stale_temporaries(folder):
    # What killed runs left: the names an earlier version used, and names of today's pattern.
    expected = {}
    for i in range(1, 101):
        for name in (f"t.svg.tandrel-{i}.tmp", f".tandrel-{i:06d}.tmp"):
            write_file(os.path.join(folder, name))
            expected[name] = ("file", 0o644, OLD)
    expected["t.svg"] = ("file", 0o644, "NEW")
    return "t.svg", expected


def target_read_only_folder(folder):
    write_file(os.path.join(folder, "t.svg"))
    os.chmod(folder, 0o555)
    return "t.svg", {"t.svg": ("file", 0o644, OLD)}


def target_missing_in_read_only_folder(folder):
    os.chmod(folder, 0o555)
    return "new.svg", {}


def target_windows_device(folder):
    # NUL with any extension is the null device on Windows: written through, no file made.
    return "NUL.svg", {}


def target_folder(folder):
    os.mkdir(os.path.join(folder, "dir.svg"))
    return "dir.svg", {"dir.svg": ("folder", None, None)}


def target_in_missing_folder(folder):
    return os.path.join("missing", "new.svg"), {}


def target_below_a_file(folder):
    # A file where the path wants a folder: ENOTDIR on POSIX, a path not found on Windows.
    write_file(os.path.join(folder, "old.svg"))
    return os.path.join("old.svg", "new.svg"), {"old.svg": ("file", 0o644, OLD)}


# name: (set-up, user, exit status, also under Wine). Under Wine, which keeps no POSIX mode of
# its own but refuses a file without write permission as read-only even to root, mode 444 runs
# as root.
OUTPUT_TARGETS = {
    "regular": (target_regular, "root", 0, True),
    "mode_600": (target_private, "root", 0, False),
    "mode_444": (target_read_only, "nobody", 3, "as root"),
    "symlink": (target_symlink, "root", 0, True),
    "hard_link": (target_hard_link, "root", 0, True),
    "fifo_with_reader": (target_fifo, "root", 0, False),
    "character_device": (target_device, "root", 0, False),
    "standard_output": (target_standard_output, "root", 0, True),
    "name_of_250_bytes": (target_long_name, "root", 0, True),
    "100_stale_temporaries": (target_stale_temporaries, "root", 0, True),
    "read_only_folder": (target_read_only_folder, "nobody", 3, False),
    "missing_in_read_only_folder": (target_missing_in_read_only_folder, "nobody", 3, False),
    "a_folder": (target_folder, "root", 3, True),
    "in_a_missing_folder": (target_in_missing_folder, "root", 3, True),
    "below_a_file": (target_below_a_file, "root", 3, True),
    "windows_null_device": (target_windows_device, "root", 0, "only"),
}


def as_nobody():
    """setpriv's arguments to run as nobody, or None when that cannot be done here."""
    if os.geteuid() != 0:
        return [] if os.geteuid() == pwd.getpwnam("nobody").pw_uid else None
    if not shutil.which("setpriv"):
        return None
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def read_fifo_in_background(path):
    """Reads the FIFO to its end in a thread; gives the thread and the list it fills."""
    data = []

    def reader():
        with open(path, "rb") as f:
            data.append(f.read())

    thread = threading.Thread(target=reader, daemon=True)
    thread.start()
    return thread, data


def run_output_target(program, setup, user, status, new):
    """Runs `draw -o TARGET T5 20` on a fresh folder; a message for each difference."""
    problems = []
    folder = tempfile.mkdtemp()
    try:
        os.chmod(folder, 0o755)
        prefix = []
        if user == "nobody":
            prefix = as_nobody()
            nobody = pwd.getpwnam("nobody")
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
        target, expected = setup(folder)
        if user == "nobody":
            for name in os.listdir(folder):
                os.chown(os.path.join(folder, name), nobody.pw_uid, nobody.pw_gid)
        before = snapshot(folder)
        fifo = None
        if expected.get(target, ("",))[0] == "fifo":
            fifo = read_fifo_in_background(os.path.join(folder, target))
        result = subprocess.run(prefix + program + ["draw", "-o", target, "T5", "20"],
                                cwd=folder, capture_output=True, timeout=240)
        if result.returncode != status:
            problems.append(f"exit {result.returncode}, expected {status}: {result.stderr}")
        if status != 0 and not result.stderr.startswith(b"tandrel-calc: "):
            problems.append(f"no message: {result.stderr}")
        if target == "-" and result.stdout != new:
            problems.append("standard output is not the drawing")
        if fifo:
            fifo[0].join(10)
            if fifo[0].is_alive() or fifo[1] != [new]:
                problems.append("the FIFO's reader did not get the drawing")
        after = snapshot(folder)
        if sorted(after) != sorted(expected):
            problems.append(f"files {sorted(after)}, expected {sorted(expected)}")
        for name, (kind, mode, content) in expected.items():
            if name not in after:
                continue
            got_kind, got_mode, got_content, inode = after[name]
            want = new if content == "NEW" else content
            if (got_kind, got_mode, got_content) != (kind, mode, want):
                problems.append(f"{name}: {got_kind} {oct(got_mode or 0)} "
                                f"{(got_content or b'')[:20]!r}..., expected {kind} "
                                f"{oct(mode or 0)} {(want or b'')[:20]!r}...")
            if kind in ("device", "fifo", "link") and inode != before[name][3]:
                problems.append(f"{name}: the {kind} was replaced")
        if "b.svg" in expected and after["a.svg"][3] != after["b.svg"][3]:
            problems.append("the hard links were parted")
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(folder)
    return problems


def case_output_targets(program, work):
    emulated = under_emulator(program)
    new, _ = run(program, ["draw", "T5", "20"], work)
    failures = []
    for name, (setup, user, status, on_windows) in OUTPUT_TARGETS.items():
        if emulated and not on_windows:
            print(f"SKIP {name}: a POSIX file kind or permission, not the Windows program's")
            continue
        if not emulated and on_windows == "only":
            continue
        if emulated and on_windows == "as root":
            user = "root"
        if user == "nobody" and as_nobody() is None:
            print(f"SKIP {name}: cannot run as nobody here (root ignores permissions)")
            continue
        try:
            problems = run_output_target(program, setup, user, status, new)
        except PermissionError as error:  # mknod in a container without the capability
            print(f"SKIP {name}: {error}")
            continue
        print(("FAIL " if problems else "ok   ") + name, "; ".join(problems))
        failures += [name] * bool(problems)
    check(not failures, f"output targets {failures}")


def case_interrupted_write(program, work):
    """SIGTERM while the new content is being written leaves the target as it was and nothing
    else; every run is either interrupted that way or finishes whole. On Linux that content has
    no name until whole: the run is seen writing by its open file. Under Wine the signal is
    SIGINT, which Wine hands to the program as the console's Ctrl+C."""
    emulated = under_emulator(program)
    ending = signal.SIGINT if emulated else signal.SIGTERM
    target = os.path.join(work, "big.dxf")
    write_file(target)
    interrupted = 0
    for attempt in range(20):
        process = subprocess.Popen(program + ["draw", "--kerf", "0.2", "-o", "big.dxf", "T20",
                                              "10000"], cwd=work, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 120
        while process.poll() is None and time.monotonic() < deadline:
            if emulated and any(n.startswith(".tandrel-") for n in os.listdir(work)) or \
                    not emulated and open_in(process.pid, work):
                process.send_signal(ending)
                break
        process.communicate(timeout=120)
        time.sleep(0.5 if emulated else 0)  # Wine's server lets go of the file
        names = os.listdir(work)
        check(names == ["big.dxf"], f"attempt {attempt}: left {names}")
        with open(target, "rb") as f:
            content = f.read()
        if content == OLD:
            check(emulated or process.returncode == -ending,
                  f"attempt {attempt}: exit {process.returncode}, yet the target is the old one")
            interrupted += 1
            if interrupted == 3:
                return
        else:
            check(process.returncode == 0 and content.endswith(b"EOF\n"),
                  f"attempt {attempt}: exit {process.returncode}, target of {len(content)} bytes")
            write_file(target)
    check(interrupted > 0, "no run was caught while writing")


def case_help(program, work):
    out, _ = run(program, ["draw", "--help"], work)
    text = out.decode()
    check(text.startswith("usage: tandrel-calc draw"), f"draw --help: {text[:80]}")
    for part in ("Examples:", "tandrel-calc draw --kerf", "--key", "--flat",
                 "Exit status, the same for every"):
        check(part in text, f"draw --help lacks '{part}'")
    out, _ = run(program, ["--help"], work)
    check("\n  draw " in out.decode(), "tandrel-calc --help does not list draw")
    _, stderr = run(program, ["draw"], work, expect_status=2)
    check("usage: tandrel-calc draw" in stderr, f"draw alone: {stderr}")


CASES = {
    "help": case_help,
    "dxf_matches_construction": case_dxf_matches_construction,
    "dxf_kerf_and_bore": case_dxf_kerf_and_bore,
    "librecad_prints": case_librecad_prints,
    "svg": case_svg,
    "svg_detail_ratio": case_svg_detail_ratio,
    "svg_to_standard_output": case_svg_to_standard_output,
    "tooth_count_texts": case_tooth_count_texts,
    "option_forms": case_option_forms,
    "file_name_not_ascii": case_file_name_not_ascii,
    "warning_below_minimum": case_warning_below_minimum,
    "refusals": case_refusals,
    "write_errors": case_write_errors,
    "output_targets": case_output_targets,
    "interrupted_write": case_interrupted_write,
}


# Under Wine only what the Windows program does its own way (cli/platform_windows.cpp): names
# through the wide-character file functions, every output target it can meet, standard output
# full, Ctrl+C while writing. The drawings' content is the portable core's, held under Wine to
# the native recording byte for byte by tests/cli/golden_test.sh --all.
WINDOWS_CASES = ["file_name_not_ascii", "write_errors", "output_targets", "interrupted_write"]


def main():
    return run_cases(CASES, sys.argv[1:], WINDOWS_CASES)


if __name__ == "__main__":
    sys.exit(main())
