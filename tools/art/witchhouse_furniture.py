"""The witch's furniture: each piece a picture of its own, drawn upright in front view with a slight
top-down tilt, with the surfaces and hooks where the room puts its bases. Nothing is quite straight.

Every piece is drawn around its foot: picture pixels with (0, 0) at the middle of the line where it
stands on the floor, y growing downwards (the layout entries come from dwarfhouse_furniture.record).
"""

import math
import os

from svgkit import OUT, PX, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d, shadow
from scenery_kit import clip, dgrad
from street_buildings import star
import interior_kit as kit
from interior_kit import WOOD, WOOD_DARK, WOOD_LIGHT
from dwarfhouse_furniture import Piece, box_of, knob, record, wood
import witchhouse_kit as wk
from witchhouse_room import star_cloth
from witchhouse_plan import AGAINST_WALL, CAT_BASKET_X, CAULDRON_X, PLUM, TEAL

NOTE = ("file, openFile, cover and parts' files are relative to this layout, like the pieces; "
        "x, y: world centre of the picture as placed; width, height: picture size; footY: local y "
        "(from the picture centre, y up) of the line it stands on; surfaces: where things can be put, "
        "each with the local x and y of the surface line (the middle of the visible top), aboveFoot "
        "(its height over the foot), width (usable) and depth (the visible top band); hooks: local points "
        "where hanging things hook on; openFile: the same picture box with its doors open, whose extra "
        "surfaces are marked openOnly; parts: pictures drawn with the piece (local centre offset and size; "
        "role fire and bubbles may flicker and bob); cover: a picture of the same box drawn in front of "
        "whatever lies on or in the piece; rimY, rimAboveFoot: the cauldron's rim (local y and height over "
        "the foot), what is dropped in falls to its inside surface")

IRON, IRON_LIGHT, IRON_DARK = "#5B5070", "#8C86A6", "#3B3350"
POTION, POTION_LIGHT = "#8FD35A", "#D8F08A"


# --- the cauldron ----------------------------------------------------------------------------


def cauldron():
    """A big round friendly cauldron on three stubby legs: the back rim and its bubbling green brew are the
    picture, the belly and front rim are a cover in front of whatever is dropped in."""
    p = Piece("cauldron")
    s = p.s
    w, rim_y, rim_ry = 164, -132, 20
    shadow(s, 6, 0, 96, 14, 0.34)
    back = [ellipse(0, rim_y, w / 2 + 6, rim_ry + 4, IRON, "o"),
            ellipse(0, rim_y + 3, w / 2 - 8, rim_ry - 6, IRON_DARK),
            ellipse(0, rim_y + 8, w / 2 - 14, rim_ry - 10, POTION, None),
            ellipse(-14, rim_y + 5, w / 2 - 40, rim_ry - 14, POTION_LIGHT, None, ' opacity="0.8"')]
    # the ladle leaning in it
    back.append(line_path("M28,%sL70,%s" % (n(rim_y + 6), n(rim_y - 96)), OUT, 12) +
                line_path("M28,%sL70,%s" % (n(rim_y + 6), n(rim_y - 96)), "#C28A55", 6) +
                circle(72, rim_y - 100, 8, WOOD_LIGHT, "t"))
    s.add(group(back), (-w / 2 - 10, rim_y - 112, w / 2 + 10, rim_y + 26))
    c = Sheet()
    belly = "M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
        n(-w / 2 - 2), n(rim_y + 4), n(-w / 2 - 30), n(-60), n(-56), n(-24), n(0), n(-22), n(56), n(-24), n(w / 2 + 30), n(-60),
        n(w / 2 + 2), n(rim_y + 4))
    parts = []
    for x, lean in ((-52, -10), (0, 0), (52, 10)):
        parts.append(path("M%s,-40L%s,-4Q%s,4 %s,2L%s,-40Z" % (n(x - 10), n(x - 10 + lean), n(x + lean), n(x + 14 + lean), n(x + 10)),
                          IRON_DARK, "o"))
    parts.append(path(belly, c.linear("cauldronbelly", [(0, IRON_LIGHT), (0.35, IRON), (1, IRON_DARK)], 0, 0, 1, 0.5), "o"))
    parts.append(path("M%s,%sQ%s,%s %s,%s" % (n(-w / 2 + 6), n(rim_y + 40), n(0), n(rim_y + 60), n(w / 2 - 6), n(rim_y + 40)), "none", None,
                      ' stroke="%s" stroke-width="3"' % IRON_DARK))
    for k in range(7):
        x = -w / 2 + 20 + k * (w - 40) / 6
        parts.append(circle(x, rim_y + 46 + 8 * math.sin(k / 6 * math.pi), 4, IRON_LIGHT, "t"))
    parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(-w / 2 + 4), n(rim_y + 62), n(-w / 2 - 4), n(-52), n(-30), n(-34)), "#B9B2D0", 6, 0.8))
    # handles on the sides
    for side in (-1, 1):
        parts.append(circle(side * (w / 2 + 4), rim_y + 24, 14, "none", None, ' stroke="%s" stroke-width="10"' % OUT))
        parts.append(circle(side * (w / 2 + 4), rim_y + 24, 14, "none", None, ' stroke="%s" stroke-width="5"' % IRON_LIGHT))
    # a painted star on its belly
    parts.append(star(0, -70, 20, "#F4C95D"))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(-w / 2 - 6), n(rim_y), n(w / 2 + 6), n(rim_ry + 4), n(w / 2 + 6), n(rim_y)),
                      "none", "o", ' stroke-width="16"'))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(-w / 2 - 6), n(rim_y), n(w / 2 + 6), n(rim_ry + 4), n(w / 2 + 6), n(rim_y)),
                      "none", None, ' stroke="%s" stroke-width="9"' % IRON))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(-w / 2 + 2), n(rim_y + 4), n(w / 2), n(rim_ry), n(-20), n(rim_y + rim_ry + 2)),
                      "none", None, ' stroke="%s" stroke-width="3"' % IRON_LIGHT))
    c.add(group(parts), (-w / 2 - 30, rim_y - 30, w / 2 + 30, 6))
    p.surface("inside", rim_y + 10, -w / 2 + 30, w / 2 - 30, 14)
    return p, c, rim_y


