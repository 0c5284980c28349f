"""The witch's cottage: things fixed on the wall (the cauldron alcove, jar shelves, herbs, candles, the
owl clock, pictures, the loft's contents) and things standing by the wall (the loft ladder, pumpkins,
toadstools, books), each as a Sheet across the whole room in picture pixels.
"""

import math
import random

from svgkit import (INNER, OUT, X, Y, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path,
                    poly_d, rrect_d, shadow)
from scenery_kit import clip, dgrad, vgrad
from street_buildings import arch_d, pumpkin, star
import interior_kit as kit
from interior_kit import BEAM, WOOD, WOOD_DARK, WOOD_LIGHT
import witchhouse_kit as wk
from witchhouse_plan import (BEAM_BOTTOM, CAULDRON_X, DOOR, JAR_NICHE_X, LADDER_X, LOFT, PLUM, TEAL, TOP, WALL_BASE,
                             WINDOW)
from witchhouse_room import LILAC_STONES, beam_y

BRICKS = ["#C98B76", "#BF7F6C", "#D39A82", "#C48470", "#CF9379"]
JAR_COLOURS = ["#E98BA6", "#8FD3C8", "#B7D77A", "#F4C95D", "#B995D1", "#F2A04A", "#8FA8E8"]
LOFT_TOP = LOFT[2] + 0.38  # the loft floor's surface line (world y)

# The alcove's mantel: x0, x1 and surface line y (world), where the room may put a base.
MANTEL = (round(CAULDRON_X - 2.35, 4), round(CAULDRON_X + 2.35, 4), 7.93)
# The niche of jar shelves: width (px), top and bottom (world), and the part of each shelf (fractions of its
# width, bottom shelf first) left free for the room's bases.
NICHE = (230, 9.15, 5.45)
NICHE_FREE = [(0.62, 0.95), (0.06, 0.4), (0.55, 0.95)]


def jar_shelves():
    """The niche's shelves, bottom first: (name, board top px, surface line px, free x0 px, free x1 px)."""
    w, y_top, y_bottom = NICHE
    cx = X(JAR_NICHE_X)
    a, b = cx - w / 2 + 10, cx + w / 2 - 10
    out = []
    for k, (fa, fb) in enumerate(NICHE_FREE):
        ly = Y(y_bottom) - 14 - 124 * k
        out.append(("jar_shelf_%d" % (k + 1), ly - 12, ly - 5, a + (b - a) * fa, a + (b - a) * fb))
    return out


def wall_surfaces():
    """Backdrop shelves where a prop may stand: the window sill, the alcove mantel, the jar shelves, the loft."""
    wx, wy, r = WINDOW
    out = [{"name": "window_sill", "y": round(wy - r - 0.36, 4), "x0": round(wx - r - 0.3, 4), "x1": round(wx + r + 0.3, 4)},
           {"name": "cauldron_mantel", "y": MANTEL[2], "x0": round(MANTEL[0] + 0.55, 4), "x1": round(MANTEL[1] - 0.55, 4)}]
    for name, _, line, x0, x1 in jar_shelves():
        out.append({"name": name, "y": round(-line / 100, 4), "x0": round(x0 / 100, 4), "x1": round(x1 / 100, 4)})
    out.append({"name": "loft", "y": round(LOFT_TOP, 4), "x0": round(LOFT[0] + 2.0, 4), "x1": round(LOFT[1] - 1.4, 4)})
    return out


def decor_sheet():
    s = Sheet()
    rng = random.Random(91)
    cauldron_alcove(s, random.Random(92))
    jar_niche(s, JAR_NICHE_X, random.Random(93))
    herbs(s, [(-17.3, "lavender", 100), (-16.7, "sage", 130), (-16.1, "rosemary", 90), (-12.9, "mushrooms", 200),
              (-12.2, "lavender", 120), (22.6, "sage", 110), (23.2, "lavender", 140)])
    candle_sconce(s, X(DOOR["x"] - 2.45), Y(7.2))
    cat_portrait(s, X(-28.35), Y(8.2))
    star_chart(s, X(-9.6), Y(7.45), rng)
    garland(s, -13.2, 6.2, BEAM_BOTTOM - 0.1, 0.34)
    owl_clock(s, X(2.4), Y(7.5))
    candle_sconce(s, X(4.9), Y(7.3))
    moon_lantern(s, X(-7.6), Y(beam_y(-7.6)), 150)
    moon_lantern(s, X(24.6), Y(beam_y(24.6)), 170)
    loft_things(s)
    hourglass_shelf(s, X(33.3), Y(7.3))
    candle_sconce(s, X(22.4), Y(6.7))
    fairy_door(s, X(4.95))
    moon_calendar(s, X(10.55), Y(6.45))
    frog_portrait(s, X(15.75), Y(6.6))
    return s


def near_sheet():
    s = Sheet()
    ladder(s)
    for px, r in ((X(-34.5), 40), (X(-33.75), 30)):
        pumpkin(s, px, Y(3.26), r)
    pumpkin(s, X(33.9), Y(3.26), 46)
    pumpkin(s, X(34.75), Y(3.24), 32)
    toadstools(s, X(24.9), Y(3.28))
    book_pile(s, X(10.55), Y(3.26))
    sacks(s, X(-12.3), Y(3.26))
    floor_candles(s, X(19.7), Y(3.26))
    return s


# --- the cauldron alcove -----------------------------------------------------------------------


