#!/usr/bin/env python3
"""Draws the dwarfs' kitchen corner: the larder whose doors swing open (a skeleton), the sideboard
with its two sliding doors, the pantry lift that rides up and down on its rope with the two wall
switches that drive it, and the glasses and bottles of drinks.

Run from the repository root:  python3 tools/art/build_kitchen.py
Writes content/art/dwarfhouse/kitchen/*.svg, content/art/props/kitchen/*.svg, larder_doors.json (the doors' skeleton) and
layout.json (sizes and places, read by tools/scenes/kitchen_corner.py). Nothing is random.
"""

import glob
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INNER, PX, Sheet, circle, darken, lighten, line_path, n, path, rrect_d  # noqa: E402
from interior_kit import WOOD, WOOD_DARK, WOOD_LIGHT  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "dwarfhouse", "kitchen")
PROPS_DIR = os.path.join("content", "art", "props", "kitchen")
FOLDER = "art/dwarfhouse/kitchen/"
DOOR_RED = "#C9584A"
DOOR_GREEN = "#6F9A4A"
INSIDE = "#6B4630"


def write(sheet, name, w, h):
    """Writes the sheet as a picture of w x h world units centred on the origin."""
    sheet.write(os.path.join(OUT_DIR, name), (-w / 2 * PX, -h / 2 * PX, w / 2 * PX, h / 2 * PX))


def cabinet_body(sheet, w, h, shelves, top_depth=18):
    """A cupboard seen from the front with its doors away: frame, dark inside and shelf boards.
    Returns the px y of each shelf's top line, lowest first."""
    x0, y0 = -w / 2 * PX + 4, -h / 2 * PX + 4
    x1, y1 = -x0, -y0
    sheet.add(path(rrect_d(x0, y0, x1 - x0, y1 - y0, 10), dgrad(sheet, WOOD_LIGHT, WOOD)), (x0, y0, x1, y1))
    ix0, iy0, ix1, iy1 = x0 + 18, y0 + top_depth + 14, x1 - 18, y1 - 22
    sheet.add(path(rrect_d(ix0, iy0, ix1 - ix0, iy1 - iy0, 6), dgrad(sheet, lighten(INSIDE, 0.12), INSIDE), "t"),
              (ix0, iy0, ix1, iy1))
    lines = []
    for k in range(shelves):
        y = iy1 - (k + 1) * (iy1 - iy0) / (shelves + 0.4)
        sheet.add(path(rrect_d(ix0, y, ix1 - ix0, 12, 3), lighten(WOOD, 0.2), "t"), (ix0, y, ix1, y + 12))
        lines.append(y)
    sheet.add(path(rrect_d(x0 - 6, y0, x1 - x0 + 12, top_depth, 6), lighten(WOOD, 0.3)), (x0 - 6, y0, x1 + 6, y0 + top_depth))
    return [iy1] + lines


def door(sheet, w, h, colour, knob_left):
    """A plank door with a window of diamonds and a round knob."""
    x0, y0 = -w / 2 * PX + 3, -h / 2 * PX + 3
    x1, y1 = -x0, -y0
    sheet.add(path(rrect_d(x0, y0, x1 - x0, y1 - y0, 8), dgrad(sheet, lighten(colour, 0.18), colour)),
              (x0, y0, x1, y1))
    for k in range(1, 3):
        x = x0 + (x1 - x0) * k / 3
        sheet.add(line_path("M%s,%sV%s" % (n(x), n(y0 + 10), n(y1 - 10)), darken(colour, 0.25)), (x, y0, x, y1))
    cx = (x0 + x1) / 2
    sheet.add(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(cx), n(y0 + 22), n(cx + 18), n(y0 + 44), n(cx), n(y0 + 66),
                                                  n(cx - 18), n(y0 + 44)), WOOD_LIGHT, "t"), (cx - 18, y0 + 22, cx + 18, y0 + 66))
    kx = x0 + 16 if knob_left else x1 - 16
    sheet.add(circle(kx, 0, 8, "#F4C95D", "t"), (kx - 8, -8, kx + 8, 8))


