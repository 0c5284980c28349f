"""The townsfolk for the frame's pictures: children, dwarfs and the witch's cat, plus a few
things that fly (the little aeroplane, birds, a broom).

A figure is drawn around its feet: (cx, by) px is the middle of the ground line under it, and k
scales it (k = 1 is a child 3 units tall). A waving arm can be drawn on a sheet of its own,
around its shoulder, so a skeleton bone can swing it.
"""

import math

from svgkit import OUT, circle, darken, ellipse, group, lighten, line_path, mix, n, path, poly_d, rrect_d
from scenery_kit import clip, dgrad
from frame_kit import ellipse_shadow

EYE = "#3A2418"
CHEEK = "#F08C7C"
MOUTH = "#9A3B33"
TONGUE = "#F08C8C"

# looks: skin and hair from the character palettes, clothes from the storybook palette
LOOKS = {
    "mia": dict(skin="#FFD6BA", hair="#F19149", hair_style="pigtails", top="#F4C95D", bottom="#D9483B", dress=True,
                shoes="#7B4B94", ribbon="#D9483B", collar="#FFFFFF"),
    "leo": dict(skin="#C38760", hair="#29110F", hair_style="short", top="#3E63B6", bottom="#9C6B3F", dress=False,
                shoes="#D9483B", collar="#F4C95D", stripes="#8FB2E8"),
    "ada": dict(skin="#964B28", hair="#242424", hair_style="curly", top="#7B4B94", bottom="#F4C95D", dress=True,
                shoes="#2F7F79", ribbon="#F4C95D", collar="#F6E7C8"),
    "tom": dict(skin="#EBD0BF", hair="#E7C460", hair_style="bob", top="#7FAF55", bottom="#3E63B6", dress=False,
                shoes="#9C6B3F", collar="#FFFFFF"),
    "eli": dict(skin="#F4AF7E", hair="#774A3F", hair_style="bob", top="#D9483B", bottom="#3E63B6", dress=False,
                shoes="#4F7A3A", collar="#FFFFFF", stripes="#F6E7C8"),
    "zoe": dict(skin="#DA9555", hair="#4A271F", hair_style="pigtails", top="#2F7F79", bottom="#F6E7C8", dress=True,
                shoes="#D9483B", ribbon="#F4C95D", collar="#FFFFFF"),
}

DWARFS = {
    "red": dict(skin="#FFD6BA", hat="#D9483B", tunic="#4F7A3A", beard="#F6F0E6", boots="#7A4A2A"),
    "blue": dict(skin="#F4AF7E", hat="#3E63B6", tunic="#C28A55", beard="#D2C2B5", boots="#5B3B2A"),
    "yellow": dict(skin="#EBD0BF", hat="#F4C95D", tunic="#7B4B94", beard="#E9C0AD", boots="#6E4B3A"),
}


HOLD_CHILD = (36, -108)  # where a child's hands meet a carried thing, px from its feet (x mirrored)
HOLD_DWARF = (40, -88)


def holding_hands(sheet, cx, by, skin, k=1.0, dwarf=False):
    """The two hands again, drawn over a carried thing so they grip it."""
    hx, hy = HOLD_DWARF if dwarf else HOLD_CHILD
    parts = []
    for side in (-1, 1):
        x, y = cx + side * hx * k, by + hy * k
        parts.append(circle(x, y, 13 * k, skin, "t") + circle(x - 4 * k, y - 4 * k, 4 * k, lighten(skin, 0.4)))
    sheet.add("".join(parts), (cx - 60 * k, by + (hy - 20) * k, cx + 60 * k, by + (hy + 20) * k))


def _tf(cx, by, k):
    return ' transform="translate(%s,%s) scale(%s)"' % (n(cx), n(by), n(k))


# --- heads and faces ----------------------------------------------------------------------------