def cauldron_alcove(s, rng):
    """An arched brick nook for the big cauldron: lilac stone arch, warm glow inside, a plastered hood
    going up into the ceiling with a band of stars and a smiling moon, and a mantel on top of the arch."""
    cx = X(CAULDRON_X)
    by = Y(WALL_BASE) + 4
    w, h = 330, 370
    arch_top = by - h
    mantel_y = Y(MANTEL[2]) - 10
    # the hood: a plastered cone going up into the ceiling, a little crooked
    hood = poly_d([(cx - 250, mantel_y + 20), (cx - 175, Y(9.0)), (cx - 150, Y(TOP) - 4), (cx + 170, Y(TOP) - 4),
                   (cx + 190, Y(9.0)), (cx + 255, mantel_y + 20)])
    s.add(path(hood, s.linear("hood", [(0, "#FBF2E6"), (0.55, "#F1E2D2"), (1, "#DCC6B8")], 0, 0, 1, 0), "o"),
          (cx - 260, Y(TOP) - 8, cx + 262, mantel_y + 24))
    s.add(line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 222), n(mantel_y + 4), n(cx - 160), n(Y(9.0)), n(cx - 128), n(Y(TOP))),
                    "#FFFFFF", 5, 0.6), (cx - 230, Y(TOP), cx - 120, mantel_y))
    band_y = mantel_y - 70
    band = [path(poly_d([(cx - 222, band_y + 22), (cx - 206, band_y - 22), (cx + 214, band_y - 22), (cx + 230, band_y + 22)]),
                 TEAL, "t")]
    for k in range(7):
        sx = cx - 180 + k * 61
        band.append(star(sx, band_y, 12 if k % 2 else 9, "#F4C95D", None))
    s.add(group(band), (cx - 234, band_y - 26, cx + 234, band_y + 26))
    # the smiling moon plaque on the hood
    my = Y(9.35)
    s.add(circle(cx + 8, my, 62, dgrad(s, "#B995D1", PLUM, "moonplaque"), "o") +
          wk.moon(cx + 2, my, 40, "#F4C95D") + circle(cx - 14, my - 8, 4, OUT) +
          line_path("M%s,%sq8,8 18,2" % (n(cx - 22), n(my + 10)), OUT, 3) + circle(cx - 20, my + 2, 5, "#F2A48C") +
          star(cx + 34, my - 20, 9, "#FFF3C0", None) + star(cx + 30, my + 24, 6, "#FFF3C0", None),
          (cx - 58, my - 66, cx + 74, my + 66))
    # the brick surround and the nook
    outer = arch_d(cx, by, w + 140, h + 70)
    s.add(path(outer, "#A99BB5", "o"), (cx - w / 2 - 74, arch_top - 74, cx + w / 2 + 74, by + 4))
    kit.stone_ring(s, cx, arch_top + w / 2, w / 2 + 34, 46, rng, 11, LILAC_STONES, arch=True)
    jambs = []
    for side in (-1, 1):
        y = arch_top + w / 2
        k = 0
        while y < by - 10:
            hgt = min(rng.uniform(50, 64), by - y)
            wd = 62 if k % 2 else 54
            x0 = cx + side * (w / 2 + 4) if side > 0 else cx - w / 2 - 4 - wd
            jambs.append(path(rrect_d(x0 + 2, y + 2, wd - 4, hgt - 4, 14), rng.choice(LILAC_STONES), "t"))
            jambs.append(path(rrect_d(x0 + 8, y + 8, wd * 0.4, 6, 3), "#EEE6F0", None))
            y += hgt
            k += 1
    s.add(group(jambs), (cx - w / 2 - 70, arch_top, cx + w / 2 + 70, by))
    nook = arch_d(cx, by, w, h)
    inside = s.linear("alcove", [(0, "#5A3A48"), (0.55, "#7A4A4E"), (1, "#A0664E")], 0, 0, 0, 1)
    s.add(path(nook, inside, "o"), (cx - w / 2 - 4, arch_top - 4, cx + w / 2 + 4, by + 4))
    back = []
    for row in range(9):
        for k in range(6):
            bx = cx - w / 2 - 20 + k * 74 + (37 if row % 2 else 0)
            byy = arch_top + 30 + row * 42
            if byy > by - 24:
                continue
            back.append(path(rrect_d(bx, byy, 66, 34, 10), rng.choice(BRICKS), None,
                             ' stroke="#5A3A48" stroke-width="2" opacity="0.55"'))
    s.add(group(back, clip(s, nook)), (cx - w / 2, arch_top, cx + w / 2, by))
    kit.glow(s, cx, by - 80, 250, "cauldronglow", [(0, "#FFC46A", 0.5), (0.5, "#FFB04A", 0.2), (1, "#FFB04A", 0)])
    kit.glow(s, cx, by - 190, 170, "greenglow", [(0, "#C8F08A", 0.35), (0.6, "#C8F08A", 0.12), (1, "#C8F08A", 0)])
    # the mantel across the top of the arch
    parts = []
    kit.board(parts, s, X(MANTEL[0]) - 30, X(MANTEL[1]) + 30, Y(MANTEL[2]) - 10, 20, 34, WOOD_DARK)
    for side in (-1, 1):
        bx = cx + side * (X(MANTEL[1]) - cx + 4)
        parts.append(path("M%s,%sh%sq0,44 %s,60Z" % (n(bx - side * 26), n(Y(MANTEL[2]) + 44), n(side * 26), n(-side * 26)),
                          WOOD_DARK, "t"))
    s.add(group(parts), (X(MANTEL[0]) - 34, Y(MANTEL[2]) - 14, X(MANTEL[1]) + 34, Y(MANTEL[2]) + 110))
    # a few fixed things on the mantel's ends: a jar of spoons and a stack of little tins
    mx = X(MANTEL[0]) + 10
    top = Y(MANTEL[2]) + 6
    s.add(wk.jar(s, mx, top, 46, 56, None, "#5FA79D", None, shape="tall", k=0.8) +
          "".join(line_path("M%s,%sl%s,-64" % (n(mx - 8 + j * 8), n(top - 20), n(-10 + j * 10)), OUT, 8) +
                  line_path("M%s,%sl%s,-64" % (n(mx - 8 + j * 8), n(top - 20), n(-10 + j * 10)), c, 4) +
                  ellipse(mx - 8 + j * 8 + (-10 + j * 10), top - 86, 9, 12, c, "t")
                  for j, c in enumerate(("#E2B07A", "#B8C0C8", "#C28A55"))),
          (mx - 40, top - 104, mx + 40, top + 4))
    tx = X(MANTEL[1]) - 14
    for j, (c, w_) in enumerate((("#D9483B", 52), ("#F4C95D", 44), ("#5FA79D", 36))):
        ty = top - j * 22
        s.add(path(rrect_d(tx - w_ / 2, ty - 22, w_, 22, 5), c, "t") + line_path("M%s,%sh%s" % (n(tx - w_ / 2 + 4), n(ty - 16), n(w_ - 8)),
                                                                                  lighten(c, 0.45), 2.5),
              (tx - 30, ty - 26, tx + 30, ty + 2))


# --- shelves of jars in the wall -----------------------------------------------------------------


def jar_niche(s, x, rng):
    """A deep niche in the plaster with three built-in shelves crowded with jars and bottles; each shelf
    keeps a free gap where the room may put something."""
    cx = X(x)
    w, y_top, y_bottom = NICHE
    y0, y1 = Y(y_top), Y(y_bottom)
    s.add(path(rrect_d(cx - w / 2 - 22, y0 - 22, w + 44, y1 - y0 + 44, 30), dgrad(s, "#B58A6A", "#8E5E48", "nicheframe"), "o"),
          (cx - w / 2 - 26, y0 - 26, cx + w / 2 + 26, y1 + 26))
    s.add(path(rrect_d(cx - w / 2, y0, w, y1 - y0, 18), vgrad(s, "#6E4A58", "#8A5E5E", "nicheback"), "o"),
          (cx - w / 2 - 4, y0 - 4, cx + w / 2 + 4, y1 + 4))
    a, b = cx - w / 2 + 10, cx + w / 2 - 10
    for _, board_top, line, fx0, fx1 in jar_shelves():
        parts = []
        kit.board(parts, s, cx - w / 2 - 6, cx + w / 2 + 6, board_top, 14, 12, WOOD, inset=0, round_r=3)
        s.add(group(parts), (cx - w / 2 - 10, board_top - 4, cx + w / 2 + 10, board_top + 30))
        fill_jars(s, a + 4, fx0 - 6, line, rng)
        fill_jars(s, fx1 + 6, b - 4, line, rng)
    levels = [t for _, t, _, _, _ in jar_shelves()]
    # a cobweb-free corner: a tiny spider-plant trailing from the top shelf, for life
    px, py = cx + w / 2 - 30, levels[2]
    leaves = "".join(ellipse(px - 30 + j * 14, py + 10 + (j % 2) * 30 + j * 6, 6, 14, "#7FAF55", "t",
                             ' transform="rotate(%s %s %s)"' % (20 - j * 8, n(px - 30 + j * 14), n(py + 10 + (j % 2) * 30 + j * 6)))
                     for j in range(4))
    s.add(leaves, (px - 44, py - 10, px + 30, py + 80))


