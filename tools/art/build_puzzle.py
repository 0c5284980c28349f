#!/usr/bin/env python3
"""Draws the playground's sliding puzzle: one picture cut into fifteen tiles, the board behind
them, and the treasure chest the solved puzzle unlocks, with the stars that show it open.

Run from the repository root:  python3 tools/art/build_puzzle.py
Writes content/art/props/puzzle/*.svg.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Sheet, circle, ellipse, group, line_path, path, rrect_d  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "props", "puzzle")
PITCH = 69.5  # picture pixels from one cell to the next (0.695 units)
TILE = 66     # a tile's side; the rest is the gap between tiles


def picture():
    """The whole picture the tiles are cut from: a sun over a hill with a little red house."""
    s = Sheet()
    size = PITCH * 4
    s.add(path(rrect_d(0, 0, size, size, 0), dgrad(s, "#DDF1FA", "#8CCBEB")), (0, 0, size, size))
    s.add(circle(208, 62, 34, dgrad(s, "#FFE59A", "#F4C95D"), "o"), (170, 24, 246, 100))
    s.add(path("M0,190Q90,120 180,170Q240,150 278,180V278H0Z", dgrad(s, "#B7D77A", "#4F7A3A"), "o"), (0, 120, 278, 278))
    s.add(path(rrect_d(60, 150, 80, 70, 4), dgrad(s, "#F6E7C8", "#E2B07A"), "o"), (60, 150, 140, 220))
    s.add(path("M50,154L100,108L150,154Z", dgrad(s, "#F08A7E", "#D9483B"), "o"), (50, 108, 150, 154))
    s.add(path(rrect_d(88, 184, 24, 36, 3), "#9C6B3F", "o"), (88, 184, 112, 220))
    s.add(path(rrect_d(120, 166, 14, 14, 2), "#BFE3F2", "t"), (120, 166, 134, 180))
    for x, y in ((30, 240), (200, 230), (250, 256)):
        s.add(circle(x, y, 7, "#D9483B", "t"), (x - 7, y - 7, x + 7, y + 7))
    # Each tile's frame, inside its own cell.
    for k in range(15):
        x, y = (k % 4) * PITCH, (k // 4) * PITCH
        s.add(path(rrect_d(x + 2, y + 2, TILE - 4, TILE - 4, 8), "none", "o"), (x + 1, y + 1, x + TILE - 1, y + TILE - 1))
    return s


def board():
    """The wooden board the tiles slide on."""
    s = Sheet()
    w = PITCH * 4 + 24
    s.add(path(rrect_d(0, 0, w, w, 14), dgrad(s, "#C28A55", "#9C6B3F"), "o"), (0, 0, w, w))
    s.add(path(rrect_d(10, 10, w - 20, w - 20, 8), "#6E4B3A", "t"), (10, 10, w - 10, w - 10))
    return s, (-2, -2, w + 2, w + 2)


def chest(opened):
    """A little treasure chest, shut, or open with gold shining in it."""
    s = Sheet()
    parts = [ellipse(0, 4, 56, 7, "#4A3226", None, ' opacity="0.25"')]
    if opened:
        parts += [path("M-50,-62L-46,-104H46L50,-62Z", dgrad(s, "#C28A55", "#9C6B3F"), "o"),
                  ellipse(0, -64, 44, 12, dgrad(s, "#FFE59A", "#F4C95D"), "o")]
    parts += [path(rrect_d(-50, -62, 100, 62, 8), dgrad(s, "#C28A55", "#9C6B3F"), "o"),
              line_path("M-50,-40H50", "#6E4B3A", 3),
              path(rrect_d(-8, -48, 16, 18, 3), dgrad(s, "#FFE59A", "#C9A23B"), "o")]
    if not opened:
        parts.insert(1, path("M-50,-62Q0,-100 50,-62Z", dgrad(s, "#E2B07A", "#9C6B3F"), "o"))
    s.add(group(parts), (-58, -108, 58, 12))
    return s, (-60, -110, 60, 14)


def stars():
    """Stars over the open chest."""
    s = Sheet()
    for x, y, r in ((-40, -20, 12), (0, -40, 16), (40, -16, 11)):
        d = "M%s,%sl%s,%sl%s,0l-%s,%sl%s,%sl-%s,-%sl-%s,%sl%s,-%sl-%s,-%sl%s,0Z" % (
            x, y - r, r * 0.3, r * 0.7, r * 0.7, r * 0.55, r * 0.45, r * 0.25, r * 0.75, r * 0.65, r * 0.4,
            r * 0.65, r * 0.4, r * 0.25, r * 0.75, r * 0.55, r * 0.45, r * 0.7)
        s.add(path(d, dgrad(s, "#FFE59A", "#F4C95D"), "o"), (x - r - 2, y - r - 2, x + r + 2, y + r + 2))
    return s, (-56, -60, 56, 0)


def main():
    full = picture()
    for k in range(15):
        x, y = (k % 4) * PITCH, (k // 4) * PITCH
        full.write(os.path.join(OUT_DIR, "tile_%d.svg" % k), (x, y, x + TILE, y + TILE))
    for name, (sheet, box) in (("board.svg", board()), ("chest_closed.svg", chest(False)),
                               ("chest_open.svg", chest(True)), ("stars.svg", stars())):
        sheet.write(os.path.join(OUT_DIR, name), box)
    print("wrote %s" % OUT_DIR)


if __name__ == "__main__":
    main()
