"""The long street's special buildings: the witch's house, the dwarfs' house and their doors."""

import math

from svgkit import (INNER, OUT, X, Y, blob, circle, darken, ellipse, group, lighten, line_path, mix, n, path,
                    poly_d, rrect_d, shadow, smooth_d)
from scenery_kit import clip, dgrad, plank_door, window, roof_tiles

PLUM = "#7B4B94"
TEAL = "#2F7F79"


def star(cx, cy, r, fill, cls="t", rot=0.0):
    p = []
    for k in range(10):
        a = rot - math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return path(poly_d(p), fill, cls)


def moon(cx, cy, r, fill, cls="t"):
    return path("M%s,%sA%s,%s 0 1 0 %s,%sA%s,%s 0 1 1 %s,%sZ" % (
        n(cx + r * 0.3), n(cy - r), n(r), n(r), n(cx + r * 0.3), n(cy + r), n(r * 0.8), n(r * 0.8), n(cx + r * 0.3),
        n(cy - r)), fill, cls)


def arch_d(cx, by, w, h):
    r = w / 2
    return "M%s,%sV%sA%s,%s 0 0 1 %s,%sV%sZ" % (n(cx - w / 2), n(by), n(by - h + r), n(r), n(r), n(cx + w / 2),
                                               n(by - h + r), n(by))


# --- doors (pictures of their own, so the room can make them touchable) ---------------------


def witch_door(sheet, door):
    cx, by = X(door["x"]), Y(door["sill"])
    w, h = door["w"] * 100, door["h"] * 100
    d = arch_d(cx, by, w, h)
    parts = [path(arch_d(cx, by, w + 36, h + 18), "#5B3B6E", "o"),
             path(d, dgrad(sheet, "#57A89F", TEAL), "o")]
    cl = clip(sheet, d)
    lines = "".join("M%s,%sV%s" % (n(cx - w / 2 + k * w / 5), n(by - h), n(by)) for k in range(1, 5))
    parts.append(line_path(lines, darken(TEAL, 0.35), 2.5, None, cl))
    # round peep window with a crescent moon
    parts.append(circle(cx, by - h + w * 0.5, 34, "#FFE9A8", "o"))
    parts.append(moon(cx - 4, by - h + w * 0.5, 20, "#F4C95D"))
    parts.append(star(cx + 14, by - h + w * 0.5 - 14, 7, "#FFFFFF", None))
    # curly iron hinges
    for yy in (0.3, 0.75):
        y = by - h * yy
        parts.append(line_path("M%s,%sh%sq24,0 24,-14q0,-12 -12,-10" % (n(cx - w / 2 + 4), n(y), n(w * 0.4)), OUT, 7))
        parts.append(line_path("M%s,%sh%sq24,0 24,-14q0,-12 -12,-10" % (n(cx - w / 2 + 4), n(y), n(w * 0.4)),
                               "#6F5A7E", 3))
    parts.append(circle(cx + w * 0.32, by - h * 0.47, 11, "#F4C95D", "t"))
    parts.append(circle(cx + w * 0.32 - 3, by - h * 0.47 - 3, 3.5, "#FFF3C0"))
    parts.append(star(cx, by - h * 0.2, 16, "#F4C95D"))
    parts.append(path(rrect_d(cx - w / 2 - 30, by - 8, w + 60, 20, 8), "#9D93AE", "o"))
    sheet.add(group(parts), (cx - w / 2 - 36, by - h - 22, cx + w / 2 + 36, by + 16))


