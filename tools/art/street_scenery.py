"""Everything that stands along the long street, place by place."""

import math
import random

from svgkit import (INNER, OUT, X, Y, Sheet, blob, circle, darken, ellipse, group, lighten, line_path, mix, n,
                    path, poly_d, rrect_d, shadow, smooth_d)
import scenery_kit as kit
from scenery_kit import dgrad, window
import street_buildings as bld
from street_plan import DOORS, MARKET, POND, floor_top

DOOR_FILES = {"witch_house": "door_witch.svg", "dwarf_house": "door_dwarf.svg"}
BASE = 3.32  # ground line of the scenery behind the street (hidden under the ground's back edge)


# --- small landmarks --------------------------------------------------------------------------


def birch(s, x, base, h, rng):
    cx, by = X(x), Y(base)
    hp = h * 100
    kit.shadow(s, cx + 8, by, 60, 12)
    parts = [path(rrect_d(cx - 14, by - hp * 0.8, 28, hp * 0.8 + 4, 12), "#F6F0E2", "o")]
    for k in range(7):
        yy = by - 30 - k * hp * 0.11 - rng.uniform(0, 10)
        parts.append(path(rrect_d(cx - 14 + rng.choice([0, 8]), yy, rng.uniform(10, 18), 6, 3), "#5B5048", None))
    s.add(group(parts), (cx - 20, by - hp, cx + 20, by + 4))
    circles = []
    for k in range(6):
        circles.append((cx + rng.uniform(-60, 60), by - hp * 0.78 + rng.uniform(-hp * 0.18, hp * 0.12), rng.uniform(42, 62)))
    blob(s, circles, "#6E9F4C", "#9CC76A", "#C9E394", detail="#5E8A3E", rng=rng)


def willow(s, x, base, rng):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 20, by, 240, 22)
    kit.trunk(s, cx, by, 380, 40)
    circles = [(cx + rng.uniform(-170, 170), by - 470 + rng.uniform(-60, 40), rng.uniform(80, 110)) for _ in range(7)]
    blob(s, circles, "#6E9F4C", "#8DBB5C", "#B7D77A", outline=OUT)
    strands = ""
    for k in range(26):
        sx = cx - 250 + k * 20
        sy = by - 470 + abs(k - 13) * 10
        strands += "M%s,%sq%s,%s %s,%s" % (n(sx), n(sy), n(rng.uniform(-10, 10)), n(120), n(rng.uniform(-16, 16)),
                                          n(rng.uniform(200, 330) - abs(k - 13) * 14))
    s.add(line_path(strands, OUT, 11) + line_path(strands, "#7FAF55", 6) + line_path(strands, "#B7D77A", 2, None,
                                                                                     ' transform="translate(-2,0)"'),
          (cx - 280, by - 500, cx + 280, by - 40))


def windmill(s, x, base, rng):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 30, by, 250, 26)
    body = poly_d([(cx - 170, by), (cx - 110, by - 420), (cx + 110, by - 420), (cx + 170, by)])
    s.add(path(body, dgrad(s, "#FFF6E2", "#EDDDBE"), "o"), (cx - 180, by - 430, cx + 180, by + 4))
    s.add(line_path("M%s,%sh%sM%s,%sh%s" % (n(cx - 160), n(by - 60), n(320), n(cx - 140), n(by - 230), n(280)), "#D8C6A4", 3),
          (cx - 170, by - 240, cx + 170, by - 50))
    s.add(path(poly_d([(cx - 140, by - 420), (cx, by - 580), (cx + 140, by - 420)]), dgrad(s, "#E98B6E", "#C4623F"), "o"),
          (cx - 150, by - 590, cx + 150, by - 410))
    kit.plank_door(s, cx, by - 6, 100, 170, col="#9C6B3F")
    window(s, cx, by - 300, 70, 80, arch=True)
    hub = (cx, by - 460)
    parts = []
    for k in range(4):
        a = math.radians(35 + 90 * k)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        p0 = (hub[0] + ux * 40, hub[1] + uy * 40)
        p1 = (hub[0] + ux * 310, hub[1] + uy * 310)
        sail = poly_d([(p0[0] + vx * 10, p0[1] + vy * 10), (p1[0] + vx * 10, p1[1] + vy * 10),
                       (p1[0] + vx * 80, p1[1] + vy * 80), (p0[0] + ux * 60 + vx * 80, p0[1] + uy * 60 + vy * 80)])
        parts.append(path(sail, "#FFF9EE", "o"))
        lat = ""
        for t in (0.3, 0.5, 0.7, 0.9):
            q = (hub[0] + ux * 310 * t, hub[1] + uy * 310 * t)
            lat += "M%s,%sl%s,%s" % (n(q[0] + vx * 10), n(q[1] + vy * 10), n(vx * 70), n(vy * 70))
        lat += "M%s,%sL%s,%s" % (n(p0[0] + vx * 45), n(p0[1] + vy * 45), n(p1[0] + vx * 45), n(p1[1] + vy * 45))
        parts.append(line_path(lat, "#C9B38F", 2.5))
        parts.append(line_path("M%s,%sL%s,%s" % (n(hub[0]), n(hub[1]), n(p1[0]), n(p1[1])), OUT, 16))
        parts.append(line_path("M%s,%sL%s,%s" % (n(hub[0]), n(hub[1]), n(p1[0]), n(p1[1])), "#C28A55", 9))
    parts.append(circle(hub[0], hub[1], 30, "#9C6B3F", "o"))
    parts.append(circle(hub[0] - 8, hub[1] - 8, 9, "#E2B07A"))
    s.add(group(parts), (cx - 360, by - 820, cx + 360, by - 100))


def well(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 10, by, 130, 16)
    stones = ""
    for row in range(3):
        for k in range(5):
            stones += rrect_d(cx - 110 + k * 44 + (row % 2) * 22 - 10, by - 40 - row * 38, 40, 34, 12)
    s.add(path(rrect_d(cx - 120, by - 130, 240, 130, 14), "#A99D8E", "o") +
          path(stones, "#D8CFC0", None, ' stroke="%s" stroke-width="2"' % INNER) +
          path(rrect_d(cx - 130, by - 150, 260, 30, 12), "#BFB3A1", "o") +
          ellipse(cx, by - 140, 110, 10, "#5B5048"), (cx - 140, by - 160, cx + 140, by + 4))
    s.add(path(rrect_d(cx - 110, by - 360, 20, 220, 6), "#9C6B3F", "o") + path(rrect_d(cx + 90, by - 360, 20, 220, 6), "#9C6B3F", "o") +
          path(poly_d([(cx - 170, by - 330), (cx, by - 440), (cx + 170, by - 330)]), dgrad(s, "#E98B6E", "#C4623F"), "o") +
          line_path("M%s,%sH%s" % (n(cx - 100), n(by - 300), n(cx + 100)), OUT, 10) +
          line_path("M%s,%sV%s" % (n(cx), n(by - 300), n(by - 230)), "#6E4B3A", 3) +
          path(poly_d([(cx - 26, by - 232), (cx + 26, by - 232), (cx + 20, by - 180), (cx - 20, by - 180)]), "#C28A55", "o"),
          (cx - 180, by - 450, cx + 180, by - 140))


def haystack(s, x, base, w):
    cx, by = X(x), Y(base)
    wp = w * 100
    kit.shadow(s, cx + 10, by, wp * 0.6, 14)
    d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - wp / 2), n(by), n(cx - wp * 0.55), n(by - wp * 1.2), n(cx), n(by - wp * 1.05),
                                            n(cx + wp * 0.55), n(by - wp * 1.2), n(cx + wp / 2), n(by))
    strokes = "".join("M%s,%sq%s,%s %s,%s" % (n(cx + k * wp * 0.12), n(by - 10), n(4), n(-wp * 0.3), n(k * 6), n(-wp * 0.5))
                      for k in range(-3, 4))
    s.add(path(d, dgrad(s, "#F8DC8A", "#E2B35A"), "o") + line_path(strokes, "#C9953F", 3), (cx - wp * 0.6, by - wp * 1.1, cx + wp * 0.6, by + 4))


