"""The parts every room's backdrop builder shares: pieces written as SVG files and recorded for
the layout, wall and floor cut into tiles whose joins miss see-through elements, decorations
grouped into pieces that never draw an element twice, and the checks of a finished layout.
"""

import glob
import json
import os
import re
import sys
from xml.etree import ElementTree

from svgkit import PX, Sheet

SHIFT = 2.2  # how far (world units) a tile join may move to miss see-through elements
OVERLAP = 0.03  # world units each tile reaches into its neighbours, against hairline seams
MAX_PIECE = 20.5  # widest decoration piece, world units
BANDS = {"wall": 1, "middle": 2, "floor": 3, "near": 4}


def snap(box_px):
    """A picture box rounded to the 0.1 px the SVG's size is written with, so layout and file agree."""
    return tuple(round(v, 1) for v in box_px)


def piece_entry(name, box_px, band, order, extra):
    """A backdrop piece's entry in a layout.json: picture `name` over box_px (x0, y0, x1, y1, picture
    pixels) placed in world units, drawn in band number `band` at `order` within it."""
    x0, y0, x1, y1 = box_px
    entry = {
        "file": name,
        "x": round((x0 + x1) / 2 / PX, 4),
        "y": round(-(y0 + y1) / 2 / PX, 4),
        "width": round((x1 - x0) / PX, 4),
        "height": round((y1 - y0) / PX, 4),
        "band": band,
        "order": band * 100 + order,
    }
    entry.update(extra)
    return entry


class RoomLayout:
    """The pieces of one room `width` units wide, written into `out_dir`; its wall and floor are
    cut into `tiles` tiles. With `snap`, boxes are rounded to the 0.1 px an SVG's size is written
    with, so layout and file agree to the last digit."""

    def __init__(self, out_dir, width, tiles, snap=False):
        self.out_dir = out_dir
        self.width = width
        self.half = width / 2
        self.tiles = tiles
        self.snap = snap
        self.pieces = []

    def put(self, sheet, name, box_px, band, order, **extra):
        """Write one piece and record it; box in picture pixels (x0, y0, x1, y1)."""
        if self.snap:
            box_px = snap(box_px)
        sheet.write(os.path.join(self.out_dir, name), box_px)
        self.pieces.append(piece_entry(name, box_px, BANDS[band], order, extra))

    def tile_edges(self, sheet):
        """Nearly equal tiles whose joins avoid see-through elements (searching up to SHIFT units)."""
        step = self.width / self.tiles
        spans = soft_spans(sheet)
        margin = (OVERLAP + 0.02) * PX
        edges = [-self.half]
        for i in range(1, self.tiles):
            nominal = -self.half + i * step
            best = None
            for k in range(int(SHIFT / 0.05) + 1):
                for cand in (nominal + k * 0.05, nominal - k * 0.05):
                    if not any(a - margin < cand * PX < b + margin for a, b in spans):
                        best = cand
                        break
                if best is not None:
                    break
            if best is None:
                print("note: tile join near %.2f crosses a see-through element" % nominal, file=sys.stderr)
                best = nominal
            edges.append(best)
        edges.append(self.half)
        return edges

    def put_tiles(self, sheet, prefix, band, y0, y1):
        edges = self.tile_edges(sheet)
        for i, (a, b) in enumerate(zip(edges, edges[1:])):
            self.put(sheet, "%s_%02d.svg" % (prefix, i),
                     ((a - OVERLAP) * PX, -y1 * PX, (b + OVERLAP) * PX, -y0 * PX), band, 0)

    def put_grouped(self, sheet, prefix, band, order):
        for k, members in enumerate(groups(sheet)):
            sub = Sheet()
            sub.defs = sheet.defs
            sub.items = [sheet.items[i] for i in members]
            self.put(sub, "%s_%02d.svg" % (prefix, k), sub.bounds(), band, order)

    def check(self, files):
        """Fails loudly when a piece is too big, a continuous band leaves a gap or a file is broken."""
        problems = []
        for p in self.pieces:
            if p["width"] * PX > 4096 or p["height"] * PX > 4096:
                problems.append("%s is %.0f x %.0f px, over 4096" % (p["file"], p["width"] * PX, p["height"] * PX))
            if p["width"] > MAX_PIECE + 0.2:
                problems.append("%s is %.2f units wide" % (p["file"], p["width"]))
        for band in (BANDS["wall"], BANDS["floor"]):
            spans = sorted((p["x"] - p["width"] / 2, p["x"] + p["width"] / 2) for p in self.pieces if p["band"] == band)
            reach = -self.half
            for a, b in spans:
                if a > reach + 1e-6:
                    problems.append("band %d has a gap from %.3f to %.3f" % (band, reach, a))
                reach = max(reach, b)
            if reach < self.half - 1e-6:
                problems.append("band %d stops at %.3f" % (band, reach))
        for f in files:
            try:
                ElementTree.parse(f)
            except ElementTree.ParseError as err:
                problems.append("%s is not well-formed: %s" % (f, err))
        for msg in problems:
            print("layout problem:", msg, file=sys.stderr)
        if problems:
            sys.exit(1)


def soft_spans(sheet):
    """x spans (px) of the see-through elements: where two overlapping tiles would darken twice."""
    soft_defs = {gid for gid, d in sheet.defs.items() if "opacity" in d}
    spans = []
    for svg, bb in sheet.items:
        if "opacity" in svg or any(g in soft_defs for g in re.findall(r"url\(#([\w-]+)\)", svg)):
            spans.append((bb[0], bb[2]))
    return spans


def groups(sheet, gap=0.3):
    """The sheet's elements in groups of neighbours, none wider than about MAX_PIECE: every element
    belongs to exactly one group, so nothing is drawn twice where pieces overlap."""
    order = sorted(range(len(sheet.items)), key=lambda i: sheet.items[i][1][0])
    runs = []
    for i in order:
        a, b = sheet.items[i][1][0], sheet.items[i][1][2]
        if runs and a <= runs[-1][1] + gap * PX:
            runs[-1][1] = max(runs[-1][1], b)
            runs[-1][2].append(i)
        else:
            runs.append([a, b, [i]])
    out = []
    for a, b, members in runs:
        count = int((b - a) / (MAX_PIECE * PX * 0.9)) + 1
        step = (b - a) / count
        parts = [[] for _ in range(count)]
        for i in members:
            bb = sheet.items[i][1]
            k = min(count - 1, int(((bb[0] + bb[2]) / 2 - a) / step))
            parts[k].append(i)
        out += [sorted(p) for p in parts if p]
    return out


def write_room(out_dir, doc, files, prop_count):
    """Writes a house's layout.json and says what was made: `files` are every SVG written."""
    with open(os.path.join(out_dir, "layout.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
    total = sum(os.path.getsize(f) for f in files)
    print("%d pieces, %d furniture pictures, %d props, %d files, %.1f MB of SVG" % (
        len(doc["pieces"]), len(glob.glob(os.path.join(out_dir, "furniture", "*.svg"))), prop_count, len(files),
        total / 1e6))
