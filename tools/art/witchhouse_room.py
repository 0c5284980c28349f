"""The witch's cottage backdrop: crooked walls, the ceiling and loft, the round moon window, the doors'
frames and the floor.

Every function returns a Sheet drawn across the whole room in picture pixels (svgkit.X/Y), so the
builder can cut it into tiles that line up. Wall decorations and the things standing by the wall are in
witchhouse_decor; the doors are pictures of their own (witchhouse_doors).
"""

import math
import random

from svgkit import (OUT, X, Y, Sheet, blob, circle, darken, ellipse, group, lighten, line_path, mix, n, path, poly_d,
                    rrect_d, smooth_d)
from scenery_kit import clip, dgrad
from dwarfhouse_room import sample
from street_buildings import arch_d, star
import interior_kit as kit
import witchhouse_kit as wk
from interior_kit import BEAM
from witchhouse_plan import (BEAM_BOTTOM, BEAM_TOP, CAT_BASKET_X, CAULDRON_X, DOOR, FLOOR_BOTTOM, HALF, LOFT, MAGIC_DOOR, PLUM, POSTS, RAIL,
                             TEAL, TOP, WALL_BASE, WINDOW, ZONES)

SEG = 5.0  # long bands are drawn in pieces of at most this many units, so tiles carry only what they show
CEILING = "#6B4A66"  # plum-stained ceiling boards
PLANK = "#5FA79D"  # the teal wainscot
RAIL_COL = "#9A6BB0"  # its plum rail and skirting
PLASTER_STOPS = [(0, "#E4D0C8"), (0.1, "#F0E0D2"), (0.3, "#F7EBDA"), (0.7, "#F8EEDF"), (1, "#EEDFCB")]
PAPER_STOPS = [(0, "#D9C9DE"), (0.1, "#E6D9EA"), (0.3, "#EFE5F0"), (0.7, "#F2E9F1"), (1, "#E6DAE6")]
LILAC_STONES = ["#CDBFD6", "#C3B5CF", "#D6CADC", "#BBAECA", "#D1C4D3"]


def seg_spans(a, b, step=SEG):
    """Splits a to b into pieces no longer than step."""
    count = max(1, int(math.ceil((b - a) / step)))
    w = (b - a) / count
    return [(a + k * w, a + (k + 1) * w) for k in range(count)]


def beam_y(x):
    """World y of the long beam's underside at x: it sags and bulges a little, like an old cottage's."""
    return BEAM_BOTTOM + 0.09 * math.sin(x * 0.31 + 0.5) + 0.035 * math.sin(x * 1.13)


def rail_y(x):
    """World y of the wainscot rail's middle at x."""
    return RAIL + 0.05 * math.sin(x * 0.47 + 1.0) + 0.02 * math.sin(x * 1.9)


def post_x(px, lean, y):
    """x (world) of a leaning post's middle at height y."""
    t = (y - WALL_BASE) / (BEAM_BOTTOM - WALL_BASE)
    return px + lean * t + 0.05 * math.sin(t * math.pi) * (1 if lean >= 0 else -1)


def band_d(a, b, top, bottom, step=0.25):
    """Path data (px) of the band between two curves of x (world), from x a to b."""
    count = max(2, int((b - a) / step) + 1)
    xs = [a + (b - a) * k / (count - 1) for k in range(count)]
    upper = [(X(x), Y(top(x))) for x in xs]
    lower = [(X(x), Y(bottom(x))) for x in reversed(xs)]
    return poly_d(upper + lower)


def curve_d(a, b, fy, step=0.25):
    count = max(2, int((b - a) / step) + 1)
    return poly_d([(X(a + (b - a) * k / (count - 1)), Y(fy(a + (b - a) * k / (count - 1)))) for k in range(count)],
                  False)


# --- the wall ----------------------------------------------------------------------------------


def wall_sheet():
    s = Sheet()
    rng = random.Random(23)
    ceiling(s, random.Random(24))
    for name, a, b in ZONES:
        a, b = max(a, -HALF - 0.1), min(b, HALF + 0.1)
        plaster(s, a, b, rng, paper=name == "magic")
        wainscot(s, a, b, random.Random(int(a * 10) + 700))
    loft_back(s)
    door_frame(s)
    magic_ring(s, random.Random(43))
    round_window(s, random.Random(61))
    posts(s)
    beam(s, random.Random(301))
    loft_floor(s, random.Random(44))
    return s


def ceiling(s, rng):
    """Plum-stained boards above the beam, with little painted stars."""
    fill = s.linear("ceilingfill", [(0, darken(CEILING, 0.18)), (1, CEILING)], 0, Y(TOP), 0, Y(BEAM_TOP) + 30, user=True)
    for a, b in seg_spans(-HALF - 0.1, HALF + 0.1):
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
            n(X(a)), n(Y(TOP)), n(X(b) - X(a) + 1), n(Y(BEAM_TOP) - Y(TOP) + 30), fill), (X(a), Y(TOP), X(b), Y(BEAM_TOP) + 30))
        s.add(line_path("M%s,%sH%sM%s,%sH%s" % (n(X(a)), n(Y(10.74)), n(X(b)), n(X(a)), n(Y(11.0)), n(X(b))),
                        darken(CEILING, 0.3), 2.5), (X(a), Y(11.02), X(b), Y(10.72)))
        x = a + rng.uniform(0.2, 0.8)
        while x < b:
            sy = Y(rng.choice((10.6, 10.87, 11.1)))
            s.add(star(X(x), sy, 7, "#E9C46A", None), (X(x) - 8, sy - 8, X(x) + 8, sy + 8))
            x += rng.uniform(0.9, 1.6)


