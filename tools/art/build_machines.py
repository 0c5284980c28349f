#!/usr/bin/env python3
"""Draws the playground's machines and toys at the street's far end: the claw machine with its
plush prizes, the dance floor, the music wheel and the snack stand's microwave; writes the
descriptions of those that are templates and where the scene builder puts the machine's parts.

Run from the repository root:  python3 tools/art/build_machines.py
Writes content/art/machines/*.svg, content/art/machines/layout.json and
content/Prefabs2/descriptions/machines.json (then: taletown-author prop make on that file).
Deterministic: the same script gives the same files.
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build_rides import centre, grad, star_d, world_point  # noqa: E402
from svgkit import PX, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, rrect_d, shadow  # noqa: E402

OUT_DIR = os.path.join("content", "art", "machines")
ART = "art/machines/"
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "machines.json")
FIRST_PREFAB_ID = 960  # the machines' own block of template numbers

RED = "#D9483B"
YELLOW = "#F4C95D"
BLUE = "#3E63B6"
PLUM = "#7B4B94"
TEAL = "#2F7F79"
CREAM = "#FFF3DC"
METAL = "#C9CED6"
METAL_DARK = "#8A8F99"
GLASS = "#BFE3F2"


# --- the claw machine ---------------------------------------------------------------------
# A tall red cabinet on a cream base: a glass case at the top with a heap of plush toys in it,
# the carriage's rail under the roof, and below the case a panel with the chute and the button.
# Picture pixels from the cabinet's foot (y 0, y down).
CAB_W = 280
CAB_H = 470
CASE_TOP, CASE_BOTTOM = -430, -190  # the glass case
RAIL_Y = -410  # the carriage's rail
GLASS_BOX = (-CAB_W / 2 - 16, -CAB_H - 22, CAB_W / 2 + 16, CASE_BOTTOM + 4)  # the glass and the roof
CHUTE = (-78, -118)  # the chute's opening
PRIZE_OUT = 60  # a prize comes out below the chute, in front of the machine
BUTTON = (70, -150)  # the button on the panel


def plush_heap(s):
    """The plush toys lying in the bottom of the case."""
    parts = []
    for k, (x, colour) in enumerate(((-100, "#C28A55"), (-52, "#F2A7C3"), (-4, YELLOW), (44, "#8CCBEB"),
                                      (92, "#B7D77A"))):
        y = CASE_BOTTOM - 26 - 10 * (k % 2)
        parts.append(circle(x, y, 28, grad(s, "heap_%d" % k, lighten(colour, 0.25), colour), "t"))
        parts.append(circle(x - 16, y - 22, 10, colour, "t"))
        parts.append(circle(x + 16, y - 22, 10, colour, "t"))
        parts.append(circle(x - 8, y - 4, 3, "#3A2A22"))
        parts.append(circle(x + 8, y - 4, 3, "#3A2A22"))
    return parts


def claw_cabinet():
    s = Sheet()
    w, h = CAB_W, CAB_H
    shadow(s, 0, 0, w / 2 + 14, 14, 0.3)
    parts = [path(rrect_d(-w / 2, -h, w, h, 18), grad(s, "cab_body", lighten(RED, 0.2), darken(RED, 0.15)), "o")]
    # the glass case: a pale back with the heap of prizes
    parts.append(path(rrect_d(-w / 2 + 18, CASE_TOP, w - 36, CASE_BOTTOM - CASE_TOP, 10),
                      grad(s, "cab_case", "#E8F5FB", GLASS), "o"))
    parts += plush_heap(s)
    parts.append(path(rrect_d(-w / 2 + 24, RAIL_Y - 5, w - 48, 10, 5), grad(s, "cab_rail", METAL, METAL_DARK), "t"))
    # the panel below the case, with the chute
    parts.append(path(rrect_d(-w / 2 + 10, CASE_BOTTOM + 8, w - 20, 150, 12), grad(s, "cab_panel", CREAM, "#F1DDB8"), "o"))
    cx, cy = CHUTE
    parts.append(path(rrect_d(cx - 52, cy - 36, 104, 72, 16), "#5A3A2E", "o"))
    parts.append(path(rrect_d(cx - 44, cy - 8, 88, 36, 10), darken("#5A3A2E", 0.2)))
    parts.append(path(star_d(cx, cy - 62, 14), YELLOW, "t"))
    # the button's round bed
    parts.append(circle(BUTTON[0], BUTTON[1], 34, darken(CREAM, 0.12), "o"))
    # the feet
    for x in (-w / 2 + 24, w / 2 - 24):
        parts.append(path(rrect_d(x - 16, -8, 32, 14, 5), darken(RED, 0.3), "o"))
    s.add(group(parts), (-w / 2 - 12, -h - 22, w / 2 + 12, 8))
    return s


def claw_glass():
    """The case's glass and the roof, drawn over the carriage and the claw (the roof hides the
    top of the claw's cable): a faint sheen, two shines, the roof with its little lights."""
    s = Sheet()
    w, h = CAB_W, CAB_H
    parts = [path(rrect_d(-w / 2 + 18, CASE_TOP, w - 36, CASE_BOTTOM - CASE_TOP, 10), "#FFFFFF", "o",
                  ' fill-opacity="0.12"'),
             path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(-w / 2 + 40), n(CASE_TOP + 20), n(-w / 2 + 70), n(CASE_TOP + 20),
                                               n(-w / 2 + 30), n(CASE_BOTTOM - 30), n(-w / 2 + 24), n(CASE_BOTTOM - 60)),
                  "#FFFFFF", None, ' fill-opacity="0.45"'),
             path("M%s,%sL%s,%sL%s,%sZ" % (n(w / 2 - 60), n(CASE_TOP + 16), n(w / 2 - 44), n(CASE_TOP + 16),
                                         n(w / 2 - 96), n(CASE_BOTTOM - 16)), "#FFFFFF", None, ' fill-opacity="0.35"')]
    parts.append(path(rrect_d(-w / 2 - 8, -h - 18, w + 16, 40, 14), grad(s, "cab_roof", lighten(YELLOW, 0.2), YELLOW), "o"))
    for k in range(7):
        parts.append(circle(-w / 2 + 22 + k * (w - 44) / 6, -h + 2, 6, CREAM, "t"))
    s.add(group(parts), (-w / 2 - 12, -h - 22, w / 2 + 12, CASE_BOTTOM + 4))
    return s


