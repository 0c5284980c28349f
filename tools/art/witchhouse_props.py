"""The witch's props: potions (corked and open), broom, spell book, wand, the cat, pumpkin, toadstools, a
frog in a jar, the crystal ball, hat, cloak, candles, sweet jars, the tea set and the three gems for the
magic door; which pictures there are and how they are written.

Each drawing function returns a props_kit.Prop drawn around its foot: picture pixels with (0, 0) at the
middle of the line it stands on (or, for hanging things, any fixed point; the hang point is recorded).
"""

import math
import json
import os

from svgkit import OUT, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, rrect_d
from scenery_kit import clip, dgrad
from street_buildings import star
import interior_kit as kit
from props_kit import Prop, contact, shine
from prop_pictures import write_props
import witchhouse_kit as wk
from witchhouse_decor import black_cat_face
from witchhouse_plan import PLUM, TEAL

NOTE = ("width, height: picture size (world units; each picture's box is at least 0.8 units on each side so "
        "a finger finds small props, except the potions and sweet jars, drawn small to stand in the shelves' "
        "compartments; the looks of one prop that the game swaps in place, corked and open, lit and "
        "unlit, share one box); body: the solid drawing's box without glow or contact shadow (local centre x, y "
        "and size), for a touch outline; footY: local y (from the picture centre, y up) of the line the prop "
        "stands on; surfaces: where other props go on or into it (local x, y of the line and usable width); "
        "rimY: local y of the opening's rim; hangX, hangY: local point by which it hangs from a hook or "
        "fingers; cover: a picture of the same box drawn in front of the prop's contents; looks: the other "
        "pictures of the same prop (openFile: uncorked; litFile/unlitFile; sleepingFile); findKey: the key of "
        "the base it belongs in (the gems and the magic door's holders)")

BLACK_CAT, CAT_LIGHT = "#3B3350", "#5A5070"
EYES = "#D8F08A"


# --- potions -------------------------------------------------------------------------------------

# name, bottle shape, colour of the brew
POTIONS = [("pink", "flask", "#E98BA6"), ("green", "tall", "#8FD35A"), ("blue", "heart", "#6F9BE8"),
           ("purple", "square", "#A57CC0"), ("orange", "gourd", "#F2A04A"), ("teal", "cone", "#4FB8A8")]


def bottle_outline(shape):
    """Path data of a bottle standing on (0, 0), the y of the top of its neck and the neck's half width."""
    if shape == "flask":
        return ("M-10,-76V-54C-46,-46 -48,-2 -24,0H24C48,-2 46,-46 10,-54V-76Z", -76, 10)
    if shape == "tall":
        return ("M-7,-100V-66Q-22,-60 -22,-46V-4Q-22,0 -18,0H18Q22,0 22,-4V-46Q22,-60 7,-66V-100Z", -100, 7)
    if shape == "heart":
        return ("M-9,-84V-70C-20,-74 -44,-66 -40,-42C-36,-22 -12,-10 0,0C12,-10 36,-22 40,-42C44,-66 20,-74 9,-70V-84Z",
                -84, 9)
    if shape == "square":
        return ("M-9,-96V-80Q-9,-74 -16,-72H-24Q-30,-72 -30,-66V-6Q-30,0 -24,0H24Q30,0 30,-6V-66Q30,-72 24,-72H16Q9,-74 9,-80V-96Z",
                -96, 9)
    if shape == "gourd":
        return ("M-8,-92V-80C-24,-78 -26,-56 -14,-50C-40,-42 -40,-2 -16,0H16C40,-2 40,-42 14,-50C26,-56 24,-78 8,-80V-92Z",
                -92, 8)
    return ("M-9,-88V-56L-38,-8Q-40,0 -32,0H32Q40,0 38,-8L9,-56V-88Z", -88, 9)


def potion(shape, col, corked):
    """A glass bottle of coloured brew with a label; corked, or open with sparkles fizzing out."""
    p = Prop("potion")
    d, neck_y, nw = bottle_outline(shape)
    contact(p, 32, 6)
    parts = [path(d, wk.GLASS, "o")]
    level = {"flask": -40, "tall": -56, "heart": -52, "square": -60, "gourd": -58, "cone": -44}[shape]
    cl = clip(p.s, d)
    parts.append(group([path(rrect_d(-60, level, 120, -level + 10, 0), dgrad(p.s, lighten(col, 0.3), col), None),
                        ellipse(0, level, 60, 5, lighten(col, 0.45)),
                        circle(-10, level + 14, 4, lighten(col, 0.55)), circle(8, level + 24, 3, lighten(col, 0.55))], cl))
    parts.append(path(d, "none", "o"))
    parts.append(line_path("M%s,%sq-6,16 -2,34" % (n(-nw - 12), n(level - 4)), "#FFFFFF", 4, 0.85))
    parts.append(path(rrect_d(-nw - 4, neck_y - 2, 2 * nw + 8, 10, 4), lighten(col, 0.5), "t"))
    # a little tag on a string, with the brew's picture
    tag = {"pink": "heart", "green": "leaf", "blue": "drop", "purple": "star", "orange": "moon", "teal": "star"}
    kind = tag[next(k for k, sh, _ in POTIONS if sh == shape)]
    parts.append(line_path("M%s,%sq14,6 18,22" % (n(nw), n(neck_y + 10)), "#9C8A6A", 2))
    parts.append(path(rrect_d(nw + 8, neck_y + 30, 24, 18, 4), "#FFF6E6", "t", ' stroke-width="2"'))
    parts.append(wk.icon(kind, nw + 20, neck_y + 39, 6, col))
    if corked:
        parts.append(path("M%s,%sL%s,%sQ0,%s %s,%sL%s,%sZ" % (n(-nw - 3), n(neck_y + 6), n(-nw - 5), n(neck_y - 16), n(neck_y - 20),
                                                            n(nw + 5), n(neck_y - 16), n(nw + 3), n(neck_y + 6)),
                          dgrad(p.s, "#E2B07A", "#B8864E", "cork"), "t"))
        parts.append(line_path("M%s,%sh%s" % (n(-nw + 1), n(neck_y - 8), n(nw)), "#9C6B3F", 2))
    else:
        for x, y, r in ((0, -14, 5), (-8, -32, 4), (6, -48, 3)):
            parts.append(circle(x, neck_y + y, r, lighten(col, 0.4), "t"))
        parts.append(wk.sparkle(-16, neck_y - 44, 9, "#FFF3C0") + wk.sparkle(16, neck_y - 26, 7, "#FFF3C0"))
    p.s.add(group(parts), (-48, neck_y - 60, 48, 6))
    p.rim = neck_y
    p.hang = (0, neck_y + 12)
    return p


