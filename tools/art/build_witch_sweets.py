#!/usr/bin/env python3
"""Draws the witch's sweets that melt in her brew, and the stand where a potion glows.

Run from the repository root:  python3 tools/art/build_witch_sweets.py
Writes content/art/props/witch_sweets/*.svg and content/art/witchhouse/sweets/*.svg with
layout.json (sizes, read by tools/scenes/witch_sweets.py). Nothing is random.
"""

import glob
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet, circle, darken, lighten, line_path, n, path, rrect_d  # noqa: E402
from interior_kit import WOOD, WOOD_LIGHT  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

PROPS_DIR = os.path.join("content", "art", "props", "witch_sweets")
OUT_DIR = os.path.join("content", "art", "witchhouse", "sweets")
PLUM = "#7B4B94"
TEAL = "#2F7F79"


def write(sheet, directory, name, w, h):
    """The sheet as a picture of w x h world units, standing on the origin (its bottom edge)."""
    sheet.write(os.path.join(directory, name), (-w / 2 * PX, -h * PX, w / 2 * PX, 0))


def candy(sheet, colour, stripe):
    """A round sweet in a twisted wrapper, lying on the origin."""
    cy = -22
    for side in (-1, 1):
        sheet.add(path("M%s,%sL%s,%sL%s,%sZ" % (n(side * 14), n(cy), n(side * 36), n(cy - 14), n(side * 36), n(cy + 14)),
                       lighten(colour, 0.3), "t"), (min(side * 14, side * 36), cy - 14, max(side * 14, side * 36), cy + 14))
    sheet.add(circle(0, cy, 18, dgrad(sheet, lighten(colour, 0.35), colour), "o"), (-18, cy - 18, 18, cy + 18))
    sheet.add(line_path("M-10,%sQ0,%s 10,%s" % (n(cy - 6), n(cy + 6), n(cy - 6)), stripe, 4), (-10, cy - 6, 10, cy + 6))
    sheet.add(circle(-7, cy - 8, 4, "#FFFFFF", None, ' fill-opacity="0.7"'), (-11, cy - 12, -3, cy - 4))


def potion_stand(spec):
    """A little round table with a velvet cushion on top where a potion is shown."""
    w, h = 1.3, 1.5
    s = Sheet()
    top = -h * PX + 30
    s.add(path(rrect_d(-10, top + 20, 20, h * PX - 40, 6), dgrad(s, WOOD_LIGHT, WOOD)), (-10, top, 10, -10))
    s.add(path("M-46,-6Q0,-26 46,-6L40,0L-40,0Z", WOOD, "o"), (-46, -26, 46, 0))
    s.add(path(rrect_d(-w / 2 * PX + 8, top, w * PX - 16, 22, 10), dgrad(s, lighten(PLUM, 0.3), PLUM)),
          (-w / 2 * PX, top, w / 2 * PX, top + 22))
    write(s, OUT_DIR, "potion_stand.svg", w, h)
    spec["potion_stand"] = {"width": w, "height": h, "top": round((h * PX - 30) / PX, 3)}


def glowing_potion():
    """A potion on the stand: the bottle shining gold with stars about it."""
    s = Sheet()
    s.add(circle(0, -48, 44, "#FFF1B8", None, ' fill-opacity="0.55"'), (-44, -92, 44, -4))
    s.add(path("M-22,-4Q-30,-30 -14,-50L-10,-74L10,-74L14,-50Q30,-30 22,-4Q0,4 -22,-4Z",
               dgrad(s, "#FFE39A", "#F4C95D")), (-30, -74, 30, 2))
    s.add(path(rrect_d(-12, -90, 24, 18, 5), "#9C6B3F", "t"), (-12, -90, 12, -72))
    for x, y in ((-34, -70), (32, -58), (-28, -22), (30, -16)):
        s.add(path("M%s,%sl4,8l8,0l-6,6l2,8l-8,-4l-8,4l2,-8l-6,-6l8,0Z" % (n(x), n(y - 10)), "#FFFFFF"),
              (x - 8, y - 10, x + 8, y + 12))
    return s


def main():
    for folder in (PROPS_DIR, OUT_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*")):
            os.remove(old)
    for name, colour, stripe in (("candy_plum", PLUM, "#F4C95D"), ("candy_teal", TEAL, "#FFF6E6"),
                                 ("candy_red", "#D9483B", "#FFFFFF")):
        c = Sheet()
        candy(c, colour, stripe)
        write(c, PROPS_DIR, name + ".svg", 0.8, 0.8)
    spec = {}
    potion_stand(spec)
    glowing_potion().write(os.path.join(OUT_DIR, "potion_glowing.svg"), (-48, -96, 48, 4))
    with open(os.path.join(OUT_DIR, "layout.json"), "w", encoding="utf-8") as f:
        json.dump({"note": "sizes in world units; top: height of the stand's top above its foot", "pieces": spec},
                  f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