# The carriage: a little metal housing on the rail; the claw hangs below it on its cable, whose
# top is hidden in the housing (so the cable shows while the claw is down).
CARRIAGE = (60, 40)
CABLE = 130  # picture pixels of cable above the claw's hub: up, its top is under the roof


def carriage():
    s = Sheet()
    w, h = CARRIAGE
    parts = [path(rrect_d(-w / 2, -h / 2, w, h, 10), grad(s, "carriage", lighten(BLUE, 0.3), BLUE), "o"),
             circle(-14, h / 2, 8, METAL_DARK, "t"), circle(14, h / 2, 8, METAL_DARK, "t"),
             circle(0, -4, 7, YELLOW, "t")]
    s.add(group(parts), (-w / 2 - 4, -h / 2 - 4, w / 2 + 4, h / 2 + 12))
    return s


def claw():
    s = Sheet()
    parts = [line_path("M0,%sV0" % n(-CABLE), METAL_DARK, 5),
             path(rrect_d(-16, -10, 32, 22, 8), grad(s, "claw_hub", METAL, METAL_DARK), "o")]
    for side in (-1, 1):
        parts.append(path("M%s,8Q%s,30 %s,52Q%s,58 %s,52Q%s,32 %s,12Z" % (
            n(side * 8), n(side * 34), n(side * 20), n(side * 14), n(side * 12), n(side * 22), n(side * 2)),
            grad(s, "claw_finger", METAL, METAL_DARK), "t"))
    s.add(group(parts), (-40, -CABLE - 6, 40, 62))
    return s


def claw_button(pressed):
    s = Sheet()
    dy = 6 if pressed else 0
    colour = darken(RED, 0.15) if pressed else RED
    parts = [ellipse(0, 10, 30, 12, darken(RED, 0.4), "o"),
             path("M-28,%sL-28,10Q0,22 28,10L28,%sZ" % (n(-6 + dy), n(-6 + dy)), darken(colour, 0.2), "o"),
             ellipse(0, -6 + dy, 28, 12, grad(s, "button_top_%d" % pressed, lighten(colour, 0.35), colour), "o"),
             ellipse(-8, -10 + dy, 9, 4, lighten(colour, 0.6))]
    s.add(group(parts), (-34, -22, 34, 26))
    return s