# --- broom, book, wand ---------------------------------------------------------------------------


def broom_head(p, parts, x0, y0, x1, y1):
    """The broom's bundle of twigs tied with a teal band, from the handle's end (x0, y0) to (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a), math.cos(a)
    spread = 46
    d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(x0 + nx * 14), n(y0 + ny * 14), n(x1 + nx * spread * 0.8 - (x1 - x0) * 0.15), n(y1 + ny * spread * 0.8 - (y1 - y0) * 0.15),
        n(x1 + nx * spread), n(y1 + ny * spread), n(x1 + (x1 - x0) * 0.12), n(y1 + (y1 - y0) * 0.12),
        n(x1 - nx * spread), n(y1 - ny * spread), n(x1 - nx * spread * 0.8 - (x1 - x0) * 0.15), n(y1 - ny * spread * 0.8 - (y1 - y0) * 0.15),
        n(x0 - nx * 14), n(y0 - ny * 14))
    parts.append(path(d, dgrad(p.s, "#F4D98A", "#D9B45A", "broomstraw"), "o"))
    twigs = ""
    for k in range(-3, 4):
        sx, sy = x0 + (x1 - x0) * 0.35 + nx * k * 5, y0 + (y1 - y0) * 0.35 + ny * k * 5
        ex, ey = x1 + nx * k * 11 + (x1 - x0) * 0.05, y1 + ny * k * 11 + (y1 - y0) * 0.05
        twigs += "M%s,%sL%s,%s" % (n(sx), n(sy), n(ex), n(ey))
    parts.append(line_path(twigs, "#B8923E", 2.5))
    bx, by = x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.12
    parts.append(path(rrect_d(bx - 22, by - 9, 44, 18, 6), TEAL, "t", ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(bx), n(by))))


def broom(held):
    """The witch's broom: a crooked handle with a curl at the top, a bundle of twigs. Held it hangs upright
    from the fingers at its grip; lying, it lies on the floor."""
    p = Prop("broom", standing=not held)
    parts = []
    if held:
        handle = "M6,-10Q-8,50 4,110Q10,136 0,150"
        parts.append(line_path(wk.curl(6, -10, 16, -1), OUT, 13) + line_path(wk.curl(6, -10, 16, -1), "#A8743A", 7))
        parts.append(line_path(handle, OUT, 14) + line_path(handle, "#C28A55", 8) + line_path("M2,10Q-6,50 2,100", "#E2B07A", 3))
        broom_head(p, parts, 0, 146, 0, 236)
        parts.append(star(6, 64, 10, "#F4C95D"))
        p.s.add(group(parts), (-60, -40, 60, 256))
        p.hang = (4, 14)
        return p
    contact(p, 150, 8)
    handle = "M-130,-24Q-40,-34 40,-20Q70,-16 96,-22"
    parts.append(line_path(wk.curl(-130, -24, 14, -1), OUT, 13) + line_path(wk.curl(-130, -24, 14, -1), "#A8743A", 7))
    parts.append(line_path(handle, OUT, 14) + line_path(handle, "#C28A55", 8) + line_path("M-110,-29Q-40,-36 30,-26", "#E2B07A", 3))
    broom_head(p, parts, 92, -22, 190, -22)
    parts.append(star(-80, -29, 10, "#F4C95D"))
    p.s.add(group(parts), (-156, -74, 220, 6))
    p.hang = (-40, -28)
    return p


def spellbook(opened):
    """The big spell book: closed it stands up, plum with golden corners and a moon clasp; open it lies flat
    with doodled pages, a ribbon and a sparkle rising from its pages."""
    p = Prop("spellbook")
    col = PLUM
    if opened:
        contact(p, 70, 7)
        parts = [path("M-74,-10Q-40,-20 0,-12Q40,-20 74,-10L70,-2Q36,-10 0,-2Q-36,-10 -70,-2Z", darken(col, 0.1), "o")]
        for side in (-1, 1):
            page = "M0,-14Q%s,-30 %s,-26L%s,-12Q%s,-20 0,-6Z" % (n(side * 34), n(side * 70), n(side * 68), n(side * 34))
            parts.append(path(page.replace("-26L", "-56L").replace(",-30 ", ",-60 "), "#FFF6E6", "o"))
            parts.append(line_path("M%s,-44Q%s,-50 %s,-46M%s,-36Q%s,-42 %s,-38" % (n(side * 10), n(side * 30), n(side * 56), n(side * 10),
                                                                             n(side * 30), n(side * 50)), "#B9A6C8", 2))
        parts.append(star(-34, -34, 9, "#F4C95D", None) + wk.moon(36, -30, 9, "#B995D1", None))
        parts.append(line_path("M-4,-10L-2,16", "#D9483B", 4) + path("M-8,16h12l-6,8Z", "#D9483B", None))
        parts.append(wk.sparkle(-10, -84, 10, "#FFF3C0") + wk.sparkle(14, -70, 7, "#FFF3C0") + star(-2, -100, 6, "#FFF3C0", None))
        p.s.add(group(parts), (-80, -112, 80, 26))
        return p
    contact(p, 40, 6)
    w, h = 72, 94
    parts = [path(rrect_d(-w / 2 + 8, -h + 4, w - 6, h - 4, 4), "#FFF6E6", "o"),
             line_path("M%s,%sV-6M%s,%sV-6" % (n(w / 2 - 4), n(-h + 10), n(w / 2 - 8), n(-h + 10)), "#E2D6C0", 2),
             path(rrect_d(-w / 2, -h, w - 8, h, 6), dgrad(p.s, lighten(col, 0.3), col), "o"),
             path(rrect_d(-w / 2, -h, 12, h, 5), darken(col, 0.18), "t")]
    for cx, cy, sx, sy in ((-w / 2 + 2, -h + 2, 1, 1), (w / 2 - 10, -h + 2, -1, 1), (-w / 2 + 2, -2, 1, -1), (w / 2 - 10, -2, -1, -1)):
        parts.append(path("M%s,%sh%sl%s,%sZ" % (n(cx), n(cy), n(sx * 16), n(-sx * 16), n(sy * 16)), "#F4C95D", "t"))
    parts.append(circle(-2, -h / 2, 18, "#F4C95D", "t") + wk.moon(-4, -h / 2, 12, darken(col, 0.1), None))
    parts.append(path(rrect_d(w / 2 - 16, -h / 2 - 8, 14, 16, 4), "#F4C95D", "t"))
    parts.append(line_path("M%s,%sh%s" % (n(-w / 2 + 18), n(-h + 14), n(w - 34)), lighten(col, 0.5), 3))
    p.s.add(group(parts), (-w / 2 - 6, -h - 6, w / 2 + 6, 6))
    p.surface("top", -h - 2, -w / 2 + 8, w / 2 - 12)
    return p


def wand():
    """A slim wand with a golden star on its tip, lying slanted; it is held by its handle."""
    p = Prop("wand")
    contact(p, 44, 5)
    parts = [line_path("M-40,-6L40,-62", OUT, 12), line_path("M-40,-6L40,-62", "#6E4B3A", 7),
             line_path("M-40,-6L-12,-26", OUT, 14), line_path("M-40,-6L-12,-26", "#B995D1", 9),
             line_path("M-34,-12L-16,-24", "#E9D6F2", 3)]
    parts.append(star(46, -68, 22, "#F4C95D") + star(46, -68, 10, "#FFF3C0", None))
    parts.append(wk.sparkle(72, -92, 9) + wk.sparkle(22, -94, 7) + wk.sparkle(76, -50, 6))
    p.s.add(group(parts), (-52, -104, 84, 6))
    p.hang = (-26, -16)
    return p


# --- the cat -------------------------------------------------------------------------------------


def cat_sitting():
    """The witch's black cat sitting up, tail curled round its paws, smiling with big green eyes."""
    p = Prop("cat")
    contact(p, 48, 7)
    # its tail is a picture of its own (cat_tail), that swings from its root at CAT_TAIL_ROOT
    parts = [path("M-34,0Q-44,-40 -28,-70Q-10,-90 0,-90Q10,-90 28,-70Q44,-40 34,0Z", dgrad(p.s, CAT_LIGHT, BLACK_CAT, "catbody"), "o"),
             ellipse(-16, -4, 14, 8, BLACK_CAT, "t"), ellipse(16, -4, 14, 8, BLACK_CAT, "t"),
             line_path("M-18,-60q6,30 4,50", "#6E6488", 3)]
    parts.append(black_cat_face(0, -112, 0.95, hat=False))
    p.s.add(group(parts), (-56, -170, 80, 6))
    p.hang = (0, -80)
    return p


