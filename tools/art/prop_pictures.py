"""Writes a room's prop pictures and measures them for props.json.

Each prop is a props_kit.Prop drawn around its foot; its picture box is its drawing (cover
included) grown to at least MIN units on each side, so a finger finds small props, and looks the
game swaps in place share one box.
"""

import glob
import json
import os
from xml.etree import ElementTree

from svgkit import PX

MIN = 0.8  # smallest picture side, world units

NOTE = ("width, height: picture size (world units); body: the solid drawing's box without glow or contact "
        "shadow (local centre x, y and size), for a touch outline; footY: local y (from the picture centre, "
        "y up) of the line the prop stands on; surfaces: where other props go on or into it (local x, y of "
        "the line and usable width); rimY: local y of the opening's rim; hangX, hangY: local point by which it "
        "hangs; cover: a picture of the same box drawn in front of the prop's contents")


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


def local_x(px, cx):
    return round((px - cx) / PX, 4)


def local_y(py, cy):
    return round(-(py - cy) / PX, 4)


def scaled(entry, factor):
    """An entry's measures (world units) for its picture shown `factor` times its drawn size."""
    out = {}
    for key, value in entry.items():
        if isinstance(value, dict):
            out[key] = scaled(value, factor)
        elif isinstance(value, list):
            out[key] = [scaled(v, factor) if isinstance(v, dict) else v for v in value]
        elif isinstance(value, float) or (isinstance(value, int) and not isinstance(value, bool)):
            out[key] = round(value * factor, 4)
        else:
            out[key] = value
    return out


def write_props(out_dir, props, shared_boxes=(), shown_scales=None):
    """Writes every (file, make, extra) of `props` into out_dir; `extra` may name a "cover" picture.
    `shown_scales` maps a file to the factor it is shown at (a small prop drawn at the room's
    usual detail). Returns their entries for props.json, in the same order."""
    shown_scales = shown_scales or {}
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
        factor = shown_scales.get(file, 1.0)
        p.s.write(os.path.join(out_dir, file), (x0, y0, x1, y1), factor)
        if p.cover is not None:
            p.cover.write(os.path.join(out_dir, extra["cover"]), (x0, y0, x1, y1), factor)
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
        if factor != 1.0:
            entry = scaled(entry, factor)
        entry.update(extra)
        entries.append(entry)
    return entries


def write_props_json(props_dir, note, entries):
    """Writes a room's props.json: the entries write_props returned, with their note."""
    with open(os.path.join(props_dir, "props.json"), "w") as fh:
        json.dump({"units": "world units; each picture is drawn at 100 px per unit", "note": note, "props": entries},
                  fh, indent=1)
        fh.write("\n")


def point_of(make, at):
    """A point of a prop's drawing (picture pixels) in its picture's local units, as write_props
    places the picture."""
    bb = make().s.bounds()
    x0, y0, x1, y1 = padded((bb[0] - 2, bb[1] - 2, bb[2] + 2, bb[3] + 2))
    return [local_x(at[0], (x0 + x1) / 2), local_y(at[1], (y0 + y1) / 2)]


def rewrite_room_props(props_dir, props, shared_boxes=()):
    """Replaces every picture of a room's props folder by those of `props` (see write_props), checks
    that each is well-formed SVG and writes props.json; returns the entries."""
    os.makedirs(props_dir, exist_ok=True)
    for old in glob.glob(os.path.join(props_dir, "*.svg")):
        os.remove(old)
    entries = write_props(props_dir, props, shared_boxes)
    for f in glob.glob(os.path.join(props_dir, "*.svg")):
        ElementTree.parse(f)
    write_props_json(props_dir, NOTE, entries)
    return entries


def write_description(path, document):
    """Writes a description file for the prop maker."""
    with open(path, "w") as fh:
        json.dump(document, fh, indent=1)
        fh.write("\n")
