"""Reusable storybook scenery: trees, bushes, cottages, fences, lamps, flowers.

Every function draws into a Sheet at a world position (x, base = world y of the ground line)
and works in picture pixels inside.
"""

import math

from svgkit import (INNER, OUT, X, Y, blob, circle, darken, ellipse, group, lighten, line_path, mix, n,
                    path, poly_d, rrect_d, shadow, smooth_d)

_uid = [0]


def uid(prefix):
    _uid[0] += 1
    return "%s%d" % (prefix, _uid[0])


def clip(sheet, d):
    cid = uid("c")
    sheet.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
    return ' clip-path="url(#%s)"' % cid


def vgrad(sheet, top, bottom, gid=None):
    gid = gid or "v%s%s" % (top[1:], bottom[1:])
    return sheet.linear(gid, [(0, top), (1, bottom)], 0, 0, 0, 1)


def dgrad(sheet, light, base, gid=None):
    """Diagonal fill: lighter at the top left, as if lit from there."""
    gid = gid or "d%s%s" % (light[1:], base[1:])
    return sheet.linear(gid, [(0, light), (0.55, base), (1, darken(base, 0.12))], 0, 0, 1, 1)


# --- trees and plants -----------------------------------------------------------------------

LEAVES = {
    "green": ("#4F7A3A", "#6E9F4C", "#9CC76A"),
    "fresh": ("#5E8A3E", "#7FAF55", "#B7D77A"),
    "deep": ("#3F6B36", "#5A8A43", "#86B35D"),
    "witch": ("#3D6E5E", "#4F8A72", "#7DB59A"),
    "autumn": ("#C0702F", "#E0903E", "#F4C95D"),
    "blossom": ("#D88AA5", "#F0AFC4", "#FBD9E3"),
}


def trunk(sheet, cx, by, h, w, col="#9C6B3F", branches=True):
    d = ("M%s,%sC%s,%s %s,%s %s,%sL%s,%sC%s,%s %s,%s %s,%sZ" % (
        n(cx - w * 0.9), n(by), n(cx - w * 0.45), n(by - 10), n(cx - w * 0.5), n(by - h * 0.5), n(cx - w * 0.4),
        n(by - h), n(cx + w * 0.4), n(by - h), n(cx + w * 0.5), n(by - h * 0.5), n(cx + w * 0.45), n(by - 10),
        n(cx + w * 0.9), n(by)))
    parts = [path(d, dgrad(sheet, "#C28A55", col), "o")]
    parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(cx + w * 0.15), n(by - 12), n(-4), n(-h * 0.3), n(2),
                                                   n(-h * 0.55)), "#6E4B3A", 2))
    if branches:
        parts.append(path("M%s,%sq%s,%s %s,%sl6,8q%s,%s %s,%sZ" % (
            n(cx + w * 0.3), n(by - h * 0.65), n(w * 0.6), n(-h * 0.1), n(w * 1.1), n(-h * 0.35), n(-w * 0.6),
            n(h * 0.28), n(-w * 1.1), n(h * 0.45)), col, "o"))
    sheet.add(group(parts), (cx - w - 50, by - h - 30, cx + w + 50, by + 6))


def round_tree(sheet, x, base, h, rng, leaves="green", fruit=None, w=None):
    """A friendly round-crowned tree about h units tall."""
    cx, by = X(x), Y(base)
    hp = h * 100
    crown_r = (w or h * 0.42) * 100 / 2
    shadow(sheet, cx + 10, by, crown_r * 0.8, 16)
    trunk(sheet, cx, by, hp * 0.55, max(16, hp * 0.05))
    cy = by - hp + crown_r * 1.05
    circles = [(cx, cy, crown_r * 0.78)]
    count = rng.randint(5, 7)
    for k in range(count):
        a = math.pi + k * math.pi / (count - 1) * 1.0 + rng.uniform(-0.2, 0.2)
        rr = crown_r * rng.uniform(0.45, 0.6)
        circles.append((cx + math.cos(a) * crown_r * 0.62, cy + math.sin(a) * crown_r * 0.55 + crown_r * 0.05, rr))
    for k in range(3):
        circles.append((cx + (k - 1) * crown_r * 0.55, cy + crown_r * 0.42, crown_r * rng.uniform(0.42, 0.52)))
    dark, mid, light = LEAVES[leaves]
    blob(sheet, circles, dark, mid, light, detail=darken(dark, 0.2), rng=rng)
    if fruit:
        for _ in range(rng.randint(6, 10)):
            a = rng.uniform(0, math.tau)
            rr = crown_r * math.sqrt(rng.uniform(0.05, 0.7))
            fx, fy = cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8
            sheet.add(circle(fx, fy, 11, fruit, "t") + circle(fx - 3.5, fy - 3.5, 3.5, lighten(fruit, 0.6)) +
                      line_path("M%s,%sl2,-7" % (n(fx), n(fy - 10)), "#6E4B3A", 2), (fx - 16, fy - 20, fx + 16, fy + 16))
    return crown_r


