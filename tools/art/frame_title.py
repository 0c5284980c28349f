"""The title screen: the village at the edge of the forest, townsfolk waving, the game's name,
and the little aeroplane, cut into layers hung on a skeleton and animated.

World units with the origin at the middle of the screen (the 16:9 view is x -9.6..9.6,
y -5.4..5.4); the back layers reach to x = +-12.8 so wider screens see no edge.
"""

import math
import random

from svgkit import OUT, X, Y, Sheet, blob, circle, darken, ellipse, group, lighten, line_path, mix, n, path, poly_d, \
    smooth_d
import scenery_kit as kit
import street_buildings as bld
import street_ground as ground
import street_scenery as scenery
import frame_figures as fig
import frame_kit as fk
from frame_rig import EASE, EASE_OUT, Rig

HALF_W = 12.8  # half width the back layers cover
WORD = "taletown"
WORD_COLOURS = [fk.RED, fk.BUTTER, fk.GREEN, fk.BLUE, fk.PLUM, fk.ORANGE, fk.TEAL, fk.RED]
WORD_WOBBLE = [(-6, 0.05), (4, 0), (-3, 0.08), (5, 0), (-4, 0.04), (3, 0.1), (-2, 0), (5, 0.05)]
WORD_SIZE = 132  # x-height, px
WORD_BASELINE = 2.6  # world y

OPEN_TIME = 1.667  # the opening plays this long before the idle loops take over
IDLE_TIME = 4.0
SKY_TIME = 12.0
PLANE_TIME = 9.0


def box_of(sheet, pad=2):
    b = sheet.bounds()
    return (b[0] - pad, b[1] - pad, b[2] + pad, b[3] + pad)


# --- back layers ---------------------------------------------------------------------------------


def sky():
    s = Sheet()
    top, bottom = 5.6, -5.6
    fill = s.linear("titlesky", [(0, "#7FC2E8"), (0.35, "#A8D9F0"), (0.62, "#D4EDF3"), (0.82, "#F4F1DA"),
                                 (1, "#F8EBCB")], 0, Y(top), 0, Y(-1.0), user=True)
    s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        n(X(-HALF_W - 0.1)), n(Y(top)), n((2 * HALF_W + 0.2) * 100), n((top - bottom) * 100), fill),
        (X(-HALF_W - 0.1), Y(top), X(HALF_W + 0.1), Y(bottom)))
    return s


SUN = (8.0, 3.85)


def sun_rays():
    s = Sheet()
    cx, cy = X(SUN[0]), Y(SUN[1])
    s.add(fk.soft_glow(s, cx, cy, 260, "#FFF3C4", 0.75, "sunglow"), (cx - 260, cy - 260, cx + 260, cy + 260))
    rays = ""
    for k in range(12):
        a = k * math.tau / 12
        r0, r1 = 104, 150 if k % 2 == 0 else 132
        w = 0.16
        p0 = (cx + math.cos(a - w) * r0, cy + math.sin(a - w) * r0)
        p1 = (cx + math.cos(a) * r1, cy + math.sin(a) * r1)
        p2 = (cx + math.cos(a + w) * r0, cy + math.sin(a + w) * r0)
        rays += "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(p0[0]), n(p0[1]), n(p1[0] + (p0[0] - p2[0]) * 0.2),
                                                   n(p1[1] + (p0[1] - p2[1]) * 0.2), n(p1[0]), n(p1[1]),
                                                   n(p1[0] - (p0[0] - p2[0]) * 0.2), n(p1[1] - (p0[1] - p2[1]) * 0.2),
                                                   n(p2[0]), n(p2[1]))
    s.add(path(rays, "#FBD879", None, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % "#E0A84A"),
          (cx - 160, cy - 160, cx + 160, cy + 160))
    return s, (cx - 262, cy - 262, cx + 262, cy + 262)


def sun_face():
    s = Sheet()
    cx, cy = X(SUN[0]), Y(SUN[1])
    face = s.radial("sunface", [(0, "#FFF6CC"), (0.6, "#FBD56E"), (1, "#F0B54A")], 0.38, 0.34, 0.75)
    parts = [circle(cx, cy, 92, face, "o")]
    for side in (-1, 1):
        parts.append(line_path("M%s,%sq12,-12 24,0" % (n(cx + side * 30 - 12), n(cy - 8)), OUT, 5))
        parts.append(ellipse(cx + side * 46, cy + 22, 15, 9, "#F08C7C", None, ' opacity="0.55"'))
    parts.append(path("M%s,%sq24,26 48,0q-24,10 -48,0Z" % (n(cx - 24), n(cy + 22)), fig.MOUTH, None,
                      ' stroke="%s" stroke-width="3.5" stroke-linejoin="round"' % OUT))
    parts.append(line_path("M%s,%sA64,64 0 0 1 %s,%s" % (n(cx - 62), n(cy - 20), n(cx - 20), n(cy - 62)), "#FFFBEA", 8,
                           0.8))
    s.add(group(parts), (cx - 100, cy - 100, cx + 100, cy + 100))
    return s, (cx - 100, cy - 100, cx + 100, cy + 100)


CLOUDS = [(1, -6.9, 4.35, 0.8), (3, -1.4, 4.95, 0.6), (2, 3.8, 4.5, 0.7), (4, 10.4, 3.2, 0.75), (1, -11.4, 2.6, 0.6)]


