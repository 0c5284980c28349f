"""The dwarfs' furniture: each piece a picture of its own, drawn upright in front view with a slight
top-down tilt, with the surfaces and hooks where the room puts its bases.

Every piece is drawn around its foot: picture pixels with (0, 0) at the middle of the line where it
stands on the floor (or, for the wall shelf, where it hangs lowest), y growing downwards.
"""

import os
import random

from svgkit import INNER, OUT, PX, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d, shadow
from scenery_kit import clip, dgrad
import interior_kit as kit
from interior_kit import WOOD, WOOD_DARK, WOOD_LIGHT, STONES
from dwarfhouse_plan import AGAINST_WALL, DWARF_COLOURS, KITCHEN_HEARTH_X

NOTE = ("file, openFile, cover and parts' files are relative to this layout, like the pieces; "
        "x, y: world centre of the picture as placed; width, height: picture size; footY: local y "
        "(from the picture centre, y up) of the line it stands on; surfaces: where things can be put, "
        "each with the local x and y of the surface line (the middle of the visible top), aboveFoot "
        "(its height over the foot), width (usable) and depth (the visible top band); hooks: local points "
        "where hanging things hook on; openFile: the same picture box with its doors open, whose extra "
        "surfaces are marked openOnly; parts: pictures drawn with the piece (local centre offset and size); "
        "cover: a picture of the same box drawn in front of whatever lies on the piece")


class Piece:
    """One furniture picture being drawn, with its surfaces and hooks in picture pixels."""

    def __init__(self, name):
        self.name = name
        self.s = Sheet()
        self.surfaces = []
        self.hooks = []

    def surface(self, name, y, x0, x1, depth, open_only=False):
        self.surfaces.append((name, y, x0, x1, depth, open_only))

    def hook(self, name, x, y):
        self.hooks.append((name, x, y))


def box_of(*sheets):
    boxes = [s.bounds() for s in sheets]
    return (min(b[0] for b in boxes) - 4, min(b[1] for b in boxes) - 4, max(b[2] for b in boxes) + 4,
            max(b[3] for b in boxes) + 4)


