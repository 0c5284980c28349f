"""The long street's sky, far scenery and ground, drawn across the whole room."""

import math
import random

from svgkit import (INNER, OUT, X, Y, blob, circle, ellipse, group, line_path, lighten, darken, mix,
                    n, path, poly_d, rrect_d, shadow, smooth_d, Sheet)
from street_plan import HALF, DOORS, POND, floor_top, zone_at, in_zone, in_market

GRASS_DARK = "#4F7A3A"
GRASS = "#7FAF55"
GRASS_LIGHT = "#B7D77A"
DIRT = "#E3C48F"
DIRT_DARK = "#C9A26B"
STONE = ["#DCCDB6", "#E6D9C3", "#D1C0A6", "#D9C5A9", "#E2D0B6", "#CFC3B3"]
WARM_STONE = ["#EBCDB0", "#E6C2A4", "#F0D7BC", "#E2BFA0", "#EDD2B2"]
WITCH_STONE = ["#A99BB5", "#B8ABC2", "#9D93AE", "#B3A6B9"]

PATH_BACK = 3.02  # back edge of the street surface (world y)
PATH_FRONT = 0.18  # front edge of the street surface
GROUND_BOTTOM = -2.9
SEG = 5.0  # long bands are drawn in segments of this many units
# Each segment reaches this far into the next, so that where two meet their soft edges lie over
# the neighbour's full colour and no faint seam shows between them.
SEAM = 0.03


def wave(x, seed, amp):
    return amp * (math.sin(x * 1.7 + seed) * 0.6 + math.sin(x * 4.3 + seed * 2.1) * 0.4)


# --- sky ------------------------------------------------------------------------------------


def sky_sheet():
    s = Sheet()
    top, bottom = 11.2, GROUND_BOTTOM
    fill = s.linear("sky", [(0, "#7FC2E8"), (0.3, "#A8D9F0"), (0.55, "#CBE9F3"), (0.8, "#F2F1DC"),
                            (1, "#F8EBCB")], 0, Y(top), 0, Y(bottom), user=True)
    s.add('<rect x="0" y="%s" width="100" height="%s" fill="%s"/>' % (n(Y(top)), n((top - bottom) * 100),
                                                                      fill), (0, Y(top), 100, Y(bottom)))
    return s, (0, Y(top), 100, Y(bottom))


def cloud_sheet(seed):
    rng = random.Random(seed)
    s = Sheet()
    count = rng.randint(4, 6)
    w = rng.uniform(300, 460)
    circles = []
    for i in range(count):
        t = i / (count - 1)
        r = 62 * (1 - abs(t - 0.45) * 1.2) + rng.uniform(8, 22)
        circles.append((40 + t * (w - 80), -r * 0.7 - 20 - rng.uniform(0, 14), r))
    k = 0
    while 30 + k * 44 < w - 30:
        circles.append((30 + k * 44, -24, 26 + rng.uniform(-3, 3)))
        k += 1
    blob(s, circles, "#D3E8F4", "#F3FAFD", "#FFFFFF", outline="#8DB4CC")
    x0, y0, x1, y1 = s.bounds()
    return s, (x0 - 4, y0 - 4, x1 + 4, y1 + 4)


# --- far hills and forest edge ------------------------------------------------------------


def ridge_far(x):
    return 7.0 + 0.8 * math.sin(x / 13.0 + 1.2) + 0.45 * math.sin(x / 5.3 + 0.3) + 0.25 * math.sin(x / 2.1)


def ridge_hill(x):
    return 5.6 + 0.75 * math.sin(x / 9.5 + 2.0) + 0.35 * math.sin(x / 3.9 + 1.1) + 0.15 * math.sin(x / 1.7)


