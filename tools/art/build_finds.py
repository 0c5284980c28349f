#!/usr/bin/env python3
"""Draws the little things a child finds in the rooms' quiet stretches: a snail on the street, a
mouse peeking out of its hole in the dwarfs' house and a butterfly on a flower in the witch's
house. Each has a second look that a tap shows (the snail in its shell, the mouse gone into its
hole, the butterfly's wings folded) and back again.

Run from the repository root:  python3 tools/art/build_finds.py
Writes content/art/props/finds/*.svg and props.json (sizes and feet, for the description
content/Prefabs2/descriptions/finds.json). Nothing is random.
"""

import glob
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, circle, darken, ellipse, group, lighten, line_path, n, path  # noqa: E402
from scenery_kit import dgrad  # noqa: E402
from props_kit import Prop, contact  # noqa: E402
from prop_pictures import write_props, write_props_json  # noqa: E402

PROPS_DIR = os.path.join("content", "art", "props", "finds")
SHELL, SHELL_DARK, SNAIL = "#E9A65B", "#B86F32", "#C9D98A"
MOUSE, MOUSE_DARK, PINK = "#B8AFC4", "#8E849C", "#F2A7B8"
WING, WING_DARK, SPOT = "#F4A3C6", "#D46A9C", "#7FD1C7"


def shell(p, parts, cx, cy, r):
    """A round snail shell with its spiral."""
    parts.append(circle(cx, cy, r, dgrad(p.s, lighten(SHELL, 0.25), SHELL), "o"))
    parts.append(line_path("M%s,%sa%s,%s 0 0 1 %s,0a%s,%s 0 0 1 %s,0a%s,%s 0 0 1 %s,0" % (
        n(cx), n(cy), n(r * 0.2), n(r * 0.2), n(r * 0.4), n(r * 0.4), n(r * 0.4), n(r * -0.8), n(r * 0.6), n(r * 0.6),
        n(r * 1.2)), SHELL_DARK, 4))


def snail(out):
    """A snail on its way along the street, its shell on its back and its feelers up."""
    p = Prop("snail")
    contact(p, 40, 6)
    parts = []
    if out:
        parts.append(path("M-44,0Q-40,-14 -10,-14L30,-14Q48,-16 52,-30Q58,-44 48,-48Q40,-48 40,-36"
                          "Q40,-22 32,-18L32,0Z", SNAIL, "o"))
        for dx in (0, 10):
            parts.append(line_path("M%s,-44l%s,-22" % (44 + dx, -6 + dx), OUT, 3))
            parts.append(circle(38 + 2 * dx, -66, 4, darken(SNAIL, 0.3), "t"))
        parts.append(circle(50, -38, 3, OUT))
        parts.append(line_path("M44,-28q5,4 10,0", OUT, 2.5))
    else:
        parts.append(path("M-40,0Q-36,-10 -12,-12L20,-12Q28,-8 28,0Z", SNAIL, "o"))
    shell(p, parts, -6, -34, 28)
    p.s.add(group(parts), (-46, -72, 60, 4))
    return p


def mouse_hole(peeking):
    """An arched mouse hole in the skirting, and the mouse peeking out of it."""
    p = Prop("mouse_hole")
    parts = [path("M-34,0L-34,-30Q-34,-58 0,-58Q34,-58 34,-30L34,0Z", "#3A2418", "o"),
             path("M-26,0L-26,-28Q-26,-48 0,-48Q26,-48 26,-28L26,0Z", "#1E120C")]
    if peeking:
        for side in (-1, 1):
            parts.append(circle(side * 14, -40, 11, MOUSE, "t"))
            parts.append(circle(side * 14, -40, 6, PINK))
        parts.append(path("M-20,0Q-22,-32 0,-34Q22,-32 20,0Z", dgrad(p.s, lighten(MOUSE, 0.2), MOUSE_DARK), "o"))
        for side in (-1, 1):
            parts.append(circle(side * 7, -22, 3.5, OUT))
            parts.append(circle(side * 7 - 1, -23, 1.2, "#FFFFFF"))
            parts.append(line_path("M%s,-12l%s,-4M%s,-10l%s,2" % (side * 6, side * 16, side * 6, side * 16), OUT, 1.5))
        parts.append(circle(0, -13, 4, PINK, "t"))
    else:
        for side in (-1, 1):
            parts.append(circle(side * 8, -22, 2.5, "#F4E6B8"))
    p.s.add(group(parts), (-36, -70, 36, 4))
    return p


def butterfly(open_wings):
    """A butterfly resting on a little flower, its wings spread or folded up together."""
    p = Prop("butterfly")
    contact(p, 22, 5)
    parts = [line_path("M0,0Q-4,-30 0,-54", "#5E9A4A", 5),
             path("M0,-20Q-22,-30 -24,-14Q-10,-12 0,-20Z", "#7FBF5E", "t")]
    for k in range(5):
        parts.append(ellipse(0, -62, 7, 12, "#FFF1B8", "t", ' transform="rotate(%d 0 -56)"' % (k * 72)))
    parts.append(circle(0, -56, 6, "#F4C95D", "t"))
    if open_wings:
        for side in (-1, 1):
            parts.append(path("M0,-62C%s,-70 %s,-58 %s,-44Q%s,-46 0,-62Z" % (side * 30, side * 36, side * 16, side * 6),
                              WING_DARK, "o"))
            parts.append(path("M0,-64C%s,-112 %s,-104 %s,-80Q%s,-64 0,-64Z" % (side * 20, side * 54, side * 46, side * 30),
                              dgrad(p.s, lighten(WING, 0.2), WING), "o"))
            parts.append(circle(side * 30, -84, 6, SPOT))
    else:
        parts.append(path("M0,-62Q-8,-104 10,-108Q16,-80 0,-62Z", dgrad(p.s, lighten(WING, 0.2), WING), "o"))
    parts.append(ellipse(0, -66, 4, 12, "#4A3226"))
    parts.append(line_path("M0,-76q-4,-12 -10,-14M0,-76q4,-12 10,-14", OUT, 2))
    p.s.add(group(parts), (-48, -112, 48, 4))
    return p


PROPS = [
    ("snail.svg", lambda: snail(True), {"hiddenFile": "snail_shell.svg"}),
    ("snail_shell.svg", lambda: snail(False), {}),
    ("mouse_hole_peeking.svg", lambda: mouse_hole(True), {"hiddenFile": "mouse_hole.svg"}),
    ("mouse_hole.svg", lambda: mouse_hole(False), {}),
    ("butterfly.svg", lambda: butterfly(True), {"foldedFile": "butterfly_folded.svg"}),
    ("butterfly_folded.svg", lambda: butterfly(False), {}),
]
SHARED_BOX = [("snail.svg", "snail_shell.svg"), ("mouse_hole_peeking.svg", "mouse_hole.svg"),
              ("butterfly.svg", "butterfly_folded.svg")]
NOTE = ("Little things to find in the rooms' quiet stretches; each pair shares one picture box, and a tap "
        "swaps one look for the other.")


def main():
    os.makedirs(PROPS_DIR, exist_ok=True)
    for old in glob.glob(os.path.join(PROPS_DIR, "*")):
        os.remove(old)
    entries = write_props(PROPS_DIR, PROPS, SHARED_BOX)
    write_props_json(PROPS_DIR, NOTE, entries)
    print("%d pictures in %s" % (len(entries), PROPS_DIR))


if __name__ == "__main__":
    main()
