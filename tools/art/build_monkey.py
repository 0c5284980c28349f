#!/usr/bin/env python3
"""Draws the monkey that hangs on a vine in the forest tree and hands out peaches, and the peach.

Run from the repository root:  python3 tools/art/build_monkey.py
Writes content/art/longscene/monkey/*.svg (placed by tools/scenes/street_monkey.py) and
content/art/props/monkey/peach.svg (content/Prefabs2/descriptions/monkey.json). Nothing is random.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, Sheet, circle, ellipse, line_path, path  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

ART_DIR = os.path.join("content", "art", "longscene", "monkey")
PROPS_DIR = os.path.join("content", "art", "props", "monkey")
FUR, FUR_DARK, FACE = "#9C6B3F", "#6E4B2A", "#F1CFA0"
VINE = "#4F7A3A"
# Where the monkey's hands are, in its picture's pixels about its middle: the one on the vine and
# the one that holds the peach out (tools/scenes/street_monkey.py places the peach there).
VINE_HAND = (-36, -74)
PEACH_HAND = (52, 18)


def monkey():
    """A little brown monkey hanging by one hand, holding the other out with a smile."""
    s = Sheet()
    limb = lambda d: line_path(d, OUT, 15) + line_path(d, FUR, 9)  # noqa: E731
    parts = [limb("M20,34q34,6 30,34q-4,18 -18,12"),  # the curled tail behind
             limb("M-20,-16L%s,%s" % VINE_HAND), limb("M20,-6L%s,%s" % PEACH_HAND),
             limb("M-12,36q-8,16 -16,28"), limb("M12,36q8,16 16,26"),
             ellipse(0, 12, 26, 32, dgrad(s, "#B88450", FUR_DARK, "monkeybody"), "o"),
             ellipse(0, 18, 15, 20, FACE),
             circle(VINE_HAND[0], VINE_HAND[1], 9, FUR_DARK, "t"), circle(PEACH_HAND[0], PEACH_HAND[1], 9, FUR_DARK, "t"),
             circle(-28, -34, 11, FUR, "t"), circle(28, -34, 11, FUR, "t"),
             circle(-28, -34, 6, FACE), circle(28, -34, 6, FACE),
             circle(0, -32, 27, dgrad(s, "#B88450", FUR_DARK, "monkeyhead"), "o"),
             ellipse(0, -25, 20, 16, FACE),
             ellipse(-8, -34, 4.5, 6, OUT), ellipse(8, -34, 4.5, 6, OUT),
             circle(-9.5, -36, 1.8, "#FFFFFF"), circle(6.5, -36, 1.8, "#FFFFFF"),
             circle(-3, -24, 1.6, OUT), circle(3, -24, 1.6, OUT),
             line_path("M-9,-18q9,8 18,0", OUT, 2.5)]
    s.add("".join(parts), (-80, -80, 80, 80))
    return s


def vine():
    """The vine the monkey hangs on, from the tree's crown down to its hand, with a few leaves."""
    s = Sheet()
    parts = [line_path("M0,-200Q8,-100 0,0Q-8,100 0,200", OUT, 9), line_path("M0,-200Q8,-100 0,0Q-8,100 0,200", VINE, 5)]
    for y, side in ((-150, 1), (-60, -1), (40, 1), (130, -1)):
        parts.append(path("M0,%dq%d,-14 %d,-4q-%d,12 -%d,4Z" % (y, side * 14, side * 26, side * 12, side * 26),
                          "#7FAF55", "t"))
    s.add("".join(parts), (-30, -200, 30, 200))
    return s


def peach():
    """A round ripe peach with its crease and a leaf, standing on its bottom."""
    s = Sheet()
    parts = [circle(0, -30, 28, dgrad(s, "#F9B27A", "#E5735A", "peach"), "o"),
             line_path("M4,-56Q-6,-32 2,-6", "#C9584A", 2.5),
             path("M4,-58q14,-14 26,-8q-8,14 -26,8Z", "#7FAF55", "t"),
             circle(-10, -40, 6, "#FFFFFF", None, ' fill-opacity="0.45"')]
    s.add("".join(parts), (-36, -70, 36, 4))
    return s


def main():
    os.makedirs(ART_DIR, exist_ok=True)
    os.makedirs(PROPS_DIR, exist_ok=True)
    monkey().write(os.path.join(ART_DIR, "monkey.svg"), (-80, -80, 80, 80))
    vine().write(os.path.join(ART_DIR, "vine.svg"), (-30, -200, 30, 200))
    peach().write(os.path.join(PROPS_DIR, "peach.svg"), (-36, -70, 36, 4))
    print("wrote the monkey, its vine and the peach")


if __name__ == "__main__":
    main()