def fill_jars(s, a, b, line, rng):
    """Jars and little bottles packed side by side on a shelf line from a to b (px)."""
    x = a
    while b - x > 28:
        jw = min(rng.uniform(30, 42), b - x)
        jh = rng.uniform(46, 84)
        col = rng.choice(JAR_COLOURS)
        if rng.random() < 0.62:
            label = (rng.choice(["#7B4B94", "#2F7F79", "#D9483B"]), rng.choice(["star", "moon", "heart", "leaf"]))
            s.add(wk.jar(s, x + jw / 2, line + 2, jw, jh, col, rng.choice(["#9A6BB0", "#5FA79D", "#C28A55", "#D9483B"]),
                         label if rng.random() < 0.6 else None, rng.uniform(0.4, 0.8), rng.choice(["round", "tall"]), 0.7),
                  (x - 4, line - jh - 16, x + jw + 4, line + 4))
        else:
            s.add(little_bottle(s, x + jw / 2, line + 2, jw * 0.8, jh * 1.1, col), (x - 4, line - jh * 1.3 - 10, x + jw + 4, line + 4))
        x += jw + rng.uniform(1, 5)


def little_bottle(s, cx, by, w, h, col):
    """A small narrow-necked bottle with a cork, for the backdrop shelves."""
    neck = w * 0.3
    body = "M%s,%sV%sQ%s,%s %s,%sV%sQ%s,%s %s,%sH%sQ%s,%s %s,%sV%sQ%s,%s %s,%sV%sZ" % (
        n(cx - neck / 2), n(by - h), n(by - h * 0.62), n(cx - w / 2), n(by - h * 0.55), n(cx - w / 2), n(by - h * 0.35),
        n(by - 6), n(cx - w / 2), n(by), n(cx - w / 2 + 6), n(by), n(cx + w / 2 - 6), n(cx + w / 2), n(by), n(cx + w / 2),
        n(by - 6), n(by - h * 0.35), n(cx + w / 2), n(by - h * 0.55), n(cx + neck / 2), n(by - h * 0.62), n(by - h))
    return (path(body, dgrad(s, lighten(col, 0.35), col), "t") +
            line_path("M%s,%sv%s" % (n(cx - w / 2 + 6), n(by - h * 0.42), n(h * 0.3)), "#FFFFFF", 3, 0.8) +
            path(rrect_d(cx - neck / 2 - 2, by - h - 10, neck + 4, 14, 3), "#C9955F", "t"))


# --- herbs, garland, lights ------------------------------------------------------------------


def herbs(s, bunches):
    """Bunches of drying herbs (and a string of little mushrooms) hanging from the beam: (x, kind, drop px)."""
    for hx, kind, drop in bunches:
        x = X(hx)
        top = Y(beam_y(hx))
        parts = [line_path("M%s,%sv%s" % (n(x), n(top), n(drop)), "#C9A26B", 3)]
        if kind == "mushrooms":
            for k in range(5):
                my = top + 30 + k * 34
                parts.append(wk.toadstool(s, x + (6 if k % 2 else -6), my + 18, 13, ["#D9A05B", "#C98A4E", "#E0B070"][k % 3], 0.6))
            s.add(group(parts), (x - 30, top - 4, x + 30, top + drop + 20))
            continue
        col, flower = {"lavender": ("#6E9F4C", "#9A7BC8"), "sage": ("#8DAF7A", None), "rosemary": ("#5E8A3E", None)}[kind]
        for k in range(7):
            a = -0.6 + k * 0.2
            lx, ly = x + math.sin(a) * 30, top + drop + 26 + math.cos(a) * 36
            parts.append(line_path("M%s,%sL%s,%s" % (n(x), n(top + drop + 6), n(lx), n(ly)), "#4F7A3A", 4))
            if flower:
                parts.append(ellipse(lx, ly, 6, 14, flower if k % 2 else lighten(flower, 0.2), "t",
                                     ' transform="rotate(%s %s %s)"' % (n(-math.degrees(a)), n(lx), n(ly))))
            else:
                parts.append(ellipse(lx, ly, 8, 13, col if k % 2 else lighten(col, 0.2), "t",
                                     ' transform="rotate(%s %s %s)"' % (n(-math.degrees(a)), n(lx), n(ly))))
        parts.append(path(rrect_d(x - 12, top + drop, 24, 14, 5), TEAL if kind == "lavender" else PLUM, "t"))
        s.add(group(parts), (x - 46, top - 4, x + 46, top + drop + 80))


def garland(s, x0, x1, y, sag):
    """A garland of paper moons and stars in swags under the beam."""
    cols = ["#F4C95D", "#B995D1", "#8FD3C8", "#E98BA6", "#FFF3C0"]
    swags = 3
    w = (x1 - x0) / swags
    k = 0
    for i in range(swags):
        a, b = x0 + i * w, x0 + (i + 1) * w
        ta, tb = Y(beam_y(a) - 0.04), Y(beam_y(b) - 0.04)
        pa, pb = X(a), X(b)
        low = max(ta, tb) + sag * 200
        d = "M%s,%sQ%s,%s %s,%s" % (n(pa), n(ta), n((pa + pb) / 2), n(low), n(pb), n(tb))
        parts = [line_path(d, "#9C8A6A", 3)]
        count = 9
        for j in range(1, count):
            t = j / count
            fx = (1 - t) ** 2 * pa + 2 * (1 - t) * t * (pa + pb) / 2 + t * t * pb
            fy = (1 - t) ** 2 * ta + 2 * (1 - t) * t * low + t * t * tb
            col = cols[k % len(cols)]
            parts.append(line_path("M%s,%sv12" % (n(fx), n(fy)), "#9C8A6A", 2))
            if k % 2:
                parts.append(wk.moon(fx, fy + 34, 20, col))
            else:
                parts.append(star(fx, fy + 32, 22, col))
            k += 1
        parts.append(circle(pa, ta, 6, "#9C6B3F", "t") + circle(pb, tb, 6, "#9C6B3F", "t"))
        s.add(group(parts), (pa - 10, min(ta, tb) - 10, pb + 10, low + 70))


def candle_sconce(s, cx, cy):
    """A fat candle on a curly iron bracket fixed to the wall, lit."""
    kit.glow(s, cx + 36, cy - 70, 150, "candleglow", [(0, "#FFF1B8", 0.6), (0.4, "#FFE39A", 0.25), (1, "#FFE39A", 0)])
    arm = "M%s,%sh34q20,0 20,16" % (n(cx), n(cy - 20))
    parts = [path(rrect_d(cx - 12, cy - 60, 24, 70, 10), "#5B4A5E", "o"),
             line_path(arm, OUT, 10), line_path(arm, "#6F5A7E", 5),
             line_path(wk.curl(cx + 8, cy + 6, 14, 1), OUT, 7), line_path(wk.curl(cx + 8, cy + 6, 14, 1), "#6F5A7E", 3),
             ellipse(cx + 56, cy, 34, 9, "#D9A93B", "o"),
             wk.drip_candle(s, cx + 56, cy - 4, 34, 64, "#F6EEDC", True, 1.1)]
    s.add(group(parts), (cx - 20, cy - 110, cx + 96, cy + 30))