def plaster(s, a, b, rng, paper=False):
    """Warm plaster between the beam and the rail (or lilac moon-and-star paper by the magic door)."""
    top, bottom = Y(BEAM_BOTTOM + 0.2), Y(RAIL - 0.1)
    stops = PAPER_STOPS if paper else PLASTER_STOPS
    fill = s.linear("wallfill" + ("p" if paper else ""), stops, 0, top, 0, bottom, user=True)
    for xa, xb in seg_spans(a, b):
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(X(xa)), n(top), n(X(xb) - X(xa) + 1),
                                                                          n(bottom - top), fill),
              (X(xa), top, X(xb), bottom))
        if paper:
            k = 0
            y = top + 70
            while y < bottom - 30:
                x = X(xa) + (65 if k % 2 else 0) + 30
                while x < X(xb) - 10:
                    if (int(x / 130) + k) % 2:
                        s.add(star(x, y, 10, "#F2CF6E", None), (x - 11, y - 11, x + 11, y + 11))
                    else:
                        s.add(wk.moon(x, y, 9, "#C9B0DA", None), (x - 11, y - 11, x + 11, y + 11))
                    x += 130
                y += 76
                k += 1
            continue
        for _ in range(int((xb - xa) * 1.3)):
            sx, sy = rng.uniform(X(xa) + 30, X(xb) - 30), rng.uniform(top + 60, bottom - 40)
            # opaque patches a shade darker than the plaster around them, so tiles may overlap
            t = (sy - top) / (bottom - top)
            s.add(ellipse(sx, sy, rng.uniform(30, 70), rng.uniform(12, 24), mix(sample(stops, t), "#B89AB8", 0.09)),
                  (sx - 70, sy - 24, sx + 70, sy + 24))
        for _ in range(int((xb - xa) * 0.45)):
            sx, sy = rng.uniform(X(xa) + 30, X(xb) - 60), rng.uniform(top + 60, bottom - 60)
            s.add(line_path("M%s,%sl%s,%sl%s,%sl%s,%s" % (n(sx), n(sy), n(rng.uniform(8, 18)), n(rng.uniform(10, 18)),
                                                          n(rng.uniform(-6, 10)), n(rng.uniform(8, 16)), n(rng.uniform(4, 12)),
                                                          n(rng.uniform(4, 10))), "#CDAE9A", 2),
                  (sx - 4, sy - 4, sx + 44, sy + 50))


def wainscot(s, a, b, rng):
    """Teal planks of not-quite-equal heights, leaning this way and that, under a wavy plum rail."""
    y1 = Y(WALL_BASE) + 30
    for xa, xb in seg_spans(a, b):
        base = band_d(xa, xb, lambda x: rail_y(x) + 0.02, lambda x: WALL_BASE - 0.3)
        fill = s.linear("wainscotfill", [(0, lighten(PLANK, 0.12)), (1, darken(PLANK, 0.1))], 0, Y(RAIL + 0.1), 0, y1, user=True)
        s.add(path(base, fill, None),
              (X(xa), Y(RAIL + 0.1), X(xb), y1))
        parts = []
        x = xa + rng.uniform(0, 0.45)
        while x < xb - 0.05:
            w = rng.uniform(0.38, 0.52)
            tilt = rng.uniform(-6, 6)
            px0, px1 = X(x), X(min(x + w, xb))
            ytop = Y(rail_y(x)) + 10
            if rng.random() < 0.4:
                tone = lighten(PLANK, 0.1) if rng.random() < 0.5 else darken(PLANK, 0.06)
                parts.append(path(poly_d([(px0 + 3 + tilt, ytop), (px1 - 3 + tilt, ytop), (px1 - 3, y1 - 26),
                                          (px0 + 3, y1 - 26)]), tone, None))
            parts.append(line_path("M%s,%sL%s,%s" % (n(px0 + tilt), n(ytop), n(px0), n(y1 - 26)), darken(PLANK, 0.35), 2.5))
            parts.append(line_path("M%s,%sL%s,%s" % (n(px0 + 5 + tilt), n(ytop + 16), n(px0 + 5), n(y1 - 40)),
                                   lighten(PLANK, 0.25), 2))
            if rng.random() < 0.22:
                kx, ky = (px0 + px1) / 2, rng.uniform(ytop + 30, y1 - 60)
                parts.append(circle(kx, ky, 5, darken(PLANK, 0.22)))
                parts.append(line_path("M%s,%sq-8,18 0,36" % (n(kx - 6), n(ky - 18)), darken(PLANK, 0.18), 2))
            # a little painted star on some planks
            if rng.random() < 0.18:
                sy = rng.uniform(ytop + 40, y1 - 80)
                parts.append(star((px0 + px1) / 2 + tilt * 0.5, sy, 9, "#F2CF6E", None))
            x += w
        s.add(group(parts, clip(s, base)), (X(xa), Y(RAIL + 0.1), X(xb), y1))
        rail = band_d(xa, xb, lambda x: rail_y(x) + 0.13, lambda x: rail_y(x) - 0.11)
        rail_fill = s.linear("railfill", [(0, lighten(RAIL_COL, 0.25)), (1, RAIL_COL)], 0, Y(RAIL + 0.2), 0, Y(RAIL - 0.2), user=True)
        s.add(path(rail, rail_fill, None) +
              line_path(curve_d(xa, xb, lambda x: rail_y(x) + 0.13), OUT, 4) +
              line_path(curve_d(xa, xb, lambda x: rail_y(x) - 0.11), OUT, 4) +
              line_path(curve_d(xa, xb, lambda x: rail_y(x) + 0.06), lighten(RAIL_COL, 0.5), 3),
              (X(xa) - 2, Y(RAIL + 0.22), X(xb) + 2, Y(RAIL - 0.2)))
        skirt = poly_d([(X(xa), Y(WALL_BASE) - 28), (X(xb), Y(WALL_BASE) - 28), (X(xb), Y(WALL_BASE) + 4),
                        (X(xa), Y(WALL_BASE) + 4)])
        skirt_fill = s.linear("skirtfill", [(0, lighten(RAIL_COL, 0.1)), (1, darken(RAIL_COL, 0.15))], 0, Y(WALL_BASE) - 28, 0,
                              Y(WALL_BASE) + 4, user=True)
        s.add(path(skirt, skirt_fill, None) +
              line_path("M%s,%sH%s" % (n(X(xa)), n(Y(WALL_BASE) - 28), n(X(xb))), OUT, 4) +
              line_path("M%s,%sH%s" % (n(X(xa)), n(Y(WALL_BASE) - 21), n(X(xb))), lighten(RAIL_COL, 0.4), 2.5),
              (X(xa), Y(WALL_BASE) - 32, X(xb), Y(WALL_BASE) + 4))