def cloud(seed, x, y, scale):
    src, box = ground.cloud_sheet(seed)
    w, h = (box[2] - box[0]) * scale, (box[3] - box[1]) * scale
    s = Sheet()
    dx = X(x) - (box[0] + box[2]) / 2 * scale
    dy = Y(y) - (box[1] + box[3]) / 2 * scale
    fk.place(s, src, dx, dy, scale)
    return s, (X(x) - w / 2 - 2, Y(y) - h / 2 - 2, X(x) + w / 2 + 2, Y(y) + h / 2 + 2)


def ridge_far(x):
    return 1.35 + 0.4 * math.sin(x / 2.6 + 0.4) + 0.22 * math.sin(x / 1.3 + 1.7) + 0.08 * math.sin(x * 1.9)


def ridge_hill(x):
    return 0.35 + 0.32 * math.sin(x / 2.1 + 2.2) + 0.14 * math.sin(x / 0.95 + 0.5) + 0.05 * math.sin(x * 2.7)


def far_hills():
    s = Sheet()
    rng = random.Random(21)
    xs = [-HALF_W - 0.2 + i * (2 * HALF_W + 0.4) / 160 for i in range(161)]
    top = [(X(x), Y(ridge_far(x))) for x in xs]
    fill = s.linear("tfar", [(0, "#B7D6D9"), (1, "#D7E8DD")], 0, Y(2.0), 0, Y(-0.6), user=True)
    s.add(path(poly_d(top + [(X(HALF_W + 0.2), Y(-4.0)), (X(-HALF_W - 0.2), Y(-4.0))]), fill, None),
          (X(-HALF_W - 0.2), Y(2.2), X(HALF_W + 0.2), Y(-4.0)))
    # a far castle on the hills, as on the street
    castle = Sheet()
    ground.far_castle(castle, 0, 0, small=True)
    cx = 4.6
    fk.place(s, castle, X(cx), Y(ridge_far(cx) - 0.12), 0.62)
    s.add(line_path(poly_d(top, False), "#8DAFB5", 3), (X(-HALF_W), Y(2.2), X(HALF_W), Y(0.6)))
    x = -HALF_W
    while x < HALF_W:
        x += rng.uniform(0.35, 0.9)
        if rng.random() < 0.3 or abs(x - cx) < 0.7:
            continue
        r = rng.uniform(11, 19)
        bx, by = X(x), Y(ridge_far(x)) + r * 0.35
        blob(s, [(bx, by, r), (bx + r * 0.8, by + r * 0.3, r * 0.7)], "#9FC3C4", "#B1D0CF", "#C7E0DA",
             outline="#8DAFB5", ow=3)
    return s


def near_hills():
    s = Sheet()
    rng = random.Random(22)
    xs = [-HALF_W - 0.2 + i * (2 * HALF_W + 0.4) / 200 for i in range(201)]
    top = [(X(x), Y(ridge_hill(x))) for x in xs]
    fill = s.linear("thill", [(0, "#A6CDA2"), (0.5, "#9CC27F"), (1, "#86B457")], 0, Y(1.0), 0, Y(-1.6), user=True)
    s.add(path(poly_d(top + [(X(HALF_W + 0.2), Y(-5.6)), (X(-HALF_W - 0.2), Y(-5.6))]), fill, None),
          (X(-HALF_W - 0.2), Y(1.0), X(HALF_W + 0.2), Y(-5.6)))
    s.add(line_path(poly_d(top, False), "#6E9A62", 3), (X(-HALF_W), Y(1.0), X(HALF_W), Y(-0.3)))
    # soft furrows of fields on the slopes
    for k in range(26):
        a = rng.uniform(-HALF_W, HALF_W - 1)
        b = a + rng.uniform(0.6, 1.6)
        y = min(ridge_hill(a), ridge_hill(b)) - rng.uniform(0.25, 0.9)
        s.add(line_path("M%s,%sQ%s,%s %s,%s" % (n(X(a)), n(Y(y)), n(X((a + b) / 2)), n(Y(y + 0.08)), n(X(b)), n(Y(y))),
                        "#88B774", 3), (X(a) - 4, Y(y + 0.2), X(b) + 4, Y(y) + 4))
    return s


# --- the village ---------------------------------------------------------------------------------

VILLAGE_OUTLINE = 3.0  # px the village's outlines end up at, drawn small for distance


def put(dst, draw, x, base, scale, seed=1):
    """Draw a street building (drawn by draw(sheet, rng) around x = 0, ground y = 0) small, at world (x, base)."""
    src = Sheet()
    draw(src, random.Random(seed))
    fk.place(dst, src, X(x), Y(base), scale, outline=VILLAGE_OUTLINE / scale)


def forest_line(dst, x0, x1, base, scale, rng, dense):
    """A row of forest trees behind the village, drawn at street size and shrunk."""
    src = Sheet()
    x = x0 / scale
    while x < x1 / scale:
        h = rng.uniform(3.6, 5.6) if dense else rng.uniform(2.6, 3.8)
        if rng.random() < (0.5 if dense else 0.25):
            ground.fir(src, x, 0, h + 0.8, rng, "#4E7F47", "#6C9A55", "#8DB968")
            x += rng.uniform(0.9, 1.5)
        else:
            r = rng.uniform(0.7, 1.1)
            cx, cy = X(x), Y(h)
            circles = [(cx, cy, r * 100)]
            for _ in range(rng.randint(2, 4)):
                a = rng.uniform(math.pi * 0.9, math.pi * 2.1)
                circles.append((cx + math.cos(a) * r * 70, cy + math.sin(a) * r * 40 + 30, r * 100 * rng.uniform(0.6, 0.85)))
            circles.append((cx, Y(0.5), r * 90))
            g = rng.random()
            cols = (mix("#4F7A3A", "#5E8A3E", g), mix("#6E9F4C", "#86B454", g), mix("#9CC76A", "#B7D77A", g))
            blob(src, circles, cols[0], cols[1], cols[2], detail=darken(cols[0], 0.25), rng=rng)
            x += rng.uniform(1.0, 1.7)
    fk.place(dst, src, 0, Y(base), scale, outline=VILLAGE_OUTLINE / scale)


