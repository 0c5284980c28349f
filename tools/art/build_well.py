#!/usr/bin/env python3
"""Draws the street's well with its bucket and the water vat beside it.

Run from the repository root:  python3 tools/art/build_well.py
Writes content/art/longscene/well/*.svg, well_rope.json (the bucket on its rope, a skeleton),
layout.json (sizes, read by tools/scenes/street_well.py) and content/art/props/well/*.svg.
Nothing is random.
"""

import glob
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet, circle, darken, ellipse, lighten, line_path, n, path, rrect_d  # noqa: E402
from interior_kit import STONES, WOOD, WOOD_DARK, WOOD_LIGHT  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "longscene", "well")
PROPS_DIR = os.path.join("content", "art", "props", "well")
FOLDER = "art/longscene/well/"
ROOF = "#D9483B"
WATER = "#6FB8E0"
METAL = "#8E9AA6"


def write(sheet, directory, name, w, h, bottom=False):
    """Writes the sheet as a picture of w x h world units, centred on the origin (or standing on
    it: its bottom edge at the origin)."""
    y0 = -h * PX if bottom else -h / 2 * PX
    sheet.write(os.path.join(directory, name), (-w / 2 * PX, y0, w / 2 * PX, y0 + h * PX))


def stones(sheet, x0, y0, x1, y1, rows):
    """A wall of rounded stones between the px corners."""
    sheet.add(path(rrect_d(x0, y0, x1 - x0, y1 - y0, 14), STONES[2]), (x0, y0, x1, y1))
    step = (y1 - y0) / rows
    for r in range(rows):
        count = 5 + (r % 2)
        width = (x1 - x0) / count
        for k in range(count):
            cx = x0 + (k + 0.5 + (0.25 if r % 2 else 0)) * width
            if cx > x1 - 10:
                continue
            cy = y0 + (r + 0.5) * step
            sheet.add(ellipse(cx, cy, width / 2 - 4, step / 2 - 3, STONES[(r + k) % len(STONES)], "t"),
                      (cx - width / 2, cy - step / 2, cx + width / 2, cy + step / 2))


def well(spec):
    w, h, wall = 2.4, 3.4, 1.1
    back = Sheet()
    x = w / 2 * PX - 10
    top = -h / 2 * PX
    for side in (-1, 1):
        back.add(path(rrect_d(side * (x - 20) - 10, top + 60, 20, h * PX - 120, 6), dgrad(back, WOOD_LIGHT, WOOD)),
                 (side * x - 30, top, side * x + 30, h * 50))
    back.add(path("M%s,%sL0,%sL%s,%sZ" % (n(-x - 20), n(top + 80), n(top + 4), n(x + 20), n(top + 80)),
                  dgrad(back, lighten(ROOF, 0.2), ROOF)), (-x - 20, top, x + 20, top + 80))
    back.add(path(rrect_d(-x + 30, top + 96, 2 * x - 60, 22, 11), WOOD_DARK), (-x, top + 96, x, top + 118))
    back.add(circle(x - 16, top + 107, 16, METAL, "t"), (x - 32, top + 91, x, top + 123))
    back.add(path(rrect_d(-x + 20, h / 2 * PX - wall * PX - 16, 2 * x - 40, 30, 12), "#3B4A5A"),
             (-x, h * 50 - wall * PX - 16, x, h * 50 - wall * PX + 14))
    write(back, OUT_DIR, "well_back.svg", w, h)
    front = Sheet()
    stones(front, -x, h / 2 * PX - wall * PX, x, h / 2 * PX - 4, 3)
    front.add(path(rrect_d(-x - 6, h / 2 * PX - wall * PX - 12, 2 * x + 12, 20, 10), lighten(STONES[0], 0.1)),
              (-x, h * 50 - wall * PX - 12, x, h * 50 - wall * PX + 8))
    write(front, OUT_DIR, "well_front.svg", w, h)
    spec["well"] = {"width": w, "height": h, "rimY": round(-h / 2 + wall, 3), "winchY": round(-(top + 107) / PX, 3)}


def bucket(sheet, full):
    """The wooden bucket with its iron hoops and handle, 0.8 wide, standing on the origin."""
    x0, x1, top = -38, 38, -70
    sheet.add(path("M%s,%sQ0,%s %s,%s" % (n(x0 + 4), n(top), n(top - 60), n(x1 - 4), n(top)), "none", "o",
                   ' stroke-width="7"'), (x0, top - 60, x1, top))
    body = "M%s,%sL%s,-4Q0,2 %s,-4L%s,%sZ" % (n(x0), n(top), n(x0 + 8), n(x1 - 8), n(x1), n(top))
    sheet.add(path(body, dgrad(sheet, WOOD_LIGHT, WOOD)), (x0, top, x1, 0))
    for y in (top + 14, -16):
        sheet.add(line_path("M%s,%sH%s" % (n(x0 + 3), n(y), n(x1 - 3)), METAL, 5), (x0, y - 3, x1, y + 3))
    sheet.add(ellipse(0, top, (x1 - x0) / 2, 9, WATER if full else darken(WOOD, 0.35), "t"),
              (x0, top - 9, x1, top + 9))