def record(piece, file, foot, box, **extra):
    """The layout entry of a piece whose foot stands at world (x, y)."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    entry = {"name": piece.name, "file": "furniture/" + file,
             "x": round(foot[0] + cx / PX, 4), "y": round(foot[1] - cy / PX, 4),
             "width": round((x1 - x0) / PX, 4), "height": round((y1 - y0) / PX, 4),
             "footY": round(cy / PX, 4),
             "surfaces": [], "hooks": []}
    for name, y, sx0, sx1, depth, open_only in piece.surfaces:
        s = {"name": name, "x": round(((sx0 + sx1) / 2 - cx) / PX, 4), "y": round(-(y - cy) / PX, 4),
             "aboveFoot": round(-y / PX, 4), "width": round((sx1 - sx0) / PX, 4), "depth": round(depth / PX, 4)}
        if open_only:
            s["openOnly"] = True
        entry["surfaces"].append(s)
    for name, hx, hy in piece.hooks:
        entry["hooks"].append({"name": name, "x": round((hx - cx) / PX, 4), "y": round(-(hy - cy) / PX, 4),
                               "aboveFoot": round(-hy / PX, 4)})
    entry.update(extra)
    return entry


def knob(cx, cy, r=8, col="#F4C95D"):
    return circle(cx, cy, r, col, "t") + circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, lighten(col, 0.6))


def wood(s, col=WOOD):
    return dgrad(s, lighten(col, 0.28), col)


# --- the long table ------------------------------------------------------------------------


def table():
    p = Piece("table")
    s = p.s
    half = 410
    top, depth, thick = -177, 34, 28
    shadow(s, 10, 0, half * 1.02, 22, 0.3)
    parts = []
    # back legs, a little higher and darker, then the long stretcher
    for x in (-half + 62, half - 62):
        parts.append(path(rrect_d(x - 14, top + 24, 28, -top - 40, 8), darken(WOOD, 0.2), "o"))
    parts.append(path(rrect_d(-half + 60, -46, 2 * half - 120, 22, 8), dgrad(s, WOOD, WOOD_DARK), "o"))
    # front legs: stout and turned
    for x in (-half + 44, half - 44):
        leg = ("M%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sL%s,%sL%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sL%s,%sZ" % (
            n(x - 22), n(top + depth + thick - 4), n(x - 22), n(-96), n(x - 32), n(-74), n(x - 20), n(-52),
            n(x - 14), n(-30), n(x - 20), n(-8), n(x - 22), n(0), n(x + 22), n(0), n(x + 20), n(-8), n(x + 14), n(-30),
            n(x + 20), n(-52), n(x + 32), n(-74), n(x + 22), n(-96), n(x + 22), n(top + depth + thick - 4)))
        parts.append(path(leg, wood(s), "o"))
        parts.append(line_path("M%s,%sV%s" % (n(x - 10), n(top + depth + thick + 8), n(-104)), lighten(WOOD, 0.45), 3))
        parts.append(line_path("M%s,%sh44M%s,%sh44" % (n(x - 22), n(-96), n(x - 22), n(-52)), darken(WOOD, 0.3), 2.5))
    # the carved apron under the top
    apron = "M%s,%s" % (n(-half + 24), n(top + depth + thick - 2))
    apron += "H%sV%s" % (n(half - 24), n(top + depth + thick + 16))
    x = half - 24
    while x > -half + 30:
        apron += "Q%s,%s %s,%s" % (n(x - 27), n(top + depth + thick + 36), n(x - 54), n(top + depth + thick + 16))
        x -= 54
    apron += "V%sZ" % n(top + depth + thick - 2)
    parts.append(path(apron, dgrad(s, WOOD, WOOD_DARK), "o"))
    surface = kit.board(parts, s, -half, half, top, depth, thick, WOOD, inset=14, round_r=10)
    # plank seams on the top and a checked runner down the middle
    seams = "".join("M%s,%sV%s" % (n(x), n(top + 2), n(top + depth - 2)) for x in (-half * 0.62, -half * 0.3, half * 0.36))
    parts.append(line_path(seams, darken(WOOD, 0.15), 2))
    cloth = kit.gingham(s, "#D9483B")
    parts.append(path(poly_d([(-96, top + 1), (96, top + 1), (100, top + depth), (-100, top + depth)]), cloth, "t"))
    runner = "M-100,%sH100V%sl-16,22l-17,-14l-17,14l-17,-14l-17,14l-16,-14l-16,14l-17,-14l-17,14l-17,-14l-16,22Z" % (
        n(top + depth), n(top + depth + thick + 6))
    parts.append(path(runner, cloth, "t"))
    s.add(group(parts), (-half - 6, top - 6, half + 6, 6))
    p.surface("top", surface, -half + 30, half - 30, depth)
    return p


# --- chairs --------------------------------------------------------------------------------


def chair(index):
    """A small chair with a round back carved with a heart, painted in one dwarf's colour; and its
    front (the seat's edge, the legs and the rung), drawn over whoever sits on it so the chair
    shows around them."""
    col = DWARF_COLOURS[index]
    p = Piece("chair_%d" % index)
    s = p.s
    front = Sheet()
    seat_y, depth, thick = -108, 18, 14
    half = 46
    shadow(s, 4, 0, 58, 10, 0.3)
    parts = []
    # back posts and the rounded back board
    for x in (-34, 34):
        parts.append(path(rrect_d(x - 8, -196, 16, 196 + seat_y + 10, 6), darken(WOOD, 0.12), "o"))
    back = "M-40,%sV-180Q-40,-214 0,-216Q40,-214 40,-180V%sZ" % (n(seat_y - 34), n(seat_y - 34))
    parts.append(path(back, dgrad(s, lighten(col, 0.35), col), "o"))
    parts.append(path("M0,-166c-4,-8 -20,-8 -20,4c0,10 14,16 20,22c6,-6 20,-12 20,-22c0,-12 -16,-12 -20,-4Z",
                      "#FFF6E6", "t"))
    parts.append(line_path("M-30,-186q10,-20 30,-20", lighten(col, 0.55), 4))
    parts.append(path(rrect_d(-40, seat_y - 34, 80, 12, 5), darken(WOOD, 0.05), "t"))
    # legs, splayed a little, and a rung
    def legs(sheet):
        drawn = []
        for x, lean in ((-32, -8), (32, 8)):
            drawn.append(path(poly_d([(x - 8, seat_y + depth + thick - 2), (x + 8, seat_y + depth + thick - 2),
                                      (x + 8 + lean, 0), (x - 8 + lean, 0)]), wood(sheet), "o"))
        drawn.append(path(rrect_d(-36, -36, 72, 10, 5), WOOD_DARK, "t"))
        return drawn
    parts += legs(s)
    surface = kit.board(parts, s, -half, half, seat_y, depth, thick, WOOD, inset=6, round_r=6)
    parts.append(path(poly_d([(-34, seat_y + 2), (34, seat_y + 2), (40, seat_y + depth - 2), (-40, seat_y + depth - 2)]),
                      lighten(col, 0.15), "t"))
    s.add(group(parts), (-56, -220, 56, 6))
    p.surface("seat", surface, -half + 6, half - 6, depth)
    # the front: the seat's front edge and the legs below it
    fparts = legs(front)
    fparts.append(path(rrect_d(-half, seat_y + depth - 2, 2 * half, thick + 4, 6), wood(front), "o"))
    front.add(group(fparts), (-56, seat_y + depth - 6, 56, 6))
    return p, front


# --- the dresser ---------------------------------------------------------------------------


def dresser(open_):
    p = Piece("dresser")
    s = p.s
    w = 272
    counter_y, cdepth, cthick = -150, 20, 16
    top_y = -486
    shadow(s, 10, 0, 150, 16, 0.32)
    parts = []
    # bun feet and the lower cabinet with drawers
    for x in (-w / 2 + 22, w / 2 - 22):
        parts.append(ellipse(x, -10, 20, 12, WOOD_DARK, "o"))
    parts.append(path(rrect_d(-w / 2, counter_y + cdepth + cthick - 4, w, -(counter_y + cdepth + cthick) - 12, 8), wood(s), "o"))
    for y0, y1, cols in ((counter_y + cdepth + cthick + 8, -84, 2), (-78, -26, 1)):
        dw = (w - 28) / cols
        for k in range(cols):
            x0 = -w / 2 + 14 + k * dw
            parts.append(path(rrect_d(x0 + 3, y0, dw - 6, y1 - y0, 6), dgrad(s, WOOD_LIGHT, WOOD), "t"))
            parts.append(knob(x0 + dw / 2, (y0 + y1) / 2, 7))
    # the upper cupboard, its cornice and its top
    ux0, ux1 = -w / 2 + 10, w / 2 - 10
    body_top = top_y + 40
    parts.append(path(rrect_d(ux0, body_top, ux1 - ux0, counter_y - body_top + 4, 6), wood(s), "o"))
    inner = (ux0 + 16, body_top + 16, ux1 - 16, counter_y - 8)
    if open_:
        ix0, iy0, ix1, iy1 = inner
        parts.append(path(rrect_d(ix0, iy0, ix1 - ix0, iy1 - iy0, 4),
                          s.linear("cupboard", [(0, "#6A4530"), (1, "#8A5E3E")], 0, 0, 0, 1), "t"))
        parts.append(line_path("".join("M%s,%sV%s" % (n(ix0 + k * (ix1 - ix0) / 4), n(iy0 + 4), n(iy1 - 4)) for k in range(1, 4)),
                               "#5A3A28", 2))
        floor = iy1 - 16
        for name, sy in (("shelf_1", floor - 196), ("shelf_2", floor - 98)):
            sp = []
            line = kit.board(sp, s, ix0 - 2, ix1 + 2, sy, 14, 12, WOOD, inset=0, round_r=3)
            parts += sp
            p.surface(name, line, ix0 + 10, ix1 - 10, 14, open_only=True)
        sp = []
        line = kit.board(sp, s, ix0 - 2, ix1 + 2, floor, 14, 10, WOOD, inset=0, round_r=3)
        parts += sp
        p.surface("shelf_3", line, ix0 + 10, ix1 - 10, 14, open_only=True)
        # the two doors swung open to the sides, showing their painted insides
        for side in (-1, 1):
            hx = ux1 if side > 0 else ux0
            fx = hx + side * 52
            d = poly_d([(hx, body_top + 8), (fx, body_top - 6), (fx, counter_y + 10), (hx, counter_y - 4)])
            parts.append(path(d, dgrad(s, WOOD_LIGHT, WOOD), "o"))
            parts.append(path(poly_d([(hx + side * 10, body_top + 26), (fx - side * 8, body_top + 16), (fx - side * 8, counter_y - 10),
                                      (hx + side * 10, counter_y - 16)]), "#E9C891", "t"))
            parts.append(path("M%s,%sc-2,-5 -12,-5 -12,2c0,6 8,9 12,13c4,-4 12,-7 12,-13c0,-7 -10,-7 -12,-2Z" % (
                n((hx + fx) / 2), n((body_top + counter_y) / 2 - 6)), "#D9483B", "t"))
            parts.append(knob(fx - side * 14, (body_top + counter_y) / 2 + 20, 7))
    else:
        ix0, iy0, ix1, iy1 = inner
        mid = (ix0 + ix1) / 2
        for x0, x1 in ((ix0 - 6, mid - 2), (mid + 2, ix1 + 6)):
            parts.append(path(rrect_d(x0, iy0 - 6, x1 - x0, iy1 - iy0 + 12, 6), dgrad(s, WOOD_LIGHT, WOOD), "o"))
            parts.append(path(rrect_d(x0 + 14, iy0 + 12, x1 - x0 - 28, iy1 - iy0 - 24, 10), "none", None,
                              ' stroke="%s" stroke-width="2.5"' % darken(WOOD, 0.25)))
            hx = (x0 + x1) / 2
            parts.append(path("M%s,%sc-3,-7 -16,-7 -16,3c0,8 11,12 16,17c5,-5 16,-9 16,-17c0,-10 -13,-10 -16,-3Z" % (
                n(hx), n(iy0 + 80)), "#D9483B", "t"))
            parts.append(line_path("M%s,%sq18,30 0,60q-18,30 0,60" % (n(hx), n(iy0 + 110)), "#7FAF55", 3))
            for dy, a in ((140, -40), (170, 40)):
                lx = hx + (a / 4)
                parts.append(ellipse(lx, iy0 + dy, 10, 5, "#7FAF55", None, ' transform="rotate(%s %s %s)"' % (a, n(lx), n(iy0 + dy))))
        parts.append(knob(mid - 14, (iy0 + iy1) / 2 + 10, 7) + knob(mid + 14, (iy0 + iy1) / 2 + 10, 7))
    # cornice with a scalloped edge and the flat top
    parts.append(path(rrect_d(ux0 - 8, top_y + 24, ux1 - ux0 + 16, 20, 5), WOOD_DARK, "o"))
    scal = "M%s,%s" % (n(ux0), n(top_y + 44))
    for k in range(7):
        scal += "a%s,10 0 0 0 %s,0" % (n((ux1 - ux0) / 14), n((ux1 - ux0) / 7))
    parts.append(path(scal + "Z", WOOD_DARK, "t"))
    tp = []
    top_line = kit.board(tp, s, ux0 - 14, ux1 + 14, top_y, 18, 8, WOOD, inset=6, round_r=4)
    parts += tp
    cp = []
    counter_line = kit.board(cp, s, -w / 2 - 10, w / 2 + 10, counter_y, cdepth, cthick, WOOD, inset=8, round_r=6)
    parts += cp
    # both looks share one picture box, wide enough for the open doors
    s.add(group(parts), (-w / 2 - 56, top_y - 10, w / 2 + 56, 6))
    p.surface("top", top_line, ux0, ux1, 18)
    p.surface("counter", counter_line, -w / 2 + 4, w / 2 - 4, cdepth)
    return p


# --- the wall shelf ------------------------------------------------------------------------


def wall_shelf():
    p = Piece("wall_shelf")
    s = p.s
    w = 280
    lower, upper = -44, -134
    parts = []
    # side boards with a wavy outline, a loop to hang it by
    for side in (-1, 1):
        x = side * (w / 2 - 14)
        parts.append(path(rrect_d(x - 10, upper - 58, 20, 58 - upper, 8), wood(s), "o"))
        parts.append(line_path("M%s,%sl-%s,-34" % (n(x), n(upper - 56), n(side * 0)), "#9C8A6A", 2.5))
    parts.append(line_path("M%s,%sL0,%sL%s,%s" % (n(-w / 2 + 14), n(upper - 54), n(upper - 110), n(w / 2 - 14), n(upper - 54)),
                           "#9C8A6A", 2.5))
    parts.append(circle(0, upper - 112, 7, "#8E8275", "t"))
    # a plate rail bar on the upper board
    for y in (lower, upper):
        bp = []
        line = kit.board(bp, s, -w / 2, w / 2, y - 9, 18, 16, WOOD, inset=8, round_r=5)
        parts += bp
        p.surface("lower" if y == lower else "upper", line, -w / 2 + 24, w / 2 - 24, 18)
    # little carved brackets under the lower board
    for x in (-w / 2 + 40, w / 2 - 40):
        parts.append(path("M%s,%sh24q0,30 -24,40Z" % (n(x - 12), n(lower + 25)), WOOD_DARK, "t"))
    s.add(group(parts), (-w / 2 - 6, upper - 124, w / 2 + 6, 26))
    return p


# --- the bookshelf -------------------------------------------------------------------------


def bookshelf():
    p = Piece("bookshelf")
    s = p.s
    rng = random.Random(7)
    w, h = 236, 372
    shadow(s, 10, 0, 140, 14, 0.32)
    parts = [path(rrect_d(-w / 2, -h, w, h, 8), wood(s), "o")]
    inner = (-w / 2 + 18, -h + 26, w / 2 - 18, -24)
    ix0, iy0, ix1, iy1 = inner
    parts.append(path(rrect_d(ix0, iy0, ix1 - ix0, iy1 - iy0, 4), s.linear("shelfback", [(0, "#7A5034"), (1, "#946441")], 0, 0, 0, 1), "t"))
    levels = [iy1 - 4 - k * 84 for k in range(4)]  # shelf tops from the bottom one up
    for k, y in enumerate(levels):
        bp = []
        line = kit.board(bp, s, ix0 - 2, ix1 + 2, y - 14, 14, 12 if k else 6, WOOD, inset=0, round_r=3)
        parts += bp
        if k > 0:
            p.surface("shelf_%d" % k, line, ix0 + 8, ix1 - 8, 14)
        else:
            bottom_line = line
    # the bottom shelf is full of big old books
    x = ix0 + 6
    while x < ix1 - 20:
        bw = rng.uniform(18, 28)
        bh = rng.uniform(58, 72)
        col = rng.choice(["#B5573F", "#3E63B6", "#7FAF55", "#7B4B94", "#C9973E", "#2F7F79"])
        parts.append(path(rrect_d(x, bottom_line - bh, bw, bh, 3), col, "t"))
        parts.append(line_path("M%s,%sh%sM%s,%sh%s" % (n(x + 4), n(bottom_line - bh + 10), n(bw - 8), n(x + 4), n(bottom_line - 14),
                                                       n(bw - 8)), "#F4C95D", 2.5))
        x += bw + 1
    # crown and plinth
    tp = []
    top_line = kit.board(tp, s, -w / 2 - 12, w / 2 + 12, -h - 18, 18, 16, WOOD, inset=6, round_r=5)
    parts += tp
    parts.append(path(rrect_d(-w / 2 - 6, -20, w + 12, 20, 6), WOOD_DARK, "o"))
    s.add(group(parts), (-w / 2 - 16, -h - 24, w / 2 + 16, 6))
    p.surface("top", top_line, -w / 2 + 6, w / 2 - 6, 18)
    return p


# --- the coat stand ------------------------------------------------------------------------


def coat_stand():
    p = Piece("coat_stand")
    s = p.s
    h = 352
    shadow(s, 6, 0, 70, 10, 0.32)
    parts = []
    for side in (-1, 1):
        parts.append(path("M%s,-48Q%s,-14 %s,0h%sQ%s,-22 %s,-52Z" % (n(side * 6), n(side * 44), n(side * 74), n(-side * 26),
                                                                      n(side * 28), n(side * 16)), WOOD_DARK, "o"))
        parts.append(ellipse(side * 62, -4, 14, 8, WOOD, "t"))
    parts.append(path(rrect_d(-16, -h, 32, h - 20, 10), s.linear("pole", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0), "o"))
    parts.append(path(rrect_d(-20, -60, 40, 26, 8), WOOD, "o"))
    parts.append(path(rrect_d(-20, -h + 40, 40, 22, 8), WOOD, "o"))
    parts.append(circle(0, -h - 6, 18, wood(s), "o") + circle(-6, -h - 12, 6, lighten(WOOD, 0.5)))
    pegs = [("hook_left", -1, -h + 36, 62), ("hook_right", 1, -h + 36, 62), ("hook_low_left", -1, -h + 104, 48),
            ("hook_back", 1, -h + 104, 48)]
    for name, side, y, reach in pegs:
        tipx, tipy = side * reach, y - 22
        d = "M%s,%sQ%s,%s %s,%s" % (n(side * 8), n(y + 10), n(side * reach * 0.7), n(y + 12), n(tipx), n(tipy))
        parts.append(line_path(d, OUT, 16) + line_path(d, WOOD, 9))
        parts.append(circle(tipx, tipy, 9, WOOD_LIGHT, "t"))
        p.hook(name, side * reach * 0.62, y + 6)
    s.add(group(parts), (-80, -h - 30, 80, 6))
    return p


# --- the cooking hearth --------------------------------------------------------------------


def hearth():
    p = Piece("hearth")
    s = p.s
    rng = random.Random(5)
    w = 330
    top, depth = -64, 22
    shadow(s, 10, 0, 190, 16, 0.3)
    parts = []
    # an iron frame over the fire: two uprights with curled tops, a crossbar and a chain with a hook
    bar_y = -326
    hook_x, hook_y = 0, -246
    for side in (-1, 1):
        x = side * (w / 2 - 34)
        parts.append(path(rrect_d(x - 9, bar_y - 6, 18, -bar_y + 6 + top + 12, 6), "#4F4540", "o"))
        parts.append(line_path("M%s,%sV%s" % (n(x - 3), n(bar_y + 4), n(top + 6)), "#8E8275", 2.5))
        curl = "M%s,%sq%s,-34 %s,-30q%s,6 %s,18q%s,8 %s,-2" % (n(x), n(bar_y - 4), n(side * 4), n(side * 30), n(side * 16),
                                                            n(side * 8), n(-side * 8), n(-side * 16))
        parts.append(line_path(curl, OUT, 10) + line_path(curl, "#5B5048", 5))
        parts.append(path(rrect_d(x - 16, top - 6, 32, 14, 5), "#5B5048", "t"))
    parts.append(path(rrect_d(-w / 2 + 20, bar_y - 8, w - 40, 18, 8), s.linear("ironbar", [(0, "#8E8275"), (1, "#4F4540")], 0, 0, 0, 1), "o"))
    for x in (-w / 2 + 60, w / 2 - 60):
        parts.append(line_path("M%s,%sv18q0,10 -8,10" % (n(x), n(bar_y + 10)), OUT, 6) +
                     line_path("M%s,%sv18q0,10 -8,10" % (n(x), n(bar_y + 10)), "#8E8275", 2.5))
    parts.append(circle(hook_x, bar_y + 12, 7, "#5B5048", "t"))
    parts.append(kit.chain(hook_x, bar_y + 16, hook_y - 20))
    parts.append(line_path("M%s,%sv14q0,14 -12,14q-10,0 -10,-10" % (n(hook_x), n(hook_y - 22)), OUT, 8))
    parts.append(line_path("M%s,%sv14q0,14 -12,14q-10,0 -10,-10" % (n(hook_x), n(hook_y - 22)), "#8E8275", 3.5))
    # stone block with a visible top slab
    parts.append(path(rrect_d(-w / 2, top + depth - 2, w, -(top + depth) + 2, 8), "#B9AFA0", "o"))
    x = -w / 2 + 4
    row = 0
    for y0, y1 in ((top + depth + 2, -22), (-22, -2)):
        x = -w / 2 + 4 - (20 if row else 0)
        while x < w / 2 - 4:
            sw = rng.uniform(48, 74)
            a, b = max(x, -w / 2 + 4), min(x + sw, w / 2 - 4)
            if b - a > 14:
                parts.append(path(rrect_d(a + 2, y0 + 2, b - a - 4, y1 - y0 - 4, 9), rng.choice(STONES), None,
                                  ' stroke="%s" stroke-width="2"' % INNER))
            x += sw
        row += 1
    parts.append(path(poly_d([(-w / 2 + 10, top), (w / 2 - 10, top), (w / 2, top + depth), (-w / 2, top + depth)]),
                      "#DDD5C8", "o"))
    parts.append(line_path("M%s,%sH%s" % (n(-w / 2 + 12), n(top + depth - 4), n(w / 2 - 12)), "#F2EDE4", 3))
    # fire dogs and ash
    parts.append(ellipse(0, top + depth / 2, 100, 8, "#8E8275"))
    s.add(group(parts), (-w / 2 - 6, bar_y - 50, w / 2 + 6, 6))
    p.hook("pot_hook", hook_x - 6, hook_y + 6)
    return p


def hearth_fire():
    """The hearth's flames and logs, a picture of their own so the room can make them flicker."""
    s = Sheet()
    glow_stops = [(0, "#FFC46A", 0.5), (0.5, "#FFB04A", 0.2), (1, "#FFB04A", 0)]
    kit.glow(s, 0, -110, 160, "hearthglow", glow_stops)
    from dwarfhouse_room import fire
    fire(s, 0, -47, 0.72)
    return s


# --- beds ----------------------------------------------------------------------------------


def bunk_bed(name, quilt):
    """Two beds one above the other with a ladder; the quilts and front rails are a cover picture."""
    p = Piece(name)
    s = p.s
    cover = Sheet()
    w = 424
    lower_y, upper_y = -112, -318
    shadow(s, 10, 0, 200, 16, 0.3)
    parts = []
    # back posts and head boards
    for x in (-w / 2 + 10, w / 2 - 10):
        parts.append(path(rrect_d(x - 12, -420, 24, 420, 8), darken(WOOD, 0.15), "o"))
    for y in (lower_y, upper_y):
        parts.append(path(rrect_d(-w / 2 + 10, y - 70, 40, 70, 8), wood(s), "o"))
        # mattress and pillow
        mp = []
        line = kit.board(mp, s, -w / 2 + 16, w / 2 - 16, y - 12, 22, 24, "#F6EBD8", inset=6, round_r=8)
        parts += mp
        parts.append(path(rrect_d(-w / 2 + 22, y - 42, 92, 40, 18), "#FFFFFF", "o"))
        parts.append(line_path("M%s,%sq26,-6 52,0" % (n(-w / 2 + 40), n(y - 30)), "#E6DDD0", 3))
        p.surface("lower_bed" if y == lower_y else "upper_bed", line, -w / 2 + 30, w / 2 - 40, 22)
    s.add(group(parts), (-w / 2 - 6, -430, w / 2 + 6, 6))
    # a drawer under the lower bed
    s.add(path(rrect_d(-w / 2 + 24, -40, w - 48, 32, 6), dgrad(s, WOOD_LIGHT, WOOD), "o") + knob(-50, -24, 7) + knob(50, -24, 7),
          (-w / 2 + 20, -44, w / 2 - 20, -4))
    # the cover: front rails, puffy patchwork quilts draped over them, front posts and the ladder
    cp = []
    for y in (lower_y, upper_y):
        cp.append(path(rrect_d(-w / 2 + 4, y + 34, w - 8, 32, 8), wood(cover), "o"))
        cp.append(line_path("M%s,%sH%s" % (n(-w / 2 + 14), n(y + 40), n(w / 2 - 14)), lighten(WOOD, 0.45), 3))
        qx0, qx1 = -w / 2 + 112, w / 2 - 22
        hem = "".join("Q%s,%s %s,%s" % (n(x - 22), n(y + 66), n(x - 44), n(y + 54)) for x in
                      [qx1 - 44 * k for k in range(int((qx1 - qx0) / 44))])
        qd = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sV%s%sL%s,%sZ" % (
            n(qx0), n(y - 10), n((qx0 + qx1) / 2), n(y - 26), n(qx1 - 10), n(y - 12), n(qx1 + 6), n(y - 8), n(qx1 + 4), n(y + 10),
            n(y + 54), hem, n(qx0 - 2), n(y + 54))
        cp.append(path(qd, dgrad(cover, lighten(quilt, 0.25), quilt), "o"))
        squares = []
        for row in range(3):
            for k in range(int((qx1 - qx0) / 34) + 1):
                if (row + k) % 2:
                    squares.append(rrect_d(qx0 + k * 34, y - 26 + row * 30, 34, 30, 2))
        cp.append(path("".join(squares), lighten(quilt, 0.4), None, clip(cover, qd)))
        cp.append(line_path("".join("M%s,%sV%s" % (n(qx0 + k * 34), n(y - 20), n(y + 56)) for k in range(1, int((qx1 - qx0) / 34) + 1)),
                            darken(quilt, 0.2), 2, None, clip(cover, qd) + ' stroke-dasharray="6 6"'))
        cp.append(path(qd, "none", "o"))
        cp.append(path("M%s,%sQ%s,%s %s,%sV%sQ%s,%s %s,%sZ" % (n(qx0 - 6), n(y - 12), n(qx0 + 14), n(y - 20), n(qx0 + 32), n(y - 14),
                                                            n(y + 52), n(qx0 + 14), n(y + 58), n(qx0 - 4), n(y + 54)), "#FFF6E6", "o"))
    for x in (-w / 2 + 12, w / 2 - 12):
        cp.append(path(rrect_d(x - 14, -440, 28, 440, 8), cover.linear("bedpost", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0), "o"))
        cp.append(circle(x, -448, 18, wood(cover), "o") + circle(x - 5, -453, 6, lighten(WOOD, 0.5)))
    lx = w / 2 - 70
    cp.append(path(rrect_d(lx - 36, upper_y + 40, 10, -upper_y - 40, 4), WOOD_DARK, "t") +
              path(rrect_d(lx + 26, upper_y + 40, 10, -upper_y - 40, 4), WOOD_DARK, "t"))
    for k in range(5):
        ry = upper_y + 90 + k * 44
        if ry > -14:
            break
        cp.append(path(rrect_d(lx - 32, ry, 64, 10, 4), WOOD, "t"))
    cover.add(group(cp), (-w / 2 - 6, -470, w / 2 + 6, 6))
    return p, cover