def fir_tree(sheet, x, base, h, rng, leaves="deep"):
    from street_ground import fir

    dark, mid, light = LEAVES[leaves]
    shadow(sheet, X(x) + 8, Y(base), h * 22, 14)
    fir(sheet, x, base, h, rng, dark, mid, light)


def bush(sheet, x, base, w, h, rng, leaves="fresh", flowers=None):
    cx, by = X(x), Y(base)
    wp, hp = w * 100, h * 100
    shadow(sheet, cx + 6, by, wp * 0.55, 12)
    circles = []
    count = max(3, int(w * 2.2))
    for k in range(count):
        t = k / (count - 1) - 0.5
        r = hp * 0.5 * (1 - abs(t) * 0.6) * rng.uniform(0.85, 1.1)
        circles.append((cx + t * (wp - r * 1.2), by - r * 0.95 - (hp * 0.25 if abs(t) < 0.3 else 0), r))
    dark, mid, light = LEAVES[leaves]
    blob(sheet, circles, dark, mid, light, detail=darken(dark, 0.2), rng=rng)
    if flowers:
        for _ in range(int(w * 5)):
            c = rng.choice(circles)
            a = rng.uniform(math.pi * 1.0, math.pi * 2.0)
            rr = c[2] * rng.uniform(0.2, 0.75)
            fx, fy = c[0] + math.cos(a) * rr, c[1] + math.sin(a) * rr
            petal(sheet, fx, fy, 6, rng.choice(flowers))


def petal(sheet, fx, fy, r, col):
    parts = [circle(fx + math.cos(k * 1.2566) * r * 0.8, fy + math.sin(k * 1.2566) * r * 0.8, r * 0.65, col)
             for k in range(5)]
    parts.append(circle(fx, fy, r * 0.45, "#F4B942"))
    sheet.add(group(parts), (fx - r * 2, fy - r * 2, fx + r * 2, fy + r * 2))


def tall_flower(sheet, x, base, h, col, rng, kind="tulip"):
    cx, by = X(x), Y(base)
    top = by - h * 100
    lean = rng.uniform(-8, 8)
    parts = [line_path("M%s,%sq%s,%s %s,%s" % (n(cx), n(by), n(lean), n(-(by - top) * 0.5), n(lean * 1.4),
                                               n(-(by - top))), "#4F7A3A", 4)]
    parts.append(path("M%s,%sq-22,-10 -26,-34q18,2 26,30Z" % (n(cx + lean * 0.3), n(by - 18)), "#6E9F4C", "t"))
    fx, fy = cx + lean * 1.4, top
    if kind == "tulip":
        parts.append(path("M%s,%sq-16,-2 -15,-22l8,7l7,-12l7,12l8,-7q1,20 -15,22Z" % (n(fx), n(fy + 6)), col, "t"))
        parts.append(path("M%s,%sq-5,-6 -3,-14" % (n(fx - 6), n(fy - 2)), "none", None,
                          ' stroke="%s" stroke-width="3" stroke-linecap="round"' % lighten(col, 0.5)))
    elif kind == "sunflower":
        for k in range(12):
            a = k * math.tau / 12
            parts.append(ellipse(fx + math.cos(a) * 24, fy + math.sin(a) * 24, 13, 7, "#F4C95D", "t",
                                 ' transform="rotate(%s %s %s)"' % (n(math.degrees(a)), n(fx + math.cos(a) * 24),
                                                                   n(fy + math.sin(a) * 24))))
        parts.append(circle(fx, fy, 17, "#9C6B3F", "t"))
        parts.append(circle(fx - 5, fy - 5, 6, "#C28A55"))
    else:
        for k in range(6):
            a = k * math.tau / 6
            parts.append(circle(fx + math.cos(a) * 9, fy + math.sin(a) * 9, 8, col, "t"))
        parts.append(circle(fx, fy, 6, "#F4B942"))
    sheet.add(group(parts), (cx - 50, top - 50, cx + 50, by + 4))


