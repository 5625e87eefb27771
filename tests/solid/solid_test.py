#!/usr/bin/env python3
"""Runs tandrel-calc solid as a process and reads every solid back with real tools.

admesh must find each STL closed and repair nothing; PrusaSlicer slices the STL and the 3MF
without a word about the mesh; OpenSCAD's CGAL kernel (which rejects non-manifold input)
renders a union of the solid with a cube; FreeCAD imports the STEP file as one valid solid
(OpenCASCADE's own checks of it are tests/solid/step_reader_test.cpp). An independent check here reads the files: the
volume against the exact solid (within the facet error), the bounding radii and heights, the
number of grooves, and that every face looking down more steeply than 45 degrees lies on the
bed. Refusals leave no file behind.

Usage: solid_test.py --list | solid_test.py CASE [EMULATOR...] PROGRAM
"""
import math
import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tandrel_test import (CORNERS, check, expect_refusal, expected_outline, run,  # noqa: E402
                          run_cases, window_texts)

# The published pulley data the solid follows, written out here as the reference: usual belt's
# face width, flange height over da and rim thickness, bore, hub wall and length, set screw.
FACE = {"T2.5": 14, "T5": 15, "T10": 22, "T20": 40}
FLANGE = {"T2.5": (1.5, 1), "T5": (2.5, 1.5), "T10": (4, 2), "T20": (6, 3)}
HUB = {"T2.5": (3, 3, 8, 3), "T5": (5, 4, 10, 3), "T10": (8, 6, 14, 4), "T20": (14, 8, 18, 5)}
TAP_DRILL = {3: 2.5, 4: 3.3, 5: 4.2}


def read_stl(path):
    with open(path, "rb") as f:
        data = f.read()
    header = data[:80]
    check(header.strip(b" \0") != b"", f"{path}: the header is empty")
    (count,) = struct.unpack_from("<I", data, 80)
    check(len(data) == 84 + 50 * count, f"{path}: {len(data)} bytes for {count} triangles")
    triangles = []
    for i in range(count):
        values = struct.unpack_from("<12f", data, 84 + 50 * i)
        triangles.append((values[3:6], values[6:9], values[9:12]))
    return header.decode("ascii").strip(), triangles


def read_3mf(path):
    with zipfile.ZipFile(path) as z:
        check(z.testzip() is None, f"{path}: a damaged part")
        names = set(z.namelist())
        check({"[Content_Types].xml", "_rels/.rels", "3D/3dmodel.model"} <= names, f"{names}")
        root = ElementTree.fromstring(z.read("3D/3dmodel.model"))
    ns = "{http://schemas.microsoft.com/3dmanufacturing/core/2015/02}"
    check(root.get("unit") == "millimeter", f"{path}: unit {root.get('unit')}")
    obj = root.find(f"{ns}resources/{ns}object")
    vertices = [(float(v.get("x")), float(v.get("y")), float(v.get("z")))
                for v in obj.iter(ns + "vertex")]
    triangles = [tuple(vertices[int(t.get(k))] for k in ("v1", "v2", "v3"))
                 for t in obj.iter(ns + "triangle")]
    return obj.get("name"), triangles


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def volume_and_area(triangles):
    volume = area = 0.0
    for a, b, c in triangles:
        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0])) / 6
        area += math.hypot(*cross(sub(b, a), sub(c, a))) / 2
    return volume, area


def outline_area(vertices):
    """The area inside the outline: the polygon and the circular segments of its arcs."""
    total = 0.0
    for i, (p, arc) in enumerate(vertices):
        q = vertices[(i + 1) % len(vertices)][0]
        total += (p[0] * q[1] - q[0] * p[1]) / 2
        if arc:
            kind, c, r = arc
            a = math.atan2(p[1] - c[1], p[0] - c[0])
            b = math.atan2(q[1] - c[1], q[0] - c[0])
            sweep = abs(math.remainder(b - a, 2 * math.pi))
            segment = r * r / 2 * (sweep - math.sin(sweep))
            total += -segment if kind == "floor" else segment
    return total


def frustum(r1, r2, h):
    return math.pi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3


class Expected:
    """The exact solid for a request, from the window's numbers and the data above."""

    def __init__(self, program, work, profile, teeth, flanges=2, hub=True, screw=None, fit=0.0,
                 bore=None):
        dj, da, df, br = (float(x) for x in window_texts(program, profile, teeth, work)[:4])
        rb, rt = CORNERS[profile]
        self.teeth, self.fit, self.flanges = teeth, fit, flanges
        self.outline = expected_outline(da, df, br, rb, rt, teeth, -fit)
        self.outside, self.root = da / 2 - fit / 2, df / 2 - fit / 2
        self.foot = self.root - rb
        height, thickness = FLANGE[profile]
        self.flange = da / 2 + height
        self.face = FACE[profile]
        self.body_bottom = thickness if flanges else 0
        self.body_top = self.body_bottom + self.face
        self.top = self.body_top
        volume = outline_area(self.outline) * self.face
        if flanges:
            volume += math.pi * self.flange ** 2 * thickness
        default_bore, wall, length, default_screw = HUB[profile]
        bore = default_bore if bore is None else bore
        self.bore = (bore + fit) / 2
        # A hub as wide as the second flange stands on that flange's 45-degree foot.
        second = flanges == 2 and not (hub and bore / 2 + wall >= self.flange)
        if second:
            rise = self.flange - self.foot
            volume += frustum(self.foot, self.flange, rise) + math.pi * self.flange ** 2 * thickness
            self.top += rise + thickness
        self.hub = None
        if hub:
            self.hub = bore / 2 + wall
            bottom = self.top
            flare = self.hub - self.foot if not second and self.hub > self.foot else 0
            if flare:
                volume += frustum(self.foot, self.hub, flare)
            volume += math.pi * self.hub ** 2 * (length - flare)
            self.top += length
            screw = default_screw if screw is None else screw
            if screw:
                hole = (TAP_DRILL[screw] + fit) / 2
                volume -= self.hole_volume(hole)
        volume -= math.pi * self.bore ** 2 * self.top
        self.volume = volume

    def hole_volume(self, r):
        """The teardrop's height times the hub wall's depth, integrated across the hole."""
        n, total = 4000, 0.0
        for i in range(n):
            y = -r + (i + 0.5) * 2 * r / n
            half = math.sqrt(r * r - y * y)
            top = r * math.sqrt(2) - abs(y) if abs(y) <= r / math.sqrt(2) else half
            depth = math.sqrt(self.hub ** 2 - y * y) - math.sqrt(self.bore ** 2 - y * y)
            total += (top + half) * depth * 2 * r / n
        return total