def nightstand():
    p = Piece("nightstand")
    s = p.s
    w, top = 112, -96
    shadow(s, 6, 0, 72, 10, 0.3)
    parts = []
    for x in (-w / 2 + 12, w / 2 - 12):
        parts.append(path(rrect_d(x - 8, top + 20, 16, -top - 20, 5), WOOD_DARK, "o"))
    parts.append(path(rrect_d(-w / 2 + 4, top + 20, w - 8, 52, 6), wood(s), "o"))
    parts.append(path(rrect_d(-w / 2 + 14, top + 28, w - 28, 36, 5), dgrad(s, WOOD_LIGHT, WOOD), "t"))
    parts.append(knob(0, top + 46, 7))
    line = kit.board(parts, s, -w / 2, w / 2, top, 18, 10, WOOD, inset=6, round_r=4)
    s.add(group(parts), (-w / 2 - 6, top - 6, w / 2 + 6, 6))
    p.surface("top", line, -w / 2 + 10, w / 2 - 10, 18)
    return p


# --- writing -------------------------------------------------------------------------------

# Where each piece stands: world (x, y) of its foot.
PLACES = {
    "coat_stand": (-43.75, AGAINST_WALL),
    "hearth": (KITCHEN_HEARTH_X, AGAINST_WALL),
    "wall_shelf": (-24.3, 5.45),
    "dresser": (-19.4, AGAINST_WALL),
    "table": (0.0, 1.5),
    "bookshelf": (27.6, AGAINST_WALL),
    "bunk_bed_left": (37.95, AGAINST_WALL),
    "nightstand": (42.25, AGAINST_WALL),
    "bunk_bed_right": (46.55, AGAINST_WALL),
}
# Five chairs behind the table (their feet a little farther back) and one at each end.
CHAIR_PLACES = [(-3.3, 1.9), (-1.65, 1.9), (0.0, 1.9), (1.65, 1.9), (3.3, 1.9), (-4.75, 0.95), (4.75, 0.95)]