def reeds(sheet, x, base, rng, count=7, h=1.4):
    cx, by = X(x), Y(base)
    parts = []
    for k in range(count):
        dx = (k - count / 2) * 9 + rng.uniform(-4, 4)
        hh = h * 100 * rng.uniform(0.6, 1.1)
        lean = rng.uniform(-20, 20)
        parts.append(path("M%s,%sq%s,%s %s,%sq%s,%s %s,%sZ" % (
            n(cx + dx - 5), n(by), n(lean * 0.3), n(-hh * 0.6), n(lean), n(-hh), n(-lean * 0.5 + 6), n(hh * 0.4),
            n(-lean + 10), n(hh)), rng.choice(["#6E9F4C", "#5E8A3E", "#86B454"]), "t"))
        if k % 3 == 1:
            tx, ty = cx + dx + lean * 0.7, by - hh * 0.85
            parts.append(line_path("M%s,%sL%s,%s" % (n(cx + dx), n(by), n(tx), n(ty - 30)), "#6E7F3A", 3))
            parts.append(path(rrect_d(tx - 7, ty - 26, 14, 40, 7), "#8E5A35", "t"))
    sheet.add(group(parts), (cx - count * 6 - 40, by - h * 120 - 40, cx + count * 6 + 40, by + 4))


# --- fences, lamps, signs --------------------------------------------------------------------


def picket_fence(sheet, x0, x1, base, h=1.0, col="#F6EBD8", shade="#D9C7AA"):
    by = Y(base)
    hp = h * 100
    parts = []
    for rail in (0.3, 0.72):
        ry = by - hp * rail
        parts.append(path(rrect_d(X(x0), ry - 9, X(x1) - X(x0), 18, 6), shade, "o"))
    x = x0 + 0.1
    while x < x1 - 0.1:
        px = X(x)
        parts.append(path("M%s,%sV%sL%s,%sL%s,%sV%sZ" % (n(px - 13), n(by + 6), n(by - hp + 16), n(px), n(by - hp),
                                                         n(px + 13), n(by - hp + 16), n(by + 6)), col, "o"))
        parts.append(line_path("M%s,%sV%s" % (n(px + 6), n(by - hp + 22), n(by)), shade, 4))
        x += 0.36
    sheet.add(group(parts), (X(x0) - 20, by - hp - 10, X(x1) + 20, by + 10))


def rail_fence(sheet, x0, x1, base, h=0.95, col="#C28A55"):
    by = Y(base)
    hp = h * 100
    parts = []
    posts = []
    x = x0
    while x <= x1 + 0.01:
        posts.append(x)
        x += 1.6
    for rail, wob in ((0.35, 4), (0.75, -3)):
        ry = by - hp * rail
        d = "M%s,%s" % (n(X(x0) - 10), n(ry))
        for i in range(1, len(posts)):
            d += "Q%s,%s %s,%s" % (n((X(posts[i - 1]) + X(posts[i])) / 2), n(ry + wob), n(X(posts[i]) + (10 if i == len(posts) - 1 else 0)), n(ry))
        parts.append(line_path(d, OUT, 20))
        parts.append(line_path(d, col, 13))
        parts.append(line_path(d, lighten(col, 0.35), 3, None, ' transform="translate(0,-3)"'))
    for p in posts:
        px = X(p)
        parts.append(path(rrect_d(px - 11, by - hp - 8, 22, hp + 14, 6), "#9C6B3F", "o"))
        parts.append(ellipse(px, by - hp - 4, 8, 4, "#E2B07A"))
    sheet.add(group(parts), (X(x0) - 30, by - hp - 20, X(x1) + 30, by + 10))