def cauldron_fire():
    """The little fire under the cauldron, a picture of its own so the room can make it flicker."""
    s = Sheet()
    kit.glow(s, 0, -40, 120, "cauldronfireglow", [(0, "#FFC46A", 0.55), (0.5, "#FFB04A", 0.2), (1, "#FFB04A", 0)])
    parts = [path(rrect_d(-70, -18, 140, 20, 9), "#8A5A34", "o", ' transform="rotate(-5 0 -8)"'),
             path(rrect_d(-64, -20, 128, 18, 9), "#9C6B3F", "o", ' transform="rotate(7 0 -8)"')]
    for fx, fh, col in ((-34, 50, "#F49A3B"), (30, 46, "#F49A3B"), (0, 66, "#F4B942")):
        parts.append(path("M%s,-12q-20,-16 0,-%sq20,%s 0,%sZ" % (n(fx), n(fh), n(fh - 18), n(fh)), col, "t"))
        parts.append(path("M%s,-14q-9,-8 0,-%sq9,%s 0,%sZ" % (n(fx), n(fh * 0.55), n(fh * 0.55 - 8), n(fh * 0.55)), "#FFE9A8", None))
    s.add(group(parts), (-76, -80, 76, 6))
    return s


def cauldron_bubbles(rim_y):
    """Bubbles and curls of green steam over the brew, a picture of its own so they can bob."""
    s = Sheet()
    steam = s.radial("steamglow", [(0, "#E6FFC0", 0.55), (1, "#E6FFC0", 0)])
    parts = [ellipse(0, rim_y - 60, 90, 70, steam)]
    for x, y, r in ((-36, 4, 14), (-6, 0, 18), (26, 6, 12), (46, 2, 9), (-52, 8, 8)):
        parts.append(circle(x, rim_y + y, r, POTION_LIGHT, "t") + circle(x - r * 0.35, rim_y + y - r * 0.35, r * 0.3, "#FFFFFF"))
    for x, y, r in ((10, -44, 10), (-20, -80, 8), (18, -116, 6), (-8, -150, 5)):
        parts.append(circle(x, rim_y + y, r, "#E6FFC0", "t"))
    for x, y in ((-40, -40), (34, -70)):
        d = "M%s,%sq-16,-20 0,-40q16,-20 0,-40" % (n(x), n(rim_y + y))
        parts.append(line_path(d, "#B9E88A", 6, 0.7))
    parts.append(wk.sparkle(40, rim_y - 110, 10, "#FFF6D0") + star(-44, rim_y - 128, 8, "#FFF3C0", None))
    s.add(group(parts), (-92, rim_y - 160, 92, rim_y + 30))
    return s


# --- shelves and tables ------------------------------------------------------------------------