def moon_lantern(s, cx, top, drop):
    """A round paper lantern with a crescent and stars cut out, glowing, hung on a cord from the beam."""
    cy = top + drop
    kit.glow(s, cx, cy, 170, "lanternglow", [(0, "#FFF1B8", 0.55), (0.4, "#FFE39A", 0.22), (1, "#FFE39A", 0)])
    r = 46
    paper = s.radial("paperlantern", [(0, "#FFF6D6"), (0.6, "#FFE08A"), (1, "#F4B04A")], 0.4, 0.4, 0.7)
    parts = [line_path("M%s,%sV%s" % (n(cx), n(top), n(cy - r - 10)), "#6E4B3A", 3),
             path(rrect_d(cx - 16, cy - r - 14, 32, 14, 5), TEAL, "t"),
             circle(cx, cy, r, paper, "o"),
             path("M%s,%sQ%s,%s %s,%s" % (n(cx - r), n(cy), n(cx), n(cy + 16), n(cx + r), n(cy)), "none", None,
                  ' stroke="#E8A94A" stroke-width="2"'),
             path("M%s,%sQ%s,%s %s,%s" % (n(cx - r + 8), n(cy - 24), n(cx), n(cy - 12), n(cx + r - 8), n(cy - 24)), "none", None,
                  ' stroke="#E8A94A" stroke-width="2"'),
             wk.moon(cx - 6, cy + 6, 16, "#E0903E", None), star(cx + 20, cy - 6, 7, "#E0903E", None),
             path(rrect_d(cx - 14, cy + r - 4, 28, 12, 5), TEAL, "t"),
             line_path("M%s,%sv18" % (n(cx), n(cy + r + 8)), TEAL, 3), circle(cx, cy + r + 30, 6, "#F4C95D", "t")]
    s.add(group(parts), (cx - r - 6, top - 4, cx + r + 6, cy + r + 40))


# --- pictures and the clock ----------------------------------------------------------------------


def black_cat_face(cx, cy, k=1.0, hat=True):
    """The witch's black cat, head and shoulders, smiling; returns svg text."""
    body = "#3B3350"
    parts = [ellipse(cx, cy + 40 * k, 44 * k, 30 * k, body, "t"),
             path("M%s,%sl%s,%s l%s,%sZ M%s,%sl%s,%s l%s,%sZ" % (
                 n(cx - 34 * k), n(cy - 10 * k), n(4 * k), n(-42 * k), n(26 * k), n(22 * k),
                 n(cx + 34 * k), n(cy - 10 * k), n(-4 * k), n(-42 * k), n(-26 * k), n(22 * k)), body, "t"),
             ellipse(cx, cy, 38 * k, 33 * k, body, "t"),
             path("M%s,%sl%s,%s l%s,%sZ M%s,%sl%s,%s l%s,%sZ" % (
                 n(cx - 30 * k), n(cy - 16 * k), n(4 * k), n(-26 * k), n(14 * k), n(14 * k),
                 n(cx + 30 * k), n(cy - 16 * k), n(-4 * k), n(-26 * k), n(-14 * k), n(14 * k)), "#E98BA6", None),
             ellipse(cx - 14 * k, cy - 2 * k, 10 * k, 12 * k, "#D8F08A", None, ' stroke="%s" stroke-width="2"' % OUT),
             ellipse(cx + 14 * k, cy - 2 * k, 10 * k, 12 * k, "#D8F08A", None, ' stroke="%s" stroke-width="2"' % OUT),
             ellipse(cx - 13 * k, cy, 4.5 * k, 8 * k, OUT), ellipse(cx + 15 * k, cy, 4.5 * k, 8 * k, OUT),
             circle(cx - 15 * k, cy - 4 * k, 2.5 * k, "#FFFFFF"), circle(cx + 13 * k, cy - 4 * k, 2.5 * k, "#FFFFFF"),
             path("M%s,%sl%s,%sh%sZ" % (n(cx - 4 * k), n(cy + 12 * k), n(4 * k), n(5 * k), n(4 * k)), "#E98BA6", None),
             line_path("M%s,%sq%s,%s %s,0q%s,%s %s,0" % (n(cx - 8 * k), n(cy + 19 * k), n(4 * k), n(5 * k), n(8 * k), n(4 * k),
                                                         n(5 * k), n(8 * k)), "#C9C0D8", 2.2),
             line_path("M%s,%sl%s,%sM%s,%sl%s,%sM%s,%sl%s,%sM%s,%sl%s,%s" % (
                 n(cx - 20 * k), n(cy + 12 * k), n(-22 * k), n(-3 * k), n(cx - 20 * k), n(cy + 17 * k), n(-22 * k), n(4 * k),
                 n(cx + 20 * k), n(cy + 12 * k), n(22 * k), n(-3 * k), n(cx + 20 * k), n(cy + 17 * k), n(22 * k), n(4 * k)),
                 "#C9C0D8", 1.8),
             ellipse(cx - 24 * k, cy + 10 * k, 6 * k, 4 * k, "#8E6E9E", None), ellipse(cx + 24 * k, cy + 10 * k, 6 * k, 4 * k,
                                                                                     "#8E6E9E", None),
             path(rrect_d(cx - 26 * k, cy + 30 * k, 52 * k, 10 * k, 5 * k), TEAL, None),
             circle(cx, cy + 44 * k, 7 * k, "#F4C95D", "t")]
    if hat:
        parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - 24 * k), n(cy - 28 * k), n(cx - 8 * k), n(cy - 70 * k), n(cx + 22 * k), n(cy - 84 * k), n(cx + 6 * k),
            n(cy - 56 * k), n(cx + 22 * k), n(cy - 28 * k)), PLUM, "t"))
        parts.append(path(rrect_d(cx - 38 * k, cy - 34 * k, 74 * k, 12 * k, 6 * k), darken(PLUM, 0.1), "t"))
        parts.append(star(cx + 20 * k, cy - 82 * k, 6 * k, "#F4C95D", None))
    return "".join(parts)


def cat_portrait(s, cx, cy):
    """An oval golden frame with the cat in a little witch hat, looking very pleased with itself."""
    rx, ry = 74, 92
    inner = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - rx + 16), n(cy), n(rx - 16), n(ry - 16), n(2 * (rx - 16)),
                                                           n(rx - 16), n(ry - 16), n(-2 * (rx - 16)))
    s.add(ellipse(cx, cy, rx, ry, dgrad(s, "#F4D98A", "#C9973E", "goldframe"), "o") +
          line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 40), n(cy - ry + 6), n(cx), n(cy - ry - 34), n(cx + 40), n(cy - ry + 6)),
                    "#9C8A6A", 2.5) + circle(cx, cy - ry - 34, 6, "#9C6B3F", "t"),
          (cx - rx - 4, cy - ry - 44, cx + rx + 4, cy + ry + 4))
    sub = Sheet()
    sub.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#8FD3C8"/>' % (n(cx - rx), n(cy - ry), n(2 * rx), n(2 * ry)),
            (cx - rx, cy - ry, cx + rx, cy + ry))
    for k in range(5):
        sub.add(star(cx - 46 + k * 23, cy - 52 + (k % 2) * 12, 5, "#FFFFFF", None), (0, 0, 1, 1))
    sub.add(black_cat_face(cx, cy + 8, 1.0), (0, 0, 1, 1))
    kit.clipped(s, sub, inner, (cx - rx, cy - ry, cx + rx, cy + ry))
    s.add(path(inner, "none", None, ' stroke="%s" stroke-width="2.5"' % INNER), (cx - rx, cy - ry, cx + rx, cy + ry))