def check_geometry(name, triangles, expected, tolerance, rounding):
    """`rounding`: how far the file's numbers may be from the mesh's (32-bit floats in STL)."""
    volume, area = volume_and_area(triangles)
    # Every vertex lies on the true surface; a facet strays at most the tolerance from it.
    allowed = tolerance * area + 1e-6 * expected.volume
    check(abs(volume - expected.volume) <= allowed,
          f"{name}: volume {volume}, the exact solid's {expected.volume} (allowed {allowed})")
    points = [p for t in triangles for p in t]
    zs = [p[2] for p in points]
    check(abs(min(zs)) < 1e-4 and abs(max(zs) - expected.top) < 1e-4,
          f"{name}: heights {min(zs)}..{max(zs)}, expected 0..{expected.top}")
    widest = max(expected.flange if expected.flanges else expected.outside, expected.hub or 0)
    radius = max(math.hypot(p[0], p[1]) for p in points)
    check(abs(radius - widest) < 1e-4, f"{name}: outermost radius {radius}, expected {widest}")
    # A round outside (flange or hub) fills its box; teeth need not reach the axes.
    for axis in ((0, 1) if widest > expected.outside else ()):
        low, high = min(p[axis] for p in points), max(p[axis] for p in points)
        check(widest - tolerance - 1e-4 <= -low and high <= widest + 1e-4 and
              high >= widest - tolerance - 1e-4, f"{name}: box {low}..{high} against {widest}")
    # The grooves: runs of the body's vertices on the root side of the middle between root and
    # tips, going round the outline at the height of its lowest ring.
    level = expected.body_bottom
    mid = (expected.root + expected.outside) / 2
    ring = sorted({(math.atan2(p[1], p[0]), math.hypot(p[0], p[1]) < mid) for p in points
                   if abs(p[2] - level) < 1e-4 and
                   expected.root - 1e-4 <= math.hypot(p[0], p[1]) <= expected.outside + 1e-4})
    grooves = sum(1 for (_, low), (_, before) in zip(ring, ring[-1:] + ring[:-1])
                  if low and not before)
    check(grooves == expected.teeth, f"{name}: {grooves} grooves, expected {expected.teeth}")
    check_no_overhang(name, triangles, rounding)


def check_no_overhang(name, triangles, rounding):
    """Faces looking down more steeply than 45 degrees lie on the bed: no support needed."""
    for a, b, c in triangles:
        n = cross(sub(b, a), sub(c, a))
        length = math.hypot(*n)
        # A sliver's normal in 32-bit floats says little; the 3MF's doubles check those too.
        if length > 2 * rounding and n[2] / length < -math.sqrt(0.5) - rounding:
            check(max(a[2], b[2], c[2]) < 1e-4,
                  f"{name}: an overhang at z {a[2]:.3f} (normal {[x / length for x in n]})")


def solid(program, work, out, args, expected_status=0):
    return run(program, ["solid", "-o", out, *args], work, expected_status)


def admesh(path):
    result = subprocess.run(["timeout", "60", "admesh", path], capture_output=True, timeout=90)
    text = result.stdout.decode()
    check(result.returncode == 0, f"admesh {path}: exit {result.returncode}")
    for field in ("Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                  "Facets with 3 disconnected edges", "Degenerate facets", "Edges fixed",
                  "Facets removed", "Facets added", "Facets reversed", "Backwards edges",
                  "Normals fixed"):
        line = next((l for l in text.splitlines() if l.strip().startswith(field)), None)
        check(line is not None, f"admesh {path}: no '{field}' line")
        numbers = [int(x) for x in line.split(":")[1].split()]
        check(all(x == 0 for x in numbers), f"admesh {path}: {line.strip()}")
    line = next(l for l in text.splitlines() if "Number of parts" in l)
    check(line.split(":")[1].split()[0] == "1", f"admesh {path}: {line.strip()}")