def scarecrow(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 8, by, 50, 10)
    parts = [path(rrect_d(cx - 9, by - 300, 18, 300, 6), "#9C6B3F", "o"),
             path(rrect_d(cx - 130, by - 236, 260, 16, 6), "#9C6B3F", "o"),
             path(poly_d([(cx - 70, by - 240), (cx + 70, by - 240), (cx + 60, by - 110), (cx - 60, by - 110)]), "#3E63B6", "o"),
             path(poly_d([(cx - 70, by - 240), (cx - 130, by - 226), (cx - 126, by - 200), (cx - 60, by - 206)]), "#D9483B", "o"),
             path(poly_d([(cx + 70, by - 240), (cx + 130, by - 226), (cx + 126, by - 200), (cx + 60, by - 206)]), "#D9483B", "o"),
             path(rrect_d(cx - 20, by - 200, 40, 36, 6), "#F4C95D", "o"),
             circle(cx, by - 290, 48, "#F1D9A6", "o"),
             circle(cx - 16, by - 296, 6, OUT), circle(cx + 16, by - 296, 6, OUT),
             line_path("M%s,%sq16,12 32,0" % (n(cx - 16), n(by - 274)), OUT, 3),
             circle(cx - 28, by - 280, 7, "#F2A7A0"), circle(cx + 28, by - 280, 7, "#F2A7A0"),
             path("M%s,%sh160l-30,-20q-30,-70 -50,-70q-20,0 -50,70Z" % (n(cx - 80), n(by - 322)), "#C28A55", "o"),
             line_path("M%s,%sh90" % (n(cx - 45), n(by - 345)), "#D9483B", 8),
             line_path("M%s,%sl-14,14m8,-14l-6,18M%s,%sl14,14m-8,-14l6,18" % (n(cx - 126), n(by - 214), n(cx + 126), n(by - 214)),
                       "#E2B07A", 3)]
    s.add(group(parts), (cx - 140, by - 420, cx + 140, by + 4))
    # a little bird on the arm
    bx, byy = cx + 100, by - 238
    s.add(ellipse(bx, byy - 16, 18, 14, "#8FA8E8", "t") + circle(bx + 12, byy - 30, 10, "#8FA8E8", "t") +
          circle(bx + 15, byy - 32, 2.5, OUT) + path("M%s,%sl10,3l-10,4Z" % (n(bx + 21), n(byy - 31)), "#F4C95D", None),
          (bx - 24, byy - 44, bx + 36, byy))


def greenhouse(s, x, base, rng):
    cx, by = X(x), Y(base)
    w, h = 520, 300
    kit.shadow(s, cx + 20, by, 300, 20)
    frame = "#F6F0E2"
    body = poly_d([(cx - w / 2, by), (cx - w / 2, by - h), (cx, by - h - 150), (cx + w / 2, by - h), (cx + w / 2, by)])
    s.add(path(body, s.linear("ghglass", [(0, "#E6F6F8", 0.95), (1, "#B9E0EA", 0.9)], 0, 0, 0.4, 1), "o"),
          (cx - w / 2 - 4, by - h - 160, cx + w / 2 + 4, by + 4))
    cl = kit.clip(s, body)
    plants = []
    for k in range(7):
        px = cx - w / 2 + 40 + k * 72
        plants.append(circle(px, by - 90 - (k % 2) * 20, 36, rng.choice(["#6E9F4C", "#7FAF55"]), "t"))
        plants.append(circle(px + 10, by - 100, 10, rng.choice(["#D9483B", "#F4C95D", "#E98BA6"]), "t"))
    s.add(group(plants, cl), (cx - w / 2, by - h, cx + w / 2, by))
    bars = ""
    for k in range(1, 6):
        bars += "M%s,%sV%s" % (n(cx - w / 2 + k * w / 6), n(by), n(by - h - 150 * (1 - abs(k - 3) / 3)))
    bars += "M%s,%sH%s" % (n(cx - w / 2), n(by - h * 0.5), n(cx + w / 2))
    s.add(line_path(bars, OUT, 12) + line_path(bars, frame, 6) +
          line_path("M%s,%sl40,-40M%s,%sl30,-30" % (n(cx - 200), n(by - 180), n(cx + 60), n(by - 250)), "#FFFFFF", 5, None,
                    ' opacity="0.9"') +
          path(rrect_d(cx - w / 2, by - 50, w, 50, 6), "#C28A55", "o"),
          (cx - w / 2 - 10, by - h - 160, cx + w / 2 + 10, by + 4))


def beehive(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 6, by, 70, 12)
    parts = [path(rrect_d(cx - 40, by - 60, 80, 60, 6), "#9C6B3F", "o")]
    for k in range(4):
        ww = 110 - abs(k - 1.2) * 22
        parts.append(ellipse(cx, by - 80 - k * 38, ww / 2, 24, "#F4C95D", "o"))
    parts.append(path(arch_d(cx, by - 70, 30, 34), "#6E4B3A", None))
    for bx, bby in ((cx + 70, by - 200), (cx - 60, by - 230), (cx + 30, by - 260)):
        parts.append(ellipse(bx, bby, 11, 8, "#F4C95D", "t") + line_path("M%s,%sv14M%s,%sv14" % (n(bx - 3), n(bby - 7), n(bx + 4), n(bby - 7)), OUT, 2.5) +
                     ellipse(bx - 4, bby - 11, 7, 5, "#FFFFFF", "t", ' opacity="0.85"'))
    s.add(group(parts), (cx - 90, by - 280, cx + 90, by + 4))


def arch_d(cx, by, w, h):
    return bld.arch_d(cx, by, w, h)


def fountain(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 20, by, 330, 28)
    water = s.linear("ftwater", [(0, "#CFEFF8"), (1, "#7FC4E0")], 0, 0, 0, 1)
    parts = [path("M%s,%sq0,-110 300,-110q300,0 300,110Z" % (n(cx - 300), n(by)), dgrad(s, "#E4DCCD", "#BFB3A1"), "o")]
    stones = ""
    for k in range(9):
        stones += "M%s,%sv-%s" % (n(cx - 260 + k * 65), n(by - 6), n(90 - abs(k - 4) * 10))
    parts.append(line_path(stones, "#A99D8E", 2.5))
    parts.append(ellipse(cx, by - 108, 300, 26, "#BFB3A1", "o"))
    parts.append(ellipse(cx, by - 108, 270, 16, water))
    parts.append(path(rrect_d(cx - 36, by - 280, 72, 180, 12), dgrad(s, "#E4DCCD", "#BFB3A1"), "o"))
    parts.append(path("M%s,%sq0,-50 140,-50q140,0 140,50Z" % (n(cx - 140), n(by - 250)), dgrad(s, "#E4DCCD", "#BFB3A1"), "o"))
    parts.append(ellipse(cx, by - 300, 140, 16, "#BFB3A1", "o"))
    parts.append(ellipse(cx, by - 300, 120, 9, water))
    # water arcs falling from the top bowl and the little fish spout
    arcs = ""
    for side in (-1, 1):
        arcs += "M%s,%sq%s,%s %s,%s" % (n(cx + side * 20), n(by - 420), n(side * 80), n(-30), n(side * 120), n(110))
        arcs += "M%s,%sq%s,%s %s,%s" % (n(cx + side * 120), n(by - 300), n(side * 80), n(10), n(side * 130), n(190))
    parts.append(line_path(arcs, "#5FA7C9", 12))
    parts.append(line_path(arcs, "#D6F1FA", 6))
    parts.append(path("M%s,%sq40,-70 0,-130q-40,60 0,130Z" % (n(cx), n(by - 310)), "#F2A04A", "o"))
    parts.append(circle(cx - 6, by - 400, 6, OUT))
    parts.append(path("M%s,%sl-26,-30l52,0Z" % (n(cx), n(by - 440)), "#F2A04A", "o"))
    for dx, dy in ((-230, -130), (200, -126), (-110, -310), (100, -314)):
        parts.append(circle(cx + dx, by + dy, 9, "#FFFFFF", None, ' opacity="0.85"'))
    s.add(group(parts), (cx - 320, by - 490, cx + 320, by + 4))


