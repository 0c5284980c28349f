"""Full-screen pictures of the frame: the maker's logo, the loading pictures and the house card.

Each is drawn in world units around the middle of the screen (x -9.6..9.6, y -5.4..5.4), so
the street's own scenery helpers can draw into them, and written at 1920x1080 px.
"""

import math
import random

from svgkit import OUT, X, Y, Sheet, circle, darken, ellipse, lighten, line_path, mix, n, path, poly_d, rrect_d
import props_kit as props
import scenery_kit as kit
import street_buildings as bld
import street_ground as ground
import street_scenery as scenery
import frame_figures as fig
import frame_kit as fk

SCREEN = (X(-9.6), Y(5.4), X(9.6), Y(-5.4))


def screen_rect(s, fill, opacity=None):
    op = ' opacity="%s"' % opacity if opacity is not None else ""
    s.add('<rect x="%s" y="%s" width="1920" height="1080" fill="%s"%s/>' % (n(SCREEN[0]), n(SCREEN[1]), fill, op), SCREEN)


def sky(s, stops, gid):
    fill = s.linear(gid, stops, 0, Y(5.4), 0, Y(-5.4), user=True)
    screen_rect(s, fill)


def shrunk(dst, draw, x, base, scale, seed=1, outline=4.0):
    """Draw street scenery (draw(sheet, rng) around x = 0, ground 0) at scale, at world (x, base)."""
    src = Sheet()
    draw(src, random.Random(seed))
    fk.place(dst, src, X(x), Y(base), scale, outline=outline / scale)


def prop_at(dst, prop, x, y, scale=1.0, cover=True):
    """Place a prop drawn around its foot so that its foot is at world (x, y)."""
    fk.place(dst, prop.s, X(x), Y(y), scale)
    if cover and prop.cover is not None:
        fk.place(dst, prop.cover, X(x), Y(y), scale)


def stars(s, rng, count, y_min, colour="#FFF6CC"):
    for _ in range(count):
        x, y = rng.uniform(-9.6, 9.6), rng.uniform(y_min, 5.3)
        r = rng.uniform(4, 11)
        if rng.random() < 0.55:
            s.add(circle(X(x), Y(y), r * 0.35, colour, None, ' opacity="0.85"'), (X(x) - r, Y(y) - r, X(x) + r, Y(y) + r))
        else:
            s.add(fk.sparkle(X(x), Y(y), r, colour, None), (X(x) - r, Y(y) - r, X(x) + r, Y(y) + r))


def street_band(s, top, rng, palette=None):
    """The cobbled street across the whole picture, its back edge at world y top."""
    fill = s.linear("lstreet", [(0, "#E3C48F"), (1, "#D4AE78")], 0, Y(top), 0, Y(-5.4), user=True)
    s.add('<rect x="%s" y="%s" width="1920" height="%s" fill="%s"/>' % (n(SCREEN[0]), n(Y(top)), n((top + 5.4) * 100), fill),
          (SCREEN[0], Y(top), SCREEN[2], SCREEN[3]))
    palette = palette or ground.STONE
    y = top - 0.12
    row = 0
    while y > -5.6:
        h = 0.2 + (top - y) * 0.05
        x = -9.7 - (row % 2) * 0.25
        while x < 9.7:
            w = rng.uniform(0.42, 0.62) * (1 + (top - y) * 0.05)
            s.add(path(rrect_d(X(x), Y(y), w * 100 - 6, h * 100 - 5, 10), rng.choice(palette), None,
                       ' stroke="%s" stroke-width="2"' % "#B59A78"), (X(x), Y(y), X(x + w), Y(y - h)))
            x += w
        y -= h
        row += 1
    s.add(line_path("M%s,%sH%s" % (n(SCREEN[0]), n(Y(top)), n(SCREEN[2])), "#9C7E58", 4), (SCREEN[0], Y(top) - 4, SCREEN[2], Y(top) + 4))


def verge(s, top, bottom, rng, flowers=True):
    fill = s.linear("lverge", [(0, "#9CC566"), (1, "#7FAF55")], 0, Y(top), 0, Y(bottom), user=True)
    pts = [(X(-9.7 + i * 0.2), Y(top + 0.05 * math.sin(i * 1.3))) for i in range(99)]
    s.add(path(poly_d(pts + [(X(9.8), Y(bottom)), (X(-9.8), Y(bottom))]), fill, None) +
          line_path(poly_d(pts, False), "#5E8F43", 3.5), (SCREEN[0], Y(top + 0.2), SCREEN[2], Y(bottom)))
    for _ in range(40):
        x, y = rng.uniform(-9.5, 9.5), rng.uniform(bottom + 0.05, top - 0.08)
        if flowers and rng.random() < 0.45:
            bld.petal_flower(s, X(x), Y(y), 6, rng.choice(["#F6F0E6", "#F4C95D", "#E98BA6", "#8FA8E8"]))
        else:
            ground.tuft(s, x, y, rng, "#5E8F43", 0.9)


# --- loading 0: a parade of townsfolk carrying things along the street ----------------------------------