def larder(files):
    w, h, door_w = 2.4, 4.0, 1.12
    s = Sheet()
    lines = cabinet_body(s, w, h, 2)
    write(s, "larder_body.svg", w, h)
    for side, colour in (("left", DOOR_RED), ("right", DOOR_RED)):
        d = Sheet()
        door(d, door_w, h - 0.44, colour, knob_left=side == "right")
        write(d, f"larder_door_{side}.svg", door_w, h - 0.44)
    files["larder"] = {"width": w, "height": h, "doorWidth": door_w, "doorHeight": round(h - 0.44, 3),
                       "shelves": [round(-y / PX, 3) for y in lines], "shelfWidth": round(w - 0.5, 3)}


def larder_skeleton(spec):
    """Two doors hinged at the larder's sides; "Open" swings them out to thin edges beside it."""
    w, dw, dh = spec["width"], spec["doorWidth"], spec["doorHeight"]
    hinge = round(w / 2 - 0.08, 3)
    doc = {
        "bones": [{"name": "root"},
                  {"name": "door_left", "parent": "root", "x": -hinge, "y": -0.1},
                  {"name": "door_right", "parent": "root", "x": hinge, "y": -0.1}],
        "slots": [{"name": "door_left", "bone": "door_left", "attachment": "larder_door_left"},
                  {"name": "door_right", "bone": "door_right", "attachment": "larder_door_right"}],
        "skins": {"default": {
            "door_left": {"larder_door_left": {"picture": FOLDER + "larder_door_left.svg", "x": dw / 2,
                                               "width": dw, "height": dh}},
            "door_right": {"larder_door_right": {"picture": FOLDER + "larder_door_right.svg", "x": -dw / 2,
                                                 "width": dw, "height": dh}}}},
        "animations": {"Open": {"bones": {
            side: {"scale": [{"time": 0, "x": 1}, {"time": 0.5, "x": -0.3}]} for side in ("door_left", "door_right")}}},
    }
    with open(os.path.join(OUT_DIR, "larder_doors.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def sideboard(files):
    w, h = 2.8, 2.3
    s = Sheet()
    lines = cabinet_body(s, w, h, 0)
    x = 0
    s.add(path(rrect_d(x - 5, -h / 2 * PX + 36, 10, h * PX - 60, 3), WOOD_DARK, "t"), (-5, -h * 50, 5, h * 50))
    write(s, "sideboard_body.svg", w, h)
    dw, dh = 1.3, round(h - 0.5, 3)
    for side, colour in (("left", DOOR_GREEN), ("right", DOOR_GREEN)):
        d = Sheet()
        door(d, dw, dh, colour, knob_left=side == "right")
        write(d, f"slide_door_{side}.svg", dw, dh)
    files["sideboard"] = {"width": w, "height": h, "doorWidth": dw, "doorHeight": dh,
                          "floor": round(-lines[0] / PX, 3), "top": round(h / 2 - 0.1, 3)}


def lift(files):
    w, h, rope = 1.8, 1.5, 7.5
    s = Sheet()
    top = -h / 2 * PX
    s.add(line_path("M0,%sV%s" % (n(top - rope * PX), n(top + 10)), "#B08A5A", 6), (-3, top - rope * PX, 3, top))
    cabinet_body(s, w, h, 1)
    for k, colour in enumerate(("#D9483B", "#F4C95D", "#7FAF55")):
        cx = -45 + k * 45
        s.add(path(rrect_d(cx - 16, 18, 32, 40, 8), colour, "t"), (cx - 16, 18, cx + 16, 58))
    s.write(os.path.join(OUT_DIR, "pantry_lift.svg"), (-w / 2 * PX, top - rope * PX, w / 2 * PX, h / 2 * PX))
    files["lift"] = {"width": w, "height": h, "rope": rope}
    for name, up in (("up", True), ("down", False)):
        for look, raised in (("pressed", False), ("raised", True)):
            b = Sheet()
            r = 38 if raised else 34
            b.add(circle(0, 0, 44, WOOD_DARK, "o"), (-44, -44, 44, 44))
            b.add(circle(0, -4 if raised else 0, r, "#F4C95D" if raised else darken("#F4C95D", 0.18), "o"),
                  (-r, -r, r, r))
            tip, base = (-22, 14) if up else (18, -18)
            if not raised:
                tip, base = tip + 4, base + 4
            b.add(path("M0,%sL%s,%sL%s,%sZ" % (n(tip), n(16), n(base), n(-16), n(base)), INNER, "t"), (-16, -22, 16, 22))
            b.write(os.path.join(OUT_DIR, f"switch_{name}_{look}.svg"), (-46, -46, 46, 46))
    files["switch"] = {"size": 0.92}


GLASS = "#DDEFF5"
# Drinks are white pictures tinted by the game with the colour of what is poured.
DRINK = "#FFFFFF"


def write_prop(sheet, name, w, h):
    """A prop picture of w x h world units whose bottom edge is its foot."""
    sheet.write(os.path.join(PROPS_DIR, name), (-w / 2 * PX, -h * PX, w / 2 * PX, 0))


def glass(sheet, w, h, front):
    """A tumbler: its back and floor (front False) or its clear front with rim and shine."""
    x, top = w / 2 * PX - 6, -h * PX + 8
    body = "M%s,%sL%s,-10Q%s,-4 0,-4Q%s,-4 %s,-10L%s,%sZ" % (n(-x), n(top), n(-x + 8), n(-x + 10), n(x - 10),
                                                              n(x - 8), n(x), n(top))
    if not front:
        sheet.add(path(body, GLASS, None, ' fill-opacity="0.55"'), (-x, top, x, -4))
        return
    sheet.add(path(body, "none", "o"), (-x - 2, top - 2, x + 2, -2))
    sheet.add(path("M%s,%sA%s,9 0 0 0 %s,%s" % (n(-x), n(top), n(x), n(x), n(top)), "none", "t"), (-x, top, x, top + 9))
    sheet.add(line_path("M%s,%sL%s,%s" % (n(-x + 12), n(top + 14), n(-x + 17), n(-22)), "#FFFFFF", 6, 0.8),
              (-x, top, 0, -20))


def drink(sheet, w, h, colour=DRINK):
    """A drink filling its box (white ones are tinted by the game); a lighter surface on top."""
    x0, y0 = -w / 2 * PX, -h / 2 * PX
    sheet.add(path(rrect_d(x0, y0, w * PX, h * PX, 8), colour), (x0, y0, -x0, -y0))
    sheet.add(path(rrect_d(x0 + 4, y0 + 2, w * PX - 8, 10, 5), "#FFFFFF", None, ' fill-opacity="0.7"'),
              (x0, y0, -x0, y0 + 12))


def bottle(sheet, colour, label, w=0.5, h=1.1):
    """A bottle with a cork and a label."""
    x = w / 2 * PX - 4
    neck = 12
    body = ("M%s,-6Q%s,0 0,0Q%s,0 %s,-6L%s,%sQ%s,%s %s,%sL%s,%sL%s,%sL%s,%sQ%s,%s %s,%sZ" %
            (n(-x), n(-x), n(x), n(x), n(x), n(-h * PX * 0.55), n(x), n(-h * PX * 0.68), n(neck), n(-h * PX * 0.78),
             n(neck), n(-h * PX + 16), n(-neck), n(-h * PX + 16), n(-neck), n(-h * PX * 0.78), n(-x), n(-h * PX * 0.68),
             n(-x), n(-h * PX * 0.55)))
    sheet.add(path(body, dgrad(sheet, lighten(colour, 0.35), colour)), (-x, -h * PX + 16, x, 0))
    sheet.add(path(rrect_d(-neck + 1, -h * PX + 2, 2 * neck - 2, 20, 5), "#C28A55", "t"), (-neck, -h * PX, neck, -h * PX + 22))
    sheet.add(path(rrect_d(-x + 6, -h * PX * 0.45, 2 * x - 12, h * PX * 0.22, 6), "#FFF6E6", "t"),
              (-x, -h * PX * 0.45, x, -h * PX * 0.23))
    sheet.add(circle(0, -h * PX * 0.34, 9, label, "t"), (-9, -h * PX * 0.34 - 9, 9, -h * PX * 0.34 + 9))
    sheet.add(line_path("M%s,%sL%s,%s" % (n(-x + 10), n(-20), n(-x + 10), n(-h * PX * 0.5)), "#FFFFFF", 5, 0.6),
              (-x, -h * PX * 0.5, 0, -20))


def tankard(sheet, w, h, front):
    """A big glass tankard with a handle: its back (front False) or its clear front."""
    glass(sheet, w - 0.3, h, front)
    if not front:
        x = (w - 0.3) / 2 * PX - 6
        handle = "M%s,%sq34,0 34,30v%sq0,30 -34,30" % (n(x), n(-h * PX + 30), n(h * PX - 110))
        sheet.add(path(handle, "none", "o", ' stroke-width="16"'), (x, -h * PX + 30, x + 40, -20))
        sheet.add(path(handle, "none", None, ' stroke="%s" stroke-width="8"' % GLASS), (x, -h * PX + 30, x + 40, -20))


def spigot(sheet):
    """A brass tap with its handle, pointing down-left out of a barrel."""
    sheet.add(path(rrect_d(-6, -16, 30, 22, 8), "#C9A13B"), (-6, -16, 24, 6))
    sheet.add(path("M-4,-10L-24,-10Q-30,-10 -30,-4L-30,14L-18,14L-18,2L-4,2Z", "#E2B84E"), (-30, -10, -4, 14))
    sheet.add(path(rrect_d(2, -40, 10, 26, 4), "#9C6B3F", "t"), (2, -40, 12, -14))
    sheet.add(circle(7, -42, 8, "#D9483B", "t"), (-1, -50, 15, -34))


def wash_stand(files):
    """A wooden stand with a stone basin and a pump spout; its water shows once it has run."""
    w, h = 2.2, 2.4
    s = Sheet()
    x0, top = -w / 2 * PX + 10, -h / 2 * PX + 70
    s.add(path(rrect_d(x0 + 14, top + 40, w * PX - 48, h * PX - 120, 8), dgrad(s, WOOD_LIGHT, WOOD)),
          (x0, top, -x0, h * 50))
    for x in (x0 + 30, -x0 - 30):
        s.add(path(rrect_d(x - 8, top + 60, 16, h * PX - 140, 4), WOOD_DARK, "t"), (x - 8, top, x + 8, h * 50))
    s.add(path("M%s,%sQ%s,%s 0,%sQ%s,%s %s,%sZ" % (n(x0), n(top), n(x0 + 10), n(top + 70), n(top + 70), n(-x0 - 10),
                                                 n(top + 70), n(-x0), n(top)), "#CFC6B8"), (x0, top, -x0, top + 70))
    s.add(path("M%s,%sL%s,%s" % (n(x0), n(top), n(-x0), n(top)), "none", "o"), (x0, top, -x0, top))
    s.add(path(rrect_d(-x0 - 46, -h / 2 * PX + 6, 18, 90, 6), "#8E9AA6"), (-x0 - 46, -h * 50, -x0 - 28, top))
    s.add(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(-x0 - 46), n(-h / 2 * PX + 10), n(-x0 - 110), n(-h / 2 * PX + 10),
                                              n(-x0 - 110), n(-h / 2 * PX + 26), n(-x0 - 46), n(-h / 2 * PX + 26)),
                   "#8E9AA6"), (-x0 - 110, -h * 50, -x0 - 46, -h * 50 + 26))
    write(s, "wash_stand.svg", w, h)
    water = Sheet()
    water.add(path(rrect_d(-50, -10, 100, 20, 10), "#8CCBEB", None, ' fill-opacity="0.85"'), (-50, -10, 50, 10))
    water.write(os.path.join(OUT_DIR, "basin_water.svg"), (-50, -10, 50, 10))
    stream = Sheet()
    stream.add(path(rrect_d(-7, -45, 14, 90, 7), "#BFE3F2", None, ' fill-opacity="0.9"'), (-7, -45, 7, 45))
    stream.add(line_path("M-2,-40V40", "#FFFFFF", 3, 0.8), (-2, -40, -2, 40))
    stream.write(os.path.join(OUT_DIR, "running_water.svg"), (-8, -46, 8, 46))
    files["wash_stand"] = {"width": w, "height": h, "basinTop": round(-top / PX, 3),
                           "basinWater": {"at": [0, round(-(top + 16) / PX, 3)], "size": [1.6, 0.22]},
                           "spout": [round((-x0 - 104) / PX, 3), round(-(-h / 2 * PX + 26) / PX, 3)]}