def forest():
    """The edge of the forest behind the village: tall woods at the sides, lower trees between."""
    s = Sheet()
    rng = random.Random(31)
    forest_line(s, -HALF_W - 0.4, -5.2, -0.15, 0.3, rng, True)
    forest_line(s, -5.2, 5.6, -0.3, 0.3, rng, False)
    forest_line(s, 5.6, HALF_W + 0.4, -0.1, 0.3, rng, True)
    return s


def village():
    """The village on the hills: the street's own houses, shrunk to distance."""
    s = Sheet()

    def witch(sheet, r):
        door = {"x": 0.0, "sill": 0.0, "w": 2.0, "h": 4.3}
        bld.witch_house(sheet, sheet, door, r)
        bld.witch_door(sheet, door)

    def dwarfs(sheet, r):
        door = {"x": 0.0, "sill": 0.0, "w": 2.1, "h": 4.4}
        bld.dwarf_house(sheet, door, r)
        bld.dwarf_door(sheet, door)

    put(s, dwarfs, 8.3, -0.55, 0.24, 7)
    put(s, witch, -7.5, -0.6, 0.27, 3)
    put(s, lambda sh, r: kit.cottage(sh, 0, 0, r, roof="#D9483B", door_col="#3E63B6", shutters="#7FAF55"), -4.7, -0.85,
        0.3, 4)
    put(s, lambda sh, r: scenery.clock_tower(sh, 0, 0, r), 0.25, -0.8, 0.3, 5)
    put(s, lambda sh, r: kit.cottage(sh, 0, 0, r, w=5.2, wall_h=3.2, roof_h=2.2, wall="#FBEFD9", roof="#3E63B6",
                                     style="long", door_col="#D9483B", shutters="#F4C95D", chimney=False), 2.75, -0.75,
        0.3, 6)
    put(s, lambda sh, r: scenery.mushroom_house(sh, 0, 0, r), 5.0, -0.85, 0.3, 8)
    put(s, lambda sh, r: kit.cottage(sh, 0, 0, r, w=4.6, wall_h=3.0, roof_h=2.0, wall="#F6E7C8", roof="#7B4B94",
                                     door_col="#7FAF55", shutters="#D9483B", chimney=True), -2.2, -0.9, 0.27, 9)
    # hedges and bushes at the foot of the houses
    front = Sheet()
    rr = random.Random(33)
    for x, w in ((-10.6, 2.6), (-6.6, 1.6), (-3.6, 1.3), (-1.2, 1.4), (1.5, 1.2), (3.9, 1.3), (6.3, 1.8), (11.0, 2.4)):
        kit.bush(front, x / 0.3, 0, w / 0.3, 0.45 / 0.3, rr, leaves="fresh",
                 flowers=["#F6F0E6", "#E98BA6", "#F4C95D"] if rr.random() < 0.6 else None)
    fk.place(s, front, 0, Y(-0.95), 0.3, outline=VILLAGE_OUTLINE / 0.3)
    return s


WINDMILL = (-5.95, -0.25)  # the title's windmill, on the hill behind the houses


def windmill_body():
    s = Sheet()
    cx, by = X(WINDMILL[0]), Y(WINDMILL[1])
    fk_shadow = fk.ellipse_shadow(s, cx + 10, by, 80, 10)
    body = poly_d([(cx - 56, by), (cx - 36, by - 160), (cx + 36, by - 160), (cx + 56, by)])
    s.add(fk_shadow + path(body, kit.dgrad(s, "#FFF6E2", "#EDDDBE"), "t") +
          line_path("M%s,%sh%sM%s,%sh%s" % (n(cx - 48), n(by - 40), n(96), n(cx - 42), n(by - 100), n(84)), "#D8C6A4", 2) +
          path(poly_d([(cx - 48, by - 158), (cx, by - 214), (cx + 48, by - 158)]), kit.dgrad(s, "#E98B6E", "#C4623F"), "t") +
          path("M%s,%sv-40a16,16 0 0 1 32,0v40Z" % (n(cx - 16), n(by)), "#9C6B3F", "t") +
          circle(cx, by - 120, 12, "#BFE0F0", "t"), (cx - 90, by - 220, cx + 90, by + 12))
    return s


def windmill_sails():
    s = Sheet()
    hub = (X(WINDMILL[0]), Y(WINDMILL[1]) - 170)
    parts = []
    for k in range(4):
        a = math.radians(45 + 90 * k)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        p0 = (hub[0] + ux * 16, hub[1] + uy * 16)
        p1 = (hub[0] + ux * 118, hub[1] + uy * 118)
        sail = poly_d([(p0[0] + vx * 4, p0[1] + vy * 4), (p1[0] + vx * 4, p1[1] + vy * 4),
                       (p1[0] + vx * 30, p1[1] + vy * 30), (p0[0] + ux * 24 + vx * 30, p0[1] + uy * 24 + vy * 30)])
        parts.append(path(sail, "#FFF9EE", "t"))
        parts.append(line_path("M%s,%sL%s,%s" % (n(hub[0]), n(hub[1]), n(p1[0]), n(p1[1])), OUT, 9))
        parts.append(line_path("M%s,%sL%s,%s" % (n(hub[0]), n(hub[1]), n(p1[0]), n(p1[1])), "#C28A55", 5))
    parts.append(circle(hub[0], hub[1], 12, "#9C6B3F", "t"))
    s.add(group(parts), (hub[0] - 124, hub[1] - 124, hub[0] + 124, hub[1] + 124))
    return s, (hub[0] - 124, hub[1] - 124, hub[0] + 124, hub[1] + 124), hub