def clock_tower(s, x, base, rng):
    cx, by = X(x), Y(base)
    w = 300
    top = by - 600
    s.add(path(rrect_d(cx - w / 2, top, w, by - top, 6), dgrad(s, "#FFF3E0", "#F2DDBA"), "o"), (cx - w / 2 - 4, top - 4, cx + w / 2 + 4, by + 4))
    bricks = ""
    for k in range(8):
        yy = top + 40 + k * 60
        bricks += "M%s,%sh40M%s,%sh30" % (n(cx - w / 2 + 20 + (k % 2) * 40), n(yy), n(cx + w / 2 - 70 - (k % 2) * 30), n(yy + 24))
    s.add(line_path(bricks, "#D8C6A4", 3), (cx - w / 2, top, cx + w / 2, by))
    s.add(path(rrect_d(cx - w / 2 - 16, top - 10, w + 32, 30, 8), "#C4623F", "o"), (cx - w / 2 - 20, top - 14, cx + w / 2 + 20, top + 24))
    roof = poly_d([(cx - w / 2 - 30, top - 6), (cx, top - 150), (cx + w / 2 + 30, top - 6)])
    s.add(path(roof, dgrad(s, "#5D86D4", "#3E63B6"), "o"), (cx - w / 2 - 34, top - 156, cx + w / 2 + 34, top))
    roof_tiles(s, roof, cx - w / 2 - 30, cx + w / 2 + 30, top - 150, top, "#3E63B6", row=26, scallop=30)
    s.add(circle(cx, top - 156, 10, "#F4C95D", "t"), (cx - 14, top - 170, cx + 14, top - 140))
    # the clock, with hands at a friendly ten to two
    ccy = top + 100
    s.add(circle(cx, ccy, 86, "#C28A55", "o") + circle(cx, ccy, 70, "#FFF9EE", "o") +
          "".join(circle(cx + math.cos(k * math.pi / 6) * 56, ccy + math.sin(k * math.pi / 6) * 56, 5, OUT) for k in range(12)) +
          line_path("M%s,%sl-30,-22M%s,%sl36,-28" % (n(cx), n(ccy), n(cx), n(ccy)), OUT, 7) + circle(cx, ccy, 8, "#D9483B", "t"),
          (cx - 92, ccy - 92, cx + 92, ccy + 92))
    window(s, cx, top + 300, 90, 130, arch=True, lit=False, shutters=None)
    s.add(path(rrect_d(cx - 90, top + 380, 180, 20, 6), "#9C6B3F", "o"), (cx - 94, top + 376, cx + 94, top + 404))


def roof_tiles(s, d, x0, x1, y0, y1, col, row=30, scallop=36):
    kit.roof_tiles(s, d, x0, x1, y0, y1, col, row, scallop)


def stall(s, x, base, awning, goods, rng):
    """A market stall with a striped awning and a counter of goods."""
    cx, by = X(x), Y(base)
    w = 380
    kit.shadow(s, cx + 16, by, 230, 18)
    parts = [path(rrect_d(cx - w / 2 + 10, by - 420, 20, 420, 6), "#9C6B3F", "o"),
             path(rrect_d(cx + w / 2 - 30, by - 420, 20, 420, 6), "#9C6B3F", "o")]
    # counter with a visible top
    parts.append(path(rrect_d(cx - w / 2, by - 150, w, 150, 8), dgrad(s, "#E2B07A", "#C28A55"), "o"))
    parts.append(line_path("M%s,%sH%sM%s,%sH%s" % (n(cx - w / 2 + 10), n(by - 100), n(cx + w / 2 - 10), n(cx - w / 2 + 10),
                                                   n(by - 50), n(cx + w / 2 - 10)), "#9C6B3F", 2.5))
    parts.append(path(rrect_d(cx - w / 2 - 14, by - 166, w + 28, 26, 8), "#E2B07A", "o"))
    s.add(group(parts), (cx - w / 2 - 20, by - 430, cx + w / 2 + 20, by + 4))
    goods(s, cx, by - 166, w, rng)
    # awning
    top = by - 470
    stripes = []
    k = 0
    x0 = cx - w / 2 - 40
    sw = (w + 80) / 7
    d_all = poly_d([(cx - w / 2 - 20, top - 50), (cx + w / 2 + 20, top - 50), (cx + w / 2 + 40, top + 60), (cx - w / 2 - 40, top + 60)])
    for k in range(7):
        a = x0 + k * sw
        stripes.append(path(poly_d([(a + 20 - k * 40 / 7 + k * 40 / 7, top - 50), (a + sw + 20 - (k + 1) * 40 / 7 + (k + 1) * 40 / 7, top - 50),
                                    (a + sw, top + 60), (a, top + 60)]), awning[k % 2], None))
    cl = kit.clip(s, d_all)
    s.add(group(stripes, cl) + path(d_all, "none", "o"), (cx - w / 2 - 50, top - 60, cx + w / 2 + 50, top + 70))
    scal = "M%s,%s" % (n(x0), n(top + 58))
    for k in range(7):
        scal += "a%s,%s 0 0 0 %s,0" % (n(sw / 2), n(26), n(sw))
    scal += "Z"
    sc = []
    for k in range(7):
        a = x0 + k * sw
        sc.append(path("M%s,%sa%s,26 0 0 0 %s,0Z" % (n(a), n(top + 58), n(sw / 2), n(sw)), awning[k % 2], "o"))
    s.add(group(sc), (x0 - 6, top + 50, x0 + sw * 7 + 6, top + 90))


def goods_fruit(s, cx, top, w, rng):
    for bx, col in ((cx - 110, "#D9483B"), (cx, "#F4C95D"), (cx + 110, "#7FAF55")):
        s.add(path(rrect_d(bx - 50, top - 50, 100, 52, 6), "#C28A55", "o") +
              line_path("M%s,%sh90" % (n(bx - 45), n(top - 26)), "#9C6B3F", 2.5), (bx - 56, top - 56, bx + 56, top + 4))
        for k in range(5):
            fx = bx - 36 + k * 18
            fy = top - 56 - (k % 2) * 10
            s.add(circle(fx, fy, 17, col, "t") + circle(fx - 5, fy - 5, 5, lighten(col, 0.6)),
                  (fx - 20, fy - 20, fx + 20, fy + 20))


def goods_bread(s, cx, top, w, rng):
    for k in range(4):
        bx = cx - 130 + k * 86
        s.add(ellipse(bx, top - 26, 40, 26, "#D9A05B", "o") +
              line_path("M%s,%sl10,-14m12,14l10,-14m12,14l10,-14" % (n(bx - 28), n(top - 20)), "#A8743A", 3) +
              ellipse(bx - 12, top - 38, 12, 6, "#F0C98A"), (bx - 46, top - 56, bx + 46, top + 4))
    # a pretzel on a stick
    s.add(line_path("M%s,%sv-120" % (n(cx + 170), n(top)), OUT, 10) + line_path("M%s,%sv-120" % (n(cx + 170), n(top)), "#9C6B3F", 5),
          (cx + 160, top - 130, cx + 180, top))
    pretzel(s, cx + 170, top - 150, 0.8)


def pretzel(s, cx, cy, k):
    d = "M%s,%sL%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sL%s,%s" % (
        n(cx - 26 * k), n(cy + 40 * k), n(cx + 14 * k), n(cy - 6 * k),
        n(cx + 40 * k), n(cy - 40 * k), n(cx + 70 * k), n(cy - 10 * k), n(cx + 50 * k), n(cy + 20 * k),
        n(cx + 30 * k), n(cy + 46 * k), n(cx - 30 * k), n(cy + 46 * k), n(cx - 50 * k), n(cy + 20 * k),
        n(cx - 70 * k), n(cy - 10 * k), n(cx - 40 * k), n(cy - 40 * k), n(cx - 14 * k), n(cy - 6 * k),
        n(cx + 26 * k), n(cy + 40 * k))
    s.add(line_path(d, OUT, 24 * k) + line_path(d, "#C9853F", 16 * k) +
          line_path(d, "#E8B070", 4 * k, None, ' transform="translate(%s,%s)"' % (n(-3 * k), n(-3 * k))) +
          "".join(circle(cx + dx * k, cy + dy * k, 2.5 * k, "#FFF6E8") for dx, dy in ((-40, -14), (36, -20), (0, 30), (-52, 14), (50, 8))),
          (cx - 90 * k, cy - 60 * k, cx + 90 * k, cy + 60 * k))