def bottle_rack(files):
    """A wall rack whose slanted cradles hold bottles lying with their necks up a little."""
    w, h = 2.4, 0.9
    s = Sheet()
    x0, x1 = -w / 2 * PX + 6, w / 2 * PX - 6
    for y in (-h / 2 * PX + 10, h / 2 * PX - 26):
        s.add(path(rrect_d(x0, y, x1 - x0, 16, 6), dgrad(s, WOOD_LIGHT, WOOD)), (x0, y, x1, y + 16))
    for k in range(4):
        x = x0 + 20 + k * (x1 - x0 - 40) / 3
        s.add(path("M%s,%sl-12,-24h24Z" % (n(x), n(h / 2 * PX - 26)), WOOD_DARK, "t"), (x - 12, 0, x + 12, h * 50))
    for x in (x0 + 4, x1 - 4):
        s.add(path(rrect_d(x - 8, -h / 2 * PX + 4, 16, h * PX - 8, 4), WOOD_DARK), (x - 8, -h * 50, x + 8, h * 50))
    write(s, "bottle_rack.svg", w, h)
    files["bottle_rack"] = {"width": w, "height": h, "line": round(-(h / 2 * PX - 26) / PX, 3)}


def kitchen_props(files):
    """The glasses that are filled and drunk from, and the bottles that fill them."""
    w, h = 0.6, 0.72
    for look in ("back", "front"):
        g = Sheet()
        glass(g, w, h, look == "front")
        write_prop(g, f"glass_{look}.svg", w, h)
    d = Sheet()
    drink(d, 0.44, 0.5)
    d.write(os.path.join(PROPS_DIR, "drink.svg"), (-22, -25, 22, 25))
    files["glass"] = {"width": w, "height": h, "drink": {"at": [0, round(0.06 + 0.25, 3)], "size": [0.44, 0.5]}}
    for look in ("back", "front"):
        t = Sheet()
        tankard(t, 1.3, 1.25, look == "front")
        write_prop(t, f"tankard_{look}.svg", 1.3, 1.25)
    juice = Sheet()
    drink(juice, 0.9, 1.02, "#F2B640")
    juice.write(os.path.join(PROPS_DIR, "apple_juice.svg"), (-45, -51, 45, 51))
    tap = Sheet()
    spigot(tap)
    tap.write(os.path.join(OUT_DIR, "barrel_tap.svg"), (-32, -52, 26, 16))
    for name, colour, label in (("juice_bottle", "#F39A2E", "#F4C95D"), ("milk_bottle", "#F4F1EA", "#8CCBEB"),
                                ("cocoa_bottle", "#8A5A3B", "#E2B07A"), ("water_bottle", "#8CCBEB", "#3E63B6"),
                                ("cordial_bottle", "#B7D77A", "#F6E7C8")):
        b = Sheet()
        bottle(b, colour, label)
        write_prop(b, f"{name}.svg", 0.5, 1.1)