def dwarf_door(sheet, door):
    cx, by = X(door["x"]), Y(door["sill"])
    w, h = door["w"] * 100, door["h"] * 100
    d = arch_d(cx, by, w, h)
    parts = [path(d, dgrad(sheet, "#9CCB6E", "#4F8A3A"), "o")]
    cl = clip(sheet, d)
    lines = "".join("M%s,%sV%s" % (n(cx - w / 2 + k * w / 5), n(by - h), n(by)) for k in range(1, 5))
    parts.append(line_path(lines, "#3C6130", 2.5, None, cl))
    for yy in (0.25, 0.7):
        y = by - h * yy
        parts.append(path(rrect_d(cx - w / 2 - 4, y - 11, w * 0.7, 22, 8), "#5B5048", "o"))
        for k in range(3):
            parts.append(circle(cx - w / 2 + 20 + k * 40, y, 4, "#B8A890"))
    # little window with a heart, and a big brass ring
    parts.append(circle(cx, by - h + w * 0.45, 30, "#FFE9A8", "o"))
    parts.append(line_path("M%s,%sv60M%s,%sh60" % (n(cx), n(by - h + w * 0.45 - 30), n(cx - 30), n(by - h + w * 0.45)),
                           "#3C6130", 5))
    parts.append(circle(cx + w * 0.3, by - h * 0.45, 16, "none", "o", ' stroke-width="5"'))
    parts.append(circle(cx + w * 0.3, by - h * 0.45, 16, "none", None, ' stroke="#F4C95D" stroke-width="5"'))
    parts.append(circle(cx + w * 0.3, by - h * 0.45 - 16, 6, "#D9A93B", "t"))
    parts.append(path(rrect_d(cx - w / 2 - 30, by - 8, w + 60, 20, 8), "#BDB3A5", "o"))
    sheet.add(group(parts), (cx - w / 2 - 36, by - h - 22, cx + w / 2 + 36, by + 16))


# --- the witch's house ---------------------------------------------------------------------