def loading_parade():
    s = Sheet()
    rng = random.Random(101)
    sky(s, [(0, "#7FC2E8"), (0.45, "#BFE3F2"), (0.75, "#F2F1DC"), (1, "#F8EBCB")], "psky")
    for seed, x, y, k in ((1, -6.5, 4.3, 0.9), (3, 2.2, 4.7, 0.7), (2, 7.6, 3.9, 0.8)):
        src, box = ground.cloud_sheet(seed)
        fk.place(s, src, X(x) - (box[0] + box[2]) / 2 * k, Y(y) - (box[1] + box[3]) / 2 * k, k)
    # far hills and the row of houses behind the street
    hill = [(X(-9.8 + i * 0.2), Y(0.9 + 0.35 * math.sin(i * 0.23 + 1) + 0.15 * math.sin(i * 0.61))) for i in range(99)]
    s.add(path(poly_d(hill + [(X(9.8), Y(-2)), (X(-9.8), Y(-2))]), "#BCDBAA", None) +
          line_path(poly_d(hill, False), "#7E9C80", 3), (SCREEN[0], Y(2), SCREEN[2], Y(-2)))
    base = -0.9
    shrunk(s, lambda sh, r: kit.round_tree(sh, 0, 0, 6.5, r, leaves="fresh", fruit="#D9483B"), -8.6, base + 0.1, 0.55, 3)
    shrunk(s, lambda sh, r: kit.cottage(sh, 0, 0, r, roof="#D9483B", door_col="#3E63B6", shutters="#7FAF55"),
           -5.2, base, 0.55, 4)
    shrunk(s, lambda sh, r: scenery.clock_tower(sh, 0, 0, r), -1.6, base, 0.55, 5)
    shrunk(s, lambda sh, r: kit.cottage(sh, 0, 0, r, w=5.4, wall_h=3.4, roof_h=2.3, wall="#FBEFD9", roof="#3E63B6",
                                        style="long", door_col="#D9483B", shutters="#F4C95D", chimney=False),
           2.2, base, 0.55, 6)
    shrunk(s, lambda sh, r: scenery.mushroom_house(sh, 0, 0, r), 6.0, base, 0.55, 8)
    shrunk(s, lambda sh, r: kit.round_tree(sh, 0, 0, 6.0, r, leaves="blossom"), 8.9, base + 0.1, 0.55, 9)
    shrunk(s, lambda sh, r: kit.hedge(sh, -18, 18, 0, 1.1, r, leaves="fresh", flowers=["#F6F0E6", "#E98BA6"]),
           0, base - 0.15, 0.55, 10)
    # bunting across the top, from the clock tower to the houses
    scenery.bunting(s, -9.8, -1.6, 3.0, 0.5, [fk.RED, fk.BUTTER, fk.BLUE, fk.GREEN])
    scenery.bunting(s, -1.6, 9.8, 3.0, 0.6, [fk.BUTTER, fk.PLUM, fk.RED, fk.GREEN])
    verge(s, -1.05, -1.75, rng)
    street_band(s, -1.7, rng)
    # the parade, walking to the right: a cake, a basket of apples, a teddy, a pumpkin, a lantern
    walkers = [
        ("child", "eli", -7.4, -4.6, "teddy"),
        ("dwarf", "blue", -4.6, -4.75, "pumpkin"),
        ("child", "mia", -1.6, -4.5, "basket"),
        ("child", "leo", 1.5, -4.8, "cake"),
        ("dwarf", "yellow", 4.6, -4.6, "lantern"),
        ("child", "zoe", 7.5, -4.7, "flowers"),
    ]
    for kind, look, x, by, item in walkers:
        k = 0.85
        if kind == "child":
            lk = fig.LOOKS[look]
            fig.child(s, X(x), Y(by), lk, k, arms=("hold", "hold"), legs="walk", look_dx=7,
                      mood="singing" if look in ("leo", "zoe") else "happy")
            hold_y = by - fig.HOLD_CHILD[1] * k / 100
        else:
            lk = fig.DWARFS[look]
            fig.dwarf(s, X(x), Y(by), lk, k, arms=("hold", "hold"))
            hold_y = by - fig.HOLD_DWARF[1] * k / 100
        carried(s, item, x, hold_y)
        fig.holding_hands(s, X(x), Y(by), lk["skin"], k, kind == "dwarf")
    fig.cat(s, X(9.2), Y(-4.9), 0.7)
    for x, y, k, col in ((0.2, -1.9, 1.0, fk.BLUE), (-6.0, -1.6, 0.8, fk.RED), (3.2, -1.3, 0.9, fk.PLUM),
                         (8.6, -1.7, 0.8, fk.TEAL), (-3.0, -2.1, 0.7, fk.GREEN)):
        note(s, X(x), Y(y), k, col)
    plane = fig.plane_parts(s) + ['<g transform="translate(112,4)">%s</g>' % "".join(fig.propeller_parts()),
                                  '<g transform="translate(-150,6)">%s</g>' % "".join(fig.banner_parts())]
    s.add('<g transform="translate(%s,%s) rotate(-4) scale(0.7)">%s</g>' % (n(X(5.4)), n(Y(3.9)), "".join(plane)),
          (X(3), Y(5), X(7), Y(3)))
    return s


