"""The street's navigation bar: a wooden signboard strip with six round buttons, one for each
place of the long street, and its opening skeleton (the board unrolls between two rollers).

Drawn at the 1920x1080 reference canvas (1 px per canvas unit). The skeleton uses 1 world unit
per 100 canvas px, like every skeleton, so the poses line up with the bar's UI layout.
"""

import math
import os
import random

from svgkit import OUT, Sheet, circle, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d
from scenery_kit import dgrad
import frame_kit as fk
from frame_rig import BOUNCE, EASE_OUT, Rig

BAR_W, BAR_H = 1100, 140
BOARD = (70, 28, 960, 84)  # x, y, w, h inside the bar picture
ROLLER_R = 58
BUTTON = 132  # button face picture, px square
ICON = 96
BUTTON_STEP = 140
OPEN_TIME = 0.667
PLACES = ["witch_house", "garden", "pond", "market_square", "dwarf_house", "playground"]


def button_x(i):
    """Centre x of button i, px from the bar's centre."""
    return (i - 2.5) * BUTTON_STEP


# --- bar ---------------------------------------------------------------------------------------


def board(s, ox, oy):
    """Two planks of the signboard, the bar's (ox, oy) at the picture's top left."""
    rng = random.Random(71)
    x, y, w, h = BOARD
    s.add(path(rrect_d(ox + x + 6, oy + y + 10, w, h, 20), "#3A2418", None, ' opacity="0.22"'),
          (ox + x, oy + y, ox + x + w + 8, oy + y + h + 12))
    fk.plank(s, ox + x, oy + y, w, h / 2 + 2, fk.WOOD_MID, rng, r=18, grain=2, nails=False)
    fk.plank(s, ox + x, oy + y + h / 2, w, h / 2, "#B97F4B", rng, r=18, grain=2, nails=False)
    for nx in (ox + x + 34, ox + x + w - 34):
        for ny in (oy + y + h * 0.25, oy + y + h * 0.75):
            s.add(circle(nx, ny, 5, "#7A6A5C", None, ' stroke="%s" stroke-width="2"' % OUT) +
                  circle(nx - 1.5, ny - 1.5, 1.6, "#D8CFC0"), (nx - 7, ny - 7, nx + 7, ny + 7))


def roller(s, cx, cy):
    """A log end that the board rolls out from; its rings and crack show it turning."""
    r = ROLLER_R
    end = s.radial("logend", [(0, "#F3D3A2"), (0.7, "#E2B07A"), (1, "#C9935A")], 0.42, 0.38, 0.7)
    parts = [circle(cx + 3, cy + 6, r, "#3A2418", None, ' opacity="0.22"'),
             circle(cx, cy, r, "#8A5A34", "o"),
             circle(cx, cy, r - 10, end, None, ' stroke="%s" stroke-width="2.5"' % "#9C6B3F")]
    for k, rr in enumerate((34, 22, 11)):
        parts.append(circle(cx + k * 0.8, cy - k * 0.6, rr, "none", None, ' stroke="#B98A55" stroke-width="2.5"'))
    parts.append(line_path("M%s,%sl%s,%s" % (n(cx + 8), n(cy - 4), n(30), n(-22)), "#9C6B3F", 3))
    parts.append(circle(cx, cy, 6, "#9C6B3F"))
    for k in range(10):
        a = k * math.tau / 10
        parts.append(line_path("M%s,%sl%s,%s" % (n(cx + math.cos(a) * (r - 3)), n(cy + math.sin(a) * (r - 3)),
                                                  n(math.cos(a) * 4), n(math.sin(a) * 4)), "#6E4B3A", 2.5))
    s.add(group(parts), (cx - r - 4, cy - r - 4, cx + r + 8, cy + r + 10))


def bar():
    s = Sheet()
    board(s, 0, 0)
    roller(s, 62, BAR_H / 2)
    roller(s, BAR_W - 62, BAR_H / 2)
    return s


# --- button faces --------------------------------------------------------------------------------