def posts(s):
    """Crooked timber posts, each leaning its own way, with a soft shadow on the wall beside it."""
    shade = s.linear("postshade", [(0, "#3A2418", 0.18), (1, "#3A2418", 0)], 0, 0, 1, 0)
    for px, lean in POSTS:
        ys = [WALL_BASE - 0.05 + k * (BEAM_BOTTOM + 0.1 - WALL_BASE) / 8 for k in range(9)]
        left = [(X(post_x(px, lean, y)) - 22, Y(y)) for y in ys]
        right = [(X(post_x(px, lean, y)) + 22, Y(y)) for y in reversed(ys)]
        top_x = X(post_x(px, lean, BEAM_BOTTOM))
        if abs(px) < HALF - 0.5:
            s.add(path(poly_d([(X(px) + 22, Y(WALL_BASE)), (top_x + 22, Y(BEAM_BOTTOM)), (top_x + 66, Y(BEAM_BOTTOM)),
                               (X(px) + 66, Y(WALL_BASE))]), shade, None),
                  (min(X(px), top_x) + 20, Y(BEAM_BOTTOM), max(X(px), top_x) + 68, Y(WALL_BASE)))
        d = smooth_d(left, False) + "L" + smooth_d(right, False)[1:] + "Z"
        col = BEAM
        parts = [path(d, s.linear("crookedpost", [(0, lighten(col, 0.3)), (0.35, col), (1, darken(col, 0.18))], 0, 0, 1, 0), "o"),
                 line_path(smooth_d([(x + 8, y) for x, y in left[1:-1]], False), lighten(col, 0.5), 3)]
        g = ""
        for k in range(3):
            y0 = ys[1 + k * 2]
            gx, gx1 = X(post_x(px, lean, y0)) + (-6 + k * 5), X(post_x(px, lean, y0 + 0.8)) + (-6 + k * 5)
            g += "M%s,%sQ%s,%s %s,%s" % (n(gx), n(Y(y0)), n((gx + gx1) / 2 + 5), n(Y(y0 + 0.4)), n(gx1), n(Y(y0 + 0.8)))
        parts.append(line_path(g, darken(col, 0.3), 2))
        # a little stone foot
        fx = X(px)
        parts.append(path(rrect_d(fx - 32, Y(WALL_BASE) - 34, 64, 38, 10), "#CDBFD6", "o"))
        parts.append(line_path("M%s,%sh%s" % (n(fx - 24), n(Y(WALL_BASE) - 26), n(36)), "#EEE6F0", 3))
        x0 = min(X(px), top_x) - 36
        x1 = max(X(px), top_x) + 36
        s.add(group(parts), (x0, Y(BEAM_BOTTOM + 0.1), x1, Y(WALL_BASE) + 6))