def note(s, x, y, k, col):
    """A little music note floating up from a singer (x, y px)."""
    d = "M%s,%sv%sl%s,%sv%s" % (n(x + 12 * k), n(y), n(-56 * k), n(22 * k), n(10 * k), n(16 * k))
    s.add(line_path(d, OUT, 7 * k) + line_path(d, col, 3 * k) +
          ellipse(x, y, 14 * k, 10 * k, col, None, ' stroke="%s" stroke-width="3" transform="rotate(-20 %s %s)"'
                  % (OUT, n(x), n(y))), (x - 20 * k, y - 64 * k, x + 40 * k, y + 14 * k))


def carried(s, item, x, y):
    """A thing held in front with both hands; the hands are at world height y."""
    if item == "cake":
        prop_at(s, props.cake(), x, y - 0.5, 0.7)
    elif item == "basket":
        b = props.basket()
        foot = y - 0.46
        fk.place(s, b.s, X(x), Y(foot), 0.8)
        for dx, lift, col in ((-0.22, 0.5, fk.RED), (0.0, 0.56, "#7FAF55"), (0.22, 0.5, fk.RED), (-0.1, 0.62, fk.RED),
                              (0.12, 0.62, fk.BUTTER)):
            cx, cy = X(x + dx), Y(foot + lift)
            s.add(circle(cx, cy, 13, col, "t") + circle(cx - 4, cy - 4, 4, lighten(col, 0.6)), (cx - 16, cy - 16, cx + 16, cy + 16))
        fk.place(s, b.cover, X(x), Y(foot), 0.8)
    elif item == "teddy":
        prop_at(s, props.teddy(), x, y - 0.58, 0.78)
    elif item == "pumpkin":
        bld.pumpkin(s, X(x), Y(y - 0.36), 36)
    elif item == "lantern":
        prop_at(s, props.lantern(False), x, y - 0.45, 0.75)
    elif item == "flowers":
        for dx, col in ((-0.14, fk.RED), (0.0, fk.BUTTER), (0.14, "#E98BA6"), (-0.06, "#8FA8E8"), (0.08, "#F6F0E6")):
            top = y + 0.42 - abs(dx) * 0.5
            s.add(line_path("M%s,%sL%s,%s" % (n(X(x)), n(Y(y - 0.1)), n(X(x + dx * 1.3)), n(Y(top))), "#4F7A3A", 4),
                  (X(x) - 40, Y(top + 0.1), X(x) + 40, Y(y - 0.1)))
            bld.petal_flower(s, X(x + dx * 1.3), Y(top), 10, col)
        s.add(path("M%s,%sl-20,-40h40Z" % (n(X(x)), n(Y(y - 0.24))), "#F6E7C8", "t") +
              path("M%s,%sl-7,-15h14Z" % (n(X(x)), n(Y(y - 0.24))), fk.RED, "t"), (X(x) - 30, Y(y + 0.3), X(x) + 30, Y(y - 0.24)))


# --- loading 1: the dwarfs' house at night, with lanterns -------------------------------------------------

NIGHT_DWARFS = [("red", -6.2, -4.4, False), ("yellow", -3.6, -4.8, True), ("blue", 4.4, -4.6, False)]


