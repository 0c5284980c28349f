#!/usr/bin/env python3
"""Draws two click-only props: a hanging brass bell and a table lamp (on and off).

Run from the repository root:  python3 tools/art/build_props.py
Writes content/art/props/bell.svg, lamp_on.svg and lamp_off.svg at 100 px per world unit.
"""

import os
import sys
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, Sheet, circle, ellipse, group, lighten, line_path, n, path, rrect_d, shadow  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "props")


def bell():
    """A brass bell on a loop with a red bow, about 0.8 units tall; picture 1.0 x 1.0 units."""
    s = Sheet()
    cx = 50
    brass = s.linear("brass", [(0, "#FFE7A0"), (0.35, "#F4C95D"), (0.75, "#D9A03B"), (1, "#B97E2C")], 0, 0, 1, 0.6)
    # hanging loop and bow
    s.add(circle(cx, 13, 8, "none", "o", ' stroke-width="4"') + circle(cx, 13, 8, "none", None, ' stroke="#D9A03B" stroke-width="2"'),
          (cx - 14, 0, cx + 14, 26))
    bow = ("M%s,26q-20,-14 -22,0q2,14 22,2ZM%s,26q20,-14 22,0q-2,14 -22,2Z" % (n(cx), n(cx)))
    s.add(path(bow, "#D9483B", "o") + path("M%s,28l-8,18l8,-4l8,4Z" % n(cx), "#D9483B", "t") + circle(cx, 27, 5, "#E8695D", "t"),
          (cx - 26, 12, cx + 26, 48))
    # the bell
    d = ("M%s,32C%s,32 %s,44 %s,58C%s,70 %s,76 %s,80L%s,80C%s,76 %s,70 %s,58C%s,44 %s,32 %s,32Z" % (
        n(cx), n(cx - 16), n(cx - 22), n(cx - 24), n(cx - 26), n(cx - 32), n(cx - 36), n(cx + 36), n(cx + 32), n(cx + 26),
        n(cx + 24), n(cx + 22), n(cx + 16), n(cx)))
    s.add(circle(cx, 86, 7, "#B97E2C", "o"), (cx - 10, 76, cx + 10, 96))
    s.add(path(d, brass, "o"), (cx - 40, 28, cx + 40, 84))
    s.add(path(rrect_d(cx - 40, 76, 80, 9, 4.5), "#D9A03B", "o"), (cx - 44, 72, cx + 44, 88))
    s.add(line_path("M%s,44q-10,10 -12,28" % n(cx - 8), "#FFF6D0", 4, None, ' opacity="0.9"') +
          line_path("M%s,66H%s" % (n(cx - 24), n(cx + 24)), "#B97E2C", 2), (cx - 30, 40, cx + 30, 74))
    return s, (0, 0, 100, 100)


def lamp(on):
    """A table lamp about 1.2 units tall with a scalloped shade; picture 1.6 x 1.6 units."""
    s = Sheet()
    cx, floor = 80, 150
    if on:
        glow = s.radial("lampglow", [(0, "#FFE27A", 0.9), (0.5, "#FFD95C", 0.45), (1, "#FFD95C", 0)])
        s.add(circle(cx, 66, 80, glow), (0, 0, 160, 146))
        pool = s.radial("lamppool", [(0, "#FFE27A", 0.8), (1, "#FFE27A", 0)])
        s.add(ellipse(cx, floor - 4, 64, 14, pool), (cx - 66, floor - 20, cx + 66, floor + 12))
    shadow(s, cx + 4, floor, 40, 7, 0.35)
    # base and stem
    s.add(path("M%s,%sq0,-20 34,-22q34,2 34,22Z" % (n(cx - 34), n(floor)), dgrad(s, "#8FB0E8", "#3E63B6"), "o") +
          ellipse(cx - 12, floor - 12, 9, 4, "#C9D8F4"), (cx - 40, floor - 28, cx + 40, floor + 4))
    s.add(path(rrect_d(cx - 6, 80, 12, floor - 100, 5), dgrad(s, "#E2B07A", "#9C6B3F"), "o"), (cx - 10, 76, cx + 10, floor - 16))
    # bulb under the shade
    s.add(circle(cx, 78, 12, "#FFF6D8" if on else "#E8E4DA", "t"), (cx - 15, 63, cx + 15, 93))
    # pull chain
    s.add(line_path("M%s,72V%s" % (n(cx + 22), n(108)), "#9C8A6A", 2) + circle(cx + 22, 110, 4, "#D9A03B", "t"),
          (cx + 16, 70, cx + 28, 116))
    # shade: a soft trapezoid with a scalloped hem
    if on:
        fill = s.linear("shadeon", [(0, "#FFF7D6"), (0.6, "#FCE28E"), (1, "#F4C95D")], 0, 0, 0.4, 1)
    else:
        fill = s.linear("shadeoff", [(0, "#E6D6B4"), (0.6, "#CDB58A"), (1, "#AE9468")], 0, 0, 0.4, 1)
    d = "M%s,30Q%s,26 %s,30L%s,76L%s,76Z" % (n(cx - 28), n(cx), n(cx + 28), n(cx + 50), n(cx - 50))
    s.add(path(d, fill, "o"), (cx - 54, 22, cx + 54, 80))
    hem = "M%s,76" % n(cx - 50)
    for k in range(5):
        hem += "a10,8 0 0 0 20,0"
    s.add(path(hem + "Z", "#D9483B" if on else "#A9554C", "o"), (cx - 54, 72, cx + 54, 90))
    s.add(line_path("M%s,36L%s,70" % (n(cx - 16), n(cx - 30)), "#FFFFFF" if on else "#FBEFC8", 4, None, ' opacity="0.8"'),
          (cx - 34, 32, cx - 12, 74))
    if on:
        for dx, dy, ex, ey in ((-62, 30, -12, -8), (62, 30, 12, -8), (-70, 66, -14, 0), (70, 66, 14, 0), (0, 10, 0, -10)):
            s.add(line_path("M%s,%sl%s,%s" % (n(cx + dx), n(dy), n(ex), n(ey)), "#E9A93B", 4),
                  (cx + dx - 16, dy - 14, cx + dx + 16, dy + 6))
    return s, (0, 0, 160, 160)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, (sheet, box) in (("bell.svg", bell()), ("lamp_on.svg", lamp(True)), ("lamp_off.svg", lamp(False))):
        sheet.write(os.path.join(OUT_DIR, name), box)
        ElementTree.parse(os.path.join(OUT_DIR, name))
        print(os.path.join(OUT_DIR, name))


if __name__ == "__main__":
    main()