def potion_shelf():
    """A tall, leaning open shelf with three boards and a moon on its crest."""
    p = Piece("potion_shelf")
    s = p.s
    w = 240
    lean = 14  # the top leans right this much
    levels = [-90, -196, -302]
    shadow(s, 8, 0, 140, 14, 0.3)
    top = -336
    back = poly_d([(-w / 2 + 10, -10), (-w / 2 + 10 + lean, top), (w / 2 - 10 + lean, top - 10), (w / 2 - 10, -10)])
    parts = [path(back, dgrad(s, "#9A6BB0", "#6A3F80", "shelfback"), "o")]
    cl = clip(s, back)
    dots = "".join(star(-w / 2 + 40 + (k % 4) * 52 + (26 if (k // 4) % 2 else 0), -40 - (k // 4) * 60, 6, "#B995D1", None)
                   for k in range(20))
    parts.append(group([dots], cl))
    # crest with a moon behind the top board
    crest = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(-w / 2 + 10 + lean), n(top + 4), n(-30 + lean), n(top - 60), n(lean + 4), n(top - 76),
                                                n(40 + lean), n(top - 60), n(w / 2 - 10 + lean), n(top - 6))
    parts.append(path(crest, wood(s, WOOD), "o"))
    parts.append(circle(lean + 4, top - 46, 24, "#FFF3C0", "t") + wk.moon(lean + 2, top - 46, 17, "#F4C95D", None))
    for side in (-1, 1):
        x_bot, x_top = side * (w / 2), side * (w / 2) + lean
        parts.append(path(poly_d([(x_bot - 12, 0), (x_top - 12, top - (10 if side > 0 else 0)), (x_top + 12, top - (10 if side > 0 else 0)),
                                  (x_bot + 12, 0)]), wood(s, WOOD), "o"))
        parts.append(line_path(wk.curl(x_bot, -6, 14, side), OUT, 8) + line_path(wk.curl(x_bot, -6, 14, side), WOOD_DARK, 4))
    for k, y in enumerate(levels):
        off = lean * (-y) / (-top)
        bp = []
        line = kit.board(bp, s, -w / 2 + off - 6, w / 2 + off + 6, y - 12 - 2 * k, 16, 14, WOOD_LIGHT, inset=4, round_r=4)
        parts += bp
        p.surface("shelf_%d" % (k + 1), line, -w / 2 + off + 16, w / 2 + off - 16, 16)
    s.add(group(parts), (-w / 2 - 24, top - 84, w / 2 + lean + 24, 6))
    return p


def workbench():
    """The witch's worktable, its top about 1.5 above the floor; one leg is short and stands on a book."""
    p = Piece("workbench")
    s = p.s
    half = 220
    top, depth, thick = -166, 32, 26
    shadow(s, 8, 0, half * 1.05, 18, 0.3)
    parts = []
    for x in (-half + 46, half - 46):
        parts.append(path(rrect_d(x - 12, top + 24, 24, -top - 40, 8), darken(WOOD, 0.2), "o"))
    # the lower shelf between the legs
    lp = []
    lower = kit.board(lp, s, -half + 30, half - 30, -56, 18, 14, WOOD, inset=8, round_r=5)
    parts += lp
    for x, shift, short in ((-half + 30, -6, False), (half - 30, 6, True)):
        bottom = -30 if short else 0
        yt = top + depth + thick - 4
        leg = "M%s,%sL%s,%sQ%s,%s %s,%sL%s,%sL%s,%sL%s,%sQ%s,%s %s,%sL%s,%sZ" % (
            n(x - 18), n(yt), n(x - 18 + shift * 0.3), n(-96), n(x - 28 + shift), n(-70), n(x - 14 + shift), n(-44),
            n(x - 12 + shift), n(bottom), n(x + 12 + shift), n(bottom), n(x + 14 + shift), n(-44), n(x + 28 + shift), n(-70),
            n(x + 18 + shift * 0.3), n(-96), n(x + 18), n(yt))
        parts.append(path(leg, wood(s), "o"))
        parts.append(line_path("M%s,%sV%s" % (n(x - 8), n(top + depth + thick + 8), n(-104)), lighten(WOOD, 0.45), 3))
        if short:
            # the book under the short leg
            parts.append(path(rrect_d(x - 40 + shift, -30, 80, 30, 4), "#FFF6E6", "o"))
            parts.append(path(rrect_d(x - 44 + shift, -30, 88, 8, 3), "#D9483B", "t") +
                         path(rrect_d(x - 44 + shift, -8, 88, 8, 3), "#D9483B", "t") +
                         path(rrect_d(x - 48 + shift, -30, 14, 30, 4), "#B5382F", "t"))
    # apron with a drawer whose knob is a star
    ay = top + depth + thick - 4
    parts.append(path(rrect_d(-half + 20, ay, 2 * half - 40, 40, 8), dgrad(s, WOOD, WOOD_DARK), "o"))
    parts.append(path(rrect_d(-70, ay + 6, 140, 28, 6), dgrad(s, WOOD_LIGHT, WOOD), "t"))
    parts.append(star(0, ay + 20, 10, "#F4C95D"))
    surface = kit.board(parts, s, -half, half, top, depth, thick, WOOD, inset=14, round_r=10)
    parts.append(line_path("".join("M%s,%sV%s" % (n(x), n(top + 2), n(top + depth - 2)) for x in (-half * 0.5, half * 0.2)),
                           darken(WOOD, 0.15), 2))
    # a singed spot and a drip of something green: it is a well-used table
    parts.append(ellipse(-80, top + depth * 0.55, 22, 6, darken(WOOD, 0.2)))
    parts.append(path("M%s,%sq4,0 4,10q0,14 -4,14q-4,0 -4,-14q0,-10 4,-10Z" % (n(120), n(top + depth + 2)), POTION, "t"))
    s.add(group(parts), (-half - 6, top - 6, half + 12, 6))
    p.surface("top", surface, -half + 24, half - 24, depth)
    p.surface("lower_shelf", lower, -half + 50, half - 50, 18)
    return p


def chair():
    """A small teal chair with a crescent moon cut into its back."""
    p = Piece("chair")
    s = p.s
    seat_y, depth, thick = -108, 18, 14
    half = 48
    col = TEAL
    shadow(s, 4, 0, 58, 10, 0.3)
    parts = []
    for x in (-34, 34):
        parts.append(path(rrect_d(x - 8, -214, 16, 214 + seat_y + 10, 6), darken(WOOD, 0.12), "o"))
    back = "M-42,%sV-186Q-44,-230 0,-232Q44,-230 42,-186V%sZ" % (n(seat_y - 30), n(seat_y - 30))
    parts.append(path(back, dgrad(s, lighten(col, 0.35), col), "o"))
    parts.append(wk.moon(-2, -188, 22, "#3B5E5A", None))
    parts.append(star(18, -202, 7, "#F4C95D", None))
    parts.append(line_path("M-32,-198q10,-20 30,-22", lighten(col, 0.55), 4))
    parts.append(path(rrect_d(-42, seat_y - 30, 84, 12, 5), darken(WOOD, 0.05), "t"))
    for x, lean in ((-32, -10), (32, 10)):
        parts.append(path(poly_d([(x - 8, seat_y + depth + thick - 2), (x + 8, seat_y + depth + thick - 2), (x + 8 + lean, 0),
                                  (x - 8 + lean, 0)]), wood(s), "o"))
    parts.append(path(rrect_d(-38, -36, 76, 10, 5), WOOD_DARK, "t"))
    surface = kit.board(parts, s, -half, half, seat_y, depth, thick, WOOD, inset=6, round_r=6)
    s.add(group(parts), (-58, -236, 58, 6))
    p.surface("seat", surface, -half + 6, half - 6, depth)
    return p


def chair_tall():
    """The funny chair: a plum cushion, crooked legs and an enormously tall back that curls over at the top
    like the tip of a witch's hat, with a star hanging from it."""
    p = Piece("chair_tall")
    s = p.s
    seat_y, depth, thick = -104, 20, 16
    half = 52
    shadow(s, 4, 0, 62, 10, 0.3)
    parts = []
    back = ("M-40,%sL-44,-200Q-50,-270 -30,-318Q-10,-356 30,-340Q64,-326 52,-296Q44,-282 30,-292Q40,-312 22,-318"
            "Q0,-322 -6,-290Q-10,-250 8,-200L40,%sZ" % (n(seat_y - 10), n(seat_y - 10)))
    parts.append(path(back, dgrad(s, "#B995D1", PLUM, "tallback"), "o"))
    parts.append(path("M-30,%sL-32,-196Q-36,-250 -22,-292" % n(seat_y - 20), "none", None,
                      ' stroke="%s" stroke-width="4" stroke-linecap="round"' % "#D8C2E8"))
    # a panel with a stitched star, and the dangling star on a thread at the curl
    parts.append(path("M-28,%sL-30,-200Q-30,-230 -10,-236Q12,-232 12,-200L28,%sZ" % (n(seat_y - 24), n(seat_y - 24)), TEAL, "t"))
    parts.append(star(-6, -176, 16, "#F4C95D"))
    parts.append(line_path("M36,-292v34", "#9C8A6A", 2.5) + star(36, -250, 11, "#F4C95D"))
    for x, lean in ((-36, -16), (36, 12)):
        parts.append(path(poly_d([(x - 9, seat_y + depth + thick - 2), (x + 9, seat_y + depth + thick - 2), (x + 8 + lean, 0),
                                  (x - 8 + lean, 0)]), wood(s, WOOD_DARK), "o"))
        parts.append(ellipse(x + lean, -2, 12, 6, "#F4C95D", "t"))
    parts.append(path(rrect_d(-42, -40, 84, 10, 5), WOOD, "t"))
    kit.board(parts, s, -half, half, seat_y, depth, thick, WOOD_DARK, inset=6, round_r=6)
    cushion = "M%s,%sQ0,%s %s,%sQ%s,%s %s,%sQ0,%s %s,%sQ%s,%s %s,%sZ" % (
        n(-half + 4), n(seat_y + 4), n(seat_y - 12), n(half - 4), n(seat_y + 4), n(half + 6), n(seat_y + 14), n(half - 4),
        n(seat_y + 22), n(seat_y + 28), n(-half + 4), n(seat_y + 22), n(-half - 6), n(seat_y + 14), n(-half + 4), n(seat_y + 4))
    parts.append(path(cushion, dgrad(s, "#E98BA6", "#C9607E", "cushion"), "o"))
    parts.append(circle(0, seat_y + 10, 4, "#FFF6E6"))
    for x in (-half - 2, half + 2):
        parts.append(path("M%s,%sl%s,10l%s,-2Z" % (n(x), n(seat_y + 14), n(-6 if x < 0 else 6), n(8 if x < 0 else -8)), "#F4C95D", "t"))
    s.add(group(parts), (-64, -362, 70, 6))
    p.surface("seat", seat_y + 4, -half + 10, half - 10, depth)
    return p


def lectern():
    """A stand with a slanted board for the open spell book, a little lip to hold it and a candle arm."""
    p = Piece("lectern")
    s = p.s
    shadow(s, 6, 0, 60, 10, 0.3)
    parts = [path("M-50,0Q-40,-20 -12,-22H12Q40,-20 50,0Z", wood(s, WOOD_DARK), "o"),
             path("M-14,-20L-12,-150H12L14,-20Z", s.linear("lecternpost", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0), "o")]
    for y in (-60, -110):
        parts.append(ellipse(0, y, 20, 8, WOOD, "t"))
    board_d = poly_d([(-70, -150), (70, -150), (62, -186), (-62, -206)])
    parts.append(path(board_d, wood(s), "o"))
    parts.append(line_path("M-58,-196L56,-180", lighten(WOOD, 0.4), 3))
    parts.append(path(rrect_d(-74, -160, 148, 14, 5), WOOD_DARK, "o"))
    # the candle arm
    arm = "M60,-140q30,0 34,-30"
    parts.append(line_path(arm, OUT, 9) + line_path(arm, "#6F5A7E", 4))
    parts.append(ellipse(94, -172, 18, 6, "#D9A93B", "t") + wk.drip_candle(s, 94, -174, 18, 34, "#F6EEDC", True, 0.8))
    s.add(group(parts), (-80, -250, 110, 6))
    p.surface("book_stand", -158, -60, 60, 12)
    return p


def cupboard(open_):
    """A crooked cupboard with moon and star doors; open, three shelves inside."""
    p = Piece("cupboard")
    s = p.s
    w, top_y = 250, -372
    lean = 10
    shadow(s, 10, 0, 150, 16, 0.32)
    parts = []
    for x in (-w / 2 + 24, w / 2 - 24):
        parts.append(ellipse(x, -10, 22, 12, WOOD_DARK, "o"))
    body = poly_d([(-w / 2, -14), (-w / 2 + lean, top_y + 20), (w / 2 + lean, top_y + 14), (w / 2, -14)])
    parts.append(path(body, wood(s, "#9A6BB0"), "o"))
    ix0, iy0, ix1, iy1 = -w / 2 + 18, top_y + 40, w / 2 - 18, -34
    if open_:
        inner = poly_d([(ix0, iy1), (ix0 + lean * 0.9, iy0), (ix1 + lean * 0.9, iy0 - 4), (ix1, iy1)])
        parts.append(path(inner, s.linear("cupboardin", [(0, "#4E3458"), (1, "#6E4A6E")], 0, 0, 0, 1), "t"))
        for k, sy in enumerate((iy1 - 8, iy1 - 8 - 104, iy1 - 8 - 208)):
            off = lean * (-sy) / (-top_y)
            sp = []
            line = kit.board(sp, s, ix0 - 2 + off * 0.5, ix1 + 2 + off * 0.5, sy - 14, 14, 10, WOOD, inset=0, round_r=3)
            parts += sp
            p.surface("shelf_%d" % (k + 1), line, ix0 + 12 + off * 0.5, ix1 - 12 + off * 0.5, 14, open_only=True)
        for side in (-1, 1):
            hx = ix1 + lean * 0.5 if side > 0 else ix0 + lean * 0.5
            fx = hx + side * 58
            d = poly_d([(hx, iy0 + 4), (fx, iy0 - 12), (fx, iy1 + 14), (hx, iy1)])
            parts.append(path(d, dgrad(s, "#C9A8DA", "#8E5FA6", "cupdoor"), "o"))
            parts.append(path(poly_d([(hx + side * 10, iy0 + 22), (fx - side * 8, iy0 + 10), (fx - side * 8, iy1 - 4), (hx + side * 10, iy1 - 14)]),
                              "#E9D6F2", "t"))
            parts.append(star((hx + fx) / 2, (iy0 + iy1) / 2 - 10, 14, "#F4C95D"))
            parts.append(knob(fx - side * 14, (iy0 + iy1) / 2 + 30, 7))
    else:
        mid = (ix0 + ix1) / 2 + lean * 0.5
        for k, (x0, x1) in enumerate(((ix0 - 4, mid - 2), (mid + 2, ix1 + 4))):
            d = poly_d([(x0, iy1 + 6), (x0 + lean, iy0 - 6), (x1 + lean, iy0 - 8), (x1, iy1 + 6)])
            parts.append(path(d, dgrad(s, "#C9A8DA", "#8E5FA6", "cupdoor"), "o"))
            cx = (x0 + x1) / 2 + lean * 0.5
            parts.append(path(rrect_d(cx - 34, iy0 + 20, 68, iy1 - iy0 - 40, 16), "none", None,
                              ' stroke="%s" stroke-width="2.5"' % "#6A3F80"))
            if k == 0:
                parts.append(circle(cx, iy0 + 80, 26, "#3E2A4A", "t") + wk.moon(cx - 2, iy0 + 80, 18, "#F4C95D", None))
            else:
                parts.append(circle(cx, iy0 + 80, 26, "#3E2A4A", "t") + star(cx, iy0 + 80, 18, "#F4C95D", None))
            for j in range(3):
                parts.append(circle(cx - 16 + j * 16, iy0 + 170 + (j % 2) * 10, 5, "#F4C95D"))
        parts.append(knob(mid - 14, (iy0 + iy1) / 2 + 30, 7) + knob(mid + 14, (iy0 + iy1) / 2 + 30, 7))
    # the crooked top
    tp = []
    top_line = kit.board(tp, s, -w / 2 + lean - 14, w / 2 + lean + 14, top_y, 18, 14, "#8E5FA6", inset=6, round_r=5)
    parts += tp
    scal = "M%s,%s" % (n(-w / 2 + lean), n(top_y + 32))
    for k in range(6):
        scal += "a%s,10 0 0 0 %s,0" % (n(w / 12), n(w / 6))
    parts.append(path(scal + "Z", "#6A3F80", "t"))
    s.add(group(parts), (-w / 2 - 64, top_y - 10, w / 2 + lean + 66, 6))
    p.surface("top", top_line, -w / 2 + lean + 4, w / 2 + lean - 4, 18)
    return p


# --- the cat's basket, the mirror and the broom stand ----------------------------------------------


def cat_basket():
    """A round wicker basket with a starry cushion, and a ball of wool beside it; the front rim is a cover."""
    p = Piece("cat_basket")
    s = p.s
    w, rim_y = 164, -58
    shadow(s, 6, 0, 94, 12, 0.3)
    parts = [ellipse(0, rim_y, w / 2, 18, "#B98454", "o"),
             ellipse(0, rim_y + 4, w / 2 - 10, 12, "#8E5E37")]
    cush = "M%s,%sQ0,%s %s,%sQ%s,%s %s,%sQ0,%s %s,%sQ%s,%s %s,%sZ" % (
        n(-w / 2 + 14), n(rim_y + 2), n(rim_y - 16), n(w / 2 - 14), n(rim_y + 2), n(w / 2 - 4), n(rim_y + 10), n(w / 2 - 14),
        n(rim_y + 16), n(rim_y + 22), n(-w / 2 + 14), n(rim_y + 16), n(-w / 2 - 4), n(rim_y + 10), n(-w / 2 + 14), n(rim_y + 2))
    parts.append(path(cush, star_cloth(s, "#9A6BB0"), "t"))
    # a ball of wool with a loose end
    bx, by = w / 2 + 34, -24
    parts.append(circle(bx, by, 24, dgrad(s, "#F4A6C0", "#E98BA6", "wool"), "o"))
    parts.append(line_path("M%s,%sq14,-6 20,8M%s,%sq16,2 18,20M%s,%sq-4,16 10,22" % (n(bx - 18), n(by - 8), n(bx - 14), n(by + 8),
                                                                                   n(bx + 4), n(by - 22)), "#C9607E", 2))
    parts.append(line_path("M%s,%sq20,10 34,2q12,-6 20,4" % (n(bx + 10), n(by + 20)), "#E98BA6", 3))
    s.add(group(parts), (-w / 2 - 6, rim_y - 24, bx + 60, 6))
    c = Sheet()
    body = "M%s,%sQ%s,%s %s,%sQ0,%s %s,%sQ%s,%s %s,%sA%s,18 0 0 1 %s,%sZ" % (
        n(-w / 2), n(rim_y), n(-w / 2 + 2), n(-8), n(-w / 2 + 22), n(-2), n(6), n(w / 2 - 22), n(-2), n(w / 2 - 2), n(-8), n(w / 2),
        n(rim_y), n(w / 2), n(-w / 2), n(rim_y))
    cp = [path(body, dgrad(c, "#EFC98A", "#C9973E", "catbasket"), "o")]
    weave = ""
    for k in range(1, 3):
        y = rim_y + k * 15 + 4
        weave += "M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 4 + k * 3), n(y), n(y + 14), n(w / 2 - 4 - k * 3), n(y))
    for k in range(1, 8):
        x = -w / 2 + k * w / 8
        weave += "M%s,%sL%s,%s" % (n(x), n(rim_y + 14), n(x * 0.92), n(-6))
    cp.append(line_path(weave, "#A8743A", 2.5))
    cp.append(path("M%s,%sA%s,18 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", "o", ' stroke-width="14"'))
    cp.append(path("M%s,%sA%s,18 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", None,
                   ' stroke="#D9A05B" stroke-width="7"'))
    cp.append(path(rrect_d(-26, rim_y + 14, 52, 18, 8), "#FFF6E6", "t") + wk.icon("heart", 0, rim_y + 23, 7, "#E98BA6"))
    c.add(group(cp), (-w / 2 - 8, rim_y - 20, w / 2 + 8, 10))
    p.surface("cushion", rim_y + 14, -w / 2 + 24, w / 2 - 24, 16)
    return p, c


def mirror():
    """A tall oval standing mirror in a carved frame, with a sparkle and a lilac reflection."""
    p = Piece("mirror")
    s = p.s
    shadow(s, 6, 0, 70, 10, 0.3)
    cy, rx, ry = -180, 56, 92
    parts = []
    for side in (-1, 1):
        parts.append(path("M%s,0Q%s,-30 %s,-70L%s,-64Q%s,-30 %s,0Z" % (n(side * 62), n(side * 50), n(side * 20), n(side * 8),
                                                                       n(side * 34), n(side * 40)), WOOD_DARK, "o"))
        parts.append(path(rrect_d(side * (rx + 6) - 8, cy - 20, 16, 150 + 20, 6), WOOD_DARK, "o"))
    parts.append(path(rrect_d(-12, -90, 24, 60, 6), WOOD, "o"))
    parts.append(ellipse(0, cy, rx + 14, ry + 14, dgrad(s, "#F4D98A", "#C9973E", "mirrorframe"), "o"))
    glass = s.linear("mirrorglass", [(0, "#F2ECFA"), (0.5, "#CFC4EA"), (1, "#A99BD6")], 0, 0, 0.6, 1)
    parts.append(ellipse(0, cy, rx, ry, glass, "t"))
    parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(-rx * 0.6), n(cy - ry * 0.2), n(rx * 0.1), n(-ry * 0.45), n(rx * 0.5), n(-ry * 0.62)),
                           "#FFFFFF", 7, 0.8))
    parts.append(line_path("M%s,%sl%s,%s" % (n(-rx * 0.3), n(cy + ry * 0.3), n(rx * 0.6), n(-ry * 0.6)), "#FFFFFF", 4, 0.5))
    parts.append(wk.sparkle(rx * 0.4, cy + ry * 0.4, 12) + wk.sparkle(-rx * 0.2, cy - ry * 0.55, 8))
    parts.append(circle(0, cy - ry - 26, 22, dgrad(s, "#F4D98A", "#C9973E", "mirrorframe"), "o") + wk.moon(-2, cy - ry - 26, 14, "#FFF3C0", None))
    for k in range(8):
        a = k * math.tau / 8 + 0.2
        parts.append(circle(math.cos(a) * (rx + 7), cy + math.sin(a) * (ry + 7), 4, "#FFF3C0"))
    s.add(group(parts), (-rx - 20, cy - ry - 52, rx + 20, 6))
    p.hook("top_knob", 0, cy - ry - 44)
    return p