def beam(s, rng):
    """The long wall beam, a little wavy, with joist ends resting on it and curved braces by the posts."""
    # one gradient in room space for every piece of the beam, so the pieces join without a step
    fill = s.linear("beamfill", [(0, lighten(BEAM, 0.24)), (0.6, BEAM), (1, darken(BEAM, 0.1))], 0, Y(BEAM_TOP + 0.1), 0,
                    Y(BEAM_BOTTOM - 0.1), user=True)
    for a, b in seg_spans(-HALF - 0.3, HALF + 0.3):
        d = band_d(a, b, lambda x: beam_y(x) + 0.52, beam_y)
        s.add(path(d, fill, None) +
              line_path(curve_d(a, b, lambda x: beam_y(x) + 0.52), OUT, 4) + line_path(curve_d(a, b, beam_y), OUT, 4) +
              line_path(curve_d(a, b, lambda x: beam_y(x) + 0.46), lighten(BEAM, 0.45), 3) +
              line_path(curve_d(a, b, lambda x: beam_y(x) + 0.07), darken(BEAM, 0.25), 3),
              (X(a) - 2, Y(BEAM_TOP + 0.2), X(b) + 2, Y(BEAM_BOTTOM - 0.15)))
        g = ""
        x = a + rng.uniform(0.3, 1.5)
        while x < b - 1.0:
            yy = Y(beam_y(x) + rng.uniform(0.16, 0.36))
            g += "M%s,%sq%s,%s %s,0" % (n(X(x)), n(yy), n(50), n(rng.uniform(-4, 4)), n(rng.uniform(70, 130)))
            x += rng.uniform(1.2, 2.4)
        if g:
            s.add(line_path(g, darken(BEAM, 0.3), 2), (X(a), Y(BEAM_TOP), X(b) + 140, Y(BEAM_BOTTOM)))
    x = -HALF + 0.45
    k = 0
    while x < HALF:
        jx = X(x)
        jy = Y(beam_y(x) + 0.52)
        s.add(path(rrect_d(jx - 20, jy - 30, 40, 32, 6), dgrad(s, "#B98454", BEAM), "o") +
              circle(jx, jy - 14, 9, "none", None, ' stroke="%s" stroke-width="2"' % darken(BEAM, 0.3)),
              (jx - 24, jy - 34, jx + 24, jy + 4))
        x += 1.42 + 0.08 * math.sin(k)
        k += 1
    for px, lean in POSTS:
        top = Y(beam_y(post_x(px, lean, BEAM_BOTTOM)))
        cx = X(post_x(px, lean, BEAM_BOTTOM - 0.6))
        for side in (-1, 1):
            if abs(px + side * 1.0) < HALF and not (LOFT[0] - 0.5 < px < LOFT[1] + 0.5):
                kit.knee_brace(s, cx, top, 44, 90, side)


def door_frame(s):
    """The front door's arched frame in the wall, painted plum, with the dark doorway the door covers."""
    dx, by = X(DOOR["x"]), Y(DOOR["sill"])
    w, h = DOOR["w"] * 100, DOOR["h"] * 100
    s.add(path(arch_d(dx, by + 4, w + 64, h + 34), dgrad(s, "#A57CC0", PLUM, "doorframe"), "o"),
          (dx - w, by - h - 50, dx + w, by + 8))
    s.add(line_path("M%s,%sV%sA%s,%s 0 0 1 %s,%s" % (n(dx - w / 2 - 22), n(by - 10), n(by - h + w / 2), n(w / 2 + 22),
                                                       n(w / 2 + 22), n(dx - 10), n(by - h - 24)), "#C9A8DA", 4),
          (dx - w, by - h - 30, dx, by))
    s.add(path(arch_d(dx, by + 4, w + 8, h + 4), "#4A3450", None), (dx - w, by - h - 10, dx + w, by + 8))
    s.add(star(dx, by - h - 70, 22, "#F4C95D") + star(dx - 60, by - h - 40, 11, "#F4C95D") +
          star(dx + 60, by - h - 40, 11, "#F4C95D"), (dx - 80, by - h - 100, dx + 80, by - h - 20))


def magic_ring(s, rng):
    """The round magic door's ring of lilac stones and the hollow it closes; an arch of stars over it."""
    cx = X(MAGIC_DOOR["x"])
    r = MAGIC_DOOR["d"] * 50
    cy = Y(MAGIC_DOOR["sill"]) - r
    s.add(circle(cx, cy, r + 58, "#A99BB5", "o"), (cx - r - 62, cy - r - 62, cx + r + 62, cy + r + 62))
    kit.stone_ring(s, cx, cy, r + 30, 46, rng, 22, LILAC_STONES)
    s.add(circle(cx, cy, r + 6, "#4A3450", "o"), (cx - r - 10, cy - r - 10, cx + r + 10, cy + r + 10))
    cols = ["#F4C95D", "#E98BA6", "#8FD3C8", "#B995D1", "#F4C95D", "#8FA8E8", "#E98BA6"]
    for k in range(7):
        a = math.pi * (1.12 + k * 0.127)
        sx, sy = cx + math.cos(a) * (r + 104), cy + math.sin(a) * (r + 104)
        rr = 15 if k % 3 == 0 else 11
        s.add(star(sx, sy, rr, cols[k], "t", a), (sx - rr - 2, sy - rr - 2, sx + rr + 2, sy + rr + 2))


def loft_back(s):
    """The strip of wall behind the loft, a little darker as it is under the eaves."""
    x0, x1, y = LOFT
    shade = s.linear("loftshade", [(0, "#D9C7C8"), (1, "#E8D8D0")], 0, 0, 0, 1)
    s.add(path(band_d(x0, x1, lambda x: beam_y(x) + 0.05, lambda x: y + 0.1), shade, None), (X(x0), Y(BEAM_TOP), X(x1), Y(y)))


def loft_floor(s, rng):
    """The loft: its front board with a visible top, joist ends under it and curved brackets holding it up;
    what stands on it is wall decoration."""
    x0, x1, y = LOFT
    parts = [path(rrect_d(X(x0), Y(y) - 6, X(x1) - X(x0), 26, 4), darken(BEAM, 0.25), "o")]
    for k in range(int((x1 - x0) / 1.15) + 1):
        jx = X(x0 + 0.5 + k * 1.15)
        if jx > X(x1) - 40:
            break
        parts.append(path(rrect_d(jx - 16, Y(y) + 12, 32, 26, 6), dgrad(s, "#B98454", BEAM), "o"))
    kit.board(parts, s, X(x0) - 10, X(x1) + 10, Y(y + 0.46), 16, 30, BEAM, inset=0, round_r=6)
    s.add(group(parts), (X(x0) - 14, Y(y + 0.5), X(x1) + 14, Y(y) + 42))
    for bx in (x0 + 0.7, 15.6, x1 - 0.7):
        corbel(s, X(bx), Y(y) + 36)


