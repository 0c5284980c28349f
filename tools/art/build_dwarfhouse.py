#!/usr/bin/env python3
"""Draws the dwarfs' house (scene 2): its backdrop, furniture and props, and writes the layouts.

Run from the repository root:  python3 tools/art/build_dwarfhouse.py
Writes content/art/dwarfhouse/*.svg, content/art/dwarfhouse/furniture/*.svg,
content/art/dwarfhouse/layout.json, content/art/props/dwarfhouse/*.svg and
content/art/props/dwarfhouse/props.json. Every random choice comes from fixed seeds, so the
output is the same on every run.
"""

import glob
import json
import os
import re
import sys
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet  # noqa: E402
import dwarfhouse_room as room  # noqa: E402
import dwarfhouse_furniture as furniture  # noqa: E402
import dwarfhouse_props as props  # noqa: E402
from dwarfhouse_plan import (DOOR, FLOOR_BOTTOM, HALF, STAND_BACK, STAND_FRONT, TOP, WALL_BASE,  # noqa: E402
                             WIDTH, ZONES)

OUT_DIR = os.path.join("content", "art", "dwarfhouse")
PROPS_DIR = os.path.join("content", "art", "props", "dwarfhouse")
TILES = 7  # wall and floor are cut into this many nearly equal tiles
SHIFT = 2.2  # how far (world units) a tile join may move to miss see-through elements
OVERLAP = 0.03  # world units each tile reaches into its neighbours, against hairline seams
MAX_PIECE = 20.5  # widest decoration piece, world units
BANDS = {"wall": 1, "middle": 2, "floor": 3, "near": 4}


class Layout:
    def __init__(self):
        self.pieces = []

    def put(self, sheet, name, box_px, band, order, **extra):
        """Write one piece and record it; box in picture pixels (x0, y0, x1, y1)."""
        sheet.write(os.path.join(OUT_DIR, name), box_px)
        x0, y0, x1, y1 = box_px
        entry = {
            "file": name,
            "x": round((x0 + x1) / 2 / PX, 4),
            "y": round(-(y0 + y1) / 2 / PX, 4),
            "width": round((x1 - x0) / PX, 4),
            "height": round((y1 - y0) / PX, 4),
            "band": BANDS[band],
            "order": BANDS[band] * 100 + order,
        }
        entry.update(extra)
        self.pieces.append(entry)


def soft_spans(sheet):
    """x spans (px) of the see-through elements: where two overlapping tiles would darken twice."""
    soft_defs = {gid for gid, d in sheet.defs.items() if "opacity" in d}
    spans = []
    for svg, bb in sheet.items:
        if "opacity" in svg or any(g in soft_defs for g in re.findall(r"url\(#([\w-]+)\)", svg)):
            spans.append((bb[0], bb[2]))
    return spans


def tile_edges(sheet):
    """TILES nearly equal tiles whose joins avoid see-through elements (searching up to SHIFT units)."""
    step = WIDTH / TILES
    spans = soft_spans(sheet)
    margin = (OVERLAP + 0.02) * PX
    edges = [-HALF]
    for i in range(1, TILES):
        nominal = -HALF + i * step
        best = nominal
        for k in range(int(SHIFT / 0.05) + 1):
            hits = []
            for cand in (nominal + k * 0.05, nominal - k * 0.05):
                cx = cand * PX
                if not any(a - margin < cx < b + margin for a, b in spans):
                    hits.append(cand)
            if hits:
                best = hits[0]
                break
        else:
            print("note: tile join near %.2f crosses a see-through element" % nominal, file=sys.stderr)
        edges.append(best)
    edges.append(HALF)
    return edges


def put_tiles(layout, sheet, prefix, band, y0, y1):
    edges = tile_edges(sheet)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        layout.put(sheet, "%s_%02d.svg" % (prefix, i), ((a - OVERLAP) * PX, -y1 * PX, (b + OVERLAP) * PX, -y0 * PX), band, 0)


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


def put_grouped(layout, sheet, prefix, band, order):
    for k, members in enumerate(groups(sheet)):
        sub = Sheet()
        sub.defs = sheet.defs
        sub.items = [sheet.items[i] for i in members]
        layout.put(sub, "%s_%02d.svg" % (prefix, k), sub.bounds(), band, order)


def check(pieces, files):
    """Fails loudly when a piece is too big, a continuous band leaves a gap or a file is broken."""
    problems = []
    for p in pieces:
        if p["width"] * PX > 4096 or p["height"] * PX > 4096:
            problems.append("%s is %.0f x %.0f px, over 4096" % (p["file"], p["width"] * PX, p["height"] * PX))
        if p["width"] > MAX_PIECE + 0.2:
            problems.append("%s is %.2f units wide" % (p["file"], p["width"]))
    for band in (BANDS["wall"], BANDS["floor"]):
        spans = sorted((p["x"] - p["width"] / 2, p["x"] + p["width"] / 2) for p in pieces if p["band"] == band)
        reach = -HALF
        for a, b in spans:
            if a > reach + 1e-6:
                problems.append("band %d has a gap from %.3f to %.3f" % (band, reach, a))
            reach = max(reach, b)
        if reach < HALF - 1e-6:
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