def broom_stand():
    """A stand for the broom: a crooked pole on three curly feet with a crescent moon on top, a big hook
    for the broom, a peg for the hat and a peg for the cloak."""
    p = Piece("broom_stand")
    s = p.s
    h = 330
    shadow(s, 6, 0, 62, 10, 0.32)
    parts = []
    for side in (-1, 0, 1):
        if side == 0:
            parts.append(ellipse(0, -4, 14, 7, WOOD, "t"))
            continue
        parts.append(path("M%s,-44Q%s,-12 %s,0h%sQ%s,-20 %s,-48Z" % (n(side * 6), n(side * 40), n(side * 64), n(-side * 22),
                                                                      n(side * 26), n(side * 14)), WOOD_DARK, "o"))
        parts.append(line_path(wk.curl(side * 62, -4, 10, side), OUT, 6))
    pole = "M-14,-20Q-20,%s -8,%sL10,%sQ0,%s 14,-20Z" % (n(-h * 0.5), n(-h), n(-h), n(-h * 0.5))
    parts.append(path(pole, s.linear("standpole", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0), "o"))
    parts.append(path(rrect_d(-20, -56, 40, 22, 8), WOOD, "o"))
    parts.append(circle(1, -h - 20, 24, "#FFF3C0", "o") + wk.moon(0, -h - 20, 17, "#F4C95D", None))
    # the broom hook: a big curved iron hook on the right
    hook = "M8,-296q40,-4 44,26q2,22 -18,22"
    parts.append(line_path(hook, OUT, 11) + line_path(hook, "#6F5A7E", 5))
    p.hook("broom_hook", 36, -252)
    for name, side, y, reach in (("hat_peg", -1, -h + 22, 50), ("cloak_peg", -1, -h + 80, 44)):
        tipx, tipy = side * reach, y - 18
        d = "M%s,%sQ%s,%s %s,%s" % (n(side * 6), n(y + 10), n(side * reach * 0.7), n(y + 12), n(tipx), n(tipy))
        parts.append(line_path(d, OUT, 15) + line_path(d, WOOD, 8))
        parts.append(circle(tipx, tipy, 8, WOOD_LIGHT, "t"))
        p.hook(name, side * reach * 0.62, y + 6)
    s.add(group(parts), (-80, -h - 50, 80, 6))
    return p