def corbel(s, cx, top):
    """A carved wooden bracket under a beam or the loft."""
    d = "M%s,%sH%sV%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - 22), n(top), n(cx + 22), n(top + 20), n(cx + 22), n(top + 64), n(cx),
                                                 n(top + 76), n(cx - 22), n(top + 64), n(cx - 22), n(top + 20))
    s.add(path(d, dgrad(s, "#B98454", BEAM), "o") + line_path(wk.curl(cx - 6, top + 24, 10, 1), darken(BEAM, 0.3), 2.5),
          (cx - 26, top - 4, cx + 26, top + 80))


# --- the round window --------------------------------------------------------------------------


def star_cloth(s, col, gid=None):
    """A curtain fill: plum cloth sprinkled with little yellow stars and dots."""
    gid = gid or "starcloth" + col[1:]
    if gid not in s.defs:
        st = star(22, 20, 9, "#F4C95D", None)
        st2 = star(62, 58, 7, "#FFE9A8", None)
        s.defs[gid] = ('<pattern id="%s" width="80" height="80" patternUnits="userSpaceOnUse">'
                       '<rect width="80" height="80" fill="%s"/>%s%s'
                       '<circle cx="60" cy="16" r="3" fill="#E9D6F2"/><circle cx="18" cy="62" r="3" fill="#E9D6F2"/>'
                       '</pattern>' % (gid, col, st, st2))
    return "url(#%s)" % gid


def star_curtains(s, cx, top, w, h, col):
    """Two star-patterned curtains on a crooked rod, tied back with teal bows."""
    fill = star_cloth(s, col)
    parts = []
    for side in (-1, 1):
        ox = cx + side * (w / 2 + 34)
        ix = cx + side * (w / 2 - w * 0.12)
        tie = top + h * 0.6
        d = ("M%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
            n(ox), n(top), n(ix), n(top), n(ix - side * w * 0.02), n(top + h * 0.4), n(ox - side * 22), n(tie),
            n(ox - side * 6), n(tie + h * 0.22), n(ox - side * 6), n(top + h * 1.04), n(ox + side * 40), n(top + h * 1.04),
            n(ox + side * 28), n(tie), n(ox), n(top)))
        parts.append(path(d, fill, "o"))
        folds = "M%s,%sQ%s,%s %s,%s" % (n((ox + ix) / 2), n(top + 8), n((ox + ix) / 2 - side * 4), n(top + h * 0.35),
                                        n(ox - side * 8), n(tie - 6))
        folds += "M%s,%sq%s,%s %s,%s" % (n(ox + side * 14), n(tie + 14), n(-side * 4), n(h * 0.16), n(0), n(h * 0.32))
        parts.append(line_path(folds, darken(col, 0.3), 2.5, 0.8))
        # scalloped hem
        hem = "M%s,%s" % (n(ox - side * 6), n(top + h * 1.04))
        for k in range(3):
            hem += "q%s,14 %s,0" % (n(side * 7.7), n(side * 15.4))
        parts.append(line_path(hem, "#F4C95D", 3))
        bx, by = ox - side * 10 + side * 4, tie
        parts.append(path("M%s,%sl-22,-14v28Z M%s,%sl22,-14v28Z" % (n(bx), n(by), n(bx), n(by)), TEAL, "t"))
        parts.append(circle(bx, by, 7, lighten(TEAL, 0.2), "t"))
    # a crooked rod with moon finials
    rod = "M%s,%sQ%s,%s %s,%s" % (n(cx - w / 2 - 70), n(top - 4), n(cx), n(top - 22), n(cx + w / 2 + 70), n(top - 8))
    parts.append(line_path(rod, OUT, 14) + line_path(rod, "#C28A55", 8))
    for sx, sy in ((cx - w / 2 - 70, top - 4), (cx + w / 2 + 70, top - 8)):
        parts.append(wk.moon(sx, sy, 14, "#F4C95D"))
    s.add(group(parts), (cx - w / 2 - 96, top - 36, cx + w / 2 + 96, top + h * 1.06 + 8))


# The window's landscape on a moonlit evening (see interior_kit.DAY_LANDSCAPE).
NIGHT_LANDSCAPE = {
    "hill_y": 0.58, "hill_wave": 0.05, "hills": ("#8FA9C8", "#6E86AA"), "tree_base": (0.74, 0.8),
    "conifer_share": 0.55, "conifer_height": (0.3, 0.44), "conifers": ("#3F7F77", "#4C9088", "#5DA096"),
    "conifer_outline": "#2F6660", "round_radius": (0.09, 0.12), "round": ("#3D6E5E", "#4F8A72", "#7DB59A", "#2F5E52"),
    "meadow": ("#6FA88A", "#4F8A72"),
}