def far_sheet():
    s = Sheet()
    rng = random.Random(11)
    far_fill = s.linear("farridge", [(0, "#B7D6D9"), (1, "#D7E8DD")], 0, Y(8.5), 0, Y(4), user=True)
    hill_fill = s.linear("farhill", [(0, "#A6CDA2"), (1, "#C9E0B8")], 0, Y(7), 0, Y(3.5), user=True)
    for ridge, fill, outline, cols, step in (
            (ridge_far, far_fill, "#8DAFB5", ("#9FC3C4", "#B1D0CF", "#C7E0DA"), (0.5, 1.6)),
            (ridge_hill, hill_fill, "#7E9C80", ("#8DBB88", "#A1C995", "#BCDBAA"), (0.4, 1.2))):
        x = -HALF - 1
        while x < HALF + 1:
            x1 = x + SEG + SEAM
            top = [(X(x + i * (x1 - x) / 40), Y(ridge(x + i * (x1 - x) / 40))) for i in range(41)]
            d = poly_d(top + [(X(x1), Y(3.0)), (X(x), Y(3.0))])
            hi = min(p[1] for p in top)
            s.add(path(d, fill, None), (X(x) - 1, hi - 4, X(x1) + 1, Y(3.0)))
            s.add(line_path(poly_d(top, False), outline, 3), (X(x) - 4, hi - 4, X(x1) + 4,
                                                              max(p[1] for p in top) + 4))
            x = x1 - SEAM
        # a row of little trees along the ridge
        xx = -HALF - 1
        while xx < HALF + 1:
            xx += rng.uniform(*step)
            if rng.random() < 0.4:
                xx += rng.uniform(1, 4)
                continue
            r = rng.uniform(12, 22)
            cx, cy = X(xx), Y(ridge(xx)) + r * 0.35
            blob(s, [(cx, cy, r), (cx + r * 0.8, cy + r * 0.3, r * 0.7)], cols[0], cols[1], cols[2],
                 outline=outline, ow=3)
    for xx in range(-205, 206, 3):
        if rng.random() < 0.5:
            continue
        a = xx + rng.uniform(0, 2)
        b = a + rng.uniform(1.0, 2.5)
        y = rng.uniform(3.8, min(ridge_hill(a), ridge_hill(b)) - 0.6)
        if y < 3.8:
            continue
        s.add(line_path("M%s,%sQ%s,%s %s,%s" % (n(X(a)), n(Y(y)), n(X((a + b) / 2)), n(Y(y + 0.12)),
                                                n(X(b)), n(Y(y))), "#93B985", 3),
              (X(a) - 4, Y(y + 0.2), X(b) + 4, Y(y) + 4))
    far_castle(s, -118.0, ridge_far(-118.0) - 0.35)
    far_windmill(s, 58.0, ridge_hill(58.0) - 0.3)
    far_castle(s, 131.0, ridge_far(131.0) - 0.3, small=True)
    forest_edge(s)
    return s


def far_castle(s, x, base, small=False):
    k = 0.7 if small else 1.0
    cx, by = X(x), Y(base)
    wall = "#D9D3E6"
    roof = "#9A86C2"
    out = "#8D8AA8"
    parts = []
    for dx, w, h in ((-70, 34, 150), (70, 34, 130), (0, 46, 200)):
        dx, w, h = dx * k, w * k, h * k
        parts.append(path(rrect_d(cx + dx - w / 2, by - h, w, h, 3), wall, None,
                          ' stroke="%s" stroke-width="3"' % out))
        parts.append(path(poly_d([(cx + dx - w / 2 - 6, by - h), (cx + dx, by - h - w * 1.3),
                                  (cx + dx + w / 2 + 6, by - h)]), roof, None,
                          ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % out))
        parts.append(path(rrect_d(cx + dx - 4 * k, by - h * 0.7, 8 * k, 14 * k, 4 * k), "#F4D98A", None))
        parts.append(line_path("M%s,%sV%s" % (n(cx + dx), n(by - h - w * 1.3), n(by - h - w * 1.3 - 18 * k)),
                               out, 2))
        parts.append(path("M%s,%sl14,5l-14,5Z" % (n(cx + dx), n(by - h - w * 1.3 - 18 * k)), "#E98C7E", None))
    parts.append(path(rrect_d(cx - 70 * k, by - 95 * k, 140 * k, 95 * k, 3), wall, None,
                      ' stroke="%s" stroke-width="3"' % out))
    for i in range(7):
        parts.append(path(rrect_d(cx - 70 * k + i * 20 * k, by - 105 * k, 12 * k, 12 * k, 2), wall, None,
                          ' stroke="%s" stroke-width="3"' % out))
    parts.append(path("M%s,%sv-30a14,14 0 0 1 28,0v30Z" % (n(cx - 14 * k), n(by)), "#B39A84", None,
                      ' stroke="%s" stroke-width="3"' % out))
    s.add(group(parts), (cx - 110 * k, by - 300 * k, cx + 110 * k, by + 4))