CAT_TAIL_ROOT = (30, -10)  # where the sitting cat's tail leaves its body, in its picture's pixels
CAT_CHEST = (0, -42)  # the middle of the sitting cat's chest, that rises and falls as it breathes
CAT_FLANK = (14, -50)  # the middle of the sleeping cat's back, that rises and falls as it breathes


def cat_tail():
    """The sitting cat's tail, drawn about its root (the picture's middle) so that it swings from there."""
    s = Sheet()
    d = "M0,0q40,4 40,-30q0,-24 -18,-30"
    s.add(line_path(d, OUT, 16) + line_path(d, BLACK_CAT, 9), (-56, -70, 56, 70))
    return s


def cat_chest():
    """The soft lighter fur of the sitting cat's chest, drawn about its middle."""
    s = Sheet()
    s.add(path("M0,-24Q14,-22 14,0Q14,22 0,26Q-14,22 -14,0Q-14,-22 0,-24Z", CAT_LIGHT, None, ' opacity="0.6"'),
          (-16, -28, 16, 28))
    return s


def cat_flank():
    """The lighter fur along the sleeping cat's back, drawn about its middle."""
    s = Sheet()
    s.add(path("M-34,4Q-4,-14 34,-2Q6,-4 -34,4Z", CAT_LIGHT, None) +
          line_path("M-34,4Q-4,-14 34,-2", "#6E6488", 3), (-38, -16, 38, 16))
    return s