def face(hy, look, mood="happy", look_dx=0.0):
    """Eyes, brows, cheeks, nose and mouth on a head centred at (0, hy), radius 62."""
    parts = []
    for side in (-1, 1):
        ex = side * 23 + look_dx
        ey = hy + 6
        if mood == "sleepy":
            parts.append(line_path("M%s,%sq8,7 16,0" % (n(ex - 8), n(ey)), EYE, 4))
        else:
            parts.append(ellipse(ex, ey, 8.5, 11, EYE))
            parts.append(circle(ex - 2.5 + look_dx * 0.2, ey - 4, 3.4, "#FFFFFF"))
            parts.append(circle(ex + 3, ey + 4, 1.6, "#FFFFFF"))
        parts.append(line_path("M%s,%sq8,-7 16,-1" % (n(side * 23 - 9), n(hy - 14)), darken(look["hair"], 0.25), 3.5))
        parts.append(ellipse(side * 39, hy + 26, 12, 7.5, CHEEK, None, ' opacity="0.5"'))
    parts.append(line_path("M%s,%sq4,4 8,0" % (n(-4 + look_dx), n(hy + 20)), darken(look["skin"], 0.35), 3))
    if mood == "singing":
        parts.append(ellipse(look_dx, hy + 38, 9, 11, MOUTH, None, ' stroke="%s" stroke-width="3"' % OUT))
    else:
        parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(-16 + look_dx), n(hy + 31), n(look_dx), n(hy + 52), n(16 + look_dx), n(hy + 31), n(look_dx), n(hy + 37),
            n(-16 + look_dx), n(hy + 31)), MOUTH, None, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % OUT))
        parts.append(path("M%s,%sq7,-6 14,0q-7,5 -14,0Z" % (n(-7 + look_dx), n(hy + 44)), TONGUE, None))
    return parts


def hair_back(hy, look):
    h = look["hair"]
    st = look["hair_style"]
    parts = []
    if st == "pigtails":
        for side in (-1, 1):
            # a bunch tied just above the ear, springing out and down
            d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
                n(side * 52), n(hy - 22), n(side * 108), n(hy - 40), n(side * 104), n(hy + 22), n(side * 98),
                n(hy + 52), n(side * 74), n(hy + 44), n(side * 80), n(hy + 4), n(side * 52), n(hy - 22))
            parts.append(path(d, h, "o"))
            parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(side * 70), n(hy - 16), n(side * 96), n(hy - 8), n(side * 90),
                                                           n(hy + 32)), darken(h, 0.22), 2.5))
            parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(side * 70), n(hy - 26), n(side * 92), n(hy - 34), n(side * 98),
                                                           n(hy - 14)), lighten(h, 0.35), 4, 0.8))
    elif st == "bob":
        parts.append(path("M-70,%sQ-78,%s -58,%sH58Q78,%s 70,%sQ76,%s 60,%sQ0,%s -60,%sQ-76,%s -70,%sZ" % (
            n(hy - 10), n(hy + 40), n(hy + 52), n(hy + 40), n(hy - 10), n(hy - 60), n(hy - 70), n(hy - 96),
            n(hy - 70), n(hy - 60), n(hy - 10)), h, "o"))
    elif st == "curly":
        blobs = [(-64, hy + 18, 20), (64, hy + 18, 20), (-70, hy - 10, 22), (70, hy - 10, 22)]
        parts.append("".join(circle(x, y, r + 2, OUT) for x, y, r in blobs))
        parts.append("".join(circle(x, y, r - 2, h) for x, y, r in blobs))
    return parts