def loading_night():
    s = Sheet()
    rng = random.Random(202)
    sky(s, [(0, "#1E2850"), (0.45, "#34467A"), (0.8, "#5C6A9C"), (1, "#7E7FA8")], "nsky")
    stars(s, rng, 70, 0.5)
    # the moon with a sleepy smile
    mx, my = X(6.6), Y(3.4)
    s.add(fk.soft_glow(s, mx, my, 260, "#FFF3C4", 0.45, "moonglow"), (mx - 260, my - 260, mx + 260, my + 260))
    s.add(circle(mx, my, 96, s.radial("moonface", [(0, "#FFFBE6"), (1, "#F4DE9A")], 0.4, 0.35, 0.8), "o") +
          circle(mx + 30, my + 34, 14, "#EBD389") + circle(mx - 40, my - 30, 9, "#EBD389") +
          line_path("M%s,%sq10,8 20,0M%s,%sq10,8 20,0" % (n(mx - 40), n(my - 4), n(mx + 12), n(my - 4)), OUT, 4) +
          line_path("M%s,%sq12,10 24,0" % (n(mx - 14), n(my + 24)), OUT, 4),
          (mx - 100, my - 100, mx + 100, my + 100))
    hill = [(X(-9.8 + i * 0.2), Y(0.7 + 0.4 * math.sin(i * 0.2 + 2) + 0.12 * math.sin(i * 0.7))) for i in range(99)]
    s.add(path(poly_d(hill + [(X(9.8), Y(-3)), (X(-9.8), Y(-3))]), "#3F5A6E", None) +
          line_path(poly_d(hill, False), "#2C3E50", 3), (SCREEN[0], Y(2), SCREEN[2], Y(-3)))
    day = Sheet()
    shrunk(day, lambda sh, r: kit.fir_tree(sh, 0, 0, 6.0, r), -8.8, -1.2, 0.6, 2)
    shrunk(day, lambda sh, r: kit.round_tree(sh, 0, 0, 5.6, r, leaves="green"), 8.9, -1.3, 0.6, 3)

    def dwarfs(sheet, r):
        door = {"x": 0.0, "sill": 0.0, "w": 2.1, "h": 4.4}
        bld.dwarf_house(sheet, door, r)
        bld.dwarf_door(sheet, door)

    shrunk(day, dwarfs, 0, -1.2, 0.62, 7)
    verge(day, -1.25, -5.5, rng, flowers=False)
    for look, x, by, sleepy in NIGHT_DWARFS:
        fig.dwarf(day, X(x), Y(by), fig.DWARFS[look], 1.0, arms=("hold", "down"), mood="sleepy" if sleepy else "happy")
    fig.child(day, X(6.9), Y(-4.3), fig.LOOKS["ada"], 0.9, arms=("down", "up"))
    s.extend(day)
    # night falls over everything drawn in daylight
    screen_rect(s, "#1B2348", 0.45)
    # warm windows, lanterns and the dwarfs with their lights
    for wx in (-3.45, 3.45):
        s.add(fk.soft_glow(s, X(wx), Y(0.95), 150, "#FFD98A", 0.65, "winglow"), (X(wx) - 150, Y(0.95) - 150, X(wx) + 150, Y(0.95) + 150))
    s.add(fk.soft_glow(s, X(0), Y(0.2), 200, "#FFD98A", 0.35, "doorglow"), (X(0) - 200, Y(0.2) - 200, X(0) + 200, Y(0.2) + 200))
    for lx in (-1.35, 1.35):
        s.add(fk.soft_glow(s, X(lx), Y(1.75), 120, "#FFE9A8", 0.8, "lampglow2"), (X(lx) - 120, Y(1.75) - 120, X(lx) + 120, Y(1.75) + 120))
    # a string of lanterns across the front
    sag = "M%s,%sQ%s,%s %s,%s" % (n(X(-9.8)), n(Y(3.2)), n(X(-2)), n(Y(1.8)), n(X(9.8)), n(Y(3.6)))
    s.add(line_path(sag, "#2C2438", 3), (SCREEN[0], Y(3.7), SCREEN[2], Y(1.7)))
    for i in range(9):
        t = (i + 0.5) / 9
        x0, y0 = X(-9.8), Y(3.2)
        cx, cy = X(-2), Y(1.8)
        x1, y1 = X(9.8), Y(3.6)
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1
        col = [fk.RED, fk.BUTTER, fk.BLUE, fk.GREEN, fk.ORANGE][i % 5]
        s.add(fk.soft_glow(s, px, py + 30, 70, "#FFE9A8", 0.6, "bulb") +
              line_path("M%s,%sv14" % (n(px), n(py)), OUT, 3) +
              path("M%s,%sq-22,2 -22,24q0,22 22,24q22,-2 22,-24q0,-22 -22,-24Z" % (n(px), n(py + 12)),
                   mix(col, "#FFF3C4", 0.45), "t") +
              path(rrect_d(px - 10, py + 8, 20, 8, 3), "#5B5048", "t") +
              line_path("M%s,%sq-10,10 0,34" % (n(px - 6), n(py + 20)), "#FFFFFF", 3, 0.6),
              (px - 70, py - 20, px + 70, py + 120))
    # the lanterns' light over the night veil, then the lanterns themselves
    for look, x, by, sleepy in NIGHT_DWARFS:
        lx, ly = x - 0.34, by + 0.62
        s.add(fk.soft_glow(s, X(lx), Y(ly + 0.3), 190, "#FFE39A", 0.55, "dlglow"),
              (X(lx) - 190, Y(ly + 0.3) - 190, X(lx) + 190, Y(ly + 0.3) + 190))
        prop_at(s, props.lantern(True), lx, ly - 0.42, 0.85)
    # fireflies
    for _ in range(26):
        x, y = rng.uniform(-9.4, 9.4), rng.uniform(-4.6, 0.6)
        s.add(fk.soft_glow(s, X(x), Y(y), 22, "#F4F1A0", 0.9, "fly") + circle(X(x), Y(y), 3.5, "#FFFBD0"),
              (X(x) - 22, Y(y) - 22, X(x) + 22, Y(y) + 22))
    return s


# --- loading 2: the witch's cat flying on her broom -----------------------------------------------------