# Both groove rows, small and large counts, flanges 0/1/2, hub or none, fits both ways.
GEOMETRY_CASES = [
    ("T2.5", 10, [], {}),
    ("T5", 20, ["--fit", "0.2"], {"fit": 0.2}),
    ("T5", 10, ["--flanges", "1"], {"flanges": 1}),  # the hub flares out over the teeth
    ("T2.5", 10, ["--bore", "5"], {"bore": 5}),  # the hub stands on the second flange's foot
    ("T5", 21, ["--flanges", "0", "--fit", "-0.2"], {"flanges": 0, "fit": -0.2}),
    ("T10", 12, ["--flanges", "1", "--set-screw", "none"], {"flanges": 1, "screw": 0}),
    ("T10", 40, ["--no-hub", "--bore", "20"], {"hub": False, "bore": 20}),
    ("T20", 15, ["--flanges", "0"], {"flanges": 0}),
    ("T20", 200, ["--tolerance", "0.05", "--bore", "30"], {"bore": 30}),
]


def case_geometry_and_admesh(program, work):
    for profile, teeth, args, kw in GEOMETRY_CASES:
        tolerance = float(args[args.index("--tolerance") + 1]) if "--tolerance" in args else 0.01
        expected = Expected(program, work, profile, teeth, **kw)
        for ext in ("stl", "3mf"):
            name = f"{profile}_{teeth}.{ext}"
            out, _ = solid(program, work, name, args + [profile, str(teeth)])
            check(out.decode().startswith(f"wrote {name}: {profile} pulley, {teeth} teeth"),
                  f"{name}: {out}")
            path = os.path.join(work, name)
            if ext == "stl":
                header, triangles = read_stl(path)
                check(f"{profile} pulley, {teeth} teeth" in header, f"{name}: header {header}")
                admesh(path)
                check_geometry(name, triangles, expected, tolerance, 1e-3)
            else:
                title, triangles = read_3mf(path)
                check(title == f"{profile} pulley, {teeth} teeth", f"{name}: named {title}")
                check_geometry(name, triangles, expected, tolerance, 1e-3)
            os.remove(path)


# How the hub holds the shaft: keyways, flats, set screws round the hub, captive nuts; on two
# flanges, one (the hub on the body) and none. Each row: the request and how its volume stands
# to the same part with a plain round bore and no nuts ("<": the keyway or pockets take
# material away, ">": a flat leaves more).
HUB_FIXING = [
    (["--bore", "10", "--key", "--set-screws", "2", "--nut", "--hub", "24:14", "T5", "30"], "<"),
    (["--bore", "5", "--flat", "4.5", "--hub", "16:12", "T5", "20"], ">"),
    (["--bore", "8", "--set-screws", "3", "--nut", "--hub", "20:14", "--fit", "0.2", "T5", "30"],
     "<"),
    (["--bore", "12", "--key", "--set-screws", "3", "--flanges", "1", "T10", "30"], "<"),
    (["--bore", "6", "--flat", "5.5", "--set-screws", "2", "--flanges", "0", "T5", "40"], ">"),
]


def plain_bore(args):
    """`args` without the keyway, the flat and the nuts."""
    plain, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg == "--flat":
            skip = True
        elif arg not in ("--key", "--nut"):
            plain.append(arg)
    return plain


def case_hub_fixing_admesh(program, work):
    for args, relation in HUB_FIXING:
        volumes = []
        for request in (args, plain_bore(args)):
            out, _ = solid(program, work, "part.stl", request)
            check(out.decode().startswith("wrote part.stl: "), f"{request}: {out}")
            path = os.path.join(work, "part.stl")
            admesh(path)
            _, triangles = read_stl(path)
            check_no_overhang(f"{request}", triangles, 1e-3)
            volumes.append(volume_and_area(triangles)[0])
            os.remove(path)
        fixed, plain = volumes
        check(fixed > 0 and abs(fixed / plain - 1) < 0.05 and
              (fixed < plain if relation == "<" else fixed > plain),
              f"{args}: volume {fixed}, the plain bore's {plain}, expected {relation}")


# The plain body (no flanges, no hub) with a keyed or flat bore: its volume is the outline's area
# less the bore shape's, times the face width. Keys from DIN 6885-1 on each side of a row's
# boundary (over 10 up to 12 mm: 4 x 1.8; over 12 up to 17: 5 x 2.3), flats as motor makers
# give them. Each row: profile, teeth, bore, ("key", b, t2) or ("flat", F).
BORE_SHAPE_VOLUMES = [
    ("T10", 30, 12, ("key", 4, 1.8)),
    ("T10", 30, 12.5, ("key", 5, 2.3)),
    ("T10", 30, 17, ("key", 5, 2.3)),
    ("T5", 20, 5, ("flat", 4.5)),
    ("T5", 30, 8, ("flat", 7)),
]


def bore_shape_extra(r, shape):
    """Area the keyway adds to the round bore (+), or the flat leaves of it (-)."""
    if shape[0] == "key":
        _, b, t2 = shape
        a = b / 2
        under = a * math.sqrt(r * r - a * a) + r * r * math.asin(a / r)  # the circle's part
        return b * (r + t2) - under
    h = 2 * r - shape[1]  # the segment the flat cuts off
    return -(r * r * math.acos((r - h) / r) - (r - h) * math.sqrt(2 * r * h - h * h))