# --- the meadow in front ---------------------------------------------------------------------------

MEADOW_TOP = -0.95


def meadow_edge(x):
    return MEADOW_TOP + 0.06 * math.sin(x * 1.7) + 0.04 * math.sin(x * 4.1 + 1)


def path_half_width(y):
    """Half width of the dirt path at world y: narrow by the village, wide at the bottom."""
    t = (MEADOW_TOP - y) / (MEADOW_TOP + 5.6)
    return 0.28 + 2.9 * t ** 1.5


def path_centre(y):
    t = (MEADOW_TOP - y) / (MEADOW_TOP + 5.6)
    return 0.25 + 0.9 * math.sin(t * math.pi * 1.1) * (1 - t) - 0.25 * t


def meadow():
    s = Sheet()
    rng = random.Random(41)
    xs = [-HALF_W - 0.2 + i * (2 * HALF_W + 0.4) / 200 for i in range(201)]
    top = [(X(x), Y(meadow_edge(x))) for x in xs]
    fill = s.linear("tmeadow", [(0, "#A7CF6E"), (0.35, "#8CBB5C"), (1, "#6E9F4C")], 0, Y(MEADOW_TOP), 0, Y(-5.6),
                    user=True)
    s.add(path(poly_d(top + [(X(HALF_W + 0.2), Y(-5.7)), (X(-HALF_W - 0.2), Y(-5.7))]), fill, None),
          (X(-HALF_W - 0.2), Y(MEADOW_TOP + 0.2), X(HALF_W + 0.2), Y(-5.7)))
    s.add(line_path(poly_d(top, False), "#5E8F43", 4), (X(-HALF_W), Y(MEADOW_TOP + 0.2), X(HALF_W), Y(MEADOW_TOP - 0.2)))
    # soft sunny and shady patches, so the grass rolls a little
    for k in range(16):
        x = rng.uniform(-HALF_W, HALF_W)
        y = rng.uniform(-4.8, MEADOW_TOP - 0.5)
        near = (MEADOW_TOP - y) / 4.6
        rx, ry = (1.2 + 1.6 * near) * 100, (0.2 + 0.25 * near) * 100
        col, op = ("#C3E08A", 0.45) if k % 2 else ("#5E8F43", 0.18)
        s.add(ellipse(X(x), Y(y), rx, ry, col, None, ' opacity="%s"' % op), (X(x) - rx, Y(y) - ry, X(x) + rx, Y(y) + ry))
    # the dirt path from the village down to the front
    ys = [MEADOW_TOP - 0.02 - i * (5.7 + MEADOW_TOP) / 40 for i in range(41)]
    left = [(X(path_centre(y) - path_half_width(y)), Y(y)) for y in ys]
    right = [(X(path_centre(y) + path_half_width(y)), Y(y)) for y in reversed(ys)]
    pd = smooth_d(left, False) + "L" + smooth_d(right, False)[1:] + "Z"
    pfill = s.linear("tpath", [(0, "#EAD3A0"), (1, "#DDBA82")], 0, Y(MEADOW_TOP), 0, Y(-5.6), user=True)
    s.add(path(pd, pfill, "o"), (X(-4), Y(MEADOW_TOP), X(4), Y(-5.7)))
    for k in range(16):
        y = rng.uniform(-5.4, MEADOW_TOP - 0.3)
        hw = path_half_width(y) * 0.8
        x = path_centre(y) + rng.uniform(-hw, hw)
        size = 3 + 9 * (MEADOW_TOP - y) / 5
        s.add(ellipse(X(x), Y(y), size * 1.4, size * 0.8, "#F1E0BA", None, ' stroke="%s" stroke-width="2"' % "#B8966A"),
              (X(x) - 20, Y(y) - 12, X(x) + 20, Y(y) + 12))
    # grass growing over the path's edges
    for k in range(46):
        y = MEADOW_TOP - 0.15 - k * (4.6 / 46)
        for side in (-1, 1):
            x = path_centre(y) + side * path_half_width(y)
            near = (MEADOW_TOP - y) / 4.6
            ground.tuft(s, x + rng.uniform(-0.05, 0.05), y, rng, "#5E8F43", 0.6 + near * 0.9)
    # a signpost where the path leaves the village, and two butterflies
    post = Sheet()
    kit.signpost(post, 0, 0, [(fk.BUTTER, False, lambda mx, my: path(fk.star_d(mx, my, 14), fk.RED, "t")),
                              (fk.WOOD_LIGHT, True, lambda mx, my: path(fk.heart_d(mx, my + 2, 12), fk.RED, "t"))],
                 rng)
    fk.place(s, post, X(-1.15), Y(-1.75), 0.62)
    for bx, by, col, k in ((-2.4, -2.6, "#F4C95D", 1.0), (2.9, -2.2, "#E98BA6", 0.85)):
        butterfly(s, X(bx), Y(by), col, k)
    # flowers, tufts and clover across the grass, bigger nearer the front
    for k in range(140):
        y = rng.uniform(-5.5, MEADOW_TOP - 0.15)
        x = rng.uniform(-HALF_W, HALF_W)
        if abs(x - path_centre(y)) < path_half_width(y) + 0.2:
            continue
        near = (MEADOW_TOP - y) / 4.6
        if rng.random() < 0.5:
            ground.tuft(s, x, y, rng, rng.choice(["#5E8F43", "#4F7A3A", "#86B454"]), 0.7 + near)
        else:
            col = rng.choice(["#F6F0E6", "#F4C95D", "#E98BA6", "#D9483B", "#8FA8E8", "#C7A0E0"])
            bld.petal_flower(s, X(x), Y(y), 4 + near * 6, col)
    return s