TOAST = "#E2A85A"
CRUST = "#A8672F"


def toast(sheet):
    """A slice of toast lying flat, 0.9 wide, standing on the origin."""
    sheet.add(path(rrect_d(-45, -30, 90, 26, 12), dgrad(sheet, lighten(TOAST, 0.2), TOAST)), (-45, -30, 45, -4))
    sheet.add(path(rrect_d(-45, -30, 90, 26, 12), "none", "o", ' stroke="%s"' % CRUST), (-47, -32, 47, -2))
    for x in (-24, 2, 26):
        sheet.add(circle(x, -18, 2.5, darken(TOAST, 0.3)), (x - 3, -21, x + 3, -15))


def dishes():
    """Toast on its own, and the two dishes it makes: with a sausage, with carrot slices."""
    plain = Sheet()
    toast(plain)
    write_prop(plain, "toast.svg", 1.0, 0.8)
    with_sausage = Sheet()
    toast(with_sausage)
    with_sausage.add(path(rrect_d(-40, -50, 80, 24, 12), dgrad(with_sausage, "#E08060", "#B5533A")),
                     (-40, -50, 40, -26))
    for x in (-20, 0, 20):
        with_sausage.add(line_path("M%s,-46L%s,-30" % (n(x - 5), n(x + 5)), ROAST, 4, 0.85), (x - 5, -46, x + 5, -30))
    with_sausage.add(line_path("M-30,-52Q-15,-58 0,-52T30,-52", "#F4C95D", 4), (-30, -58, 30, -50))
    write_prop(with_sausage, "toast_sausage.svg", 1.0, 0.8)
    with_carrot = Sheet()
    toast(with_carrot)
    for x, y in ((-24, -36), (0, -40), (24, -36), (-12, -46), (12, -46)):
        with_carrot.add(circle(x, y, 10, "#F08A2C", "t"), (x - 10, y - 10, x + 10, y + 10))
        with_carrot.add(circle(x, y, 4, "#F9B265"), (x - 4, y - 4, x + 4, y + 4))
    write_prop(with_carrot, "toast_carrot.svg", 1.0, 0.8)


