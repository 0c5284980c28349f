"""The dwarfs' house backdrop: walls, ceiling, wall decorations, fixed things by the wall, floor.

Every function returns a Sheet drawn across the whole room in picture pixels (svgkit.X/Y), so the
builder can cut it into tiles that line up.
"""

import math
import random

from svgkit import (INNER, OUT, X, Y, Sheet, circle, darken, ellipse, group, lighten, line_path, mix, n, path,
                    poly_d, rrect_d, shadow)
from scenery_kit import clip, dgrad, vgrad
from street_buildings import arch_d, star
import interior_kit as kit
from interior_kit import BEAM, CEILING, STONES, WOOD_DARK
from dwarfhouse_plan import (BEAM_BOTTOM, BEAM_TOP, DOOR, DWARF_COLOURS, FIREPLACE_X, FLOOR_BOTTOM, HALF,
                             KITCHEN_HEARTH_X, POSTS, RAIL, TOP, WALL_BASE, WINDOWS, ZONES)


def wall_surfaces():
    """Backdrop shelves where a prop may stand: window sills, the kitchen lintel, the mantel."""
    out = [{"name": "kitchen_lintel", "y": 7.23, "x0": round(KITCHEN_HEARTH_X - 3.1, 4), "x1": round(KITCHEN_HEARTH_X + 3.1, 4)},
           {"name": "mantel", "y": 6.12, "x0": round(FIREPLACE_X - 2.7, 4), "x1": round(FIREPLACE_X + 2.7, 4)}]
    for i, (wx, wy, r, _, pot) in enumerate(WINDOWS):
        x1 = wx + r * 0.45 - 0.4 if pot else wx + r + 0.4
        out.append({"name": "window_sill_%d" % i, "y": round(wy - r - 0.34, 4), "x0": round(wx - r - 0.4, 4),
                    "x1": round(x1, 4)})
    return out


WARM_STONES = ["#E2D4BE", "#D9C8AE", "#E8DCC8", "#D4C2A6", "#DDCDB4"]
COPPER = "#D98A4E"


def seg_spans(a, b, step=5.0):
    """Splits a to b into pieces no longer than step (so long bands tile into small elements)."""
    count = max(1, int(math.ceil((b - a) / step)))
    w = (b - a) / count
    return [(a + k * w, a + (k + 1) * w) for k in range(count)]


# --- the wall ----------------------------------------------------------------------------------


def wall_sheet():
    s = Sheet()
    rng = random.Random(21)
    # ceiling boards above the long beam
    for a, b in seg_spans(-HALF - 0.1, HALF + 0.1):
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
            n(X(a)), n(Y(TOP)), n(X(b) - X(a) + 1), n(Y(BEAM_TOP) - Y(TOP) + 4), vgrad(s, darken(CEILING, 0.2), CEILING)),
            (X(a), Y(TOP), X(b), Y(BEAM_TOP) + 4))
        s.add(line_path("M%s,%sH%sM%s,%sH%s" % (n(X(a)), n(Y(10.72)), n(X(b)), n(X(a)), n(Y(10.98)), n(X(b))),
                        darken(CEILING, 0.35), 2.5), (X(a), Y(11.0), X(b), Y(10.7)))
    for _, a, b, finish in ZONES:
        xa, xb = X(max(a, -HALF - 0.1)), X(min(b, HALF + 0.1))
        if finish == "stone":
            kit.stone_courses(s, xa, Y(BEAM_BOTTOM), xb, Y(WALL_BASE) + 30, random.Random(31), outline=False)
            continue
        plaster_bay(s, xa, xb, rng, stars=finish == "stars")
        kit.plank_panel(s, xa, Y(RAIL), xb, Y(WALL_BASE) + 30, random.Random(int(a * 10) + 500))
    door_arch(s, random.Random(41))
    for i, (wx, wy, r, curtain, pot) in enumerate(WINDOWS):
        kit.round_window(s, X(wx), Y(wy), r * 100, random.Random(60 + i), curtain=curtain, pot=pot)
    # posts, their shadows, the long beam and its braces
    pshade = s.linear("postshade", [(0, "#3A2418", 0.2), (1, "#3A2418", 0)], 0, 0, 1, 0)
    for px in POSTS:
        s.add('<rect x="%s" y="%s" width="46" height="%s" fill="%s"/>' % (n(X(px) + 21), n(Y(BEAM_BOTTOM)),
                                                                         n(Y(WALL_BASE) - Y(BEAM_BOTTOM)), pshade),
              (X(px) + 21, Y(BEAM_BOTTOM), X(px) + 67, Y(WALL_BASE)))
        kit.post(s, X(px), Y(BEAM_BOTTOM) - 4, Y(WALL_BASE) + 4, 42, random.Random(int(px * 7) + 900))
    edges = [-HALF - 0.3] + POSTS[1:-1] + [HALF + 0.3]
    for a, b in zip(edges, edges[1:]):
        kit.beam(s, X(a), Y(BEAM_TOP), X(b), Y(BEAM_BOTTOM), random.Random(int(a * 3) + 300), BEAM)
    for px in POSTS:
        for side in (-1, 1):
            if abs(px + side * 1.0) < HALF:
                kit.knee_brace(s, X(px), Y(BEAM_BOTTOM), 42, 96, side)
    # joist ends resting on the beam
    x = -HALF + 0.5
    while x < HALF:
        jx = X(x)
        s.add(path(rrect_d(jx - 20, Y(BEAM_TOP) - 30, 40, 32, 6), dgrad(s, "#B98454", BEAM), "o") +
              circle(jx, Y(BEAM_TOP) - 14, 9, "none", None, ' stroke="%s" stroke-width="2"' % darken(BEAM, 0.3)),
              (jx - 24, Y(BEAM_TOP) - 34, jx + 24, Y(BEAM_TOP) + 4))
        x += 1.45
    return s


PLASTER_STOPS = [(0, "#DDC7A0"), (0.1, "#EEDDBA"), (0.3, "#F6E7C8"), (0.7, "#F8EBD0"), (1, "#EBD8B6")]
PAPER_STOPS = [(0, "#D2C6B2"), (0.1, "#E4DAC8"), (0.3, "#EEE6D6"), (0.7, "#F2EBDD"), (1, "#E2D8C6")]


def sample(stops, t):
    """The colour of a gradient at t (0 to 1)."""
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        if t <= b:
            return mix(ca, cb, (t - a) / (b - a))
    return stops[-1][1]


def plaster_bay(s, xa, xb, rng, stars=False):
    top, bottom = Y(BEAM_BOTTOM), Y(RAIL)
    stops = PAPER_STOPS if stars else PLASTER_STOPS
    fill = s.linear("wallfill" + ("s" if stars else ""), stops, 0, top, 0, bottom, user=True)
    for a, b in seg_spans(xa / 100, xb / 100, 5.0):
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(X(a)), n(top), n(X(b) - X(a) + 1), n(bottom - top), fill),
              (X(a), top, X(b), bottom))
        if stars:
            k = 0
            y = top + 60
            while y < bottom - 30:
                x = X(a) + (60 if k % 2 else 0) + 30
                while x < X(b):
                    s.add(star(x, y, 9, "#F4C95D", None) if (int(x / 120) + k) % 3 else
                          circle(x, y, 4, "#B9A6D6"), (x - 10, y - 10, x + 10, y + 10))
                    x += 120
                y += 70
                k += 1
        else:
            for _ in range(int((b - a) * 1.3)):
                sx, sy = rng.uniform(X(a) + 30, X(b) - 30), rng.uniform(top + 60, bottom - 40)
                # opaque patches a shade darker than the wall around them, so tiles can overlap
                s.add(ellipse(sx, sy, rng.uniform(30, 70), rng.uniform(12, 24),
                              darken(sample(stops, (sy - top) / (bottom - top)), 0.035)),
                      (sx - 70, sy - 24, sx + 70, sy + 24))
            for _ in range(int((b - a) * 0.4)):
                sx, sy = rng.uniform(X(a) + 30, X(b) - 60), rng.uniform(top + 60, bottom - 60)
                s.add(line_path("M%s,%sl%s,%sl%s,%s" % (n(sx), n(sy), n(rng.uniform(8, 18)), n(rng.uniform(10, 18)),
                                                        n(rng.uniform(-6, 10)), n(rng.uniform(8, 16))), "#D2B88E", 2),
                      (sx - 4, sy - 4, sx + 34, sy + 40))


