"""The witch's cottage doors: the teal front door to the street (closed and open), the round magic door
(closed, and what is seen once it has risen away) and the three gem holders beside it.

Each function returns a Sheet in picture pixels at the door's world place (svgkit.X/Y).
"""

import math
import random

from svgkit import OUT, X, Y, Sheet, circle, darken, ellipse, group, lighten, line_path, mix, n, path, rrect_d, smooth_d
from scenery_kit import clip, dgrad
from street_buildings import arch_d, pumpkin, star
import interior_kit as kit
import witchhouse_kit as wk
from witchhouse_plan import DOOR, MAGIC_DOOR, PLUM, TEAL


def front_door(open_=False):
    """The teal front door seen from inside (hinges on the right, a moon in its peep window), or the open
    doorway with the sunny street outside and the door swung into the room."""
    s = Sheet()
    dx, by = X(DOOR["x"]), Y(DOOR["sill"])
    w, h = DOOR["w"] * 100, DOOR["h"] * 100
    d = arch_d(dx, by, w, h)
    parts = []
    if open_:
        sub = Sheet()
        kit.forest_view(sub, dx - w / 2, by - h, dx + w / 2, by + 4, random.Random(7))
        sub.add(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(dx - 34), n(by - 96), n(dx + 34), n(by - 96), n(dx + 86), n(by + 4),
                                                   n(dx - 86), n(by + 4)), "#B8ABC2", None, ' stroke="#8E82A0" stroke-width="2.5"'),
                (dx - 86, by - 96, dx + 86, by + 4))
        for k, (ox, oy, r) in enumerate(((-20, -70, 12), (18, -52, 14), (-30, -28, 18), (26, -14, 18))):
            sub.add(ellipse(dx + ox, by + oy, r * 1.5, r * 0.7, "#D6CCDE", None, ' stroke="#8E82A0" stroke-width="2"'),
                    (dx + ox - 30, by + oy - 12, dx + ox + 30, by + oy + 12))
        pumpkin(sub, dx + 62, by - 60, 22)
        kit.clipped(s, sub, d, (dx - w / 2, by - h, dx + w / 2, by + 4))
        s.add(path(d, "none", "o"), (dx - w / 2 - 4, by - h - 4, dx + w / 2 + 4, by + 4))
        lx = dx + w / 2
        leaf = "M%s,%sL%s,%sQ%s,%s %s,%sL%s,%sZ" % (n(lx), n(by), n(lx), n(by - h + w * 0.5), n(lx + 40), n(by - h - 6),
                                                  n(lx + 86), n(by - h + 40), n(lx + 86), n(by + 16))
        parts.append(path(leaf, dgrad(s, "#6FB5AE", TEAL), "o"))
        parts.append(line_path("M%s,%sV%sM%s,%sV%s" % (n(lx + 30), n(by - h + 30), n(by + 4), n(lx + 58), n(by - h + 24), n(by + 10)),
                               darken(TEAL, 0.35), 2.5))
        parts.append(circle(lx + 70, by - h * 0.46, 10, "#F4C95D", "t"))
        parts.append(star(lx + 44, by - h * 0.2, 12, "#F4C95D"))
    else:
        parts.append(path(d, dgrad(s, "#6FB5AE", TEAL), "o"))
        cl = clip(s, d)
        lines = "".join("M%s,%sV%s" % (n(dx - w / 2 + k * w / 5), n(by - h), n(by)) for k in range(1, 5))
        parts.append(line_path(lines, darken(TEAL, 0.35), 2.5, None, cl))
        parts.append(line_path("M%s,%sV%s" % (n(dx - w / 2 + 12), n(by - h + w / 2), n(by - 20)), lighten(TEAL, 0.4), 4, None, cl))
        # curly iron hinges on the right, seen from inside
        for yy in (0.3, 0.75):
            y = by - h * yy
            hinge = "M%s,%sh%sq-24,0 -24,-14q0,-12 12,-10" % (n(dx + w / 2 - 4), n(y), n(-w * 0.4))
            parts.append(line_path(hinge, OUT, 8) + line_path(hinge, "#6F5A7E", 4))
        cy = by - h + w * 0.5
        parts.append(circle(dx, cy, 34, "#FFE9A8", "o"))
        parts.append(wk.moon(dx + 4, cy, 20, "#F4C95D"))
        parts.append(star(dx - 14, cy - 14, 7, "#FFFFFF", None))
        parts.append(circle(dx - w * 0.32, by - h * 0.47, 11, "#F4C95D", "t"))
        parts.append(circle(dx - w * 0.32 - 3, by - h * 0.47 - 3, 3.5, "#FFF3C0"))
        parts.append(star(dx, by - h * 0.2, 16, "#F4C95D"))
        # a little wreath of herbs with a bow hangs on the inside
        wy = by - h * 0.55
        for k in range(12):
            a = k * math.tau / 12
            lx, ly = dx + math.cos(a) * 30, wy + math.sin(a) * 30
            parts.append(ellipse(lx, ly, 12, 7, "#6E9F4C" if k % 2 else "#8DAF7A", "t",
                                 ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(lx), n(ly))))
        for k in range(4):
            a = 0.4 + k * 1.6
            parts.append(circle(dx + math.cos(a) * 30, wy + math.sin(a) * 30, 6, "#E98BA6", "t"))
        parts.append(path("M%s,%sl-16,-10v20Z M%s,%sl16,-10v20Z" % (n(dx), n(wy + 30), n(dx), n(wy + 30)), PLUM, "t"))
    parts.append(path(rrect_d(dx - w / 2 - 30, by - 8, w + 60, 20, 8), "#9D93AE", "o"))
    parts.append(line_path("M%s,%sH%s" % (n(dx - w / 2 - 20), n(by - 3), n(dx + w / 2 + 10)), "#D6CCDE", 3))
    s.add(group(parts), (dx - w / 2 - 36, by - h - 22, dx + w / 2 + 110, by + 20))
    return s


