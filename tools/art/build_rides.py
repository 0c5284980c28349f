#!/usr/bin/env python3
"""Draws the rides and the furniture that lays characters down, and writes their descriptions.

Run from the repository root:  python3 tools/art/build_rides.py
Writes content/art/rides/*.svg and content/Prefabs2/descriptions/rides.json (then:
taletown-author prop make on that file). Deterministic: the same script gives the same files.
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, rrect_d, shadow  # noqa: E402

OUT_DIR = os.path.join("content", "art", "rides")
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "rides.json")
FIRST_PREFAB_ID = 700  # the rides' own block of template numbers

PLUM = "#5B3A6E"
PLUM_DARK = "#3E2550"
QUILT = "#7E57A8"
GOLD = "#F4C95D"


def grad(sheet, gid, top, bottom):
    return sheet.linear(gid, [(0, top), (1, bottom)])


def star_d(cx, cy, r, inner=0.45):
    """A five-pointed star; `inner` is the radius of its notches over that of its points."""
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return "M" + "L".join("%s,%s" % (n(x), n(y)) for x, y in points) + "Z"


# The witch's bed: plum wood with a pointed headboard and a crescent moon, a pillow on the
# mattress; the starry quilt and the foot rail are a cover drawn over whoever lies in it.
BED_W = 480
MATTRESS_Y = -62  # where a sleeper lies, picture pixels above the foot
SLEEPER_FEET = 1.7  # world units right of the bed's middle: a sleeper turns about its feet


def witch_bed():
    s, cover = Sheet(), Sheet()
    w = BED_W
    shadow(s, 0, 0, w / 2 + 10, 14, 0.3)
    parts = []
    # the headboard: a tall pointed board at the left, with a moon in it
    hx0, hx1 = -w / 2, -w / 2 + 70
    head = "M%s,%sV%sL%s,%sL%s,%sV%sZ" % (n(hx0), n(0), n(-170), n((hx0 + hx1) / 2), n(-214), n(hx1), n(-170), n(0))
    parts.append(path(head, grad(s, "witchbed_head", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    parts.append(circle((hx0 + hx1) / 2, -150, 20, GOLD, "t"))
    parts.append(circle((hx0 + hx1) / 2 + 9, -156, 17, lighten(PLUM, 0.1)))
    # the foot board at the right, lower
    fx0, fx1 = w / 2 - 34, w / 2
    parts.append(path(rrect_d(fx0, -118, fx1 - fx0, 118, 10), grad(s, "witchbed_foot", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    parts.append(circle((fx0 + fx1) / 2, -124, 12, GOLD, "t"))
    # the frame and the mattress, a pillow at the head
    parts.append(path(rrect_d(-w / 2 + 40, -46, w - 60, 36, 8), grad(s, "witchbed_frame", PLUM, PLUM_DARK), "o"))
    parts.append(path(rrect_d(-w / 2 + 60, MATTRESS_Y - 4, w - 100, 24, 10), "#F3E9F6", "o"))
    parts.append(path(rrect_d(-w / 2 + 72, MATTRESS_Y - 40, 84, 38, 18), "#FFFFFF", "o"))
    parts.append(line_path("M%s,%sq22,-6 44,0" % (n(-w / 2 + 92), n(MATTRESS_Y - 24)), "#E4D6EA", 3))
    for x in (-w / 2 + 58, w / 2 - 40):
        parts.append(path(rrect_d(x - 8, -14, 16, 14, 4), PLUM_DARK, "o"))
    s.add(group(parts), (-w / 2 - 6, -222, w / 2 + 6, 16))
    # the cover: a starry quilt over the sleeper, hanging over the frame, and the foot rail
    cp = []
    qx0, qx1 = -w / 2 + 172, w / 2 - 36
    quilt = "M%s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
        n(qx0), n(MATTRESS_Y - 8), n((qx0 + qx1) / 2), n(MATTRESS_Y - 24), n(qx1), n(MATTRESS_Y - 10),
        n(qx1), n(-16), n((qx0 + qx1) / 2), n(-8), n(qx0), n(-16))
    cp.append(path(quilt, grad(cover, "witchbed_quilt", lighten(QUILT, 0.2), darken(QUILT, 0.15)), "o"))
    stars = "".join(star_d(qx0 + 26 + 44 * k, MATTRESS_Y + 14 + 16 * (k % 2), 9) for k in range(int((qx1 - qx0 - 20) / 44)))
    cp.append(path(stars, GOLD))
    cp.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(qx0 + 6), n(MATTRESS_Y - 2), n((qx0 + qx1) / 2), n(MATTRESS_Y - 16),
                                                n(qx1 - 6), n(MATTRESS_Y - 4)), lighten(QUILT, 0.5), 3))
    cp.append(path(rrect_d(fx0, -118, fx1 - fx0, 118, 10), grad(cover, "witchbed_rail", lighten(PLUM, 0.25), PLUM_DARK), "o"))
    cp.append(circle((fx0 + fx1) / 2, -124, 12, GOLD, "t"))
    cover.add(group(cp), (qx0 - 6, MATTRESS_Y - 30, w / 2 + 6, 6))
    return s, cover


# The trampoline: a round frame on short legs with a blue mat; just after a bounce the mat is
# drawn stretched down.
TRAMP_W = 300
TRAMP_TOP = -70  # the mat, picture pixels above the foot
RED = "#D9534F"
MAT = "#3E6FB0"


def trampoline(stretched):
    s = Sheet()
    w = TRAMP_W
    shadow(s, 0, 0, w / 2 + 6, 14, 0.3)
    parts = []
    for x in (-w / 2 + 30, -w / 2 + 100, w / 2 - 100, w / 2 - 30):
        parts.append(path(rrect_d(x - 7, TRAMP_TOP, 14, -TRAMP_TOP, 5), "#8A8F99", "o"))
    dip = 26 if stretched else 4
    mat = "M%s,%sQ%s,%s %s,%sZ" % (n(-w / 2 + 18), n(TRAMP_TOP), n(0), n(TRAMP_TOP + 2 * dip), n(w / 2 - 18), n(TRAMP_TOP))
    parts.append(path(mat, grad(s, "tramp_mat", lighten(MAT, 0.2), darken(MAT, 0.2)), "o"))
    parts.append(path(rrect_d(-w / 2, TRAMP_TOP - 14, w, 18, 9), grad(s, "tramp_pad", lighten(RED, 0.25), RED), "o"))
    for k in range(6):
        x = -w / 2 + 30 + k * (w - 60) / 5
        parts.append(path(rrect_d(x - 10, TRAMP_TOP - 12, 20, 14, 5), lighten("#F4C95D", 0.2), "t"))
    s.add(group(parts), (-w / 2 - 6, TRAMP_TOP - 20, w / 2 + 6, 16))
    return s


# The rocking horse: a dappled wooden horse with a red saddle on curved rockers.
SADDLE_Y = -128  # where a rider sits, picture pixels above the foot
HORSE = "#F1E3C8"
ROCKER = "#A8743F"


def rocking_horse():
    s = Sheet()
    shadow(s, 0, 0, 150, 12, 0.3)
    parts = []
    parts.append(path("M-150,-24Q0,26 150,-24L150,-8Q0,42 -150,-8Z", grad(s, "horse_rocker", lighten(ROCKER, 0.2), ROCKER), "o"))
    for x0, x1 in ((-92, -70), (62, 84)):
        parts.append(path("M%s,-110L%s,-6L%s,-4L%s,-110Z" % (x0 + 6, x0, x1, x1 - 6), darken(HORSE, 0.1), "o"))
    body = "M-110,-150Q-120,-104 -60,-96L70,-96Q118,-100 104,-150Q90,-176 0,-172Q-96,-176 -110,-150Z"
    parts.append(path(body, grad(s, "horse_body", "#FFFFFF", HORSE), "o"))
    parts.append(path("M72,-160Q80,-230 112,-252Q150,-262 162,-236Q170,-216 142,-210Q118,-204 112,-150Z",
                      grad(s, "horse_head", "#FFFFFF", HORSE), "o"))
    parts.append(path("M70,-160Q74,-236 110,-258Q90,-224 96,-164Z", "#8A5A3C", "o"))
    parts.append(path("M-108,-150Q-146,-140 -150,-96Q-128,-118 -106,-128Z", "#8A5A3C", "o"))
    parts.append(circle(130, -238, 6, "#3A2A22"))
    for cx, cy, r in ((-60, -140, 12), (-20, -122, 9), (30, -146, 10)):
        parts.append(circle(cx, cy, r, darken(HORSE, 0.12)))
    parts.append(path("M-40,-172Q-10,-186 30,-172L26,-150Q-6,-160 -36,-150Z", grad(s, "horse_saddle", lighten(RED, 0.2), RED), "o"))
    parts.append(path(rrect_d(100, -214, 30, 8, 4), "#F4C95D", "t"))
    s.add(group(parts), (-156, -266, 176, 30))
    return s


# The trash bin: a round green bin with its lid tipped open behind it.
BIN_W = 110
BIN_TOP = -140  # the opening, picture pixels above the foot
BIN = "#5E9E6E"


def trash_bin():
    s = Sheet()
    w = BIN_W
    shadow(s, 0, 0, w / 2 + 8, 10, 0.3)
    parts = []
    parts.append(path("M%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(-w / 2 + 6), n(BIN_TOP - 46), n(w / 2 - 2), n(BIN_TOP - 30), n(w / 2 + 8), n(BIN_TOP - 22), n(w / 2 - 4), n(BIN_TOP - 16),
        n(0), n(BIN_TOP - 30), n(-w / 2 + 4), n(BIN_TOP - 38)), grad(s, "bin_lid", lighten(BIN, 0.3), BIN), "o"))
    parts.append(path("M%s,%sL%s,%sL%s,%sL%s,%sZ" % (n(-w / 2), n(BIN_TOP), n(w / 2), n(BIN_TOP), n(w / 2 - 12), n(0),
                                                   n(-w / 2 + 12), n(0)), grad(s, "bin_body", lighten(BIN, 0.2), darken(BIN, 0.2)), "o"))
    for k in (-1, 0, 1):
        parts.append(line_path("M%s,%sL%s,%s" % (n(k * 28), n(BIN_TOP + 22), n(k * 24), n(-14)), darken(BIN, 0.3), 4))
    parts.append(path(rrect_d(-w / 2 - 6, BIN_TOP - 10, w + 12, 16, 8), grad(s, "bin_rim", lighten(BIN, 0.35), darken(BIN, 0.1)), "o"))
    s.add(group(parts), (-w / 2 - 10, BIN_TOP - 52, w / 2 + 12, 12))
    return s


# The witch's flying broom: a long handle with a bundle of twigs; floating, it carries a plum
# cushion to sit on and trails sparkles.
BROOM_Y = -40  # the handle, picture pixels above the foot
SEAT_Y = BROOM_Y - 22  # the top of the cushion
HANDLE = "#9A6A3F"
TWIGS = "#E0B45C"


def flying_broom(floating):
    s = Sheet()
    if not floating:
        shadow(s, 10, 0, 150, 10, 0.3)
    parts = []
    parts.append(path(rrect_d(-160, BROOM_Y - 7, 230, 14, 7), grad(s, "broom_handle", lighten(HANDLE, 0.3), HANDLE), "o"))
    twigs = "M60,%sL160,%sQ172,%s 160,%sL60,%sZ" % (n(BROOM_Y - 12), n(BROOM_Y - 34), n(BROOM_Y), n(BROOM_Y + 34), n(BROOM_Y + 12))
    parts.append(path(twigs, grad(s, "broom_twigs", lighten(TWIGS, 0.25), darken(TWIGS, 0.1)), "o"))
    parts.append(line_path("".join("M70,%sL155,%s" % (n(BROOM_Y + k * 6), n(BROOM_Y + k * 16)) for k in (-1, 0, 1)),
                           darken(TWIGS, 0.3), 2))
    parts.append(path(rrect_d(52, BROOM_Y - 14, 16, 28, 5), PLUM, "o"))
    if floating:
        parts.append(path(rrect_d(-70, SEAT_Y, 100, 24, 10), grad(s, "broom_cushion", lighten(PLUM, 0.3), PLUM), "o"))
        stars = "".join(star_d(180 + 22 * k, BROOM_Y - 20 + 18 * (k % 2), 7 - k) for k in range(3))
        parts.append(path(stars, GOLD))
    s.add(group(parts), (-166, BROOM_Y - 44, 240, 12))
    return s


def centre(box):
    """The picture y of the middle of a picture box (the foot is at y 0, y runs down)."""
    return (box[1] + box[3]) / 2


# The lever: a red-knobbed stick on a round hub; the picture's middle is the hub, so the lever
# turns about it.
LEVER_H = 120


def lever():
    s = Sheet()
    parts = [path(rrect_d(-8, -LEVER_H, 16, LEVER_H, 8), grad(s, "lever_stick", "#C9CED6", "#8A8F99"), "o"),
             circle(0, -LEVER_H, 20, grad(s, "lever_knob", lighten(RED, 0.3), RED), "o"),
             circle(-6, -LEVER_H - 6, 6, lighten(RED, 0.6)),
             circle(0, 0, 26, grad(s, "lever_hub", lighten(PLUM, 0.3), PLUM), "o"),
             circle(0, 0, 8, GOLD, "t")]
    s.add(group(parts), (-30, -LEVER_H - 26, 30, 30))
    return s


# The slide: a ladder up to a little platform and a yellow chute curving down to the ground. The
# track a slider follows runs along the chute, picture pixels from the foot (y 0, y down).
SLIDE_TRACK = [(-118, -292), (-40, -236), (50, -150), (140, -76), (214, -44)]
CHUTE = "#F2B33D"
LADDER = "#4F86C6"


def slide():
    s = Sheet()
    shadow(s, 20, 0, 230, 14, 0.3)
    parts = []
    for x in (-206, -150):
        parts.append(path(rrect_d(x - 7, -300, 14, 300, 6), grad(s, "slide_rail", lighten(LADDER, 0.3), LADDER), "o"))
    for k in range(6):
        parts.append(path(rrect_d(-206, -46 - 46 * k, 56, 9, 4), darken(LADDER, 0.1), "t"))
    parts.append(path(rrect_d(-214, -306, 100, 16, 6), grad(s, "slide_deck", lighten(LADDER, 0.2), darken(LADDER, 0.15)), "o"))
    top = "M-120,-306Q-10,-290 60,-190Q130,-96 230,-70L232,-44Q120,-56 40,-150Q-20,-236 -120,-282Z"
    parts.append(path(top, grad(s, "slide_chute", lighten(CHUTE, 0.3), CHUTE), "o"))
    parts.append(line_path("M-110,-296Q-8,-278 56,-186Q126,-92 226,-62", lighten(CHUTE, 0.55), 4))
    for x, y in ((40, -150), (150, -64)):
        parts.append(path(rrect_d(x - 6, y, 12, -y, 5), grad(s, "slide_leg", lighten(LADDER, 0.3), LADDER), "o"))
    s.add(group(parts), (-222, -312, 240, 14))
    return s


# The turntable: a round red-and-cream platform on a low drum, with a pole and a little cap in
# the middle. Its seats go round an oval on the platform, picture pixels from the foot.
TABLE_TOP = -44  # the platform's surface
TABLE_RING = (130, 24)  # the seats' oval: half width, half depth
CREAM = "#FFF3DC"


def turntable():
    s = Sheet()
    shadow(s, 0, 0, 190, 16, 0.3)
    parts = [path("M-184,%sL-184,-12Q0,30 184,-12L184,%sZ" % (n(TABLE_TOP), n(TABLE_TOP)),
                  grad(s, "table_drum", lighten(LADDER, 0.2), darken(LADDER, 0.2)), "o")]
    parts.append(ellipse(0, TABLE_TOP, 184, 40, grad(s, "table_top", lighten(RED, 0.25), RED), "o"))
    parts.append(ellipse(0, TABLE_TOP, 150, 30, CREAM, "t"))
    parts.append(ellipse(0, TABLE_TOP, 100, 20, lighten(RED, 0.35), "t"))
    parts.append(path(rrect_d(-9, TABLE_TOP - 150, 18, 150, 8), grad(s, "table_pole", "#FFFFFF", "#C9CED6"), "o"))
    parts.append(path("M-50,%sQ0,%s 50,%sZ" % (n(TABLE_TOP - 140), n(TABLE_TOP - 200), n(TABLE_TOP - 140)), GOLD, "o"))
    s.add(group(parts), (-190, TABLE_TOP - 206, 190, 30))
    return s


def ride_base(name, box, x, top_px, width, limit, fields):
    """A base 0.3 deep whose line is at picture y `top_px` of a picture drawn in `box`, with the
    space above it (limit: width and height) that its objects must fit in."""
    y = round((centre(box) - top_px) / PX, 4)
    return {"name": name, "at": [x, y], "size": [width, 0.3],
            "limit": {"at": [x, round(y + limit[1] / 2, 4)], "size": list(limit)}, "fields": fields}


def world_point(box, x, y):
    """World units from the middle of a picture drawn in `box` to its picture pixel (x, y)."""
    return [round((x - (box[0] + box[2]) / 2) / PX, 4), round((centre(box) - y) / PX, 4)]


def write_rides_layout(slide_box, table_box):
    """What the scene builder needs of the rides it builds itself, in world units from each
    picture's middle: the foot; the slide's track (with the slope at each point, degrees); the
    turntable's ring of seats, from the left round the front and the back, the last behind the
    pole; the space each base covers."""
    track = []
    for k, (x, y) in enumerate(SLIDE_TRACK):
        nx, ny = SLIDE_TRACK[min(k + 1, len(SLIDE_TRACK) - 1)]
        slope = 0.0 if k + 1 == len(SLIDE_TRACK) else math.degrees(math.atan2(-(ny - y), nx - x))
        track.append(world_point(slide_box, x, y) + [round(slope, 2)])
    ring = [world_point(table_box, TABLE_RING[0] * math.cos(math.radians(a)),
                        TABLE_TOP + TABLE_RING[1] * math.sin(math.radians(a))) + [0.0]
            for a in (180, 120, 60, 0, -60, -120)]
    layout = {"note": "Written by tools/art/build_rides.py: the rides the scene builder makes itself, world units "
                      "from the middle of each picture.",
              "slide": {"sprite": "art/rides/slide.svg", "foot": round(centre(slide_box) / PX, 4), "points": track,
                        "base": {"at": world_point(slide_box, 30, -170), "size": [3.6, 2.6]}},
              "turntable": {"sprite": "art/rides/turntable.svg", "foot": round(centre(table_box) / PX, 4),
                            "points": ring, "base": {"at": world_point(table_box, 0, TABLE_TOP), "size": [3.2, 0.7]}}}
    with open(os.path.join(OUT_DIR, "layout.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(layout, indent=1) + "\n")


def main():
    box = (-BED_W / 2 - 8, -226, BED_W / 2 + 8, 18)
    bed, cover = witch_bed()
    bed.write(os.path.join(OUT_DIR, "witch_bed.svg"), box)
    cover.write(os.path.join(OUT_DIR, "witch_bed_cover.svg"), box)
    tramp_box = (-TRAMP_W / 2 - 8, TRAMP_TOP - 24, TRAMP_W / 2 + 8, 18)
    trampoline(False).write(os.path.join(OUT_DIR, "trampoline.svg"), tramp_box)
    trampoline(True).write(os.path.join(OUT_DIR, "trampoline_jumped.svg"), tramp_box)
    horse_box = (-160, -270, 180, 34)
    rocking_horse().write(os.path.join(OUT_DIR, "rocking_horse.svg"), horse_box)
    bin_box = (-BIN_W / 2 - 14, BIN_TOP - 56, BIN_W / 2 + 16, 14)
    trash_bin().write(os.path.join(OUT_DIR, "trash_bin.svg"), bin_box)
    broom_box = (-170, BROOM_Y - 48, 244, 14)
    flying_broom(False).write(os.path.join(OUT_DIR, "flying_broom.svg"), broom_box)
    flying_broom(True).write(os.path.join(OUT_DIR, "flying_broom_float.svg"), broom_box)
    lever().write(os.path.join(OUT_DIR, "lever.svg"), (-34, -LEVER_H - 30, 34, LEVER_H + 30))
    slide_box = (-226, -316, 244, 18)
    slide().write(os.path.join(OUT_DIR, "slide.svg"), slide_box)
    table_box = (-196, TABLE_TOP - 210, 196, 34)
    turntable().write(os.path.join(OUT_DIR, "turntable.svg"), table_box)
    write_rides_layout(slide_box, table_box)
    centre_y = centre(box)
    foot = round(centre_y / PX, 4)  # the foot (picture y 0) below the picture's centre
    mattress = round((centre_y - MATTRESS_Y) / PX, 4)
    description = {
        "note": "The rides and the furniture that lays characters down (taletown-author prop make). Written by "
                "tools/art/build_rides.py. Coordinates are world units from each picture's centre, y up. A character "
                "in a bed lies on its line, whatever its height; the bed's cover is drawn over the sleeper.",
        "firstPrefabID": FIRST_PREFAB_ID,
        "objects": [{
            "name": "witch_bed",
            "sprite": "art/rides/witch_bed.svg",
            "foot": foot,
            "fixed": True,
            "modules": [{"type": "BedControl", "fields": {"TargetAngle": [0, 0, 90]}}],
            "parts": [{"name": "Blanket", "sprite": "art/rides/witch_bed_cover.svg", "order": 60,
                       "note": "drawn over whoever lies in the bed"}],
            "bases": [{
                "name": "bed",
                # A sleeper lies with its feet at the foot board (the base's snap point) and its
                # head on the pillow; the base reaches over the whole mattress.
                "at": [SLEEPER_FEET, mattress],
                "size": [3.8, 0.22],
                "offset": [0.1 - SLEEPER_FEET, 0.0],
                "limit": {"at": [0.1, round(mattress + 0.7, 4)], "size": [3.8, 1.4]},
                "fields": {"SnapWithHuman": True, "HumanHorizontalSnapType": "PointSnap",
                           "HumanVerticalSnapType": "PointSnap", "SnapLimit": 1},
            }],
        }, {
            "name": "trampoline",
            "sprite": "art/rides/trampoline.svg",
            "foot": round(centre(tramp_box) / PX, 4),
            "fixed": True,
            "modules": [{"type": "JumpBedControl", "fields": {"Jumped_Sprite": "art/rides/trampoline_jumped.svg"}}],
            "bases": [ride_base("mat", tramp_box, 0.0, TRAMP_TOP, 2.6, (2.8, 2.4), {
                "SnapWithHuman": True, "HumanVerticalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap",
                "SnapLimit": 3})],
        }, {
            "name": "rocking_horse",
            "sprite": "art/rides/rocking_horse.svg",
            "foot": round(centre(horse_box) / PX, 4),
            "fixed": True,
            "modules": [{"type": "HorseShakeControl", "fields": {"ShakeAngle": 5}}],
            "bases": [ride_base("saddle", horse_box, -0.05, SADDLE_Y, 0.8, (1.4, 1.6), {
                "MyBaseAttributes": {"IsChair": True}, "SnapWithHuman": True, "HumanHorizontalSnapType": "PointSnap",
                "HumanVerticalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap", "SnapLimit": 1})],
        }, {
            "name": "trash_bin",
            "sprite": "art/rides/trash_bin.svg",
            "foot": round(centre(bin_box) / PX, 4),
            "fixed": True,
            "modules": [{"type": "TrashBinControl"}],
            "bases": [ride_base("inside", bin_box, 0.0, BIN_TOP, 1.0, (1.4, 1.8), {
                "SnapWithHuman": True, "HumanHorizontalSnapType": "PointSnap", "HumanVerticalSnapType": "PointSnap",
                "PropHorizontalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap", "SnapLimit": 4})],
        }, {
            "name": "flying_broom",
            "sprite": "art/rides/flying_broom.svg",
            "foot": round(centre(broom_box) / PX, 4),
            "modules": [{"type": "BroomControl", "fields": {"FloatBroom": "art/rides/flying_broom_float.svg",
                                                            "NormalBroom": "art/rides/flying_broom.svg"}}],
            "bases": [ride_base("seat", broom_box, -0.2, SEAT_Y, 0.9, (1.2, 1.6), {
                "MyBaseAttributes": {"IsChair": True}, "SnapWithHuman": True, "HumanHorizontalSnapType": "PointSnap",
                "HumanVerticalSnapType": "PointSnap", "SnapLimit": 1})],
        }],
    }
    os.makedirs(os.path.dirname(DESCRIPTION), exist_ok=True)
    with open(DESCRIPTION, "w", encoding="utf-8") as f:
        f.write(json.dumps(description, indent=1) + "\n")
    print("wrote", OUT_DIR, "and", DESCRIPTION)


if __name__ == "__main__":
    main()