# --- writing ---------------------------------------------------------------------------------------

# Where each piece stands: world (x, y) of its foot.
PLACES = {
    "broom_stand": (-28.5, AGAINST_WALL),
    "cauldron": (CAULDRON_X, AGAINST_WALL),
    "potion_shelf": (-15.4, AGAINST_WALL),
    "workbench": (-3.5, 1.55),
    "chair": (-6.3, 0.95),
    "chair_tall": (-0.7, 0.95),
    "lectern": (4.4, 3.0),
    "cupboard": (13.4, AGAINST_WALL),
    "mirror": (17.6, AGAINST_WALL),
    "cat_basket": (CAT_BASKET_X, 2.3),
}


def part_entry(file, role, box, sheet_box):
    """A parts entry: the part's picture box relative to the piece's picture box (both px)."""
    pcx, pcy = (sheet_box[0] + sheet_box[2]) / 2, (sheet_box[1] + sheet_box[3]) / 2
    return {"file": "furniture/" + file, "role": role,
            "x": round(((box[0] + box[2]) / 2 - pcx) / PX, 4), "y": round(-((box[1] + box[3]) / 2 - pcy) / PX, 4),
            "width": round((box[2] - box[0]) / PX, 4), "height": round((box[3] - box[1]) / PX, 4)}


