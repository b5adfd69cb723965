#!/usr/bin/env python3
"""The drawing sheets qxbatch writes as PDF, read back with poppler-utils (pdfinfo, pdftotext).

The sample branch imported at its coordinates: the plan on A3 landscape by default (A4 when
asked), its title block, its scale bar as long as its scale says (measured between the
centres of its "0" and its length), nothing written outside the border; the profile on A4
landscape, over as many sheets as its length asks at 1:500; the same bytes twice with the same
SOURCE_DATE_EPOCH.

Usage: pdf_readback.py QXBATCH EXAMPLES_FOLDER
"""
import math
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

QXBATCH, EXAMPLES = sys.argv[1], sys.argv[2]
MM = 72 / 25.4  # points per millimetre
failures = []
ENV = dict(os.environ, SOURCE_DATE_EPOCH="1700000000")  # 14/11/2023


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args, env=ENV):
    result = subprocess.run([QXBATCH, *args], capture_output=True, text=True, env=env)
    if result.returncode != 0:
        sys.exit(f"qxbatch {' '.join(args)} failed: {result.stderr}")
    return result.stdout


def info(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"Pages:\s+(\d+)", out).group(1))
    w, h = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", out).groups())
    return pages, w, h


def text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def words(pdf, page):
    """Every word with its box (points, y down) on a page."""
    html = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout
    html = re.sub(r"<!DOCTYPE[^>]*>", "", html).replace(' xmlns="http://www.w3.org/1999/xhtml"', "")
    root = ElementTree.fromstring(html)
    return [(w.text or "", float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
             float(w.get("yMax"))) for w in root.iter("word")]


def expect_sheet(pdf, what, pages, paper, landscape):
    n, w, h = info(pdf)
    long_side, short_side = {"A4": (297, 210), "A3": (420, 297)}[paper]
    size = (long_side, short_side) if landscape else (short_side, long_side)
    check(n == pages, f"{what}: {n} pages, not {pages}")
    check(abs(w - size[0] * MM) < 0.5 and abs(h - size[1] * MM) < 0.5,
          f"{what}: a page of {w} x {h} pt, not {paper} {'landscape' if landscape else 'portrait'}")
    # Nothing written outside the border: 20 mm from the left edge, 10 mm from the others.
    frame = (20 * MM, 10 * MM, w - 10 * MM, h - 10 * MM)
    for page in range(1, n + 1):
        for word, x0, y0, x1, y1 in words(pdf, page):
            check(x0 >= frame[0] - 0.5 and y0 >= frame[1] - 0.5 and x1 <= frame[2] + 0.5 and
                  y1 <= frame[3] + 0.5, f"{what} sheet {page}: '{word}' outside the border")
    return w, h


def scale_bar(pdf, page):
    """The scale 1:N written over the bar and the bar's length (its end labels' centres), pt."""
    ws = words(pdf, page)
    scale = next(int(t[2:]) for t, *_ in ws if re.fullmatch(r"1:\d+", t))
    # The bar's length is written "L m" under its right end, "0" under its left.
    for i, (t, x0, y0, x1, y1) in enumerate(ws[:-1]):
        nxt = ws[i + 1]
        if re.fullmatch(r"[\d.]+", t) and nxt[0] == "m" and abs(nxt[2] - y0) < 1:
            zero = [z for z in ws if z[0] == "0" and abs(z[2] - y0) < 1 and z[1] < x0]
            if zero:
                right = (x0 + nxt[3]) / 2
                left = (zero[-1][1] + zero[-1][3]) / 2
                return scale, float(t), right - left
    return scale, 0, 0


with tempfile.TemporaryDirectory() as folder:
    study = os.path.join(folder, "branch.qx")
    run("import", os.path.join(EXAMPLES, "branch.inp"), study, "--catalogue",
        os.path.join(EXAMPLES, "catalogue.csv"), "--min-pressure", "25")

    # --- The plan: A3 landscape, one sheet, a title block, the bar against the scale ---
    plan = os.path.join(folder, "plan.pdf")
    run("plan", study, "--pdf", plan)
    expect_sheet(plan, "plan", 1, "A3", True)
    t = text(plan, 1)
    for expected in ["ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ", "Μελέτη", "branch.qx", "Irrigation branch B",
                     "Υψόμετρο δεξαμενής", "Euro", "Ημερομηνία", "14/11/2023", "Φύλλο",
                     "1 από 1", "Διάμετροι (mm)", "Β"]:
        check(expected in t, f"plan: no '{expected}' on the sheet")
    scale, metres, length = scale_bar(plan, 1)
    check(metres > 0, "plan: no scale bar")
    check(abs(length - metres * 1000 / scale * MM) < 1.5,
          f"plan: a bar of {length:.1f} pt for {metres} m at 1:{scale}")
    check(str(scale)[0] in "125" and set(str(scale)[1:]) <= {"0"}, f"plan: 1:{scale}")

    # A4 when asked; the same bytes again with the same date.
    a4 = os.path.join(folder, "a4.pdf")
    run("plan", study, "--pdf", a4, "--paper", "A4")
    expect_sheet(a4, "plan on A4", 1, "A4", True)
    again = os.path.join(folder, "again.pdf")
    run("plan", study, "--pdf", again, "--paper", "a4")
    check(open(a4, "rb").read() == open(again, "rb").read(),
          "plan: two sheets with one SOURCE_DATE_EPOCH differ")

    # --- The profile to node 11: one A4 sheet, then at 1:500 over several ---
    profile = os.path.join(folder, "profile.pdf")
    points = os.path.join(folder, "profile.csv")
    run("profile", study, "11", "--pdf", profile, "--csv", points)
    expect_sheet(profile, "profile", 1, "A4", True)
    t = text(profile, 1)
    for expected in ["ΜΗΚΟΤΟΜΗ ΔΕΞΑΜΕΝΗ - ΚΟΜΒΟΣ 11", "Κόμβος", "Απόσταση (m)", "Εδαφος (m)",
                     "Πιεζομετρική (m)", "Σωλήνας", "μήκη 1:", "ύψη 1:", "Στάθμη αναφοράς"]:
        check(expected in t, f"profile: no '{expected}' on the sheet")
    length = float(open(points).read().strip().splitlines()[-1].split(",")[0])
    tiled = os.path.join(folder, "tiled.pdf")
    run("profile", study, "11", "--pdf", tiled, "--scale", "500")
    # By hand: A4 landscape, 297 mm less the border's 30 mm, 8 mm inside it and the band's
    # 36 mm of titles leave 223 mm of graph; the profile at 1:500 with 6 mm at each end, over
    # sheets of 223 mm overlapping by 10 mm.
    drawn = length * 1000 / 500 + 12
    sheets = math.ceil((drawn - 10) / (223 - 10))
    check(sheets > 1, "profile: the tiled case fits one sheet")
    expect_sheet(tiled, "tiled profile", sheets, "A4", True)
    check("Συνέχεια στο φύλλο 2" in text(tiled, 1), "tiled profile: no match line on sheet 1")
    check(f"{sheets} από {sheets}" in text(tiled, sheets), "tiled profile: the last sheet's number")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("PDF sheets read back as expected")
