"""The family pieces of the frame: the photo button, the small grown-ups' button, and the
grown-ups' check and corner (their wooden panels, the keypad's keys, the answer box, volume steps
and the corner's wide buttons). Words and digits on them are the game's text, not drawn here.

Pictures are drawn at the 1920x1080 reference canvas, 1 px per canvas unit.
"""

import math
import os

from svgkit import OUT, Sheet, circle, darken, lighten, line_path, n, path, poly_d, rrect_d
import frame_kit as fk
from frame_kit import fat
import scenery_kit as kit

PIECES = {}  # file stem -> (width, height, use, draw)


def _piece(stem, w, h, use):
    def register(fn):
        PIECES[stem] = (w, h, use, fn)
        return fn
    return register


def wooden_panel(w, h, gid):
    """A card in a rounded wooden frame with a soft shadow and a cream inside."""
    s = Sheet()
    s.add(path(rrect_d(14, 22, w - 28, h - 28, 48), "#3A2418", None, ' opacity="0.28"'), (0, 0, w, h))
    s.add(path(rrect_d(8, 8, w - 28, h - 28, 48), kit.dgrad(s, "#E8B983", fk.WOOD_MID, gid + "wood"), "o"), (0, 0, w, h))
    # wood grain along the frame's long sides
    grain = "".join("M%s,%sq%s,-6 %s,0" % (n(60 + k * 160), n(24 + (k % 2) * 6), n(40), n(90))
                    for k in range(int((w - 120) / 160)))
    s.add(line_path(grain, "#B07A46", 2.5, 0.7), (0, 0, w, h))
    inner = s.linear(gid + "in", [(0, "#FFF8E8"), (1, fk.CREAM)], 0, 0, 0, 1)
    s.add(path(rrect_d(40, 40, w - 92, h - 92, 30), inner, "o"), (0, 0, w, h))
    s.add(line_path("M%s,58H%s" % (n(80), n(w - 140)), "#FFFFFF", 5, 0.7), (0, 0, w, h))
    # little nail heads in the frame's corners
    for x, y in ((26, 26), (w - 46, 26), (26, h - 46), (w - 46, h - 46)):
        s.add(circle(x, y, 5, "#9C6B3F", "t"), (0, 0, w, h))
    return s


@_piece("gate_panel", 1100, 700, "grown-ups' check: its panel (the question over the answer box and the keypad)")
def gate_panel(pressed):
    return wooden_panel(1100, 700, "gate")


@_piece("corner_panel", 1300, 800, "grown-ups' corner: its panel (volumes over the corner's buttons)")
def corner_panel(pressed):
    return wooden_panel(1300, 800, "corner")


@_piece("gate_entry", 320, 100, "grown-ups' check: the box that shows the digits typed")
def gate_entry(pressed):
    s = Sheet()
    s.add(path(rrect_d(4, 4, 312, 92, 26), "#FFFFFF", "o") +
          path(rrect_d(12, 12, 296, 18, 9), "#E9DDC6", None, ' opacity="0.8"'), (0, 0, 320, 100))
    return s


def pill(w, h, colour, pressed, gid):
    s = Sheet()
    dy = 4 if pressed else 0
    base = darken(colour, 0.12) if pressed else colour
    s.add(path(rrect_d(6, 10, w - 10, h - 12, (h - 12) / 2), OUT, None, ' opacity="0.22"'), (0, 0, w, h))
    face = s.linear(gid, [(0, lighten(base, 0.45)), (0.6, base), (1, darken(base, 0.15))], 0, 0, 0, 1)
    s.add(path(rrect_d(4, 4 + dy, w - 10, h - 16, (h - 16) / 2), face, "o"), (0, 0, w, h))
    s.add(line_path("M%s,%sH%s" % (n(h * 0.45), n(18 + dy), n(w - h * 0.6)), "#FFFFFF", 5, 0.6), (0, 0, w, h))
    return s


@_piece("corner_button", 520, 100, "grown-ups' corner: a wide button with its words on it")
def corner_button(pressed):
    return pill(520, 100, fk.BUTTER, pressed, "cornerbtn")


def square(stem, size, use):
    return _piece(stem, size, size, use)


@square("gate_key", 120, "grown-ups' check: a key of the keypad (its digit is the game's text)")
def gate_key(pressed):
    s = Sheet()
    fk.round_face(s, 60, 56, 50, "#FFF3DA", pressed, gid="keyface")
    return s


@square("gate_ok", 200, "grown-ups' check: the OK key (a tick)")
def gate_ok(pressed):
    s = Sheet()
    cy = fk.round_face(s, 100, 94, 84, fk.GREEN, pressed, gid="okface")
    tick = "M%s,%sL%s,%sL%s,%s" % (n(64), n(cy + 2), n(90), n(cy + 28), n(138), n(cy - 26))
    s.add(fat(tick, "#FFF6E6", 18, 28), (0, 0, 200, 200))
    return s


@square("volume_down", 100, "grown-ups' corner: quieter (a minus)")
def volume_down(pressed):
    s = Sheet()
    cy = fk.round_face(s, 50, 47, 40, fk.SKY, pressed, gid="downface")
    s.add(fat("M%s,%sH%s" % (n(32), n(cy), n(68)), "#FFF6E6", 11, 19), (0, 0, 100, 100))
    return s


@square("volume_up", 100, "grown-ups' corner: louder (a plus)")
def volume_up(pressed):
    s = Sheet()
    cy = fk.round_face(s, 50, 47, 40, fk.SKY, pressed, gid="upface")
    s.add(fat("M%s,%sH%sM50,%sV%s" % (n(32), n(cy), n(68), n(cy - 18), n(cy + 18)), "#FFF6E6", 11, 19),
          (0, 0, 100, 100))
    return s


