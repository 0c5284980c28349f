#!/usr/bin/env python3
"""Draws the rooms' little things that answer in a way of their own, and writes their
descriptions: a bat and its perch, a sleepy bat, a mist bottle, a candlestick whose flame a tap
puts out, a lantern that glows while carried, a toothbrush, a blower, a soap, a violin and its
bow, a music box, an oven, a hedgehog, a hen, her nest and an egg that hatches, a chick, the
playground's basket wheel, and the skeletons of a sleeping bear, a jack-in-the-box and a toy frog.

Run from the repository root:  python3 tools/art/build_small_props.py
Writes content/art/props/small/*.svg and *.json (skeletons), and
content/Prefabs2/descriptions/small_props.json (then:
taletown-author prop make on that file). Deterministic: the same script gives the same files.
Every picture is drawn around the middle of the line it stands on, y down, 100 px to a unit.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Sheet, circle, ellipse, group, line_path, path, rrect_d, shadow  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "props", "small")
ART = "art/props/small/"
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "small_props.json")
FIRST_PREFAB_ID = 910  # the little things' own block of template numbers

PLUM_LIGHT, PLUM = "#A77BC4", "#7B4B94"
WOOD_LIGHT, WOOD = "#E2B07A", "#9C6B3F"
CREAM = "#F6E7C8"
GOLD = "#F4C95D"
RED = "#D9483B"
TEAL = "#2F7F79"


def drawn(sheet, parts, box):
    """The picture of `parts` on `sheet`, to be written as the view `box`."""
    sheet.add(group(parts), box)
    return sheet, box


def eyes(x, y, gap, r=6, shut=False):
    """Two friendly eyes (or two closed arcs)."""
    if shut:
        return [line_path("M%s,%s q%s,%s %s,0" % (x + dx - r, y, r, r, 2 * r), "#4A3226", 3) for dx in (-gap, gap)]
    return [circle(x - gap, y, r, "#4A3226"), circle(x + gap, y, r, "#4A3226"),
            circle(x - gap + 2, y - 2, r / 3, "#FFFFFF"), circle(x + gap + 2, y - 2, r / 3, "#FFFFFF")]


def bat(pose):
    """A small plum bat: hanging upside down from its feet, standing with its wings folded, or
    curled up asleep."""
    s = Sheet()
    body = dgrad(s, PLUM_LIGHT, PLUM)
    if pose == "hanging":
        parts = [line_path("M-6,-76 v8 M6,-76 v8", "#4A3226", 4),
                 path("M-30,-62 Q-48,-30 -30,-8 Q0,4 30,-8 Q48,-30 30,-62 Q0,-74 -30,-62Z", body, "o"),
                 path("M-16,-8 l-6,12 l10,-6Z M16,-8 l6,12 l-10,-6Z", PLUM, "t")]
        parts += eyes(0, -24, 10, shut=False) + [line_path("M-6,-36 q6,-5 12,0", "#4A3226", 3)]
        box = (-50, -80, 50, 8)
    else:
        wing = "M-20,-40 Q-62,-58 -66,-22 Q-52,-30 -44,-18 Q-36,-30 -24,-16Z"
        parts = [ellipse(0, 2, 30, 6, "#4A3226", None, ' opacity="0.25"')]
        if pose == "standing":
            parts += [path(wing, body, "o"), path(wing, body, "o", ' transform="scale(-1,1)"')]
        parts += [path("M-26,-6 Q-34,-44 0,-54 Q34,-44 26,-6 Q0,4 -26,-6Z", body, "o"),
                  path("M-18,-48 l-4,-18 l14,10Z M18,-48 l4,-18 l-14,10Z", PLUM, "t")]
        parts += eyes(0, -32, 10, shut=pose == "asleep")
        parts.append(line_path("M-6,-20 q6,5 12,0", "#4A3226", 3))
        if pose == "asleep":
            parts.append(path("M-28,-10 Q-40,-36 -20,-46 Q-10,-20 -28,-10Z M28,-10 Q40,-36 20,-46 Q10,-20 28,-10Z",
                              PLUM, "t"))
        box = (-70, -70, 70, 8)
    return drawn(s, parts, box)


def perch():
    """A wooden bar on a hook, where the bat hangs."""
    s = Sheet()
    parts = [line_path("M0,-60 v40", "#6E4B3A", 4),
             path(rrect_d(-60, -24, 120, 16, 8), dgrad(s, WOOD_LIGHT, WOOD), "o"),
             circle(0, -62, 6, GOLD, "t")]
    box = (-64, -70, 64, 0)
    return drawn(s, parts, box)


def mist_bottle():
    """A round glass bottle with a puffer bulb: squeezed, it breathes out mist."""
    s = Sheet()
    parts = [ellipse(0, 2, 28, 6, "#4A3226", None, ' opacity="0.25"'),
             path("M-26,-4 Q-34,-46 -10,-54 V-64 H10 V-54 Q34,-46 26,-4 Q0,4 -26,-4Z",
                  dgrad(s, "#CFF1EC", "#6FC1B6"), "o"),
             path(rrect_d(-12, -72, 24, 10, 3), GOLD, "t"),
             line_path("M12,-68 Q36,-72 38,-54", "#6E4B3A", 3),
             circle(40, -46, 11, dgrad(s, "#F08A7E", RED), "o"),
             line_path("M-16,-40 q-4,10 0,20", "#FFFFFF", 4, 0.7)]
    box = (-36, -80, 54, 8)
    return drawn(s, parts, box)


def candlestick():
    """A brass candlestick with a tall candle, its flame drawn apart."""
    s = Sheet()
    parts = [ellipse(0, 2, 26, 5, "#4A3226", None, ' opacity="0.25"'),
             path("M-24,-2 Q0,-14 24,-2 Q0,6 -24,-2Z", dgrad(s, "#FFE59A", "#C9A23B"), "o"),
             path("M-6,-8 H6 V-20 H-6Z", "#C9A23B", "t"),
             path(rrect_d(-10, -74, 20, 56, 4), dgrad(s, "#FFFDF4", "#F1E4C4"), "o"),
             line_path("M0,-74 v-6", "#4A3226", 3)]
    box = (-30, -84, 30, 8)
    return drawn(s, parts, box)


def flame():
    s = Sheet()
    parts = [circle(0, -14, 16, "#FFE39A", None, ' opacity="0.35"'),
             path("M0,-30 q-11,13 -7,21 q3,5 7,5 q4,0 7,-5 q4,-8 -7,-21Z", "#F4B942", "t"),
             path("M0,-22 q-5,8 -3,11 q3,3 3,3 q2,0 3,-3 q2,-3 -3,-11Z", "#FFF6D0")]
    box = (-18, -32, 18, 4)
    return drawn(s, parts, box)


def lantern(glow):
    """A little tin lantern; its glow is a picture of its own, shown while it is carried."""
    s = Sheet()
    if glow:
        fill = s.radial("lanternglow", [(0, "#FFF1B8", 0.95), (0.45, "#FFE39A", 0.6), (1, "#FFE39A", 0)])
        parts = [circle(0, -44, 60, fill)]
        box = (-62, -106, 62, 18)
    else:
        parts = [ellipse(0, 2, 26, 5, "#4A3226", None, ' opacity="0.25"'),
                 line_path("M-12,-78 Q0,-96 12,-78", "#4A3226", 4),
                 path("M-20,-70 H20 L14,-78 H-14Z", TEAL, "o"),
                 path(rrect_d(-18, -70, 36, 58, 6), dgrad(s, "#FFF6D0", "#F4C95D"), "o"),
                 line_path("M-6,-70 V-12 M6,-70 V-12", "#6E4B3A", 2),
                 path(rrect_d(-22, -14, 44, 12, 4), TEAL, "o")]
        box = (-30, -100, 30, 8)
    return drawn(s, parts, box)


def toothbrush():
    s = Sheet()
    parts = [path(rrect_d(-44, -12, 70, 12, 6), dgrad(s, "#8CCBEB", "#3E63B6"), "o"),
             path(rrect_d(20, -26, 26, 14, 3), "#FFFFFF", "t"),
             line_path("M26,-24 v10 M33,-24 v10 M40,-24 v10", "#BFE3F2", 2)]
    box = (-48, -30, 50, 2)
    return drawn(s, parts, box)


def blower():
    """A hair blower: a round body, a short nozzle and a handle."""
    s = Sheet()
    parts = [path("M-6,-30 L6,-30 L10,0 H-10Z", dgrad(s, "#F08A7E", RED), "o"),
             path("M10,-62 H52 V-40 H10Z", dgrad(s, "#FFFFFF", "#BFE3F2"), "o"),
             circle(-4, -52, 28, dgrad(s, "#F08A7E", RED), "o"),
             circle(-4, -52, 12, "#F6E7C8", "t"),
             line_path("M-12,-52 h16 M-4,-60 v16", "#6E4B3A", 2)]
    box = (-36, -84, 56, 4)
    return drawn(s, parts, box)


def soap():
    s = Sheet()
    parts = [ellipse(0, 2, 30, 5, "#4A3226", None, ' opacity="0.25"'),
             path(rrect_d(-28, -26, 56, 26, 12), dgrad(s, "#FBE3EF", "#F2A7C3"), "o"),
             ellipse(-8, -18, 10, 4, "#FFFFFF", None, ' opacity="0.6"'),
             circle(18, -34, 6, "#FFFFFF", "t", ' fill-opacity="0.6"'),
             circle(6, -40, 4, "#FFFFFF", "t", ' fill-opacity="0.6"')]
    box = (-32, -44, 32, 8)
    return drawn(s, parts, box)


def violin():
    s = Sheet()
    body = "M0,-100 Q-30,-100 -28,-76 Q-26,-64 -18,-60 Q-34,-52 -32,-28 Q-30,-2 0,0 Q30,-2 32,-28 " \
           "Q34,-52 18,-60 Q26,-64 28,-76 Q30,-100 0,-100Z"
    parts = [ellipse(0, 2, 28, 5, "#4A3226", None, ' opacity="0.25"'),
             path(rrect_d(-5, -150, 10, 56, 4), "#6E4B3A", "t"),
             circle(0, -152, 7, "#6E4B3A", "t"),
             path(body, dgrad(s, "#E8A262", "#A8602F"), "o"),
             path("M-4,-96 V-20 H4 V-96Z", "#4A3226"),
             line_path("M-12,-58 q-4,8 0,14 M12,-58 q4,8 0,14", "#4A3226", 2),
             path(rrect_d(-12, -20, 24, 6, 2), "#4A3226")]
    box = (-36, -162, 36, 8)
    return drawn(s, parts, box)


def bow():
    s = Sheet()
    parts = [line_path("M-58,-10 L58,-10", "#6E4B3A", 5),
             line_path("M-54,-4 L54,-4", "#F6F1E8", 2),
             path(rrect_d(-62, -14, 12, 14, 3), "#4A3226")]
    box = (-64, -18, 62, 2)
    return drawn(s, parts, box)


def music_box():
    s = Sheet()
    parts = [ellipse(0, 2, 38, 6, "#4A3226", None, ' opacity="0.25"'),
             path(rrect_d(-34, -40, 68, 40, 6), dgrad(s, "#F08A7E", RED), "o"),
             path(rrect_d(-36, -48, 72, 12, 5), dgrad(s, "#FFE59A", GOLD), "o"),
             line_path("M34,-22 h10 M44,-30 v16", "#6E4B3A", 4),
             path("M-10,-28 l4,-8 l4,8 l8,0 l-6,6 l2,8 l-8,-4 l-8,4 l2,-8 l-6,-6Z", GOLD, "t")]
    box = (-42, -54, 50, 8)
    return drawn(s, parts, box)


def oven(opened):
    """A little iron oven with a round window; open, its door hangs down and the inside glows."""
    s = Sheet()
    iron = dgrad(s, "#8E8A9A", "#5A5666")
    parts = [ellipse(0, 4, 86, 8, "#4A3226", None, ' opacity="0.25"'),
             path(rrect_d(-80, -150, 160, 150, 10), iron, "o"),
             path(rrect_d(-20, -180, 22, 32, 3), iron, "o"),
             path(rrect_d(-64, -138, 128, 22, 6), "#4A4656", "t")]
    for x in (-40, 0, 40):
        parts.append(circle(x, -127, 7, "#F4C95D", "t"))
    if opened:
        parts += [path(rrect_d(-64, -104, 128, 84, 8), "#3A2418", "o"),
                  path(rrect_d(-58, -58, 116, 6, 2), "#8E8A9A", "t"),
                  ellipse(0, -30, 48, 12, "#F4B942", None, ' opacity="0.5"'),
                  path("M-64,-20 H64 L72,20 H-72Z", iron, "o")]
    else:
        parts += [path(rrect_d(-64, -104, 128, 84, 8), iron, "o"),
                  circle(0, -62, 26, "#F4B942", "o"),
                  circle(0, -62, 16, "#FFE39A"),
                  path(rrect_d(-30, -100, 60, 8, 4), "#C9A23B", "t")]
    box = (-90, -186, 90, 24)
    return drawn(s, parts, box)


def hedgehog():
    """A round hedgehog whose spiky back carries up to three things."""
    s = Sheet()
    spikes = "M-54,-20 " + " ".join("L%d,%d L%d,%d" % (-48 + 12 * k, -44 - (k % 2) * 6 - min(k, 8 - k) * 5,
                                                       -42 + 12 * k, -30 - min(k, 8 - k) * 4) for k in range(9)) + \
             " L56,-18 Q0,0 -54,-20Z"
    parts = [ellipse(0, 2, 60, 7, "#4A3226", None, ' opacity="0.25"'),
             path(spikes, dgrad(s, "#B08560", "#6E4B3A"), "o"),
             path("M40,-26 Q78,-22 80,-8 Q70,2 40,0Z", dgrad(s, "#F6E7C8", "#E2B07A"), "o"),
             circle(80, -10, 5, "#4A3226"), circle(60, -16, 4, "#4A3226"),
             path("M-30,0 v6 M20,0 v6", "#4A3226", "t")]
    box = (-62, -90, 86, 10)
    return drawn(s, parts, box)


def hen(pose):
    """A plump white hen: sitting, her legs tucked in, or standing on her yellow legs."""
    s = Sheet()
    lift = 0 if pose == "sitting" else 14
    parts = [ellipse(0, 2, 34, 6, "#4A3226", None, ' opacity="0.25"')]
    if lift:
        parts.append(line_path("M-8,-14 v14 l-6,2 M8,-14 v14 l6,2", "#E8A23A", 4))
    parts += [path("M-34,%d Q-40,%d -14,%d Q0,%d 10,%d Q34,%d 30,%d Q20,%d -34,%dZ" % (
        -12 - lift, -56 - lift, -50 - lift, -70 - lift, -52 - lift, -50 - lift, -18 - lift, -6 - lift, -12 - lift),
        dgrad(s, "#FFFFFF", "#E9E1D3"), "o"),
        path("M-34,%d l-12,-14 l14,2Z" % (-30 - lift), "#E9E1D3", "t"),
        path("M16,%d l4,-10 l5,8 l5,-6 l1,10Z" % (-66 - lift), RED, "t"),
        path("M30,%d l10,4 l-10,4Z" % (-50 - lift), "#E8A23A", "t"),
        circle(20, -52 - lift, 3.5, "#4A3226"),
        line_path("M-18,%d q12,10 24,0" % (-32 - lift), "#C9C2B6", 3)]
    box = (-50, -84, 44, 8)
    return drawn(s, parts, box)


def nest():
    s = Sheet()
    parts = [path("M-56,-22 Q0,-6 56,-22 Q52,4 0,6 Q-52,4 -56,-22Z", dgrad(s, "#E2B07A", "#9C6B3F"), "o"),
             line_path("M-46,-12 q20,8 40,0 M6,-8 q20,8 40,-2 M-40,-2 q30,6 70,0", "#6E4B3A", 2)]
    box = (-60, -30, 60, 8)
    return drawn(s, parts, box)


def egg():
    s = Sheet()
    parts = [ellipse(0, 2, 16, 4, "#4A3226", None, ' opacity="0.25"'),
             path("M0,-44 Q18,-44 18,-16 Q18,0 0,0 Q-18,0 -18,-16 Q-18,-44 0,-44Z",
                  dgrad(s, "#FFFDF4", "#F1E4C4"), "o"),
             ellipse(-6, -30, 4, 7, "#FFFFFF", None, ' opacity="0.8"')]
    box = (-22, -48, 22, 6)
    return drawn(s, parts, box)


def chick():
    s = Sheet()
    parts = [ellipse(0, 2, 18, 4, "#4A3226", None, ' opacity="0.25"'),
             line_path("M-5,-6 v6 M5,-6 v6", "#E8A23A", 3),
             circle(0, -20, 16, dgrad(s, "#FFF1A0", GOLD), "o"),
             circle(6, -36, 10, dgrad(s, "#FFF1A0", GOLD), "o"),
             path("M15,-38 l7,3 l-7,3Z", "#E8A23A", "t"),
             circle(9, -38, 2.5, "#4A3226")]
    box = (-20, -50, 26, 6)
    return drawn(s, parts, box)


WHEEL_RADIUS = 180  # px: the circle the baskets' hooks follow


def wheel():
    """The basket wheel: a painted ring on spokes round a hub, on a stand."""
    s = Sheet()
    r = WHEEL_RADIUS
    parts = [path("M-90,%d L0,0 L90,%d" % (r + 30, r + 30), "none", "o", ' stroke-width="16"'),
             path("M-90,%d L0,0 L90,%d" % (r + 30, r + 30), "none", None, ' stroke="#C28A55" stroke-width="10"')]
    for k in range(6):
        import math
        a = math.radians(k * 60)
        parts.append(line_path("M0,0 L%.1f,%.1f" % (r * math.cos(a), r * math.sin(a)), "#6E4B3A", 5))
    parts += [circle(0, 0, r, "none", "o", ' stroke-width="10"'),
              circle(0, 0, r, "none", None, ' stroke="#3E63B6" stroke-width="6"'),
              circle(0, 0, 16, dgrad(s, "#FFE59A", GOLD), "o")]
    box = (-r - 8, -r - 8, r + 8, r + 36)
    return drawn(s, parts, box)


def wheel_basket(colour):
    s = Sheet()
    parts = [line_path("M-20,-40 L0,-58 L20,-40", "#6E4B3A", 3),
             path("M-28,-40 H28 L22,0 H-22Z", dgrad(s, "#FFFFFF", colour), "o"),
             line_path("M-26,-28 H26 M-24,-14 H24", "#6E4B3A", 2)]
    box = (-32, -62, 32, 4)
    return drawn(s, parts, box)


def wheel_switch():
    """A short lever on a round base: upright while the wheel turns."""
    s = Sheet()
    parts = [line_path("M0,-20 V-78", "#6E4B3A", 8), circle(0, -82, 12, dgrad(s, "#F08A7E", RED), "o"),
             path("M-26,0 Q-26,-26 0,-26 Q26,-26 26,0Z", dgrad(s, "#8CCBEB", "#3E63B6"), "o")]
    box = (-30, -96, 30, 4)
    return drawn(s, parts, box)


# --- skeleton toys: their parts, and the skeletons that move them ----------------------------

BEAR_LIGHT, BEAR = "#C28A55", "#8A5A2E"


def bear_body():
    """A big brown bear lying on its tummy, its head drawn apart."""
    s = Sheet()
    fill = dgrad(s, BEAR_LIGHT, BEAR)
    parts = [ellipse(0, 2, 120, 10, "#4A3226", None, ' opacity="0.25"'),
             path("M-118,0 Q-128,-90 -30,-100 Q60,-104 96,-60 Q116,-30 110,0Z", fill, "o"),
             ellipse(-100, -10, 22, 12, fill, "o"), ellipse(70, -6, 26, 12, fill, "o"),
             ellipse(-20, -30, 46, 22, "#E2B07A", None, ' opacity="0.5"')]
    box = (-130, -108, 124, 14)
    return drawn(s, parts, box)


def bear_head():
    s = Sheet()
    fill = dgrad(s, BEAR_LIGHT, BEAR)
    parts = [circle(-30, -34, 16, fill, "o"), circle(30, -34, 16, fill, "o"),
             circle(-30, -34, 7, "#E2B07A"), circle(30, -34, 7, "#E2B07A"),
             circle(0, 0, 42, fill, "o"), ellipse(0, 16, 20, 14, "#E2B07A", "t"),
             ellipse(0, 9, 8, 5, "#4A3226")]
    box = (-50, -54, 50, 46)
    return drawn(s, parts, box)


def bear_eyes(shut):
    s = Sheet()
    s.add(group(eyes(0, 0, 16, 6, shut=shut)), (-26, -10, 26, 10))
    return s, (-26, -10, 26, 10)


def jack_box():
    """A wooden box with a star on its front; its lid and its jack are the skeleton's."""
    s = Sheet()
    parts = [ellipse(0, 2, 42, 6, "#4A3226", None, ' opacity="0.25"'),
             path(rrect_d(-38, -64, 76, 64, 6), dgrad(s, "#8CCBEB", "#3E63B6"), "o"),
             path("M0,-48 l6,12 l13,1 l-10,9 l4,13 l-13,-7 l-13,7 l4,-13 l-10,-9 l13,-1Z", GOLD, "t")]
    box = (-44, -70, 44, 8)
    return drawn(s, parts, box)