def goods_flowers(s, cx, top, w, rng):
    for k in range(4):
        bx = cx - 130 + k * 86
        s.add(path(poly_d([(bx - 30, top - 60), (bx + 30, top - 60), (bx + 22, top), (bx - 22, top)]), "#C4623F", "o"),
              (bx - 34, top - 64, bx + 34, top + 4))
        col = ["#D9483B", "#F4C95D", "#E98BA6", "#8FA8E8"][k]
        for j in range(4):
            fx = bx - 24 + j * 16
            fy = top - 80 - (j % 2) * 16
            s.add(line_path("M%s,%sL%s,%s" % (n(fx), n(fy), n(bx), n(top - 56)), "#4F7A3A", 3) +
                  circle(fx, fy, 12, col, "t") + circle(fx, fy, 4, "#F4B942"), (fx - 16, fy - 16, fx + 16, top - 50))


def bunting(s, x0, x1, y, sag, cols):
    a, b = X(x0), X(x1)
    yy = Y(y)
    mid = (a + b) / 2
    d = "M%s,%sQ%s,%s %s,%s" % (n(a), n(yy), n(mid), n(yy + sag * 200), n(b), n(yy))
    parts = [line_path(d, OUT, 3)]
    count = int((b - a) / 52)
    for k in range(1, count):
        t = k / count
        px = (1 - t) ** 2 * a + 2 * (1 - t) * t * mid + t * t * b
        py = (1 - t) ** 2 * yy + 2 * (1 - t) * t * (yy + sag * 200) + t * t * yy
        parts.append(path(poly_d([(px - 20, py), (px + 20, py), (px, py + 42)]), cols[k % len(cols)], "t"))
    s.add(group(parts), (a - 10, yy - 10, b + 10, yy + sag * 100 + 60))


def tree_house(s, x, base, rng):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 30, by, 300, 26)
    kit.trunk(s, cx, by, 560, 80)
    circles = [(cx + rng.uniform(-260, 260), by - 560 + rng.uniform(-90, 60), rng.uniform(100, 130)) for _ in range(8)]
    circles.append((cx, by - 600, 140))
    blob(s, circles, "#4F7A3A", "#6E9F4C", "#9CC76A", detail="#3C6130", rng=rng)
    hx, hy = cx + 40, by - 370
    s.add(path(rrect_d(hx - 200, hy, 400, 30, 6), "#9C6B3F", "o") +
          path(rrect_d(hx - 160, hy - 180, 320, 180, 6), dgrad(s, "#F2C98F", "#E2B07A"), "o") +
          line_path("".join("M%s,%sH%s" % (n(hx - 156), n(hy - 180 + k * 36), n(hx + 156)) for k in range(1, 5)), "#C28A55", 2.5) +
          path(poly_d([(hx - 200, hy - 170), (hx, hy - 290), (hx + 200, hy - 170)]), dgrad(s, "#E98B6E", "#D9483B"), "o") +
          path(arch_d(hx - 70, hy - 2, 80, 120), "#6E4B3A", "o"),
          (hx - 210, hy - 300, hx + 210, hy + 40))
    window(s, hx + 70, hy - 100, 70, 70)
    s.add(path("M%s,%sl60,-30v44l-60,26Z" % (n(hx + 150), n(hy - 300)), "#F4C95D", "t") +
          line_path("M%s,%sv-80" % (n(hx + 150), n(hy - 220)), OUT, 4), (hx + 140, hy - 340, hx + 220, hy - 210))
    # rope ladder
    lad = ""
    for k in range(8):
        lad += "M%s,%sh60" % (n(hx - 130), n(hy + 50 + k * 52))
    s.add(line_path("M%s,%sV%sM%s,%sV%s" % (n(hx - 130), n(hy + 20), n(by - 20), n(hx - 70), n(hy + 20), n(by - 20)), "#C28A55", 5) +
          line_path(lad, "#9C6B3F", 7), (hx - 140, hy + 10, hx - 60, by))


def swing_set(s, x, base):
    cx, by = X(x), Y(base)
    w, h = 560, 420
    kit.shadow(s, cx + 20, by, 300, 18)
    frame = ""
    for side in (-1, 1):
        frame += "M%s,%sL%s,%sL%s,%s" % (n(cx + side * (w / 2 + 40)), n(by), n(cx + side * w / 2), n(by - h),
                                        n(cx + side * (w / 2 - 40)), n(by))
    frame += "M%s,%sH%s" % (n(cx - w / 2 - 20), n(by - h), n(cx + w / 2 + 20))
    parts = [line_path(frame, OUT, 26), line_path(frame, "#3E63B6", 18), line_path(frame, "#7F9FE0", 5, None, ' transform="translate(-3,-3)"')]
    for sx, col in ((cx - 140, "#D9483B"), (cx + 130, "#F4C95D")):
        parts.append(line_path("M%s,%sV%sM%s,%sV%s" % (n(sx - 50), n(by - h), n(by - 110), n(sx + 50), n(by - h), n(by - 110)), "#6E4B3A", 4))
        parts.append(path(rrect_d(sx - 66, by - 120, 132, 24, 10), col, "o"))
    s.add(group(parts), (cx - w / 2 - 60, by - h - 20, cx + w / 2 + 60, by + 4))


def kiosk(s, x, base, rng):
    cx, by = X(x), Y(base)
    w = 360
    kit.shadow(s, cx + 20, by, 220, 20)
    s.add(path(rrect_d(cx - w / 2, by - 300, w, 300, 10), dgrad(s, "#FFF3E0", "#F6E7C8"), "o") +
          path(rrect_d(cx - w / 2 + 30, by - 260, w - 60, 110, 8), "#6E4B3A", "o") +
          path(rrect_d(cx - w / 2 - 10, by - 156, w + 20, 24, 8), "#E98BA6", "o"),
          (cx - w / 2 - 20, by - 310, cx + w / 2 + 20, by + 4))
    for k in range(5):
        sx = cx - w / 2 + k * w / 4
        col = ["#E98BA6", "#FFFFFF"][k % 2]
    d_roof = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - w / 2 - 40), n(by - 300), n(cx - w / 2), n(by - 440), n(cx), n(by - 460),
                                                 n(cx + w / 2), n(by - 440), n(cx + w / 2 + 40), n(by - 300))
    cl = kit.clip(s, d_roof)
    stripes = "".join(path(poly_d([(cx - 300 + k * 80, by - 300), (cx - 260 + k * 80, by - 300), (cx, by - 470), (cx - 10, by - 470)]),
                           "#FFFFFF", None) for k in range(0, 8, 2))
    s.add(path(d_roof, "#E98BA6", None) + group([stripes], cl) + path(d_roof, "none", "o"),
          (cx - w / 2 - 50, by - 470, cx + w / 2 + 50, by - 290))
    # a giant ice-cream cone on top
    ix, iy = cx, by - 470
    s.add(path(poly_d([(ix - 36, iy - 40), (ix + 36, iy - 40), (ix, iy + 30)]), "#E2B07A", "o") +
          line_path("M%s,%sl40,40M%s,%sl-40,40" % (n(ix - 30), n(iy - 36), n(ix + 30), n(iy - 36)), "#C28A55", 2.5) +
          circle(ix - 18, iy - 60, 28, "#F6E7C8", "o") + circle(ix + 18, iy - 62, 28, "#E98BA6", "o") +
          circle(ix, iy - 96, 26, "#A7D8B0", "o") + circle(ix, iy - 126, 9, "#D9483B", "t"),
          (ix - 50, iy - 140, ix + 50, iy + 36))
    for k, col in enumerate(("#E98BA6", "#A7D8B0", "#F4C95D", "#F6E7C8")):
        bx = cx - 110 + k * 72
        s.add(circle(bx, by - 196, 22, col, "t") + path(poly_d([(bx - 18, by - 186), (bx + 18, by - 186), (bx, by - 150)]), "#E2B07A", "t"),
              (bx - 26, by - 222, bx + 26, by - 146))


def climbing_frame(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 10, by, 230, 16)
    bars = ""
    for k in range(5):
        bars += "M%s,%sV%s" % (n(cx - 200 + k * 100), n(by), n(by - 300))
    for k in range(4):
        bars += "M%s,%sH%s" % (n(cx - 200), n(by - 60 - k * 75), n(cx + 200))
    s.add(line_path(bars, OUT, 20) + line_path(bars, "#D9483B", 12) +
          path(poly_d([(cx - 220, by - 300), (cx, by - 420), (cx + 220, by - 300)]), "#F4C95D", "o") +
          line_path("M%s,%sv-60" % (n(cx), n(by - 420)), OUT, 5) +
          path("M%s,%sl70,22l-70,22Z" % (n(cx), n(by - 484)), "#3E63B6", "t"),
          (cx - 240, by - 500, cx + 240, by + 4))