def rope_skeleton(spec):
    """The bucket on its rope under the winch: "DropNoWater" and "DropWithWater" lower it into the
    shaft (empty or full), "UpWater" winds it up full; 1.167 s each."""
    winch, rim = spec["well"]["winchY"], spec["well"]["rimY"]
    # The bucket's bone: hanging just under the winch, and down the shaft below the rim, where
    # the well's front hides it (the bucket reaches 0.22 above its bone and 0.62 below).
    hanging = round(winch - 0.35, 3)
    lowered = round(rim - 0.35, 3)
    doc = {
        "bones": [{"name": "root"}, {"name": "rope", "parent": "root", "y": winch},
                  {"name": "bucket", "parent": "root", "y": hanging}],
        "slots": [{"name": "rope", "bone": "rope", "attachment": "rope"},
                  {"name": "bucket", "bone": "bucket", "attachment": "bucket_full"}],
        "skins": {"default": {
            "rope": {"rope": {"picture": FOLDER + "rope.svg", "y": -0.5, "width": 0.08, "height": 1.0}},
            "bucket": {"bucket_full": {"picture": FOLDER + "rope_bucket_full.svg", "y": -0.2, "width": 0.84,
                                       "height": 0.84},
                       "bucket_empty": {"picture": FOLDER + "rope_bucket_empty.svg", "y": -0.2, "width": 0.84,
                                        "height": 0.84}}}},
        "animations": {},
    }
    for name, attachment, start, end in (("DropWithWater", "bucket_full", hanging, lowered),
                                         ("DropNoWater", "bucket_empty", hanging, lowered),
                                         ("UpWater", "bucket_full", lowered, hanging)):
        doc["animations"][name] = {
            "duration": 1.167,
            "bones": {"bucket": {"translate": [{"time": 0, "y": round(start, 3)}, {"time": 1.167, "y": round(end, 3)}]},
                      "rope": {"scale": [{"time": 0, "y": round(winch - start, 3)},
                                         {"time": 1.167, "y": round(winch - end, 3)}]}},
            "slots": {"bucket": {"attachment": [{"time": 0, "name": attachment}]}}}
    with open(os.path.join(OUT_DIR, "well_rope.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    rope = Sheet()
    rope.add(path(rrect_d(-3, -50, 6, 100, 3), "#B08A5A"), (-4, -50, 4, 50))
    rope.write(os.path.join(OUT_DIR, "rope.svg"), (-4, -50, 4, 50))
    for full in (True, False):
        b = Sheet()
        bucket(b, full)
        b.write(os.path.join(OUT_DIR, "rope_bucket_%s.svg" % ("full" if full else "empty")), (-42, -80, 42, 4))


def vat(spec):
    """A stone water trough: its inside, its low front (drawn over the water's foot) and the water,
    whose surface shows above the front as it rises."""
    w, h = 2.8, 1.2
    x = w / 2 * PX - 6
    front_top = 0.0  # local y of the front's top edge
    back = Sheet()
    back.add(path(rrect_d(-x, -h / 2 * PX, 2 * x, h * PX - 10, 16), darken(STONES[3], 0.35)), (-x, -h * 50, x, h * 50))
    back.add(path(rrect_d(-x + 14, -h / 2 * PX + 14, 2 * x - 28, h * PX - 40, 10), darken(STONES[3], 0.5)),
             (-x, -h * 50, x, h * 50))
    write(back, OUT_DIR, "vat_back.svg", w, h)
    front = Sheet()
    stones(front, -x, -front_top * PX, x, h / 2 * PX - 6, 2)
    front.add(path(rrect_d(-x - 4, -front_top * PX, 2 * x + 8, 16, 8), lighten(STONES[0], 0.1)),
              (-x, -front_top * PX, x, -front_top * PX + 16))
    write(front, OUT_DIR, "vat_front.svg", w, h)
    water = Sheet()
    water.add(path(rrect_d(-50, -10, 100, 20, 8), WATER), (-50, -10, 50, 10))
    water.add(line_path("M-40,-6H40", "#BFE3F2", 3), (-40, -8, 40, -4))
    water.write(os.path.join(OUT_DIR, "vat_water.svg"), (-50, -10, 50, 10))
    # The water rises from just under the front's top edge, so its first bucket already shows.
    spec["vat"] = {"width": w, "height": h, "waterBottom": round(front_top - 0.02, 3)}


def main():
    for folder in (OUT_DIR, PROPS_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*")):
            os.remove(old)
    spec = {}
    well(spec)
    rope_skeleton(spec)
    vat(spec)
    for full in (False, True):
        b = Sheet()
        bucket(b, full)
        write(b, PROPS_DIR, "bucket_water.svg" if full else "bucket.svg", 0.84, 1.4, bottom=True)
    doc = {"note": "sizes in world units; rimY, winchY and waterBottom: local y from the picture centre",
           "pieces": spec}
    with open(os.path.join(OUT_DIR, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