def jack_lid():
    s = Sheet()
    s.add(path(rrect_d(0, -6, 80, 12, 4), dgrad(s, "#FFE59A", GOLD), "o"), (-2, -8, 82, 8))
    return s, (-2, -8, 82, 8)


def jack():
    """A clown's head on a spring."""
    s = Sheet()
    parts = [line_path("M0,60 q-14,-6 0,-12 q14,-6 0,-12 q-14,-6 0,-12 q14,-6 0,-12 q-14,-6 0,-12", "#6E4B3A", 4),
             circle(0, -20, 22, dgrad(s, "#FFFDF4", "#F6E7C8"), "o"),
             path("M-20,-34 L0,-70 L20,-34Z", dgrad(s, "#F08A7E", RED), "o"), circle(0, -72, 6, GOLD, "t"),
             circle(0, -16, 5, RED)] + eyes(0, -26, 8, 3.5) + [line_path("M-8,-8 q8,7 16,0", "#4A3226", 3)]
    box = (-26, -80, 26, 62)
    return drawn(s, parts, box)


def frog_body():
    s = Sheet()
    fill = dgrad(s, "#B7D77A", "#4F7A3A")
    parts = [path("M-40,0 Q-46,-50 0,-54 Q46,-50 40,0Z", fill, "o"),
             circle(-20, -52, 13, fill, "o"), circle(20, -52, 13, fill, "o"),
             circle(-20, -52, 6, "#4A3226"), circle(20, -52, 6, "#4A3226"),
             line_path("M-16,-30 q16,10 32,0", "#4A3226", 3), ellipse(0, -14, 22, 10, "#E8F2C8", None)]
    box = (-46, -68, 46, 4)
    return drawn(s, parts, box)