CAT_MOUTH = (0, -94)  # the sitting cat's smile, in its picture's pixels: the mouth's skeleton sits there


def cat_mouth_closed():
    """The sitting cat's smile as its face has it, drawn about its middle: the mouth at rest."""
    s = Sheet()
    s.add(line_path("M-7.6,-1q3.8,4.75 7.6,0q3.8,4.75 7.6,0", "#C9C0D8", 2.2), (-12, -8, 12, 8))
    return s


def cat_mouth_open():
    """The cat's mouth wide open for a bite, a pink tongue inside, drawn about its middle."""
    s = Sheet()
    s.add(ellipse(0, 3, 9, 8, "#5A2E3E", "t") + ellipse(0, 7, 5, 3, "#E98BA6"), (-12, -8, 12, 12))
    return s


# The cat's pictures that move by themselves, each with its box (picture pixels, about its middle).
CAT_PARTS = [("cat_tail.svg", cat_tail, (-56, -70, 56, 70)), ("cat_chest.svg", cat_chest, (-16, -28, 16, 28)),
             ("cat_flank.svg", cat_flank, (-38, -16, 38, 16)),
             ("cat_mouth_closed.svg", cat_mouth_closed, (-12, -8, 12, 8)),
             ("cat_mouth_open.svg", cat_mouth_open, (-12, -8, 12, 12))]


def cat_mouth_skeleton():
    """The cat's mouth as a skeleton: its slot shows the smile or the open mouth; "Twitch" wiggles
    the whiskered muzzle now and then, "Eat" chews."""
    folder = "art/props/witchhouse/"
    return {
        "bones": [{"name": "root"}, {"name": "mouth", "parent": "root"}],
        "slots": [{"name": "maozui1", "bone": "mouth", "attachment": "maozui1"}],
        "skins": {"default": {"maozui1": {
            "maozui1": {"picture": folder + "cat_mouth_closed.svg", "width": 0.24, "height": 0.16},
            "maozuichidx": {"picture": folder + "cat_mouth_open.svg", "y": -0.02, "width": 0.24, "height": 0.2}}}},
        "animations": {
            "Twitch": {"bones": {"mouth": {"scale": [{"time": 0, "x": 1}, {"time": 0.15, "x": 1.25},
                                                     {"time": 0.3, "x": 1}]}}},
            "Eat": {"bones": {"mouth": {"translate": [{"time": 0, "y": 0}, {"time": 0.15, "y": -0.03},
                                                      {"time": 0.3, "y": 0}, {"time": 0.45, "y": -0.03},
                                                      {"time": 0.6, "y": 0}],
                                        "scale": [{"time": 0, "y": 1}, {"time": 0.15, "y": 1.3},
                                                  {"time": 0.3, "y": 1}, {"time": 0.45, "y": 1.3},
                                                  {"time": 0.6, "y": 1}]}}},
        },
    }


def cat_sleeping():
    """The cat curled up asleep: a round black loaf with its tail over its nose and a happy sleeping smile."""
    p = Prop("cat")
    contact(p, 66, 8)
    body = "M-64,-4Q-72,-50 -30,-62Q10,-72 44,-56Q72,-40 64,-4Z"
    parts = [path(body, dgrad(p.s, CAT_LIGHT, BLACK_CAT, "catbody"), "o")]
    hx, hy = -38, -40
    parts.append(path("M%s,%sl4,-30l20,18ZM%s,%sl-4,-30l-20,18Z" % (n(hx - 26), n(hy - 8), n(hx + 26), n(hy - 8)), BLACK_CAT, "o"))
    parts.append(ellipse(hx, hy, 32, 26, BLACK_CAT, "o"))
    parts.append(path("M%s,%sl3,-18l10,10ZM%s,%sl-3,-18l-10,10Z" % (n(hx - 22), n(hy - 12), n(hx + 22), n(hy - 12)), "#E98BA6", None))
    parts.append(line_path("M%s,%sq8,7 16,0M%s,%sq8,7 16,0" % (n(hx - 22), n(hy - 2), n(hx + 6), n(hy - 2)), "#D8F08A", 3.5))
    parts.append(path("M%s,%sl4,5l4,-5Z" % (n(hx - 4), n(hy + 8)), "#E98BA6", None))
    parts.append(line_path("M%s,%sq4,4 8,0q4,4 8,0" % (n(hx - 8), n(hy + 15)), "#C9C0D8", 2))
    parts.append(ellipse(hx - 20, hy + 10, 5, 3.5, "#8E6E9E") + ellipse(hx + 20, hy + 10, 5, 3.5, "#8E6E9E"))
    tail = "M60,-10Q40,10 -10,4Q-40,0 -50,-12"
    parts.append(line_path(tail, OUT, 18) + line_path(tail, BLACK_CAT, 11))
    # the fur along its back is a picture of its own (cat_flank), that rises and falls at CAT_FLANK
    parts.append(path(rrect_d(hx - 20, hy + 20, 40, 8, 4), TEAL, None))
    # little z's drifting up
    for k, (zx, zy, sz) in enumerate(((-10, -84, 10), (8, -104, 13))):
        parts.append(line_path("M%s,%sh%sl%s,%sh%s" % (n(zx), n(zy), n(sz), n(-sz), n(sz), n(sz)), "#8FA8E8", 3))
    p.s.add(group(parts), (-80, -124, 76, 14))
    return p


# --- pumpkin, toadstools, frog, crystal ball -------------------------------------------------------