def mushroom_house(s, x, base, rng, cap="#D9483B"):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 16, by, 200, 20)
    stem = "M%s,%sQ%s,%s %s,%sH%sQ%s,%s %s,%sZ" % (n(cx - 150), n(by), n(cx - 130), n(by - 200), n(cx - 110), n(by - 330),
                                                 n(cx + 110), n(cx + 130), n(by - 200), n(cx + 150), n(by))
    s.add(path(stem, dgrad(s, "#FFF6E4", "#F0DEBE"), "o"), (cx - 160, by - 340, cx + 160, by + 4))
    kit.plank_door(s, cx - 20, by - 6, 90, 170, col="#7FAF55")
    window(s, cx + 80, by - 230, 56, 56, arch=True, lit=False)
    capd = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - 300), n(by - 300), n(cx - 280), n(by - 600), n(cx), n(by - 610),
                                                         n(cx + 280), n(by - 600), n(cx + 300), n(by - 300), n(cx), n(by - 270),
                                                         n(cx - 300), n(by - 300))
    s.add(path(capd, dgrad(s, lighten(cap, 0.35), cap), "o"), (cx - 310, by - 620, cx + 310, by - 260))
    for dx, dy, r in ((-170, -400, 40), (-40, -520, 46), (110, -450, 38), (220, -360, 26), (-250, -330, 22), (30, -360, 30)):
        s.add(ellipse(cx + dx, by + dy, r, r * 0.8, "#FFF6E8", "t"), (cx + dx - r - 4, by + dy - r, cx + dx + r + 4, by + dy + r))


def log_bench(s, x, base):
    cx, by = X(x), Y(base)
    kit.shadow(s, cx + 10, by, 170, 14)
    s.add(path(rrect_d(cx - 130, by - 60, 30, 60, 6), "#9C6B3F", "o") + path(rrect_d(cx + 100, by - 60, 30, 60, 6), "#9C6B3F", "o") +
          path(rrect_d(cx - 160, by - 100, 320, 50, 24), dgrad(s, "#E2B07A", "#C28A55"), "o") +
          ellipse(cx + 150, by - 75, 16, 24, "#E2B07A", "t") + line_path("M%s,%sq60,-6 120,0" % (n(cx - 110), n(by - 88)), "#E8C696", 4),
          (cx - 170, by - 110, cx + 170, by + 4))


def garden_shed(s, x, base, rng):
    kit.cottage(s, x, base, rng, w=4.2, wall_h=3.0, roof_h=1.6, wall="#C28A55", roof="#7FAF55", style="long", timber=False,
                door=True, door_col="#D9483B", shutters=None, box="#9C6B3F", chimney=False, windows=1, upper=False,
                roof_kind="shingle")
    cx, by = X(x), Y(base)
    # boards on the shed walls and tools hanging
    s.add(line_path("".join("M%s,%sV%s" % (n(cx - 210 + k * 40), n(by - 296), n(by - 40)) for k in range(1, 11)), "#9C6B3F", 2),
          (cx - 210, by - 300, cx + 210, by - 40))


# --- the ground's extra pieces (drawn into the ground sheet) ---------------------------------


def floor_extras(s, rng):
    pond(s, rng)
    garden_bed(s, rng)
    market_rings(s, rng)
    hopscotch(s, 160.6, 1.0)


def market_rings(s, rng):
    """Rings of warm paving stones round a sun in the middle of the market square."""
    cx, cy = X(MARKET["x"]), Y(MARKET["y"])
    ratio = MARKET["ry"] / MARKET["rx"]
    rx = 95
    s.add(ellipse(cx, cy, rx, rx * ratio, "#F4C95D", "o") + ellipse(cx - 24, cy - 4, 40, 6, "#FBE3A0"),
          (cx - rx - 6, cy - rx * ratio - 6, cx + rx + 6, cy + rx * ratio + 6))
    for k in range(12):
        a = k * math.tau / 12
        px, py = cx + math.cos(a) * rx * 1.35, cy + math.sin(a) * rx * 1.35 * ratio
        s.add(ellipse(px, py, 16, 6, "#F2A04A", "t"), (px - 20, py - 10, px + 20, py + 10))
    # two rings of red-brown stones round the edge of the square
    for inset, cols in ((12, ("#D99A7E", "#CF8E74", "#DDA588")), (44, ("#E3BBA0", "#E6C4A6"))):
        ax = MARKET["rx"] * 100 - inset
        ay = MARKET["ry"] * 100 - inset * 0.5
        steps = 720
        pts = [(cx + math.cos(k * math.tau / steps) * ax, cy + math.sin(k * math.tau / steps) * ay) for k in range(steps)]
        parts = []
        travelled = 0.0
        for k in range(steps):
            p0, p1 = pts[k], pts[(k + 1) % steps]
            seg = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
            travelled += seg
            if travelled >= 44:
                travelled = 0.0
                ang = math.degrees(math.atan2(p1[1] - p0[1], p1[0] - p0[0]))
                parts.append(ellipse(p0[0], p0[1], 20, 10, rng.choice(cols), None,
                                     ' stroke="#9A8570" stroke-width="2" transform="rotate(%s %s %s)"' % (n(ang), n(p0[0]), n(p0[1]))))
        s.add(group(parts), (cx - ax - 30, cy - ay - 30, cx + ax + 30, cy + ay + 30))


def hopscotch(s, x, y):
    """Chalk squares drawn on the path at the playground."""
    cx, cy = X(x), Y(y)
    chalk = ' stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round" opacity="0.85"'
    parts = []
    cells = [(0, 0), (1, 0), (2, -0.5), (2, 0.5), (3, 0), (4, -0.5), (4, 0.5), (5, 0)]
    colours = ["#F6B6C8", "#FBE3A0", "#BFE3F2", "#C9E394"]
    for k, (col, row) in enumerate(cells):
        px = cx + col * 76 - 190
        py = cy + row * 56 - 28
        parts.append(path(rrect_d(px, py, 72, 56, 6), colours[k % 4], None, ' opacity="0.55"'))
        parts.append(path(rrect_d(px, py, 72, 56, 6), "none", None, chalk))
        for d in range(k % 3 + 1):
            parts.append(circle(px + 22 + d * 14, py + 28, 4, "#FFFFFF", None, ' opacity="0.9"'))
    parts.append(path("M%s,%sa40,30 0 0 1 0,56" % (n(cx - 190 + 6 * 76), n(cy - 28)), "none", None, chalk))
    parts.append(star_path(cx - 250, cy, 20))
    s.add(group(parts), (cx - 280, cy - 100, cx + 320, cy + 100))


def star_path(cx, cy, r):
    return bld.star(cx, cy, r, "none", None).replace('fill="none"', 'fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.85"')