def witch_house(sheet, near, door, rng):
    dx = X(door["x"])
    by = Y(door["sill"]) + 2
    # the crooked little tower on the left
    tx = dx - 690
    tw = 250
    ttop = by - 500
    shadow(sheet, tx + 20, by, 170, 24)
    sheet.add(path(poly_d([(tx - tw / 2, by), (tx - tw / 2 + 14, ttop), (tx + tw / 2 + 8, ttop + 10), (tx + tw / 2, by)]),
                   dgrad(sheet, "#E1D3EB", "#B9A1CC"), "o"), (tx - tw, ttop - 10, tx + tw, by + 4))
    tower_roof = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(tx - tw / 2 - 40), n(ttop + 20), n(tx - 30), n(ttop - 40), n(tx - 10), n(ttop - 160), n(tx + 40), n(ttop - 215),
        n(tx + 75), n(ttop - 190), n(tx + 30), n(ttop - 60), n(tx + tw / 2 + 50), n(ttop + 24))
    sheet.add(path(tower_roof, dgrad(sheet, "#A57CC0", PLUM), "o"), (tx - tw, ttop - 230, tx + tw, ttop + 30))
    sheet.add(star(tx + 75, ttop - 190, 20, "#F4C95D"), (tx + 45, ttop - 220, tx + 105, ttop - 160))
    window(sheet, tx + 6, ttop + 150, 84, 110, frame="#6FB5AE", arch=True, lit=True)
    window(sheet, tx + 4, ttop + 340, 70, 70, frame="#6FB5AE", arch=True, lit=True)
    # main house: leaning walls of lilac boards
    left, right = dx - 480, dx + 260
    top = by - 475
    body = poly_d([(left, by), (left + 26, top + 10), (right + 30, top - 10), (right, by)])
    sheet.add(path(body, dgrad(sheet, "#EADCF2", "#C7B0DA"), "o"), (left - 4, top - 20, right + 34, by + 4))
    cl = clip(sheet, body)
    boards = "".join("M%s,%sV%s" % (n(left + 60 * k), n(top - 20), n(by)) for k in range(1, 14))
    sheet.add(group([line_path(boards, "#A58DB8", 2.5)], cl), (left, top, right + 30, by))
    sheet.add(path(rrect_d(left - 6, by - 40, right - left + 12, 40, 6), "#8E7FA3", "o"), (left - 10, by - 44, right + 10, by + 4))
    # the roof: a floppy hat with a curled tip
    brim_l, brim_r = left - 90, right + 110
    hat = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(brim_l), n(top + 40), n((brim_l + brim_r) / 2), n(top - 40), n(brim_r), n(top + 30),
        n(right - 40), n(top - 30), n(right - 120), n(top - 110),
        n(right - 170), n(top - 190), n(dx + 40), n(top - 250),
        n(dx + 170), n(top - 285), n(dx + 200), n(top - 230),
        n(dx - 10), n(top - 230), n(left + 120), n(top - 90),
        n(left + 60), n(top - 20), n(brim_l), n(top + 40))
    sheet.add(path(hat, dgrad(sheet, "#A57CC0", PLUM), "o"), (brim_l - 4, top - 300, brim_r + 4, top + 50))
    # patches and a band on the hat
    sheet.add(path("M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
        n(left + 70), n(top - 40), n(dx - 100), n(top - 80), n(right - 60), n(top - 50), n(right - 90), n(top - 110),
        n(dx - 100), n(top - 140), n(left + 100), n(top - 100)), TEAL, "o"), (left, top - 150, right, top))
    for k in range(4):
        bx = left + 140 + k * 150
        sheet.add(star(bx, top - 80 - (k % 2) * 8, 14, "#F4C95D"), (bx - 20, top - 110, bx + 20, top - 50))
    sheet.add(path(rrect_d(dx - 40, top - 190, 76, 64, 6), "#F4C95D", "o") +
              line_path("M%s,%sl8,8m12,-6l8,8m-34,30l8,8m12,-6l8,8" % (n(dx - 32), n(top - 182)), OUT, 2.5),
              (dx - 50, top - 200, dx + 50, top - 120))
    # crooked chimney with curly smoke
    chx = left + 300
    sheet.add(path(poly_d([(chx - 30, top - 80), (chx - 44, top - 210), (chx + 20, top - 220), (chx + 30, top - 70)]),
                   "#8E7FA3", "o") + path(rrect_d(chx - 60, top - 240, 92, 30, 8), "#6F6280", "o"),
              (chx - 70, top - 250, chx + 40, top - 60))
    for k in range(3):
        sx, sy = chx - 10 + k * 56, top - 270 - k * 26
        sheet.add(path("M%s,%sa%s,%s 0 1 1 %s,0a%s,%s 0 1 1 %s,0" % (n(sx - 30), n(sy), 18 + k * 4, 18 + k * 4,
                                                                   n(36 + k * 8), 12, 12, n(24)),
                       "#CDEEE6", None, ' stroke="#7DB59A" stroke-width="3" opacity="0.9"'),
                  (sx - 50, sy - 40, sx + 60, sy + 30))
    sheet.add(star(chx + 190, top - 250, 12, "#FFF3C0", None) + star(chx - 80, top - 280, 9, "#FFF3C0", None),
              (chx - 100, top - 300, chx + 210, top - 230))
    # a black cat with big friendly eyes on the brim
    cx, cy = left + 150, top + 6
    cat = [path("M%s,%sq-40,-10 -30,-70q10,-40 40,-40q30,0 40,40q10,60 -30,70Z" % (n(cx), n(cy)), "#3B3350", "o"),
           path("M%s,%sl-8,-34l24,14ZM%s,%sl8,-34l-24,14Z" % (n(cx - 26), n(cy - 96), n(cx + 26), n(cy - 96)), "#3B3350", "o"),
           ellipse(cx - 13, cy - 80, 10, 12, "#D8F08A"), ellipse(cx + 13, cy - 80, 10, 12, "#D8F08A"),
           circle(cx - 11, cy - 78, 5, OUT), circle(cx + 15, cy - 78, 5, OUT),
           circle(cx - 13, cy - 82, 2, "#FFFFFF"), circle(cx + 13, cy - 82, 2, "#FFFFFF"),
           path("M%s,%sl-5,-5h10Z" % (n(cx), n(cy - 66)), "#E98BA6", None),
           line_path("M%s,%sq60,10 50,-40q-6,-20 10,-24" % (n(cx + 30), n(cy - 6)), OUT, 14),
           line_path("M%s,%sq60,10 50,-40q-6,-20 10,-24" % (n(cx + 30), n(cy - 6)), "#3B3350", 7)]
    sheet.add(group(cat), (cx - 60, cy - 140, cx + 110, cy + 10))
    # windows with warm light; a round one beside the door
    window(sheet, dx - 300, by - 290, 150, 150, frame="#6FB5AE", arch=True, lit=True, shutters=None,
           box="#6F5A7E", rng=rng)
    sheet.add(star(dx - 300, by - 400, 16, "#F4C95D"), (dx - 320, by - 420, dx - 280, by - 380))
    window(sheet, dx + 215, by - 240, 70, 96, frame="#6FB5AE", arch=True, lit=True)
    # hanging lantern by the door, a broom, pumpkins
    lx, ly = dx + 165, by - 420
    glow = sheet.radial("witchglow", [(0, "#D8F08A", 0.7), (1, "#D8F08A", 0)])
    sheet.add(line_path("M%s,%sh-40" % (n(lx + 40), n(ly - 60)), OUT, 7) +
              line_path("M%s,%sv40" % (n(lx), n(ly - 60)), OUT, 3) + circle(lx, ly + 20, 70, glow) +
              path(rrect_d(lx - 20, ly - 20, 40, 56, 10), "#E9F8B0", "o") +
              path("M%s,%sh40l-8,-16h-24Z" % (n(lx - 20), n(ly - 20)), "#3E5E7A", "o"),
              (lx - 80, ly - 70, lx + 80, ly + 90))
    bx = dx - 150
    sheet.add(line_path("M%s,%sL%s,%s" % (n(bx - 20), n(by - 270), n(bx + 40), n(by - 40)), OUT, 14) +
              line_path("M%s,%sL%s,%s" % (n(bx - 20), n(by - 270), n(bx + 40), n(by - 40)), "#C28A55", 7) +
              path("M%s,%sl-30,60q40,20 80,0l-22,-64Z" % (n(bx + 32), n(by - 70)), "#E2B07A", "o") +
              line_path("M%s,%sl-10,46M%s,%sl0,50M%s,%sl12,44" % (n(bx + 30), n(by - 56), n(bx + 42), n(by - 56),
                                                                  n(bx + 52), n(by - 58)), "#9C6B3F", 2.5),
              (bx - 40, by - 290, bx + 110, by + 10))
    for px, r in ((dx - 420, 46), (dx - 355, 34), (dx + 330, 40)):
        pumpkin(sheet, px, by + 10, r)