def door_arch(s, rng):
    """The stone arch of the front door in the wall; the door is a picture of its own."""
    dx, by = X(DOOR["x"]), Y(DOOR["sill"])
    w, h = DOOR["w"] * 100, DOOR["h"] * 100
    s.add(path(arch_d(dx, by + 4, w + 150, h + 80), "#B9AFA0", "o"), (dx - w, by - h - 100, dx + w, by + 8))
    s.add(path(arch_d(dx, by + 4, w + 8, h + 4), "#5A4134", None), (dx - w, by - h - 10, dx + w, by + 8))
    r = (w + 150) / 2
    ccy = by - h - 80 + r
    stones = []
    for k in range(11):
        a = math.pi + k * math.pi / 10
        sx, sy = dx + math.cos(a) * (r - 30), ccy + math.sin(a) * (r - 30)
        stones.append(ellipse(sx, sy, 30, 22, rng.choice(["#D8CFC0", "#CFC6B8", "#C7BCAE"]), "t",
                              ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(sx), n(sy))))
    for side in (-1, 1):
        for k in range(5):
            sx = dx + side * (r - 30)
            sy = ccy + 40 + k * 66
            if sy > by - 30:
                continue
            stones.append(path(rrect_d(sx - 30, sy, 60, min(52, by - sy), 14), rng.choice(["#D8CFC0", "#CFC6B8", "#C7BCAE"]), "t"))
    s.add(group(stones), (dx - r - 10, by - h - 100, dx + r + 10, by))


# --- wall decorations --------------------------------------------------------------------------


def decor_sheet():
    s = Sheet()
    rng = random.Random(77)
    kitchen_hearth_wall(s, random.Random(78))
    fireplace(s, random.Random(79))
    kit.wall_sconce(s, X(DOOR["x"] - 3.3), Y(7.35))
    horseshoe(s, X(DOOR["x"]), Y(9.3))
    pick_rack(s, X(-45.35), Y(8.15))
    mouse_hole(s, X(11.9))
    herbs(s, rng)
    pan_rail(s, X(-30.4), Y(7.95))
    kit.hanging_lantern(s, X(-22.2), Y(BEAM_BOTTOM), 130)
    cuckoo_clock(s, X(-10.6), Y(7.6))
    painting(s, X(0), Y(6.95), rng)
    chandelier(s, X(0), Y(BEAM_BOTTOM), Y(8.55))
    plate_rack(s, X(10.6), Y(7.25), rng)
    bunting(s, -13.5, 13.5, BEAM_BOTTOM - 0.12, 0.38)
    hats_picture(s, X(16.4), Y(7.35))
    kit.hanging_lantern(s, X(25.2), Y(BEAM_BOTTOM), 120)
    moon_picture(s, X(35.55), Y(7.7))
    cap_pegs(s, X(50.7), Y(7.0))
    kit.hanging_lantern(s, X(50.2), Y(BEAM_BOTTOM), 100, 0.9)
    return s


def kitchen_hearth_wall(s, rng):
    """The stone cooking nook with its wooden lintel and a plastered hood up into the ceiling."""
    cx = X(KITCHEN_HEARTH_X)
    by = Y(WALL_BASE) + 4
    lintel_top = Y(7.1)
    # hood and chimney
    hood = poly_d([(cx - 300, lintel_top + 10), (cx - 205, Y(8.7)), (cx - 170, Y(TOP) - 4), (cx + 170, Y(TOP) - 4),
                   (cx + 205, Y(8.7)), (cx + 300, lintel_top + 10)])
    s.add(path(hood, s.linear("hood", [(0, "#FBF1DC"), (0.55, "#F1E0BE"), (1, "#D9C29C")], 0, 0, 1, 0), "o"),
          (cx - 310, Y(TOP) - 8, cx + 310, lintel_top + 14))
    s.add(line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 262), n(lintel_top + 2), n(cx - 178), n(Y(8.7)), n(cx - 146), n(Y(TOP))),
                    "#FFFFFF", 5, 0.6), (cx - 270, Y(TOP), cx - 140, lintel_top))
    s.add(line_path("M%s,%sH%s" % (n(cx - 190), n(Y(9.3)), n(cx + 190)), "#D9C29C", 3), (cx - 200, Y(9.4), cx + 200, Y(9.2)))
    # a painted ribbon of hearts and leaves along the bottom of the hood
    band_y = lintel_top - 62
    band = [path(poly_d([(cx - 262, band_y + 20), (cx - 246, band_y - 20), (cx + 246, band_y - 20), (cx + 262, band_y + 20)]),
                 "#D9483B", "t")]
    for k in range(7):
        hx = cx - 204 + k * 68
        band.append(path("M%s,%sc-3,-7 -14,-7 -14,3c0,7 9,11 14,15c5,-4 14,-8 14,-15c0,-10 -11,-10 -14,-3Z" % (n(hx), n(band_y - 6)),
                         "#FFF6E6", None))
        if k < 6:
            band.append(ellipse(hx + 34, band_y, 10, 5, "#7FAF55", None, ' transform="rotate(-20 %s %s)"' % (n(hx + 34), n(band_y))))
    s.add(group(band), (cx - 266, band_y - 24, cx + 266, band_y + 24))
    # stone jambs and the dark nook
    nook = rrect_d(cx - 190, lintel_top + 30, 380, by - lintel_top - 30, 24)
    inside = s.linear("nook", [(0, "#3E2A20"), (0.6, "#5E3A28"), (1, "#8A5A3A")], 0, 0, 0, 1)
    s.add(path(rrect_d(cx - 300, lintel_top, 600, by - lintel_top, 8), "#B9AFA0", "o"),
          (cx - 304, lintel_top - 4, cx + 304, by + 4))
    jambs = []
    for side in (-1, 1):
        y = lintel_top + 30
        k = 0
        while y < by - 10:
            hgt = min(rng.uniform(52, 70), by - y)
            wd = 100 if k % 2 else 84
            x0 = cx + side * 196 if side > 0 else cx - 196 - wd
            jambs.append(path(rrect_d(x0 + 2, y + 2, wd - 4, hgt - 4, 16), rng.choice(STONES), "t"))
            jambs.append(path(rrect_d(x0 + 10, y + 8, wd * 0.4, 7, 3), "#EEE8DE", None))
            y += hgt
            k += 1
    s.add(group(jambs), (cx - 304, lintel_top, cx + 304, by))
    s.add(path(nook, inside, "o"), (cx - 194, lintel_top + 26, cx + 194, by + 4))
    back = []
    for row in range(6):
        for k in range(5):
            bx = cx - 170 + k * 72 + (36 if row % 2 else 0)
            byy = lintel_top + 60 + row * 44
            if bx > cx + 150 or byy > by - 30:
                continue
            back.append(path(rrect_d(bx, byy, 62, 36, 12), "#6A4836", None, ' stroke="#3E2A20" stroke-width="2" opacity="0.7"'))
    s.add(group(back, clip(s, nook)), (cx - 190, lintel_top + 30, cx + 190, by))
    kit.glow(s, cx, by - 60, 230, "fireglow", [(0, "#FFC46A", 0.55), (0.5, "#FFB04A", 0.22), (1, "#FFB04A", 0)])
    # the lintel: a thick beam with a visible top, where jars can stand
    parts = []
    kit.board(parts, s, cx - 330, cx + 330, lintel_top - 22, 18, 40, WOOD_DARK)
    s.add(group(parts), (cx - 334, lintel_top - 26, cx + 334, lintel_top + 40))