def hair_front(hy, look):
    h = look["hair"]
    st = look["hair_style"]
    light = lighten(h, 0.3)
    parts = []
    if st == "curly":
        blobs = []
        for k in range(11):
            a = math.pi * (1.02 + k * 0.096)
            blobs.append((math.cos(a) * 58, hy - 4 + math.sin(a) * 54, 21 if k % 2 else 24))
        parts.append("".join(circle(x, y, r + 2, OUT) for x, y, r in blobs))
        parts.append("".join(circle(x, y, r - 2, h) for x, y, r in blobs))
        parts.append("".join(line_path("M%s,%sq%s,%s %s,%s" % (n(x - r * 0.55), n(y - r * 0.1), n(r * 0.1), n(-r * 0.45),
                                                               n(r * 0.5), n(-r * 0.5)), lighten(h, 0.4), 3.5, 0.6)
                             for x, y, r in blobs[2:7]))
        return parts
    # a cap over the top of the head with a scalloped fringe
    side = {"pigtails": 10, "short": -2, "bob": 30}[st]
    fr = hy - 24 if st != "short" else hy - 28
    d = "M-66,%sQ-72,%s -40,%sQ0,%s 40,%sQ72,%s 66,%sL58,%s" % (
        n(hy + side), n(hy - 62), n(hy - 76), n(hy - 92), n(hy - 76), n(hy - 62), n(hy + side), n(hy + side))
    if st == "short":
        d += "Q56,%s 44,%sQ30,%s 14,%sQ-2,%s -16,%sQ-34,%s -46,%sQ-56,%s -58,%sZ" % (
            n(hy - 20), n(fr), n(fr - 14), n(fr - 2), n(fr - 16), n(fr), n(fr - 10), n(fr + 4), n(hy - 16),
            n(hy + side))
    else:
        d += "Q56,%s 46,%s" % (n(hy - 18), n(fr))
        count = 5
        x = 46
        step = 92 / count
        for k in range(count):
            x1 = x - step
            d += "Q%s,%s %s,%s" % (n((x + x1) / 2), n(fr + 12), n(x1), n(fr))
            x = x1
        d += "Q-56,%s -58,%sZ" % (n(hy - 18), n(hy + side))
    parts.append(path(d, h, "o"))
    parts.append(line_path("M-48,%sQ-30,%s -8,%s" % (n(hy - 58), n(hy - 76), n(hy - 80)), light, 6, 0.75))
    if st == "short":
        parts.append(path("M2,%sq8,-26 30,-26q-10,8 -10,24Z" % n(hy - 86), h, "o"))
    if st == "pigtails":
        for sd in (-1, 1):
            bx, byy = sd * 62, hy - 22
            rib = look.get("ribbon", "#D9483B")
            parts.append(path("M%s,%sl%s,-15l4,26Z" % (n(bx), n(byy), n(sd * -18)), rib, "t"))
            parts.append(path("M%s,%sl%s,-12l-2,26Z" % (n(bx), n(byy), n(sd * 20)), rib, "t"))
            parts.append(circle(bx, byy, 6.5, lighten(rib, 0.25), "t"))
    return parts


def head(cx, hy, look, mood="happy", look_dx=0.0):
    parts = hair_back(hy, look)
    for side in (-1, 1):
        parts.append(circle(side * 61, hy + 8, 13, look["skin"], "o"))
        parts.append(circle(side * 61, hy + 8, 6, darken(look["skin"], 0.12)))
    parts.append(ellipse(0, hy, 64, 61, look["skin"], "o"))
    parts.append(ellipse(-22, hy - 22, 22, 14, lighten(look["skin"], 0.35), None, ' opacity="0.5"'))
    parts += face(hy, look, mood, look_dx)
    parts += hair_front(hy, look)
    return parts


# --- children ------------------------------------------------------------------------------------


def arm_d(x0, y0, x1, y1, bend):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    return "M%s,%sQ%s,%s %s,%s" % (n(x0), n(y0), n(mx - dy / ln * bend), n(my + dx / ln * bend), n(x1), n(y1))


def limb(x0, y0, x1, y1, bend, sleeve, skin, width=22, cuff=None):
    d = arm_d(x0, y0, x1, y1, bend)
    parts = [line_path(d, OUT, width + 8), line_path(d, sleeve, width)]
    if cuff:
        parts.append(circle(x1 - (x1 - x0) * 0.1, y1 - (y1 - y0) * 0.1, width * 0.5, cuff, None,
                            ' stroke="%s" stroke-width="3"' % OUT))
    parts.append(circle(x1, y1, 13, skin, "t"))
    parts.append(circle(x1 - 4, y1 - 4, 4, lighten(skin, 0.4)))
    return parts