def loading_broom():
    s = Sheet()
    rng = random.Random(303)
    sky(s, [(0, "#3A3570"), (0.4, "#6D4E8E"), (0.7, "#C9799A"), (0.9, "#F2B28A"), (1, "#F8D39A")], "bsky")
    stars(s, rng, 40, 1.0)
    mx, my = X(-5.2), Y(2.4)
    s.add(fk.soft_glow(s, mx, my, 360, "#FFF3C4", 0.4, "bmoonglow"), (mx - 360, my - 360, mx + 360, my + 360))
    s.add(circle(mx, my, 190, s.radial("bmoon", [(0, "#FFFBE6"), (1, "#F6E3A8")], 0.4, 0.35, 0.8), "o") +
          circle(mx + 60, my + 50, 26, "#EEDB9E") + circle(mx - 70, my - 40, 18, "#EEDB9E") +
          circle(mx + 20, my - 90, 12, "#EEDB9E"), (mx - 200, my - 200, mx + 200, my + 200))
    # rooftops below, in the last warm light, with the woods between them
    roofs = Sheet()
    shrunk(roofs, lambda sh, r: ground.fir(sh, 0, 0, 7.0, r, "#3F6E4E", "#4E8A70", "#6FAE94"), -9.3, -5.3, 0.55, 11)
    shrunk(roofs, lambda sh, r: kit.round_tree(sh, 0, 0, 7.0, r, leaves="green"), -4.9, -5.5, 0.55, 12)
    shrunk(roofs, lambda sh, r: kit.round_tree(sh, 0, 0, 6.4, r, leaves="witch"), 3.4, -5.6, 0.55, 13)
    shrunk(roofs, lambda sh, r: ground.fir(sh, 0, 0, 6.0, r, "#3F6E4E", "#4E8A70", "#6FAE94"), 9.4, -4.9, 0.55, 14)
    shrunk(roofs, lambda sh, r: kit.cottage(sh, 0, 0, r, roof="#D9483B", lit=True), -7.0, -5.2, 0.52, 4)
    shrunk(roofs, lambda sh, r: scenery.clock_tower(sh, 0, 0, r), -2.9, -5.5, 0.52, 5)
    shrunk(roofs, lambda sh, r: kit.cottage(sh, 0, 0, r, w=5.4, wall_h=3.4, roof_h=2.3, roof="#3E63B6", style="long",
                                            chimney=False, lit=True), 1.1, -5.4, 0.52, 6)

    def witch(sheet, r):
        door = {"x": 0.0, "sill": 0.0, "w": 2.0, "h": 4.3}
        bld.witch_house(sheet, sheet, door, r)
        bld.witch_door(sheet, door)

    shrunk(roofs, witch, 6.5, -5.0, 0.46, 3)
    shrunk(roofs, lambda sh, r: kit.hedge(sh, -20, 20, 0, 1.8, r, leaves="witch"), 0, -5.5, 0.55, 15)
    s.extend(roofs)
    screen_rect(s, s.linear("dusk", [(0, "#3A3570", 0.0), (0.6, "#3A3570", 0.2), (1, "#2A2550", 0.45)],
                            0, Y(5.4), 0, Y(-5.4), user=True))
    # a sparkly trail behind the broom
    trail = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s" % (n(X(-9.9)), n(Y(-1.2)), n(X(-6)), n(Y(1.6)), n(X(-2.6)), n(Y(0.2)),
                                              n(X(-0.4)), n(Y(-0.8)), n(X(1.4)), n(Y(0.4)))
    s.add(line_path(trail, "#FFF3C4", 26, 0.18) + line_path(trail, "#FFF3C4", 6, 0.55, ' stroke-dasharray="2 26"'),
          (SCREEN[0], Y(1.8), X(1.6), Y(-1.4)))
    for k in range(9):
        t = k / 8
        x = -9 + t * 10
        y = 0.6 * math.sin(t * 5) - 0.2
        r = 8 + 10 * t
        s.add(fk.sparkle(X(x), Y(y + rng.uniform(-0.5, 0.5)), r, "#FFF6CC", None), (X(x) - r, Y(y) - 80, X(x) + r, Y(y) + 80))
    # the broom and the cat riding it, in its witch's hat
    bx, by = X(2.6), Y(0.6)
    fly = fig.broom_parts() + ['<g transform="translate(20,-6)">%s%s</g>' % ("".join(fig.cat_parts()),
                                                                           "".join(fig.witch_hat_parts(-4, -128)))]
    s.add('<g transform="translate(%s,%s) rotate(-12) scale(1.7)">%s</g>' % (n(bx), n(by), "".join(fly)),
          (bx - 340, by - 400, bx + 340, by + 220))
    return s


# --- the house card: make your own character -------------------------------------------------------------

CARD_W, CARD_H = 1500, 900
CLOSE_AT = (CARD_W - 46, 46)  # where the close button's centre goes, card px