def case_bore_shape_volumes(program, work):
    path = os.path.join(work, "part.stl")
    for profile, teeth, bore, shape in BORE_SHAPE_VOLUMES:
        name = f"{profile} {teeth} bore {bore} {shape}"
        fixing = ["--key"] if shape[0] == "key" else ["--flat", str(shape[1])]
        parts = []
        for extra in (fixing, []):
            solid(program, work, "part.stl", ["--flanges", "0", "--no-hub", "--bore", str(bore),
                                              *extra, profile, str(teeth)])
            admesh(path)
            parts.append(read_stl(path)[1])
            os.remove(path)
        volumes = [volume_and_area(triangles)[0] for triangles in parts]
        expected = Expected(program, work, profile, teeth, flanges=0, hub=False, bore=bore)
        expected.volume -= bore_shape_extra(bore / 2, shape) * expected.face
        check_geometry(name, parts[0], expected, 0.01, 1e-3)
        # Against the same part with a round bore, the facets' error is the bore's alone.
        taken = (volumes[1] - volumes[0]) / expected.face
        allowed = 0.01 * 2 * math.pi * bore / 2 + 1e-6
        check(abs(taken - bore_shape_extra(bore / 2, shape)) <= allowed,
              f"{name}: the bore shape takes {taken} mm² of the section, expected "
              f"{bore_shape_extra(bore / 2, shape)} (allowed {allowed})")


def slice_quietly(path, work):
    gcode = path + ".gcode"
    result = subprocess.run(["prusa-slicer", "--export-gcode", path, "--output", gcode],
                            cwd=work, capture_output=True, timeout=600,
                            env=dict(os.environ, HOME=work))
    log = (result.stdout + result.stderr).decode("utf-8", "replace")
    check(result.returncode == 0 and os.path.getsize(gcode) > 1000,
          f"prusa-slicer {path}: exit {result.returncode}: {log[-2000:]}")
    for word in ("manifold", "repair", "open edge", "error", "warning", "errors fixed"):
        check(word not in log.lower(), f"prusa-slicer {path} says '{word}': {log[-2000:]}")


def case_prusa_slicer(program, work):
    if not shutil.which("prusa-slicer"):
        print("SKIP: prusa-slicer is not installed")
        return
    for name in ("slice.stl", "slice.3mf"):
        solid(program, work, name, ["--fit", "0.2", "T2.5", "12"])
        slice_quietly(os.path.join(work, name), work)
    # A keyed bore, two set screws and their nuts' pockets.
    solid(program, work, "keyed.3mf", ["--bore", "8.01", "--key", "--set-screws", "2", "--nut",
                                       "--hub", "22:12", "--tolerance", "0.05", "T5", "16"])
    slice_quietly(os.path.join(work, "keyed.3mf"), work)


def case_openscad_union(program, work):
    if not shutil.which("openscad"):
        print("SKIP: openscad is not installed")
        return
    # Small pulleys and a coarse tolerance keep CGAL's exact arithmetic quick.
    for args in (["--tolerance", "0.05", "T2.5", "10"],
                 ["--tolerance", "0.05", "--flanges", "0", "--no-hub", "T5", "12"],
                 ["--tolerance", "0.05", "--bore", "8.01", "--key", "--set-screws", "2", "--nut",
                  "--hub", "22:12", "T5", "16"]):
        solid(program, work, "part.stl", args)
        with open(os.path.join(work, "union.scad"), "w") as f:
            f.write('union() { import("part.stl"); translate([0, 0, -1]) cube([4, 4, 4]); }\n')
        result = subprocess.run(["openscad", "-o", "union.stl", "union.scad"], cwd=work,
                                capture_output=True, timeout=600,
                                env=dict(os.environ, HOME=work))
        log = (result.stdout + result.stderr).decode("utf-8", "replace")
        check(result.returncode == 0 and "Simple:        yes" in log and "WARNING" not in log,
              f"openscad {args}: exit {result.returncode}: {log[-2000:]}")
        check(os.path.getsize(os.path.join(work, "union.stl")) > 1000, "openscad wrote nothing")


FREECAD_SCRIPT = """import os, Part
for path in os.environ["STEP_FILES"].split(os.pathsep):
    s = Part.read(path)
    print("READ", path, s.isValid(), len(s.Solids), len(s.Shells), repr(s.Volume))
"""


def case_freecad_step(program, work):
    """FreeCAD's own import of the STEP file: one valid solid of the exact part's volume."""
    if not shutil.which("freecadcmd"):
        print("SKIP: freecadcmd is not installed")
        return
    keyed = ["--bore", "10", "--key", "--set-screws", "2", "--nut", "--hub", "24:14", "T5", "30"]
    solid(program, work, "fine.stl", ["--tolerance", "0.001"] + keyed)
    fine = volume_and_area(read_stl(os.path.join(work, "fine.stl"))[1])[0]
    os.remove(os.path.join(work, "fine.stl"))
    requests = [(["--flanges", "0", "--no-hub", "T10", "40"], Expected(
                    program, work, "T10", 40, flanges=0, hub=False).volume, 1e-6),
                (["T5", "20"], Expected(program, work, "T5", 20).volume, 2e-3),
                (keyed, fine, 2e-3)]
    paths = []
    for i, (args, _, _) in enumerate(requests):
        paths.append(os.path.join(work, f"part{i}.step"))
        out, _ = solid(program, work, paths[-1], args)
        check(out.decode().startswith(f"wrote {paths[-1]}: "), f"{args}: {out}")
    with open(os.path.join(work, "read.py"), "w") as f:
        f.write(FREECAD_SCRIPT)
    result = subprocess.run(["freecadcmd", "read.py"], cwd=work, capture_output=True,
                            timeout=600, env=dict(os.environ, HOME=work,
                                                  STEP_FILES=os.pathsep.join(paths)))
    log = result.stdout.decode("utf-8", "replace")
    lines = [line.split() for line in log.splitlines() if line.startswith("READ ")]
    check(result.returncode == 0 and len(lines) == len(paths),
          f"freecadcmd: exit {result.returncode}: {log[-2000:]}{result.stderr[-2000:]}")
    for (args, expected, within), (_, path, valid, solids, shells, volume) in zip(requests, lines):
        check(valid == "True" and solids == "1" and shells == "1",
              f"{path}: valid {valid}, {solids} solids, {shells} shells")
        # The round hole against the teardrop of the exact printed part: 0.2 % covers it.
        check(abs(float(volume) / expected - 1) < within,
              f"{path}: volume {volume}, the exact part's {expected}")