def far_windmill(s, x, base):
    cx, by = X(x), Y(base)
    out = "#86937E"
    parts = [path(poly_d([(cx - 30, by), (cx - 18, by - 120), (cx + 18, by - 120), (cx + 30, by)]), "#EDE3CF",
                  None, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % out),
             path(poly_d([(cx - 26, by - 118), (cx, by - 150), (cx + 26, by - 118)]), "#C98E78", None,
                  ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % out),
             path(rrect_d(cx - 6, by - 40, 12, 40, 5), "#B39A84", None)]
    hub = (cx, by - 122)
    for k in range(4):
        a = math.radians(20 + 90 * k)
        ex, ey = hub[0] + math.cos(a) * 95, hub[1] + math.sin(a) * 95
        nx, ny = -math.sin(a) * 13, math.cos(a) * 13
        parts.append(path(poly_d([(hub[0] + math.cos(a) * 18, hub[1] + math.sin(a) * 18), (ex, ey),
                                  (ex + nx, ey + ny), (hub[0] + math.cos(a) * 18 + nx, hub[1] + math.sin(a) * 18 + ny)]),
                          "#F6F0E2", None, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % out))
    parts.append(circle(hub[0], hub[1], 7, out))
    s.add(group(parts), (cx - 110, by - 250, cx + 110, by + 4))


def forest_edge(s):
    """A continuous line of friendly round trees and firs behind the street."""
    rng = random.Random(5)
    x = -HALF - 1.5
    while x < HALF + 1.5:
        zone = zone_at(x)
        low = zone in ("village", "market", "village2")
        witch = zone == "witch"
        kind = "fir" if (rng.random() < (0.45 if zone in ("forest", "dwarf", "meadow") else 0.2)) else "round"
        h = rng.uniform(1.4, 2.6) if low else rng.uniform(2.0, 3.4)
        base = 3.2
        if kind == "fir":
            fir(s, x, base, h + 0.6, rng, "#3F6E4E" if witch else "#4E7F47", "#6C9A55" if not witch else "#4E8A70",
                "#8DB968" if not witch else "#6FAE94", ow=3)
            x += rng.uniform(0.7, 1.3)
        else:
            r = rng.uniform(0.55, 0.95) * (0.8 if low else 1.0)
            cx, cy = X(x), Y(base + h)
            circles = [(cx, cy, r * 100)]
            for _ in range(rng.randint(2, 4)):
                a = rng.uniform(math.pi * 0.9, math.pi * 2.1)
                circles.append((cx + math.cos(a) * r * 70, cy + math.sin(a) * r * 40 + 30, r * 100 * rng.uniform(0.6, 0.85)))
            circles.append((cx, Y(base + 0.5), r * 90))
            if witch:
                cols = ("#3D6E5E", "#4F8A72", "#76B296")
            else:
                g = rng.random()
                cols = (mix("#4F7A3A", "#5E8A3E", g), mix("#6E9F4C", "#86B454", g), mix("#9CC76A", "#B7D77A", g))
            blob(s, circles, cols[0], cols[1], cols[2], detail=darken(cols[0], 0.25), rng=rng)
            x += rng.uniform(0.8, 1.5)