def child_parts(sheet, look, arms=("down", "down"), mood="happy", look_dx=0.0, legs="stand"):
    """Parts of a child in its own frame: feet on y = 0, 300 px tall.

    arms: for the left and right arm, "down", "hold" (both hands forward at the middle, for
    carrying), "up" (waving, drawn here) or None (left out, drawn elsewhere as a waving arm).
    """
    skin = look["skin"]
    top = look["top"]
    bottom = look["bottom"]
    parts = []
    # legs and shoes
    if legs == "walk":
        leg_ends = [(-30, -14), (26, -12)]
    else:
        leg_ends = [(-20, -14), (20, -14)]
    for (lx, ly), sx in zip(leg_ends, (-18, 18)):
        col = skin if look["dress"] else bottom
        parts.append(line_path("M%s,-96L%s,%s" % (n(sx), n(lx), n(ly)), OUT, 30))
        parts.append(line_path("M%s,-96L%s,%s" % (n(sx), n(lx), n(ly)), col, 22))
        if look["dress"]:
            parts.append(line_path("M%s,%sL%s,%s" % (n(lx + (sx - lx) * 0.3), n(ly - 26), n(lx), n(ly - 6)), OUT, 28))
            parts.append(line_path("M%s,%sL%s,%s" % (n(lx + (sx - lx) * 0.3), n(ly - 26), n(lx), n(ly - 6)), "#FFFFFF", 21))
        side = -1 if sx < 0 else 1
        parts.append(path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(lx - 14 - (6 if side < 0 else 0)), n(ly + 8), n(lx - 16 - (8 if side < 0 else 0)), n(ly - 16), n(lx + 2),
            n(ly - 14), n(lx + 18 + (8 if side > 0 else 0)), n(ly - 10), n(lx + 14 + (6 if side > 0 else 0)), n(ly + 8)),
            look["shoes"], "o"))
        parts.append(line_path("M%s,%sq6,-5 12,-4" % (n(lx - 8), n(ly - 6)), lighten(look["shoes"], 0.45), 3, 0.8))
    # body
    if look["dress"]:
        body = "M-36,-170Q-44,-130 -52,-90Q-70,-62 -66,-58Q0,-48 66,-58Q70,-62 52,-90Q44,-130 36,-170Q0,-182 -36,-170Z"
    else:
        body = "M-38,-170Q-46,-130 -48,-94Q-48,-84 -40,-84H40Q48,-84 48,-94Q46,-130 38,-170Q0,-182 -38,-170Z"
        parts.append(path(rrect_d(-44, -104, 88, 26, 10), bottom, "o"))
    parts.append(path(body, top, "o"))
    if look.get("stripes"):
        parts.append(group([line_path("M-50,-146H50M-50,-122H50M-50,-98H50", look["stripes"], 9)], clip(sheet, body)))
        parts.append(path(body, "none", "o"))
    if look["dress"]:
        parts.append(line_path("M-60,-64Q0,-54 60,-64", lighten(top, 0.5), 5, 0.8))
        parts.append(group([path("M-60,-122Q0,-112 60,-122V-108Q0,-98 -60,-108Z", look.get("ribbon", "#FFFFFF"))],
                           clip(sheet, body)))
        parts.append(path(body, "none", "o"))
    else:
        parts.append(circle(0, -136, 4, lighten(top, 0.6)) + circle(0, -114, 4, lighten(top, 0.6)))
    parts.append(line_path("M-30,-164Q-38,-130 -40,-100", lighten(top, 0.35), 5, 0.7))
    # collar
    parts.append(path("M-26,-172Q-14,-150 0,-166Q14,-150 26,-172Q0,-180 -26,-172Z", look.get("collar", "#FFFFFF"), "t"))
    # arms
    for side, mode in zip((-1, 1), arms):
        sx, sy = side * 36, -162
        if mode == "down":
            parts += limb(sx, sy, side * 56, -102, side * -8, top, skin)
        elif mode == "hold":
            parts += limb(sx, sy, side * HOLD_CHILD[0], HOLD_CHILD[1], side * 12, top, skin)
        elif mode == "up":
            parts += limb(sx, sy, side * 74, -250, side * 10, top, skin)
    hy = -226
    hparts = head(0, hy, look, mood, look_dx)
    return parts, hparts


def child(sheet, cx, by, look, k=1.0, arms=("down", "down"), mood="happy", look_dx=0.0, legs="stand",
          shadow=True, mirror=False):
    """Draw a child standing with its feet on (cx, by) px."""
    body, headp = child_parts(sheet, look, arms, mood, look_dx, legs)
    if shadow:
        sheet.add(ellipse_shadow(sheet, cx + 6 * k, by, 70 * k, 13 * k), (cx - 80 * k, by - 16 * k, cx + 80 * k, by + 16 * k))
    m = " scale(-1,1)" if mirror else ""
    tf = ' transform="translate(%s,%s) scale(%s)%s"' % (n(cx), n(by), n(k), m)
    sheet.add("<g%s>%s</g>" % (tf, "".join(body + headp)), (cx - 110 * k, by - 310 * k, cx + 110 * k, by + 10 * k))