def pond(s, rng):
    x0, x1, yf, yb = POND["x0"], POND["x1"], POND["front"], POND["back"]
    pts = []
    for k in range(36):
        a = k / 36 * math.tau
        px = (x0 + x1) / 2 + math.cos(a) * (x1 - x0) / 2 * (1 + 0.03 * math.sin(a * 3 + 1))
        py = (yf + yb) / 2 - math.sin(a) * (yb - yf) / 2 * (1 + 0.05 * math.sin(a * 5))
        pts.append((X(px), Y(py)))
    d = smooth_d(pts)
    bb = (X(x0) - 60, Y(yb) - 40, X(x1) + 60, Y(yf) + 40)
    # a sandy bank with stones, then the water
    bank = smooth_d([(p[0] + (p[0] - X((x0 + x1) / 2)) * 0.03, p[1] + (p[1] - Y((yf + yb) / 2)) * 0.25) for p in pts])
    s.add(path(bank, "#E8D3A2", "o"), bb)
    water = s.linear("pondwater", [(0, "#BFE8F2"), (0.35, "#8FD0E6"), (1, "#5FAFD3")], 0, 0, 0, 1)
    s.add(path(d, water, "o"), bb)
    cl = kit.clip(s, d)
    # sky reflection and ripples
    refl = ""
    for _ in range(40):
        rx = rng.uniform(x0 + 1, x1 - 1)
        ry = rng.uniform(yf + 0.2, yb - 0.2)
        w = rng.uniform(30, 90)
        refl += "M%s,%sq%s,-8 %s,0" % (n(X(rx)), n(Y(ry)), n(w / 2), n(w))
    s.add(group([line_path(refl, "#E6F7FB", 4), ellipse(X((x0 + x1) / 2 - 3), Y(yb - 0.45), (x1 - x0) * 30, 26, "#E6F7FB", None,
                                                        ' opacity="0.5"')], cl), bb)
    # lily pads with flowers
    for _ in range(11):
        lx = rng.uniform(x0 + 1.5, x1 - 1.5)
        ly = rng.uniform(yf + 0.4, yb - 0.35)
        r = rng.uniform(26, 40) * (1.2 - (ly - yf) / (yb - yf) * 0.4)
        cx, cy = X(lx), Y(ly)
        a = rng.uniform(0, 6)
        pad = "M%s,%sL%s,%sA%s,%s 0 1 1 %s,%sZ" % (n(cx), n(cy), n(cx + math.cos(a) * r), n(cy + math.sin(a) * r * 0.45), n(r),
                                                 n(r * 0.45), n(cx + math.cos(a + 0.6) * r), n(cy + math.sin(a + 0.6) * r * 0.45))
        parts = [path(pad, "#6E9F4C", "t"), line_path("M%s,%sl%s,%s" % (n(cx), n(cy), n(-r * 0.5), n(-r * 0.1)), "#9CC76A", 3)]
        if rng.random() < 0.4:
            for k in range(6):
                aa = k * math.tau / 6
                parts.append(ellipse(cx + math.cos(aa) * 9, cy - 8 + math.sin(aa) * 5, 9, 5, "#F6B6C8", "t"))
            parts.append(circle(cx, cy - 10, 5, "#F4C95D"))
        s.add(group(parts), (cx - r - 10, cy - r - 20, cx + r + 10, cy + r))
    # a frog on the biggest pad
    fx, fy = X(x0 + 5.5), Y(yf + 0.9)
    s.add(ellipse(fx, fy, 50, 18, "#6E9F4C", "t") +
          path("M%s,%sq-30,0 -30,-30q0,-26 30,-30q30,4 30,30q0,30 -30,30Z" % (n(fx), n(fy - 2)), "#8DC45A", "o") +
          circle(fx - 16, fy - 58, 13, "#8DC45A", "o") + circle(fx + 16, fy - 58, 13, "#8DC45A", "o") +
          circle(fx - 16, fy - 58, 6, OUT) + circle(fx + 16, fy - 58, 6, OUT) + circle(fx - 18, fy - 60, 2, "#FFFFFF") +
          circle(fx + 14, fy - 60, 2, "#FFFFFF") + line_path("M%s,%sq14,10 28,0" % (n(fx - 14), n(fy - 36)), OUT, 3) +
          circle(fx - 24, fy - 40, 5, "#F2A7A0") + circle(fx + 24, fy - 40, 5, "#F2A7A0"),
          (fx - 60, fy - 80, fx + 60, fy + 24))
    # a little wooden jetty from the front bank
    jx = X(x1 - 6.5)
    jf, jb = Y(yf - 0.25), Y(yf + 1.05)
    planks = []
    for k in range(7):
        yy = jf - k * (jf - jb) / 7
        ww = 200 - k * 8
        planks.append(path(rrect_d(jx - ww / 2, yy - 20, ww, 20, 5), "#C28A55" if k % 2 else "#D49A62", "t"))
    posts = [path(rrect_d(jx - 100, jf - 30, 20, 60, 5), "#9C6B3F", "o"), path(rrect_d(jx + 80, jf - 30, 20, 60, 5), "#9C6B3F", "o"),
             path(rrect_d(jx - 80, jb - 40, 16, 50, 5), "#9C6B3F", "o"), path(rrect_d(jx + 64, jb - 40, 16, 50, 5), "#9C6B3F", "o")]
    s.add(group(posts[2:] + planks + posts[:2]), (jx - 110, jb - 50, jx + 110, jf + 34))
    # reeds at both ends
    for rx in (x0 + 0.3, x0 + 1.1, x1 - 0.5, x1 - 1.4):
        kit.reeds(s, rx, (yf + yb) / 2 + rng.uniform(-0.5, 0.3), rng, count=6, h=1.2)
    for k in range(10):
        sx = rng.uniform(x0, x1)
        side = rng.random() < 0.5
        sy = yf - 0.08 if side else yb + 0.02
        if abs(sx - (x1 - 6.5)) < 1.3 and side:
            continue
        if abs(sx - (x0 + x1) / 2) > (x1 - x0) / 2 - 2:
            continue
        s.add(ellipse(X(sx), Y(sy), rng.uniform(18, 30), 12, rng.choice(["#CFC6B8", "#BFB3A1", "#D8CFC0"]), "t"),
              (X(sx) - 34, Y(sy) - 16, X(sx) + 34, Y(sy) + 16))


def garden_bed(s, rng):
    """A long tilled vegetable bed in the back half of the garden path."""
    x0, x1 = -178.0, -161.0
    yf, yb = 2.05, 2.95
    d = rrect_d(X(x0), Y(yb), X(x1) - X(x0), (yb - yf) * 100, 30)
    frame = rrect_d(X(x0) - 18, Y(yb) - 14, X(x1) - X(x0) + 36, (yb - yf) * 100 + 30, 34)
    s.add(path(frame, "#C28A55", "o") + line_path("M%s,%sH%s" % (n(X(x0)), n(Y(yb) - 6), n(X(x1))), "#E2B07A", 4),
          (X(x0) - 30, Y(yb) - 30, X(x1) + 30, Y(yf) + 30))
    s.add(path(d, s.linear("soil", [(0, "#8A5F3A"), (1, "#A8744A")], 0, 0, 0, 1), None, ' stroke="#6E4B3A" stroke-width="2"'),
          (X(x0), Y(yb), X(x1), Y(yf)))
    rows = ""
    for k in range(3):
        yy = Y(yf + (k + 0.6) * (yb - yf) / 3.3)
        rows += "M%s,%sH%s" % (n(X(x0) + 30), n(yy), n(X(x1) - 30))
    s.add(line_path(rows, "#6E4B3A", 5) + line_path(rows, "#B8845A", 2, None, ' transform="translate(0,-5)"'),
          (X(x0), Y(yb), X(x1), Y(yf)))
    # a few plants at the ends: cabbages and carrot tops
    for k in range(3):
        cx, cy = X(x0 + 0.6 + k * 0.8), Y(yf + 0.3 + (k % 2) * 0.3)
        blob(s, [(cx - 14, cy - 10, 18), (cx + 14, cy - 10, 18), (cx, cy - 22, 20)], "#5E8A3E", "#8DC45A", "#C9E394")
    for k in range(4):
        cx, cy = X(x1 - 0.5 - k * 0.6), Y(yf + 0.35 + (k % 2) * 0.3)
        s.add(line_path("M%s,%sl-12,-34M%s,%sl0,-40M%s,%sl12,-34" % (n(cx), n(cy), n(cx), n(cy), n(cx), n(cy)), "#5E8A3E", 6) +
              path("M%s,%sh24l-12,16Z" % (n(cx - 12), n(cy - 4)), "#F2A04A", "t"), (cx - 20, cy - 46, cx + 20, cy + 16))


# --- the whole street ---------------------------------------------------------------------------