def claw_hint():
    """A little gold double arrow under the carriage: drag it this way or that."""
    s = Sheet()
    d = "M-44,0L-26,-14V-6H26V-14L44,0L26,14V6H-26V14Z"
    s.add(path(d, grad(s, "hint", lighten(YELLOW, 0.3), YELLOW), "t"), (-48, -18, 48, 18))
    return s


# The prizes: small plush toys, each soft and round.
def plush(kind):
    s = Sheet()
    shadow(s, 0, 0, 34, 6, 0.25)
    parts = []
    if kind == "bear":
        fur, light = "#C28A55", "#E2B07A"
        parts += [circle(-22, -78, 13, fur, "o"), circle(22, -78, 13, fur, "o"),
                  ellipse(0, -26, 30, 26, grad(s, "bear_body", light, fur), "o"),
                  circle(0, -62, 26, grad(s, "bear_head", light, fur), "o"),
                  ellipse(0, -54, 12, 9, CREAM, "t"), circle(0, -58, 4, "#3A2A22"),
                  circle(-10, -68, 3.5, "#3A2A22"), circle(10, -68, 3.5, "#3A2A22"),
                  path("M-8,-32Q0,-22 8,-32L6,-40L-6,-40Z", RED, "t")]
        top = -94
    elif kind == "bunny":
        fur, light = "#F2A7C3", "#FBD6E4"
        for side in (-1, 1):
            parts.append(ellipse(side * 12, -98, 9, 26, grad(s, "bunny_ear", light, fur), "o"))
            parts.append(ellipse(side * 12, -96, 4, 16, "#FFFFFF"))
        parts += [ellipse(0, -26, 28, 26, grad(s, "bunny_body", light, fur), "o"),
                  circle(0, -60, 24, grad(s, "bunny_head", light, fur), "o"),
                  circle(-9, -64, 3.5, "#3A2A22"), circle(9, -64, 3.5, "#3A2A22"),
                  path("M-4,-55L4,-55L0,-51Z", RED), ellipse(0, -20, 14, 12, "#FFFFFF")]
        top = -126
    else:  # a plush star with a smile
        parts += [path(star_d(0, -40, 40, 0.55), grad(s, "star_plush", lighten(YELLOW, 0.3), YELLOW), "o"),
                  circle(-9, -44, 3.5, "#3A2A22"), circle(9, -44, 3.5, "#3A2A22"),
                  line_path("M-7,-34Q0,-28 7,-34", "#3A2A22", 2.5),
                  circle(-17, -36, 5, "#F2A7C3"), circle(17, -36, 5, "#F2A7C3")]
        top = -84
    s.add(group(parts), (-44, top, 44, 8))
    return s, (-46, top - 4, 46, 10)


# --- the dance floor ----------------------------------------------------------------------
# A low square stage seen from a little above: nine coloured tiles in a frame. Its glow lights
# the whole top; each tile has a light of its own for the chaser, which runs round the edge.
PAD_W, PAD_TOP_D, PAD_EDGE = 320, 90, 24  # width, depth of the top, height of the front edge
TILE_COLOURS = [RED, YELLOW, BLUE, "#7FAF55", PLUM, "#F2A7C3", TEAL, "#F29F4B", "#8CCBEB"]
CHASER = [0, 1, 2, 5, 8, 7, 6, 3]  # the tiles round the edge, clockwise from the back left


def pad_tile(col, row):
    """The corners of tile (col, row) of the pad's top, row 0 at the back; the top is a
    trapezoid a little narrower at the back."""
    def at(u, v):
        y = -PAD_EDGE - PAD_TOP_D + v * PAD_TOP_D
        half = PAD_W / 2 - 30 + v * 30
        return (-half + u * 2 * half, y)
    u0, u1, v0, v1 = col / 3, (col + 1) / 3, row / 3, (row + 1) / 3
    return [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]


def tile_d(corners, inset=5):
    cx = sum(p[0] for p in corners) / 4
    cy = sum(p[1] for p in corners) / 4
    pts = [(x + (cx - x) * inset / 40, y + (cy - y) * inset / 25) for x, y in corners]
    return "M" + "L".join("%s,%s" % (n(x), n(y)) for x, y in pts) + "Z"