def waving_arm(sheet, px, py, look, k=1.0, side=1):
    """A raised, waving arm whose shoulder is at (px, py) px; it points up (bone angle 0)."""
    hx, hy = side * 74, -70
    parts = limb(0, 0, hx, hy, side * 14, look["top"], look["skin"])
    # the open hand: three little fingers spread for the wave
    fingers = ""
    for a in (-35, -5, 25):
        r = math.radians(a - 90)
        fingers += "M%s,%sl%s,%s" % (n(hx), n(hy), n(math.cos(r) * 16), n(math.sin(r) * 16))
    parts.append(line_path(fingers, OUT, 11) + line_path(fingers, look["skin"], 6))
    parts.append(circle(hx, hy, 12, look["skin"]))
    thumb = "M%s,%sl%s,6" % (n(hx + side * 6), n(hy + 4), n(side * 12))
    parts.append(line_path(thumb, OUT, 11) + line_path(thumb, look["skin"], 6))
    sheet.add("<g%s>%s</g>" % (_tf(px, py, k), "".join(parts)), (px - 120 * k, py - 120 * k, px + 120 * k, py + 30 * k))


def child_shoulder(cx, by, k=1.0, side=1):
    """Where a child's shoulder is, px, for a waving arm drawn apart from its body."""
    return cx + side * 36 * k, by - 162 * k


# --- dwarfs --------------------------------------------------------------------------------------


def dwarf_parts(look, arms=("down", "down"), mood="happy"):
    """A dwarf in its own frame: feet on y = 0, about 240 px tall to the tip of the hat."""
    skin = look["skin"]
    parts = []
    for sx in (-20, 20):
        parts.append(line_path("M%s,-70V-22" % n(sx), OUT, 32) + line_path("M%s,-70V-22" % n(sx), "#7A5A3E", 24))
        parts.append(path("M%s,2Q%s,-30 %s,-30Q%s,-30 %s,2Z" % (n(sx - 22 + (sx > 0) * 4), n(sx - 24), n(sx),
                                                                 n(sx + 24), n(sx + 22 + (sx < 0) * -4 + 8)),
                          look["boots"], "o"))
        parts.append(line_path("M%s,-22q8,-4 14,0" % n(sx - 10), lighten(look["boots"], 0.4), 3))
    # tunic, round belly
    body = "M-40,-138Q-62,-100 -56,-62Q-54,-50 -40,-50H40Q54,-50 56,-62Q62,-100 40,-138Q0,-150 -40,-138Z"
    parts.append(path(body, look["tunic"], "o"))
    parts.append(line_path("M-34,-128Q-50,-100 -48,-70", lighten(look["tunic"], 0.35), 5, 0.7))
    parts.append(path(rrect_d(-56, -80, 112, 18, 6), "#6E4B3A", "t"))
    parts.append(path(rrect_d(-12, -84, 24, 26, 5), "#F4C95D", "t") + path(rrect_d(-5, -77, 10, 12, 2), "#6E4B3A"))
    for side, mode in zip((-1, 1), arms):
        sx, sy = side * 38, -126
        if mode == "down":
            parts += limb(sx, sy, side * 58, -76, side * -10, look["tunic"], skin, 22)
        elif mode == "hold":
            parts += limb(sx, sy, side * HOLD_DWARF[0], HOLD_DWARF[1], side * 12, look["tunic"], skin, 22)
        elif mode == "up":
            parts += limb(sx, sy, side * 70, -206, side * 10, look["tunic"], skin, 22)
    hy = -168
    hp = []
    # big soft beard over the chest
    beard = "M-46,%sQ-60,%s -34,%sQ-14,%s 0,%sQ14,%s 34,%sQ60,%s 46,%sQ20,%s 0,%sQ-20,%s -46,%sZ" % (
        n(hy + 6), n(hy + 60), n(hy + 88), n(hy + 104), n(hy + 112), n(hy + 104), n(hy + 88), n(hy + 60), n(hy + 6),
        n(hy + 24), n(hy + 28), n(hy + 24), n(hy + 6))
    for side in (-1, 1):
        hp.append(circle(side * 52, hy + 2, 12, skin, "o"))
    hp.append(ellipse(0, hy, 54, 52, skin, "o"))
    hp.append(path(beard, look["beard"], "o"))
    hp.append(line_path("M-24,%sq4,24 10,38M0,%sv44M24,%sq-4,24 -10,38" % (n(hy + 46), n(hy + 50), n(hy + 46)),
                        darken(look["beard"], 0.18), 2.5))
    for side in (-1, 1):
        ex, ey = side * 20, hy - 4
        if mood == "sleepy":
            hp.append(line_path("M%s,%sq7,6 14,0" % (n(ex - 7), n(ey)), EYE, 4))
        else:
            hp.append(ellipse(ex, ey, 7, 9, EYE) + circle(ex - 2, ey - 3, 2.8, "#FFFFFF"))
        hp.append(ellipse(side * 34, hy + 14, 10, 6.5, CHEEK, None, ' opacity="0.55"'))
    # moustache and the round nose
    hp.append(path("M0,%sQ-18,%s -36,%sQ-16,%s 0,%sQ16,%s 36,%sQ18,%s 0,%sZ" % (
        n(hy + 22), n(hy + 14), n(hy + 34), n(hy + 44), n(hy + 30), n(hy + 44), n(hy + 34), n(hy + 14), n(hy + 22)),
        lighten(look["beard"], 0.2), "t"))
    hp.append(path("M-8,%sq8,8 16,0q-8,4 -16,0Z" % n(hy + 40), MOUTH, "t"))
    hp.append(circle(0, hy + 12, 15, mix(skin, "#E8806E", 0.35), "t"))
    hp.append(circle(-5, hy + 7, 5, "#FFFFFF", None, ' opacity="0.6"'))
    # the pointed hat with its rolled brim
    hat = look["hat"]
    hp.append(path("M-52,%sQ-50,%s -18,%sQ10,%s 44,%sQ24,%s 26,%sQ32,%s 52,%sZ" % (
        n(hy - 22), n(hy - 84), n(hy - 112), n(hy - 136), n(hy - 118), n(hy - 100), n(hy - 70), n(hy - 40),
        n(hy - 22)), hat, "o"))
    hp.append(line_path("M-34,%sQ-32,%s -12,%s" % (n(hy - 36), n(hy - 74), n(hy - 100)), lighten(hat, 0.45), 5, 0.8))
    hp.append(circle(46, hy - 120, 11, "#FFF6E6", "t"))
    hp.append(path(rrect_d(-58, hy - 34, 116, 24, 12), "#FFF6E6", "o"))
    hp.append(line_path("M-44,%sh10M-18,%sh10M8,%sh10M32,%sh10" % (n(hy - 20), n(hy - 24), n(hy - 20), n(hy - 24)),
                        "#E2D6C0", 3))
    return parts, hp