def fireplace(s, rng):
    """The sitting-room fireplace: a warm stone chimney breast, a crackling fire, a mantel shelf."""
    cx = X(FIREPLACE_X)
    by = Y(WALL_BASE) + 4
    x0, x1 = cx - 250, cx + 250
    kit.stone_courses(s, x0, Y(TOP) - 4, x1, by, random.Random(80), WARM_STONES, 36, "#BFAE96", outline=False)
    side = s.linear("breastside", [(0, "#3A2418", 0), (1, "#3A2418", 0.22)], 0, 0, 1, 0)
    s.add('<rect x="%s" y="%s" width="60" height="%s" fill="%s"/>' % (n(x1 - 60), n(Y(TOP)), n(by - Y(TOP)), side) +
          '<rect x="%s" y="%s" width="14" height="%s" fill="#FFFFFF" opacity="0.25"/>' % (n(x0), n(Y(TOP)), n(by - Y(TOP))),
          (x0, Y(TOP), x1, by))
    s.add(path(poly_d([(x0, Y(TOP) - 4), (x0, by), (x1, by), (x1, Y(TOP) - 4)], False), "none", "o"),
          (x0 - 4, Y(TOP) - 4, x1 + 4, by + 4))
    shade = s.linear("breastshadow", [(0, "#3A2418", 0.2), (1, "#3A2418", 0)], 0, 0, 1, 0)
    s.add('<rect x="%s" y="%s" width="60" height="%s" fill="%s"/>' % (n(x1 + 2), n(Y(BEAM_BOTTOM)), n(by - Y(BEAM_BOTTOM)), shade),
          (x1, Y(BEAM_BOTTOM), x1 + 62, by))
    # the fire opening with its arch of stones
    fw, fh = 270, 200
    op = arch_d(cx, by, fw, fh)
    kit.stone_ring(s, cx, by - fh + fw / 2, fw / 2 + 26, 42, rng, 9, WARM_STONES, arch=True)
    for side_x in (cx - fw / 2 - 26, cx + fw / 2 + 26):
        s.add(path(rrect_d(side_x - 28, by - fh + fw / 2, 56, fh - fw / 2, 12), rng.choice(WARM_STONES), "t"),
              (side_x - 30, by - fh, side_x + 30, by))
    s.add(path(op, s.linear("firebox", [(0, "#2E2019"), (0.7, "#5A3426"), (1, "#8A4A2E")], 0, 0, 0, 1), "o"),
          (cx - fw / 2 - 4, by - fh - 4, cx + fw / 2 + 4, by + 4))
    kit.glow(s, cx, by - 50, 260, "fireglow", [(0, "#FFC46A", 0.55), (0.5, "#FFB04A", 0.22), (1, "#FFB04A", 0)])
    fire(s, cx, by - 14, 1.0)
    # mantel shelf and its little garland
    parts = []
    kit.board(parts, s, x0 - 40, x1 + 40, Y(6.22), 20, 36, WOOD_DARK)
    s.add(group(parts), (x0 - 44, Y(6.22) - 4, x1 + 44, Y(6.22) + 60))
    sway = ""
    for k in range(4):
        a = x0 - 20 + k * 135
        sway += "M%s,%sq%s,%s %s,0" % (n(a), n(Y(6.22) + 58), n(67), n(40), n(135))
    s.add(line_path(sway, "#4F7A3A", 5), (x0 - 30, Y(6.22) + 50, x1 + 30, Y(6.22) + 100))
    for k in range(4):
        a = x0 - 20 + k * 135 + 67
        for j, dx in enumerate((-40, 0, 40)):
            lx, ly = a + dx, Y(6.22) + 58 + 20 - abs(dx) * 0.35
            s.add(ellipse(lx, ly, 12, 7, ["#6E9F4C", "#7FAF55", "#5E8A3E"][j], "t",
                          ' transform="rotate(%s %s %s)"' % (n(dx * 0.6), n(lx), n(ly))), (lx - 14, ly - 10, lx + 14, ly + 10))
        s.add(circle(a, Y(6.22) + 98, 8, "#D9483B", "t"), (a - 10, Y(6.22) + 88, a + 10, Y(6.22) + 108))
    emblem(s, cx, Y(8.05))


def fire(s, cx, by, k):
    """Logs and friendly round flames (px)."""
    parts = [path(rrect_d(cx - 90 * k, by - 28 * k, 180 * k, 30 * k, 14 * k), "#8A5A34", "o", ' transform="rotate(-6 %s %s)"' % (n(cx), n(by))),
             path(rrect_d(cx - 84 * k, by - 30 * k, 168 * k, 28 * k, 14 * k), "#9C6B3F", "o", ' transform="rotate(8 %s %s)"' % (n(cx), n(by))),
             circle(cx - 78 * k, by - 22 * k, 12 * k, "#E2B07A", "t"), circle(cx + 76 * k, by - 10 * k, 11 * k, "#E2B07A", "t")]
    outer = "M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
        n(cx - 70 * k), n(by - 26 * k), n(cx - 80 * k), n(by - 70 * k), n(cx - 40 * k), n(by - 90 * k), n(cx - 30 * k), n(by - 130 * k),
        n(cx - 5 * k), n(by - 100 * k), n(cx + 10 * k), n(by - 150 * k), n(cx + 20 * k), n(by - 160 * k),
        n(cx + 30 * k), n(by - 120 * k), n(cx + 70 * k), n(by - 110 * k), n(cx + 60 * k), n(by - 70 * k),
        n(cx + 90 * k), n(by - 60 * k), n(cx + 80 * k), n(by - 30 * k), n(cx + 70 * k), n(by - 26 * k))
    parts.append(path(outer, s.linear("flame", [(0, "#F49A3B"), (1, "#E0663A")], 0, 0, 0, 1), "o"))
    inner = "M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
        n(cx - 40 * k), n(by - 28 * k), n(cx - 48 * k), n(by - 60 * k), n(cx - 20 * k), n(by - 70 * k), n(cx - 12 * k), n(by - 100 * k),
        n(cx + 4 * k), n(by - 76 * k), n(cx + 22 * k), n(by - 100 * k), n(cx + 26 * k), n(by - 84 * k),
        n(cx + 50 * k), n(by - 60 * k), n(cx + 46 * k), n(by - 30 * k), n(cx - 40 * k), n(by - 28 * k))
    parts.append(path(inner, "#F4C95D", None))
    parts.append(ellipse(cx, by - 40 * k, 20 * k, 14 * k, "#FFF1B8"))
    s.add(group(parts), (cx - 100 * k, by - 170 * k, cx + 100 * k, by + 6))


def emblem(s, cx, cy):
    """A round wooden plaque with two crossed pickaxes and a gem: the dwarfs' sign."""
    parts = [circle(cx, cy, 78, dgrad(s, "#E2B07A", "#C28A55"), "o"),
             circle(cx, cy, 62, "none", None, ' stroke="%s" stroke-width="2.5"' % "#9C6B3F")]
    for sgn in (-1, 1):
        hx0, hy0, hx1, hy1 = cx - sgn * 44, cy + 44, cx + sgn * 34, cy - 34
        parts.append(line_path("M%s,%sL%s,%s" % (n(hx0), n(hy0), n(hx1), n(hy1)), OUT, 13))
        parts.append(line_path("M%s,%sL%s,%s" % (n(hx0), n(hy0), n(hx1), n(hy1)), "#9C6B3F", 7))
        head = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(hx1 - sgn * 40), n(hy1 + 10), n(hx1 - sgn * 4), n(hy1 - 30),
                                                   n(hx1 + sgn * 30), n(hy1 - 14), n(hx1), n(hy1 - 12),
                                                   n(hx1 - sgn * 40), n(hy1 + 10))
        parts.append(path(head, "#B8C0C8", "t"))
    parts.append(path(poly_d([(cx - 22, cy + 6), (cx, cy - 18), (cx + 22, cy + 6), (cx, cy + 30)]), "#7FD0E8", "t"))
    parts.append(path(poly_d([(cx - 10, cy + 2), (cx, cy - 10), (cx + 4, cy)]), "#FFFFFF", None))
    s.add(group(parts), (cx - 84, cy - 84, cx + 84, cy + 84))


def horseshoe(s, cx, cy):
    """A lucky horseshoe over the front door."""
    d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s" % (n(cx - 22), n(cy + 24), n(cx - 34), n(cy - 30), n(cx), n(cy - 30), n(cx + 34),
                                          n(cy - 30), n(cx + 22), n(cy + 24))
    s.add(line_path(d, OUT, 20) + line_path(d, "#B8C0C8", 12) + line_path(d, "#E8ECEF", 3) +
          "".join(circle(cx + dx, cy + dy, 2.5, "#6F7680") for dx, dy in ((-24, 8), (-22, -14), (24, 8), (22, -14))),
          (cx - 46, cy - 44, cx + 46, cy + 40))


def pick_rack(s, cx, cy):
    """Seven pickaxes on a peg rail, one for each dwarf, their grips wrapped in the dwarfs' colours."""
    parts = []
    spacing = 42
    x0 = cx - spacing * 3
    for k, col in enumerate(DWARF_COLOURS):
        px = x0 + k * spacing
        top = cy + (4 if k % 2 else 18)
        parts.append(line_path("M%s,%sV%s" % (n(px), n(top - 6), n(top + 100)), OUT, 13))
        parts.append(line_path("M%s,%sV%s" % (n(px), n(top - 6), n(top + 100)), "#C28A55", 7))
        parts.append(path(rrect_d(px - 7, top + 70, 14, 28, 5), col, "t"))
        head = "M%s,%sQ%s,%s %s,%s" % (n(px - 30), n(top + 16), n(px), n(top - 22), n(px + 30), n(top + 16))
        parts.append(line_path(head, OUT, 15) + line_path(head, "#B8C0C8", 8) +
                     line_path("M%s,%sQ%s,%s %s,%s" % (n(px - 20), n(top), n(px - 8), n(top - 8), n(px), n(top - 8)), "#E8ECEF", 2.5))
    parts.insert(0, path(rrect_d(cx - spacing * 3 - 40, cy - 10, spacing * 6 + 80, 20, 7), dgrad(s, "#E2B07A", "#C28A55"), "o"))
    s.add(group(parts), (cx - spacing * 3 - 46, cy - 30, cx + spacing * 3 + 46, cy + 126))