def butterfly(s, cx, cy, col, k=1.0):
    """A little butterfly, wings open, centred on (cx, cy) px."""
    parts = []
    for side in (-1, 1):
        parts.append(ellipse(cx + side * 14 * k, cy - 8 * k, 14 * k, 11 * k, col, "t"))
        parts.append(ellipse(cx + side * 11 * k, cy + 9 * k, 9 * k, 7 * k, lighten(col, 0.3), "t"))
        parts.append(circle(cx + side * 15 * k, cy - 9 * k, 3.5 * k, "#FFFFFF", None, ' opacity="0.8"'))
    parts.append(ellipse(cx, cy, 3.5 * k, 13 * k, OUT))
    parts.append(line_path("M%s,%sq-4,-10 -10,-12M%s,%sq4,-10 10,-12" % (n(cx - 1), n(cy - 11 * k), n(cx + 1),
                                                                        n(cy - 11 * k)), OUT, 2))
    s.add(group(parts), (cx - 32 * k, cy - 28 * k, cx + 32 * k, cy + 22 * k))


def front_corner(seed, side):
    """Flower bushes and a fence in a bottom corner of the screen (side -1 left, 1 right)."""
    s = Sheet()
    rng = random.Random(seed)
    if side < 0:
        kit.picket_fence(s, -12.9, -8.2, -3.0, 0.9)
        kit.bush(s, -8.6, -5.2, 2.8, 1.3, rng, leaves="fresh", flowers=["#E98BA6", "#F6F0E6", "#F4C95D"])
        kit.tall_flower(s, -7.4, -5.35, 1.2, "#D9483B", rng, "tulip")
        kit.tall_flower(s, -7.0, -5.45, 1.0, "#F4C95D", rng, "tulip")
        kit.tall_flower(s, -11.8, -5.2, 1.9, "#F4C95D", rng, "sunflower")
    else:
        kit.rail_fence(s, 8.0, 12.9, -2.9, 0.9)
        kit.bush(s, 8.7, -5.3, 2.6, 1.2, rng, leaves="green", flowers=["#F6F0E6", "#C7A0E0"])
        kit.tall_flower(s, 7.5, -5.4, 1.1, "#E98BA6", rng, "daisy")
        kit.tall_flower(s, 7.9, -5.5, 0.9, "#8FA8E8", rng, "daisy")
    return s


def big_tree(side):
    """The framing tree at a side of the screen, its foot at the bone's place."""
    s = Sheet()
    rng = random.Random(51 if side < 0 else 52)
    if side < 0:
        x, base = -11.4, -3.3
        kit.round_tree(s, x, base, 7.2, rng, leaves="green", fruit="#D9483B", w=4.6)
    else:
        x, base = 11.0, -3.0
        kit.round_tree(s, x, base, 6.2, rng, leaves="blossom", w=4.4)
    return s, (x, base)


# --- the townsfolk -----------------------------------------------------------------------------------

# name, kind, look, x, base, scale, waving side (None: no wave), arm in front of the body
FOLK = [
    ("mia", "child", "mia", -6.55, -4.55, 0.92, -1, True),
    ("leo", "child", "leo", -4.55, -4.95, 0.92, 1, False),
    ("dwarf", "dwarf", "red", 4.55, -4.9, 0.98, -1, False),
    ("ada", "child", "ada", 6.45, -4.5, 0.92, 1, False),
]
CAT_AT = (8.5, -4.2, 0.9)


def stump(s, cx, top, foot):
    """A tree stump for the cat to sit on: top surface at px y top, roots on px y foot."""
    w = 70
    body = "M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
        n(cx - w), n(top), n(cx - w + 4), n(foot - 30), n(cx - w - 30), n(foot), n(cx + w + 30), n(foot),
        n(cx + w - 4), n(foot - 30), n(cx + w), n(top))
    s.add(fk.ellipse_shadow(s, cx + 14, foot, 110, 14) + path(body, kit.dgrad(s, "#C28A55", "#9C6B3F"), "o") +
          line_path("M%s,%sq-4,%s 4,%sM%s,%sq6,%s -2,%s" % (n(cx - 30), n(top + 20), n((foot - top) * 0.4), n(foot - top - 30),
                                                        n(cx + 34), n(top + 16), n((foot - top) * 0.45), n(foot - top - 28)),
                    "#7A5232", 2.5) +
          ellipse(cx, top, w, 20, "#E8C08A", "o") +
          ellipse(cx, top, w * 0.62, 11, "none", None, ' stroke="#B98A55" stroke-width="2.5"') +
          ellipse(cx, top, w * 0.28, 5, "none", None, ' stroke="#B98A55" stroke-width="2.5"'),
          (cx - w - 40, top - 24, cx + w + 40, foot + 16))