def case_refusals(program, work):
    out = ["solid", "-o", "old.stl"]
    cases = [
        (out + ["--bore", "9", "--hub", "13:10", "T5", "40"], 1, "under the M3 set screw"),
        (out + ["--bore", "6", "--hub", "5:10", "--set-screw", "none", "T5", "40"], 1,
         "narrower than the bore"),
        (out + ["--flanges", "2", "T2.5", "9"], 1, "cannot build T2.5 with 9 teeth"),
        (out + ["--fit", "-0.8", "T5", "20"], 1, "closes the floor roundings"),
        (out + ["--fit", "1.2", "T5", "20"], 1, "closes the tip roundings"),
        (out + ["--bore", "12", "T5", "10"], 1, "no material inside the root circle"),
        (out + ["--hub", "13:3", "T5", "20"], 1, "too short for the set-screw hole"),
        (out + ["--bore", "8", "--key", "T5", "30"], 1, "not narrower than the keyway (2 mm)"),
        (out + ["--bore", "5", "--key", "T5", "20"], 1, "no key for a bore of 5 mm"),
        (out + ["--bore", "5", "--flat", "2", "T5", "20"], 1, "passes the bore's axis"),
        (out + ["--nut", "T2.5", "10"], 1, "does not fit between the bore and the hub's outside"),
        (out + ["--bore", "5", "--flat", "4.5", "--set-screws", "2", "--nut", "--hub", "13:12",
                "T5", "20"], 1, "the pockets of 2 M3 nuts meet in the hub"),
        (out + ["--bore", "5", "--flat", "3", "--set-screws", "2", "T5", "20"], 1,
         "2 set-screw holes of 2.5 mm meet one another or the keyway or flat"),
        (out + ["--nut", "--hub", "13:5", "T5", "20"], 1, "reaches below the straight hub"),
        (out + ["--key", "--flat", "4.5", "T5", "20"], 2, "given together: give one of them"),
        (out + ["--set-screws", "4", "T5", "20"], 2, "give 0 to 3 set screws"),
        (out + ["--nut", "--no-hub", "T5", "20"], 2, "a set screw needs a hub"),
        (out + ["--nut", "--set-screw", "none", "T5", "20"], 2, "or no nut"),
        (out + ["--min-wall", "x", "T5", "20"], 2, "not a number"),
        (out + ["--bore", "2", "--hub", "9:10", "T5", "20"], 1, "as wide as the bore"),
        (out + ["--flanges", "3", "T5", "20"], 2, "give 0, 1 or 2"),
        (out + ["--set-screw", "M6", "T5", "20"], 2, "give M3, M4, M5 or none"),
        (out + ["--hub", "13", "T5", "20"], 2, "DIAMETER:LENGTH"),
        (out + ["--hub", "13:10", "--no-hub", "T5", "20"], 2, "give one of them"),
        (out + ["--tolerance", "0", "T5", "20"], 2, "give 0.001 to 1"),
        (out + ["--bore", "abc", "T5", "20"], 2, "not a number"),
        (out + ["--fit", "x", "T5", "20"], 2, "not a number"),
        (out + ["T6", "20"], 2, "use T2.5, T5, T10 or T20"),
        (out + ["T5", "0"], 2, "below 1"),
        (["solid", "-o", "x.obj", "T5", "20"], 2, "name the file .3mf"),
        (["solid", "T5", "20"], 2, "give -o FILE.3mf"),
        (["solid", "-o", "missing/x.stl", "T5", "20"], 3, "check that the folder exists"),
    ]
    for args, status, message in cases:
        expect_refusal(program, work, args, status, message, "old.stl")
    # STEP refuses the same requests the same way.
    os.remove(os.path.join(work, "old.stl"))
    step = ["solid", "-o", "old.step"]
    for args, status, message in [
            (step + ["--bore", "9", "--hub", "13:10", "T5", "40"], 1, "under the M3 set screw"),
            (step + ["--flanges", "2", "T2.5", "9"], 1, "cannot build T2.5 with 9 teeth"),
            (step + ["--fit", "1.2", "T5", "20"], 1, "closes the tip roundings"),
            (step + ["--hub", "13:3", "T5", "20"], 1, "too short for the set-screw hole"),
            (step + ["--bore", "8", "--key", "T5", "30"], 1, "not narrower than the keyway"),
            (step + ["T5", "0"], 2, "below 1"),
            (["solid", "-o", "missing/x.STP", "T5", "20"], 3, "check that the folder exists")]:
        expect_refusal(program, work, args, status, message, "old.step")


def with_option(args, name, value):
    """`args` with option `name` given `value`: replaced where it is given, else put first."""
    if name in args:
        i = args.index(name)
        return args[:i + 1] + [value] + args[i + 2:]
    return [name, value] + args


def with_teeth(args, value):
    return args[:-1] + [value]