def build(out_dir):
    """Writes every furniture picture into out_dir/furniture and returns their layout entries."""
    folder = os.path.join(out_dir, "furniture")
    os.makedirs(folder, exist_ok=True)
    entries = []

    def put(piece, file, foot, sheets=None, **extra):
        sheets = sheets or [piece.s]
        box = box_of(*sheets)
        piece.s.write(os.path.join(folder, file), box)
        entries.append(record(piece, file, foot, box, **extra))
        return box

    put(coat_stand(), "coat_stand.svg", PLACES["coat_stand"])
    h = hearth()
    fire_sheet = hearth_fire()
    hbox = box_of(h.s)
    fbox = fire_sheet.bounds()
    fire_sheet.write(os.path.join(folder, "hearth_fire.svg"), fbox)
    hcx, hcy = (hbox[0] + hbox[2]) / 2, (hbox[1] + hbox[3]) / 2
    put(h, "hearth.svg", PLACES["hearth"], parts=[{
        "file": "furniture/hearth_fire.svg", "role": "fire",
        "x": round(((fbox[0] + fbox[2]) / 2 - hcx) / PX, 4), "y": round(-((fbox[1] + fbox[3]) / 2 - hcy) / PX, 4),
        "width": round((fbox[2] - fbox[0]) / PX, 4), "height": round((fbox[3] - fbox[1]) / PX, 4)}])
    put(wall_shelf(), "wall_shelf.svg", PLACES["wall_shelf"], hangs=True)
    closed, opened = dresser(False), dresser(True)
    box = box_of(closed.s, opened.s)
    closed.s.write(os.path.join(folder, "dresser_closed.svg"), box)
    opened.s.write(os.path.join(folder, "dresser_open.svg"), box)
    entries.append(record(opened, "dresser_closed.svg", PLACES["dresser"], box, openFile="furniture/dresser_open.svg"))
    put(table(), "table.svg", PLACES["table"])
    for i, foot in enumerate(CHAIR_PLACES):
        seat, front = chair(i)
        box = box_of(seat.s, front)
        # the front is a part the size of the chair's picture, drawn over the sitter
        put(seat, "chair_%d.svg" % i, foot, sheets=[seat.s, front], parts=[{
            "file": "furniture/chair_%d_front.svg" % i, "role": "front", "x": 0, "y": 0,
            "width": round((box[2] - box[0]) / PX, 4), "height": round((box[3] - box[1]) / PX, 4)}])
        front.write(os.path.join(folder, "chair_%d_front.svg" % i), box)
    put(bookshelf(), "bookshelf.svg", PLACES["bookshelf"])
    for name, quilt, file in (("bunk_bed_left", "#3E63B6", "bunk_bed_blue"), ("bunk_bed_right", "#D9483B", "bunk_bed_red")):
        bed, cover = bunk_bed(name, quilt)
        box = box_of(bed.s, cover)
        bed.s.write(os.path.join(folder, file + ".svg"), box)
        cover.write(os.path.join(folder, file + "_cover.svg"), box)
        entries.append(record(bed, file + ".svg", PLACES[name], box, cover="furniture/" + file + "_cover.svg"))
    put(nightstand(), "nightstand.svg", PLACES["nightstand"])
    return entries