def mouse_hole(s, cx):
    """A little arched mouse hole in the skirting with a mouse peeping out."""
    by = Y(WALL_BASE) + 2
    parts = [path(arch_d(cx, by, 60, 44), "#3A2418", "o"),
             circle(cx + 4, by - 14, 12, "#B8ADA5", "t"),
             circle(cx - 6, by - 24, 7, "#B8ADA5", "t") + circle(cx + 14, by - 24, 7, "#B8ADA5", "t"),
             circle(cx - 6, by - 24, 3.5, "#E98BA6") + circle(cx + 14, by - 24, 3.5, "#E98BA6"),
             circle(cx + 1, by - 16, 2, OUT) + circle(cx + 8, by - 16, 2, OUT), circle(cx + 4, by - 10, 2.5, "#E98BA6")]
    s.add(group(parts), (cx - 34, by - 50, cx + 34, by + 4))


def herbs(s, rng):
    """Bunches of herbs and a braid of garlic hanging from the beam in the kitchen."""
    top = Y(BEAM_BOTTOM)
    for hx, col, drop in ((-40.45, "#6E9F4C", 95), (-39.75, "#8DAF5A", 125), (-39.05, "#5E8A3E", 85)):
        x = X(hx)
        parts = [line_path("M%s,%sv%s" % (n(x), n(top), n(drop)), "#C9A26B", 3)]
        for k in range(7):
            a = -0.6 + k * 0.2
            lx, ly = x + math.sin(a) * 30, top + drop + 24 + math.cos(a) * 34
            parts.append(line_path("M%s,%sL%s,%s" % (n(x), n(top + drop + 6), n(lx), n(ly)), "#4F7A3A", 4))
            parts.append(ellipse(lx, ly, 8, 13, col if k % 2 else lighten(col, 0.2), "t",
                                 ' transform="rotate(%s %s %s)"' % (n(-math.degrees(a)), n(lx), n(ly))))
        parts.append(path(rrect_d(x - 12, top + drop, 24, 14, 5), "#D9483B", "t"))
        s.add(group(parts), (x - 46, top - 4, x + 46, top + drop + 80))
    x = X(-28.55)
    parts = [line_path("M%s,%sv40" % (n(x), n(top)), "#C9A26B", 3)]
    for k in range(6):
        gx = x + (-12 if k % 2 else 12)
        gy = top + 56 + k * 34
        parts.append(path("M%s,%sq-24,0 -22,-20q2,-14 22,-22q20,8 22,22q2,20 -22,20Z" % (n(gx), n(gy + 18)),
                          "#F6F0E2", "t"))
        parts.append(line_path("M%s,%sv-10M%s,%sq-6,-14 0,-30" % (n(gx), n(gy - 24), n(gx - 6), n(gy + 12)), INNER, 2))
    s.add(group(parts), (x - 40, top - 4, x + 40, top + 280))


def pan_rail(s, cx, cy):
    """A rail of pegs with copper pans, a ladle and a spoon."""
    parts = [path(rrect_d(cx - 110, cy - 12, 220, 24, 8), dgrad(s, "#E2B07A", "#C28A55"), "o")]
    pegs = [cx - 80, cx - 20, cx + 40, cx + 90]
    for px in pegs:
        parts.append(circle(px, cy, 7, "#9C6B3F", "t"))
    copper = dgrad(s, "#F2B483", COPPER)
    # frying pan
    parts.append(line_path("M%s,%sv70" % (n(pegs[0]), n(cy)), OUT, 12) + line_path("M%s,%sv70" % (n(pegs[0]), n(cy)), "#5B5048", 6))
    parts.append(circle(pegs[0], cy + 112, 46, copper, "o") + circle(pegs[0], cy + 112, 34, "#C97A42", None) +
                 line_path("M%s,%sa30,30 0 0 1 24,-22" % (n(pegs[0] - 26), n(cy + 104)), "#FBD6B4", 4))
    # ladle
    parts.append(line_path("M%s,%sv100" % (n(pegs[1]), n(cy + 4)), OUT, 9) + line_path("M%s,%sv100" % (n(pegs[1]), n(cy + 4)), "#B8C0C8", 4))
    parts.append(path("M%s,%sa22,20 0 0 0 44,0Z" % (n(pegs[1] - 22), n(cy + 104)), "#B8C0C8", "o"))
    # saucepan
    parts.append(line_path("M%s,%sl0,40" % (n(pegs[2]), n(cy)), OUT, 10) + line_path("M%s,%sl0,40" % (n(pegs[2]), n(cy)), "#5B5048", 5))
    parts.append(path(rrect_d(pegs[2] - 36, cy + 40, 72, 66, 14), copper, "o") +
                 line_path("M%s,%sh56" % (n(pegs[2] - 28), n(cy + 54)), "#FBD6B4", 4))
    # wooden spoon
    parts.append(line_path("M%s,%sv80" % (n(pegs[3]), n(cy + 4)), OUT, 9) + line_path("M%s,%sv80" % (n(pegs[3]), n(cy + 4)), "#E2B07A", 4))
    parts.append(ellipse(pegs[3], cy + 96, 12, 20, "#E2B07A", "t"))
    s.add(group(parts), (cx - 130, cy - 16, cx + 130, cy + 170))


def cuckoo_clock(s, cx, cy, k=1.35):
    """A carved house clock with a bird at its door, a pendulum and pine-cone weights (k: size)."""
    wood = dgrad(s, "#C28A55", "#8E5E37")
    parts = []
    for dx, drop in ((-20, 190), (22, 150)):
        wx = cx + dx * k
        parts.append(line_path("M%s,%sv%s" % (n(wx), n(cy + 40 * k), n(drop * k)), "#9C8A6A", 2.5))
        wy = cy + (40 + drop + 18) * k
        parts.append(ellipse(wx, wy, 11 * k, 19 * k, dgrad(s, "#C28A55", "#8E5E37"), "t"))
        parts.append(line_path("M%s,%sl%s,%sM%s,%sl%s,%sM%s,%sl%s,%sM%s,%sl%s,%s" % (
            n(wx - 9 * k), n(wy - 6 * k), n(18 * k), n(10 * k), n(wx + 9 * k), n(wy - 6 * k), n(-18 * k), n(10 * k),
            n(wx - 8 * k), n(wy + 6 * k), n(14 * k), n(8 * k), n(wx + 8 * k), n(wy + 6 * k), n(-14 * k), n(8 * k)), "#6E4B3A", 2))
    parts.append(line_path("M%s,%sv%s" % (n(cx), n(cy + 40 * k), n(120 * k)), "#D9A93B", 4))
    parts.append(circle(cx, cy + 170 * k, 18 * k, "#F4C95D", "t") + circle(cx - 5 * k, cy + 165 * k, 5 * k, "#FFF3C0"))
    parts.append(path(rrect_d(cx - 48 * k, cy - 44 * k, 96 * k, 96 * k, 6), wood, "o"))
    roof = [(cx - 70 * k, cy - 38 * k), (cx, cy - 100 * k), (cx + 70 * k, cy - 38 * k)]
    parts.append(path(poly_d(roof), "#7A4F30", "o"))
    parts.append(path(poly_d(roof, False), "none", None, ' stroke="#E2B07A" stroke-width="3"'))
    parts.append(circle(cx, cy + 8 * k, 30 * k, "#FFF6E6", "t"))
    for j in range(12):
        a = j * math.pi / 6
        parts.append(circle(cx + math.cos(a) * 23 * k, cy + 8 * k + math.sin(a) * 23 * k, 2.2, OUT))
    parts.append(line_path("M%s,%sl0,%sM%s,%sl%s,%s" % (n(cx), n(cy + 8 * k), n(-18 * k), n(cx), n(cy + 8 * k), n(12 * k), n(6 * k)),
                           OUT, 4))
    parts.append(path(arch_d(cx, cy - 40 * k, 26 * k, 30 * k), "#3A2418", "t"))
    parts.append(circle(cx, cy - 56 * k, 9 * k, "#F4C95D", "t") +
                 path("M%s,%sl%s,%sl%s,%sZ" % (n(cx - 8 * k), n(cy - 58 * k), n(-10 * k), n(3 * k), n(10 * k), n(3 * k)), "#E0903E", None) +
                 circle(cx + 2 * k, cy - 59 * k, 1.8, OUT))
    for sgn in (-1, 1):
        lx = cx + sgn * 64 * k
        parts.append(ellipse(lx, cy - 30 * k, 14 * k, 8 * k, "#6E9F4C", "t",
                             ' transform="rotate(%s %s %s)"' % (sgn * 30, n(lx), n(cy - 30 * k))))
    s.add(group(parts), (cx - 80 * k, cy - 106 * k, cx + 80 * k, cy + 240 * k))