# Values beyond what a printable pulley can be. Each row: the request, then what each refusal
# says (its exit status and a pattern whose group is the value it offers) and how to give that
# value; the request with every remedy applied in turn is accepted. A refusal without a value
# to offer has None for the remedy.
NUMBER = r"(-?[0-9]+(?:\.[0-9]+)?)"
LARGEST = "beyond the 2000 mm a printable pulley may be"
HOSTILE = [
    (["--flanges", "0", "--hub", "1e12:2e12", "T5", "20"], [
        (2, f"a hub 2e\\+12 mm long is {LARGEST} high: give a hub up to {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"1e12:{v}")),
        (2, f"a hub of 1e\\+12 mm is {LARGEST} across: give a hub up to {NUMBER} mm across",
         lambda a, v: with_option(a, "--hub", f"{v}:{a[a.index('--hub') + 1].split(':')[1]}"))]),
    (["--hub", "2e9:3e9", "T5", "20"], [
        (2, f"high: give a hub up to {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"2e9:{v}")),
        (2, f"across: give a hub up to {NUMBER} mm across",
         lambda a, v: with_option(a, "--hub", f"{v}:{a[a.index('--hub') + 1].split(':')[1]}"))]),
    (["--hub", "14:1e13", "T5", "20"], [
        (2, f"a hub 1e\\+13 mm long is {LARGEST} high: give a hub up to {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"14:{v}"))]),
    (["--hub", "30:1e300", "T20", "30"], [
        (2, f"high: give a hub up to {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"30:{v}"))]),
    (["--hub", "14:1990", "T5", "20"], [
        (1, f"it would be 2012.15 mm high, more than the 2000 mm a printable pulley may be: "
            f"give a hub up to {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"14:{v}"))]),
    (["--belt-width", "1e13", "T5", "20"], [
        (2, f"a belt 1e\\+13 mm wide is {LARGEST} high: give a belt up to {NUMBER} mm wide",
         lambda a, v: with_option(a, "--belt-width", v))]),
    (["--belt-width", "1e17", "--no-hub", "T10", "20"], [
        (2, f"wide is {LARGEST} high: give a belt up to {NUMBER} mm wide",
         lambda a, v: with_option(a, "--belt-width", v))]),
    (["--belt-width", "1990", "T2.5", "20"], [  # the hub is too short to give the room
        (1, f"2006.45 mm high, more than the 2000 mm a printable pulley may be: give a belt up to "
            f"{NUMBER} mm wide", lambda a, v: with_option(a, "--belt-width", v))]),
    (["--belt-width", "1800", "--hub", "30:500", "--flanges", "1", "T10", "20"], [
        (1, f"high, more than the 2000 mm a printable pulley may be: give a hub up to {NUMBER}",
         lambda a, v: with_option(a, "--hub", f"30:{v}"))]),
    (["--bore", "1e300", "T5", "20"], [
        (2, f"a bore of 1e\\+300 mm is {LARGEST} across: give a bore up to {NUMBER} mm",
         lambda a, v: with_option(a, "--bore", v))]),
    (["--flanges", "0", "--hub", "1e12:10", "T5", "20"], [
        (2, f"across: give a hub up to {NUMBER} mm across",
         lambda a, v: with_option(a, "--hub", f"{v}:10"))]),
    (["--fit", "1e300", "T5", "20"], [
        (2, f"a fit of 1e\\+300 mm is beyond the 2.4 mm either way that any groove takes: "
            f"give a fit from -0.79 mm to {NUMBER} mm", lambda a, v: with_option(a, "--fit", v))]),
    (["--fit", "-1e300", "T20", "20"], [
        (2, f"give a fit from {NUMBER} mm to 2.39 mm", lambda a, v: with_option(a, "--fit", v))]),
    (["--fit", "1.2", "T5", "20"], [
        (1, f"closes the tip roundings of the grooves \\(rt 0.6 mm\\): give a fit from -0.79 mm "
            f"to {NUMBER} mm", lambda a, v: with_option(a, "--fit", v))]),
    (["--fit", "-0.8", "T5", "20"], [
        (1, f"closes the floor roundings of the grooves \\(rb 0.4 mm\\): give a fit from "
            f"{NUMBER} mm", lambda a, v: with_option(a, "--fit", v))]),
    (["--tolerance", "5", "T5", "20"], [
        (2, "a tolerance of 5 mm is outside 0.001 to 1 mm, the finest and the coarsest facets: "
            f"give 0.001 to {NUMBER} mm", lambda a, v: with_option(a, "--tolerance", v))]),
    (["--tolerance", "1e-300", "T5", "20"], [
        (2, f"give {NUMBER} to 1 mm", lambda a, v: with_option(a, "--tolerance", v))]),
    (["T5", "10000"], [
        (1, "cannot build T5 with 10000 teeth: it would be 15919.49 mm across, more than the "
            f"2000 mm a printable pulley may be: give at most {NUMBER} teeth", with_teeth)]),
    (["--flanges", "0", "T2.5", "2000000000"], [
        (1, f"across, more than the 2000 mm a printable pulley may be: give at most {NUMBER} teeth",
         with_teeth)]),
    (["--set-screw", "M5", "T2.5", "10"], [
        (1, "a bore of 3 mm leaves a wall of 3 mm under the M5 set screw, which needs 5 mm: "
            f"give an M{NUMBER} set screw or none", lambda a, v: with_option(a, "--set-screw",
                                                                         f"M{v}"))]),
    (["--set-screw", "M4", "T2.5", "10"], [
        (1, f"which needs 4 mm: give an M{NUMBER} set screw or none",
         lambda a, v: with_option(a, "--set-screw", f"M{v}"))]),
    (["--set-screw", "M4", "--bore", "4", "T2.5", "12"], [  # standing on the flange's foot
        (1, f"which needs 4 mm: give a hub of {NUMBER} mm or more, an M3 set screw or none",
         lambda a, v: with_option(a, "--hub", f"{v}:10"))]),
    # How the hub holds the shaft: each refusal's value taken in turn builds the part.
    (["--bore", "8", "--key", "T5", "30"], [
        (1, f"not narrower than the keyway \\(2 mm\\): give a keyed bore of {NUMBER} mm or more",
         lambda a, v: with_option(a, "--bore", v)),
        (1, f"under the M3 set screw, which needs 3 mm: give a bore up to 7.21 mm, a hub of "
            f"{NUMBER} mm or more", lambda a, v: with_option(a, "--hub", f"{v}:10"))]),
    (["--nut", "T2.5", "10"], [
        (1, f"does not fit between the bore and the hub's outside: give a hub of {NUMBER} mm",
         lambda a, v: with_option(a, "--hub", f"{v}:8")),
        (1, f"which needs 4.02 mm of straight hub: give a hub {NUMBER} mm long or more",
         lambda a, v: with_option(a, "--hub", f"{a[a.index('--hub') + 1].split(':')[0]}:{v}")),
        (1, f"reaches below the straight hub, which it needs 6.53 mm long: give a hub {NUMBER} mm "
            "long or more",
         lambda a, v: with_option(a, "--hub", f"{a[a.index('--hub') + 1].split(':')[0]}:{v}"))]),
    (["--bore", "5", "--flat", "4.5", "--set-screws", "2", "--nut", "--hub", "13:12", "T5", "20"], [
        (1, f"the pockets of 2 M3 nuts meet in the hub: give a hub of {NUMBER} mm or more",
         lambda a, v: with_option(a, "--hub", f"{v}:12"))]),
    (["--bore", "5", "--flat", "3", "--set-screws", "2", "T5", "20"], [
        (1, f"meet one another or the keyway or flat in a bore of 5 mm: give fewer set screws "
            f"\\(at most {NUMBER}\\)", lambda a, v: with_option(a, "--set-screws", v))]),
    (["--nut", "--hub", "13:5", "T5", "20"], [
        (1, f"reaches below the straight hub, which it needs 6.53 mm long: give a hub {NUMBER} mm "
            "long or more", lambda a, v: with_option(a, "--hub", f"13:{v}"))]),
    (["--bore", "5", "--flat", "2.6", "--fit", "-0.3", "T5", "20"], [
        (1, f"moves the flat at 2.6 mm past the bore's axis: give a fit of {NUMBER} mm or more",
         lambda a, v: with_option(a, "--fit", v))]),
    (["--bore", "9", "--hub", "13:10", "T5", "40"], [
        (1, f"which needs 3 mm: give a bore up to {NUMBER} mm, a hub of 15 mm or more, or no set "
            "screw", lambda a, v: with_option(a, "--bore", v))]),
    (["--bore", "9", "--hub", "13:10", "T5", "40"], [
        (1, f"a hub of {NUMBER} mm or more", lambda a, v: with_option(a, "--hub", f"{v}:10"))]),
    (["--bore", "12", "T5", "10"], [
        (1, f"no material inside the root circle \\(df 12.415 mm\\): give a bore up to {NUMBER} mm",
         lambda a, v: with_option(a, "--bore", v))]),
    (["--hub", "40:10", "T5", "20"], [  # standing on the second flange's foot
        (1, f"which needs 4.02 mm of straight hub: give a hub {NUMBER} mm long or more",
         lambda a, v: with_option(a, "--hub", f"40:{v}"))]),
    (["--hub", "13:3", "T5", "20"], [
        (1, f"which needs 4.02 mm of straight hub: give a hub {NUMBER} mm long or more",
         lambda a, v: with_option(a, "--hub", f"13:{v}"))]),
    (["--flanges", "1", "--hub", "60:10", "T5", "20"], [
        (1, f"no longer than its 45-degree flare \\(16.23 mm\\): give a hub {NUMBER} mm long",
         lambda a, v: with_option(a, "--hub", f"60:{v}"))]),
    (["--flanges", "1", "--hub", "60:10", "T5", "20"], [
        (1, f", or one up to {NUMBER} mm across",
         lambda a, v: with_option(a, "--hub", f"{v}:10"))]),
    (["--bore", "1e-300", "T5", "20"], [
        (1, f"is as wide as the bore \\(0 mm\\): give a bore of {NUMBER} mm or more",
         lambda a, v: with_option(a, "--bore", v))]),
    (["--hub", "1e-300:1e-300", "T5", "20"], [(1, "is narrower than the bore", None)]),
]


def status_and_errors(program, args, work):
    """The exit status and standard error of a run whose status is to be looked at."""
    result = subprocess.run(program + args, cwd=work, capture_output=True, timeout=120)
    return result.returncode, result.stderr.decode("utf-8", "replace")


def case_hostile_values(program, work):
    """Each refusal leaves nothing behind; its remedy is accepted; memory stays bounded."""
    for request, refusals in HOSTILE:
        args = request
        for status, pattern, remedy in refusals:
            command = ["solid", "-o", "old.3mf"] + args
            expect_refusal(program, work, command, status, "", "old.3mf")
            os.remove(os.path.join(work, "old.3mf"))
            code, stderr = status_and_errors(program, command, work)
            found = re.search(pattern, stderr)
            check(code == status and found, f"{args}: exit {code}, stderr: {stderr}")
            if remedy is None:
                break
            args = remedy(args, found.group(1))
        else:
            for ext in ("3mf", "stl"):
                command = ["solid", "-o", f"fixed.{ext}"] + args
                code, stderr = status_and_errors(program, command, work)
                check(code == 0, f"{request}: the remedy {args} is refused: {stderr}")
                check(os.listdir(work) == [f"fixed.{ext}"], f"{args}: left {os.listdir(work)}")
                os.remove(os.path.join(work, f"fixed.{ext}"))
    # A generous bound that catches a runaway allocation, not a speed target.
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    check(peak < 1024 * 1024, f"a run took {peak} KiB")


# Built all the same, with a warning and the value that meets it. Each row: the request, the
# warning (a pattern whose group is the value offered) and how to give that value; the request
# with it is built without that warning.
WARNINGS = [
    (["--bore", "5", "T2.5", "10"],
     f"the wall from the bore to the groove floor is 0.43 mm, less than the minimum wall of 1.2 "
     f"mm: give a bore up to {NUMBER} mm", lambda a, v: with_option(a, "--bore", v)),
    (["--hub", "5:8", "--set-screw", "none", "T2.5", "10"],
     f"the hub's wall is 1 mm, less than the minimum wall of 1.2 mm: give a hub of {NUMBER} mm",
     lambda a, v: with_option(a, "--hub", f"{v}:8")),
    (["--min-wall", "5", "T5", "20"],
     f"the hub's wall is 4 mm, less than the minimum wall of 5 mm: give a hub of {NUMBER} mm",
     lambda a, v: with_option(a, "--hub", f"{v}:10")),
    (["--bore", "5", "--flat", "4.5", "--nut", "--hub", "13:12", "T5", "20"],
     f"the M3 nut's pocket leaves 0.52 mm of wall to the bore and to the hub's outside, less than "
     f"the minimum wall of 1.2 mm: give a hub of {NUMBER} mm or more",
     lambda a, v: with_option(a, "--hub", f"{v}:12")),
    (["--min-wall", "20", "--no-hub", "T5", "20"],
     f"the wall from the bore to the groove floor is 11.67 mm, less than the minimum wall of 20 "
     f"mm: give a minimum wall of {NUMBER} mm or less", lambda a, v: with_option(a, "--min-wall", v)),
    (["--flanges", "1", "T10", "80"],
     f"its flange diameter of 260.65 mm is larger than most print beds \\(250 mm\\): give "
     f"{NUMBER} teeth or fewer", with_teeth),
    (["--flanges", "0", "--no-hub", "T10", "80"],
     f"its diameter of 252.65 mm is larger than most print beds \\(250 mm\\): give {NUMBER} "
     "teeth or fewer", with_teeth),
]


def case_warnings(program, work):
    for args, pattern, remedy in WARNINGS:
        code, stderr = status_and_errors(program, ["solid", "-o", "w.stl"] + args, work)
        found = re.search("tandrel-calc: warning: " + pattern + ".*; built all the same", stderr)
        check(code == 0 and found, f"{args}: exit {code}, stderr: {stderr}")
        fixed = remedy(args, found.group(1))
        code, stderr = status_and_errors(program, ["solid", "-o", "w.stl"] + fixed, work)
        kind = pattern[:25]
        check(code == 0 and kind not in stderr, f"the remedy {fixed}: exit {code}, {stderr}")
    os.remove(os.path.join(work, "w.stl"))
    # The same warning in Chinese, its numbers as in English.
    result = subprocess.run(program + ["solid", "-o", "w.stl", "--bore", "5", "T2.5", "10"],
                            cwd=work, capture_output=True, timeout=120,
                            env=dict(os.environ, LC_ALL="zh_CN.UTF-8"))
    stderr = result.stderr.decode("utf-8", "replace")
    check("孔到槽底的壁厚为 0.43 毫米，小于最小壁厚 1.2 毫米：请给出不超过 3.45 毫米的孔径" in stderr,
          f"zh: {stderr}")


def case_help(program, work):
    out, _ = run(program, ["solid", "--help"], work)
    text = out.decode()
    for part in ("usage: tandrel-calc solid", "Example:", "Exit status, the same for every command", "tap drill",
                 "T5    belts 10->15", "FILE.step", "STEP (AP214, millimetres)", "B-spline",
                 "--key ", "--flat F", "--set-screws N", "--nut ", "--min-wall MM",
                 "--bore 10 --key --set-screws 2 --nut"):
        check(part in text, f"solid --help lacks '{part}'")
    out, _ = run(program, ["--help"], work)
    check("\n  solid " in out.decode(), "tandrel-calc --help does not list solid")


CASES = {
    "help": case_help,
    "geometry_and_admesh": case_geometry_and_admesh,
    "prusa_slicer": case_prusa_slicer,
    "openscad_union": case_openscad_union,
    "refusals": case_refusals,
    "hub_fixing_admesh": case_hub_fixing_admesh,
    "bore_shape_volumes": case_bore_shape_volumes,
    "warnings": case_warnings,
    "hostile_values": case_hostile_values,
    "freecad_step": case_freecad_step,
}


def main():
    return run_cases(CASES, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
