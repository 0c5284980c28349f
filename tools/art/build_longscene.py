#!/usr/bin/env python3
"""Draws the long street's room art and writes its layout.

Run from the repository root:  python3 tools/art/build_longscene.py
Writes content/art/longscene/*.svg and content/art/longscene/layout.json. Every random choice
comes from fixed seeds, so the output is the same on every run.
"""

import glob
import json
import os
import sys
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX  # noqa: E402
from interior_layout import piece_entry  # noqa: E402
import street_ground as ground  # noqa: E402
import scenery_kit as kit  # noqa: E402
import street_scenery as scenery  # noqa: E402
from street_plan import DOORS, HALF, PLACES, POND, WIDTH, ZONES  # noqa: E402

OUT_DIR = os.path.join("content", "art", "longscene")
TILES = 21  # ground and far scenery are cut into this many equal tiles
OVERLAP = 0.03  # world units each tile reaches into its neighbours, against hairline seams
MAX_PIECE = 20.5  # widest middle or near piece, world units
BANDS = {"sky": 0, "far": 1, "middle": 2, "near": 3, "floor": 4}


class Layout:
    def __init__(self):
        self.pieces = []

    def put(self, sheet, name, box_px, band, order, **extra):
        """Write one piece and record it; box in picture pixels (x0, y0, x1, y1)."""
        size = sheet.write(os.path.join(OUT_DIR, name), box_px)
        self.pieces.append(piece_entry(name, box_px, BANDS[band], order, extra))
        return size


def tile_edges():
    step = WIDTH / TILES
    return [(-HALF + i * step, -HALF + (i + 1) * step) for i in range(TILES)]


def put_tiles(layout, sheet, prefix, band, order, y0=None, y1=None):
    for i, (a, b) in enumerate(tile_edges()):
        a -= OVERLAP
        b += OVERLAP
        bb = sheet.bounds(a * PX, b * PX)
        top = bb[1] if y1 is None else -y1 * PX
        bottom = bb[3] if y0 is None else -y0 * PX
        layout.put(sheet, "%s_%02d.svg" % (prefix, i), (a * PX, top, b * PX, bottom), band, order)


def clusters(sheet, gap=0.3):
    """Runs of x where the sheet has something drawn, split into pieces no wider than MAX_PIECE."""
    spans = sorted((bb[0], bb[2]) for _, bb in sheet.items)
    runs = []
    for a, b in spans:
        if runs and a <= runs[-1][1] + gap * PX:
            runs[-1][1] = max(runs[-1][1], b)
        else:
            runs.append([a, b])
    pieces = []
    for a, b in runs:
        count = int((b - a) / (MAX_PIECE * PX)) + 1
        step = (b - a) / count
        for k in range(count):
            pieces.append((a + k * step - (OVERLAP * PX if k else 0),
                           a + (k + 1) * step + (OVERLAP * PX if k < count - 1 else 0)))
    return pieces


def put_clustered(layout, sheet, prefix, band, order):
    for i, (a, b) in enumerate(clusters(sheet)):
        bb = sheet.bounds(a, b)
        layout.put(sheet, "%s_%02d.svg" % (prefix, i), (a, bb[1], b, bb[3]), band, order)