def moon_forest_view(sub, x0, y0, x1, y1, rng):
    """A bright moonlit evening: a lilac sky with a smiling moon and stars over teal hills and trees,
    fireflies over the meadow. Meant to be clipped to a window."""
    w, h = x1 - x0, y1 - y0
    sky = sub.linear("nightsky", [(0, "#7A86D6"), (0.45, "#A7A6E6"), (0.8, "#D6C3EC"), (1, "#F1D9E6")], 0, 0, 0, 1)
    sub.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(x0), n(y0), n(w), n(h), sky), (x0, y0, x1, y1))
    for _ in range(14):
        sx, sy = rng.uniform(x0 + 10, x1 - 10), y0 + h * rng.uniform(0.05, 0.5)
        r = rng.uniform(4, 8)
        sub.add(star(sx, sy, r, "#FFF3C0", None), (sx - r, sy - r, sx + r, sy + r))
    # the moon, smiling
    mx, my, mr = x0 + w * 0.66, y0 + h * 0.25, h * 0.15
    glow = sub.radial("moonglow", [(0, "#FFF6D0", 0.8), (0.5, "#FFF6D0", 0.25), (1, "#FFF6D0", 0)])
    sub.add(circle(mx, my, mr * 2.4, glow), (mx - mr * 2.4, my - mr * 2.4, mx + mr * 2.4, my + mr * 2.4))
    sub.add(path(wk.icon_d("moon", mx, my, mr), "#FFE68C", None, ' stroke="#C9A24A" stroke-width="2.5"') +
            circle(mx - mr * 0.55, my - mr * 0.15, 3, OUT) +
            line_path("M%s,%sq%s,%s %s,%s" % (n(mx - mr * 0.75), n(my + mr * 0.25), n(mr * 0.15), n(mr * 0.2), n(mr * 0.35), n(0)),
                      OUT, 2.5) + circle(mx - mr * 0.7, my + mr * 0.05, 4, "#F4B4A2"),
            (mx - mr, my - mr, mx + mr, my + mr))
    for _ in range(2):
        cx, cy = rng.uniform(x0 + w * 0.1, x0 + w * 0.5), y0 + h * rng.uniform(0.18, 0.36)
        r = h * 0.06
        blob(sub, [(cx, cy, r), (cx + r * 1.2, cy + r * 0.2, r * 0.8), (cx - r * 1.1, cy + r * 0.3, r * 0.7)],
             "#C9BEEA", "#E6DDF6", "#F8F3FF", outline="#9A90C8", ow=2.5)
    # far hills and the forest
    gy = kit.hills_trees_meadow(sub, x0, y0, x1, y1, rng, NIGHT_LANDSCAPE)
    fly = sub.radial("firefly", [(0, "#F8FFB0", 0.9), (0.4, "#E8F890", 0.45), (1, "#E8F890", 0)])
    for _ in range(9):
        fx, fy = rng.uniform(x0 + 10, x1 - 10), rng.uniform(y0 + h * 0.55, y1 - 10)
        sub.add(circle(fx, fy, 12, fly) + circle(fx, fy, 3, "#FFFFE0"), (fx - 12, fy - 12, fx + 12, fy + 12))
    for _ in range(int(w / 36)):
        fx, fy = rng.uniform(x0, x1), rng.uniform(gy + 10, y1 - 4)
        sub.add(circle(fx, fy, 3.5, rng.choice(["#FFFFFF", "#F4C95D", "#E9B6E0"])), (fx - 4, fy - 4, fx + 4, fy + 4))


def round_window(s, rng):
    """The big round window: a ring of lilac stones, a teal frame with a star in the middle of its cross,
    the moonlit forest outside, star curtains and a deep sill."""
    wx, wy, wr = WINDOW
    cx, cy, r = X(wx), Y(wy), wr * 100
    kit.stone_ring(s, cx, cy, r + 32, 42, rng, None, LILAC_STONES)
    s.add(circle(cx, cy, r + 12, "#A99BB5", "o"), (cx - r - 16, cy - r - 16, cx + r + 16, cy + r + 16))
    reveal = s.linear("wreveal", [(0, "#8E809A"), (0.5, "#C6B8CC"), (1, "#E6DCE8")], 0, 0, 1, 1)
    s.add(circle(cx, cy, r + 8, reveal), (cx - r - 10, cy - r - 10, cx + r + 10, cy + r + 10))
    gr = r - 16
    view = Sheet()
    moon_forest_view(view, cx - gr, cy - gr, cx + gr, cy + gr, rng)
    d = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - gr), n(cy), n(gr), n(gr), n(2 * gr), n(gr), n(gr), n(-2 * gr))
    kit.clipped(s, view, d, (cx - gr, cy - gr, cx + gr, cy + gr))
    ring = ("M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - r), n(cy), n(r), n(r), n(2 * r), n(r), n(r), n(-2 * r)) +
            "M%s,%sa%s,%s 0 1 1 %s,0a%s,%s 0 1 1 %s,0Z" % (n(cx - gr), n(cy), n(gr), n(gr), n(2 * gr), n(gr), n(gr), n(-2 * gr)))
    frame = TEAL
    cross = "M%s,%sV%sM%s,%sH%s" % (n(cx), n(cy - gr), n(cy + gr), n(cx - gr), n(cy), n(cx + gr))
    parts = [path(ring, dgrad(s, lighten(frame, 0.3), frame), "o", ' fill-rule="evenodd"'),
             line_path(cross, OUT, 14), line_path(cross, lighten(frame, 0.1), 8),
             circle(cx, cy, 22, "#F4C95D", "o"), star(cx, cy, 15, "#FFF3C0", None),
             line_path("M%s,%sA%s,%s 0 0 1 %s,%s" % (n(cx - r + 8), n(cy - 10), n(r - 8), n(r - 8), n(cx - 10), n(cy - r + 8)),
                       lighten(frame, 0.5), 4),
             line_path("M%s,%sq%s,%s %s,%s" % (n(cx - gr * 0.72), n(cy - gr * 0.22), n(gr * 0.1), n(-gr * 0.35),
                                               n(gr * 0.45), n(-gr * 0.5)), "#FFFFFF", 5, 0.6)]
    s.add(group(parts), (cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6))
    star_curtains(s, cx, cy - r - 44, 2 * r, 2 * r + 40, PLUM)
    sy = cy + r + 28
    parts = []
    kit.board(parts, s, cx - r - 56, cx + r + 56, sy, 16, 24, "#B58A6A")
    s.add(group(parts), (cx - r - 62, sy - 6, cx + r + 62, sy + 46))