def pumpkin():
    """A fat round pumpkin with a curly stalk and a leaf."""
    p = Prop("pumpkin")
    contact(p, 50, 7)
    r = 44
    parts = []
    for k, ox in enumerate((-0.55, 0.55, -0.2, 0.2)):
        parts.append(ellipse(ox * r, -r * 0.82, r * 0.56, r * 0.82, ("#E8893A", "#E8893A", "#F09A48", "#F09A48")[k], "o"))
    parts.append(ellipse(0, -r * 0.82, r * 0.38, r * 0.84, "#F4AA58", "o"))
    parts.append(ellipse(-r * 0.16, -r * 1.1, r * 0.12, r * 0.34, "#FBD09A"))
    parts.append(path(rrect_d(-6, -r * 1.86, 12, r * 0.3, 4), "#6E9F4C", "t"))
    parts.append(line_path("M4,%sq22,-14 30,2q4,12 -8,10" % n(-r * 1.78), "#6E9F4C", 3))
    parts.append(path("M-6,%sq-30,-16 -40,4q22,8 40,-4Z" % n(-r * 1.7), "#7FAF55", "t"))
    p.s.add(group(parts), (-58, -r * 2.1, 58, 6))
    return p


def mushrooms():
    """Three spotted toadstools growing from a little mossy clump."""
    p = Prop("mushrooms")
    contact(p, 42, 6)
    parts = [wk.toadstool(p.s, -18, -6, 26, "#D9483B"), wk.toadstool(p.s, 20, -6, 19, "#E0603F"),
             wk.toadstool(p.s, 2, -4, 12, "#F4C95D", 0.8),
             path("M-44,0Q-40,-16 -20,-12Q0,-20 20,-12Q40,-16 44,0Z", "#7FAF55", "o")]
    p.s.add(group(parts), (-50, -76, 50, 6))
    return p


def frog_jar():
    """A glass jar with a cheerful green frog sitting inside on a leaf, and air holes in the lid."""
    p = Prop("frog_jar")
    contact(p, 40, 6)
    w, h = 76, 86
    parts = [path(rrect_d(-w / 2, -h, w, h, 14), "#E6F4F2", "o", ' fill-opacity="0.9"'),
             ellipse(0, -8, w / 2 - 8, 6, "#7FAF55")]
    fx, fy = 0, -12
    frog = [ellipse(fx, fy - 18, 24, 18, "#7FC35A", "t"),
            circle(fx - 12, fy - 36, 9, "#7FC35A", "t"), circle(fx + 12, fy - 36, 9, "#7FC35A", "t"),
            circle(fx - 12, fy - 37, 5, "#FFFFFF") + circle(fx + 12, fy - 37, 5, "#FFFFFF"),
            circle(fx - 11, fy - 36, 2.8, OUT) + circle(fx + 13, fy - 36, 2.8, OUT),
            line_path("M%s,%sq12,10 24,0" % (n(fx - 12), n(fy - 22)), OUT, 2.5),
            circle(fx - 16, fy - 20, 3.5, "#F4A6C0") + circle(fx + 16, fy - 20, 3.5, "#F4A6C0"),
            ellipse(fx - 16, fy - 2, 10, 5, "#6FB34A", "t"), ellipse(fx + 16, fy - 2, 10, 5, "#6FB34A", "t")]
    parts += frog
    parts.append(path(rrect_d(-w / 2, -h, w, h, 14), "none", "o"))
    parts.append(line_path("M%s,%sq-4,22 0,50" % (n(-w / 2 + 10), n(-h + 16)), "#FFFFFF", 5, 0.85))
    parts.append(path(rrect_d(-w / 2 - 4, -h - 16, w + 8, 20, 6), dgrad(p.s, "#6FB5AE", TEAL, "jarlid"), "o"))
    for x in (-18, 0, 18):
        parts.append(circle(x, -h - 6, 3, darken(TEAL, 0.35)))
    p.s.add(group(parts), (-w / 2 - 8, -h - 20, w / 2 + 8, 6))
    p.rim = -h
    return p


def crystal_ball():
    """A crystal ball on a little golden stand, with a swirl of lilac mist and a star twinkling inside."""
    p = Prop("crystal_ball")
    contact(p, 40, 6)
    r = 40
    cy = -30 - r
    ball = p.s.radial("crystal", [(0, "#FFFFFF"), (0.4, "#E9DDFA"), (0.8, "#B9A6E6"), (1, "#8E7BCB")], 0.38, 0.35, 0.7)
    parts = [path("M-34,0Q-30,-22 -18,-28H18Q30,-22 34,0Z", dgrad(p.s, "#F4D98A", "#C9973E", "ballstand"), "o"),
             circle(0, cy, r, ball, "o"),
             path("M%s,%sq20,-20 40,0q14,16 -6,24" % (n(-24), n(cy + 6)), "none", None, ' stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"'),
             path("M%s,%sq16,10 30,-4" % (n(-16), n(cy + 20)), "none", None, ' stroke="#D8C2F2" stroke-width="4" stroke-linecap="round"'),
             star(6, cy - 6, 11, "#FFF3C0", None),
             ellipse(-14, cy - 18, 10, 6, "#FFFFFF", None, ' opacity="0.9"'),
             path(rrect_d(-26, -32, 52, 10, 4), "#D9A93B", "t")]
    p.s.add(group(parts), (-46, cy - r - 6, 46, 6))
    return p


# --- hat and cloak -------------------------------------------------------------------------------