def painting(s, cx, cy, rng):
    """A framed picture of the dwarfs' mountain with the mine and a smiling sun."""
    w, h = 220, 150
    inner = rrect_d(cx - w / 2 + 16, cy - h / 2 + 16, w - 32, h - 32, 4)
    parts = [path(rrect_d(cx - w / 2, cy - h / 2, w, h, 10), dgrad(s, "#F4C95D", "#C9973E"), "o")]
    s.add(group(parts), (cx - w / 2 - 4, cy - h / 2 - 4, cx + w / 2 + 4, cy + h / 2 + 4))
    sub = Sheet()
    sub.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#BFE3F2"/>' % (n(cx - w / 2), n(cy - h / 2), n(w), n(h)),
            (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))
    sub.add(circle(cx + 60, cy - 34, 16, "#F4C95D", None, ' stroke="%s" stroke-width="2"' % OUT), (0, 0, 1, 1))
    sub.add(path(poly_d([(cx - 100, cy + 60), (cx - 20, cy - 46), (cx + 10, cy - 10), (cx + 40, cy - 30), (cx + 110, cy + 60)]),
                 "#B9AFA0", None, ' stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % OUT), (0, 0, 1, 1))
    sub.add(path(poly_d([(cx - 34, cy - 28), (cx - 20, cy - 46), (cx - 6, cy - 28), (cx - 14, cy - 24), (cx - 20, cy - 30),
                         (cx - 26, cy - 24)]), "#FFFFFF", None), (0, 0, 1, 1))
    sub.add(path(arch_d(cx + 4, cy + 40, 36, 40), "#3B3350", None, ' stroke="%s" stroke-width="2.5"' % OUT), (0, 0, 1, 1))
    sub.add(path("M%s,%sq60,-26 120,-6q60,-20 120,6V%sH%sZ" % (n(cx - 120), n(cy + 48), n(cy + 80), n(cx - 120)),
                 "#8DBB5C", None, ' stroke="%s" stroke-width="2.5"' % "#5E8F43"), (0, 0, 1, 1))
    for tx in (cx - 70, cx + 74):
        sub.add(path(poly_d([(tx - 14, cy + 42), (tx, cy + 6), (tx + 14, cy + 42)]), "#4E7F47", None,
                     ' stroke="#3F6B36" stroke-width="2" stroke-linejoin="round"'), (0, 0, 1, 1))
    kit.clipped(s, sub, inner, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))
    s.add(path(inner, "none", None, ' stroke="%s" stroke-width="2.5"' % INNER), (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))
    s.add(line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 60), n(cy - h / 2 + 4), n(cx), n(cy - h / 2 - 40), n(cx + 60), n(cy - h / 2 + 4)),
                    "#9C8A6A", 2.5) + circle(cx, cy - h / 2 - 40, 6, "#9C6B3F", "t"),
          (cx - 64, cy - h / 2 - 50, cx + 64, cy - h / 2 + 8))


def chandelier(s, cx, top, ring_y):
    """A cartwheel hung on three chains, with five lit candles on its rim."""
    kit.glow(s, cx, ring_y - 40, 300, "bigglow", [(0, "#FFF1B8", 0.55), (0.4, "#FFE39A", 0.24), (1, "#FFE39A", 0)])
    rx, ry = 120, 24
    parts = [kit.chain(cx, top, top + 40)]
    for dx in (-rx + 10, 0, rx - 10):
        parts.append(line_path("M%s,%sL%s,%s" % (n(cx), n(top + 40), n(cx + dx), n(ring_y - (ry * 0.8 if dx == 0 else 4))),
                               "#5B5048", 3))
    parts.append(circle(cx, top + 42, 7, "#5B5048", "t"))
    # back half of the rim, spokes, then the front half over them
    parts.append(ellipse(cx, ring_y, rx, ry, "none", None, ' stroke="%s" stroke-width="18"' % OUT))
    parts.append(ellipse(cx, ring_y, rx, ry, "none", None, ' stroke="#9C6B3F" stroke-width="11"'))
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        parts.append(line_path("M%s,%sL%s,%s" % (n(cx), n(ring_y), n(cx + math.cos(a) * rx), n(ring_y + math.sin(a) * ry)),
                               "#8E5E37", 5))
    parts.append(ellipse(cx, ring_y, 16, 7, "#C28A55", "t"))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(cx - rx), n(ring_y), n(rx), n(ry), n(cx + rx), n(ring_y)), "none", None,
                      ' stroke="%s" stroke-width="18" stroke-linecap="round"' % OUT))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(cx - rx), n(ring_y), n(rx), n(ry), n(cx + rx), n(ring_y)), "none", None,
                      ' stroke="#C28A55" stroke-width="11" stroke-linecap="round"'))
    parts.append(path("M%s,%sA%s,%s 0 0 0 %s,%s" % (n(cx - rx + 10), n(ring_y - 2), n(rx), n(ry), n(cx - 20), n(ring_y + ry - 4)),
                      "none", None, ' stroke="#E8B97F" stroke-width="3" stroke-linecap="round"'))
    for k in range(5):
        a = math.pi * (0.05 + k * 0.225)
        kx, ky = cx - math.cos(a) * rx, ring_y + math.sin(a) * ry - 8
        parts.append(path(rrect_d(kx - 8, ky - 40, 16, 40, 4), "#FFF6E6", "t"))
        parts.append(path("M%s,%sq-9,-10 0,-24q9,14 0,24Z" % (n(kx), n(ky - 42)), "#F4B942", "t"))
        parts.append(ellipse(kx, ky - 48, 2.5, 5, "#FFF6D0"))
    s.add(group(parts), (cx - rx - 14, top - 4, cx + rx + 14, ring_y + ry + 14))


def plate_rack(s, cx, cy, rng):
    """A wall rack with three painted plates standing in it and mugs on hooks below."""
    parts = []
    cols = ["#3E63B6", "#D9483B", "#7FAF55"]
    parts.append(path(rrect_d(cx - 100, cy - 90, 14, 180, 5), "#9C6B3F", "o") +
                 path(rrect_d(cx + 86, cy - 90, 14, 180, 5), "#9C6B3F", "o"))
    for k, col in enumerate(cols):
        px = cx - 60 + k * 60
        parts.append(circle(px, cy - 24, 38, "#FFF6E6", "o"))
        parts.append(circle(px, cy - 24, 26, "none", None, ' stroke="%s" stroke-width="4"' % col))
        for j in range(5):
            a = j * math.tau / 5
            parts.append(circle(px + math.cos(a) * 10, cy - 24 + math.sin(a) * 10, 5, col))
    parts.append(path(rrect_d(cx - 108, cy + 8, 216, 16, 6), dgrad(s, "#E2B07A", "#C28A55"), "o"))
    parts.append(path(rrect_d(cx - 108, cy - 52, 216, 10, 4), "#C28A55", "t"))
    for k, col in enumerate(["#F4C95D", "#E98BA6", "#8FA8E8"]):
        mx = cx - 60 + k * 60
        parts.append(line_path("M%s,%sv12q0,6 6,6" % (n(mx), n(cy + 24)), "#5B5048", 3))
        parts.append(path(rrect_d(mx - 20, cy + 44, 40, 40, 8), col, "o"))
        parts.append(path("M%s,%sq18,0 18,14q0,14 -18,14" % (n(mx + 18), n(cy + 50)), "none", "o", ' stroke-width="5"'))
        parts.append(line_path("M%s,%sv24" % (n(mx - 10), n(cy + 52)), "#FFFFFF", 3, 0.7))
    s.add(group(parts), (cx - 112, cy - 94, cx + 120, cy + 90))


def bunting(s, x0, x1, y, sag):
    """Flag garlands in the dwarfs' seven colours, in swags between hooks."""
    swags = 3
    w = (x1 - x0) / swags
    k = 0
    for i in range(swags):
        a, b = X(x0 + i * w), X(x0 + (i + 1) * w)
        top = Y(y)
        low = top + sag * 100
        d = "M%s,%sQ%s,%s %s,%s" % (n(a), n(top), n((a + b) / 2), n(low + sag * 100), n(b), n(top))
        parts = [line_path(d, "#9C8A6A", 3)]
        count = 9
        for j in range(1, count):
            t = j / count
            fx = (1 - t) ** 2 * a + 2 * (1 - t) * t * (a + b) / 2 + t * t * b
            fy = (1 - t) ** 2 * top + 2 * (1 - t) * t * (low + sag * 100) + t * t * top
            col = DWARF_COLOURS[k % 7]
            parts.append(path(poly_d([(fx - 22, fy), (fx + 22, fy), (fx, fy + 48)]), col, "t"))
            parts.append(line_path("M%s,%sl6,26" % (n(fx - 10), n(fy + 6)), lighten(col, 0.45), 3))
            k += 1
        parts.append(circle(a, top, 6, "#9C6B3F", "t") + circle(b, top, 6, "#9C6B3F", "t"))
        s.add(group(parts), (a - 10, top - 10, b + 10, low + sag * 100 + 60))