def folk_pictures(entry):
    """(body sheet, arm sheet or None, shoulder world place) for one figure of FOLK."""
    name, kind, look, x, base, k, wave, _ = entry
    body, arm = Sheet(), Sheet()
    cx, by = X(x), Y(base)
    if kind == "child":
        lk = fig.LOOKS[look]
        arms = ("down", "down") if wave is None else ((None, "down") if wave < 0 else ("down", None))
        fig.child(body, cx, by, lk, k, arms=arms)
        px, py = fig.child_shoulder(cx, by, k, wave or 1)
        if wave is not None:
            fig.waving_arm(arm, px, py, lk, k, wave)
    else:
        lk = fig.DWARFS[look]
        arms = ("down", "down") if wave is None else ((None, "down") if wave < 0 else ("down", None))
        fig.dwarf(body, cx, by, lk, k, arms=arms)
        px, py = fig.dwarf_shoulder(cx, by, k, wave or 1)
        if wave is not None:
            fig.dwarf_waving_arm(arm, px, py, lk, k, wave)
    return body, (arm if wave is not None else None), (px / 100, -py / 100)


# --- the aeroplane and the birds ------------------------------------------------------------------------

PLANE_START = (-14.5, 1.75)
BIRDS = [(6.1, 1.85, 0.75), (6.9, 2.3, 0.6)]


def plane_sheets():
    body = Sheet()
    cx, cy = X(PLANE_START[0]), Y(PLANE_START[1])
    k = 0.8
    body.add('<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(cx), n(cy), k, "".join(fig.plane_parts(body))),
             (cx - 160 * k, cy - 96 * k, cx + 122 * k, cy + 76 * k))
    prop = Sheet()
    px, py = cx + 112 * k, cy + 4 * k
    prop.add('<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(px), n(py), k, "".join(fig.propeller_parts())),
             (px - 14 * k, py - 70 * k, px + 14 * k, py + 70 * k))
    banner = Sheet()
    bx, by = cx - 150 * k, cy + 6 * k
    banner.add('<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(bx), n(by), k, "".join(fig.banner_parts())),
               (bx - 262 * k, by - 12 * k, bx + 4 * k, by + 42 * k))
    return body, prop, (px / 100, -py / 100), banner, (bx / 100, -by / 100)


def bird_sheet(x, y, k, up):
    s = Sheet()
    cx, cy = X(x), Y(y)
    s.add('<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(cx), n(cy), k, "".join(fig.bird_parts(up))),
          (cx - 56 * k, cy - 60 * k, cx + 50 * k, cy + 46 * k))
    return s, (cx - 56 * k, cy - 60 * k, cx + 50 * k, cy + 46 * k)


# --- the rig -------------------------------------------------------------------------------------------------


def sparkle_sheet(x, y, r):
    s = Sheet()
    cx, cy = X(x), Y(y)
    s.add(fk.soft_glow(s, cx, cy, r * 1.6, "#FFFFFF", 0.6, "sparkglow") + fk.sparkle(cx, cy, r, "#FFF8D8"),
          (cx - r * 1.6, cy - r * 1.6, cx + r * 1.6, cy + r * 1.6))
    return s, (cx - r * 1.6, cy - r * 1.6, cx + r * 1.6, cy + r * 1.6)


SPARKLES = [(-5.6, 4.7, 30), (5.2, 4.2, 26), (-0.2, 5.05, 22)]