def witch_hat():
    """A tall plum witch's hat with a floppy bent tip, a teal band and a golden buckle; it hangs by its tip."""
    p = Prop("witch_hat")
    contact(p, 56, 7)
    cone = "M-34,-18Q-22,-60 -10,-104Q0,-140 24,-156Q44,-166 56,-150Q40,-150 30,-132Q20,-100 34,-18Z"
    parts = [path("M-70,-10Q-66,-26 0,-26Q66,-26 70,-10Q66,4 0,4Q-66,4 -70,-10Z", dgrad(p.s, "#A57CC0", PLUM, "hatbrim"), "o"),
             path(cone, dgrad(p.s, "#B995D1", PLUM, "hatcone"), "o"),
             path("M-32,-26Q0,-34 34,-26L32,-44Q0,-52 -30,-44Z", TEAL, "t"),
             path(rrect_d(-10, -46, 20, 22, 4), "#F4C95D", "t"), path(rrect_d(-4, -40, 8, 10, 2), TEAL, None),
             line_path("M-20,-60q6,-40 22,-70", "#D8C2E8", 4, 0.8),
             star(56, -152, 10, "#F4C95D")]
    p.s.add(group(parts), (-76, -170, 72, 8))
    p.hang = (50, -152)
    return p


def cloak_shape(w, h):
    """Path data of a flat hooded cloak hanging from its clasp at (0, 0)."""
    return ("M-18,0Q-40,-4 -40,-26Q-40,-56 0,-60Q40,-56 40,-26Q40,-4 18,0Q%s,%s %s,%sQ0,%s %s,%sQ%s,%s -18,0Z" % (
        n(w * 0.4), n(h * 0.3), n(w * 0.5), n(h), n(h * 1.08), n(-w * 0.5), n(h), n(-w * 0.4), n(h * 0.3)))


def cloak_details(s, w=110, h=104, top=0):
    t = ' transform="translate(0,%s)"' % n(top)
    parts = [path(cloak_shape(w, h), dgrad(s, "#A57CC0", PLUM, "cloak"), "o", t),
             path("M-30,-26Q-30,-48 0,-50Q30,-48 30,-26Q20,-10 0,-8Q-20,-10 -30,-26Z", "#4E3458", None, t),
             line_path("M-14,6Q-24,%s -30,%sM14,6Q24,%s 30,%s" % (n(h * 0.5), n(h * 0.96), n(h * 0.5), n(h * 0.96)), darken(PLUM, 0.25), 2.5,
                       None, t)]
    for x, y in ((-30, 0.4), (26, 0.55), (-6, 0.72), (36, 0.86), (-40, 0.84), (8, 0.3)):
        parts.append(star(x, top + y * h, 7, "#F4C95D", None))
    parts.append(circle(0, top + 2, 9, "#F4C95D", "t") + star(0, top + 2, 6, "#FFF3C0", None))
    return parts


def cloak_held():
    """The cloak itself, hanging from the fingers by its clasp."""
    p = Prop("cloak_held", standing=False)
    p.s.add(group(cloak_details(p.s, top=64)), (-64, -4, 64, 182))
    p.hang = (0, 66)
    return p


def cloak_hanging():
    """The cloak hanging by the loop behind its hood (hang point at the top of the loop)."""
    p = Prop("cloak_hanging", standing=False)
    parts = [line_path("M0,4v-20q0,-12 10,-12q10,0 10,10", OUT, 7), line_path("M0,4v-20q0,-12 10,-12q10,0 10,10", TEAL, 3)]
    parts += cloak_details(p.s, 106, 100, 62)
    p.s.add(group(parts), (-64, -34, 64, 178))
    p.hang = (20, -24)
    return p


def cloak_folded():
    """The cloak in a neat folded pile with its star clasp on top."""
    p = Prop("cloak_folded")
    contact(p, 46, 6)
    w = 88
    parts = []
    for k, (h, c) in enumerate(((16, darken(PLUM, 0.12)), (16, PLUM), (18, "#9A6BB0"))):
        y = -k * 15
        parts.append(path(rrect_d(-w / 2 + k * 2, y - h, w - k * 4, h, 7), c, "o"))
    top = -46
    parts.append(path("M%s,%sQ0,%s %s,%sL%s,%sL%s,%sZ" % (n(-w / 2 + 4), n(top), n(top - 8), n(w / 2 - 4), n(top), n(w / 2 - 8),
                                                        n(top + 9), n(-w / 2 + 8), n(top + 9)), "#B995D1", "t"))
    for x in (-26, 4, 28):
        parts.append(star(x, top + 22, 6, "#F4C95D", None))
    parts.append(circle(0, top + 2, 8, "#F4C95D", "t"))
    p.s.add(group(parts), (-w / 2 - 6, top - 14, w / 2 + 6, 6))
    p.surface("top", top - 2, -w / 2 + 8, w / 2 - 8)
    return p


# --- candles, sweets, tea ------------------------------------------------------------------------


def candle(lit):
    """A tall plum candle with drips in a crescent-moon holder with a finger ring."""
    p = Prop("candle")
    contact(p, 36, 6)
    if lit:
        kit.glow(p.s, 0, -110, 64, "candleglow", [(0, "#FFF1B8", 0.7), (0.5, "#FFE39A", 0.25), (1, "#FFE39A", 0)])
    holder = "M-36,-14Q-30,0 0,0Q30,0 36,-14Q20,-6 0,-6Q-20,-6 -36,-14Z"
    ring = "M32,-12q22,-6 22,8q0,12 -16,8"
    parts = [line_path(ring, OUT, 9), line_path(ring, "#D9A93B", 4),
             path(holder, dgrad(p.s, "#F4D98A", "#C9973E", "candleholder"), "o"),
             path("M-36,-14Q-44,-34 -30,-46Q-34,-30 -24,-18Z", "#D9A93B", "t"),
             wk.drip_candle(p.s, 0, -6, 26, 84, "#C9A8DA", lit, 1.0)]
    p.s.add(group(parts), (-48, -124, 60, 6))
    p.hang = (46, -12)
    return p