def face(selected):
    s = Sheet()
    c = BUTTON / 2
    if selected:
        s.add(fk.soft_glow(s, c, c, 66, "#FFF3C4", 0.9, "selglow"), (0, 0, BUTTON, BUTTON))
        fk.round_face(s, c, c - 2, 56, fk.BUTTER, gid="selface", rim="#F19149")
        for a, r in ((-0.75, 9), (2.45, 7)):
            x, y = c + math.cos(a) * 51, c - 2 + math.sin(a) * 51
            s.add(fk.sparkle(x, y, r, "#FFFFFF", "t"), (x - r, y - r, x + r, y + r))
    else:
        fk.round_face(s, c, c - 2, 54, "#F3E2BF", gid="unface", rim=fk.WOOD_LIGHT)
    return s


# --- icons: the six places of the street ----------------------------------------------------------


def icon_witch_house(s):
    body = poly_d([(28, 86), (31, 46), (66, 44), (70, 86)])
    s.add(path(body, dgrad(s, "#EADCF2", "#C7B0DA"), "t"), (0, 0, ICON, ICON))
    hat = "M18,50Q40,36 46,22Q50,12 60,6Q66,4 68,10Q58,12 58,24Q60,38 80,50Q50,56 18,50Z"
    s.add(path(hat, dgrad(s, "#A57CC0", fk.PLUM), "o") +
          line_path("M26,48Q48,44 74,49", fk.TEAL, 5) +
          path(fk.star_d(68, 9, 7), fk.BUTTER, "t"), (0, 0, ICON, ICON))
    s.add(path("M40,86V70a9,9 0 0 1 18,0V86Z", fk.TEAL, "t") + circle(54, 78, 1.8, fk.BUTTER) +
          circle(58, 58, 6.5, "#FFE9A8", "t") + path(rrect_d(22, 84, 54, 7, 3), "#8E7FA3", "t"), (0, 0, ICON, ICON))
    s.add(path("M74,86q-4,-10 4,-12q8,2 4,12Z", "#F19149", "t"), (0, 0, ICON, ICON))


def icon_garden(s):
    s.add(path("M14,80Q48,64 82,80Q84,88 48,88Q12,88 14,80Z", dgrad(s, "#B98A55", "#8A5A34"), "t"), (0, 0, ICON, ICON))
    carrot = "M38,30Q52,24 60,36L44,82Q40,86 38,80Z"
    s.add(path(carrot, dgrad(s, "#F8B46A", "#EE8A3C"), "o") +
          line_path("M44,40l8,3M42,52l7,3M40,64l6,3", "#C0652A", 2.5), (0, 0, ICON, ICON))
    for d in ("M48,30Q40,10 30,8Q36,22 44,32Z", "M50,30Q54,8 64,4Q62,20 54,32Z", "M52,33Q66,18 78,20Q68,30 56,36Z"):
        s.add(path(d, fk.GREEN, "t"), (0, 0, ICON, ICON))
    s.add(path("M70,80q-2,-14 8,-18q2,12 -8,18Z", "#6E9F4C", "t") + path("M70,80q4,-12 -4,-16q-4,8 4,16Z", "#86B454", "t"),
          (0, 0, ICON, ICON))


def icon_pond(s):
    water = s.linear("pondw", [(0, "#BFE3F2"), (1, "#6FB3D9")], 0, 0, 0, 1)
    s.add(ellipse(48, 66, 42, 22, water, "o") +
          line_path("M20,70q8,-4 16,0M58,78q8,-4 16,0M64,62q6,-3 12,0", "#FFFFFF", 3, 0.8), (0, 0, ICON, ICON))
    s.add(path("M14,62q4,-8 14,-6q-2,4 0,8q-8,4 -14,-2Z", "#7FAF55", "t"), (0, 0, ICON, ICON))
    duck = "M30,58Q28,40 44,40Q50,40 52,44Q56,30 66,32Q76,34 74,44Q72,50 66,50Q72,56 70,62Q50,70 30,58Z"
    s.add(path(duck, dgrad(s, "#FFF0A8", fk.BUTTER), "o") +
          path("M74,40l10,2l-10,4Z", "#F19149", "t") + circle(66, 39, 2.6, OUT) + circle(65.2, 38.2, 0.9, "#FFFFFF") +
          path("M40,50q8,8 18,2q-6,-2 -8,-8Z", "#F0B84A", None), (0, 0, ICON, ICON))