def build(out_dir):
    """Writes every furniture picture into out_dir/furniture and returns their layout entries."""
    folder = os.path.join(out_dir, "furniture")
    os.makedirs(folder, exist_ok=True)
    entries = []

    def put(piece, file, sheets=None, **extra):
        sheets = sheets or [piece.s]
        box = box_of(*sheets)
        piece.s.write(os.path.join(folder, file), box)
        entries.append(record(piece, file, PLACES[piece.name], box, **extra))
        return box

    put(broom_stand(), "broom_stand.svg")
    pot, front, rim_y = cauldron()
    fire, bubbles = cauldron_fire(), cauldron_bubbles(rim_y)
    box = box_of(pot.s, front)
    pot.s.write(os.path.join(folder, "cauldron.svg"), box)
    front.write(os.path.join(folder, "cauldron_front.svg"), box)
    parts = []
    for file, role, sheet in (("cauldron_fire.svg", "fire", fire), ("cauldron_bubbles.svg", "bubbles", bubbles)):
        bb = sheet.bounds()
        sheet.write(os.path.join(folder, file), bb)
        parts.append(part_entry(file, role, bb, box))
    cy = (box[1] + box[3]) / 2
    entries.append(record(pot, "cauldron.svg", PLACES["cauldron"], box, cover="furniture/cauldron_front.svg", parts=parts,
                          rimY=round(-(rim_y - cy) / PX, 4), rimAboveFoot=round(-rim_y / PX, 4)))
    put(potion_shelf(), "potion_shelf.svg")
    put(workbench(), "workbench.svg")
    put(chair(), "chair.svg")
    put(chair_tall(), "chair_tall.svg")
    put(lectern(), "lectern.svg")
    closed, opened = cupboard(False), cupboard(True)
    box = box_of(closed.s, opened.s)
    closed.s.write(os.path.join(folder, "cupboard_closed.svg"), box)
    opened.s.write(os.path.join(folder, "cupboard_open.svg"), box)
    entries.append(record(opened, "cupboard_closed.svg", PLACES["cupboard"], box, openFile="furniture/cupboard_open.svg"))
    put(mirror(), "mirror.svg")
    basket, basket_front = cat_basket()
    box = box_of(basket.s, basket_front)
    basket.s.write(os.path.join(folder, "cat_basket.svg"), box)
    basket_front.write(os.path.join(folder, "cat_basket_front.svg"), box)
    entries.append(record(basket, "cat_basket.svg", PLACES["cat_basket"], box, cover="furniture/cat_basket_front.svg"))
    return entries