def frog_leg():
    s = Sheet()
    fill = dgrad(s, "#B7D77A", "#4F7A3A")
    s.add(path("M0,-10 Q30,-24 40,-4 Q44,6 20,6 Q6,6 0,-10Z", fill, "o"), (-4, -26, 46, 10))
    return s, (-4, -26, 46, 10)


def region(name, picture_box, **rest):
    """A skeleton attachment showing picture `name` at its drawn size, centred on (x, y)."""
    _, (x0, y0, x1, y1) = picture_box
    return dict({"picture": ART + name + ".svg", "width": round((x1 - x0) / 100, 3),
                 "height": round((y1 - y0) / 100, 3)}, **rest)


def key(time, **values):
    return dict({"time": time}, **values)


def skeletons():
    """The toys' skeletons, by file name."""
    bear = {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "head", "parent": "body", "x": 1.05, "y": 0.72}],
        "slots": [{"name": "body", "bone": "body", "attachment": "bear_body"},
                  {"name": "head", "bone": "head", "attachment": "bear_head"},
                  {"name": "eyes", "bone": "head", "attachment": "bear_eyes_shut"}],
        "skins": {"default": {
            "body": {"bear_body": region("bear_body", PICTURES["bear_body"], x=0.03, y=0.47)},
            "head": {"bear_head": region("bear_head", PICTURES["bear_head"], y=-0.04)},
            "eyes": {"bear_eyes_shut": region("bear_eyes_shut", PICTURES["bear_eyes_shut"], y=0.06),
                     "bear_eyes_open": region("bear_eyes_open", PICTURES["bear_eyes_open"], y=0.06)}}},
        "animations": {
            "shuijiao": {"duration": 3.6, "bones": {
                "body": {"scale": [key(0, y=1), key(1.8, y=1.05), key(3.6, y=1)]},
                "head": {"rotate": [key(0, angle=-8), key(1.8, angle=-5), key(3.6, angle=-8)]}},
                "slots": {"eyes": {"attachment": [key(0, name="bear_eyes_shut")]}}},
            "zhengjian": {"duration": 1.0, "bones": {
                "head": {"rotate": [key(0, angle=-8), key(0.4, angle=10), key(1.0, angle=6)]}},
                "slots": {"eyes": {"attachment": [key(0, name="bear_eyes_open")]}}}},
    }
    jack_in_box = {
        "bones": [{"name": "root"}, {"name": "jack", "parent": "root", "y": -0.5},
                  {"name": "lid", "parent": "root", "x": -0.4, "y": 0.64}],
        # The jack shows only while it springs: at rest it is down in the box.
        "slots": [{"name": "jack", "bone": "jack"},
                  {"name": "lid", "bone": "lid", "attachment": "jack_lid"}],
        "skins": {"default": {"jack": {"jack": region("jack", PICTURES["jack"], y=0.09)},
                              "lid": {"jack_lid": region("jack_lid", PICTURES["jack_lid"], x=0.4)}}},
        "animations": {"Pop": {"duration": 1.6, "bones": {
            "jack": {"translate": [key(0, y=-0.5), key(0.25, y=0.7), key(0.35, y=0.6), key(1.1, y=0.6),
                                   key(1.6, y=-0.5)]},
            "lid": {"rotate": [key(0, angle=0), key(0.2, angle=110), key(1.3, angle=110), key(1.6, angle=0)]}},
            "slots": {"jack": {"attachment": [key(0, name="jack"), key(1.6, name=None)]}}}},
    }
    frog = {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "leg_left", "parent": "body", "x": -0.3, "y": 0.05},
                  {"name": "leg_right", "parent": "body", "x": 0.3, "y": 0.05, "scaleX": -1}],
        "slots": [{"name": "leg_left", "bone": "leg_left", "attachment": "frog_leg"},
                  {"name": "leg_right", "bone": "leg_right", "attachment": "frog_leg"},
                  {"name": "body", "bone": "body", "attachment": "frog_body"}],
        "skins": {"default": {
            "body": {"frog_body": region("frog_body", PICTURES["frog_body"], y=0.32)},
            "leg_left": {"frog_leg": region("frog_leg", PICTURES["frog_leg"], x=-0.21, y=0.08, scaleX=-1)},
            "leg_right": {"frog_leg": region("frog_leg", PICTURES["frog_leg"], x=-0.21, y=0.08, scaleX=-1)}}},
        "animations": {"Jump": {"duration": 0.9, "bones": {
            "body": {"translate": [key(0, y=0), key(0.35, y=0.7), key(0.7, y=0), key(0.9, y=0)],
                     "scale": [key(0, y=1), key(0.1, y=0.85), key(0.3, y=1.1), key(0.7, y=0.9), key(0.9, y=1)]},
            "leg_left": {"rotate": [key(0, angle=0), key(0.3, angle=-40), key(0.7, angle=0)]},
            "leg_right": {"rotate": [key(0, angle=0), key(0.3, angle=-40), key(0.7, angle=0)]}}}},
    }
    return {"bear": bear, "jack_in_box": jack_in_box, "toy_frog": frog}