def star_chart(s, cx, cy, rng):
    """A pinned-up sky map whose stars make a cat, a teapot and a witch's hat."""
    w, h = 230, 170
    d = "M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sL%s,%sZ" % (
        n(cx - w / 2), n(cy - h / 2 + 6), n(cx), n(cy - h / 2 - 10), n(cx + w / 2), n(cy - h / 2 + 2), n(cx + w / 2 - 4),
        n(cy + h / 2), n(cx), n(cy + h / 2 + 12), n(cx - w / 2 + 4), n(cy + h / 2 - 2), n(cx - w / 2), n(cy - h / 2 + 6))
    parts = [path(d, vgrad(s, "#4E5FA8", "#3E4E8E", "skymap"), "o")]
    pics = {
        "cat": [(-80, 30), (-70, -10), (-60, 6), (-44, 6), (-34, -10), (-26, 30), (-52, 44)],
        "hat": [(10, 40), (20, 10), (34, -30), (50, -46), (44, -10), (60, 40)],
        "pot": [(70, 0), (96, 0), (100, 26), (66, 26), (60, 12), (106, -10)],
    }
    for pts_ in pics.values():
        d2 = "M" + " L".join("%s,%s" % (n(cx + x), n(cy + y)) for x, y in pts_)
        parts.append(line_path(d2, "#B9C6F0", 2, 0.8))
        for x, y in pts_:
            parts.append(star(cx + x, cy + y, 6, "#F4C95D", None))
    for _ in range(12):
        parts.append(circle(cx + rng.uniform(-w / 2 + 10, w / 2 - 10), cy + rng.uniform(-h / 2 + 12, h / 2 - 10), 2, "#E6ECFF"))
    parts.append(wk.moon(cx - 84, cy - 52, 12, "#FFF3C0", None))
    for px, py in ((cx - w / 2 + 8, cy - h / 2 + 6), (cx + w / 2 - 8, cy - h / 2 + 2)):
        parts.append(circle(px, py, 7, "#D9483B", "t") + circle(px - 2, py - 2, 2.5, "#FFB8A8"))
    s.add(group(parts), (cx - w / 2 - 6, cy - h / 2 - 14, cx + w / 2 + 6, cy + h / 2 + 16))


def owl_clock(s, cx, cy, k=1.3):
    """A cuckoo clock whose bird is a round owl sitting in its little carved house: the face is the owl's
    tummy, its big eyes look sideways, a moon pendulum and two acorn weights hang below."""
    wood = dgrad(s, "#C28A55", "#8E5E37", "owlwood")
    parts = []
    for dx, drop in ((-22, 170), (24, 130)):
        wx = cx + dx * k
        parts.append(line_path("M%s,%sv%s" % (n(wx), n(cy + 50 * k), n(drop * k)), "#9C8A6A", 2.5))
        wy = cy + (50 + drop + 16) * k
        parts.append(ellipse(wx, wy, 11 * k, 14 * k, dgrad(s, "#C28A55", "#8E5E37"), "t"))
        parts.append(path("M%s,%sq%s,%s %s,0Z" % (n(wx - 13 * k), n(wy - 8 * k), n(13 * k), n(-14 * k), n(26 * k)), "#7A4F30", "t"))
        parts.append(line_path("M%s,%sv-6" % (n(wx), n(wy - 14 * k)), OUT, 3))
    parts.append(line_path("M%s,%sv%s" % (n(cx), n(cy + 50 * k), n(100 * k)), "#D9A93B", 4))
    parts.append(circle(cx, cy + 160 * k, 18 * k, "#F4C95D", "t") + wk.moon(cx - 2 * k, cy + 160 * k, 11 * k, "#FFF3C0", None))
    # the little carved house it lives in, like a cuckoo's, with a leafy roof
    house = poly_d([(cx - 66 * k, cy + 44 * k), (cx - 66 * k, cy - 62 * k), (cx, cy - 118 * k), (cx + 66 * k, cy - 62 * k),
                    (cx + 66 * k, cy + 44 * k)])
    parts.append(path(house, dgrad(s, "#9A6BB0", "#6A3F80", "owlhouse"), "o"))
    roof = [(cx - 84 * k, cy - 52 * k), (cx, cy - 126 * k), (cx + 84 * k, cy - 52 * k)]
    parts.append(line_path(poly_d(roof, False), OUT, 22 * k) + line_path(poly_d(roof, False), "#7A4F30", 15 * k))
    for sg in (-1, 1):
        lx = cx + sg * 78 * k
        parts.append(ellipse(lx, cy - 50 * k, 14 * k, 8 * k, "#6E9F4C", "t", ' transform="rotate(%s %s %s)"' % (sg * 30, n(lx), n(cy - 50 * k))))
    parts.append(star(cx, cy - 128 * k, 10 * k, "#F4C95D"))
    # the perch
    parts.append(path(rrect_d(cx - 70 * k, cy + 42 * k, 140 * k, 14 * k, 7 * k), dgrad(s, "#B98454", BEAM), "o"))
    # body, wings, ear tufts
    parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(cx - 54 * k), n(cy - 30 * k), n(cx - 60 * k), n(cy + 44 * k), n(cx), n(cy + 48 * k), n(cx + 60 * k), n(cy + 44 * k),
        n(cx + 54 * k), n(cy - 30 * k), n(cx + 50 * k), n(cy - 80 * k), n(cx), n(cy - 82 * k), n(cx - 50 * k), n(cy - 80 * k),
        n(cx - 54 * k), n(cy - 30 * k)), wood, "o"))
    for sg in (-1, 1):
        parts.append(path("M%s,%sl%s,%sl%s,%sZ" % (n(cx + sg * 40 * k), n(cy - 68 * k), n(sg * 14 * k), n(-30 * k),
                                                 n(-sg * 34 * k), n(14 * k)), "#8E5E37", "o"))
        parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx + sg * 52 * k), n(cy - 26 * k), n(cx + sg * 70 * k), n(cy + 10 * k),
                                                             n(cx + sg * 46 * k), n(cy + 40 * k), n(cx + sg * 38 * k), n(cy + 6 * k),
                                                             n(cx + sg * 52 * k), n(cy - 26 * k)), "#7A4F30", "t"))
        for j in range(3):
            parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(cx + sg * 50 * k), n(cy - 12 * k + j * 14 * k), n(sg * 6 * k), n(4 * k),
                                                           n(sg * 10 * k), n(0)), "#B98454", 2))
        # big eyes
        ex = cx + sg * 22 * k
        parts.append(circle(ex, cy - 48 * k, 20 * k, "#FFF6E6", "t"))
        parts.append(circle(ex, cy - 48 * k, 20 * k, "none", None, ' stroke="#F4C95D" stroke-width="%s"' % n(4 * k)))
        parts.append(circle(ex - 7 * k, cy - 46 * k, 9 * k, OUT) + circle(ex - 10 * k, cy - 50 * k, 3 * k, "#FFFFFF"))
    parts.append(path("M%s,%sl%s,%sl%s,%sZ" % (n(cx - 8 * k), n(cy - 36 * k), n(8 * k), n(14 * k), n(8 * k), n(-14 * k)), "#F2A04A", "t"))
    # the clock face on its tummy
    fy = cy + 6 * k
    parts.append(circle(cx, fy, 28 * k, "#FFF6E6", "t"))
    for j in range(12):
        a = j * math.pi / 6
        parts.append(circle(cx + math.cos(a) * 21 * k, fy + math.sin(a) * 21 * k, 2.2, OUT))
    parts.append(line_path("M%s,%sl0,%sM%s,%sl%s,%s" % (n(cx), n(fy), n(-17 * k), n(cx), n(fy), n(11 * k), n(5 * k)), OUT, 4))
    parts.append(circle(cx, fy, 3.5 * k, "#D9483B"))
    s.add(group(parts), (cx - 96 * k, cy - 142 * k, cx + 96 * k, cy + 240 * k))