def hedge(sheet, x0, x1, base, h, rng, leaves="green", flowers=None):
    by = Y(base)
    w = (x1 - x0) * 100
    circles = []
    x = X(x0) + 30
    while x < X(x1) - 30:
        r = h * 100 * rng.uniform(0.32, 0.42)
        circles.append((x, by - h * 100 + r * 1.1, r))
        circles.append((x + r * 0.5, by - r * 0.9, r * 1.05))
        x += r * 1.1
    dark, mid, light = LEAVES[leaves]
    shadow(sheet, (X(x0) + X(x1)) / 2, by, w * 0.52, 14)
    blob(sheet, circles, dark, mid, light, detail=darken(dark, 0.2), rng=rng)
    if flowers:
        for _ in range(int((x1 - x0) * 4)):
            c = rng.choice(circles)
            a = rng.uniform(math.pi, math.tau)
            rr = c[2] * rng.uniform(0.3, 0.8)
            petal(sheet, c[0] + math.cos(a) * rr, c[1] + math.sin(a) * rr, 6, rng.choice(flowers))


def street_lamp(sheet, x, base, h=3.4, lit=True):
    cx, by = X(x), Y(base)
    hp = h * 100
    shadow(sheet, cx + 6, by, 40, 10)
    parts = [path(rrect_d(cx - 20, by - 26, 40, 30, 8), "#3E5E7A", "o"),
             path(rrect_d(cx - 8, by - hp + 60, 16, hp - 80, 6), "#4C6F8F", "o"),
             line_path("M%s,%sV%s" % (n(cx - 2), n(by - hp + 70), n(by - 30)), "#7F9FBD", 4),
             path(rrect_d(cx - 16, by - hp * 0.45, 32, 14, 6), "#3E5E7A", "o")]
    top = by - hp + 60
    if lit:
        glow = sheet.radial("lampglow", [(0, "#FFF3C4", 0.8), (0.5, "#FFE8A0", 0.3), (1, "#FFE8A0", 0)])
        parts.append(circle(cx, top - 40, 95, glow))
    parts += [path(poly_d([(cx - 26, top), (cx + 26, top), (cx + 34, top - 62), (cx - 34, top - 62)]),
                   "#FFE9A8" if lit else "#DCE8EC", "o"),
              line_path("M%s,%sV%s" % (n(cx), n(top - 4), n(top - 58)), "#3E5E7A", 3),
              path(poly_d([(cx - 46, top - 62), (cx + 46, top - 62), (cx, top - 100)]), "#3E5E7A", "o"),
              circle(cx, top - 106, 9, "#F4C95D", "t"),
              path(rrect_d(cx - 30, top - 6, 60, 12, 5), "#3E5E7A", "o")]
    sheet.add(group(parts), (cx - 100, top - 140, cx + 100, by + 10))


def signpost(sheet, x, base, boards, rng):
    """A wooden signpost; boards are (colour, points right, picture) tuples."""
    cx, by = X(x), Y(base)
    shadow(sheet, cx + 5, by, 40, 10)
    parts = [path(rrect_d(cx - 10, by - 260, 20, 266, 7), "#9C6B3F", "o")]
    for i, (col, right, pic) in enumerate(boards):
        y = by - 240 + i * 62
        if right:
            d = poly_d([(cx - 20, y), (cx + 90, y), (cx + 114, y + 22), (cx + 90, y + 44), (cx - 20, y + 44)])
        else:
            d = poly_d([(cx + 20, y), (cx - 90, y), (cx - 114, y + 22), (cx - 90, y + 44), (cx + 20, y + 44)])
        parts.append(path(d, col, "o"))
        mx = cx + (40 if right else -40)
        parts.append(pic(mx, y + 22))
    parts.append(circle(cx, by - 250, 6, "#6E4B3A"))
    sheet.add(group(parts), (cx - 130, by - 275, cx + 130, by + 10))


# --- cottages ------------------------------------------------------------------------------