# --- the floor ---------------------------------------------------------------------------------

BOARDS = ["#C08A5E", "#B67F56", "#C9966A", "#BC8658", "#B27B50"]


def floor_sheet():
    """Boards that are not quite straight (each row wavers a little), rugs and pools of light."""
    s = Sheet()
    rng = random.Random(11)
    rows = kit.floor_rows(WALL_BASE, FLOOR_BOTTOM)
    for ri, (ytop, ybot) in enumerate(rows):
        top, bot = Y(ytop), Y(ybot)
        shade = max(0.0, 0.16 - ri * 0.07) + max(0.0, (0.4 - ytop) / 3.3) * 0.16
        x = -HALF - 0.3 - rng.uniform(0, 3)
        while x < HALF + 0.3:
            length = rng.uniform(2.4, 4.8)
            a, b = X(x), X(x + length)
            col = darken(rng.choice(BOARDS), shade)
            s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(a), n(top), n(b - a + 1), n(bot - top + 1), col),
                  (a, top, b, bot))
            lean = rng.uniform(-5, 5)
            details = [line_path("M%s,%sL%s,%s" % (n(b + lean * 0.5), n(top + 1), n(b - lean * 0.5), n(bot - 1)), "#7E5238", 2.5)]
            if rng.random() < 0.55:
                details.append(circle(b - 12, (top + bot) / 2, 2.5, "#7E5238"))
            g = ""
            for _ in range(rng.randint(0, 2)):
                gy = rng.uniform(top + 6, bot - 6)
                ga = rng.uniform(a + 30, b - 120)
                gl = rng.uniform(60, 160)
                g += "M%s,%sq%s,%s %s,0" % (n(ga), n(gy), n(gl / 2), n(rng.uniform(-6, 6)), n(gl))
            if g:
                details.append(line_path(g, darken(col, 0.14), 2))
            if rng.random() < 0.12:
                kx, ky = rng.uniform(a + 40, b - 40), (top + bot) / 2
                details.append(ellipse(kx, ky, 9, 5, darken(col, 0.2)))
                details.append(line_path("M%s,%sq14,-8 28,0q-14,8 -28,0" % (n(kx - 14), n(ky)), darken(col, 0.16), 2))
            s.add(group(details), (a, top, b + 8, bot))
            x += length
        for a, b in seg_spans(-HALF - 0.3, HALF + 0.3):
            wobble = lambda x, ri=ri: ybot + 0.012 * math.sin(x * 0.9 + ri)
            s.add(line_path(curve_d(a, b, wobble, 0.5), "#7E5238", 3) +
                  line_path("M%s,%sH%s" % (n(X(a)), n(top + 4), n(X(b))), darken("#D9A476", shade), 2),
                  (X(a), top, X(b), bot + 4))
    light_pools(s)
    rugs(s)
    thresholds(s)
    s.add(line_path("M%s,%sH%s" % (n(X(-HALF - 0.3)), n(Y(WALL_BASE)), n(X(HALF + 0.3))), OUT, 4),
          (X(-HALF - 0.3), Y(WALL_BASE) - 4, X(HALF + 0.3), Y(WALL_BASE) + 4))
    return s


def light_pools(s):
    """Moonlight from the round window and the warm glow of the cauldron's fire on the boards."""
    moonlight = s.radial("moonpool", [(0, "#F4ECFF", 0.5), (1, "#F4ECFF", 0)])
    wx, _, r = WINDOW
    s.add(ellipse(X(wx), Y(3.0), r * 170, 46, moonlight), (X(wx) - r * 170, Y(3.0) - 46, X(wx) + r * 170, Y(3.0) + 46))
    fire = s.radial("firepool", [(0, "#FFC46A", 0.34), (1, "#FFC46A", 0)])
    s.add(ellipse(X(CAULDRON_X), Y(2.6), 330, 90, fire), (X(CAULDRON_X) - 330, Y(2.6) - 90, X(CAULDRON_X) + 330, Y(2.6) + 90))
    magic = s.radial("magicpool", [(0, "#FFE9A8", 0.4), (1, "#FFE9A8", 0)])
    mx = X(MAGIC_DOOR["x"])
    s.add(ellipse(mx, Y(3.0), 230, 50, magic), (mx - 230, Y(3.0) - 50, mx + 230, Y(3.0) + 50))


