#!/usr/bin/env python3
"""Draws what is in the street's sky and on its pond: the island with its two little houses and
its own sun and moon (a skeleton), the street's sun and moon and the night's stars, the flying
saucer over the meadow and the forest's light show with its bear button.

Run from the repository root:  python3 tools/art/build_sky.py
Writes content/art/longscene/sky/*.svg and island.json (the island's skeleton). Nothing is
random.
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, PX, Sheet, circle, darken, ellipse, lighten, line_path, path, rrect_d  # noqa: E402
from scenery_kit import dgrad  # noqa: E402

OUT_DIR = os.path.join("content", "art", "longscene", "sky")
FOLDER = "art/longscene/sky/"
SUN = "#F4C95D"
SUN_RAY = "#F2A93B"
MOON = "#F3EBC8"
GRASS = ("#5E8A3E", "#7FAF55", "#B7D77A")
SAND = "#E8CF95"


def write(sheet, name, w, h):
    """Writes the sheet as a picture of w x h world units centred on the origin."""
    sheet.write(os.path.join(OUT_DIR, name), (-w / 2 * PX, -h / 2 * PX, w / 2 * PX, h / 2 * PX))


def box(cx, cy, rx, ry):
    return (cx - rx - 4, cy - ry - 4, cx + rx + 4, cy + ry + 4)


def star_d(cx, cy, r, points=5, inner=0.45):
    pts = []
    for k in range(points * 2):
        a = math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def face(sheet, r, eyes=True, scale=1.0):
    """Friendly eyes, cheeks and a smile on a round body of radius r px."""
    s = r * scale
    if eyes:
        for side in (-1, 1):
            sheet.add(ellipse(side * s * 0.32, -s * 0.12, s * 0.08, s * 0.11, OUT), box(0, 0, r, r))
    for side in (-1, 1):
        sheet.add(ellipse(side * s * 0.5, s * 0.15, s * 0.13, s * 0.08, "#F29A7E", extra=' opacity="0.7"'),
                  box(0, 0, r, r))
    sheet.add(line_path("M%.1f %.1f Q0 %.1f %.1f %.1f" % (-s * 0.25, s * 0.18, s * 0.45, s * 0.25, s * 0.18),
                        OUT, 4), box(0, 0, r, r))


def sun(r, name, w):
    sheet = Sheet()
    rays = []
    for k in range(12):
        a = k * math.pi / 6
        rays.append("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            (r * 1.05) * math.cos(a - 0.13), (r * 1.05) * math.sin(a - 0.13),
            (r * 1.5) * math.cos(a), (r * 1.5) * math.sin(a),
            (r * 1.05) * math.cos(a + 0.13), (r * 1.05) * math.sin(a + 0.13)))
    sheet.add(path(" ".join(rays), SUN_RAY), box(0, 0, r * 1.5, r * 1.5))
    sheet.add(circle(0, 0, r, dgrad(sheet, lighten(SUN, 0.35), SUN), "o"), box(0, 0, r, r))
    face(sheet, r)
    write(sheet, name, w, w)


def glow(name, w, colour):
    """A soft warm halo, seen round the sun by day."""
    sheet = Sheet()
    fill = sheet.radial("halo", [(0, colour, 0.55), (0.5, colour, 0.25), (1, colour, 0)])
    sheet.add(circle(0, 0, w / 2 * PX, fill), box(0, 0, w / 2 * PX, w / 2 * PX))
    write(sheet, name, w, w)


def moon(r, name, w, eyes_closed=True):
    sheet = Sheet()
    d = "M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z" % (
        r * 0.2, -r * 0.98, r, r, r * 0.2, r * 0.98, r * 0.78, r * 0.78, r * 0.2, -r * 0.98)
    sheet.add(path(d, dgrad(sheet, "#FFFBEA", MOON)), box(0, 0, r, r))
    x = -r * 0.45
    if eyes_closed:
        sheet.add(line_path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - r * 0.14, -r * 0.2, x, -r * 0.08, x + r * 0.14,
                                                              -r * 0.2), OUT, 4), box(0, 0, r, r))
    sheet.add(line_path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - r * 0.12, r * 0.25, x + r * 0.02, r * 0.38,
                                                          x + r * 0.16, r * 0.22), OUT, 4), box(0, 0, r, r))
    write(sheet, name, w, w)


def stars(name, w, h, count, seed, size=(6, 14)):
    """A field of twinkling stars over w x h world units, spread evenly with a fixed pattern."""
    sheet = Sheet()
    for k in range(count):
        # a low-discrepancy spread: the same stars on every run
        fx = (k * 0.618034 + seed * 0.1) % 1.0
        fy = (k * 0.754878 + seed * 0.37) % 1.0
        cx, cy = (fx - 0.5) * (w * PX - 40), (fy - 0.5) * (h * PX - 40)
        r = size[0] + (size[1] - size[0]) * ((k * 0.381966) % 1.0)
        if k % 3 == 0:
            sheet.add(circle(cx, cy, r * 0.45, "#FFF6C8"), box(cx, cy, r, r))
        else:
            sheet.add(path(star_d(cx, cy, r), "#FFF3B0", "t"), box(cx, cy, r, r))
    write(sheet, name, w, h)


def island_ground():
    """The island: a grassy hump on a sandy beach, with a tree and a bush, standing on its base
    line (the picture's bottom edge is the waterline)."""
    sheet = Sheet()
    w, h = 5.4 * PX, 1.9 * PX
    y0 = h / 2  # the waterline, px below the picture's centre
    beach = "M%.1f %.1f Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f %.1f Z" % (
        -w / 2 + 6, y0 - 4, -w / 2 + 40, y0 - 70, y0 - 78, w / 2 - 40, y0 - 70, w / 2 - 6, y0 - 4)
    sheet.add(path(beach, dgrad(sheet, lighten(SAND, 0.3), SAND)), box(0, 0, w / 2, h / 2))
    hill = "M%.1f %.1f Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f %.1f Z" % (
        -w / 2 + 50, y0 - 40, -w / 2 + 90, y0 - 150, y0 - 160, w / 2 - 90, y0 - 150, w / 2 - 50, y0 - 40)
    sheet.add(path(hill, dgrad(sheet, GRASS[2], GRASS[1])), box(0, 0, w / 2, h / 2))
    for x in (-150, -40, 70, 160):
        sheet.add(line_path("M%d %.1f q6 -14 12 0" % (x, y0 - 70), "#4F7A3A", 2.5), box(0, 0, w / 2, h / 2))
    # the waterline: a little foam along the beach
    sheet.add(line_path("M%.1f %.1f Q0 %.1f %.1f %.1f" % (-w / 2 + 20, y0 - 8, y0 - 2, w / 2 - 20, y0 - 8),
                        "#FFFFFF", 5, 0.8), box(0, 0, w / 2, h / 2))
    write(sheet, "island_ground.svg", 5.4, 1.9)


def house_dwarf():
    """A tiny mushroom house like the dwarfs' in the street: a cream stem, a red spotted cap."""
    sheet = Sheet()
    sheet.add(path("M-45 80 L-38 -10 L38 -10 L45 80 Z", dgrad(sheet, "#FFF6E0", "#F1E2C0")), box(0, 0, 75, 85))
    sheet.add(path(rrect_d(-16, 28, 32, 52, 14), dgrad(sheet, "#C28A55", "#9C6B3F")), box(0, 0, 75, 85))
    sheet.add(circle(0, 10, 9, "#BFE3F2", "t"), box(0, 0, 75, 85))
    sheet.add(path("M-75 0 Q-70 -80 0 -82 Q70 -80 75 0 Q0 14 -75 0 Z", dgrad(sheet, "#E8685C", "#D9483B")),
              box(0, 0, 75, 85))
    for cx, cy, r in ((-40, -30, 12), (-5, -58, 10), (30, -28, 13), (52, -8, 7), (-60, -6, 6)):
        sheet.add(ellipse(cx, cy, r, r * 0.8, "#FFFFFF"), box(cx, cy, r, r))
    write(sheet, "island_house_dwarf.svg", 1.6, 1.7)


def house_witch():
    """A tiny crooked witch's cottage: a plum wall, a pointed teal roof and a round window."""
    sheet = Sheet()
    sheet.add(path("M-42 90 L-38 0 L40 -6 L44 90 Z", dgrad(sheet, "#9A6BB0", "#7B4B94")), box(0, 0, 70, 95))
    sheet.add(path(rrect_d(-14, 42, 28, 48, 14), dgrad(sheet, "#C28A55", "#9C6B3F")), box(0, 0, 70, 95))
    sheet.add(circle(12, 18, 10, "#F4C95D", "t"), box(0, 0, 70, 95))
    sheet.add(path("M-58 8 Q-20 -30 8 -92 Q14 -60 30 -40 Q48 -14 62 2 Z", dgrad(sheet, "#4FA39C", "#2F7F79")),
              box(0, 0, 70, 95))
    sheet.add(path(star_d(8, -92, 9), "#F4C95D", "t"), box(8, -92, 10, 10))
    write(sheet, "island_house_witch.svg", 1.4, 1.9)


def island_sun_faces():
    sheet = Sheet()
    r = 50
    for side in (-1, 1):
        sheet.add(line_path("M%.1f -6 Q%.1f 2 %.1f -6" % (side * 16 - 6, side * 16, side * 16 + 6), OUT, 4),
                  box(0, 0, r, r))
    write(sheet, "island_sun_blink.svg", 1.0, 1.0)
    sheet = Sheet()
    sheet.add(path("M-16 8 Q0 34 16 8 Z", "#B5473A", "t"), box(0, 0, r, r))
    write(sheet, "island_sun_laugh.svg", 1.0, 1.0)


def plane():
    sheet = Sheet()
    sheet.add(path("M-38 0 Q-30 -14 10 -12 L34 -8 Q44 -2 34 4 L-30 6 Q-40 6 -38 0 Z",
                   dgrad(sheet, "#F07E6E", "#D9483B")), box(0, 0, 45, 20))
    sheet.add(path("M-6 -2 L-18 -22 L-4 -22 L10 -2 Z", "#F4C95D", "t"), box(0, 0, 45, 25))
    sheet.add(path("M-36 -2 L-42 -18 L-32 -18 L-26 -4 Z", "#F4C95D", "t"), box(0, 0, 45, 25))
    sheet.add(circle(22, -6, 4, "#BFE3F2", "t"), box(0, 0, 45, 20))
    write(sheet, "island_plane.svg", 0.9, 0.5)


def saucer():
    sheet = Sheet()
    sheet.add(path("M-40 -8 Q-38 -58 0 -60 Q38 -58 40 -8 Z", sheet.linear(
        "dome", [(0, "#E6F6FF", 0.95), (1, "#8CCBEB", 0.9)]), "o"), box(0, -30, 45, 35))
    sheet.add(ellipse(-12, -36, 10, 14, "#FFFFFF", extra=' opacity="0.6"'), box(-12, -36, 10, 14))
    sheet.add(ellipse(0, 0, 118, 26, dgrad(sheet, "#D7DEE6", "#9AA7B4")), box(0, 0, 118, 26))
    sheet.add(ellipse(0, -6, 90, 12, "#C4CDD6", "t"), box(0, -6, 90, 12))
    for k in range(5):
        x = -72 + k * 36
        sheet.add(circle(x, 8, 8, "#7E8893", "t"), box(x, 8, 8, 8))
    write(sheet, "saucer.svg", 2.5, 1.3)
    lights = Sheet()
    glow = lights.radial("bulbglow", [(0, "#FFF6B0", 1), (0.5, "#FFE066", 0.7), (1, "#FFE066", 0)])
    for k, colour in enumerate(("#FF8A7A", "#FFE066", "#8FE38A", "#7FC8FF", "#E39BFF")):
        x = -72 + k * 36
        lights.add(circle(x, 8, 18, glow), box(x, 8, 18, 18))
        lights.add(circle(x, 8, 8, colour, "t"), box(x, 8, 8, 8))
    write(lights, "saucer_lights.svg", 2.5, 1.3)
    beam = Sheet()
    fill = beam.linear("beam", [(0, "#FFF6B0", 0.75), (1, "#FFF6B0", 0)])
    beam.add(path("M-50 -125 L50 -125 L95 125 L-95 125 Z", fill, None), box(0, 0, 95, 125))
    write(beam, "saucer_beam.svg", 2.0, 2.5)


def bear_button():
    """The light show's switch: a round bear face on a little post; its nose is the button."""
    for name, nose in (("bear_button.svg", "#6E4B3A"), ("bear_button_on.svg", "#FF6F91")):
        sheet = Sheet()
        sheet.add(path(rrect_d(-10, 20, 20, 50, 6), dgrad(sheet, "#C28A55", "#9C6B3F")), box(0, 45, 12, 30))
        for side in (-1, 1):
            sheet.add(circle(side * 38, -42, 18, dgrad(sheet, "#D9A46E", "#B07A48"), "o"), box(side * 38, -42, 18, 18))
            sheet.add(circle(side * 38, -42, 9, "#F2C9A0"), box(side * 38, -42, 9, 9))
        sheet.add(circle(0, -10, 46, dgrad(sheet, "#D9A46E", "#B07A48"), "o"), box(0, -10, 46, 46))
        sheet.add(ellipse(0, 4, 22, 16, "#F2C9A0", "t"), box(0, 4, 22, 16))
        for side in (-1, 1):
            sheet.add(circle(side * 17, -22, 5, OUT), box(side * 17, -22, 5, 5))
        if nose != "#6E4B3A":
            sheet.add(circle(0, -2, 18, sheet.radial("noseglow", [(0, "#FFD1DC", 1), (1, "#FF6F91", 0)])),
                      box(0, -2, 18, 18))
        sheet.add(ellipse(0, -2, 9, 7, nose, "t"), box(0, -2, 9, 7))
        write(sheet, name, 1.3, 1.5)


def highlights():
    colours = {"red": "#FF7A7A", "yellow": "#FFE066", "green": "#8FE38A", "blue": "#7FC8FF",
               "purple": "#D29BFF", "pink": "#FF9BD2"}
    for name, colour in colours.items():
        sheet = Sheet()
        glow = sheet.radial("glow" + name, [(0, "#FFFFFF", 0.95), (0.35, colour, 0.8), (1, colour, 0)])
        sheet.add(circle(0, 0, 60, glow), box(0, 0, 60, 60))
        sheet.add(path(star_d(0, 0, 14), "#FFFFFF", None, ' opacity="0.9"'), box(0, 0, 14, 14))
        write(sheet, "light_%s.svg" % name, 1.2, 1.2)
    return list(colours)


def bone_keys(times_values, kind):
    keys = []
    for t, v in times_values:
        key = {"time": t}
        if kind == "rotate":
            key["angle"] = v
        else:
            key["x"], key["y"] = v
        keys.append(key)
    return keys


def colour_keys(times_alphas):
    return [{"time": t, "color": "#ffffff%02x" % round(a * 255)} for t, a in times_alphas]


# Where the island's sun and moon stand by day and night, and where they set and rise.
SKY_TOP = (0.3, 3.45)
SET_RIGHT = (2.3, 0.8)
RISE_LEFT = (-2.3, 0.8)
CHANGE = 2.0


def change(setting, rising):
    """One change of day and night: `setting` goes down behind the island on the right and fades,
    `rising` comes up from the left."""
    fade = colour_keys([(0, 1), (CHANGE * 0.55, 1), (CHANGE * 0.8, 0)])
    appear = colour_keys([(0, 0), (CHANGE * 0.3, 1)])
    bones = {
        setting: {"translate": bone_keys([(0, SKY_TOP), (CHANGE * 0.8, SET_RIGHT), (CHANGE, SET_RIGHT)], "t")},
        rising: {"translate": bone_keys([(0, RISE_LEFT), (CHANGE * 0.2, RISE_LEFT), (CHANGE, SKY_TOP)], "t")},
    }
    slots = {setting: {"color": fade}, rising: {"color": appear}}
    faces = fade if setting == "sun" else appear
    slots["biyan"] = {"color": faces}
    slots["daxiao"] = {"color": faces}
    bones[setting]["translate"][1]["curve"] = [0.4, 0, 0.9, 0.6]
    bones[rising]["translate"][1]["curve"] = [0.1, 0.4, 0.6, 1]
    return {"duration": CHANGE, "bones": bones, "slots": slots}


def shake(bone):
    return {"duration": 0.5, "bones": {bone: {
        "rotate": bone_keys([(0, 0), (0.1, 7), (0.2, -6), (0.3, 4), (0.4, -2), (0.5, 0)], "rotate"),
        "scale": bone_keys([(0, (1, 1)), (0.1, (1.08, 0.92)), (0.25, (0.95, 1.06)), (0.5, (1, 1))], "s")}}}


def island_skeleton():
    region = lambda picture, w, h, x=0, y=0: {"picture": FOLDER + picture, "x": x, "y": y, "width": w, "height": h}
    skeleton = {
        "bones": [
            {"name": "root"},
            {"name": "island", "parent": "root"},
            {"name": "house_dwarf", "parent": "island", "x": -1.15, "y": 0.95},
            {"name": "house_witch", "parent": "island", "x": 1.2, "y": 0.95},
            {"name": "stars", "parent": "root", "y": 3.2},
            {"name": "sun", "parent": "root", "x": SKY_TOP[0], "y": SKY_TOP[1]},
            {"name": "moon", "parent": "root", "x": RISE_LEFT[0], "y": RISE_LEFT[1]},
            {"name": "plane", "parent": "root", "x": -3.4, "y": 2.4},
        ],
        "slots": [
            {"name": "xingxing", "bone": "stars", "attachment": "xingxing"},
            {"name": "moon", "bone": "moon", "attachment": "moon", "color": "#ffffff00"},
            {"name": "sun", "bone": "sun", "attachment": "sun"},
            {"name": "biyan", "bone": "sun", "attachment": "biyan"},
            {"name": "daxiao", "bone": "sun", "attachment": "daxiao"},
            {"name": "plane", "bone": "plane"},
            {"name": "ground", "bone": "island", "attachment": "ground"},
            {"name": "house_dwarf", "bone": "house_dwarf", "attachment": "house_dwarf"},
            {"name": "house_witch", "bone": "house_witch", "attachment": "house_witch"},
        ],
        "skins": {"default": {
            "xingxing": {"xingxing": region("island_stars.svg", 6.0, 2.6)},
            "moon": {"moon": region("island_moon.svg", 1.1, 1.1)},
            "sun": {"sun": region("island_sun.svg", 1.3, 1.3)},
            "biyan": {"biyan": region("island_sun_blink.svg", 0.433, 0.433, 0, 0.05)},
            "daxiao": {"daxiao": region("island_sun_laugh.svg", 0.433, 0.433, 0, -0.04)},
            "plane": {"plane": region("island_plane.svg", 0.9, 0.5)},
            "ground": {"ground": region("island_ground.svg", 5.4, 1.9, 0, 0.95)},
            "house_dwarf": {"house_dwarf": region("island_house_dwarf.svg", 1.6, 1.7, 0, 0.75)},
            "house_witch": {"house_witch": region("island_house_witch.svg", 1.4, 1.9, 0, 0.85)},
        }},
        "animations": {
            # The island breathes on the water, the sun sways and blinks now and then.
            "idle": {"duration": 4.0, "bones": {
                "island": {"translate": bone_keys([(0, (0, 0)), (2, (0, -0.04)), (4, (0, 0))], "t")},
                "sun": {"rotate": bone_keys([(0, -5), (2, 5), (4, -5)], "rotate")},
                "moon": {"rotate": bone_keys([(0, 4), (2, -4), (4, 4)], "rotate")}},
                "slots": {"biyan": {"attachment": [{"time": 0, "name": None}, {"time": 3.55, "name": "biyan"},
                                                   {"time": 3.75, "name": None}]}}},
            # Now and then a little aeroplane crosses over the island, and the sun laughs.
            "feiji": {"duration": 3.5, "bones": {"plane": {"translate": bone_keys(
                [(0, (-3.4, 2.4)), (1.2, (-1.0, 2.9)), (2.3, (1.2, 2.6)), (3.5, (3.4, 3.1))], "t")}},
                "slots": {"plane": {"attachment": [{"time": 0, "name": "plane"}, {"time": 3.5, "name": None}]},
                          "daxiao": {"attachment": [{"time": 0, "name": None}, {"time": 1.3, "name": "daxiao"},
                                                    {"time": 2.3, "name": None}]}}},
            "SunToMoon": change("sun", "moon"),
            "MoonToSun": change("moon", "sun"),
            "shake_dwarf": shake("house_dwarf"),
            "shake_witch": shake("house_witch"),
        },
    }
    with open(os.path.join(OUT_DIR, "island.json"), "w", encoding="utf-8") as f:
        json.dump(skeleton, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    island_ground()
    house_dwarf()
    house_witch()
    sun(48, "island_sun.svg", 1.3)
    moon(48, "island_moon.svg", 1.1)
    island_sun_faces()
    stars("island_stars.svg", 6.0, 2.6, 14, 1)
    plane()
    island_skeleton()
    sun(56, "sky_sun.svg", 1.7)
    glow("sky_sun_glow.svg", 4.0, "#FFF1B8")
    moon(56, "sky_moon.svg", 1.3)
    stars("night_stars.svg", 40.0, 4.5, 90, 2, size=(5, 12))
    saucer()
    bear_button()
    highlights()


if __name__ == "__main__":
    main()