def hats_picture(s, cx, cy):
    """A framed picture of seven pointed caps in a row."""
    w, h = 170, 110
    parts = [path(rrect_d(cx - w / 2, cy - h / 2, w, h, 10), dgrad(s, "#C28A55", "#8E5E37"), "o"),
             path(rrect_d(cx - w / 2 + 14, cy - h / 2 + 14, w - 28, h - 28, 4), "#FFF6E6", None,
                  ' stroke="%s" stroke-width="2.5"' % INNER)]
    for k, col in enumerate(DWARF_COLOURS):
        hx = cx - 60 + k * 20
        hy = cy + 24 - (k % 2) * 4
        parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(hx - 10), n(hy), n(hx - 6), n(hy - 26), n(hx + 4), n(hy - 40),
                                                              n(hx + 2), n(hy - 20), n(hx + 10), n(hy)), col, None,
                          ' stroke="%s" stroke-width="2" stroke-linejoin="round"' % OUT))
        parts.append(path(rrect_d(hx - 12, hy - 4, 24, 8, 4), "#FFF6E6", None, ' stroke="%s" stroke-width="2"' % OUT))
    parts.append(line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 50), n(cy - h / 2 + 4), n(cx), n(cy - h / 2 - 30), n(cx + 50),
                                                   n(cy - h / 2 + 4)), "#9C8A6A", 2.5) + circle(cx, cy - h / 2 - 30, 6, "#9C6B3F", "t"))
    s.add(group(parts), (cx - w / 2 - 4, cy - h / 2 - 40, cx + w / 2 + 4, cy + h / 2 + 4))


def moon_picture(s, cx, cy):
    from street_buildings import moon
    r = 46
    parts = [circle(cx, cy, r + 12, dgrad(s, "#C28A55", "#8E5E37"), "o"), circle(cx, cy, r, "#3E5E9A", None,
                                                                                   ' stroke="%s" stroke-width="2.5"' % INNER),
             moon(cx - 6, cy, 22, "#F4C95D"), star(cx + 22, cy - 18, 7, "#FFF6D0", None), star(cx + 16, cy + 20, 5, "#FFF6D0", None),
             line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 40), n(cy - r), n(cx), n(cy - r - 34), n(cx + 40), n(cy - r)), "#9C8A6A", 2.5),
             circle(cx, cy - r - 34, 6, "#9C6B3F", "t")]
    s.add(group(parts), (cx - r - 16, cy - r - 44, cx + r + 16, cy + r + 16))


def cap_pegs(s, cx, cy):
    """A peg rail with three sleeping caps hanging from it."""
    parts = [path(rrect_d(cx - 130, cy - 14, 260, 28, 8), dgrad(s, "#E2B07A", "#C28A55"), "o")]
    for k, col in enumerate(("#E98BA6", "#8FA8E8", "#B7D77A")):
        px = cx - 80 + k * 80
        d = ("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(px - 30), n(cy + 8), n(px - 24), n(cy + 80), n(px + 8), n(cy + 150),
                                                 n(px + 20), n(cy + 70), n(px + 30), n(cy + 8)))
        parts.append(path(d, col, "o"))
        parts.append(line_path("M%s,%sq8,30 16,60" % (n(px - 12), n(cy + 30)), lighten(col, 0.5), 4))
        parts.append(circle(px + 8, cy + 158, 14, "#FFF6E6", "t"))
        parts.append(path(rrect_d(px - 34, cy + 2, 68, 20, 10), "#FFF6E6", "t"))
        parts.append(circle(px, cy, 8, "#9C6B3F", "t"))
    s.add(group(parts), (cx - 134, cy - 18, cx + 134, cy + 176))


# --- things standing by the wall ------------------------------------------------------------


def near_sheet():
    s = Sheet()
    rng = random.Random(88)
    boots(s, X(-42.45), Y(3.3))
    broom(s, X(-27.3), Y(3.3))
    firewood(s, X(-39.7), Y(3.3))
    sacks(s, X(-25.3), Y(3.28), rng)
    log_basket(s, X(17.1), Y(3.22))
    fire_tools(s, X(24.0), Y(3.28))
    plant(s, X(33.2), Y(3.3), rng)
    slippers(s, X(50.5), Y(3.3))
    return s


def boots(s, cx, by):
    """A pair of tall leather boots by the door."""
    shadow(s, cx + 10, by, 96, 12)
    parts = []
    for dx, col in ((-36, "#7A4F30"), (30, "#8E5E37")):
        bx = cx + dx
        d = "M%s,%sV%sQ%s,%s %s,%sH%sV%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(bx - 24), n(by - 4), n(by - 92), n(bx - 24), n(by - 98), n(bx - 18), n(by - 98), n(bx + 16), n(by - 34),
            n(bx + 50), n(by - 30), n(bx + 52), n(by - 14), n(bx + 54), n(by - 4), n(bx + 44), n(by - 4))
        parts.append(path(d, dgrad(s, lighten(col, 0.3), col), "o"))
        parts.append(path(rrect_d(bx - 30, by - 106, 52, 20, 8), lighten(col, 0.18), "o"))
        parts.append(path(rrect_d(bx - 28, by - 12, 86, 14, 6), "#5A3A28", "o"))
        parts.append(line_path("M%s,%sv44" % (n(bx - 12), n(by - 80)), lighten(col, 0.4), 3))
    s.add(group(parts), (cx - 70, by - 112, cx + 100, by + 6))


def broom(s, cx, by):
    """A straw broom leaning in the corner."""
    parts = [line_path("M%s,%sL%s,%s" % (n(cx + 10), n(by - 70), n(cx + 40), n(by - 300)), OUT, 12),
             line_path("M%s,%sL%s,%s" % (n(cx + 10), n(by - 70), n(cx + 40), n(by - 300)), "#C28A55", 6),
             path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(cx - 6), n(by - 80), n(cx + 26), n(by - 76), n(cx + 44), n(by), n(cx - 30), n(by)),
                  dgrad(s, "#F4D98A", "#D9B45A"), "o"),
             line_path("M%s,%sl-16,66M%s,%sl-4,70M%s,%sl10,70" % (n(cx + 2), n(by - 66), n(cx + 12), n(by - 66), n(cx + 20), n(by - 66)),
                       "#B8923E", 2.5),
             path(rrect_d(cx - 8, by - 88, 36, 14, 5), "#D9483B", "t")]
    s.add(group(parts), (cx - 36, by - 306, cx + 50, by + 4))


def firewood(s, cx, by):
    shadow(s, cx + 8, by, 130, 14)
    parts = [path(rrect_d(cx - 120, by - 18, 240, 18, 6), "#8E5E37", "o")]
    for row, count in enumerate((4, 3, 2)):
        for k in range(count):
            lx = cx - (count - 1) * 30 + k * 60
            ly = by - 46 - row * 52
            parts.append(circle(lx, ly, 28, "#C28A55", "o"))
            parts.append(circle(lx, ly, 18, "#E2B07A", None, ' stroke="#9C6B3F" stroke-width="2"'))
            parts.append(circle(lx, ly, 7, "none", None, ' stroke="#C28A55" stroke-width="2"'))
    parts.append(path(rrect_d(cx - 130, by - 190, 16, 190, 6), "#9C6B3F", "o") + path(rrect_d(cx + 114, by - 190, 16, 190, 6),
                                                                                    "#9C6B3F", "o"))
    s.add(group(parts), (cx - 134, by - 194, cx + 134, by + 4))