def rugs(s):
    # a big oval rug under the workbench: plum with a teal border, stars and moons
    cx, cy = X(WINDOW[0]), Y(1.15)
    rx, ry = 470, 112
    parts = [ellipse(cx + 8, cy + 10, rx, ry, "#3A2418", None, ' opacity="0.16"'),
             ellipse(cx, cy, rx, ry, "#F4C95D", "o"),
             ellipse(cx, cy, rx - 14, ry - 10, TEAL),
             ellipse(cx, cy, rx - 40, ry - 26, "none", None, ' stroke="#8FD3C8" stroke-width="3" stroke-dasharray="12 10"'),
             ellipse(cx, cy, rx - 56, ry - 34, PLUM)]
    for k in range(11):
        a = k * math.tau / 11
        sx, sy = cx + math.cos(a) * (rx - 120), cy + math.sin(a) * (ry - 56)
        parts.append(star(sx, sy, 12, "#F4C95D", None) if k % 2 else wk.moon(sx, sy, 11, "#FFF3C0", None))
    parts.append(wk.moon(cx - 30, cy, 34, "#F4C95D", None) + star(cx + 34, cy - 8, 18, "#FFF3C0", None))
    parts.append(ellipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.3, ry * 0.16, "#FFFFFF", None, ' opacity="0.1"'))
    s.add(group(parts), (cx - rx - 6, cy - ry - 6, cx + rx + 14, cy + ry + 14))
    # a rainbow half-moon rug in front of the magic door
    cx, cy = X(MAGIC_DOOR["x"]), Y(2.3)
    parts = [path("M%s,%sA240,70 0 0 1 %s,%sZ" % (n(cx - 232), n(cy + 12), n(cx + 248), n(cy + 12)), "#3A2418", None, ' opacity="0.16"')]
    for k, col in enumerate(("#E98BA6", "#F4C95D", "#8FD3C8", "#B995D1")):
        rx, ry = 240 - k * 46, 70 - k * 14
        parts.append(path("M%s,%sA%s,%s 0 0 1 %s,%sZ" % (n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy)), col, "o" if k == 0 else "t"))
    fringe = "".join("M%s,%sv12" % (n(cx - 226 + j * 22), n(cy + 2)) for j in range(21))
    parts.insert(1, line_path(fringe, "#F6E7C8", 3))
    s.add(group(parts), (cx - 244, cy - 76, cx + 252, cy + 18))
    # a round rag rug in front of the cauldron and the potion shelf
    cx, cy = X(-17.6), Y(0.55)
    rings = ["#E98BA6", "#F6E7C8", "#8FD3C8", "#F4C95D", "#B995D1", "#F6E7C8"]
    parts = [ellipse(cx + 8, cy + 10, 300, 72, "#3A2418", None, ' opacity="0.16"')]
    for k, col in enumerate(rings):
        t = 1 - k * 0.15
        parts.append(ellipse(cx, cy, 300 * t, 72 * t, col, "o" if k == 0 else None,
                             '' if k == 0 else ' stroke="%s" stroke-width="2" stroke-dasharray="10 8"' % darken(col, 0.2)))
    s.add(group(parts), (cx - 306, cy - 78, cx + 310, cy + 84))
    # the doormat, with a moon
    cx, cy = X(DOOR["x"]), Y(2.95)
    s.add(path(rrect_d(cx - 120, cy - 26, 240, 52, 10), "#C9A26B", "o") +
          path(rrect_d(cx - 104, cy - 16, 208, 32, 6), "none", None, ' stroke="#9C6B3F" stroke-width="3"') +
          wk.moon(cx, cy, 13, "#9C6B3F", None) + star(cx - 50, cy, 8, "#9C6B3F", None) + star(cx + 50, cy, 8, "#9C6B3F", None),
          (cx - 124, cy - 30, cx + 124, cy + 30))
    # a small round rug for the cat's basket
    cx, cy = X(CAT_BASKET_X), Y(2.35)
    s.add(ellipse(cx + 6, cy + 8, 150, 40, "#3A2418", None, ' opacity="0.16"') + ellipse(cx, cy, 150, 40, "#E98BA6", "o") +
          ellipse(cx, cy, 124, 30, "none", None, ' stroke="#FFF6E6" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"'),
          (cx - 154, cy - 44, cx + 160, cy + 50))


def thresholds(s):
    """The stone sill of the front door and the round step before the magic door."""
    cx, by = X(DOOR["x"]), Y(WALL_BASE)
    w = DOOR["w"] * 100
    s.add(path(poly_d([(cx - w / 2 - 20, by), (cx + w / 2 + 20, by), (cx + w / 2 + 34, by + 22), (cx - w / 2 - 34, by + 22)]),
               "#C3B5CF", "o"), (cx - w / 2 - 40, by - 4, cx + w / 2 + 40, by + 26))
    cx = X(MAGIC_DOOR["x"])
    s.add(path("M%s,%sH%sQ%s,%s %s,%sH%sQ%s,%s %s,%sZ" % (n(cx - 130), n(by), n(cx + 130), n(cx + 160), n(by + 4), n(cx + 150), n(by + 26),
                                                         n(cx - 150), n(cx - 160), n(by + 4), n(cx - 130), n(by)), "#C3B5CF", "o") +
          line_path("M%s,%sH%s" % (n(cx - 120), n(by + 8), n(cx + 110)), "#EEE6F0", 3), (cx - 166, by - 4, cx + 166, by + 30))