COOKED_FROM = os.path.join("content", "art", "props", "dwarfhouse")
ROAST = "#6E3B1F"


def cooked(name, marks):
    """The cooked look of a food of the dwarfs' house: its picture (tools/art/build_dwarfhouse.py)
    with roasting marks, in the same box so it swaps in place."""
    with open(os.path.join(COOKED_FROM, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    drawn = "".join(line_path("M%s,%sL%s,%s" % (n(x0), n(y0), n(x1), n(y1)), ROAST, 5, 0.85)
                    for x0, y0, x1, y1 in marks)
    with open(os.path.join(PROPS_DIR, name + "_cooked.svg"), "w", encoding="utf-8") as f:
        f.write(text.replace("</svg>", drawn + "</svg>"))


def main():
    for folder in (OUT_DIR, PROPS_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*")):
            os.remove(old)
    files = {}
    larder(files)
    larder_skeleton(files["larder"])
    sideboard(files)
    lift(files)
    kitchen_props(files)
    dishes()
    cooked("sausage", [(x - 8, -36, x + 8, -16) for x in (-30, 0, 30)])
    cooked("carrots", [(-22, -30, -10, -22), (4, -44, 16, -36), (-6, -14, 6, -6)])
    wash_stand(files)
    bottle_rack(files)
    doc = {"note": "sizes in world units; shelves, floor and top: local y of the surfaces from the picture centre",
           "pieces": files}
    with open(os.path.join(OUT_DIR, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