def dance_pad():
    s = Sheet()
    shadow(s, 0, 0, PAD_W / 2 + 10, 12, 0.3)
    top = pad_tile(0, 0)[0][1]
    outline = "M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(-PAD_W / 2 + 30), n(top), n(PAD_W / 2 - 30), n(top), n(PAD_W / 2), n(-PAD_EDGE),
                                           n(-PAD_W / 2), n(-PAD_EDGE))
    parts = [path(rrect_d(-PAD_W / 2, -PAD_EDGE - 4, PAD_W, PAD_EDGE + 4, 6), grad(s, "pad_edge", "#6B5B8C", "#4A3E66"), "o"),
             path(outline, "#3B3352", "o")]
    for k in range(9):
        colour = TILE_COLOURS[k]
        parts.append(path(tile_d(pad_tile(k % 3, k // 3)), darken(colour, 0.35), "t"))
    for k in range(8):
        parts.append(circle(-PAD_W / 2 + 20 + k * (PAD_W - 40) / 7, -PAD_EDGE / 2 - 2, 4, YELLOW))
    s.add(group(parts), (-PAD_W / 2 - 6, top - 6, PAD_W / 2 + 6, 14))
    return s


def pad_glow():
    """The yellow glow over the whole top, faded in while somebody dances."""
    s = Sheet()
    fill = s.radial("pad_glow", [(0, "#FFF6C8", 0.75), (0.7, YELLOW, 0.45), (1, YELLOW, 0)])
    top = pad_tile(0, 0)[0][1]
    s.add(ellipse(0, (top - PAD_EDGE) / 2, PAD_W / 2 + 20, PAD_TOP_D / 2 + 30, fill),
          (-PAD_W / 2 - 20, top - 30, PAD_W / 2 + 20, -PAD_EDGE + 30))
    return s


def pad_light(k):
    """Tile k lit up: its own colour, bright."""
    s = Sheet()
    colour = TILE_COLOURS[k]
    s.add(path(tile_d(pad_tile(k % 3, k // 3)), grad(s, "lit_%d" % k, lighten(colour, 0.55), lighten(colour, 0.1)), "t"),
          (-PAD_W / 2, -PAD_EDGE - PAD_TOP_D - 4, PAD_W / 2, -PAD_EDGE + 4))
    return s


def pad_sparkle():
    s = Sheet()
    top = pad_tile(0, 0)[0][1]
    parts = [path(star_d(x, y, r, 0.35), "#FFFFFF", "t") for x, y, r in
             ((-120, top - 40, 14), (-40, top - 70, 10), (60, top - 56, 16), (130, top - 30, 11))]
    s.add(group(parts), (-PAD_W / 2, top - 90, PAD_W / 2, top - 10))
    return s


# --- the music wheel ----------------------------------------------------------------------
# A big wheel of coloured segments with a note painted on each, turning on a post; the picture's
# middle is the hub, so it turns about it.
WHEEL_R = 125
POST_H = 230  # from the foot to the hub


def music_wheel():
    s = Sheet()
    colours = [RED, YELLOW, BLUE, "#7FAF55", PLUM, "#F29F4B"]
    parts = [circle(0, 0, WHEEL_R, darken(CREAM, 0.1), "o")]
    for k, colour in enumerate(colours):
        a0, a1 = math.radians(k * 60), math.radians(k * 60 + 60)
        r = WHEEL_R - 10
        parts.append(path("M0,0L%s,%sA%s,%s 0 0,1 %s,%sZ" % (n(r * math.cos(a0)), n(r * math.sin(a0)), n(r), n(r),
                                                           n(r * math.cos(a1)), n(r * math.sin(a1))),
                          grad(s, "wheel_%d" % k, lighten(colour, 0.25), colour), "t"))
        am = (a0 + a1) / 2
        parts.append(note_shape(66 * math.cos(am), 66 * math.sin(am), 0.55, "#FFFFFF", k))
    parts.append(circle(0, 0, 20, grad(s, "wheel_hub", lighten(YELLOW, 0.3), YELLOW), "o"))
    parts.append(circle(0, 0, 6, "#5A3A2E"))
    s.add(group(parts), (-WHEEL_R - 4, -WHEEL_R - 4, WHEEL_R + 4, WHEEL_R + 4))
    return s


def wheel_post():
    s = Sheet()
    shadow(s, 0, 0, 60, 10, 0.3)
    parts = [path("M-16,-%sL-26,0H26L16,-%sZ" % (n(POST_H), n(POST_H)), grad(s, "post", "#C28A55", "#9C6B3F"), "o"),
             path(rrect_d(-50, -14, 100, 18, 8), "#9C6B3F", "o")]
    s.add(group(parts), (-54, -POST_H - 4, 54, 12))
    return s


def note_shape(x, y, scale, fill, kind, cls="t"):
    """One of four notes: a crotchet, a quaver, two beamed quavers, a minim; drawn about (x, y)."""
    k = scale
    def pt(px, py):
        return "%s,%s" % (n(x + px * k), n(y + py * k))
    heads = {0: [(-6, 22)], 1: [(-6, 22)], 2: [(-22, 26), (18, 18)], 3: [(-6, 22)]}[kind % 4]
    d = ""
    for hx, hy in heads:
        d += "M%sa%s,%s -20 1,0 %s,0a%s,%s -20 1,0 %s,0Z" % (pt(hx - 13, hy), n(13 * k), n(9 * k), n(26 * k), n(13 * k),
                                                             n(9 * k), n(-26 * k))
        d += "M%sL%sL%sL%sZ" % (pt(hx + 9, hy - 2), pt(hx + 9, hy - 44), pt(hx + 15, hy - 44), pt(hx + 15, hy - 2))
    if kind % 4 == 1:
        d += "M%sQ%s %sL%sQ%s %sZ" % (pt(9, -22), pt(36, -14), pt(28, 8), pt(26, 4), pt(30, -8), pt(9, -14))
    if kind % 4 == 2:
        d += "M%sL%sL%sL%sZ" % (pt(-7, -18), pt(33, -26), pt(33, -16), pt(-7, -8))
    shape = path(d, fill, cls)
    if kind % 4 == 3:  # a minim's head is open
        shape += path("M%sa%s,%s -20 1,0 %s,0a%s,%s -20 1,0 %s,0Z" % (pt(-13, 22), n(6 * k), n(3.5 * k), n(12 * k),
                                                                     n(6 * k), n(3.5 * k), n(-12 * k)), "#6E4B3A", None)
    return shape


def note(kind):
    """A note the wheel throws: white, so that the wheel can tint it any colour."""
    s = Sheet()
    s.add(note_shape(0, 0, 1.0, "#FFFFFF", kind), (-42, -52, 42, 42))
    return s


# --- the microwave ------------------------------------------------------------------------
# A cream microwave on a little wooden snack cart: its door stands open to the left so a snack
# can go inside, onto the turning plate; a light on its panel blinks red while it warms.
MW_W, MW_H, CART_H = 150, 92, 110
MW_INSIDE = (-15, -CART_H - 18)  # the middle of the plate inside
MW_LIGHT = (52, -CART_H - 66)


def microwave():
    s = Sheet()
    shadow(s, 0, 0, 90, 10, 0.3)
    wood = "#C28A55"
    parts = []
    for x in (-72, 72):
        parts.append(path(rrect_d(x - 7, -CART_H + 10, 14, CART_H - 10, 5), darken(wood, 0.2), "o"))
    parts.append(path(rrect_d(-86, -CART_H, 172, 20, 7), grad(s, "mw_cart", lighten(wood, 0.2), wood), "o"))
    parts.append(path(rrect_d(-70, -50, 140, 12, 5), wood, "t"))
    for x in (-64, 64):
        parts.append(circle(x, -6, 8, "#5A3A2E", "t"))
    y0 = -CART_H - MW_H
    parts.append(path(rrect_d(-MW_W / 2, y0, MW_W, MW_H, 12), grad(s, "mw_body", "#FFFFFF", "#EADBC2"), "o"))
    parts.append(path(rrect_d(-MW_W / 2 + 10, y0 + 10, 100, MW_H - 20, 8), grad(s, "mw_inside", "#6E5A4A", "#4A3A2E"), "o"))
    parts.append(ellipse(MW_INSIDE[0], MW_INSIDE[1] + 4, 40, 8, "#FFFFFF", "t", ' fill-opacity="0.6"'))
    # the open door, seen edge on at the left
    parts.append(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(-MW_W / 2), n(y0 + 4), n(-MW_W / 2 - 26), n(y0 + 14),
                                                   n(-MW_W / 2 - 26), n(y0 + MW_H + 6), n(-MW_W / 2), n(y0 + MW_H - 4)),
                      grad(s, "mw_door", "#F6E7C8", "#D9C4A2"), "o"))
    # the panel: two knobs and the light's dark glass
    parts.append(path(rrect_d(MW_W / 2 - 36, y0 + 10, 26, MW_H - 20, 6), "#F1DDB8", "t"))
    parts.append(circle(MW_LIGHT[0], MW_LIGHT[1], 8, "#5A3A2E", "t"))
    for y in (y0 + 52, y0 + 72):
        parts.append(circle(MW_W / 2 - 23, y, 7, METAL, "t"))
    s.add(group(parts), (-MW_W / 2 - 30, y0 - 4, MW_W / 2 + 4, 12))
    return s


def microwave_light():
    """The panel light's glow: white, so that it shows in whatever red it is tinted."""
    s = Sheet()
    fill = s.radial("mw_glow", [(0, "#FFFFFF", 1), (0.45, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)])
    s.add(circle(0, 0, 22, fill), (-22, -22, 22, 22))
    return s


def write_layout():
    """Where the scene builder puts the claw machine's parts and the wheel's hub, in world units
    from the cabinet's and the post's foot."""
    def at(x, y):
        return [round(x / PX, 4), round(-y / PX, 4)]
    layout = {"note": "Written by tools/art/build_machines.py: world units from each machine's foot.",
              "claw_machine": {"cabinet": ART + "claw_cabinet.svg", "glass": ART + "claw_glass.svg",
                               "cabinetMiddle": at(0, (-CAB_H - 22 + 8) / 2),
                               "glassMiddle": at(0, (GLASS_BOX[1] + GLASS_BOX[3]) / 2),
                               "carriage": at(0, RAIL_Y + CARRIAGE[1] / 2 - 6), "carriageSize": [0.9, 0.9],
                               "claw": at(0, RAIL_Y + 64), "hint": at(0, RAIL_Y - 26),
                               "dragRange": round((CAB_W / 2 - 60) / PX, 4),
                               "prizeOut": at(CHUTE[0], PRIZE_OUT), "button": at(BUTTON[0], BUTTON[1] - 6),
                               "buttonSize": [0.8, 0.8]},
              "music_wheel": {"wheel": ART + "music_wheel.svg", "post": ART + "music_wheel_post.svg",
                              "hub": at(0, -POST_H), "postMiddle": at(0, (-POST_H - 4 + 12) / 2),
                              "size": [2.0, 2.0]},
              "notes": [ART + "note_%d.svg" % k for k in range(4)]}
    with open(os.path.join(OUT_DIR, "layout.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(layout, indent=1) + "\n")


def main():
    cab_box = (-CAB_W / 2 - 16, -CAB_H - 22, CAB_W / 2 + 16, 8)
    claw_cabinet().write(os.path.join(OUT_DIR, "claw_cabinet.svg"), cab_box)
    claw_glass().write(os.path.join(OUT_DIR, "claw_glass.svg"), GLASS_BOX)
    carriage().write(os.path.join(OUT_DIR, "claw_carriage.svg"), (-CARRIAGE[0] / 2 - 6, -CARRIAGE[1] / 2 - 18, CARRIAGE[0] / 2 + 6, CARRIAGE[1] / 2 + 18))
    claw().write(os.path.join(OUT_DIR, "claw.svg"), (-42, -CABLE - 8, 42, CABLE + 8))
    claw_button(False).write(os.path.join(OUT_DIR, "claw_button.svg"), (-36, -26, 36, 26))
    claw_button(True).write(os.path.join(OUT_DIR, "claw_button_pressed.svg"), (-36, -26, 36, 26))
    claw_hint().write(os.path.join(OUT_DIR, "claw_hint.svg"), (-50, -20, 50, 20))
    wheel_box = (-WHEEL_R - 6, -WHEEL_R - 6, WHEEL_R + 6, WHEEL_R + 6)
    music_wheel().write(os.path.join(OUT_DIR, "music_wheel.svg"), wheel_box)
    wheel_post().write(os.path.join(OUT_DIR, "music_wheel_post.svg"), (-56, -POST_H - 4, 56, 12))
    for k in range(4):
        note(k).write(os.path.join(OUT_DIR, "note_%d.svg" % k), (-44, -54, 44, 44))
    write_layout()

    objects = []
    for kind in ("bear", "bunny", "star"):
        sheet, box = plush(kind)
        sheet.write(os.path.join(OUT_DIR, "plush_%s.svg" % kind), box)
        objects.append({"name": "plush_" + kind, "sprite": ART + "plush_%s.svg" % kind,
                        "foot": round(centre(box) / PX, 4), "material": "cloth",
                        "note": "a prize of the claw machine"})

    pad_box = (-PAD_W / 2 - 10, -PAD_EDGE - PAD_TOP_D - 100, PAD_W / 2 + 10, 16)
    dance_pad().write(os.path.join(OUT_DIR, "dance_pad.svg"), pad_box)
    pad_glow().write(os.path.join(OUT_DIR, "dance_pad_glow.svg"), pad_box)
    pad_sparkle().write(os.path.join(OUT_DIR, "dance_pad_sparkle.svg"), pad_box)
    lights = []
    for k in range(9):
        pad_light(k).write(os.path.join(OUT_DIR, "dance_tile_%d.svg" % k), pad_box)
    for order, k in enumerate(CHASER):
        lights.append({"name": "Light%d" % order, "sprite": ART + "dance_tile_%d.svg" % k, "order": 2, "hidden": True})
    pad_top = -PAD_EDGE - PAD_TOP_D / 2
    objects.append({
        "name": "dance_pad",
        "sprite": ART + "dance_pad.svg",
        "foot": round(centre(pad_box) / PX, 4),
        "fixed": True,
        "modules": [{"type": "DancingPadControl", "fields": {
            "ActiveByOrder": [p["name"] for p in lights], "YellowLight": "Glow:SpriteRenderer", "BlinkFX": "Sparkle"}}],
        "parts": [{"name": "Glow", "sprite": ART + "dance_pad_glow.svg", "order": 1}] + lights +
                 [{"name": "Sparkle", "sprite": ART + "dance_pad_sparkle.svg", "order": 3, "hidden": True}],
        "bases": [{"name": "floor", "at": [0.0, round((centre(pad_box) - pad_top) / PX, 4)], "size": [3.0, 0.8],
                   "limit": {"at": [0.0, round((centre(pad_box) - pad_top) / PX + 1.9, 4)], "size": [3.2, 4.0]},
                   "fields": {"SnapWithHuman": True, "SnapLimit": 4}}],
    })

    mw_box = (-MW_W / 2 - 34, -CART_H - MW_H - 8, MW_W / 2 + 8, 14)
    microwave().write(os.path.join(OUT_DIR, "microwave.svg"), mw_box)
    microwave_light().write(os.path.join(OUT_DIR, "microwave_light.svg"), (-22, -22, 22, 22))
    inside = world_point(mw_box, MW_INSIDE[0], MW_INSIDE[1] + 14)
    objects.append({
        "name": "microwave",
        "sprite": ART + "microwave.svg",
        "foot": round(centre(mw_box) / PX, 4),
        "fixed": True,
        "parts": [{"name": "Light", "sprite": ART + "microwave_light.svg", "at": world_point(mw_box, *MW_LIGHT), "order": 1,
                   "modules": [{"type": "MicroLight"}]}],
        "bases": [{"name": "inside", "at": inside, "size": [0.9, 0.2],
                   # Every prize of the claw machine goes in, a bunny's ears sticking out.
                   "limit": {"at": [inside[0], round(inside[1] + 0.75, 4)], "size": [1.2, 1.5]},
                   "fields": {"SnapLimit": 1}}],
    })

    description = {
        "note": "The playground's machines and the claw machine's prizes (taletown-author prop make). Written by "
                "tools/art/build_machines.py. Coordinates are world units from each picture's centre, y up.",
        "firstPrefabID": FIRST_PREFAB_ID,
        "objects": objects,
    }
    os.makedirs(os.path.dirname(DESCRIPTION), exist_ok=True)
    with open(DESCRIPTION, "w", encoding="utf-8") as f:
        f.write(json.dumps(description, indent=1) + "\n")
    print("wrote", OUT_DIR, "and", DESCRIPTION)


if __name__ == "__main__":
    main()