def pumpkin(sheet, cx, by, r):
    parts = [ellipse(cx + 6, by, r * 1.2, r * 0.25, "#3A2418", None, ' opacity="0.25"')]
    for k, ox in enumerate((-0.5, 0.5, 0)):
        parts.append(ellipse(cx + ox * r, by - r * 0.8, r * 0.62, r * 0.8, "#E8893A" if k < 2 else "#F2A04A", "o"))
    parts.append(ellipse(cx - r * 0.2, by - r * 1.1, r * 0.15, r * 0.3, "#F8C98A"))
    parts.append(path(rrect_d(cx - 5, by - r * 1.75, 10, r * 0.35, 4), "#6E9F4C", "t"))
    parts.append(line_path("M%s,%sq20,-18 30,-4" % (n(cx + 4), n(by - r * 1.6)), "#6E9F4C", 3))
    sheet.add(group(parts), (cx - r * 1.4, by - r * 1.9, cx + r * 1.4, by + r * 0.3))


def cauldron(sheet, x, base):
    cx, by = X(x), Y(base)
    shadow(sheet, cx + 8, by, 90, 16)
    fire = [path(rrect_d(cx - 80, by - 30, 160, 26, 12), "#9C6B3F", "o"),
            path(rrect_d(cx - 60, by - 48, 120, 24, 12), "#C28A55", "o")]
    for fx, fh in ((-40, 70), (0, 95), (40, 70)):
        fire.append(path("M%s,%sq-22,-20 0,-%sq22,%s 0,%sZ" % (n(cx + fx), n(by - 40), n(fh), n(fh - 20), n(fh)),
                         "#F4A93D", "t"))
        fire.append(path("M%s,%sq-10,-10 0,-%sq10,%s 0,%sZ" % (n(cx + fx), n(by - 42), n(fh * 0.55),
                                                              n(fh * 0.55 - 10), n(fh * 0.55)), "#FFE9A8", None))
    pot = "M%s,%sq-10,110 100,110q110,0 100,-110Z" % (n(cx - 100), n(by - 200))
    bubbles = [circle(cx - 40, by - 216, 20, "#A8E06A", "t"), circle(cx + 10, by - 226, 26, "#C4EE8A", "t"),
               circle(cx + 56, by - 212, 16, "#A8E06A", "t"), circle(cx + 30, by - 270, 12, "#D8F08A", "t"),
               circle(cx - 10, by - 304, 8, "#D8F08A", "t")]
    sheet.add(group(fire + [line_path("M%s,%sl-24,60M%s,%sl24,60" % (n(cx - 70), n(by - 70), n(cx + 70), n(by - 70)), OUT, 10),
                            path(pot, dgrad(sheet, "#6F6A86", "#3B3350"), "o")] + bubbles +
                    [path(rrect_d(cx - 112, by - 214, 224, 26, 12), "#5A5470", "o"),
                     line_path("M%s,%sq30,-12 60,0" % (n(cx - 70), n(by - 160)), "#8C86A6", 4)]),
              (cx - 130, by - 320, cx + 130, by + 10))