def dwarf(sheet, cx, by, look, k=1.0, arms=("down", "down"), mood="happy", shadow=True, mirror=False):
    body, hp = dwarf_parts(look, arms, mood)
    if shadow:
        sheet.add(ellipse_shadow(sheet, cx + 6 * k, by, 72 * k, 13 * k), (cx - 80 * k, by - 16 * k, cx + 80 * k, by + 16 * k))
    m = " scale(-1,1)" if mirror else ""
    tf = ' transform="translate(%s,%s) scale(%s)%s"' % (n(cx), n(by), n(k), m)
    sheet.add("<g%s>%s</g>" % (tf, "".join(body + hp)), (cx - 110 * k, by - 320 * k, cx + 110 * k, by + 10 * k))


def dwarf_shoulder(cx, by, k=1.0, side=1):
    return cx + side * 38 * k, by - 126 * k


def dwarf_waving_arm(sheet, px, py, look, k=1.0, side=1):
    tunic_look = dict(top=look["tunic"], skin=look["skin"])
    waving_arm(sheet, px, py, tunic_look, k, side)


# --- the witch's cat ------------------------------------------------------------------------------

CAT = "#3B2F4A"
CAT_LIGHT = "#5A4A6E"
CAT_EYE = "#C9E06A"


def cat_parts():
    """The witch's cat sitting, feet on y = 0, facing the viewer, about 130 px tall."""
    parts = []
    parts.append(path("M30,-10Q92,-14 84,-70Q80,-96 96,-104", "none", None,
                      ' stroke="%s" stroke-width="22" stroke-linecap="round"' % OUT))
    parts.append(path("M30,-10Q92,-14 84,-70Q80,-96 96,-104", "none", None,
                      ' stroke="%s" stroke-width="14" stroke-linecap="round"' % CAT))
    parts.append(path("M-40,0Q-48,-50 -26,-74H26Q48,-50 40,0Z", CAT, "o"))
    parts.append(line_path("M-14,0v-20M14,0v-20", CAT_LIGHT, 3))
    hy = -92
    parts.append(path("M-40,%sL-40,%sL-18,%sZM40,%sL40,%sL18,%sZ" % (
        n(hy - 8), n(hy - 48), n(hy - 30), n(hy - 8), n(hy - 48), n(hy - 30)), CAT, "o"))
    parts.append(path("M-34,%sL-34,%sL-22,%sZM34,%sL34,%sL22,%sZ" % (
        n(hy - 14), n(hy - 38), n(hy - 28), n(hy - 14), n(hy - 38), n(hy - 28)), "#B98AA8"))
    parts.append(ellipse(0, hy, 44, 36, CAT, "o"))
    for side in (-1, 1):
        parts.append(ellipse(side * 17, hy - 2, 11, 12, CAT_EYE, None, ' stroke="%s" stroke-width="2.5"' % OUT))
        parts.append(ellipse(side * 17, hy - 1, 3.5, 9, EYE))
        parts.append(circle(side * 17 - 3, hy - 6, 2.6, "#FFFFFF"))
        parts.append(line_path("M%s,%sl%s,-3M%s,%sl%s,3" % (n(side * 24), n(hy + 14), n(side * 22), n(side * 24),
                                                              n(hy + 18), n(side * 22)), "#B8A9C9", 2))
    parts.append(path("M-5,%sh10l-5,6Z" % n(hy + 10), "#E98BA6"))
    parts.append(line_path("M0,%sv4q-5,5 -10,1M0,%sq5,5 10,1" % (n(hy + 16), n(hy + 20)), "#B8A9C9", 2.5))
    return parts