def window(sheet, cx, cy, w, h, frame="#F6F0E2", shutters=None, box=None, rng=None, arch=False, lit=False):
    """A cottage window centred at (cx, cy) in px."""
    parts = []
    if shutters:
        for side in (-1, 1):
            sx = cx + side * (w / 2 + w * 0.22)
            parts.append(path(rrect_d(sx - w * 0.2, cy - h / 2, w * 0.4, h, 5), shutters, "o"))
            parts.append(line_path("M%s,%sv%sM%s,%sv%s" % (n(sx - w * 0.07), n(cy - h / 2 + 10), n(h - 20),
                                                             n(sx + w * 0.07), n(cy - h / 2 + 10), n(h - 20)),
                                   darken(shutters, 0.25), 2))
    if arch:
        d = "M%s,%sV%sA%s,%s 0 0 1 %s,%sV%sZ" % (n(cx - w / 2), n(cy + h / 2), n(cy - h / 2 + w / 2), n(w / 2),
                                                n(w / 2), n(cx + w / 2), n(cy - h / 2 + w / 2), n(cy + h / 2))
    else:
        d = rrect_d(cx - w / 2, cy - h / 2, w, h, 6)
    glass = sheet.linear("glasslit" if lit else "glass",
                         [(0, "#FFF4C8"), (1, "#F7C96A")] if lit else [(0, "#DFF3FA"), (0.6, "#A9D6EC"), (1, "#8CC0DE")],
                         0, 0, 0.6, 1)
    parts.append(path(d, frame, "o"))
    inset = 9
    if arch:
        d2 = "M%s,%sV%sA%s,%s 0 0 1 %s,%sV%sZ" % (n(cx - w / 2 + inset), n(cy + h / 2 - inset), n(cy - h / 2 + w / 2),
                                                 n(w / 2 - inset), n(w / 2 - inset), n(cx + w / 2 - inset),
                                                 n(cy - h / 2 + w / 2), n(cy + h / 2 - inset))
    else:
        d2 = rrect_d(cx - w / 2 + inset, cy - h / 2 + inset, w - 2 * inset, h - 2 * inset, 4)
    parts.append(path(d2, glass, None, ' stroke="%s" stroke-width="2.5"' % INNER))
    if not lit:
        # curtains
        parts.append(path("M%s,%sq%s,%s %s,%sL%s,%sZ" % (n(cx - w / 2 + inset), n(cy - h / 2 + inset + (w * 0.3 if arch else 0)),
                                                       n(w * 0.2), n(h * 0.3), n(0), n(h * 0.62),
                                                       n(cx - w / 2 + inset), n(cy + h * 0.12)), "#F6E7C8", None,
                          ' opacity="0.85"'))
        parts.append(path("M%s,%sq%s,%s %s,%sL%s,%sZ" % (n(cx + w / 2 - inset), n(cy - h / 2 + inset + (w * 0.3 if arch else 0)),
                                                       n(-w * 0.2), n(h * 0.3), n(0), n(h * 0.62),
                                                       n(cx + w / 2 - inset), n(cy + h * 0.12)), "#F6E7C8", None,
                          ' opacity="0.85"'))
    parts.append(line_path("M%s,%sV%sM%s,%sH%s" % (n(cx), n(cy - h / 2 + inset), n(cy + h / 2 - inset),
                                                   n(cx - w / 2 + inset), n(cy + h * 0.05), n(cx + w / 2 - inset)),
                           frame, 6))
    parts.append(line_path("M%s,%sl%s,%s" % (n(cx - w * 0.3), n(cy - h * 0.1), n(w * 0.12), n(-h * 0.14)), "#FFFFFF", 4,
                           None, ' opacity="0.8"'))
    if box:
        by = cy + h / 2 + 4
        parts.append(path(rrect_d(cx - w / 2 - 10, by, w + 20, 24, 5), box, "o"))
        parts.append(line_path("M%s,%sH%s" % (n(cx - w / 2 - 2), n(by + 7), n(cx + w / 2 + 2)), lighten(box, 0.35), 3))
    sheet.add(group(parts), (cx - w, cy - h / 2 - 10, cx + w, cy + h / 2 + 40))
    if box and rng:
        by = cy + h / 2 + 4
        fl = Sheetless()
        for k in range(int(w / 14)):
            fx = cx - w / 2 + 4 + k * 14 + rng.uniform(-3, 3)
            fl.items.append(circle(fx, by - 4 + rng.uniform(-6, 4), 10, rng.choice(["#6E9F4C", "#5E8A3E"]), "t"))
        for k in range(int(w / 20)):
            fx = cx - w / 2 + 10 + k * 20 + rng.uniform(-3, 3)
            col = rng.choice(["#D9483B", "#F4C95D", "#E98BA6", "#F6F0E6", "#8FA8E8"])
            fl.items.append(circle(fx, by - 10 + rng.uniform(-4, 3), 7, col, None,
                                   ' stroke="%s" stroke-width="2"' % OUT) + circle(fx, by - 10, 2.5, "#F4B942"))
        sheet.add(group(fl.items), (cx - w, by - 30, cx + w, by + 10))