# --- the dwarfs' house in the hill ----------------------------------------------------------


def dwarf_house(sheet, door, rng):
    dx = X(door["x"])
    by = Y(door["sill"]) + 2
    left, right = dx - 900, dx + 900
    top = by - 560
    shadow(sheet, dx + 30, by, 960, 40, 0.28)
    # chimney from the hilltop (behind the hill)
    chx = dx + 380
    sheet.add(path(rrect_d(chx - 40, top - 90, 80, 180, 6), "#A99D8E", "o") +
              path(rrect_d(chx - 54, top - 110, 108, 34, 8), "#8E8275", "o") +
              path("M%s,%sh28v16h-28ZM%s,%sh24v18h-24Z" % (n(chx - 30), n(top - 60), n(chx + 4), n(top - 20)), "#CFC6B8", "t"),
              (chx - 60, top - 120, chx + 60, top + 100))
    for k in range(3):
        sheet.add(circle(chx + k * 30, top - 150 - k * 54, 26 + k * 8, "#FFFFFF", None,
                         ' opacity="0.75" stroke="#C9D9E0" stroke-width="3"'),
                  (chx - 60, top - 320, chx + 160, top - 100))
    # the grassy hill
    hill = smooth_d([(left, by), (left + 60, by - 260), (left + 330, top + 20), (dx, top - 30), (right - 330, top + 30),
                     (right - 50, by - 240), (right, by)], False) + "Z"
    sheet.add(path(hill, sheet.linear("dwhill", [(0, "#A3CB6B"), (0.5, "#86B454"), (1, "#6E9F4C")], 0, 0, 0.2, 1), "o"),
              (left - 4, top - 40, right + 4, by + 4))
    sheet.add(line_path("M%s,%sQ%s,%s %s,%s" % (n(left + 160), n(by - 300), n(left + 350), n(top - 6), n(dx - 200),
                                                n(top - 20)), "#C8E28E", 10), (left, top - 30, dx, by))
    for _ in range(70):
        t = rng.uniform(0.05, 0.95)
        fx = left + t * (right - left)
        edge = by - (by - top) * math.sin(math.pi * t) ** 0.6
        fy = rng.uniform(edge + 40, by - 40)
        if abs(fx - dx) < 300 and fy > top + 80:
            continue
        col = rng.choice(["#F6F0E6", "#F4C95D", "#E98BA6", "#8FA8E8"])
        if rng.random() < 0.5:
            petal_flower(sheet, fx, fy, 8, col)
        else:
            blades = "".join("M%s,%sq%s,-10 %s,-18" % (n(fx + k * 6), n(fy), n(k * 2), n(k * 4)) for k in (-1, 0, 1))
            sheet.add(line_path(blades, "#5E8F43", 3), (fx - 16, fy - 22, fx + 16, fy + 4))
    blob(sheet, [(left + 420, top + 40, 60), (left + 490, top + 20, 70), (left + 560, top + 44, 52)], "#4F7A3A", "#6E9F4C",
         "#9CC76A", detail="#3C6130", rng=rng)
    blob(sheet, [(right - 300, top + 60, 50), (right - 240, top + 50, 58)], "#4F7A3A", "#6E9F4C", "#9CC76A")
    # stone arch around the door with a wooden lintel
    w, h = door["w"] * 100, door["h"] * 100
    arch = arch_d(dx, by, w + 150, h + 80)
    sheet.add(path(arch, "#B9AFA0", "o"), (dx - w, by - h - 100, dx + w, by + 4))
    stones = []
    r = (w + 150) / 2
    ccy = by - h - 80 + r
    for k in range(11):
        a = math.pi + k * math.pi / 10
        sx, sy = dx + math.cos(a) * (r - 30), ccy + math.sin(a) * (r - 30)
        stones.append(ellipse(sx, sy, 30, 22, rng.choice(["#D8CFC0", "#CFC6B8", "#C7BCAE"]), "t",
                              ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(sx), n(sy))))
    for side in (-1, 1):
        for k in range(4):
            sx = dx + side * (r - 30)
            sy = ccy + 40 + k * 66
            if sy > by - 20:
                continue
            stones.append(path(rrect_d(sx - 30, sy, 60, 52, 14), rng.choice(["#D8CFC0", "#CFC6B8", "#C7BCAE"]), "t"))
    sheet.add(group(stones), (dx - r - 10, by - h - 100, dx + r + 10, by))
    # round windows with red frames and flower boxes
    for wx in (dx - 520, dx + 500):
        wy = by - 250
        sheet.add(circle(wx, wy, 92, "#B9AFA0", "o") + circle(wx, wy, 70, "#D9483B", "o"),
                  (wx - 100, wy - 100, wx + 100, wy + 100))
        glass = sheet.linear("dwglass", [(0, "#FFF4C8"), (1, "#F7C96A")], 0, 0, 0.6, 1)
        sheet.add(circle(wx, wy, 52, glass, None, ' stroke="%s" stroke-width="2.5"' % INNER) +
                  line_path("M%s,%sv104M%s,%sh104" % (n(wx), n(wy - 52), n(wx - 52), n(wy)), "#D9483B", 8) +
                  line_path("M%s,%sq10,-16 26,-20" % (n(wx - 36), n(wy - 14)), "#FFFFFF", 4),
                  (wx - 60, wy - 60, wx + 60, wy + 60))
        sheet.add(path(rrect_d(wx - 90, wy + 80, 180, 34, 8), "#9C6B3F", "o"), (wx - 100, wy + 70, wx + 100, wy + 120))
        for k in range(8):
            fx = wx - 76 + k * 22
            col = ["#D9483B", "#F4C95D", "#F6F0E6", "#E98BA6"][k % 4]
            sheet.add(circle(fx, wy + 74, 12, "#6E9F4C", "t") + circle(fx + 4, wy + 66, 8, col, None,
                                                                     ' stroke="%s" stroke-width="2"' % OUT),
                      (fx - 14, wy + 56, fx + 16, wy + 90))
    # signboard with a pickaxe and a gem above the door
    sy = by - h - 170
    sheet.add(line_path("M%s,%sv40M%s,%sv40" % (n(dx - 90), n(sy - 40), n(dx + 90), n(sy - 40)), OUT, 4) +
              path(rrect_d(dx - 130, sy, 260, 70, 14), "#E2B07A", "o") +
              path(poly_d([(dx + 30, sy + 18), (dx + 56, sy + 18), (dx + 70, sy + 34), (dx + 43, sy + 58), (dx + 16, sy + 34)]),
                   "#7FD0E8", "t") +
              line_path("M%s,%sl70,36" % (n(dx - 100), n(sy + 18)), OUT, 10) +
              line_path("M%s,%sl70,36" % (n(dx - 100), n(sy + 18)), "#C28A55", 5) +
              path("M%s,%sq30,-20 70,0q-34,-6 -70,0Z" % (n(dx - 80), n(sy + 26)), "#9AA3AE", "t"),
              (dx - 140, sy - 50, dx + 140, sy + 80))
    # lanterns on posts either side of the door
    for side in (-1, 1):
        lx = dx + side * (r + 60)
        glow = sheet.radial("lampglow", [(0, "#FFF3C4", 0.8), (0.5, "#FFE8A0", 0.3), (1, "#FFE8A0", 0)])
        sheet.add(path(rrect_d(lx - 9, by - 300, 18, 300, 6), "#9C6B3F", "o") + circle(lx, by - 330, 70, glow) +
                  path(rrect_d(lx - 24, by - 372, 48, 66, 10), "#FFE9A8", "o") +
                  path("M%s,%sh60l-30,-28Z" % (n(lx - 30), n(by - 370)), "#5B5048", "o") +
                  line_path("M%s,%sv60" % (n(lx), n(by - 370)), "#5B5048", 3),
                  (lx - 80, by - 410, lx + 80, by + 4))
    # a pickaxe and a spade leaning by the door, a wood pile, mushrooms
    px = dx - r - 160
    sheet.add(line_path("M%s,%sL%s,%s" % (n(px), n(by - 8), n(px + 40), n(by - 200)), OUT, 14) +
              line_path("M%s,%sL%s,%s" % (n(px), n(by - 8), n(px + 40), n(by - 200)), "#C28A55", 7) +
              path("M%s,%sq50,-30 110,10q-60,-16 -110,-10Z" % (n(px - 16), n(by - 196)), "#9AA3AE", "o"),
              (px - 30, by - 240, px + 110, by + 4))
    wx = left - 60
    logs = []
    for row in range(3):
        for k in range(4 - row):
            lx = wx + k * 58 + row * 29
            ly = by - 28 - row * 52
            logs.append(circle(lx, ly, 28, "#C28A55", "o"))
            logs.append(circle(lx, ly, 16, "#E2B07A", None, ' stroke="%s" stroke-width="2"' % "#9C6B3F"))
    sheet.add(group(logs), (wx - 40, by - 200, wx + 240, by + 4))
    for mx, k in ((dx + 330, 1.3), (dx + 380, 0.9), (left + 150, 1.1)):
        sheet.add(path(rrect_d(mx - 8 * k, by - 40 * k, 16 * k, 42 * k, 6), "#F6E7C8", "t") +
                  path("M%s,%sq%s,%s %s,0Z" % (n(mx - 30 * k), n(by - 36 * k), n(30 * k), n(-50 * k), n(60 * k)),
                       "#D9483B", "t") +
                  circle(mx - 10 * k, by - 52 * k, 5 * k, "#FFF6E8") + circle(mx + 12 * k, by - 56 * k, 4 * k, "#FFF6E8"),
                  (mx - 34 * k, by - 80 * k, mx + 34 * k, by + 4))