PICTURES = {
    "bat_hanging": bat("hanging"), "bat_standing": bat("standing"), "bat_asleep": bat("asleep"),
    "bat_perch": perch(), "mist_bottle": mist_bottle(), "candlestick": candlestick(), "flame": flame(),
    "lantern": lantern(False), "lantern_glow": lantern(True), "toothbrush": toothbrush(), "blower": blower(),
    "soap": soap(), "violin": violin(), "bow": bow(), "music_box": music_box(), "oven_closed": oven(False),
    "oven_open": oven(True), "hedgehog": hedgehog(), "hen_sitting": hen("sitting"),
    "hen_standing": hen("standing"), "nest": nest(), "egg": egg(), "chick": chick(), "wheel": wheel(),
    "wheel_basket_red": wheel_basket("#F08A7E"), "wheel_basket_blue": wheel_basket("#8CCBEB"),
    "wheel_basket_yellow": wheel_basket("#FFE59A"), "wheel_switch": wheel_switch(),
    "bear_body": bear_body(), "bear_head": bear_head(), "bear_eyes_shut": bear_eyes(True),
    "bear_eyes_open": bear_eyes(False), "jack_box": jack_box(), "jack_lid": jack_lid(), "jack": jack(),
    "frog_body": frog_body(), "frog_leg": frog_leg(),
}