class Sheetless:
    def __init__(self):
        self.items = []


def plank_door(sheet, cx, by, w, h, col="#C28A55", arch=True, knob="#F4C95D", frame="#9C6B3F", deco=None):
    """A wooden door standing on by (px), w x h px."""
    r = w / 2 if arch else 10
    if arch:
        d = "M%s,%sV%sA%s,%s 0 0 1 %s,%sV%sZ" % (n(cx - w / 2), n(by), n(by - h + r), n(r), n(r), n(cx + w / 2),
                                                n(by - h + r), n(by))
        fr = "M%s,%sV%sA%s,%s 0 0 1 %s,%sV%sZ" % (n(cx - w / 2 - 14), n(by), n(by - h + r), n(r + 14), n(r + 14),
                                                 n(cx + w / 2 + 14), n(by - h + r), n(by))
    else:
        d = rrect_d(cx - w / 2, by - h, w, h + 4, 8)
        fr = rrect_d(cx - w / 2 - 14, by - h - 14, w + 28, h + 18, 10)
    parts = [path(fr, frame, "o"), path(d, dgrad(sheet, lighten(col, 0.3), col), "o")]
    planks = max(3, int(w / 34))
    cl = clip(sheet, d)
    lines = ""
    for k in range(1, planks):
        px = cx - w / 2 + k * w / planks
        lines += "M%s,%sV%s" % (n(px), n(by - h), n(by))
    parts.append(line_path(lines, darken(col, 0.3), 2.5, None, cl))
    for yy in (0.28, 0.72):
        parts.append(path(rrect_d(cx - w / 2 + 6, by - h * yy - 8, w * 0.42, 16, 6), "#6E5A4E", "t"))
        parts.append(circle(cx - w / 2 + 16, by - h * yy, 3, "#B8A890"))
    parts.append(circle(cx + w * 0.3, by - h * 0.46, 9, knob, "t"))
    parts.append(circle(cx + w * 0.3 - 3, by - h * 0.46 - 3, 3, lighten(knob, 0.6)))
    if deco:
        parts.append(deco)
    parts.append(path(rrect_d(cx - w / 2 - 24, by - 6, w + 48, 16, 6), "#BDB3A5", "o"))
    sheet.add(group(parts), (cx - w / 2 - 30, by - h - 20, cx + w / 2 + 30, by + 14))


def roof_tiles(sheet, d, x0, x1, y0, y1, col, row=30, scallop=36):
    """Scalloped tile rows inside the roof outline d (px box x0..x1, y0..y1)."""
    cl = clip(sheet, d)
    rows = ""
    y = y0 + row
    k = 0
    while y < y1 + row:
        x = x0 - (scallop / 2 if k % 2 else 0)
        rows += "M%s,%s" % (n(x), n(y))
        while x < x1 + scallop:
            rows += "a%s,%s 0 0 0 %s,0" % (n(scallop / 2), n(row * 0.55), n(scallop))
            x += scallop
        y += row
        k += 1
    sheet.add(group([line_path(rows, darken(col, 0.3), 2.5)], cl), (x0, y0, x1, y1))


# The world (x, y) of the top of every cottage chimney drawn so far, where the room puffs smoke.
CHIMNEY_TOPS = []