def icon_market_square(s):
    s.add(path(rrect_d(22, 44, 6, 42, 2), fk.WOOD, "t") + path(rrect_d(68, 44, 6, 42, 2), fk.WOOD, "t"), (0, 0, ICON, ICON))
    awning = "M12,42L22,18H74L84,42Z"
    cl = ' clip-path="url(#awn)"'
    s.defs["awn"] = '<clipPath id="awn"><path d="%s"/></clipPath>' % awning
    stripes = "".join(path(poly_d([(12 + k * 18, 42), (22 + k * 13, 18), (28.5 + k * 13, 18), (21 + k * 18, 42)]),
                           "#FFF6E6", None) for k in range(5))
    s.add(path(awning, fk.RED, None) + group([stripes], cl) + path(awning, "none", "o"), (0, 0, ICON, ICON))
    sc = "M12,42" + "".join("a%s,%s 0 0 0 %s,0" % (n(6), n(6), n(12)) for _ in range(6))
    s.add(path(sc + "Z", fk.RED, "t"), (0, 0, ICON, ICON))
    s.add(path(rrect_d(14, 66, 68, 20, 4), dgrad(s, "#E2B07A", fk.WOOD_MID), "o") +
          line_path("M18,76H78", "#9C6B3F", 2), (0, 0, ICON, ICON))
    for x, col in ((30, fk.RED), (44, "#7FAF55"), (58, fk.RED), (37, fk.BUTTER), (51, fk.RED)):
        y = 60 if x in (30, 44, 58) else 52
        s.add(circle(x, y, 7, col, "t") + circle(x - 2.5, y - 2.5, 2, lighten(col, 0.6)), (0, 0, ICON, ICON))


def icon_dwarf_house(s):
    s.add(path(rrect_d(60, 14, 12, 24, 2), "#A99D8E", "t") + circle(70, 9, 6, "#FFFFFF", None,
                                                                    ' stroke="#C9D9E0" stroke-width="2"'),
          (0, 0, ICON, ICON))
    hill = "M6,86Q10,36 48,30Q86,36 90,86Z"
    s.add(path(hill, s.linear("dwh", [(0, "#A3CB6B"), (1, "#6E9F4C")], 0, 0, 0, 1), "o") +
          line_path("M18,64Q22,42 42,36", "#C8E28E", 4, 0.9), (0, 0, ICON, ICON))
    s.add(path("M34,86V66a14,14 0 0 1 28,0V86Z", "#C9C0B2", "t") +
          path("M39,86V67a9,9 0 0 1 18,0V86Z", "#4F8A3A", "t") + circle(53, 76, 2, fk.BUTTER) +
          circle(74, 62, 7, "#FFE9A8", None, ' stroke="%s" stroke-width="3"' % fk.RED) +
          circle(22, 66, 5, "#F6F0E6", "t") + circle(22, 66, 1.8, fk.BUTTER), (0, 0, ICON, ICON))


def icon_playground(s):
    s.add(line_path("M24,86L34,24M44,86L50,24", OUT, 8) + line_path("M24,86L34,24M44,86L50,24", fk.RED, 4) +
          line_path("M28,70H45M30,56H47M32,42H48", OUT, 6) + line_path("M28,70H45M30,56H47M32,42H48", fk.RED, 2.5),
          (0, 0, ICON, ICON))
    slide = "M44,22H54Q66,22 72,44Q78,70 90,76L88,86Q70,82 62,54Q58,36 44,34Z"
    s.add(path(slide, dgrad(s, "#FFE08A", fk.BUTTER), "o") +
          line_path("M54,28Q62,30 66,44", "#FFFFFF", 3, 0.8), (0, 0, ICON, ICON))
    s.add(path(rrect_d(30, 16, 26, 9, 3), fk.BLUE, "t"), (0, 0, ICON, ICON))


ICONS = [icon_witch_house, icon_garden, icon_pond, icon_market_square, icon_dwarf_house, icon_playground]