def build(content_root):
    """Draw the title's pictures into content/art/title and return the rig (title.json)."""
    rig = Rig(content_root, "art/title")
    rig.bone("root")

    rig.bone("sky", "root")
    sk = sky()
    rig.region("sky", "sky", sk, (X(-HALF_W - 0.1), Y(5.6), X(HALF_W + 0.1), Y(-5.6)), "sky.svg")

    rig.bone("sun", "root", *SUN)
    rig.bone("sun_rays", "sun")
    rs, rbox = sun_rays()
    rig.region("sun_rays", "sun_rays", rs, rbox, "sun_rays.svg")
    fs, fbox = sun_face()
    rig.region("sun", "sun", fs, fbox, "sun.svg")

    for i, (seed, x, y, k) in enumerate(CLOUDS):
        rig.bone("cloud%d" % i, "root", x, y)
        cs, cbox = cloud(seed, x, y, k)
        rig.region("cloud%d" % i, "cloud%d" % i, cs, cbox, "cloud_%d.svg" % i)

    rig.bone("far", "root")
    fh = far_hills()
    rig.region("far", "far", fh, box_of(fh), "far_hills.svg")
    rig.bone("hills", "root")
    nh = near_hills()
    rig.region("hills", "hills", nh, box_of(nh), "hills.svg")

    rig.bone("village", "root", 0, -0.9)
    fo = forest()
    rig.region("forest", "village", fo, box_of(fo), "forest.svg")
    vs = village()
    rig.bone("windmill", "village", WINDMILL[0], WINDMILL[1] + 0.9)
    wb = windmill_body()
    rig.region("windmill", "windmill", wb, box_of(wb), "windmill.svg")
    ss, sbox, hub = windmill_sails()
    rig.bone("windmill_sails", "windmill", 0, -hub[1] / 100 - WINDMILL[1])
    rig.region("windmill_sails", "windmill_sails", ss, sbox, "windmill_sails.svg")

    rig.region("village", "village", vs, box_of(vs), "village.svg")

    body, prop, prop_at, banner, banner_at = plane_sheets()
    rig.bone("plane", "root", *PLANE_START)
    rig.bone("plane_banner", "plane", banner_at[0] - PLANE_START[0], banner_at[1] - PLANE_START[1])
    rig.region("plane_banner", "plane_banner", banner, box_of(banner, 0), "plane_banner.svg")
    rig.region("plane", "plane", body, box_of(body, 0), "plane.svg")
    rig.bone("plane_propeller", "plane", prop_at[0] - PLANE_START[0], prop_at[1] - PLANE_START[1])
    rig.region("plane_propeller", "plane_propeller", prop, box_of(prop, 0), "plane_propeller.svg")

    rig.bone("birds", "root", 6.5, 2.05)
    for i, (x, y, k) in enumerate(BIRDS):
        bone = rig.bone("bird%d" % i, "birds", x - 6.5, y - 2.05)
        for up in (True, False):
            bs, bbox = bird_sheet(x, y, k, up)
            rig.region("bird%d" % i, bone, bs, bbox, "bird_%d_%s.svg" % (i, "up" if up else "down"),
                       name="bird_%s" % ("up" if up else "down"), shown=up)

    rig.bone("meadow", "root")
    md = meadow()
    rig.region("meadow", "meadow", md, box_of(md), "meadow.svg")

    for side, name in ((-1, "tree_left"), (1, "tree_right")):
        ts, (tx, tb) = big_tree(side)
        rig.bone(name, "root", tx, tb)
        rig.region(name, name, ts, box_of(ts), "%s.svg" % name)

    for side, name in ((-1, "corner_left"), (1, "corner_right")):
        cs = front_corner(61 if side < 0 else 62, side)
        rig.bone(name, "root", 10.5 * side, -5.4)
        rig.region(name, name, cs, box_of(cs), "%s.svg" % name)

    cat = Sheet()
    cx, cb, ck = CAT_AT
    stump(cat, X(cx), Y(cb), Y(-4.75))
    fig.cat(cat, X(cx), Y(cb) + 4, ck, shadow=False)
    rig.bone("cat", "root", cx, -4.7)
    rig.region("cat", "cat", cat, box_of(cat), "cat.svg")

    for entry in FOLK:
        name, kind, look, x, base, k, wave, front = entry
        body, arm, shoulder = folk_pictures(entry)
        rig.bone(name, "root", x, base)
        if front:
            rig.region(name, name, body, box_of(body), "%s.svg" % name)
        if arm is not None:
            rig.bone(name + "_arm", name, shoulder[0] - x, shoulder[1] - base)
            rig.region(name + "_arm", name + "_arm", arm, box_of(arm), "%s_arm.svg" % name)
        if not front:
            rig.region(name, name, body, box_of(body), "%s.svg" % name)

    rig.bone("word", "root", 0, WORD_BASELINE)
    width = fk.word_width(WORD, WORD_SIZE)
    letters_sheet = Sheet()
    letters = fk.word(letters_sheet, WORD, WORD_SIZE, -width / 2, Y(WORD_BASELINE), WORD_COLOURS, wobble=WORD_WOBBLE,
                      arc=26)
    for i, lt in enumerate(letters):
        one = Sheet()
        one.defs = letters_sheet.defs
        one.items = [letters_sheet.items[i]]
        bx = (lt.box[0] + lt.box[2]) / 2 / 100
        rig.bone("letter%d" % i, "word", bx, 0)
        rig.region("letter%d" % i, "letter%d" % i, one, lt.box, "word_%d_%s.svg" % (i, lt.char))

    for i, (x, y, r) in enumerate(SPARKLES):
        rig.bone("sparkle%d" % i, "root", x, y)
        sp, sbox = sparkle_sheet(x, y, r)
        rig.region("sparkle%d" % i, "sparkle%d" % i, sp, sbox, "sparkle_%d.svg" % i)

    animate(rig, len(letters))
    return rig


# --- animations ------------------------------------------------------------------------------------------------


def wave_keys(period, duration, amp, phase=0.0, step=0.25):
    """(time, value) samples of amp * sin over duration, every step seconds; seamless when
    duration is a whole number of periods."""
    count = int(round(duration / step))
    return [(i * step, amp * math.sin(math.tau * (i * step / period - phase))) for i in range(count + 1)]


