"""Writes a room's prop pictures and measures them for props.json.

Each prop is a props_kit.Prop drawn around its foot; its picture box is its drawing (cover
included) grown to at least MIN units on each side, so a finger finds small props, and looks the
game swaps in place share one box.
"""

import os

from svgkit import PX
from dwarfhouse_props import body_box, padded, union

NOTE = ("width, height: picture size (world units); body: the solid drawing's box without glow or contact "
        "shadow (local centre x, y and size), for a touch outline; footY: local y (from the picture centre, "
        "y up) of the line the prop stands on; surfaces: where other props go on or into it (local x, y of "
        "the line and usable width); rimY: local y of the opening's rim; hangX, hangY: local point by which it "
        "hangs; cover: a picture of the same box drawn in front of the prop's contents")


def local_x(px, cx):
    return round((px - cx) / PX, 4)


def local_y(py, cy):
    return round(-(py - cy) / PX, 4)


def write_props(out_dir, props, shared_boxes=()):
    """Writes every (file, make, extra) of `props` into out_dir; `extra` may name a "cover" picture.
    Returns their entries for props.json, in the same order."""
    os.makedirs(out_dir, exist_ok=True)
    made = [(file, make(), extra) for file, make, extra in props]
    boxes = {}
    for file, p, _ in made:
        bb = union([s.bounds() for s in (p.s, p.cover) if s is not None])
        boxes[file] = (bb[0] - 2, bb[1] - 2, bb[2] + 2, bb[3] + 2)
    for group in shared_boxes:
        shared = union([boxes[f] for f in group])
        for f in group:
            boxes[f] = shared
    entries = []
    for file, p, extra in made:
        x0, y0, x1, y1 = padded(boxes[file])
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        p.s.write(os.path.join(out_dir, file), (x0, y0, x1, y1))
        if p.cover is not None:
            p.cover.write(os.path.join(out_dir, extra["cover"]), (x0, y0, x1, y1))
        body = body_box([p.s, p.cover])
        foot = 0.0 if p.standing else body[3]
        entry = {"file": file, "kind": p.kind, "width": round((x1 - x0) / PX, 4), "height": round((y1 - y0) / PX, 4),
                 "footY": local_y(foot, cy), "standing": p.standing,
                 "body": {"x": local_x((body[0] + body[2]) / 2, cx), "y": local_y((body[1] + body[3]) / 2, cy),
                          "width": round((body[2] - body[0]) / PX, 4), "height": round((body[3] - body[1]) / PX, 4)}}
        if p.surfaces:
            entry["surfaces"] = [{"name": name, "x": local_x((a + b) / 2, cx), "y": local_y(y, cy),
                                  "width": round((b - a) / PX, 4)} for name, y, a, b in p.surfaces]
        if p.rim is not None:
            entry["rimY"] = local_y(p.rim, cy)
        if p.hang is not None:
            entry["hangX"] = local_x(p.hang[0], cx)
            entry["hangY"] = local_y(p.hang[1], cy)
        entry.update(extra)
        entries.append(entry)
    return entries