def candles(lit):
    """Three fat candles of different heights on a round dish."""
    p = Prop("candles")
    contact(p, 52, 6)
    if lit:
        kit.glow(p.s, 0, -96, 80, "candlesglow", [(0, "#FFF1B8", 0.65), (0.5, "#FFE39A", 0.25), (1, "#FFE39A", 0)])
    parts = [ellipse(0, -6, 52, 10, TEAL, "o")]
    for dx, w, h, col in ((-24, 26, 58, "#E9D6F2"), (24, 24, 44, "#F6EEDC"), (0, 30, 80, "#F6EEDC")):
        parts.append(wk.drip_candle(p.s, dx, -8, w, h, col, lit, 0.8))
    p.s.add(group(parts), (-58, -116, 58, 6))
    return p


def sweets_jar(kind):
    """A round glass jar of sweets: striped humbugs, lollipops or sugar stars."""
    p = Prop("sweets")
    contact(p, 38, 6)
    w, h = 70, 78
    inside = []
    if kind == "humbugs":
        for k, (x, y) in enumerate(((-16, -12), (4, -14), (20, -10), (-8, -30), (14, -32), (-20, -46), (4, -50))):
            col = ("#FFF6E6", "#E98BA6", "#8FD3C8")[k % 3]
            inside.append(ellipse(x, y, 12, 9, col, "t") + line_path("M%s,%sl8,-12M%s,%sl8,-12" % (n(x - 8), n(y + 4), n(x - 2), n(y + 8)),
                                                                     "#D9483B", 2.5))
    elif kind == "lollies":
        for x, a, col in ((-14, -14, "#E98BA6"), (6, 4, "#F4C95D"), (20, 16, "#8FD3C8")):
            tr = ' transform="rotate(%s %s -30)"' % (a, n(x))
            inside.append(group([line_path("M%s,-4V-40" % n(x), "#FFF6E6", 5), circle(x, -50, 15, col, "t"),
                                 path("M%s,-50a7,7 0 1 1 7,7" % n(x - 7), "none", None, ' stroke="#FFFFFF" stroke-width="3"')], tr))
    else:
        for k, (x, y) in enumerate(((-18, -12), (2, -14), (20, -12), (-10, -32), (12, -34), (-2, -52), (-22, -48), (20, -54))):
            inside.append(star(x, y, 11, ("#F4C95D", "#E98BA6", "#8FD3C8", "#B995D1")[k % 4]))
    # the sweets inside first, then the glass and lid drawn over them (the glass is see-through)
    lid = {"humbugs": "#D9483B", "lollies": TEAL, "stars": PLUM}[kind]
    parts = [group(inside), wk.jar(p.s, 0, 0, w, h, None, lid, None, 0, "round", see_through=True)]
    p.s.add(group(parts), (-44, -112, 44, 6))
    return p


def teapot():
    """A round plum teapot with stars, a curly spout and a moon on its lid."""
    p = Prop("teapot")
    contact(p, 50, 7)
    col = PLUM
    body = "M-46,-56Q-58,-10 -30,-2Q0,4 30,-2Q58,-10 46,-56Q30,-74 0,-74Q-30,-74 -46,-56Z"
    spout = "M40,-30Q70,-34 72,-70Q78,-80 86,-76"
    handle = "M-44,-60q-34,0 -34,24q0,22 30,24"
    parts = [line_path(handle, OUT, 14), line_path(handle, lighten(col, 0.2), 7),
             line_path(spout, OUT, 16), line_path(spout, lighten(col, 0.2), 9),
             path(body, dgrad(p.s, "#B995D1", col, "teapot"), "o")]
    for x, y in ((-24, -40), (6, -26), (26, -48), (-6, -56)):
        parts.append(star(x, y, 7, "#F4C95D", None))
    parts.append(path("M-30,-72Q0,-86 30,-72Q0,-64 -30,-72Z", lighten(col, 0.3), "t"))
    parts.append(circle(0, -88, 12, "#F4C95D", "t") + wk.moon(-1, -88, 8, "#FFF3C0", None))
    parts.append(line_path("M-38,-30q-2,-16 8,-28", "#FFFFFF", 4, 0.7))
    p.s.add(group(parts), (-86, -106, 96, 6))
    p.rim = -74
    return p


def teacup(col):
    """A little teacup on a saucer."""
    p = Prop("cup")
    contact(p, 34, 5)
    w, h = 52, 40
    body = "M%s,%sQ%s,-4 0,-4Q%s,-4 %s,%sZ" % (n(-w / 2), n(-h - 8), n(-w / 2 + 2), n(w / 2 - 2), n(w / 2), n(-h - 8))
    parts = [ellipse(0, -6, 38, 8, lighten(col, 0.5), "o"),
             path("M%s,%sq20,-2 20,14q0,14 -22,12" % (n(w / 2 - 4), n(-h + 2)), "none", "o", ' stroke-width="11"'),
             path("M%s,%sq20,-2 20,14q0,14 -22,12" % (n(w / 2 - 4), n(-h + 2)), "none", None, ' stroke="%s" stroke-width="5"' % col),
             path(body, dgrad(p.s, lighten(col, 0.35), col), "o"),
             ellipse(0, -h - 8, w / 2, 7, lighten(col, 0.5), "t"),
             ellipse(0, -h - 7, w / 2 - 6, 4, "#B07A4A"),
             star(-4, -26, 8, "#FFF3C0", None),
             shine(-w / 2 + 8, -16, 16, 3.5, -80)]
    p.s.add(group(parts), (-44, -h - 20, 52, 6))
    p.rim = -h - 8
    p.surface("inside", -h - 6, -w / 2 + 8, w / 2 - 8)
    return p