def build():
    """Returns the middle sheet, the near sheet and the door pictures (sheet, name, box)."""
    m = Sheet()
    nr = Sheet()
    rng = random.Random(23)
    B = BASE

    # witch's house
    bld.witch_house(m, nr, DOORS["witch_house"], rng)
    kit.round_tree(m, -205.2, B, 7.5, rng, "witch", w=4.2)
    bld.cauldron(nr, -188.6, B + 0.05)
    kit.rail_fence(nr, -187.2, -184.2, B + 0.05, col="#8E7FA3")
    bld.pumpkin(nr, X(-185.6), Y(B), 40)
    kit.round_tree(m, -184.8, B, 6.2, rng, "witch")

    # garden
    kit.round_tree(m, -181.0, B, 6.6, rng, "fresh", fruit="#D9483B")
    garden_shed(m, -176.0, B, rng)
    for k in range(5):
        kit.tall_flower(m, -172.6 + k * 0.45, B, 2.2 + (k % 2) * 0.4, "#F4C95D", rng, kind="sunflower")
    scarecrow(m, -168.0, B)
    greenhouse(m, -162.4, B, rng)
    beehive(m, -157.6, B)
    kit.round_tree(m, -154.5, B, 6.0, rng, "blossom")
    kit.picket_fence(nr, -183.6, -178.3, B + 0.05)
    kit.picket_fence(nr, -170.8, -165.6, B + 0.05)
    kit.picket_fence(nr, -159.6, -151.5, B + 0.05)
    for k in range(6):
        kit.tall_flower(nr, -170.5 + k * 0.9, B + 0.05, 1.1, ["#D9483B", "#E98BA6", "#F6F0E6"][k % 3], rng)

    # meadow: a farm, a well, the windmill and an orchard
    kit.signpost(nr, -150.0, B + 0.05, [("#E2B07A", False, lambda x, y: circle(x, y, 12, "#F4C95D", "t")),
                                        ("#C9E394", True, lambda x, y: ellipse(x, y, 20, 10, "#8FD0E6", "t"))], rng)
    kit.round_tree(m, -146.0, B, 6.8, rng, "green")
    kit.cottage(m, -139.5, B, rng, w=7.0, wall_h=3.4, roof_h=2.5, wall="#F6E7C8", roof="#E2B35A", style="long", timber=True,
                door_col="#7FAF55", shutters="#3E63B6", roof_kind="thatch")
    haystack(m, -133.6, B, 1.6)
    haystack(m, -131.9, B, 1.2)
    kit.rail_fence(nr, -136.0, -126.0, B + 0.05)
    well(m, -127.5, B)
    kit.fir_tree(m, -123.2, B, 5.4, rng)
    kit.fir_tree(m, -121.6, B, 4.4, rng)
    birch(m, -118.5, B, 5.6, rng)
    windmill(m, -111.0, B, rng)
    kit.hedge(nr, -116.0, -112.4, B + 0.05, 0.9, rng, "green", flowers=["#F6F0E6", "#F4C95D"])
    kit.hedge(nr, -109.6, -106.0, B + 0.05, 0.9, rng, "green", flowers=["#F6F0E6", "#F4C95D"])
    for k, lv in enumerate(("fresh", "blossom", "fresh", "blossom", "fresh")):
        kit.round_tree(m, -102.5 + k * 3.4, B, 5.2 + (k % 2) * 0.7, rng, lv, fruit="#D9483B" if lv == "fresh" else None)
    kit.rail_fence(nr, -104.0, -88.5, B + 0.05)
    birch(m, -86.5, B, 5.0, rng)
    kit.signpost(nr, -85.2, B + 0.05, [("#C9E394", False, lambda x, y: circle(x, y, 12, "#D9483B", "t"))], rng)

    # pond
    birch(m, -81.5, B, 6.0, rng)
    birch(m, -79.8, B, 5.2, rng)
    willow(m, -74.5, B, rng)
    kit.bush(m, -68.5, B, 2.4, 1.3, rng, "fresh", flowers=["#F6F0E6"])
    kit.round_tree(m, -63.5, B, 6.4, rng, "deep")
    kit.bush(m, -58.0, B, 3.0, 1.2, rng, "green", flowers=["#E98BA6", "#F6F0E6"])
    kit.round_tree(m, -52.0, B, 5.8, rng, "fresh")
    kit.bush(m, -47.0, B, 2.2, 1.1, rng, "fresh")
    willow(m, -42.0, B, rng)
    for rx in (-70.0, -66.0, -61.2, -55.3, -50.2, -46.6):
        kit.reeds(nr, rx, B + 0.05, rng, count=7, h=1.0)
    log_bench(nr, -39.0, B + 0.05)

    # village
    kit.street_lamp(nr, -36.0, B + 0.05)
    kit.cottage(m, -31.0, B, rng, w=6.2, wall_h=3.9, roof_h=2.9, wall="#F6E7C8", roof="#D9483B", style="gable",
                door_col="#3E63B6", shutters="#7FAF55")
    kit.round_tree(m, -26.6, B, 6.4, rng, "green")
    kit.cottage(m, -21.0, B, rng, w=7.2, wall_h=3.7, roof_h=2.6, wall="#FBE3C3", roof="#3E63B6", style="long", timber=True,
                door_col="#D9483B", shutters="#F4C95D", sign=bakery_sign)
    kit.street_lamp(nr, -16.6, B + 0.05)
    kit.cottage(m, -12.0, B, rng, w=5.8, wall_h=3.8, roof_h=2.8, wall="#F4D98A", roof="#C4623F", style="gable", timber=False,
                door_col="#7B4B94", shutters="#3E63B6")
    kit.bush(m, -7.8, B, 2.0, 1.2, rng, "fresh", flowers=["#D9483B", "#F6F0E6"])
    kit.cottage(m, -3.0, B, rng, w=6.4, wall_h=3.6, roof_h=2.4, wall="#E6EEF6", roof="#7B4B94", style="long", timber=True,
                door_col="#2F7F79", shutters="#D9483B")
    kit.picket_fence(nr, -35.2, -33.9, B + 0.05)
    kit.picket_fence(nr, -28.3, -24.6, B + 0.05)
    kit.hedge(nr, -10.2, -6.0, B + 0.05, 0.9, rng, "fresh", flowers=["#E98BA6"])

    # market square
    kit.street_lamp(nr, 3.6, B + 0.05)
    kit.cottage(m, 8.5, B, rng, w=5.4, wall_h=4.6, roof_h=2.3, wall="#F6E7C8", roof="#C4623F", style="gable", timber=True,
                door_col="#3E63B6", shutters="#D9483B", windows=1)
    kit.cottage(m, 14.6, B, rng, w=5.6, wall_h=4.4, roof_h=2.4, wall="#CFE3F0", roof="#2F7F79", style="long", timber=False,
                door=False, shutters="#F4C95D")
    stall(m, 16.0, B - 0.05, ("#D9483B", "#FFF6E8"), goods_fruit, rng)
    clock_tower(m, 23.8, B, rng)
    fountain(m, 23.8, B - 0.1)
    kit.cottage(m, 33.2, B, rng, w=5.6, wall_h=4.4, roof_h=2.4, wall="#F7DCCB", roof="#3E63B6", style="long", timber=True,
                door=False, shutters="#7FAF55")
    stall(m, 31.6, B - 0.05, ("#3E63B6", "#F4C95D"), goods_bread, rng)
    kit.cottage(m, 39.4, B, rng, w=5.4, wall_h=4.6, roof_h=2.3, wall="#F4D98A", roof="#D9483B", style="gable", timber=True,
                door_col="#7FAF55", shutters="#3E63B6", windows=1)
    bunting(m, 11.0, 20.0, 8.3, 0.5, ["#D9483B", "#F4C95D", "#3E63B6", "#7FAF55"])
    bunting(m, 27.6, 36.6, 8.3, 0.5, ["#D9483B", "#F4C95D", "#3E63B6", "#7FAF55"])
    kit.street_lamp(nr, 43.6, B + 0.05)

    # village, second part: toy shop, a flower stall, the tailor
    kit.round_tree(m, 45.8, B, 6.4, rng, "fresh")
    kit.cottage(m, 51.0, B, rng, w=6.6, wall_h=3.8, roof_h=2.6, wall="#F6E7C8", roof="#7FAF55", style="long", timber=True,
                door_col="#F4C95D", shutters="#D9483B", sign=toy_sign)
    stall(m, 57.4, B - 0.05, ("#E98BA6", "#FFF6E8"), goods_flowers, rng)
    kit.round_tree(m, 61.0, B, 5.6, rng, "blossom")
    kit.cottage(m, 66.0, B, rng, w=6.4, wall_h=3.9, roof_h=2.9, wall="#E9DDF2", roof="#D9483B", style="gable", timber=True,
                door_col="#3E63B6", shutters="#F4C95D", sign=button_sign)
    kit.round_tree(m, 71.4, B, 7.2, rng, "green", fruit="#F4C95D")
    kit.fir_tree(m, 74.6, B, 5.6, rng)
    kit.picket_fence(nr, 53.8, 55.2, B + 0.05)
    kit.hedge(nr, 59.8, 62.6, B + 0.05, 0.9, rng, "fresh", flowers=["#F6F0E6"])
    kit.street_lamp(nr, 63.0, B + 0.05)

    # the dwarfs' house
    kit.fir_tree(m, 77.5, B, 6.4, rng)
    kit.fir_tree(m, 79.4, B, 5.0, rng)
    bld.dwarf_house(m, DOORS["dwarf_house"], rng)
    bld.mine_entrance(m, 101.2, B, rng)
    kit.fir_tree(m, 104.8, B, 6.8, rng)

    # the forest, a ring of mushroom houses and a log bench
    for k, fx in enumerate((107.0, 109.6, 112.5, 115.0)):
        kit.fir_tree(m, fx, B, 5.4 + (k % 2) * 1.4, rng, "deep" if k % 2 else "green")
    mushroom_house(m, 119.0, B, rng)
    kit.round_tree(m, 123.6, B, 6.6, rng, "deep")
    mushroom_house(m, 128.0, B, rng, cap="#3E63B6")
    kit.fir_tree(m, 132.0, B, 6.2, rng)
    kit.round_tree(m, 135.8, B, 7.0, rng, "green")
    log_bench(nr, 126.0 - 3.2, B + 0.05)
    kit.fir_tree(m, 139.6, B, 5.4, rng, "deep")
    kit.signpost(nr, 142.5, B + 0.05, [("#F4C95D", True, lambda x, y: circle(x, y, 12, "#D9483B", "t"))], rng)

    # playground
    tree_house(m, 148.6, B, rng)
    swing_set(m, 157.4, B)
    climbing_frame(m, 165.8, B)
    kit.round_tree(m, 171.5, B, 6.2, rng, "fresh")
    kiosk(m, 176.6, B, rng)
    kit.round_tree(m, 181.8, B, 6.8, rng, "blossom")
    bunting(m, 152.0, 162.6, 8.0, 0.4, ["#E98BA6", "#F4C95D", "#8FA8E8", "#A7D8B0"])
    bunting(m, 162.6, 173.4, 8.0, 0.4, ["#E98BA6", "#F4C95D", "#8FA8E8", "#A7D8B0"])
    kit.picket_fence(nr, 151.8, 154.0, B + 0.05, col="#FBD9E3", shade="#E8B6C8")
    kit.picket_fence(nr, 160.8, 163.8, B + 0.05, col="#FBD9E3", shade="#E8B6C8")
    kit.picket_fence(nr, 168.0, 170.4, B + 0.05, col="#FBD9E3", shade="#E8B6C8")
    # the meadow at the street's end
    kit.bush(m, 186.0, B, 3.0, 1.4, rng, "fresh", flowers=["#F4C95D", "#F6F0E6"])
    kit.round_tree(m, 190.5, B, 7.4, rng, "green", fruit="#D9483B")
    birch(m, 195.0, B, 6.0, rng)
    kit.fir_tree(m, 198.0, B, 6.0, rng)
    kit.round_tree(m, 202.6, B, 7.8, rng, "deep", w=4.4)
    kit.hedge(nr, 185.0, 189.0, B + 0.05, 1.0, rng, "green", flowers=["#E98BA6", "#F6F0E6"])
    kit.hedge(nr, 199.5, 207.2, B + 0.05, 1.1, rng, "fresh", flowers=["#F4C95D", "#F6F0E6"])

    balloon(m, 178.0, 9.3)
    kite(m, 166.5, 9.6)
    doors = []
    for name, door in DOORS.items():
        ds = Sheet()
        (bld.witch_door if name == "witch_house" else bld.dwarf_door)(ds, door)
        doors.append((ds, DOOR_FILES[name], ds.bounds()))
    return m, nr, doors