def witch_hat_parts(cx, by):
    """A small pointed witch's hat with a floppy tip, its brim centred on (cx, by)."""
    return [path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
                n(cx - 34), n(by), n(cx - 14), n(by - 30), n(cx - 2), n(by - 70), n(cx + 16), n(by - 96), n(cx + 44),
                n(by - 88), n(cx + 18), n(by - 74), n(cx + 18), n(by - 40), n(cx + 22), n(by - 14), n(cx + 36), n(by)),
                "#7B4B94", "o"),
            path("M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
                n(cx - 24), n(by - 12), n(cx), n(by - 20), n(cx + 26), n(by - 12), n(cx + 24), n(by - 24), n(cx),
                n(by - 32), n(cx - 20), n(by - 24)), "#2F7F79", None),
            ellipse(cx, by, 56, 12, "#7B4B94", "o"),
            line_path("M%s,%sQ%s,%s %s,%s" % (n(cx - 40), n(by - 3), n(cx), n(by - 10), n(cx + 40), n(by - 3)),
                      "#A57CC0", 3),
            path("M%s,%sl3,-7l3,7l7,1l-5,5l1,7l-6,-3l-6,3l1,-7l-5,-5Z" % (n(cx + 2), n(by - 32)), "#F4C95D", "t")]


def cat(sheet, cx, by, k=1.0, shadow=True, mirror=False):
    if shadow:
        sheet.add(ellipse_shadow(sheet, cx + 10 * k, by, 60 * k, 10 * k), (cx - 70 * k, by - 12 * k, cx + 80 * k, by + 12 * k))
    m = " scale(-1,1)" if mirror else ""
    sheet.add('<g transform="translate(%s,%s) scale(%s)%s">%s</g>' % (n(cx), n(by), n(k), m, "".join(cat_parts())),
              (cx - 60 * k, by - 150 * k, cx + 110 * k, by + 6 * k))


# --- things that fly -------------------------------------------------------------------------------


def plane_parts(sheet):
    """The little red aeroplane, facing right, centred on (0, 0); about 300 x 150 px.

    The propeller is left out (drawn by propeller_parts), so it can spin on a bone of its own.
    """
    red, cream = "#D9483B", "#F6E7C8"
    parts = []
    # tail
    parts.append(path("M-108,-4L-130,-62Q-128,-72 -116,-70L-76,-14Z", red, "o"))
    parts.append(path("M-118,-56l8,22", "none", None, ' stroke="%s" stroke-width="6" stroke-linecap="round"' % cream))
    parts.append(path("M-96,4L-150,-2Q-156,6 -150,14L-92,20Z", darken(red, 0.1), "o"))
    # body
    body = "M-112,-8Q-60,-30 30,-30Q84,-30 100,-6Q104,8 96,18Q60,34 0,34Q-70,32 -112,14Q-118,4 -112,-8Z"
    parts.append(path(body, dgrad(sheet, "#F08A7E", red), "o"))
    parts.append(line_path("M-96,-6Q-40,-22 40,-22", "#FFB3A8", 5, 0.8))
    parts.append(path("M-80,4Q-20,-2 60,2L58,12Q-20,12 -82,14Z", cream, None))
    # cockpit with a little pilot (a teddy in goggles)
    parts.append(path("M0,-28Q4,-62 34,-60Q52,-58 56,-30Z", "#CFEFF8", "t"))
    parts.append(circle(24, -52, 17, "#C28A55", "t"))
    parts.append(circle(12, -66, 7, "#C28A55", "t") + circle(36, -66, 7, "#C28A55", "t"))
    parts.append(ellipse(28, -46, 7, 5, "#E8C79C"))
    parts.append(circle(20, -55, 2.6, OUT) + circle(31, -55, 2.6, OUT))
    parts.append(line_path("M8,-60Q24,-68 40,-60", "#3E63B6", 4))
    parts.append(line_path("M2,-30H56", OUT, 4))
    # near wing over the body
    parts.append(path("M-20,4L-48,60Q-44,72 -28,70L40,12Z", dgrad(sheet, "#F08A7E", red), "o"))
    parts.append(line_path("M-36,56L-12,10", cream, 6))
    parts.append(circle(-20, 26, 9, "#F4C95D", "t"))
    # nose and wheel
    parts.append(path("M96,-14Q112,-10 112,4Q112,16 96,18Z", "#F4C95D", "o"))
    parts.append(line_path("M30,30L40,54", OUT, 5))
    parts.append(circle(42, 58, 12, "#5B5048", "t") + circle(42, 58, 4, "#D8CFC0"))
    return parts