# --- gems for the magic door -----------------------------------------------------------------------


def gem(shape, col):
    """A big faceted gem (a heart, a drop or a star) that fits one of the magic door's holders."""
    p = Prop("gem")
    contact(p, 28, 5)
    r = 30
    cy = -r - 6
    parts = [path(wk.icon_d(shape, 0, cy, r), dgrad(p.s, lighten(col, 0.45), col, "gem" + col[1:]), "o"),
             path(wk.icon_d(shape, 0, cy + 2, r * 0.55), lighten(col, 0.25), None),
             line_path("M%s,%sl8,-8" % (n(-r * 0.45), n(cy - r * 0.1)), "#FFFFFF", 4, 0.9),
             wk.sparkle(r * 0.6, cy - r * 0.7, 8)]
    p.s.add(group(parts), (-r - 8, cy - r - 8, r + 8, 6))
    p.hang = (0, cy)
    return p


# --- the list and writing ------------------------------------------------------------------------

PROPS = []
for name, shape, col in POTIONS:
    PROPS.append(("potion_%s.svg" % name, lambda sh=shape, c=col: potion(sh, c, True), {"openFile": "potion_%s_open.svg" % name}))
    PROPS.append(("potion_%s_open.svg" % name, lambda sh=shape, c=col: potion(sh, c, False), {}))
PROPS += [
    ("broom_held.svg", lambda: broom(True), {"lyingFile": "broom_lying.svg"}),
    ("broom_lying.svg", lambda: broom(False), {"heldFile": "broom_held.svg"}),
    ("spellbook.svg", lambda: spellbook(False), {"openFile": "spellbook_open.svg"}),
    ("spellbook_open.svg", lambda: spellbook(True), {}),
    ("wand.svg", wand, {}),
    ("cat_sitting.svg", cat_sitting, {"sleepingFile": "cat_sleeping.svg"}),
    ("cat_sleeping.svg", cat_sleeping, {}),
    ("pumpkin.svg", pumpkin, {}),
    ("mushrooms.svg", mushrooms, {}),
    ("frog_jar.svg", frog_jar, {}),
    ("crystal_ball.svg", crystal_ball, {}),
    ("witch_hat.svg", witch_hat, {}),
    ("cloak_held.svg", cloak_held, {"foldedFile": "cloak_folded.svg", "hangingFile": "cloak_hanging.svg"}),
    ("cloak_folded.svg", cloak_folded, {}),
    ("cloak_hanging.svg", cloak_hanging, {}),
    ("candle_lit.svg", lambda: candle(True), {"unlitFile": "candle_off.svg"}),
    ("candle_off.svg", lambda: candle(False), {"litFile": "candle_lit.svg"}),
    ("candles_lit.svg", lambda: candles(True), {"unlitFile": "candles_off.svg"}),
    ("candles_off.svg", lambda: candles(False), {"litFile": "candles_lit.svg"}),
    ("sweets_humbugs.svg", lambda: sweets_jar("humbugs"), {}),
    ("sweets_lollies.svg", lambda: sweets_jar("lollies"), {}),
    ("sweets_stars.svg", lambda: sweets_jar("stars"), {}),
    ("teapot.svg", teapot, {}),
    ("cup_teal.svg", lambda: teacup("#4FB8A8"), {}),
    ("cup_pink.svg", lambda: teacup("#E98BA6"), {}),
    ("gem_heart.svg", lambda: gem("heart", "#E0524A"), {"findKey": "gem1"}),
    ("gem_drop.svg", lambda: gem("drop", "#4F7FE0"), {"findKey": "gem2"}),
    ("gem_star.svg", lambda: gem("star", "#4FB04A"), {"findKey": "gem3"}),
]

# Looks of one prop that the game swaps in place share one picture box.
SHARED_BOX = [("potion_%s.svg" % k, "potion_%s_open.svg" % k) for k, _, _ in POTIONS] + [
    ("spellbook.svg", "spellbook_open.svg"), ("cat_sitting.svg", "cat_sleeping.svg"), ("candle_lit.svg", "candle_off.svg"),
    ("candles_lit.svg", "candles_off.svg")]


# Potions and sweet jars are drawn at the detail of the other props and shown small enough for
# the shelf's compartments.
SHOWN_SCALES = dict([(f, 0.56) for k, _, _ in POTIONS for f in ("potion_%s.svg" % k, "potion_%s_open.svg" % k)] +
                    [("sweets_%s.svg" % k, 0.6) for k in ("humbugs", "lollies", "stars")])


def build(out_dir):
    """Writes every prop picture into out_dir and returns their entries for props.json."""
    for name, draw, box in CAT_PARTS:
        draw().write(os.path.join(out_dir, name), box)
    with open(os.path.join(out_dir, "cat_mouth.json"), "w", encoding="utf-8") as f:
        json.dump(cat_mouth_skeleton(), f, indent=1)
        f.write("\n")
    return write_props(out_dir, PROPS, SHARED_BOX, SHOWN_SCALES)