def sacks(s, cx, by, rng):
    shadow(s, cx + 10, by, 170, 16)
    parts = []
    # a barrel on the left
    bx = cx - 60
    body = "M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (n(bx - 56), n(by), n(bx - 72), n(by - 60), n(bx - 56), n(by - 120),
                                                      n(bx + 56), n(by - 120), n(bx + 72), n(by - 60), n(bx + 56), n(by))
    parts.append(path(body, s.linear("barrel", [(0, "#E2B07A"), (0.4, "#C28A55"), (1, "#8E5E37")], 0, 0, 1, 0), "o"))
    for yy in (by - 22, by - 98):
        parts.append(line_path("M%s,%sq%s,8 %s,0" % (n(bx - 62), n(yy), n(62), n(124)), "#6F6258", 8))
    parts.append(line_path("M%s,%sq-6,-50 0,-100M%s,%sq6,-50 0,-100" % (n(bx - 20), n(by - 10), n(bx + 24), n(by - 10)), "#9C6B3F", 2))
    parts.append(ellipse(bx, by - 120, 56, 12, "#D9A470", "o"))
    # two flour sacks
    for dx, h, col in ((50, 110, "#F1E4C8"), (120, 84, "#E8D6B0")):
        sx = cx + dx
        d = ("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(sx - 44), n(by), n(sx - 56), n(by - h * 0.6), n(sx - 26), n(by - h), n(sx - 14), n(by - h - 18), n(sx), n(by - h - 6),
            n(sx + 14), n(by - h - 18), n(sx + 26), n(by - h), n(sx + 56), n(by - h * 0.6), n(sx + 44), n(by)))
        parts.append(path(d, dgrad(s, lighten(col, 0.4), col), "o"))
        parts.append(line_path("M%s,%sh40" % (n(sx - 20), n(by - h + 2)), "#C9A26B", 5))
        parts.append(path(poly_d([(sx - 12, by - h * 0.45), (sx, by - h * 0.6), (sx + 12, by - h * 0.45), (sx, by - h * 0.3)]),
                          "#E0C48A", None))
    s.add(group(parts), (cx - 140, by - 150, cx + 180, by + 4))


def log_basket(s, cx, by):
    shadow(s, cx + 6, by, 90, 12)
    parts = []
    for dx, a in ((-36, -14), (0, -4), (34, 10)):
        lx = cx + dx
        parts.append(path(rrect_d(lx - 16, by - 150, 32, 110, 12), "#C28A55", "o", ' transform="rotate(%s %s %s)"' % (a, n(lx), n(by - 60))))
    body = poly_d([(cx - 80, by - 90), (cx + 80, by - 90), (cx + 66, by), (cx - 66, by)])
    parts.append(path(body, dgrad(s, "#E8C07E", "#C9973E"), "o"))
    weave = ""
    for k in range(1, 4):
        weave += "M%s,%sH%s" % (n(cx - 78 + k * 4), n(by - 90 + k * 22), n(cx + 78 - k * 4))
    parts.append(line_path(weave, "#A8743A", 3))
    parts.append(path(rrect_d(cx - 86, by - 100, 172, 16, 8), "#D9A05B", "o"))
    s.add(group(parts), (cx - 90, by - 170, cx + 90, by + 4))


def fire_tools(s, cx, by):
    shadow(s, cx + 4, by, 50, 10)
    parts = [line_path("M%s,%sV%s" % (n(cx), n(by - 16), n(by - 230)), OUT, 10),
             line_path("M%s,%sV%s" % (n(cx), n(by - 16), n(by - 230)), "#6F6258", 5),
             circle(cx, by - 238, 12, "#D9A93B", "t")]
    for dx in (-18, 18):
        parts.append(line_path("M%s,%sL%s,%s" % (n(cx), n(by - 200), n(cx + dx), n(by - 60)), OUT, 7))
        parts.append(line_path("M%s,%sL%s,%s" % (n(cx), n(by - 200), n(cx + dx), n(by - 60)), "#8E8275", 3))
    parts.append(path("M%s,%sh36l-8,-50h-20Z" % (n(cx + 4), n(by - 10)), "#6F6258", "t"))
    parts.append(path("M%s,%sl-14,-46l14,8l14,-8Z" % (n(cx - 24), n(by - 12)), "#C9A26B", "t"))
    parts.append(ellipse(cx, by - 8, 34, 10, "#5B5048", "t"))
    s.add(group(parts), (cx - 50, by - 254, cx + 50, by + 4))


def plant(s, cx, by, rng):
    shadow(s, cx + 6, by, 60, 10)
    from svgkit import blob
    blob(s, [(cx - 30, by - 120, 40), (cx + 26, by - 130, 38), (cx, by - 170, 44), (cx - 4, by - 100, 36)],
         "#4F7A3A", "#6E9F4C", "#9CC76A", detail="#3C6130", rng=rng)
    s.add(path(poly_d([(cx - 46, by - 80), (cx + 46, by - 80), (cx + 34, by), (cx - 34, by)]), dgrad(s, "#E58C66", "#C4623F"), "o") +
          path(rrect_d(cx - 52, by - 92, 104, 20, 6), "#D9774F", "o"), (cx - 56, by - 96, cx + 56, by + 4))


def slippers(s, cx, by):
    shadow(s, cx + 4, by, 80, 10)
    parts = []
    for dx, col in ((-30, "#E98BA6"), (36, "#8FA8E8")):
        sx = cx + dx
        parts.append(path("M%s,%sq0,-26 30,-26q30,0 30,26Z" % (n(sx - 30), n(by)), col, "o"))
        parts.append(circle(sx + 10, by - 26, 10, "#FFF6E6", "t"))
    s.add(group(parts), (cx - 70, by - 40, cx + 72, by + 4))


# --- the door ----------------------------------------------------------------------------------


def front_door(s, open_=False):
    """The green front door seen from inside (hinges on the right), or its open doorway."""
    dx, by = X(DOOR["x"]), Y(DOOR["sill"])
    w, h = DOOR["w"] * 100, DOOR["h"] * 100
    d = arch_d(dx, by, w, h)
    parts = []
    if open_:
        sub = Sheet()
        kit.forest_view(sub, dx - w / 2, by - h, dx + w / 2, by + 4, random.Random(5))
        sub.add(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(dx - 30), n(by - 90), n(dx + 30), n(by - 90), n(dx + 80), n(by + 4),
                                                   n(dx - 80), n(by + 4)), "#E3C48F", None, ' stroke="#C9A26B" stroke-width="2.5"'),
                (dx - 80, by - 90, dx + 80, by + 4))
        kit.clipped(s, sub, d, (dx - w / 2, by - h, dx + w / 2, by + 4))
        s.add(path(d, "none", "o"), (dx - w / 2 - 4, by - h - 4, dx + w / 2 + 4, by + 4))
        # the door leaf swung into the room, seen almost edge on, on its hinge side
        lx = dx + w / 2
        leaf = "M%s,%sL%s,%sQ%s,%s %s,%sL%s,%sZ" % (n(lx), n(by), n(lx), n(by - h + w * 0.5), n(lx + 40), n(by - h - 6),
                                                  n(lx + 86), n(by - h + 40), n(lx + 86), n(by + 16))
        parts.append(path(leaf, dgrad(s, "#9CCB6E", "#4F8A3A"), "o"))
        parts.append(line_path("M%s,%sV%sM%s,%sV%s" % (n(lx + 30), n(by - h + 30), n(by + 4), n(lx + 58), n(by - h + 24), n(by + 10)),
                               "#3C6130", 2.5))
        parts.append(circle(lx + 70, by - h * 0.46, 10, "#F4C95D", "t"))
    else:
        parts.append(path(d, dgrad(s, "#9CCB6E", "#4F8A3A"), "o"))
        cl = clip(s, d)
        lines = "".join("M%s,%sV%s" % (n(dx - w / 2 + k * w / 5), n(by - h), n(by)) for k in range(1, 5))
        parts.append(line_path(lines, "#3C6130", 2.5, None, cl))
        for yy in (0.25, 0.7):
            y = by - h * yy
            parts.append(path(rrect_d(dx + w / 2 + 4 - w * 0.7, y - 11, w * 0.7, 22, 8), "#5B5048", "o"))
            for k in range(3):
                parts.append(circle(dx + w / 2 - 20 - k * 40, y, 4, "#B8A890"))
        cy = by - h + w * 0.45
        parts.append(circle(dx, cy, 30, "#BFE3F2", "o"))
        parts.append(line_path("M%s,%sq8,-12 20,-14" % (n(dx - 18), n(cy - 4)), "#FFFFFF", 4))
        parts.append(line_path("M%s,%sv60M%s,%sh60" % (n(dx), n(cy - 30), n(dx - 30), n(cy)), "#3C6130", 5))
        parts.append(path(rrect_d(dx - w * 0.36, by - h * 0.5, 22, 60, 8), "#5B5048", "o"))
        parts.append(circle(dx - w * 0.36 + 11, by - h * 0.5 + 16, 8, "#F4C95D", "t"))
        parts.append(path(rrect_d(dx - w * 0.22, by - h * 0.48, 34, 12, 6), "#5B5048", "t"))
    parts.append(path(rrect_d(dx - w / 2 - 30, by - 8, w + 60, 20, 8), "#BDB3A5", "o"))
    parts.append(line_path("M%s,%sH%s" % (n(dx - w / 2 - 20), n(by - 3), n(dx + w / 2 + 10)), "#E6DED2", 3))
    s.add(group(parts), (dx - w / 2 - 36, by - h - 22, dx + w / 2 + 110, by + 20))