def propeller_parts():
    """The propeller blades around (0, 0): a tall thin blur that a bone squashes to spin it."""
    return [ellipse(0, -34, 7, 30, "#F6E7C8", None, ' stroke="%s" stroke-width="3"' % OUT),
            ellipse(0, 34, 7, 30, "#F6E7C8", None, ' stroke="%s" stroke-width="3"' % OUT),
            circle(0, 0, 9, "#9C6B3F", "t")]


def banner_parts():
    """A streamer of bunting trailing behind the plane, from (0, 0) leftwards."""
    parts = [line_path("M0,0Q-60,10 -120,4Q-180,-2 -240,8", OUT, 3)]
    cols = ["#F4C95D", "#3E63B6", "#7FAF55", "#D9483B", "#7B4B94"]
    for i in range(5):
        x = -22 - i * 46
        y = 5 + 3 * math.sin(i * 1.3)
        parts.append(path(poly_d([(x, y - 2), (x - 30, y), (x - 16, y + 30)]), cols[i], "t"))
    return parts


def bird_parts(wings_up):
    """A little bluebird in flight facing right, about 80 px across, centred on (0, 0)."""
    body = "#3E63B6"
    parts = []
    if wings_up:
        parts.append(path("M-6,-4Q-14,-40 -40,-44Q-20,-20 -16,2Z", lighten(body, 0.25), "t"))
    parts.append(path("M-34,4Q-20,-16 6,-14Q26,-14 32,0Q22,16 -4,14Q-24,14 -34,4Z", body, "t"))
    parts.append(path("M-34,2L-50,-6L-46,10Z", body, "t"))
    parts.append(path("M-12,6Q4,18 18,6Q4,10 -12,6Z", "#F6E7C8", None))
    parts.append(path("M30,-6L44,-2L30,4Z", "#F4C95D", "t"))
    parts.append(circle(20, -5, 3, OUT) + circle(19, -6, 1, "#FFFFFF"))
    if wings_up:
        parts.append(path("M-4,-6Q0,-44 24,-56Q10,-26 8,-4Z", lighten(body, 0.35), "t"))
    else:
        parts.append(path("M-8,0Q-12,30 -34,40Q-10,34 8,4Z", lighten(body, 0.35), "t"))
    return parts


def broom_parts():
    """A witch's broom lying level, handle to the right, about 330 px long, centred on (0, 0)."""
    parts = [line_path("M-90,0L170,-12", OUT, 16), line_path("M-90,0L170,-12", "#9C6B3F", 9),
             line_path("M-60,-4L150,-12", "#C28A55", 3)]
    bristles = "M-90,-16Q-150,-30 -176,-22Q-160,-4 -180,6Q-150,18 -176,34Q-140,30 -90,16Z"
    parts.append(path(bristles, "#F4C95D", "o"))
    parts.append(line_path("M-96,-6Q-130,-10 -160,-8M-96,4Q-130,6 -166,12M-96,10Q-130,18 -158,26", "#C9953F", 2.5))
    parts.append(path(rrect_d(-100, -18, 20, 36, 6), "#7B4B94", "t"))
    return parts
