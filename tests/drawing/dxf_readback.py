#!/usr/bin/env python3
"""The plan and the profile written as DXF by qxbatch, read back with ezdxf.

The sample branch is imported with inner points on two pipes; its plan must hold the nodes at
the .XY file's coordinates, each pipe as lines from node to node through its inner points on
the layer of its diameter, the tank and the numbers; its profile the ground, minimum level and
grade line at the points qxbatch profile --csv gives, at true size.

Usage: dxf_readback.py QXBATCH EXAMPLES_FOLDER
"""
import csv
import os
import re
import subprocess
import sys
import tempfile

import ezdxf

QXBATCH, EXAMPLES = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args):
    result = subprocess.run([QXBATCH, *args], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"qxbatch {' '.join(args)} failed: {result.stderr}")
    return result.stdout


def decoded(text):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def close(a, b, tolerance=1e-6):
    return abs(a[0] - b[0]) <= tolerance and abs(a[1] - b[1]) <= tolerance


def points(e):
    return [(p[0], p[1]) for p in e.get_points("xy")]


VERTICES = {  # pipe ID (= row) -> inner points, from its first node to its second
    "3": [(700, 25), (760, 45)],
    "11": [(700, -400), (780, -410)],
}

with tempfile.TemporaryDirectory() as folder:
    source = open(os.path.join(EXAMPLES, "branch.inp"), encoding="utf-8").read()
    section = "[VERTICES]\n" + "".join(
        f" {pipe} {x} {y}\n" for pipe, pts in VERTICES.items() for x, y in pts)
    inp = os.path.join(folder, "bent.inp")
    open(inp, "w", encoding="utf-8").write(source.replace("[END]", section + "\n[END]"))
    study = os.path.join(folder, "bent.qx")
    run("import", inp, study, "--catalogue", os.path.join(EXAMPLES, "catalogue.csv"),
        "--min-pressure", "25")

    # The independent account: the coordinates file and the pipes of the network file.
    xy = {}
    for line in open(os.path.join(folder, "bent.XY")):
        fields = line.split()
        if fields and fields[0].isdigit():
            xy[int(fields[0])] = (float(fields[1]), float(fields[2]))
    pipes = {}  # row -> (first, second)
    part = None
    for line in source.splitlines():
        if line.startswith("["):
            part = line.strip()
        elif part == "[PIPES]" and line.strip() and not line.startswith(";"):
            f = line.split()
            pipes[int(f[0])] = (int(f[1]), int(f[2]))

    # --- The plan ---
    plan = os.path.join(folder, "plan.dxf")
    run("plan", study, "--dxf", plan)
    doc = ezdxf.readfile(plan)
    check(doc.dxfversion == "AC1015", f"DXF version {doc.dxfversion}, not R2000")
    msp = doc.modelspace()
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ["QX-NODE", "QX-LABEL", "QX-TANK"]:
        check(name in layers, f"plan: no layer {name}")

    circles = msp.query("CIRCLE[layer=='QX-NODE']")
    check(len(circles) == len(xy) - 1, f"plan: {len(circles)} node marks for {len(xy) - 1} nodes")
    centres = [(c.dxf.center.x, c.dxf.center.y) for c in circles]
    for node, at in xy.items():
        if node != 1:
            check(any(close(at, c) for c in centres), f"plan: node {node} not at {at}")
    labels = {decoded(t.dxf.text) for t in msp.query("TEXT[layer=='QX-LABEL']")}
    check(labels == {str(n) for n in xy if n != 1}, f"plan: node numbers {sorted(labels)}")
    tank = msp.query("LWPOLYLINE[layer=='QX-TANK']")
    check(len(tank) == 1, f"plan: {len(tank)} tank squares")
    if tank:
        corners = points(tank[0])
        centre = (sum(p[0] for p in corners) / 4, sum(p[1] for p in corners) / 4)
        check(close(centre, xy[1]), f"plan: the tank at {centre}, not {xy[1]}")
    tank_names = [decoded(t.dxf.text) for t in msp.query("TEXT[layer=='QX-TANK']")]
    check(tank_names == ["Δεξαμενή"], f"plan: the tank's name {tank_names}")

    # Every pipe: the lines on the pipe layers chain from its first node to its second, through
    # its inner points; a split pipe's parts on two layers of diameters.
    lines = [(e.dxf.layer, points(e)) for e in msp.query("LWPOLYLINE")
             if e.dxf.layer.startswith("QX-PIPE-")]
    check(all(re.fullmatch(r"QX-PIPE-\d+(\.\d)?", layer) for layer, _ in lines),
          "plan: a pipe off a QX-PIPE-<mm> layer")
    check(len(lines) >= len(pipes), f"plan: {len(lines)} pipe lines for {len(pipes)} pipes")
    def is_node(p):
        return any(close(p, q) for q in xy.values())

    def route(start, end, depth=0):
        """The lines from start to end: one, or two meeting at a split point."""
        for layer, pts in lines:
            if not close(pts[0], start):
                continue
            if close(pts[-1], end):
                return [(layer, pts)]
            if depth == 0 and not is_node(pts[-1]):
                rest = route(pts[-1], end, 1)
                if rest:
                    return [(layer, pts)] + rest
        return None

    for row, (a, b) in pipes.items():
        used = route(xy[a], xy[b])
        check(used is not None, f"plan: pipe {row} does not run from node {a} to node {b}")
        if not used:
            continue
        chain = [p for _, pts in used for p in pts]
        for v in VERTICES.get(str(row), []):
            check(any(close(v, p) for p in chain), f"plan: pipe {row} misses its point {v}")
        check(len({layer for layer, _ in used}) == len(used),
              f"plan: pipe {row}'s parts on one layer")
        if str(row) not in VERTICES:
            check(all(len(pts) == 2 for _, pts in used),
                  f"plan: pipe {row} bends where it has no point")
    check(sum(len(route(xy[a], xy[b]) or []) for a, b in pipes.values()) == len(lines),
          "plan: pipe lines that belong to no pipe")

    # --- The profile to node 11, at true size ---
    profile = os.path.join(folder, "profile.dxf")
    points_csv = os.path.join(folder, "profile.csv")
    run("profile", study, "11", "--dxf", profile, "--csv", points_csv)
    rows = list(csv.DictReader(open(points_csv)))
    doc = ezdxf.readfile(profile)
    msp = doc.modelspace()
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ["QX-GROUND", "QX-MIN", "QX-HGL", "QX-NODE", "QX-LABEL", "QX-TANK"]:
        check(name in layers, f"profile: no layer {name}")
    for layer, column in [("QX-GROUND", "ground_m"), ("QX-MIN", "min_level_m"),
                          ("QX-HGL", "grade_line_m")]:
        found = msp.query(f"LWPOLYLINE[layer=='{layer}']")
        check(len(found) == 1, f"profile: {len(found)} lines on {layer}")
        if not found:
            continue
        expected = [(float(r["distance_m"]), float(r[column])) for r in rows if r[column]]
        got = points(found[0])
        check(len(got) == len(expected) and all(close(e, g, 6e-4) for e, g in zip(expected, got)),
              f"profile: {layer} {got} against {expected}")
    nodes = [r["node"] for r in rows if r["node"] and r["node"] != "1"]
    labels = sorted(decoded(t.dxf.text) for t in msp.query("TEXT[layer=='QX-LABEL']")
                    if not t.dxf.text.startswith("\\U+03A6"))
    check(labels == sorted(nodes), f"profile: node numbers {labels}, not {nodes}")
    # Each stretch along the ground between points that have a ground (the tank has none), at
    # true length.
    stretches = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer.startswith("QX-PIPE-")]
    pairs = [(r, s) for r, s in zip(rows, rows[1:]) if r["ground_m"] and s["ground_m"]]
    check(len(stretches) == len(pairs), f"profile: {len(stretches)} stretches of pipe")
    span = sum(points(e)[-1][0] - points(e)[0][0] for e in stretches)
    expected = sum(float(s["distance_m"]) - float(r["distance_m"]) for r, s in pairs)
    check(abs(span - expected) < 1e-3, f"profile: the pipes span {span} m, not {expected}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("DXF read back: plan and profile as expected")