def petal_flower(sheet, fx, fy, r, col):
    parts = [circle(fx + math.cos(k * 1.2566) * r * 0.8, fy + math.sin(k * 1.2566) * r * 0.8, r * 0.62, col, None,
                    ' stroke="%s" stroke-width="2"' % OUT) for k in range(5)]
    parts.append(circle(fx, fy, r * 0.42, "#F4B942"))
    sheet.add(group(parts), (fx - r * 2, fy - r * 2, fx + r * 2, fy + r * 2))


def mine_entrance(sheet, x, base, rng):
    cx, by = X(x), Y(base) + 2
    rock = smooth_d([(cx - 260, by), (cx - 240, by - 250), (cx - 80, by - 400), (cx + 120, by - 380),
                     (cx + 260, by - 220), (cx + 280, by)], False) + "Z"
    sheet.add(path(rock, dgrad(sheet, "#CFC6B8", "#A99D8E"), "o"), (cx - 270, by - 410, cx + 290, by + 4))
    sheet.add(path(arch_d(cx, by, 260, 300), "#3B3350", "o") +
              path(rrect_d(cx - 150, by - 300, 36, 300, 6), "#9C6B3F", "o") +
              path(rrect_d(cx + 114, by - 300, 36, 300, 6), "#9C6B3F", "o") +
              path(rrect_d(cx - 170, by - 326, 340, 40, 8), "#C28A55", "o"),
              (cx - 180, by - 330, cx + 180, by + 4))
    # rails and a cart full of gems
    sheet.add(line_path("M%s,%sH%s" % (n(cx - 160), n(by - 6), n(cx + 340)), "#6E5A4E", 8), (cx - 170, by - 20, cx + 350, by + 10))
    kx = cx + 170
    gems = [("#7FD0E8", -50), ("#E98BA6", -10), ("#F4C95D", 30), ("#9BE07A", 60)]
    parts = []
    for col, ox in gems:
        parts.append(path(poly_d([(kx + ox - 22, by - 120), (kx + ox, by - 150), (kx + ox + 22, by - 120), (kx + ox, by - 100)]),
                          col, "t"))
        parts.append(path(poly_d([(kx + ox - 8, by - 128), (kx + ox, by - 140), (kx + ox + 4, by - 130)]), "#FFFFFF", None))
    parts.append(path(poly_d([(kx - 100, by - 120), (kx + 100, by - 120), (kx + 80, by - 40), (kx - 80, by - 40)]),
                      dgrad(sheet, "#9AA3AE", "#6F7680"), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(kx - 90), n(by - 96), n(kx + 90)), "#B8C0C8", 4))
    for wx in (kx - 50, kx + 50):
        parts.append(circle(wx, by - 32, 24, "#5B5048", "o"))
        parts.append(circle(wx, by - 32, 8, "#B8A890"))
    sheet.add(group(parts), (kx - 110, by - 160, kx + 110, by + 4))