def ad_house():
    """A card inviting the child into the character editor: a dressing room with a mirror."""
    s = Sheet()
    rng = random.Random(404)
    w, h = CARD_W, CARD_H
    # card frame: a wooden picture frame with rounded corners
    s.add(path(rrect_d(14, 22, w - 28, h - 28, 52), "#3A2418", None, ' opacity="0.28"'), (0, 0, w, h))
    s.add(path(rrect_d(8, 8, w - 28, h - 28, 52), kit.dgrad(s, "#E8B983", fk.WOOD_MID), "o"), (0, 0, w, h))
    inner = rrect_d(44, 44, w - 100, h - 100, 30)
    s.add(path(inner, "#F6E7C8", "o"), (0, 0, w, h))
    room = Sheet()
    # wallpaper with little hearts and stars
    wall = room.linear("cwall", [(0, "#F8E6EE"), (1, "#EBCFDC")], 0, 0, 0, 1)
    room.add('<rect x="44" y="44" width="%s" height="%s" fill="%s"/>' % (w - 100, h - 100, wall), (0, 0, w, h))
    for row in range(6):
        for col in range(14):
            x = 80 + col * 100 + (row % 2) * 50
            y = 90 + row * 95
            if row % 2:
                room.add(path(fk.heart_d(x, y, 10), "#F2B8CB", None), (x - 20, y - 20, x + 20, y + 20))
            else:
                room.add(path(fk.star_d(x, y, 11), "#F4D98A", None, ' opacity="0.8"'), (x - 20, y - 20, x + 20, y + 20))
    floor_y = 700
    room.add(path("M44,%sH%sV%sH44Z" % (floor_y, w - 56, h - 56), room.linear("cfloor", [(0, "#D9A86E"), (1, "#C28A55")],
                                                                              0, 0, 0, 1), None) +
             line_path("M44,%sH%s" % (floor_y, w - 56), OUT, 4) +
             line_path("".join("M%s,%sL%s,%s" % (n(44 + k * 120), floor_y, n(44 + k * 120 - 60), h - 56)
                               for k in range(1, 13)), "#B07A46", 2.5), (0, 0, w, h))
    # a round rug
    room.add(ellipse(760, 790, 330, 60, "#7FAF55", "o") + ellipse(760, 790, 270, 42, "#B7D77A") +
             ellipse(760, 790, 200, 28, "none", None, ' stroke="#F6F0E6" stroke-width="6" stroke-dasharray="16 12"'),
             (0, 0, w, h))
    # the wardrobe on the left, doors open, clothes on the rail
    wx0, wx1, wy0 = 110, 520, 150
    room.add(path(rrect_d(wx0, wy0, wx1 - wx0, floor_y - wy0 + 30, 16), kit.dgrad(room, "#C9A0D8", fk.PLUM), "o") +
             path(rrect_d(wx0 + 26, wy0 + 30, wx1 - wx0 - 52, floor_y - wy0 - 60, 10), "#5A3A6E", "o") +
             path("M%s,%sq60,-60 120,0Z" % (n((wx0 + wx1) / 2 - 60), n(wy0 + 2)), fk.PLUM, "o") +
             line_path("M%s,%sH%s" % (n(wx0 + 40), n(wy0 + 70), n(wx1 - 40)), "#B8C0C8", 8), (0, 0, w, h))
    for i, (kind, col) in enumerate((("shirt", fk.RED), ("dress", fk.BUTTER), ("shirt", fk.BLUE), ("dress", "#6FB5AE"))):
        g = props.garment_hanging(kind, col)
        x = wx0 + 90 + i * 82
        fk.place(room, g.s, x - g.hang[0] * 0.82, wy0 + 72 - g.hang[1] * 0.82, 0.82)
    # open doors either side
    room.add(path(poly_d([(wx0, wy0 + 16), (wx0 - 60, wy0 + 40), (wx0 - 60, floor_y + 10), (wx0, floor_y + 30)]),
                  kit.dgrad(room, "#D9B6E4", "#9B6FB2"), "o") +
             circle(wx0 - 44, (wy0 + floor_y) / 2, 8, fk.BUTTER, "t") +
             path(poly_d([(wx1, wy0 + 16), (wx1 + 60, wy0 + 40), (wx1 + 60, floor_y + 10), (wx1, floor_y + 30)]),
                  kit.dgrad(room, "#D9B6E4", "#9B6FB2"), "o") +
             circle(wx1 + 44, (wy0 + floor_y) / 2, 8, fk.BUTTER, "t"), (0, 0, w, h))
    # a shelf of folded jumpers, a crown on top of the wardrobe
    room.add(path(rrect_d(wx0 + 26, 470, wx1 - wx0 - 52, 16, 4), kit.dgrad(room, "#C9A0D8", fk.PLUM), "t"), (0, 0, w, h))
    for i, col in enumerate((fk.GREEN, fk.ORANGE, fk.BLUE)):
        x = wx0 + 70 + i * 86
        for j in range(2 if i % 2 else 3):
            y = 470 - 22 - j * 24
            room.add(path(rrect_d(x - 34, y, 68, 22, 8), mix(col, "#FFFFFF", 0.15 * j), "t") +
                     line_path("M%s,%sh44" % (n(x - 22), n(y + 11)), darken(col, 0.2), 2), (0, 0, w, h))
    crown(room, wx0 + 330, 470)
    # shoes and folded clothes in the wardrobe's bottom
    for x, col in ((wx0 + 80, fk.RED), (wx0 + 150, fk.BLUE), (wx0 + 260, fk.GREEN)):
        room.add(path("M%s,%sq0,-26 26,-26q16,0 18,14q22,2 22,12Z" % (n(x - 30), n(floor_y - 40)), col, "t"),
                 (x - 40, floor_y - 80, x + 40, floor_y - 30))
    # the tall mirror with a child trying a hat, and her reflection
    mx, my, mw, mh = 960, 120, 300, 560
    room.add(path(rrect_d(mx - mw / 2 - 26, my - 26, mw + 52, mh + 52, 150), kit.dgrad(room, "#FFE08A", "#E0A83A"), "o") +
             path(rrect_d(mx - mw / 2, my, mw, mh, 130), room.linear("glassm", [(0, "#E4F4FA"), (1, "#A9D6EC")], 0, 0,
                                                                    0.5, 1), "o"), (0, 0, w, h))
    mirror = Sheet()
    look = fig.LOOKS["zoe"]
    fig.child(mirror, mx + 20, my + mh - 20, look, 1.15, arms=("up", "down"), shadow=False, mirror=True)
    hat_r = props.hat(fk.RED)
    fk.place(mirror, hat_r.s, mx + 20 - 2, my + mh - 20 - 318, 1.05)
    clip_id = "mirrorclip"
    room.defs[clip_id] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, rrect_d(mx - mw / 2 + 4, my + 4, mw - 8,
                                                                                              mh - 8, 126))
    room.add('<g clip-path="url(#%s)" opacity="0.9">%s</g>' % (clip_id, "".join(sv for sv, _ in mirror.items)), (0, 0, w, h))
    room.defs.update(mirror.defs)
    room.add(line_path("M%s,%sl70,-90M%s,%sl40,-52" % (n(mx - 100), n(my + 260), n(mx - 90), n(my + 330)), "#FFFFFF", 10,
                       0.6), (0, 0, w, h))
    room.add(path(rrect_d(mx - 110, my + mh + 20, 220, 30, 12), kit.dgrad(room, "#FFE08A", "#E0A83A"), "o"), (0, 0, w, h))
    # the child in front of the mirror, from behind a little to the side: shown turned to us
    fig.child(room, 1230, 790, fig.LOOKS["zoe"], 1.2, arms=("up", "down"), look_dx=-6)
    hat = props.hat(fk.RED)
    fk.place(room, hat.s, 1230 - 4, 790 - 330, 1.1)
    # a hat stand with a straw hat and a blue cap on its pegs, and a scarf
    hx = 1385
    room.add(path(rrect_d(hx - 8, 250, 16, floor_y - 230, 6), fk.WOOD, "o") +
             ellipse(hx, floor_y + 24, 60, 14, fk.WOOD, "o") + circle(hx, 246, 12, fk.WOOD_LIGHT, "t") +
             line_path("M%s,300l-40,-26" % n(hx), OUT, 11) + line_path("M%s,300l-40,-26" % n(hx), fk.WOOD, 6),
             (0, 0, w, h))
    cap = props.hat(fk.BLUE)
    fk.place(room, cap.s, hx, 246 + 14, 0.7)
    straw(room, hx - 44, 282)
    room.add(path("M%s,380q30,40 10,120l24,6q22,-80 -8,-126Z" % n(hx - 10), fk.GREEN, "t") +
             line_path("M%s,390q30,40 12,110" % n(hx), "#B7D77A", 4, 0.8), (0, 0, w, h))
    # sparkles of magic around the mirror
    for x, y, r in ((780, 150, 16), (1150, 110, 20), (1160, 420, 12), (760, 430, 12), (1080, 640, 10)):
        room.add(fk.sparkle(x, y, r, "#FFFFFF", "t"), (x - r, y - r, x + r, y + r))
    s.defs.update(room.defs)
    s.add('<g clip-path="url(#cardinner)">%s</g>' % "".join(sv for sv, _ in room.items), (0, 0, w, h))
    s.defs["cardinner"] = '<clipPath id="cardinner"><path d="%s"/></clipPath>' % inner
    s.add(path(inner, "none", "o", ' stroke-width="6"'), (0, 0, w, h))
    # the name on a ribbon at the bottom of the frame
    rb = "M%s,%sH%sl-26,30l26,30H%sl26,-30Z" % (n(w / 2 - 300), n(h - 86), n(w / 2 + 300), n(w / 2 - 300))
    s.add(path(rb, kit.dgrad(s, "#F28B7E", fk.RED), "o"), (0, 0, w, h))
    width = fk.word_width("taletown", 36)
    fk.word(s, "taletown", 36, w / 2 - width / 2, h - 42, ["#FFF6E6"], weight=11, depth=3, shine=False)
    return s


