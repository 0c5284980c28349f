#!/usr/bin/env python3
"""Draws the rides and the furniture that lays characters down, and writes their descriptions.

Run from the repository root:  python3 tools/art/build_rides.py
Writes content/art/rides/*.svg and content/Prefabs2/descriptions/rides.json (then:
taletown-author prop make on that file). Deterministic: the same script gives the same files.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet, circle, darken, group, lighten, line_path, n, path, rrect_d, shadow  # noqa: E402

OUT_DIR = os.path.join("content", "art", "rides")
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "rides.json")
FIRST_PREFAB_ID = 700  # the rides' own block of template numbers

PLUM = "#5B3A6E"
PLUM_DARK = "#3E2550"
QUILT = "#7E57A8"
GOLD = "#F4C95D"


def grad(sheet, gid, top, bottom):
    return sheet.linear(gid, [(0, top), (1, bottom)])


def star_d(cx, cy, r):
    """A five-pointed star."""
    import math
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return "M" + "L".join("%s,%s" % (n(x), n(y)) for x, y in points) + "Z"


# The witch's bed: plum wood with a pointed headboard and a crescent moon, a pillow on the
# mattress; the starry quilt and the foot rail are a cover drawn over whoever lies in it.
BED_W = 480
MATTRESS_Y = -62  # where a sleeper lies, picture pixels above the foot
SLEEPER_FEET = 1.7  # world units right of the bed's middle: a sleeper turns about its feet


def witch_bed():
    s, cover = Sheet(), Sheet()
    w = BED_W
    shadow(s, 0, 0, w / 2 + 10, 14, 0.3)
    parts = []
    # the headboard: a tall pointed board at the left, with a moon in it
    hx0, hx1 = -w / 2, -w / 2 + 70
    head = "M%s,%sV%sL%s,%sL%s,%sV%sZ" % (n(hx0), n(0), n(-170), n((hx0 + hx1) / 2), n(-214), n(hx1), n(-170), n(0))
    parts.append(path(head, grad(s, "witchbed_head", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    parts.append(circle((hx0 + hx1) / 2, -150, 20, GOLD, "t"))
    parts.append(circle((hx0 + hx1) / 2 + 9, -156, 17, lighten(PLUM, 0.1)))
    # the foot board at the right, lower
    fx0, fx1 = w / 2 - 34, w / 2
    parts.append(path(rrect_d(fx0, -118, fx1 - fx0, 118, 10), grad(s, "witchbed_foot", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    parts.append(circle((fx0 + fx1) / 2, -124, 12, GOLD, "t"))
    # the frame and the mattress, a pillow at the head
    parts.append(path(rrect_d(-w / 2 + 40, -46, w - 60, 36, 8), grad(s, "witchbed_frame", PLUM, PLUM_DARK), "o"))
    parts.append(path(rrect_d(-w / 2 + 60, MATTRESS_Y - 4, w - 100, 24, 10), "#F3E9F6", "o"))
    parts.append(path(rrect_d(-w / 2 + 72, MATTRESS_Y - 40, 84, 38, 18), "#FFFFFF", "o"))
    parts.append(line_path("M%s,%sq22,-6 44,0" % (n(-w / 2 + 92), n(MATTRESS_Y - 24)), "#E4D6EA", 3))
    for x in (-w / 2 + 58, w / 2 - 40):
        parts.append(path(rrect_d(x - 8, -14, 16, 14, 4), PLUM_DARK, "o"))
    s.add(group(parts), (-w / 2 - 6, -222, w / 2 + 6, 16))
    # the cover: a starry quilt over the sleeper, hanging over the frame, and the foot rail
    cp = []
    qx0, qx1 = -w / 2 + 172, w / 2 - 36
    quilt = "M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
        n(qx0), n(MATTRESS_Y - 8), n((qx0 + qx1) / 2), n(MATTRESS_Y - 24), n(qx1), n(MATTRESS_Y - 10),
        n(qx1), n(-16), n((qx0 + qx1) / 2), n(-8), n(qx0), n(-16))
    cp.append(path(quilt, grad(cover, "witchbed_quilt", lighten(QUILT, 0.2), darken(QUILT, 0.15)), "o"))
    stars = "".join(star_d(qx0 + 26 + 44 * k, MATTRESS_Y + 14 + 16 * (k % 2), 9) for k in range(int((qx1 - qx0 - 20) / 44)))
    cp.append(path(stars, GOLD))
    cp.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(qx0 + 6), n(MATTRESS_Y - 2), n((qx0 + qx1) / 2), n(MATTRESS_Y - 16),
                                                n(qx1 - 6), n(MATTRESS_Y - 4)), lighten(QUILT, 0.5), 3))
    cp.append(path(rrect_d(fx0, -118, fx1 - fx0, 118, 10), grad(cover, "witchbed_rail", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    cp.append(circle((fx0 + fx1) / 2, -124, 12, GOLD, "t"))
    cover.add(group(cp), (qx0 - 6, MATTRESS_Y - 30, w / 2 + 6, 6))
    return s, cover


def main():
    box = (-BED_W / 2 - 8, -226, BED_W / 2 + 8, 18)
    bed, cover = witch_bed()
    bed.write(os.path.join(OUT_DIR, "witch_bed.svg"), box)
    cover.write(os.path.join(OUT_DIR, "witch_bed_cover.svg"), box)
    centre_y = (box[1] + box[3]) / 2
    foot = round(centre_y / PX, 4)  # the foot (picture y 0) below the picture's centre
    mattress = round((centre_y - MATTRESS_Y) / PX, 4)
    description = {
        "note": "The rides and the furniture that lays characters down (taletown-author prop make). Written by "
                "tools/art/build_rides.py. Coordinates are world units from each picture's centre, y up. A character "
                "in a bed lies on its line, whatever its height; the bed's cover is drawn over the sleeper.",
        "firstPrefabID": FIRST_PREFAB_ID,
        "objects": [{
            "name": "witch_bed",
            "sprite": "art/rides/witch_bed.svg",
            "foot": foot,
            "fixed": True,
            "modules": [{"type": "BedControl", "fields": {"TargetAngle": [0, 0, 90]}}],
            "parts": [{"name": "Blanket", "sprite": "art/rides/witch_bed_cover.svg", "order": 60,
                       "note": "drawn over whoever lies in the bed"}],
            "bases": [{
                "name": "bed",
                # A sleeper lies with its feet at the foot board (the base's snap point) and its
                # head on the pillow; the base reaches over the whole mattress.
                "at": [SLEEPER_FEET, mattress],
                "size": [3.8, 0.22],
                "offset": [0.1 - SLEEPER_FEET, 0.0],
                "limit": {"at": [0.1, round(mattress + 0.7, 4)], "size": [3.8, 1.4]},
                "fields": {"SnapWithHuman": True, "HumanHorizontalSnapType": "PointSnap",
                           "HumanVerticalSnapType": "PointSnap", "SnapLimit": 1},
            }],
        }],
    }
    os.makedirs(os.path.dirname(DESCRIPTION), exist_ok=True)
    with open(DESCRIPTION, "w", encoding="utf-8") as f:
        f.write(json.dumps(description, indent=1) + "\n")
    print("wrote", OUT_DIR, "and", DESCRIPTION)


if __name__ == "__main__":
    main()
