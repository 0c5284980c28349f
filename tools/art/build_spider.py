#!/usr/bin/env python3
"""Draws the witch's friendly spider, its thread and the gift bag it fishes in, and writes the
bag's description.

Run from the repository root:  python3 tools/art/build_spider.py
Writes content/art/props/spider/*.svg and content/Prefabs2/descriptions/spider.json (then:
taletown-author prop make on that file). Deterministic: the same script gives the same files.
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Sheet, circle, ellipse, group, line_path, path  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "props", "spider")
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "spider.json")
FIRST_PREFAB_ID = 900  # the spider corner's own block of template numbers
BAG_SCALE = 1.35  # the bag is drawn small and shown larger, to hold a few toys

BODY_LIGHT, BODY = "#A77BC4", "#7B4B94"
LEG = "#5B3A6E"
SACK_LIGHT, SACK = "#F4D79A", "#D9A85B"
GOLD = "#F4C95D"


def leg(x, y, side, lift, reach):
    """One bent leg from the body at (x, y): out to the knee, then down to the foot."""
    kx, ky = x + side * 30, y - lift
    fx, fy = x + side * (34 + reach), y + 26 - lift / 2
    return line_path("M%s,%s Q%s,%s %s,%s" % (x, y, kx, ky, fx, fy), LEG, 7)


def spider(grabbing):
    """A round plum spider with big friendly eyes; grabbing, its front legs reach down."""
    s = Sheet()
    parts = []
    for k, (lift, reach) in enumerate(((34, 6), (18, 12), (4, 16), (-10, 10))):
        if grabbing and k == 3:
            lift, reach = -34, -18
        for side in (-1, 1):
            parts.append(leg(side * 14, -4 + k * 8, side, lift, reach))
    parts += [
        circle(0, 0, 36, dgrad(s, BODY_LIGHT, BODY), "o"),
        ellipse(-12, -16, 12, 7, "#FFFFFF", None, ' opacity="0.35"'),
        circle(-12, -4, 11, "#FFFFFF", "t"), circle(12, -4, 11, "#FFFFFF", "t"),
        circle(-10, -2, 6, "#4A3226"), circle(14, -2, 6, "#4A3226"),
        circle(-8, -5, 2, "#FFFFFF"), circle(16, -5, 2, "#FFFFFF"),
        ellipse(-22, 10, 6, 4, "#F08A7E", None, ' opacity="0.6"'),
        ellipse(22, 10, 6, 4, "#F08A7E", None, ' opacity="0.6"'),
        line_path("M-9,12 Q0,20 9,12", "#4A3226", 3),
    ]
    s.add(group(parts), (-80, -60, 80, 60))
    return s, (-82, -62, 82, 62)


def thread():
    """A short piece of silk thread, drawn sliced to any height."""
    s = Sheet()
    s.add(path("M-2,-50H2V50H-2Z", "#F6F1E8", None, ' opacity="0.9"'), (-3, -50, 3, 50))
    return s, (-4, -50, 4, 50)


def sack(front):
    """A cloth gift bag tied at the neck with gold stars on it; the front is its lower part,
    drawn over what is inside."""
    s = Sheet()
    fill = dgrad(s, SACK_LIGHT, SACK)
    if front:
        body = path("M-58,-10 Q-66,40 -40,52 H40 Q66,40 58,-10 Q0,6 -58,-10Z", fill, "o")
        stars = [(-24, 24, 9), (20, 30, 10)]
        parts = [body]
    else:
        parts = [ellipse(0, 56, 60, 8, "#4A3226", None, ' opacity="0.25"'),
                 path("M-36,-44 Q-70,0 -58,-10 Q-66,40 -40,52 H40 Q66,40 58,-10 Q70,0 36,-44Z", fill, "o"),
                 ellipse(0, -44, 38, 10, "#8A5A2E", "o"),
                 line_path("M-34,-36 Q0,-26 34,-36", "#6E4B3A", 2)]
        stars = [(-30, -14, 8)]
    for x, y, r in stars:
        points = []
        for k in range(10):
            radius = r if k % 2 == 0 else r * 0.45
            a = -math.pi / 2 + k * math.pi / 5
            points.append("%s,%s" % (round(x + radius * math.cos(a), 2), round(y + radius * math.sin(a), 2)))
        parts.append(path("M" + "L".join(points) + "Z", GOLD, "t"))
    s.add(group(parts), (-70, -56, 70, 66))
    return s, (-72, -58, 72, 66)


def description():
    """The bag: a fixed thing of the room whose inside takes a few gifts, behind its front."""
    return {
        "note": "The witch's spider corner: the gift bag the spider fishes in. Written by tools/art/build_spider.py.",
        "firstPrefabID": FIRST_PREFAB_ID,
        "objects": [{
            "name": "gift_bag", "sprite": "art/props/spider/gift_bag.svg", "foot": round(-0.5 * BAG_SCALE, 3), "fixed": True,
            "cover": "art/props/spider/gift_bag_front.svg",
            "bases": [{"name": "inside", "at": [0, round(-0.2 * BAG_SCALE, 3)], "size": [round(1.0 * BAG_SCALE, 3), 0.4], "offset": [0, 0.1],
                       "limit": {"at": [0, 0.5], "size": [1.6, 1.4]}, "fields": {"SnapLimit": 4},
                       "covered": True}],
            "note": "the spider lowers itself into it and comes back up with one of its gifts"}],
    }


def main():
    for name, (sheet, box) in (("spider.svg", spider(False)), ("spider_grabbing.svg", spider(True)),
                               ("thread.svg", thread())):
        sheet.write(os.path.join(OUT_DIR, name), box)
    for name, (sheet, box) in (("gift_bag.svg", sack(False)), ("gift_bag_front.svg", sack(True))):
        sheet.write(os.path.join(OUT_DIR, name), box, BAG_SCALE)
    with open(DESCRIPTION, "w", encoding="utf-8") as f:
        json.dump(description(), f, indent=1)
        f.write("\n")
    print("wrote %s and %s" % (OUT_DIR, DESCRIPTION))


if __name__ == "__main__":
    main()