def icon(i):
    s = Sheet()
    ICONS[i](s)
    return s


# --- writing -------------------------------------------------------------------------------------


def write_all(content_root, listing):
    """Write the bar, faces and icons to content/art/navigation and return the opening rig."""
    out = os.path.join(content_root, "art", "navigation")
    bar().write(os.path.join(out, "navi_bar.svg"), (0, 0, BAR_W, BAR_H))
    listing.append(("navi_bar.svg", "%dx%d" % (BAR_W, BAR_H),
                    "street: the navigation bar's background (the open signboard with its two rollers)"))
    for sel, file in ((True, "navi_selected.svg"), (False, "navi_unselected.svg")):
        face(sel).write(os.path.join(out, file), (0, 0, BUTTON, BUTTON))
        listing.append((file, "%dx%d" % (BUTTON, BUTTON), "street: %s" % (
            "SelectedSprite, the face of the button for the place in view" if sel else
            "UnselectSprite, the face of the other navigation buttons")))
    for i, place in enumerate(PLACES):
        file = "navi_icon_%d_%s.svg" % (i, place)
        icon(i).write(os.path.join(out, file), (0, 0, ICON, ICON))
        listing.append((file, "%dx%d" % (ICON, ICON), "street: icon on navigation button %d (%s)" % (
            i, place.replace("_", " "))))
    return rig(content_root)


def rig(content_root):
    """NaviAnimation: the board unrolls from the middle while the rollers run out to its ends."""
    r = Rig(content_root, "art/navigation")
    r.bone("root")
    cx, cy = BAR_W / 2, BAR_H / 2
    r.bone("board", "root")
    bs = Sheet()
    board(bs, -cx, -cy)
    x, y, w, h = BOARD
    r.region("board", "board", bs, (x - cx, y - cy, x + w - cx + 8, y + h - cy + 12), "navi_board.svg")
    ends = {}
    for side, name in ((-1, "roller_left"), (1, "roller_right")):
        rx = (62 if side < 0 else BAR_W - 62) - cx
        r.bone(name, "root", rx / 100, 0)
        rs = Sheet()
        roller(rs, rx, 0)
        r.region(name, name, rs, (rx - ROLLER_R - 4, -ROLLER_R - 4, rx + ROLLER_R + 8, ROLLER_R + 10),
                 "navi_roller.svg")
        ends[name] = rx / 100
    for i in range(6):
        bx = button_x(i)
        r.bone("button%d" % i, "root", bx / 100, 0)
        r.region("button%d" % i, "button%d" % i, None, (bx - BUTTON / 2, -BUTTON / 2, bx + BUTTON / 2, BUTTON / 2),
                 "navi_unselected.svg", name="face")
        r.region("icon%d" % i, "button%d" % i, None, (bx - ICON / 2, -ICON / 2, bx + ICON / 2, ICON / 2),
                 "navi_icon_%d_%s.svg" % (i, PLACES[i]), name="icon")
    unroll = 0.42
    a = r.animation("NaviOpen", OPEN_TIME)
    start_half = 0.3
    full_half = w / 2 / 100
    a.size("board", [(0, start_half / full_half, 1, EASE_OUT), (unroll, 1, 1)])
    for name, ex in ends.items():
        side = 1 if ex > 0 else -1
        travel = abs(ex) - start_half
        turn = math.degrees(travel / (ROLLER_R / 100))
        a.move(name, [(0, -side * travel, 0, EASE_OUT), (unroll, 0, 0)])
        a.turn(name, [(0, side * turn, EASE_OUT), (unroll, 0)])
    for i in range(6):
        reach = abs(button_x(i)) / 100
        # when the roller passes the button (the ease-out curve covers most of the way early)
        share = (reach - start_half) / (full_half - start_half)
        t0 = unroll * (0.08 + 0.62 * share ** 1.6)
        a.size("button%d" % i, [(0, 0, 0), (t0, 0, 0, EASE_OUT), (t0 + 0.16, 1.18, 1.18, BOUNCE), (t0 + 0.26, 1, 1)])
    return r