@square("photo", 120, "rooms: the photo button (a picture of the room, without the buttons)")
def photo(pressed):
    s = Sheet()
    cy = fk.round_face(s, 60, 56, 50, fk.ORANGE, pressed, gid="photoface")
    # a little camera: a body with a bump on top, a big lens and a flash
    body = rrect_d(28, cy - 16, 64, 42, 9)
    s.add(path("M%s,%sh20l-4,-9h-12Z" % (n(50), n(cy - 15)), "#4A5A70", "t") +
          path(body, "#5B6E8A", "o") +
          circle(60, cy + 5, 15, "#FFF6E6", "o") + circle(60, cy + 5, 9, fk.BLUE, None) +
          circle(56, cy + 1, 3, "#FFFFFF") +
          path(rrect_d(76, cy - 11, 10, 7, 2), fk.BUTTER, None), (0, 0, 120, 120))
    return s


@square("grown_ups", 110, "title: the small grown-ups' button (the check, then the grown-ups' corner)")
def grown_ups(pressed):
    s = Sheet()
    cy = fk.round_face(s, 55, 52, 44, "#6FB5AE", pressed, gid="grownface")
    # a small padlock: what is behind it is for grown-ups
    s.add(path("M%s,%sv-8a13,13 0 0 1 26,0v8" % (n(42), n(cy - 2)), "none", None,
               ' stroke="%s" stroke-width="11" stroke-linecap="round"' % OUT) +
          path("M%s,%sv-8a13,13 0 0 1 26,0v8" % (n(42), n(cy - 2)), "none", None,
               ' stroke="#FFF6E6" stroke-width="5" stroke-linecap="round"') +
          path(rrect_d(34, cy - 4, 42, 32, 7), "#FFF6E6", "o") +
          circle(55, cy + 9, 4.5, fk.TEAL) +
          line_path("M55,%sV%s" % (n(cy + 10), n(cy + 19)), fk.TEAL, 4), (0, 0, 110, 110))
    return s


@square("app_icon", 512, "the desktop: the game's icon (the install rasterises it at the usual sizes)")
def app_icon(pressed):
    """A little house with a red roof under a big tree, on a round sky-blue tile."""
    s = Sheet()
    box = (0, 0, 512, 512)
    s.add(path(rrect_d(28, 40, 460, 460, 110), OUT, None, ' opacity="0.25"'), box)
    sky = s.linear("iconsky", [(0, "#D9F0FA"), (0.6, "#BFE3F2"), (1, "#8CCBEB")], 0, 0, 0, 1)
    s.add(path(rrect_d(20, 20, 464, 464, 104), sky, None, ' stroke="%s" stroke-width="12"' % OUT), box)
    s.add(circle(392, 118, 44, fk.BUTTER, "o") + line_path("M372,96a28,28 0 0 1 26,-12", "#FFF3C4", 8, 0.9), box)
    # the meadow, inside the tile
    meadow = s.linear("iconmeadow", [(0, "#B7D77A"), (1, fk.GREEN)], 0, 0, 0, 1)
    s.add(path("M26,356Q150,318 256,338T486,340V378Q486,478 382,478H130Q26,478 26,378Z", meadow, None,
               ' stroke="%s" stroke-width="8" stroke-linejoin="round"' % OUT), box)
    # the tree: a trunk and three round crowns
    s.add(path(rrect_d(350, 250, 34, 120, 12), fk.WOOD, "o"), box)
    for cx, cy, r in ((330, 236, 56), (404, 226, 52), (366, 180, 62)):
        s.add(circle(cx, cy, r, kit.dgrad(s, "#9FCB6A", fk.LEAF, "iconleaf"), "o"), box)
    s.add(circle(340, 222, 9, fk.RED) + circle(392, 200, 9, fk.RED) + circle(368, 244, 9, fk.RED), box)
    # the house: cream wall, red roof, blue round door, a window
    s.add(path(rrect_d(96, 246, 190, 150, 14), "#FFF6E6", "o") +
          path("M166,396v-58a25,25 0 0 1 50,0v58Z", fk.BLUE, "t") + circle(206, 366, 4, fk.BUTTER) +
          path(rrect_d(114, 274, 40, 40, 8), "#BFE3F2", "t") +
          line_path("M134,276V312M116,294H152", OUT, 4) +
          path(rrect_d(240, 176, 28, 56, 6), "#C4623F", "o"), box)
    roof = poly_d([(76, 258), (191, 160), (306, 258)])
    s.add(path(roof, fk.RED, None, ' stroke="%s" stroke-width="20" stroke-linejoin="round"' % OUT) +
          path(roof, fk.RED, None, ' stroke="%s" stroke-width="8" stroke-linejoin="round"' % fk.RED) +
          line_path("M104,246L178,184", "#F6A79E", 7), box)
    return s


# Pieces pressed by a finger get a pressed face too; the panels, the answer box and the icon do
# not.
UNPRESSED = {"gate_panel", "corner_panel", "gate_entry", "app_icon"}


def write_all(out_dir, listing):
    """Write every piece (and the pressed face of each button); listing gets (file, size, use)."""
    for stem, (w, h, use, fn) in PIECES.items():
        variants = [("", False)] if stem in UNPRESSED else [("", False), ("_pressed", True)]
        for suffix, pressed in variants:
            file = "%s%s.svg" % (stem, suffix)
            fn(pressed).write(os.path.join(out_dir, file), (0, 0, w, h))
            listing.append((file, "%dx%d" % (w, h), use + (" (pressed)" if pressed else "")))