def fir(s, x, base, h, rng, dark, mid, light, ow=4):
    cx, by = X(x), Y(base)
    w = h * 100 * 0.42
    tiers = 4
    parts = [path(rrect_d(cx - 9, by - 40, 18, 50, 4), "#8A5F3A", "o" if ow == 4 else "t")]
    for i in range(tiers):
        t0 = i / tiers
        ty = by - h * 100 * (0.25 + t0 * 0.7)
        tw = w * (1 - t0 * 0.6)
        tip = ty - h * 100 * 0.32
        d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - tw), n(ty), n(cx - tw * 0.4), n(ty - 20), n(cx), n(tip), n(cx + tw * 0.4), n(ty - 20),
            n(cx + tw), n(ty), n(cx), n(ty + 16), n(cx - tw), n(ty))
        parts.append(path(d, dark, "o" if ow == 4 else "t"))
        d2 = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - tw * 0.8), n(ty - 4), n(cx - tw * 0.35), n(ty - 22), n(cx - 2), n(tip + 10), n(cx), n(ty),
            n(cx - tw * 0.8), n(ty - 4))
        parts.append(path(d2, mid, None))
        parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(cx - tw * 0.55), n(ty - 14), n(cx - tw * 0.35),
                                                       n(ty - 34), n(cx - tw * 0.12), n(tip + 26)), light, 4))
    # the top tier's tip rises to 1.095 h: the box reaches past it, so no piece cuts the tip off
    s.add(group(parts), (cx - w - 6, by - h * 100 * 1.1 - 10, cx + w + 6, by + 14))


# --- ground -------------------------------------------------------------------------------


def floor_sheet(extras=None):
    s = Sheet()
    rng = random.Random(7)
    back_fill = s.linear("backverge", [(0, "#9CC566"), (1, "#86B457")], 0, Y(3.6), 0, Y(2.9), user=True)
    front_fill = s.linear("frontverge", [(0, "#8CBB5C"), (0.4, "#77A84F"), (1, "#5E8F43")], 0, Y(0.3),
                          0, Y(GROUND_BOTTOM), user=True)
    dirt_fill = s.linear("dirt", [(0, "#D9B780"), (0.5, "#E6C994"), (1, "#EBD2A0")], 0, Y(PATH_BACK),
                         0, Y(PATH_FRONT), user=True)
    # The back verge from the top edge down under the street, then the street's surface over it:
    # all of one band before the next, so that no verge edge lies between two pieces of street.
    x = -HALF - 0.5
    while x < HALF + 0.5:
        x1 = x + SEG + SEAM
        xs = [x + i * (x1 - x) / 50 for i in range(51)]
        top = [(X(v), Y(floor_top(v))) for v in xs]
        d = poly_d(top + [(X(x1), Y(2.5)), (X(x), Y(2.5))])
        s.add(path(d, back_fill, None), (X(x) - 1, Y(3.8), X(x1) + 1, Y(2.5)))
        s.add(line_path(poly_d(top, False), OUT, 4), (X(x) - 4, Y(3.8), X(x1) + 4, Y(3.0)))
        x = x1 - SEAM
    x = -HALF - 0.5
    while x < HALF + 0.5:
        x1 = x + SEG + SEAM
        xs = [x + i * (x1 - x) / 50 for i in range(51)]
        back = [(X(v), Y(PATH_BACK + wave(v, 1.0, 0.05))) for v in xs]
        front = [(X(v), Y(PATH_FRONT + wave(v, 2.0, 0.05))) for v in reversed(xs)]
        s.add(path(poly_d(back + front), dirt_fill, None), (X(x) - 1, Y(3.2), X(x1) + 1, Y(0)))
        s.add(line_path(poly_d(back, False), "#8E6E48", 3), (X(x) - 4, Y(3.2), X(x1) + 4, Y(2.8)))
        x = x1 - SEAM
    paving(s, rng)
    street_details(s, rng)
    if extras:
        extras(s, random.Random(8))
    x = -HALF - 0.5
    while x < HALF + 0.5:
        x1 = x + SEG + SEAM
        xs = [x + i * (x1 - x) / 50 for i in range(51)]
        fr = [(X(v), Y(PATH_FRONT + 0.08 + wave(v, 3.0, 0.06))) for v in xs]
        d = poly_d(fr + [(X(x1), Y(GROUND_BOTTOM)), (X(x), Y(GROUND_BOTTOM))])
        s.add(path(d, front_fill, None), (X(x) - 1, Y(0.5), X(x1) + 1, Y(GROUND_BOTTOM)))
        s.add(line_path(poly_d(fr, False), OUT, 4), (X(x) - 4, Y(0.5), X(x1) + 4, Y(0)))
        x = x1 - SEAM
    verge_details(s, rng)
    return s