def hourglass_shelf(s, cx, cy):
    """A little corner shelf with an hourglass of glittering sand and a potted moonflower."""
    parts = []
    line = kit.board(parts, s, cx - 120, cx + 120, cy - 10, 16, 18, WOOD, inset=6, round_r=5)
    for side in (-1, 1):
        parts.append(path("M%s,%sh%sq0,40 %s,52Z" % (n(cx + side * 100 - side * 20), n(cy + 24), n(side * 20), n(-side * 20)),
                          WOOD_DARK, "t"))
    hx, hy = cx - 50, line + 2
    glass = ("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sH%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(hx - 22), n(hy - 104), n(hx - 22), n(hy - 72), n(hx - 3), n(hy - 58), n(hx - 22), n(hy - 44), n(hx - 22), n(hy - 12),
        n(hx + 22), n(hx + 22), n(hy - 44), n(hx + 3), n(hy - 58), n(hx + 22), n(hy - 72), n(hx + 22), n(hy - 104)))
    parts += [path(glass, wk.GLASS, "t"),
              path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(hx - 18), n(hy - 14), n(hx), n(hy - 40), n(hx), n(hy - 40), n(hx), n(hy - 40),
                                                      n(hx + 18), n(hy - 14)), "#B995D1", None),
              path("M%s,%sQ%s,%s %s,%sZ" % (n(hx - 16), n(hy - 90), n(hx), n(hy - 64), n(hx + 16), n(hy - 90)), "#B995D1", None),
              line_path("M%s,%sV%s" % (n(hx), n(hy - 60), n(hy - 40)), "#B995D1", 2.5),
              wk.sparkle(hx - 6, hy - 26, 5, "#FFFFFF"), wk.sparkle(hx + 6, hy - 82, 4, "#FFFFFF"),
              path(rrect_d(hx - 30, hy - 12, 60, 12, 4), WOOD_DARK, "t"), path(rrect_d(hx - 30, hy - 116, 60, 12, 4), WOOD_DARK, "t"),
              line_path("M%s,%sv-92M%s,%sv-92" % (n(hx - 26), n(hy - 12), n(hx + 26), n(hy - 12)), WOOD_DARK, 5)]
    px, py = cx + 52, line + 2
    for a in (-0.9, -0.35, 0.25, 0.8):
        lx, ly = px + math.sin(a) * 30, py - 44 - math.cos(a) * 26
        parts.append(ellipse(lx, ly, 12, 7, "#4F8A72", "t", ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) - 90), n(lx), n(ly))))
    for dx, dy in ((-14, -78), (16, -84), (2, -62)):
        fx, fy = px + dx, py + dy
        parts.append("".join(circle(fx + math.cos(j * 1.2566) * 7, fy + math.sin(j * 1.2566) * 7, 6, "#F4F0FF", None,
                                    ' stroke="%s" stroke-width="1.8"' % OUT) for j in range(5)))
        parts.append(circle(fx, fy, 3.5, "#F4C95D"))
    parts.append(path(poly_d([(px - 22, py - 34), (px + 22, py - 34), (px + 16, py), (px - 16, py)]), dgrad(s, "#6FB5AE", TEAL), "t"))
    parts.append(path(rrect_d(px - 26, py - 40, 52, 10, 4), lighten(TEAL, 0.15), "t"))
    s.add(group(parts), (cx - 124, cy - 140, cx + 124, cy + 80))


def fairy_door(s, cx):
    """A tiny round-topped door in the skirting, with a toadstool beside it; somebody small lives there."""
    by = Y(WALL_BASE) + 2
    parts = [path(arch_d(cx, by, 56, 64), "#8E5FA6", "o"),
             path(arch_d(cx, by, 40, 50), dgrad(s, "#F4C95D", "#D9A93B"), "t"),
             line_path("M%s,%sV%sM%s,%sV%s" % (n(cx - 7), n(by - 44), n(by), n(cx + 7), n(by - 44), n(by)), "#B8862E", 2),
             circle(cx + 10, by - 20, 3, OUT), circle(cx, by - 36, 6, "#BFE3F2", "t"),
             wk.toadstool(s, cx + 46, by, 16, "#D9483B", 0.7)]
    s.add(group(parts), (cx - 32, by - 70, cx + 66, by + 4))


def moon_calendar(s, cx, cy):
    """A hanging strip of cloth showing the moon's faces, from new to full and back, with a pin for today."""
    w, h = 70, 190
    parts = [line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 30), n(cy - h / 2), n(cx), n(cy - h / 2 - 26), n(cx + 30), n(cy - h / 2)),
                       "#9C8A6A", 2.5), circle(cx, cy - h / 2 - 26, 5, "#9C6B3F", "t"),
             path(rrect_d(cx - w / 2 - 6, cy - h / 2 - 6, w + 12, 12, 5), WOOD_DARK, "t"),
             path("M%s,%sH%sV%sL%s,%sL%s,%sZ" % (n(cx - w / 2), n(cy - h / 2), n(cx + w / 2), n(cy + h / 2), n(cx), n(cy + h / 2 - 16),
                                               n(cx - w / 2), n(cy + h / 2)), vgrad(s, "#3E4E8E", "#4E5FA8", "calendar"), "o")]
    for k, phase in enumerate((0.25, 0.55, 1.0, 0.55)):
        my = cy - h / 2 + 28 + k * 38
        parts.append(circle(cx, my, 13, "#FFF3C0", "t"))
        if phase < 1:
            parts.append(path("M%s,%sA13,13 0 0 %d %s,%sA%s,13 0 0 %d %s,%sZ" % (
                n(cx), n(my - 13), 0 if k < 2 else 1, n(cx), n(my + 13), n(13 * (1 - phase * 1.6) if phase < 0.6 else 4),
                1 if k < 2 else 0, n(cx), n(my - 13)), "#3E4E8E", None))
    parts.append(circle(cx + w / 2 - 10, cy - h / 2 + 104, 6, "#D9483B", "t"))
    s.add(group(parts), (cx - w / 2 - 8, cy - h / 2 - 34, cx + w / 2 + 8, cy + h / 2 + 4))