def straw(s, cx, cy):
    """A straw sun hat with a red band and a flower, hanging from its brim at (cx, cy) px."""
    s.add(ellipse(cx, cy + 40, 62, 18, "#F2D08A", "o") + path("M%s,%sq0,-46 36,-46q36,0 36,46Z" % (n(cx - 36), n(cy + 40)),
                                                               kit.dgrad(s, "#F8E2A8", "#E8BD6A"), "o") +
          path("M%s,%sq36,-10 72,0v-10q-36,-10 -72,0Z" % (n(cx - 36), n(cy + 36)), fk.RED, "t") +
          circle(cx + 26, cy + 24, 9, "#FFFFFF", "t") + circle(cx + 26, cy + 24, 3.5, fk.BUTTER) +
          line_path("M%s,%sq20,-4 40,0M%s,%sq24,-4 48,0" % (n(cx - 40), n(cy + 44), n(cx - 14), n(cy + 50)), "#C9953F", 2),
          (cx - 66, cy - 10, cx + 66, cy + 62))


def crown(s, cx, by):
    """A little golden crown standing on (cx, by) px."""
    d = "M%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sZ" % (
        n(cx - 46), n(by), n(cx - 52), n(by - 50), n(cx - 24), n(by - 24), n(cx), n(by - 60), n(cx + 24), n(by - 24),
        n(cx + 52), n(by - 50), n(cx + 46), n(by))
    s.add(path(d, kit.dgrad(s, "#FFE9A0", "#E8B23A"), "o") +
          circle(cx - 52, by - 54, 7, "#FFE9A0", "t") + circle(cx, by - 64, 7, "#FFE9A0", "t") +
          circle(cx + 52, by - 54, 7, "#FFE9A0", "t") + circle(cx, by - 20, 8, fk.RED, "t") +
          circle(cx - 26, by - 14, 5, fk.BLUE, "t") + circle(cx + 26, by - 14, 5, fk.GREEN, "t"),
          (cx - 62, by - 74, cx + 62, by + 4))