def magic_door(open_=False):
    """The round magic door: plum planks in a teal rim with a star in the middle, warm light leaking
    round its edge; open, the round doorway shows a starry garden with a path of glowing stones."""
    s = Sheet()
    cx = X(MAGIC_DOOR["x"])
    r = MAGIC_DOOR["d"] * 50
    cy = Y(MAGIC_DOOR["sill"]) - r
    hole = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - r - 6), n(cy), n(r + 6), n(r + 6), n(2 * r + 12), n(r + 6),
                                                            n(r + 6), n(-2 * r - 12))
    if open_:
        sub = Sheet()
        starry_garden(sub, cx - r - 8, cy - r - 8, cx + r + 8, cy + r + 8, random.Random(13))
        kit.clipped(s, sub, hole, (cx - r - 8, cy - r - 8, cx + r + 8, cy + r + 8))
        shade = s.radial("doorwayshade", [(0, "#3A2418", 0), (0.8, "#3A2418", 0), (1, "#3A2418", 0.3)])
        s.add(circle(cx, cy, r + 6, shade), (cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6))
        s.add(circle(cx, cy, r + 6, "none", "o"), (cx - r - 10, cy - r - 10, cx + r + 10, cy + r + 10))
        return s
    leak = s.radial("doorleak", [(0, "#FFE9A8", 0), (0.86, "#FFE9A8", 0), (0.92, "#FFE9A8", 0.55), (1, "#FFE9A8", 0)])
    s.add(circle(cx, cy, r + 28, leak), (cx - r - 28, cy - r - 28, cx + r + 28, cy + r + 28))
    d = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - r), n(cy), n(r), n(r), n(2 * r), n(r), n(r), n(-2 * r))
    parts = [circle(cx, cy, r + 8, dgrad(s, "#6FB5AE", TEAL, "magicrim"), "o"),
             path(d, dgrad(s, "#B995D1", PLUM, "magicplanks"), "o")]
    cl = clip(s, d)
    planks = "".join("M%s,%sV%s" % (n(cx - r + k * 2 * r / 6), n(cy - r), n(cy + r)) for k in range(1, 6))
    parts.append(line_path(planks, darken(PLUM, 0.3), 2.5, None, cl))
    parts.append(line_path("M%s,%sA%s,%s 0 0 1 %s,%s" % (n(cx - r + 14), n(cy + 20), n(r - 14), n(r - 14), n(cx - 20), n(cy - r + 14)),
                           lighten(PLUM, 0.5), 5, 0.8))
    # studs round the rim
    for k in range(16):
        a = k * math.tau / 16
        parts.append(circle(cx + math.cos(a) * (r + 1), cy + math.sin(a) * (r + 1), 5, "#F4C95D", "t"))
    # curly hinges on the left
    for yy in (-0.45, 0.45):
        y = cy + r * yy
        hinge = "M%s,%sh%sq26,0 26,-16q0,-12 -12,-10" % (n(cx - r * math.sqrt(1 - yy * yy) + 6), n(y), n(r * 0.5))
        parts.append(line_path(hinge, OUT, 8) + line_path(hinge, "#6F5A7E", 4))
    # the crescent peep window and the star in the middle
    parts.append(circle(cx, cy - r * 0.55, 30, "#FFE9A8", "o") + wk.moon(cx + 4, cy - r * 0.55, 18, "#F4C95D"))
    parts.append(circle(cx, cy + 6, 42, dgrad(s, "#F4D98A", "#C9973E", "magicboss"), "o"))
    parts.append(star(cx, cy + 6, 30, "#FFF3C0"))
    parts.append(wk.sparkle(cx + 44, cy - 36, 12) + wk.sparkle(cx - 52, cy + 58, 9) + wk.sparkle(cx + 70, cy + 50, 7))
    # three little gem-shaped dents on the door, echoing the holders
    for k, (col, shape) in enumerate((("#D9483B", "heart"), ("#3E63B6", "drop"), ("#4F9A4A", "star"))):
        gx = cx - 50 + k * 50
        parts.append(circle(gx, cy + r * 0.6, 16, darken(PLUM, 0.2), "t") + wk.icon(shape, gx, cy + r * 0.6, 10, lighten(col, 0.3)))
    s.add(group(parts), (cx - r - 12, cy - r - 12, cx + r + 12, cy + r + 12))
    return s