def frog_portrait(s, cx, cy):
    """A square gilt frame with a frog in a little golden crown, looking very royal and a bit surprised."""
    w, h = 150, 140
    parts = [path(rrect_d(cx - w / 2, cy - h / 2, w, h, 10), dgrad(s, "#F4D98A", "#C9973E", "goldframe"), "o"),
             path(rrect_d(cx - w / 2 + 14, cy - h / 2 + 14, w - 28, h - 28, 4), "#F2C6E0", None, ' stroke="%s" stroke-width="2.5"' % INNER),
             line_path("M%s,%sL%s,%sL%s,%s" % (n(cx - 44), n(cy - h / 2 + 4), n(cx), n(cy - h / 2 - 30), n(cx + 44), n(cy - h / 2 + 4)),
                       "#9C8A6A", 2.5), circle(cx, cy - h / 2 - 30, 6, "#9C6B3F", "t")]
    fy = cy + 20
    parts += [ellipse(cx, fy + 10, 46, 30, "#7FC35A", "t"),
              circle(cx - 24, fy - 22, 16, "#7FC35A", "t"), circle(cx + 24, fy - 22, 16, "#7FC35A", "t"),
              circle(cx - 24, fy - 23, 10, "#FFFFFF") + circle(cx + 24, fy - 23, 10, "#FFFFFF"),
              circle(cx - 22, fy - 21, 5, OUT) + circle(cx + 26, fy - 21, 5, OUT),
              ellipse(cx, fy + 6, 10, 7, "#4F8A3A"),
              circle(cx - 30, fy + 2, 6, "#F4A6C0") + circle(cx + 30, fy + 2, 6, "#F4A6C0"),
              path("M%s,%sl6,-24l10,14l8,-20l8,20l10,-14l6,24Z" % (n(cx - 24), n(fy - 36)), "#F4C95D", "t"),
              circle(cx, fy - 48, 4, "#D9483B")]
    s.add(group(parts), (cx - w / 2 - 4, cy - h / 2 - 40, cx + w / 2 + 4, cy + h / 2 + 4))


# --- the loft ------------------------------------------------------------------------------------


def loft_things(s):
    """What lives in the loft: a star-studded trunk, a telescope peering at the ceiling stars, hat boxes, a
    moon globe and a sleepy toy owl, behind a little railing."""
    x0, x1, _ = LOFT
    by = Y(LOFT_TOP) + 2
    # trunk
    tx = X(11.6)
    parts = [path(rrect_d(tx - 80, by - 74, 160, 74, 8), dgrad(s, "#B995D1", PLUM, "trunk"), "o"),
             path("M%s,%sQ%s,%s %s,%sV%sH%sZ" % (n(tx - 84), n(by - 70), n(tx), n(by - 126), n(tx + 84), n(by - 70), n(by - 64),
                                                n(tx - 84)), dgrad(s, "#C9A8DA", "#8E5FA6", "trunklid"), "o"),
             path(rrect_d(tx - 84, by - 74, 168, 14, 5), "#D9A93B", "t"),
             line_path("M%s,%sV%sM%s,%sV%s" % (n(tx - 50), n(by - 104), n(by), n(tx + 50), n(by - 104), n(by)), "#D9A93B", 7),
             path(rrect_d(tx - 12, by - 60, 24, 26, 5), "#F4C95D", "t"), circle(tx, by - 50, 3, OUT)]
    for sx, sy in ((tx - 24, by - 28), (tx + 26, by - 22), (tx - 8, by - 92)):
        parts.append(star(sx, sy, 8, "#F4C95D", None))
    s.add(group(parts), (tx - 90, by - 130, tx + 90, by + 4))
    # telescope on a tripod
    px = X(14.3)
    parts = [line_path("M%s,%sL%s,%sM%s,%sL%s,%sM%s,%sL%s,%s" % (n(px), n(by - 110), n(px - 46), n(by), n(px), n(by - 110),
                                                                n(px + 42), n(by), n(px), n(by - 110), n(px + 6), n(by)), OUT, 9),
             line_path("M%s,%sL%s,%sM%s,%sL%s,%sM%s,%sL%s,%s" % (n(px), n(by - 110), n(px - 46), n(by), n(px), n(by - 110),
                                                                n(px + 42), n(by), n(px), n(by - 110), n(px + 6), n(by)), WOOD, 4)]
    tube = ' transform="rotate(-34 %s %s)"' % (n(px), n(by - 118))
    parts.append(group([path(rrect_d(px - 70, by - 134, 150, 32, 12), dgrad(s, "#F4D98A", "#C9973E", "brass"), "o"),
                        path(rrect_d(px + 70, by - 140, 34, 44, 10), "#C9973E", "o"),
                        path(rrect_d(px - 92, by - 128, 26, 20, 6), "#C9973E", "o"),
                        line_path("M%s,%sh100" % (n(px - 56), n(by - 126)), "#FFF3C0", 3),
                        path(rrect_d(px - 20, by - 136, 14, 36, 4), TEAL, "t"),
                        path(rrect_d(px + 30, by - 136, 14, 36, 4), TEAL, "t")], tube))
    s.add(group(parts), (px - 100, by - 250, px + 110, by + 4))
    # hat boxes
    hx = X(16.5)
    for j, (col, w, h) in enumerate((("#E98BA6", 130, 56), ("#8FD3C8", 110, 48), ("#F4C95D", 86, 40))):
        y = by - sum((56, 48, 40)[:j])
        parts = [path(rrect_d(hx - w / 2, y - h, w, h, 10), dgrad(s, lighten(col, 0.3), col), "o"),
                 path(rrect_d(hx - w / 2 - 4, y - h - 4, w + 8, 14, 6), darken(col, 0.08), "o")]
        for k in range(int(w / 26)):
            parts.append(line_path("M%s,%sv%s" % (n(hx - w / 2 + 14 + k * 26), n(y - h + 14), n(h - 18)), lighten(col, 0.45), 5))
        s.add(group(parts), (hx - w / 2 - 8, y - h - 8, hx + w / 2 + 8, y + 4))
    # a witch hat on top of the boxes, slipping sideways
    ty = by - 144
    s.add(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(hx - 40), n(ty), n(hx - 10), n(ty - 40), n(hx + 4), n(ty - 96),
                                                               n(hx + 20), n(ty - 116), n(hx + 40), n(ty - 110), n(hx + 16),
                                                               n(ty - 80), n(hx + 44), n(ty)),
               dgrad(s, "#A57CC0", PLUM), "o") +
          path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(hx - 64), n(ty + 2), n(hx), n(ty - 16), n(hx + 66), n(ty + 2), n(hx), n(ty + 14),
                                                  n(hx - 64), n(ty + 2)), PLUM, "o") +
          path(rrect_d(hx - 38, ty - 14, 80, 14, 5), TEAL, "t") + star(hx + 40, ty - 110, 9, "#F4C95D"),
          (hx - 70, ty - 124, hx + 72, ty + 18))
    # moon globe on a stand
    gx = X(18.45)
    s.add(path("M%s,%sh60l-10,-14h-40Z" % (n(gx - 30), n(by)), WOOD_DARK, "t") +
          line_path("M%s,%sv-26" % (n(gx), n(by - 12)), OUT, 7) +
          circle(gx, by - 80, 46, s.radial("moonglobe", [(0, "#FFF8E0"), (0.7, "#F0E2B8"), (1, "#D9C48A")], 0.35, 0.35, 0.7), "o") +
          circle(gx - 14, by - 92, 9, "#E2D0A0") + circle(gx + 16, by - 70, 12, "#E2D0A0") + circle(gx + 6, by - 104, 6, "#E2D0A0") +
          path("M%s,%sA%s,%s 0 0 1 %s,%s" % (n(gx - 56), n(by - 80), n(56), n(56), n(gx + 56), n(by - 80)), "none", None,
               ' stroke="%s" stroke-width="5"' % "#C9973E"),
          (gx - 60, by - 132, gx + 60, by + 4))
    # a sleepy toy owl
    ox = X(19.85)
    s.add(ellipse(ox, by - 36, 34, 38, dgrad(s, "#E8C79C", "#C28A55"), "o") + ellipse(ox, by - 28, 20, 22, "#F6E7C8") +
          line_path("M%s,%sq8,6 16,0M%s,%sq8,6 16,0" % (n(ox - 24), n(by - 52), n(ox + 8), n(by - 52)), OUT, 3) +
          path("M%s,%sl6,10l6,-10Z" % (n(ox - 6), n(by - 46)), "#F2A04A", "t") +
          path("M%s,%sl6,-22l12,16ZM%s,%sl-6,-22l-12,16Z" % (n(ox - 30), n(by - 60), n(ox + 30), n(by - 60)), "#C28A55", "t"),
          (ox - 40, by - 90, ox + 40, by + 4))
    # the railing in front (open where the ladder comes up)
    top = Y(LOFT_TOP + 0.34)
    posts_ = []
    x = x0 + 2.05
    while x < x1 - 0.2:
        posts_.append(X(x))
        x += 1.25
    parts = [path(rrect_d(posts_[0] - 10, top - 8, posts_[-1] - posts_[0] + 20, 16, 7), dgrad(s, WOOD_LIGHT, WOOD), "o")]
    for px in posts_:
        parts.append(path(rrect_d(px - 7, top, 14, by - top, 5), dgrad(s, WOOD_LIGHT, WOOD), "o"))
        parts.append(circle(px, top - 12, 8, WOOD_LIGHT, "t"))
    s.add(group(parts), (posts_[0] - 14, top - 26, posts_[-1] + 14, by + 4))