def animate(rig, letter_count):
    # --- the opening: the picture builds itself up -------------------------------------------------
    op = rig.animation("Open", OPEN_TIME)
    op.move("far", [(0, 0, -1.6, EASE_OUT), (0.55, 0, 0)])
    op.move("hills", [(0, 0, -2.4), (0.08, 0, -2.4, EASE_OUT), (0.62, 0, 0)])
    op.size("village", [(0, 1, 0), (0.25, 1, 0, EASE_OUT), (0.58, 1, 1.1, EASE), (0.76, 1, 1)])
    op.move("meadow", [(0, 0, -4.0, EASE_OUT), (0.5, 0, 0)])
    for name, side in (("tree_left", -1), ("tree_right", 1)):
        op.move(name, [(0, side * 5, 0), (0.2, side * 5, 0, EASE_OUT), (0.62, 0, 0)])
        op.turn(name, [(0, side * -14), (0.2, side * -14, EASE_OUT), (0.62, side * 4, EASE), (0.85, side * -1.5, EASE),
                       (1.05, 0)])
    for name, side in (("corner_left", -1), ("corner_right", 1)):
        op.move(name, [(0, side * 4, -1.5), (0.3, side * 4, -1.5, EASE_OUT), (0.7, 0, 0)])
    op.size("sun", [(0, 0, 0), (0.3, 0, 0, EASE_OUT), (0.65, 1.18, 1.18, EASE), (0.85, 1, 1)])
    for i, (seed, x, y, k) in enumerate(CLOUDS):
        side = -1 if x < 0 else 1
        op.move("cloud%d" % i, [(0, side * 4, 0, EASE_OUT), (0.9, 0, 0)])
    for j, entry in enumerate(FOLK):
        t0 = 0.5 + [0.0, 0.12, 0.06, 0.18][j]
        op.move(entry[0], [(0, 0, -4.5), (t0, 0, -4.5, EASE_OUT), (t0 + 0.26, 0, 0.45, EASE), (t0 + 0.42, 0, 0)])
        op.size(entry[0], [(0, 1, 1), (t0 + 0.34, 1, 1, EASE), (t0 + 0.42, 1.08, 0.9, EASE), (t0 + 0.56, 1, 1)])
    op.move("cat", [(0, 0, -3.0), (0.75, 0, -3.0, EASE_OUT), (0.98, 0, 0.3, EASE), (1.12, 0, 0)])
    for i in range(letter_count):
        t0 = 0.66 + i * 0.085
        name = "letter%d" % i
        op.size(name, [(0, 0, 0), (t0, 0, 0, EASE_OUT), (t0 + 0.16, 1.22, 1.22, EASE), (t0 + 0.27, 0.9, 1.08, EASE),
                       (t0 + 0.38, 1, 1)])
        op.move(name, [(0, 0, 1.2), (t0, 0, 1.2, EASE_OUT), (t0 + 0.2, 0, 0)])
    for i in range(len(SPARKLES)):
        op.size("sparkle%d" % i, [(0, 0, 0)])

    # --- the idle loop over the opening: waving, bobbing letters, twinkles --------------------------
    # The opening animation loops "111" once it has played; OpenScene queues "Loop" the same
    # way, so both carry the same motion and either hand-over is seamless.
    for name in ("111", "Loop"):
        idle = rig.animation(name, IDLE_TIME)
        for i in range(letter_count):
            lift = wave_keys(2.0, IDLE_TIME, 0.07, i / 8.0)
            idle.move("letter%d" % i, [(t, 0, v) for t, v in lift])
            tilt = wave_keys(4.0, IDLE_TIME, 2.5, i / 5.0, 0.5)
            idle.turn("letter%d" % i, tilt)
        for j, entry in enumerate(FOLK):
            if entry[6] is not None:
                side = entry[6]
                swing = wave_keys(0.8, IDLE_TIME, 18, j * 0.23, 0.05)
                idle.turn(entry[0] + "_arm", [(t, side * (4 + v)) for t, v in swing])
            idle.size(entry[0], [(t, 1, 1 + v) for t, v in wave_keys(1.0, IDLE_TIME, 0.018, j * 0.3, 0.125)])
        for name_t, ph in (("tree_left", 0.0), ("tree_right", 0.4)):
            idle.turn(name_t, [(t, v) for t, v in wave_keys(4.0, IDLE_TIME, 1.0, ph, 0.5)])
        idle.size("sun", [(t, 1 + v, 1 + v) for t, v in wave_keys(2.0, IDLE_TIME, 0.035, 0, 0.25)])
        idle.turn("cat", [(0, 0, EASE), (1.6, 0, EASE), (1.8, 4, EASE), (2.0, -3, EASE), (2.2, 0), (IDLE_TIME, 0)])
        for i in range(len(SPARKLES)):
            t0 = 0.4 + i * 1.25
            idle.size("sparkle%d" % i, [(0, 0, 0), (t0, 0, 0, EASE), (t0 + 0.3, 1, 1, EASE), (t0 + 0.6, 0, 0)])
            idle.turn("sparkle%d" % i, [(0, 0), (t0, 0), (t0 + 0.6, -90)])

    # --- the second looping layer: the sky keeps moving --------------------------------------------
    sky_loop = rig.animation("A222", SKY_TIME)
    sky_loop.turn("sun_rays", [(0, 0), (SKY_TIME, -30)])
    sky_loop.turn("windmill_sails", [(0, 0), (SKY_TIME, -720)])
    for i in range(len(CLOUDS)):
        sky_loop.move("cloud%d" % i, [(t, v, 0) for t, v in wave_keys(SKY_TIME, SKY_TIME, 0.45 + 0.1 * i, i / 5.0, 1.0)])
    ring = []
    for i in range(25):
        t = i * SKY_TIME / 24
        a = math.tau * t / SKY_TIME
        ring.append((t, math.cos(a) * 1.1 - 1.1, math.sin(2 * a) * 0.35))
    sky_loop.move("birds", ring)
    for b in range(len(BIRDS)):
        flaps = []
        t = 0.1 * b
        up = True
        flaps.append((0, "bird_up"))
        while t < SKY_TIME:
            flaps.append((t, "bird_up" if up else "bird_down"))
            t += 0.22
            up = not up
        sky_loop.show("bird%d" % b, flaps)
        sky_loop.move("bird%d" % b, [(t, 0, v) for t, v in wave_keys(3.0, SKY_TIME, 0.08, b * 0.5, 0.5)])

    # --- the aeroplane's flight across --------------------------------------------------------------
    fl = rig.animation("Feiji1", PLANE_TIME)
    span = 2 * 14.5 + 0.5
    keys, tilt = [], []
    for i in range(19):
        t = i * PLANE_TIME / 18
        s = t / PLANE_TIME
        y = 0.35 * math.sin(s * math.tau * 1.5) + 0.2 * s
        dy = 0.35 * math.tau * 1.5 * math.cos(s * math.tau * 1.5) + 0.2
        keys.append((t, span * s, y))
        tilt.append((t, math.degrees(math.atan2(dy / PLANE_TIME, span / PLANE_TIME)) * 0.8))
    fl.move("plane", keys)
    fl.turn("plane", tilt)
    spin = []
    t = 0.0
    k = 0
    while t <= PLANE_TIME + 1e-6:
        spin.append((t, 1, 1.0 if k % 2 == 0 else 0.18))
        t += 0.06
        k += 1
    fl.size("plane_propeller", spin)
    fl.turn("plane_banner", [(t, v) for t, v in wave_keys(0.6, PLANE_TIME, 5.0, 0, 0.15)])