def paving(s, rng):
    """Cobbles in the village and market, flagstones at the witch's, stepping stones elsewhere."""
    rows = []
    y = PATH_FRONT + 0.05
    while y < PATH_BACK - 0.12:
        h = 0.3 - 0.11 * (y / 3.0)
        rows.append((y, h))
        y += h + 0.03
    for ri, (ry, rh) in enumerate(rows):
        x = -HALF - 0.3 + (ri % 2) * 0.2
        while x < HALF + 0.3:
            zone = zone_at(x)
            w = rh * rng.uniform(1.3, 2.0)
            density = cobble_density(x)
            if zone == "witch" or in_zone(x, "witch", 1.5):
                w = rh * rng.uniform(1.8, 2.8)
                if rng.random() < 0.9 * density_witch(x):
                    flag(s, x, ry, w, rh, rng, WITCH_STONE)
            elif rng.random() < density:
                cobble(s, x, ry, w, rh, rng, WARM_STONE if in_market(x + w / 2, ry + rh / 2) else STONE)
            x += w + 0.04
    # pebbles on the dirt
    x = -HALF
    while x < HALF:
        x += rng.uniform(0.25, 0.9)
        y = rng.uniform(PATH_FRONT + 0.15, PATH_BACK - 0.15)
        if cobble_density(x) > 0.5 or in_pond(x, y, 0.6) or density_witch(x) > 0.3:
            continue
        r = rng.uniform(4, 9)
        cx, cy = X(x), Y(y)
        c = rng.choice(["#C8A677", "#BFA07A", "#D1B48A", "#B9A58C"])
        s.add(ellipse(cx, cy, r * 1.4, r, c, None, ' stroke="%s" stroke-width="2"' % INNER) +
              ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.5, r * 0.3, "#F1DEB8"),
              (cx - r * 2, cy - r * 2, cx + r * 2, cy + r * 2))
        if rng.random() < 0.3:
            d = "M%s,%sq%s,%s %s,%s" % (n(cx + 20), n(cy + 6), n(14), n(-6), n(30), n(2))
            s.add(line_path(d, "#C7A572", 2.5), (cx, cy - 10, cx + 60, cy + 12))


def cobble_density(x):
    """How much of the street is paved at x: fully in the village and market, fading out."""
    a, b = -40.0, 78.0
    if a <= x <= b:
        return 1.0
    d = a - x if x < a else x - b
    return max(0.0, 1.0 - d / 6.0)


def density_witch(x):
    b = -183.5
    if x <= b:
        return 1.0
    return max(0.0, 1.0 - (x - b) / 3.0)


def cobble(s, x, y, w, h, rng, palette=STONE):
    cx, cy = X(x + w / 2), Y(y + h / 2)
    pw, ph = w * 100, h * 100
    c = rng.choice(palette)
    d = rrect_d(cx - pw / 2, cy - ph / 2, pw, ph, ph * 0.45)
    s.add('<path d="%s" fill="%s" class="c"/>' % (d, c) +
          '<path d="%s" fill="%s"/>' % (rrect_d(cx - pw / 2 + 4, cy - ph / 2 + 3, pw * 0.55, ph * 0.3, ph * 0.15),
                                        lighten(c, 0.45)) +
          '<path d="M%s,%sq%s,%s %s,%s" stroke="%s" class="s"/>' % (
              n(cx - pw * 0.3), n(cy + ph / 2 - 3), n(pw * 0.3), n(4), n(pw * 0.8 - 4), n(-ph / 2 + 5), darken(c, 0.25)),
          (cx - pw / 2 - 3, cy - ph / 2 - 3, cx + pw / 2 + 3, cy + ph / 2 + 3))