def check(pieces):
    """Fails loudly when a piece is too wide or a continuous band leaves a gap."""
    problems = []
    for p in pieces:
        if not p.get("stretch") and (p["width"] * PX > 4096 or p["height"] * PX > 4096):
            problems.append("%s is %.0f x %.0f px, over 4096" % (p["file"], p["width"] * PX, p["height"] * PX))
    for band in (0, 1, 4):
        spans = sorted((p["x"] - p["width"] / 2, p["x"] + p["width"] / 2) for p in pieces
                       if p["band"] == band and p.get("stretch", band != 0))
        reach = -HALF
        for a, b in spans:
            if a > reach + 1e-6:
                problems.append("band %d has a gap from %.3f to %.3f" % (band, reach, a))
            reach = max(reach, b)
        if reach < HALF - 1e-6:
            problems.append("band %d stops at %.3f" % (band, reach))
    for p in pieces:
        try:
            ElementTree.parse(os.path.join(OUT_DIR, p["file"]))
        except ElementTree.ParseError as err:
            problems.append("%s is not well-formed: %s" % (p["file"], err))
    for msg in problems:
        print("layout problem:", msg, file=sys.stderr)
    if problems:
        sys.exit(1)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for old in glob.glob(os.path.join(OUT_DIR, "*.svg")):
        os.remove(old)
    layout = Layout()

    sky, sky_box = ground.sky_sheet()
    sky_name = "sky.svg"
    sky.write(os.path.join(OUT_DIR, sky_name), sky_box)
    top, bottom = -sky_box[1] / PX, -sky_box[3] / PX
    layout.pieces.append({"file": sky_name, "x": 0.0, "y": round((top + bottom) / 2, 4),
                          "width": round(WIDTH + 2 * OVERLAP, 4), "height": round(top - bottom, 4),
                          "band": 0, "order": 0, "stretch": True})

    clouds = [ground.cloud_sheet(seed) for seed in (1, 2, 3, 4)]
    for k, (sheet, box) in enumerate(clouds):
        sheet.write(os.path.join(OUT_DIR, "cloud_%d.svg" % k), box)
    cx = -HALF + 4
    k = 0
    while cx < HALF:
        sheet, box = clouds[k % 4]
        w = (box[2] - box[0]) / PX
        h = (box[3] - box[1]) / PX
        cy = 8.6 + ((k * 37) % 11) / 6.0
        layout.pieces.append({"file": "cloud_%d.svg" % (k % 4), "x": round(cx, 4), "y": round(cy, 4),
                              "width": round(w, 4), "height": round(h, 4), "band": 0, "order": 1})
        cx += 11 + (k * 53) % 9
        k += 1

    put_tiles(layout, ground.far_sheet(), "far", "far", 0)

    middle, near, doors = scenery.build()
    put_clustered(layout, middle, "middle", "middle", 0)
    for sheet, name, box in doors:
        layout.put(sheet, name, box, "middle", 50, role="door")
    put_clustered(layout, near, "near", "near", 0)

    put_tiles(layout, ground.floor_sheet(scenery.floor_extras), "floor", "floor", 0, ground.GROUND_BOTTOM, 4.05)

    check(layout.pieces)
    doc = {
        "room": "longscene",
        "units": "world units; x and y are the centre of each picture, y up",
        "pixelsPerUnit": PX,
        "width": WIDTH,
        "xRange": [-HALF, HALF],
        "camera": {"restY": 5.4, "trayOpenY": 3.31, "halfHeight": 5.4,
                   "drawnY": [ground.GROUND_BOTTOM, 11.2],
                   "note": "the room camera rests at y 5.4 (view 0 to 10.8) and sits at 3.31 while the "
                           "character tray is open (view -2.09 to 8.71); a scene whose camera rests at "
                           "y 0 subtracts 5.4 from every y here"},
        "sortingLayer": "Background",
        "bands": {"sky": 0, "far": 1, "middle": 2, "near": 3, "floor": 4},
        "orderRule": "order = band * 100 + order within band; draw lower orders first, and pieces of "
                     "equal order in list order",
        "floor": {"standFrom": ground.PATH_FRONT, "standTo": ground.PATH_BACK,
                  "backEdge": 3.5, "groundBottom": ground.GROUND_BOTTOM},
        "places": [{"index": i, "name": name, "x": x} for i, (name, x) in enumerate(PLACES)],
        "doorsNote": "x, sill, width and height give the doorway (world units); the door picture "
                     "is the piece with the same file and role door, drawn over its house",
        "doors": [{"name": name, "x": d["x"], "sill": d["sill"], "width": d["w"], "height": d["h"],
                   "centreY": round(d["sill"] + d["h"] / 2, 4), "scene": d["scene"],
                   "file": scenery.DOOR_FILES[name]} for name, d in DOORS.items()],
        "pond": {"x0": POND["x0"], "x1": POND["x1"], "waterFront": POND["front"], "waterBack": POND["back"]},
        "zones": [{"name": z, "from": round(a, 4), "to": round(b, 4)} for z, a, b in ZONES],
        "chimneys": [{"x": x, "y": y} for x, y in sorted(set(kit.CHIMNEY_TOPS))],
        "pieces": layout.pieces,
    }
    with open(os.path.join(OUT_DIR, "layout.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
    total = sum(os.path.getsize(p) for p in glob.glob(os.path.join(OUT_DIR, "*.svg")))
    print("%d pieces, %d files, %.1f MB of SVG" % (len(layout.pieces), len(glob.glob(os.path.join(OUT_DIR, "*.svg"))),
                                                   total / 1e6))


if __name__ == "__main__":
    main()