def balloon(s, x, y):
    """A hot-air balloon drifting over the playground."""
    cx, cy = X(x), Y(y)
    r = 80
    env = "M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
        n(cx), n(cy + r * 1.35), n(cx - r * 1.5), n(cy + r * 0.3), n(cx - r * 1.1), n(cy - r * 1.1), n(cx), n(cy - r * 1.1),
        n(cx + r * 1.1), n(cy - r * 1.1), n(cx + r * 1.5), n(cy + r * 0.3), n(cx), n(cy + r * 1.35))
    cl = kit.clip(s, env)
    stripes = "".join(path(rrect_d(cx - r * 1.2 + k * r * 0.48, cy - r * 1.2, r * 0.24, r * 2.6, 0), "#FFF6E8", None)
                      for k in range(5))
    s.add(path(env, dgrad(s, "#F28B7E", "#D9483B"), None) + group([stripes], cl + ' opacity="0.9"') + path(env, "none", "o") +
          line_path("M%s,%sq-20,-60 -8,-110" % (n(cx - r * 0.5), n(cy - r * 0.2)), "#FFFFFF", 6, None, ' opacity="0.6"'),
          (cx - r * 1.3, cy - r * 1.2, cx + r * 1.3, cy + r * 1.4))
    s.add(line_path("M%s,%sL%s,%sM%s,%sL%s,%s" % (n(cx - 24), n(cy + r * 1.3), n(cx - 22), n(cy + r * 1.7), n(cx + 24), n(cy + r * 1.3),
                                                 n(cx + 22), n(cy + r * 1.7)), OUT, 3) +
          path(rrect_d(cx - 28, cy + r * 1.68, 56, 40, 8), "#C28A55", "o") +
          line_path("M%s,%sh44" % (n(cx - 22), n(cy + r * 1.68 + 14)), "#9C6B3F", 2.5),
          (cx - 34, cy + r * 1.2, cx + 34, cy + r * 1.7 + 46))


def kite(s, x, y):
    cx, cy = X(x), Y(y)
    d = poly_d([(cx, cy - 60), (cx + 40, cy), (cx, cy + 70), (cx - 40, cy)])
    tail = "M%s,%sq30,40 0,80q-30,40 10,90" % (n(cx), n(cy + 70))
    s.add(path(d, "#F4C95D", "o") + path(poly_d([(cx, cy - 60), (cx + 40, cy), (cx, cy)]), "#3E63B6", None) +
          path(poly_d([(cx, cy + 70), (cx - 40, cy), (cx, cy)]), "#3E63B6", None) + path(d, "none", "o") +
          line_path(tail, OUT, 3) +
          "".join(path("M%s,%sl-12,-8v16Z" % (n(cx + dx), n(cy + dy)), "#D9483B", "t") for dx, dy in ((14, 110), (-10, 160), (6, 220))),
          (cx - 50, cy - 70, cx + 50, cy + 240))


def hanging_sign(s, cx, y, picture, col="#E2B07A"):
    s.add(line_path("M%s,%sh110" % (n(cx - 10), n(y - 20)), OUT, 10) + line_path("M%s,%sh110" % (n(cx - 10), n(y - 20)), "#6E4B3A", 5) +
          line_path("M%s,%sv24M%s,%sv24" % (n(cx + 40), n(y - 20), n(cx + 90), n(y - 20)), OUT, 3) +
          path(rrect_d(cx + 20, y, 90, 76, 12), col, "o"), (cx - 20, y - 30, cx + 120, y + 80))
    picture(s, cx + 65, y + 38)


def bakery_sign(s, cx, y):
    hanging_sign(s, cx + 170, y + 10, lambda s2, x, yy: pretzel(s2, x, yy + 2, 0.5))


def toy_sign(s, cx, y):
    def teddy(s2, x, yy):
        s2.add(circle(x - 16, yy - 22, 10, "#C28A55", "t") + circle(x + 16, yy - 22, 10, "#C28A55", "t") +
               circle(x, yy, 24, "#C28A55", "t") + ellipse(x, yy + 8, 10, 7, "#F1D9A6") + circle(x - 8, yy - 4, 3, OUT) +
               circle(x + 8, yy - 4, 3, OUT) + circle(x, yy + 5, 3, OUT), (x - 30, yy - 36, x + 30, yy + 30))
    hanging_sign(s, cx + 170, y + 10, teddy, "#F4C95D")


def button_sign(s, cx, y):
    def reel(s2, x, yy):
        s2.add(path(rrect_d(x - 22, yy - 26, 44, 10, 4), "#9C6B3F", "t") + path(rrect_d(x - 22, yy + 16, 44, 10, 4), "#9C6B3F", "t") +
               path(rrect_d(x - 15, yy - 16, 30, 32, 4), "#D9483B", "t") +
               line_path("M%s,%sq20,14 34,-4" % (n(x + 15), n(yy + 6)), "#D9483B", 3), (x - 30, yy - 30, x + 40, yy + 30))
    hanging_sign(s, cx + 170, y + 10, reel, "#C9E394")