# --- the floor ---------------------------------------------------------------------------------

BOARDS = ["#C99258", "#BF8650", "#D09C62", "#C48B54", "#B98049"]


def floor_sheet():
    s = Sheet()
    rng = random.Random(9)
    for ri, (ytop, ybot) in enumerate(kit.floor_rows(WALL_BASE, FLOOR_BOTTOM)):
        top, bot = Y(ytop), Y(ybot)
        # darker against the wall and towards the viewer, baked into the boards so tiles join cleanly
        shade = max(0.0, 0.16 - ri * 0.07) + max(0.0, (0.4 - ytop) / 3.3) * 0.16
        x = -HALF - 0.3 - rng.uniform(0, 3)
        while x < HALF + 0.3:
            length = rng.uniform(2.6, 5.2)
            a, b = X(x), X(x + length)
            col = darken(rng.choice(BOARDS), shade)
            s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(a), n(top), n(b - a + 1), n(bot - top + 1), col),
                  (a, top, b, bot))
            details = [line_path("M%s,%sV%s" % (n(b), n(top + 1), n(bot - 1)), "#8E5F38", 2.5)]
            if rng.random() < 0.5:
                details.append(circle(b - 12, (top + bot) / 2, 2.5, "#8E5F38"))
            g = ""
            for _ in range(rng.randint(0, 2)):
                gy = rng.uniform(top + 6, bot - 6)
                ga = rng.uniform(a + 30, b - 120)
                gl = rng.uniform(60, 160)
                g += "M%s,%sq%s,%s %s,0" % (n(ga), n(gy), n(gl / 2), n(rng.uniform(-5, 5)), n(gl))
            if g:
                details.append(line_path(g, darken(col, 0.14), 2))
            if rng.random() < 0.12:
                kx, ky = rng.uniform(a + 40, b - 40), (top + bot) / 2
                details.append(ellipse(kx, ky, 9, 5, darken(col, 0.2)))
                details.append(line_path("M%s,%sq14,-8 28,0q-14,8 -28,0" % (n(kx - 14), n(ky)), darken(col, 0.16), 2))
            s.add(group(details), (a, top, b + 4, bot))
            x += length
        for a, b in seg_spans(-HALF - 0.3, HALF + 0.3):
            s.add(line_path("M%s,%sH%s" % (n(X(a)), n(bot), n(X(b))), "#8E5F38", 3) +
                  line_path("M%s,%sH%s" % (n(X(a)), n(top + 4), n(X(b))), darken("#DDA870", shade), 2),
                  (X(a), top, X(b), bot + 2))
    rugs(s, random.Random(10))
    # warm light from the fires
    pool = s.radial("firepool", [(0, "#FFC46A", 0.32), (1, "#FFC46A", 0)])
    for fx in (KITCHEN_HEARTH_X, FIREPLACE_X):
        s.add(ellipse(X(fx), Y(2.6), 360, 100, pool), (X(fx) - 360, Y(2.6) - 100, X(fx) + 360, Y(2.6) + 100))
    # daylight from the round windows, falling on the boards by the wall
    day = s.radial("daypool", [(0, "#FFF4CC", 0.42), (1, "#FFF4CC", 0)])
    for wx, _, r, _, _ in WINDOWS:
        rx, ry = r * 150, 40
        s.add(ellipse(X(wx), Y(3.05), rx, ry, day), (X(wx) - rx, Y(3.05) - ry, X(wx) + rx, Y(3.05) + ry))
    hearth_slab(s, X(FIREPLACE_X), random.Random(12))
    threshold(s)
    s.add(line_path("M%s,%sH%s" % (n(X(-HALF - 0.3)), n(Y(WALL_BASE)), n(X(HALF + 0.3))), OUT, 4),
          (X(-HALF - 0.3), Y(WALL_BASE) - 4, X(HALF + 0.3), Y(WALL_BASE) + 4))
    return s


def rugs(s, rng):
    # a big braided oval under the dining table
    cx, cy = X(0), Y(1.2)
    rx, ry = 620, 118
    cols = ["#A9573F", "#C9784E", "#E0B466", "#B9C47E", "#E8D3A6", "#C9784E", "#A9573F"]
    parts = [ellipse(cx + 8, cy + 10, rx, ry, "#3A2418", None, ' opacity="0.18"')]
    for k, col in enumerate(cols):
        t = 1 - k * 0.13
        parts.append(ellipse(cx, cy, rx * t, ry * t, col, "o" if k == 0 else None,
                             '' if k == 0 else ' stroke="%s" stroke-width="2" stroke-dasharray="10 8"' % darken(col, 0.2)))
    parts.append(ellipse(cx - rx * 0.2, cy - ry * 0.25, rx * 0.3, ry * 0.2, "#FFFFFF", None, ' opacity="0.12"'))
    s.add(group(parts), (cx - rx - 6, cy - ry - 6, cx + rx + 14, cy + ry + 14))
    # a red rug with a cream border before the fireplace
    cx, cy = X(FIREPLACE_X), Y(2.05)
    d = rrect_d(cx - 270, cy - 58, 540, 116, 58)
    parts = [path(rrect_d(cx - 262, cy - 46, 540, 116, 58), "#3A2418", None, ' opacity="0.16"'),
             path(d, "#F6E7C8", "o"), path(rrect_d(cx - 250, cy - 42, 500, 84, 42), "#C9463A", None),
             path(rrect_d(cx - 226, cy - 26, 452, 52, 26), "none", None, ' stroke="#F4C95D" stroke-width="4" stroke-dasharray="14 10"')]
    fringe = "".join("M%s,%sv14M%s,%sv-14" % (n(cx - 240 + k * 20), n(cy + 58), n(cx - 240 + k * 20), n(cy - 58)) for k in range(25))
    parts.insert(1, line_path(fringe, "#E8D6B0", 3))
    s.add(group(parts), (cx - 280, cy - 76, cx + 290, cy + 80))
    # a striped rag rug between the bunks
    cx, cy = X(42.25), Y(1.9)
    d = rrect_d(cx - 180, cy - 44, 360, 88, 20)
    stripes = [path(rrect_d(cx - 180 + k * 40, cy - 44, 40, 88, 0), ["#8FA8E8", "#F6E7C8", "#E98BA6", "#F6E7C8", "#B7D77A"][k % 5], None)
               for k in range(9)]
    s.add(path(rrect_d(cx - 172, cy - 34, 360, 88, 20), "#3A2418", None, ' opacity="0.16"') + group(stripes, clip(s, d)) +
          path(d, "none", "o"), (cx - 186, cy - 50, cx + 196, cy + 60))
    # the doormat
    cx, cy = X(-49.0), Y(2.95)
    s.add(path(rrect_d(cx - 120, cy - 26, 240, 52, 10), "#C9A26B", "o") +
          path(rrect_d(cx - 104, cy - 16, 208, 32, 6), "none", None, ' stroke="#9C6B3F" stroke-width="3"') +
          line_path("".join("M%s,%sv24" % (n(cx - 90 + k * 12), n(cy - 12)) for k in range(16)), "#B08A58", 2),
          (cx - 124, cy - 30, cx + 124, cy + 30))


def hearth_slab(s, cx, rng):
    """The flat stone in front of the fireplace."""
    by = Y(WALL_BASE)
    parts = []
    x0, x1 = cx - 230, cx + 230
    parts.append(path(poly_d([(x0 + 10, by), (x1 - 10, by), (x1, by + 36), (x0, by + 36)]), "#D8CFC0", "o"))
    parts.append(path(rrect_d(x0, by + 34, x1 - x0, 18, 6), "#B9AFA0", "o"))
    for k in range(1, 4):
        parts.append(line_path("M%s,%sl%s,34" % (n(x0 + k * 115), n(by + 2), n((k - 2) * 6)), INNER, 2))
    s.add(group(parts), (x0 - 4, by - 4, x1 + 4, by + 56))


def threshold(s):
    cx, by = X(DOOR["x"]), Y(WALL_BASE)
    w = DOOR["w"] * 100
    s.add(path(poly_d([(cx - w / 2 - 20, by), (cx + w / 2 + 20, by), (cx + w / 2 + 34, by + 22), (cx - w / 2 - 34, by + 22)]),
               "#CFC6B8", "o"), (cx - w / 2 - 40, by - 4, cx + w / 2 + 40, by + 26))