# --- the maker's logo ---------------------------------------------------------------------------------------


def maker_mark(s, cx, cy, k=1.0):
    """Our mark: an open storybook from which a little house and a tree grow, under a rainbow."""
    def tf(parts):
        return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (n(cx), n(cy), n(k), "".join(parts))

    parts = []
    # rainbow arc
    for i, col in enumerate((fk.RED, fk.ORANGE, fk.BUTTER, fk.GREEN, fk.BLUE)):
        r = 250 - i * 22
        parts.append(path("M%s,40A%s,%s 0 0 1 %s,40" % (n(-r), n(r), n(r), n(r)), "none", None,
                          ' stroke="%s" stroke-width="24"' % OUT))
    for i, col in enumerate((fk.RED, fk.ORANGE, fk.BUTTER, fk.GREEN, fk.BLUE)):
        r = 250 - i * 22
        parts.append(path("M%s,40A%s,%s 0 0 1 %s,40" % (n(-r), n(r), n(r), n(r)), "none", None,
                          ' stroke="%s" stroke-width="16"' % col))
    parts.append(circle(-250 + 8, 40, 44, "#FFFFFF", "o") + circle(-208, 52, 34, "#FFFFFF", "o") + circle(-270, 62, 30, "#FFFFFF", "o"))
    parts.append(circle(250 - 8, 40, 44, "#FFFFFF", "o") + circle(208, 52, 34, "#FFFFFF", "o") + circle(270, 62, 30, "#FFFFFF", "o"))
    # the little house
    parts.append(path("M-70,80V-10H40V80Z", "#FFF6E6", "o"))
    parts.append(path("M-92,0L-15,-78L62,0Z", fk.RED, "o"))
    parts.append(path("M14,-52h22v-34h-22Z", "#C4623F", "o"))
    parts.append(path("M-40,80V30a18,18 0 0 1 36,0V80Z", fk.BLUE, "o"))
    parts.append(circle(18, 28, 14, "#FFE9A8", "o"))
    parts.append(line_path("M-74,-8L-18,-62", "#F6A79E", 6))
    # the tree beside it
    parts.append(path("M96,86V10", "none", None, ' stroke="%s" stroke-width="22" stroke-linecap="round"' % OUT))
    parts.append(path("M96,86V10", "none", None, ' stroke="%s" stroke-width="13" stroke-linecap="round"' % fk.WOOD))
    for x, y, r in ((96, -30, 46), (70, -6, 30), (122, -6, 30)):
        parts.append(circle(x, y, r + 2, OUT))
    for x, y, r in ((96, -30, 46), (70, -6, 30), (122, -6, 30)):
        parts.append(circle(x, y, r - 2, fk.GREEN))
    parts.append(circle(82, -44, 14, "#B7D77A"))
    parts.append(circle(110, -30, 7, fk.RED, "t") + circle(86, -12, 6, fk.RED, "t"))
    # the open book they grow from
    parts.append(path("M-230,80Q-120,50 0,92Q120,50 230,80V150Q120,122 0,164Q-120,122 -230,150Z", "#FFFDF6", "o"))
    parts.append(path("M-230,150Q-120,122 0,164Q120,122 230,150V170Q120,144 0,186Q-120,144 -230,170Z", fk.BLUE, "o"))
    parts.append(line_path("M0,92V164", OUT, 4))
    parts.append(line_path("M-190,96Q-110,78 -30,104M-190,118Q-110,100 -30,126M190,96Q110,78 30,104M190,118Q110,100 30,126",
                           "#D8C8AE", 4))
    s.add(tf(parts), (cx - 300 * k, cy - 300 * k, cx + 300 * k, cy + 200 * k))


def maker_logo():
    """The mark and the name on a clear ground: the screen behind it is the logo's own flat colour."""
    s = Sheet()
    maker_mark(s, 0, Y(1.35), 1.25)
    width = fk.word_width("taletown", 92, 0.36)
    fk.word(s, "taletown", 92, -width / 2, Y(-2.75), [fk.RED, fk.ORANGE], weight=28, depth=8, spacing=0.36)
    return s


def maker_mark_picture():
    s = Sheet()
    maker_mark(s, 0, 0, 1.0)
    return s, (-310, -310, 310, 210)