# --- things standing by the wall --------------------------------------------------------------


def ladder(s):
    """A wobbly wooden ladder up to the loft, its rails poking above the loft floor."""
    bx, by = X(LADDER_X), Y(WALL_BASE - 0.18)
    top = Y(LOFT_TOP + 0.75)
    lean = 34
    rails = []
    for side in (-1, 1):
        x_bot = bx + side * 46
        x_top = bx + side * 38 + lean
        rails.append(path(poly_d([(x_bot - 10, by), (x_top - 8, top), (x_top + 8, top), (x_bot + 10, by)]),
                          dgrad(s, WOOD_LIGHT, WOOD, "ladderrail"), "o"))
        rails.append(circle(x_top, top, 10, WOOD_LIGHT, "t"))
    parts = []
    count = int((by - top) / 46)
    for k in range(1, count):
        t = k / count
        y = by - (by - top) * t
        xl = bx - 46 + (lean + 8) * t
        xr = bx + 46 + (lean - 8) * t
        tilt = 4 if k % 3 == 0 else (-3 if k % 3 == 1 else 0)
        parts.append(path(poly_d([(xl - 4, y - 6 + tilt), (xr + 4, y - 6 - tilt), (xr + 4, y + 6 - tilt), (xl - 4, y + 6 + tilt)]),
                          WOOD_DARK, "t"))
    shadow(s, bx + 10, by, 70, 10)
    s.add(group(parts + rails), (bx - 64, top - 14, bx + 60 + lean, by + 6))


def toadstools(s, cx, by):
    """A cluster of big red toadstools growing in the corner."""
    shadow(s, cx + 6, by, 70, 10)
    s.add(wk.toadstool(s, cx - 26, by, 34, "#D9483B") + wk.toadstool(s, cx + 24, by, 24, "#E0603F") +
          wk.toadstool(s, cx + 50, by, 14, "#D9483B", 0.8), (cx - 66, by - 90, cx + 70, by + 4))


def book_pile(s, cx, by):
    """A wobbly pile of big old spell books on the floor."""
    shadow(s, cx + 6, by, 70, 10)
    y = by
    parts = []
    for k, (col, w, h) in enumerate((("#7B4B94", 120, 30), ("#2F7F79", 108, 26), ("#D9483B", 116, 28), ("#C9973E", 96, 24))):
        off = (-8, 6, -4, 10)[k]
        parts.append(path(rrect_d(cx - w / 2 + off, y - h, w, h, 4), "#FFF6E6", "o"))
        parts.append(path(rrect_d(cx - w / 2 + off - 4, y - h, w + 8, 8, 3), col, "t") +
                     path(rrect_d(cx - w / 2 + off - 4, y - 8, w + 8, 8, 3), col, "t") +
                     path(rrect_d(cx - w / 2 + off - 8, y - h, 14, h, 4), darken(col, 0.1), "t"))
        y -= h
    parts.append(wk.drip_candle(s, cx + 20, y, 26, 40, "#F6EEDC", False, 0.9))
    s.add(group(parts), (cx - 74, y - 70, cx + 74, by + 4))


def sacks(s, cx, by):
    """A sack of star dust and a basket of dried toadstools."""
    shadow(s, cx + 10, by, 120, 14)
    parts = []
    sx, h, col = cx - 40, 110, "#E9DCC6"
    d = ("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(sx - 48), n(by), n(sx - 60), n(by - h * 0.6), n(sx - 28), n(by - h), n(sx - 14), n(by - h - 20), n(sx), n(by - h - 6),
        n(sx + 14), n(by - h - 20), n(sx + 28), n(by - h), n(sx + 60), n(by - h * 0.6), n(sx + 48), n(by)))
    parts.append(path(d, dgrad(s, lighten(col, 0.4), col), "o"))
    parts.append(line_path("M%s,%sh44" % (n(sx - 22), n(by - h + 2)), TEAL, 6))
    parts.append(star(sx, by - 50, 22, "#F4C95D") + wk.sparkle(sx + 30, by - 80, 8, "#F4C95D") + wk.sparkle(sx - 30, by - 24, 6, "#F4C95D"))
    for k in range(4):
        parts.append(circle(sx - 6 + k * 10, by - h - 24 - (k % 2) * 8, 3, "#F4C95D"))
    bx = cx + 66
    parts.append(path(poly_d([(bx - 50, by - 54), (bx + 50, by - 54), (bx + 40, by), (bx - 40, by)]), dgrad(s, "#E8C07E", "#C9973E"), "o"))
    parts.append(line_path("M%s,%sH%sM%s,%sH%s" % (n(bx - 46), n(by - 36), n(bx + 46), n(bx - 42), n(by - 18), n(bx + 42)), "#A8743A", 2.5))
    for dx in (-26, 0, 24):
        parts.append(wk.toadstool(s, bx + dx, by - 44, 16, "#D9A05B", 0.7))
    parts.append(path(rrect_d(bx - 56, by - 62, 112, 14, 6), "#D9A05B", "o"))
    s.add(group(parts), (cx - 110, by - 150, cx + 124, by + 4))


def floor_candles(s, cx, by):
    """Three fat candles of different heights standing together on a dish, lit."""
    kit.glow(s, cx, by - 120, 150, "floorcandleglow", [(0, "#FFF1B8", 0.55), (0.4, "#FFE39A", 0.22), (1, "#FFE39A", 0)])
    shadow(s, cx + 6, by, 80, 10)
    parts = [ellipse(cx, by - 6, 74, 14, "#7B4B94", "o")]
    for dx, w, h, col in ((-34, 36, 90, "#E9D6F2"), (30, 34, 64, "#F6EEDC"), (0, 40, 124, "#F6EEDC")):
        parts.append(wk.drip_candle(s, cx + dx, by - 8, w, h, col, True, 1.1))
    s.add(group(parts), (cx - 80, by - 170, cx + 80, by + 4))