def cottage(sheet, x, base, rng, w=6.0, wall_h=3.6, roof_h=2.6, wall="#F6E7C8", roof="#D9483B", trim="#9C6B3F",
            style="gable", timber=True, door=True, door_col="#3E63B6", shutters="#7FAF55", box="#9C6B3F",
            chimney=True, sign=None, windows=2, upper=True, roof_kind="tiles", lit=False):
    """A storybook cottage with its base on the ground line; returns the door's x (world)."""
    cx, by = X(x), Y(base)
    wp, hw, hr = w * 100, wall_h * 100, roof_h * 100
    left, right, top = cx - wp / 2, cx + wp / 2, by - hw
    shadow(sheet, cx + 20, by, wp * 0.62, 26, 0.3)
    # chimney behind the roof
    if chimney:
        chx = cx + wp * 0.26
        CHIMNEY_TOPS.append((round(x + w * 0.26, 3), round(base + wall_h + roof_h * 0.98, 3)))
        sheet.add(path(rrect_d(chx - 26, top - hr * 0.95, 52, hr * 0.8, 4), "#C4623F", "o") +
                  path(rrect_d(chx - 34, top - hr * 0.98, 68, 22, 6), "#A5502F", "o") +
                  line_path("M%s,%sh40M%s,%sh30" % (n(chx - 20), n(top - hr * 0.7), n(chx - 10), n(top - hr * 0.55)),
                            "#A5502F", 3), (chx - 40, top - hr, chx + 40, top))
        puff_y = top - hr * 1.05 - 30
        for k, (dx, r) in enumerate(((0, 22), (26, 28), (60, 34))):
            sheet.add(circle(chx + dx, puff_y - k * 44, r, "#FFFFFF", None, ' opacity="0.7" stroke="#C9D9E0" stroke-width="3"'),
                      (chx + dx - r - 4, puff_y - k * 44 - r - 4, chx + dx + r + 4, puff_y - k * 44 + r + 4))
    # walls
    if style == "gable":
        wall_d = poly_d([(left, by), (left, top), (cx, top - hr * 0.55), (right, top), (right, by)])
    else:
        wall_d = poly_d([(left, by), (left, top), (right, top), (right, by)])
    sheet.add(path(wall_d, dgrad(sheet, lighten(wall, 0.45), wall), "o"), (left - 4, top - hr, right + 4, by + 4))
    # the roof's soft shadow on the top of the wall
    eave = sheet.linear("eave", [(0, "#3A2418", 0.22), (1, "#3A2418", 0)], 0, 0, 0, 1)
    if style != "gable":
        sheet.add('<rect x="%s" y="%s" width="%s" height="60" fill="%s"/>' % (n(left + 2), n(top + 2), n(wp - 4), eave),
                  (left, top, right, top + 60))
    # stone footing
    foot = by - 34
    stones = ""
    sx = left + 4
    while sx < right - 10:
        sw = rng.uniform(36, 60)
        stones += rrect_d(sx, foot + 3, min(sw, right - 4 - sx), 28, 9)
        sx += sw + 4
    sheet.add(path(rrect_d(left, foot, wp, 34, 4), "#A99D8E", "o") + path(stones, "#CFC6B8", None,
                                                                           ' stroke="%s" stroke-width="2"' % INNER),
              (left - 4, foot - 4, right + 4, by + 4))
    if timber:
        beams = [rrect_d(left + 4, top + 2, 22, hw - 36, 3), rrect_d(right - 26, top + 2, 22, hw - 36, 3),
                 rrect_d(left + 4, top + hw * 0.45, wp - 8, 18, 3)]
        if style == "gable":
            beams.append(poly_d([(left + 10, top + 4), (cx, top - hr * 0.52 + 14), (cx, top - hr * 0.52 + 36),
                                 (left + 10, top + 26)]))
            beams.append(poly_d([(right - 10, top + 4), (cx, top - hr * 0.52 + 14), (cx, top - hr * 0.52 + 36),
                                 (right - 10, top + 26)]))
        sheet.add(path("".join(beams), trim, "o"), (left, top - hr, right, by))
    # roof
    ov = 42
    if style == "gable":
        apex = (cx, top - hr)
        d = ("M%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sZ" % (
            n(left - ov), n(top + 24), n(apex[0]), n(apex[1] - 8), n(right + ov), n(top + 24), n(right + ov - 30),
            n(top + 46), n(apex[0]), n(apex[1] + 44), n(left - ov + 30), n(top + 46)))
        sheet.add(path(d, dgrad(sheet, lighten(roof, 0.3), roof), "o"), (left - ov - 4, apex[1] - 14, right + ov + 4, top + 50))
        sheet.add(line_path("M%s,%sL%s,%s" % (n(left - ov + 20), n(top + 22), n(cx - 6), n(apex[1] + 8)),
                            lighten(roof, 0.5), 6), (left - ov, apex[1], cx, top + 30))
        # little round attic window
        if upper:
            window(sheet, cx, top - hr * 0.22, 62, 62, shutters=None, arch=True, lit=lit)
    else:
        rtop = top - hr
        d = poly_d([(left - ov, top + 26), (right + ov, top + 26), (right - wp * 0.12, rtop), (left + wp * 0.12, rtop)])
        sheet.add(path(d, dgrad(sheet, lighten(roof, 0.3), roof), "o"), (left - ov - 4, rtop - 4, right + ov + 4, top + 30))
        if roof_kind == "tiles":
            roof_tiles(sheet, d, left - ov, right + ov, rtop, top + 26, roof)
        else:
            cl = clip(sheet, d)
            strokes = ""
            for k in range(int(wp / 22)):
                px = left - ov + k * 24
                strokes += "M%s,%sl%s,%s" % (n(px), n(top + 20), n((cx - px) * 0.2), n(-hr * 0.8))
            sheet.add(group([line_path(strokes, darken(roof, 0.25), 3)], cl), (left - ov, rtop, right + ov, top + 30))
            sheet.add(line_path("M%s,%sH%s" % (n(left - ov + 10), n(top + 18), n(right + ov - 10)), darken(roof, 0.3), 4),
                      (left - ov, top, right + ov, top + 30))
        sheet.add(path(rrect_d(left + wp * 0.12 - 16, rtop - 12, wp * 0.76 + 32, 26, 12), darken(roof, 0.15), "o"),
                  (left, rtop - 20, right, rtop + 20))
        if upper:
            dx = cx - wp * 0.18
            sheet.add(path(poly_d([(dx - 60, rtop + hr * 0.62), (dx - 60, rtop + hr * 0.3), (dx, rtop + hr * 0.05),
                                   (dx + 60, rtop + hr * 0.3), (dx + 60, rtop + hr * 0.62)]),
                           dgrad(sheet, lighten(wall, 0.45), wall), "o"), (dx - 70, rtop, dx + 70, rtop + hr))
            sheet.add(path(poly_d([(dx - 80, rtop + hr * 0.34), (dx, rtop - 4), (dx + 80, rtop + hr * 0.34)], False),
                           "none", None, ' stroke="%s" stroke-width="24" stroke-linejoin="round" stroke-linecap="round"' % darken(roof, 0.1)),
                      (dx - 90, rtop - 20, dx + 90, rtop + hr * 0.5))
            window(sheet, dx, rtop + hr * 0.42, 54, 50, lit=lit)
    # door and windows on the ground floor
    door_x = cx - wp * 0.18 if windows >= 2 else cx
    slots = []
    if windows >= 2:
        slots = [left + wp * 0.18, right - wp * 0.2] if not door else [right - wp * 0.22]
        if door and wp > 640:
            slots = [left + wp * 0.15, right - wp * 0.17]
            door_x = cx - wp * 0.01
    elif windows == 1:
        slots = [cx + wp * 0.25]
        door_x = cx - wp * 0.15
    dw, dh = 118, min(hw - 70, 290)
    if door:
        plank_door(sheet, door_x, by - 6, dw, dh, col=door_col)
    wy = by - hw * 0.58
    for sx in slots:
        window(sheet, sx, wy, 98, 104, shutters=shutters, box=box, rng=rng, lit=lit)
    if sign:
        sign(sheet, cx, top + 8)
    return door_x / 100