def foot(name):
    """Where the picture stands, below its middle, in world units."""
    _, (x0, y0, x1, y1) = PICTURES[name]
    return round((y0 + y1) / 200, 3)


def centre_y(name, y):
    """A point `y` px up from the picture's standing line, as a world y from its middle."""
    return round(foot(name) + y / 100, 3)


def sprite(name):
    return ART + name + ".svg"


def thing(name, picture=None, **rest):
    picture = picture or name
    return dict({"name": name, "sprite": sprite(picture), "foot": foot(picture)}, **rest)


def description():
    bubbles = {"type": "ParticleEmitter", "fields": {
        "Sprite": "art/effects/puff.svg", "SortingLayer": "Selection", "OrderInLayer": 30000, "PlayOnStart": False,
        "Burst": 0, "Rate": 6, "Lifetime": 1.2, "LifetimeJitter": 0.3, "SpeedMin": 0.3, "SpeedMax": 0.7,
        "AngleMin": 60, "AngleMax": 120, "SizeStart": 0.18, "SizeEnd": 0.3, "ColorStart": [0.85, 0.95, 1, 0.9],
        "ColorEnd": [0.85, 0.95, 1, 0]}}
    wisp = {"type": "ParticleEmitter", "fields": {
        "Sprite": "art/effects/puff.svg", "SortingLayer": "Selection", "OrderInLayer": 30000, "PlayOnStart": False,
        "Burst": 4, "Lifetime": 1.4, "LifetimeJitter": 0.3, "SpeedMin": 0.3, "SpeedMax": 0.5, "AngleMin": 80,
        "AngleMax": 100, "SizeStart": 0.12, "SizeEnd": 0.4, "ColorStart": [0.9, 0.9, 0.9, 0.8],
        "ColorEnd": [0.9, 0.9, 0.9, 0]}}
    flame_at = [0, centre_y("candlestick", 80) + 0.1]
    objects = [
        thing("bat", "bat_standing", material="cloth", find={"FindKey": "bat"},
              modules=[{"type": "BatControl", "fields": {"BatHanging": sprite("bat_hanging"),
                                                         "BatStanding": sprite("bat_standing")}}],
              note="hangs upside down on its perch, stands anywhere else"),
        thing("bat_perch", fixed=True,
              # The bat hangs from the bar by its feet: it stands on a line below the bar.
              bases=[{"name": "bar", "at": [0, centre_y("bat_perch", -64)], "size": [1.0, 0.3],
                      "limit": {"at": [0, centre_y("bat_perch", -64) + 0.5], "size": [1.6, 1.0]},
                      "fields": {"BaseKey": "bat", "SnapLimit": 1, "PropVerticalSnapType": "PointSnap"}}],
              note="the bat's hook: it takes only the bat"),
        thing("sleepy_bat", "bat_asleep", material="cloth",
              modules=[{"type": "BatSwap", "fields": {"SwapSprite": sprite("bat_standing")}}],
              note="asleep until it is first picked up"),
        thing("mist_bottle", material="glass",
              modules=[{"type": "SpreaderControl", "fields": {"Fogs": ["art/effects/puff.svg"], "Right": True}}],
              note="breathes out mist while it is carried"),
        thing("candlestick", material="metal",
              parts=[{"name": "Flame", "sprite": sprite("flame"), "at": flame_at, "order": 1,
                      "modules": [{"type": "AnimationOnClick2"}]},
                     {"name": "Smoke", "at": [0, flame_at[1] + 0.15], "modules": [wisp, {"type": "CandleSmoke"}]}],
              note="a tap puts the flame out with a wisp of smoke, another lights it"),
        thing("tin_lantern", "lantern", material="metal",
              parts=[{"name": "Glow", "sprite": sprite("lantern_glow"), "at": [0, 0.05], "order": -1}],
              modules=[{"type": "SpriteRendererOnSelection", "fields": {"SelectedRenderers": ["Glow:SpriteRenderer"]}}],
              note="glows while it is carried"),
        thing("toothbrush", material="cloth", modules=[{"type": "ToothBrushSFX"}],
              note="scrubs when held to a mouth"),
        thing("blower", material="metal", modules=[{"type": "ChuiSFX"}], note="whirrs when held to a head"),
        thing("soap", material="cloth", parts=[{"name": "Bubbles", "at": [0, 0.2], "modules": [bubbles]}],
              modules=[{"type": "SoapSFX", "fields": {"Particle": "Bubbles:ParticleEmitter"}}],
              note="lathers and bubbles while it is held"),
        thing("violin", material="wood", modules=[{"type": "VoilinInstance"}], note="plays when its bow is held to it"),
        thing("bow", material="wood", modules=[{"type": "ViolinSound"}], note="held to the violin, it plays"),
        thing("music_box", material="wood", modules=[{"type": "SFXonHand", "fields": {"SFXindex": 29}}],
              note="tinkles while someone holds it"),
        thing("oven", "oven_closed", fixed=True, open={"sprite": sprite("oven_open"), "openSound": 12,
                                                        "closeSound": 14},
              modules=[{"type": "OvenSFX"}], note="hums while its door is shut"),
        thing("hedgehog", material="cloth",
              parts=[{"name": "PosRef", "parts": [{"name": "Place0", "at": [-0.3, centre_y("hedgehog", 85)]},
                                                  {"name": "Place1", "at": [0.0, centre_y("hedgehog", 95)]},
                                                  {"name": "Place2", "at": [0.3, centre_y("hedgehog", 85)]}]}],
              modules=[{"type": "ciwei", "fields": {"PosRef": "PosRef"}}],
              bases=[{"name": "back", "at": [0, centre_y("hedgehog", 60)], "size": [1.0, 0.3],
                      "limit": {"at": [0, centre_y("hedgehog", 60) + 0.45], "size": [1.2, 0.9]},
                      "fields": {"SnapLimit": 3}}],
              note="carries up to three things on its back, each in a place of its own"),
        thing("hen", "hen_sitting", material="cloth", find={"FindKey": "jiwo"}, modules=[{"type": "JiStand", "fields": {
            "StandSprite": sprite("hen_standing")}}], note="sits in her nest, stands anywhere else"),
        thing("nest", fixed=True,
              bases=[{"name": "hollow", "at": [0, centre_y("nest", 14)], "size": [0.9, 0.2],
                      "limit": {"at": [0, centre_y("nest", 14) + 0.45], "size": [1.1, 0.9]},
                      "fields": {"BaseKey": "jiwo", "SnapLimit": 2}}]),
        thing("egg", material="china", modules=[{"type": "ReplaceControl", "fields": {"ReplaceObject": "Prefabs2/%d"}}],
              note="a tap hatches it into a chick"),
        thing("chick", material="cloth"),
    ]
    return {"note": "Little things that answer in a way of their own. Written by tools/art/build_small_props.py.",
            "firstPrefabID": FIRST_PREFAB_ID, "objects": objects}


def main():
    for name, (sheet, box) in PICTURES.items():
        sheet.write(os.path.join(OUT_DIR, name + ".svg"), box)
    for name, skeleton in skeletons().items():
        with open(os.path.join(OUT_DIR, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(skeleton, f, indent=1)
            f.write("\n")
    d = description()
    ids_path = os.path.join("content", "Prefabs2", "ids.json")
    ids = json.load(open(ids_path, encoding="utf-8"))["objects"]
    for o in d["objects"]:
        for m in o.get("modules", []):
            if m["type"] == "ReplaceControl":
                # The chick's number once it has one (prop make gives it); until then the egg's own.
                chick = ids.get("chick", {}).get("PrefabID")
                m["fields"]["ReplaceObject"] = "Prefabs2/%d" % (chick or FIRST_PREFAB_ID)
    with open(DESCRIPTION, "w", encoding="utf-8") as f:
        json.dump(d, f, indent=1)
        f.write("\n")
    print("wrote %s and %s" % (OUT_DIR, DESCRIPTION))


if __name__ == "__main__":
    main()