def starry_garden(s, x0, y0, x1, y1, rng):
    """Behind the magic door: a twinkling twilight garden with a path of glowing stepping stones to a moon,
    floating lanterns and glowing toadstools. Meant to be clipped to the round doorway."""
    w, h = x1 - x0, y1 - y0
    sky = s.linear("gardensky", [(0, "#6E6FC8"), (0.5, "#A996E0"), (1, "#F2C6E0")], 0, 0, 0, 1)
    s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(x0), n(y0), n(w), n(h), sky), (x0, y0, x1, y1))
    for _ in range(22):
        sx, sy = rng.uniform(x0, x1), rng.uniform(y0, y0 + h * 0.6)
        r = rng.uniform(3, 8)
        s.add(star(sx, sy, r, "#FFF3C0", None) if r > 5 else wk.sparkle(sx, sy, r + 2, "#FFFFFF"), (sx - r, sy - r, sx + r, sy + r))
    mx, my = x0 + w * 0.62, y0 + h * 0.3
    mglow = s.radial("gardenmoon", [(0, "#FFF6D0", 0.85), (0.5, "#FFF6D0", 0.3), (1, "#FFF6D0", 0)])
    s.add(circle(mx, my, 80, mglow) + circle(mx, my, 34, "#FFF0B0", "t") + circle(mx - 10, my - 6, 6, "#F2E0A0") +
          circle(mx + 12, my + 10, 8, "#F2E0A0"), (mx - 80, my - 80, mx + 80, my + 80))
    # rolling hills
    for k, (col, edge, top) in enumerate((("#7E9CC8", "#6680AE", 0.55), ("#6FA88A", "#4F8A72", 0.68))):
        hy = y0 + h * top
        pts_ = [(x0 - 10 + j * (w + 20) / 6, hy + math.sin(j * 1.4 + k * 2) * h * 0.04) for j in range(7)]
        s.add(path(smooth_d(pts_, False) + "L%s,%sL%s,%sZ" % (n(x1 + 10), n(y1 + 10), n(x0 - 10), n(y1 + 10)), col, None,
                   ' stroke="%s" stroke-width="2.5"' % edge), (x0, y0, x1, y1))
    # the path of glowing stepping stones
    stone_glow = s.radial("stoneglow", [(0, "#FFF1B8", 0.8), (1, "#FFF1B8", 0)])
    for k in range(6):
        t = k / 5
        sx = x0 + w * (0.5 - 0.12 * math.sin(t * 3)) + (t - 0.5) * 20
        sy = y1 - 20 - t * h * 0.3
        rx, ry = 40 * (1 - t * 0.6), 14 * (1 - t * 0.6)
        s.add(ellipse(sx, sy, rx * 1.5, ry * 2, stone_glow) + ellipse(sx, sy, rx, ry, "#FFF3C0", "t"),
              (sx - rx * 1.5, sy - ry * 2, sx + rx * 1.5, sy + ry * 2))
    # glowing toadstools and lanterns floating up
    tglow = s.radial("toadglow", [(0, "#E8FFB0", 0.6), (1, "#E8FFB0", 0)])
    for tx, ty, r, col in ((x0 + w * 0.18, y1 - 40, 22, "#8FD3C8"), (x0 + w * 0.82, y1 - 54, 18, "#E98BA6"),
                           (x0 + w * 0.3, y1 - 86, 12, "#F4C95D")):
        s.add(circle(tx, ty - r, r * 2.2, tglow) + wk.toadstool(s, tx, ty, r, col, 0.8), (tx - r * 2.2, ty - r * 3.2, tx + r * 2.2, ty + 4))
    for lx, ly, c in ((x0 + w * 0.25, y0 + h * 0.3, "#F4C95D"), (x0 + w * 0.4, y0 + h * 0.16, "#E98BA6"),
                      (x0 + w * 0.85, y0 + h * 0.5, "#8FD3C8")):
        s.add(circle(lx, ly, 26, tglow) + path(rrect_d(lx - 10, ly - 14, 20, 26, 8), c, "t") +
              line_path("M%s,%sv-6" % (n(lx), n(ly - 14)), OUT, 2), (lx - 26, ly - 26, lx + 26, ly + 26))