def flag(s, x, y, w, h, rng, colours):
    cx, cy = X(x + w / 2), Y(y + h / 2)
    pw, ph = w * 100, h * 100
    c = rng.choice(colours)
    jit = [(cx - pw / 2 + rng.uniform(-3, 3), cy - ph / 2 + rng.uniform(-2, 2)),
           (cx + pw / 2 + rng.uniform(-3, 3), cy - ph / 2 + rng.uniform(-2, 2)),
           (cx + pw / 2 + rng.uniform(-3, 3), cy + ph / 2 + rng.uniform(-2, 2)),
           (cx - pw / 2 + rng.uniform(-3, 3), cy + ph / 2 + rng.uniform(-2, 2))]
    body = path(smooth_d(jit, True, 0.35), c, None, ' stroke="%s" stroke-width="2.5"' % "#6F6280")
    body += ellipse(cx - pw * 0.18, cy - ph * 0.18, pw * 0.22, ph * 0.16, lighten(c, 0.4))
    if rng.random() < 0.4:
        body += ellipse(cx + pw * 0.3, cy + ph * 0.3, pw * 0.16, ph * 0.14, "#7FA25A")
    s.add(body, (cx - pw, cy - ph, cx + pw, cy + ph))


def street_details(s, rng):
    # faint cart ruts and grass tufts on the unpaved stretches
    x = -HALF
    while x < HALF:
        length = rng.uniform(1.2, 3.5)
        if cobble_density(x) < 0.2 and density_witch(x) < 0.2 and not in_pond(x, 1.5, 1.0):
            for ry in (1.05, 2.15):
                y = ry + rng.uniform(-0.08, 0.08)
                d = "M%s,%sq%s,%s %s,%s" % (n(X(x)), n(Y(y)), n(length * 50), n(rng.uniform(-6, 6)), n(length * 100), n(0))
                s.add(line_path(d, "#D4B07A", 7) + line_path(d, "#F0DBB0", 2.5, None, ' transform="translate(0,5)"'),
                      (X(x) - 6, Y(y) - 12, X(x + length) + 6, Y(y) + 12))
            if rng.random() < 0.5:
                tuft(s, x + rng.uniform(0, length), rng.uniform(1.3, 1.9), rng, "#8DBB5C", 0.8)
        x += length + rng.uniform(0.8, 3.0)
    # stepping stones to the two doors
    for door in DOORS.values():
        x = door["x"]
        for i, yy in enumerate((2.92, 2.5, 2.06)):
            w = 0.95 - i * 0.0
            cx, cy = X(x + (0.15 if i == 1 else -0.1)), Y(yy)
            s.add(ellipse(cx, cy, w * 50, 17 - i * -2, "#CFC2AE", "t") +
                  ellipse(cx - 12, cy - 5, w * 25, 6, "#EEE5D6"), (cx - 60, cy - 25, cx + 60, cy + 25))


def tuft(s, x, y, rng, col, size=1.0):
    cx, cy = X(x), Y(y)
    blades = []
    for k in range(rng.randint(3, 5)):
        dx = (k - 2) * 5 * size
        hgt = rng.uniform(12, 24) * size
        lean = rng.uniform(-6, 6) * size
        blades.append("M%s,%sq%s,%s %s,%s" % (n(cx + dx), n(cy), n(lean * 0.3), n(-hgt * 0.6), n(lean),
                                              n(-hgt)))
    s.add(line_path("".join(blades), col, 3), (cx - 30 * size, cy - 30 * size, cx + 30 * size, cy + 4))


FLOWER_COLS = ["#F6F0E6", "#F4C95D", "#E98BA6", "#D9483B", "#8FA8E8", "#C7A0E0"]


def flower(s, x, y, rng, r=6.5, col=None):
    cx, cy = X(x), Y(y)
    col = col or rng.choice(FLOWER_COLS)
    parts = [line_path("M%s,%sq%s,%s %s,%s" % (n(cx), n(cy + r * 4), n(-2), n(-r * 2), n(0), n(-r * 4)),
                       "#4F7A3A", 2.5)]
    for k in range(5):
        a = k * math.tau / 5 + 0.3
        parts.append(circle(cx + math.cos(a) * r, cy + math.sin(a) * r, r * 0.75, col, None,
                            ' stroke="%s" stroke-width="2"' % OUT))
    parts.append(circle(cx, cy, r * 0.55, "#F4B942" if col != "#F4C95D" else "#C9782E"))
    s.add(group(parts), (cx - r * 2.2, cy - r * 2.2, cx + r * 2.2, cy + r * 5))