def main():
    for folder in (OUT_DIR, os.path.join(OUT_DIR, "furniture"), PROPS_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*.svg")):
            os.remove(old)
    layout = Layout()
    put_tiles(layout, room.wall_sheet(), "wall", "wall", WALL_BASE - 0.32, TOP)
    put_grouped(layout, room.decor_sheet(), "decor", "middle", 0)
    put_tiles(layout, room.floor_sheet(), "floor", "floor", FLOOR_BOTTOM, WALL_BASE + 0.06)
    put_grouped(layout, room.near_sheet(), "near", "near", 0)
    door_files = {}
    for look, open_ in (("closed", False), ("open", True)):
        sheet = Sheet()
        room.front_door(sheet, open_)
        name = "door_front.svg" if not open_ else "door_front_open.svg"
        bb = sheet.bounds()
        door_files[look] = name
        if not open_:
            layout.put(sheet, name, bb, "near", 50, role="door")
        else:
            sheet.write(os.path.join(OUT_DIR, name), bb)
            door_open_box = bb

    placed = furniture.build(OUT_DIR)
    prop_list = props.build(PROPS_DIR)

    files = glob.glob(os.path.join(OUT_DIR, "*.svg")) + glob.glob(os.path.join(OUT_DIR, "furniture", "*.svg")) + \
        glob.glob(os.path.join(PROPS_DIR, "*.svg"))
    check(layout.pieces, files)
    doc = {
        "room": "dwarfhouse",
        "scene": 2,
        "units": "world units; x and y are the centre of each picture, y up",
        "pixelsPerUnit": PX,
        "width": WIDTH,
        "xRange": [-HALF, HALF],
        "camera": {"restY": 5.4, "trayOpenY": 3.31, "halfHeight": 5.4, "drawnY": [FLOOR_BOTTOM, TOP],
                   "note": "framed like the long street: the room camera rests at y 5.4 (view 0 to 10.8) and "
                           "sits at 3.31 while the character tray is open (view -2.09 to 8.71); the floor is the "
                           "bottom third; a scene whose camera rests at y 0 subtracts 5.4 from every y here"},
        "sortingLayer": "Background",
        "bands": BANDS,
        "bandsNote": "wall: walls, windows, beams and ceiling; middle: things fixed on the wall; floor: boards "
                     "and rugs; near: fixed things standing on the floor against the wall, and the door",
        "orderRule": "order = band * 100 + order within band; draw lower orders first, and pieces of equal "
                     "order in list order",
        "floor": {"standFrom": STAND_FRONT, "standTo": STAND_BACK, "backEdge": WALL_BASE, "groundBottom": FLOOR_BOTTOM},
        "zones": [{"name": z, "from": round(a, 4), "to": round(b, 4)} for z, a, b, _ in ZONES],
        "exitsNote": "x, sill, width and height give the doorway (world units); the door picture is the piece "
                     "with the same file and role door; openFile is the same doorway standing open, drawn at "
                     "openX, openY with openWidth x openHeight",
        "exits": [{"name": "front_door", "x": DOOR["x"], "sill": DOOR["sill"], "width": DOOR["w"], "height": DOOR["h"],
                   "centreY": round(DOOR["sill"] + DOOR["h"] / 2, 4), "scene": 1, "file": door_files["closed"],
                   "openFile": door_files["open"],
                   "openX": round((door_open_box[0] + door_open_box[2]) / 2 / PX, 4),
                   "openY": round(-(door_open_box[1] + door_open_box[3]) / 2 / PX, 4),
                   "openWidth": round((door_open_box[2] - door_open_box[0]) / PX, 4),
                   "openHeight": round((door_open_box[3] - door_open_box[1]) / PX, 4)}],
        "wallSurfacesNote": "shelves that belong to the backdrop, where the room may put a base: the surface "
                            "line y (world) and its usable x range",
        "wallSurfaces": room.wall_surfaces(),
        "furnitureNote": furniture.NOTE,
        "furniture": placed,
        "pieces": layout.pieces,
    }
    with open(os.path.join(OUT_DIR, "layout.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
    with open(os.path.join(PROPS_DIR, "props.json"), "w") as fh:
        json.dump({"units": "world units; each picture is drawn at 100 px per unit",
                   "note": props.NOTE, "props": prop_list}, fh, indent=1)
        fh.write("\n")
    total = sum(os.path.getsize(f) for f in files)
    print("%d pieces, %d furniture pictures, %d props, %d files, %.1f MB of SVG" % (
        len(layout.pieces), len(glob.glob(os.path.join(OUT_DIR, "furniture", "*.svg"))), len(prop_list), len(files),
        total / 1e6))


if __name__ == "__main__":
    main()