def gem_holder(x, y, col, shape):
    """A little brass holder on the wall with an empty socket cut for one gem, tinted with the gem's colour.
    Returns the Sheet and the socket's middle (px)."""
    s = Sheet()
    cx, cy = X(x), Y(y)
    parts = [line_path("M%s,%sv-26" % (n(cx), n(cy - 34)), OUT, 6),
             circle(cx, cy - 62, 8, "#C9973E", "t"),
             path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
                 n(cx - 36), n(cy - 20), n(cx - 40), n(cy + 30), n(cx), n(cy + 40), n(cx + 40), n(cy + 30), n(cx + 36), n(cy - 20),
                 n(cx + 30), n(cy - 40), n(cx), n(cy - 42), n(cx - 30), n(cy - 40), n(cx - 36), n(cy - 20)),
                 dgrad(s, "#F4D98A", "#C9973E", "holderbrass"), "o"),
             circle(cx, cy, 26, darken(PLUM, 0.25), "t"),
             circle(cx, cy, 26, "none", None, ' stroke="%s" stroke-width="3"' % lighten(col, 0.2)),
             wk.icon(shape, cx, cy, 16, mix(col, darken(PLUM, 0.25), 0.6)),
             path(wk.icon_d(shape, cx, cy, 16), "none", None,
                  ' stroke="%s" stroke-width="2.5" stroke-dasharray="5 4" stroke-linecap="round"' % lighten(col, 0.55)),
             line_path("M%s,%sq%s,%s %s,%s" % (n(cx - 26), n(cy - 14), n(6), n(-22), n(24), n(-26)), "#FFF3C0", 3, 0.8)]
    for sx in (-1, 1):
        parts.append(line_path(wk.curl(cx + sx * 34, cy + 20, 12, sx), OUT, 6) + line_path(wk.curl(cx + sx * 34, cy + 20, 12, sx), "#C9973E", 3))
    s.add(group(parts), (cx - 52, cy - 72, cx + 52, cy + 44))
    return s, (cx, cy)