def verge_details(s, rng):
    # back verge: tufts and small flowers along the top edge
    x = -HALF
    while x < HALF:
        x += rng.uniform(0.35, 0.9)
        top = floor_top(x)
        tuft(s, x, top - rng.uniform(0.05, 0.3), rng, rng.choice(["#5E8F43", "#6E9F4C", "#4F7A3A"]), 0.9)
        if rng.random() < 0.25:
            flower(s, x + 0.2, top - rng.uniform(0.15, 0.35), rng, 5)
    # front verge: the meadow nearest the viewer
    x = -HALF
    while x < HALF:
        x += rng.uniform(0.25, 0.6)
        y = rng.uniform(GROUND_BOTTOM + 0.2, PATH_FRONT - 0.05)
        zone = zone_at(x)
        tuft(s, x, y, rng, rng.choice(["#4F7A3A", "#5E8F43", "#A3CB6B", "#8DBB5C"]), rng.uniform(0.9, 1.4))
        roll = rng.random()
        if roll < 0.22:
            flower(s, x + rng.uniform(-0.2, 0.2), y + rng.uniform(0, 0.1), rng, rng.uniform(6, 8))
        elif roll < 0.27:
            clover(s, x, y, rng)
        elif roll < 0.3:
            stone(s, x, y, rng)
        elif roll < 0.33 and zone in ("forest", "meadow", "dwarf", "witch"):
            mushroom(s, x, y, rng, "#B58CE0" if zone == "witch" else "#D9483B")
    # the front edge's overhanging grass
    x = -HALF
    while x < HALF:
        x += rng.uniform(0.2, 0.45)
        tuft(s, x, PATH_FRONT + 0.1 + wave(x, 3.0, 0.06), rng, rng.choice(["#6E9F4C", "#8DBB5C"]), 0.8)


def clover(s, x, y, rng):
    cx, cy = X(x), Y(y)
    parts = []
    for k in range(3):
        a = -math.pi / 2 + k * math.tau / 3
        parts.append(circle(cx + math.cos(a) * 6, cy + math.sin(a) * 6, 6, "#5E8F43", None,
                            ' stroke="%s" stroke-width="2"' % darken("#4F7A3A", 0.3)))
    s.add(group(parts), (cx - 15, cy - 15, cx + 15, cy + 15))


def stone(s, x, y, rng):
    cx, cy = X(x), Y(y)
    r = rng.uniform(10, 18)
    s.add(ellipse(cx + 3, cy + r * 0.5, r * 1.3, r * 0.35, "#3A2418", None, ' opacity="0.2"') +
          path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - r * 1.2), n(cy + r * 0.4), n(cx - r), n(cy - r),
                                                  n(cx + r * 0.2), n(cy - r * 0.8), n(cx + r * 1.4), n(cy - r * 0.5),
                                                  n(cx + r * 1.2), n(cy + r * 0.4)), "#C4BAAA", "t") +
          ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.4, r * 0.2, "#E9E3D8"),
          (cx - r * 2, cy - r * 1.5, cx + r * 2, cy + r))


def mushroom(s, x, y, rng, cap):
    cx, cy = X(x), Y(y)
    k = rng.uniform(0.8, 1.2)
    parts = [path(rrect_d(cx - 5 * k, cy - 16 * k, 10 * k, 17 * k, 4 * k), "#F6E7C8", "t"),
             path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - 15 * k), n(cy - 14 * k), n(cx - 14 * k), n(cy - 30 * k),
                                                     n(cx), n(cy - 31 * k), n(cx + 14 * k), n(cy - 30 * k),
                                                     n(cx + 15 * k), n(cy - 14 * k)), cap, "t"),
             circle(cx - 6 * k, cy - 22 * k, 2.6 * k, "#FFF6E8"), circle(cx + 5 * k, cy - 25 * k, 2 * k, "#FFF6E8")]
    s.add(group(parts), (cx - 20 * k, cy - 36 * k, cx + 20 * k, cy + 4))


def in_pond(x, y, margin=0.0):
    cx = (POND["x0"] + POND["x1"]) / 2
    cy = (POND["front"] + POND["back"]) / 2
    rx = (POND["x1"] - POND["x0"]) / 2 + margin
    ry = (POND["back"] - POND["front"]) / 2 + margin
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1
