"""The dwarfs' house props: which pictures there are and how they are written."""

import os

from svgkit import PX
import props_kit as kit

NOTE = ("width, height: picture size (world units; each picture's box is at least 0.8 units on each side so "
        "a finger finds small props; the lit and unlit looks of a light share one box); body: the solid "
        "drawing's box without glow or contact shadow (local centre x, y and size), for a touch outline; "
        "footY: local y (from the picture centre, y up) of the line the prop "
        "stands on; surfaces: where other props go on or into it (local x, y of the line and usable width); "
        "rimY: local y of the opening's rim; hangX, hangY: local point by which it hangs from a hook or "
        "fingers; cover: a picture of the same box drawn in front of the prop's contents (a pot's body and "
        "front rim, a basket's front); lidFor: the prop whose rim the lid sits on")
MIN = 0.8  # smallest picture side, world units

PROPS = [
    ("pot.svg", kit.pot, {"cover": "pot_front.svg"}),
    ("pot_lid.svg", kit.pot_lid, {"lidFor": "pot.svg"}),
    ("plate.svg", kit.plate, {}),
    ("cup_red.svg", lambda: kit.cup("#D9483B"), {}),
    ("cup_blue.svg", lambda: kit.cup("#3E63B6"), {}),
    ("cup_yellow.svg", lambda: kit.cup("#F4C95D"), {}),
    ("bowl_green.svg", lambda: kit.bowl("#7FAF55"), {}),
    ("bowl_blue.svg", lambda: kit.bowl("#8FA8E8"), {}),
    ("jug.svg", kit.jug, {}),
    ("cake.svg", kit.cake, {}),
    ("bread.svg", kit.bread, {}),
    ("apple.svg", kit.apple, {}),
    ("pear.svg", kit.pear, {}),
    ("cheese.svg", kit.cheese, {}),
    ("sausage.svg", kit.sausage, {}),
    ("carrots.svg", kit.carrots, {}),
    ("candle_lit.svg", lambda: kit.candle(True), {}),
    ("candle_off.svg", lambda: kit.candle(False), {}),
    ("book_red.svg", lambda: kit.book("#D9483B", emblem="star"), {}),
    ("book_green.svg", lambda: kit.book("#4F8A3A", emblem="heart"), {}),
    ("book_blue.svg", lambda: kit.book("#3E63B6", lying=True), {}),
    ("basket.svg", kit.basket, {"cover": "basket_front.svg"}),
    ("horse.svg", kit.horse, {}),
    ("ball.svg", kit.ball, {}),
    ("top.svg", kit.spinning_top, {}),
    ("teddy.svg", kit.teddy, {}),
    ("shirt_held.svg", lambda: kit.garment_held("shirt", "#7FAF55"), {}),
    ("shirt_folded.svg", lambda: kit.garment_folded("shirt", "#7FAF55"), {}),
    ("shirt_hanging.svg", lambda: kit.garment_hanging("shirt", "#7FAF55"), {}),
    ("dress_held.svg", lambda: kit.garment_held("dress", "#E98BA6"), {}),
    ("dress_folded.svg", lambda: kit.garment_folded("dress", "#E98BA6"), {}),
    ("dress_hanging.svg", lambda: kit.garment_hanging("dress", "#E98BA6"), {}),
    ("hat.svg", kit.hat, {}),
    ("lantern_lit.svg", lambda: kit.lantern(True), {}),
    ("lantern_off.svg", lambda: kit.lantern(False), {}),
]


def padded(box):
    """A box grown to at least MIN units on each side, around the same centre."""
    x0, y0, x1, y1 = box
    least = MIN * PX
    if x1 - x0 < least:
        grow = (least - (x1 - x0)) / 2
        x0, x1 = x0 - grow, x1 + grow
    if y1 - y0 < least:
        grow = (least - (y1 - y0)) / 2
        y0, y1 = y0 - grow, y1 + grow
    return (round(x0, 1), round(y0, 1), round(x1, 1), round(y1, 1))


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def body_box(sheets):
    """Bounds of the solid drawing: everything but glows and contact shadows."""
    boxes = [bb for s in sheets if s is not None for svg, bb in s.items if "glow" not in svg and "url(#shadow)" not in svg]
    return union(boxes)


# Looks of one prop that the game swaps in place share one picture box.
SHARED_BOX = [("candle_lit.svg", "candle_off.svg"), ("lantern_lit.svg", "lantern_off.svg")]


def build(out_dir):
    """Writes every prop picture into out_dir and returns their entries for props.json."""
    os.makedirs(out_dir, exist_ok=True)
    made = [(file, make(), extra) for file, make, extra in PROPS]
    boxes = {}
    for file, p, _ in made:
        bb = union([s.bounds() for s in (p.s, p.cover) if s is not None])
        boxes[file] = (bb[0] - 2, bb[1] - 2, bb[2] + 2, bb[3] + 2)
    for group in SHARED_BOX:
        shared = union([boxes[f] for f in group])
        for f in group:
            boxes[f] = shared
    entries = []
    for file, p, extra in made:
        box = padded(boxes[file])
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        p.s.write(os.path.join(out_dir, file), box)
        if p.cover is not None:
            p.cover.write(os.path.join(out_dir, extra["cover"]), box)
        body = body_box([p.s, p.cover])
        foot = 0.0 if p.standing else body[3]
        entry = {"file": file, "kind": p.kind, "width": round((x1 - x0) / PX, 4), "height": round((y1 - y0) / PX, 4),
                 "footY": round(-(foot - cy) / PX, 4), "standing": p.standing,
                 "body": {"x": round(((body[0] + body[2]) / 2 - cx) / PX, 4), "y": round(-((body[1] + body[3]) / 2 - cy) / PX, 4),
                          "width": round((body[2] - body[0]) / PX, 4), "height": round((body[3] - body[1]) / PX, 4)}}
        if p.surfaces:
            entry["surfaces"] = [{"name": name, "x": round(((a + b) / 2 - cx) / PX, 4), "y": round(-(y - cy) / PX, 4),
                                  "width": round((b - a) / PX, 4)} for name, y, a, b in p.surfaces]
        if p.rim is not None:
            entry["rimY"] = round(-(p.rim - cy) / PX, 4)
        if p.hang is not None:
            entry["hangX"] = round((p.hang[0] - cx) / PX, 4)
            entry["hangY"] = round(-(p.hang[1] - cy) / PX, 4)
        entry.update(extra)
        entries.append(entry)
    return entries
