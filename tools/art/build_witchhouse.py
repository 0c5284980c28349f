#!/usr/bin/env python3
"""Draws the witch's cottage (scene 3): its backdrop, doors, furniture and props, and writes the layouts.

Run from the repository root:  python3 tools/art/build_witchhouse.py
Writes content/art/witchhouse/*.svg, content/art/witchhouse/furniture/*.svg,
content/art/witchhouse/layout.json, content/art/props/witchhouse/*.svg and
content/art/props/witchhouse/props.json. Every random choice comes from fixed seeds, so the output
is the same on every run.
"""

import glob
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX  # noqa: E402
from interior_layout import BANDS, RoomLayout, snap, write_room  # noqa: E402
from prop_pictures import write_props_json  # noqa: E402
import witchhouse_room as room  # noqa: E402
import witchhouse_decor as decor  # noqa: E402
import witchhouse_doors as doors  # noqa: E402
import witchhouse_furniture as furniture  # noqa: E402
import witchhouse_props as props  # noqa: E402
from witchhouse_plan import (DOOR, FLOOR_BOTTOM, GEM_HOLDERS, HALF, MAGIC_DOOR, STAND_BACK, STAND_FRONT, TOP,  # noqa: E402
                             WALL_BASE, WIDTH, ZONES)

OUT_DIR = os.path.join("content", "art", "witchhouse")
PROPS_DIR = os.path.join("content", "art", "props", "witchhouse")
TILES = 5  # wall and floor are cut into this many nearly equal tiles (about 14 units each)


def place(box_px):
    """World centre and size of a picture box given in picture pixels."""
    x0, y0, x1, y1 = box_px
    return {"x": round((x0 + x1) / 2 / PX, 4), "y": round(-(y0 + y1) / 2 / PX, 4),
            "width": round((x1 - x0) / PX, 4), "height": round((y1 - y0) / PX, 4)}


def write_looks(make, closed_name, open_name):
    """Writes a door's closed and open looks into one shared picture box; returns the box."""
    closed, opened = make(False), make(True)
    box = snap(union(closed.bounds(), opened.bounds()))
    closed.write(os.path.join(OUT_DIR, closed_name), box)
    opened.write(os.path.join(OUT_DIR, open_name), box)
    return box


def union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def magic_door_entry(layout):
    """The magic door, its open look and its three gem holders, as pieces and a layout entry."""
    box = write_looks(doors.magic_door, "magic_door.svg", "magic_door_open.svg")
    layout.pieces.append(dict(file="magic_door.svg", **place(box), band=BANDS["near"], order=BANDS["near"] * 100 + 40,
                              role="magicDoor"))
    holders = []
    for key, x, y, col, shape in GEM_HOLDERS:
        sheet, socket = doors.gem_holder(x, y, col, shape)
        name = "gem_holder_%s.svg" % key[-1]
        bb = sheet.bounds()
        bb = snap((bb[0] - 2, bb[1] - 2, bb[2] + 2, bb[3] + 2))
        sheet.write(os.path.join(OUT_DIR, name), bb)
        holders.append(dict(name="holder_" + key, baseKey=key, file=name, **place(bb),
                            socketX=round(socket[0] / PX, 4), socketY=round(-socket[1] / PX, 4), shape=shape))
    return dict(name="magic_door", x=MAGIC_DOOR["x"], sill=MAGIC_DOOR["sill"], diameter=MAGIC_DOOR["d"],
                centreY=round(MAGIC_DOOR["sill"] + MAGIC_DOOR["d"] / 2, 4), file="magic_door.svg",
                openFile="magic_door_open.svg", **{"open" + k[0].upper() + k[1:]: v for k, v in place(box).items()},
                holders=holders)


def main():
    for folder in (OUT_DIR, os.path.join(OUT_DIR, "furniture"), PROPS_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*.svg")):
            os.remove(old)
    layout = RoomLayout(OUT_DIR, WIDTH, TILES, snap=True)
    layout.put_tiles(room.wall_sheet(), "wall", "wall", WALL_BASE - 0.32, TOP)
    layout.put_grouped(decor.decor_sheet(), "decor", "middle", 0)
    layout.put_tiles(room.floor_sheet(), "floor", "floor", FLOOR_BOTTOM, WALL_BASE + 0.06)
    layout.put_grouped(decor.near_sheet(), "near", "near", 0)
    door_box = write_looks(doors.front_door, "door_front.svg", "door_front_open.svg")
    layout.pieces.append(dict(file="door_front.svg", **place(door_box), band=BANDS["near"], order=BANDS["near"] * 100 + 50,
                              role="door"))
    magic = magic_door_entry(layout)

    placed = furniture.build(OUT_DIR)
    prop_list = props.build(PROPS_DIR)

    files = glob.glob(os.path.join(OUT_DIR, "*.svg")) + glob.glob(os.path.join(OUT_DIR, "furniture", "*.svg")) + \
        glob.glob(os.path.join(PROPS_DIR, "*.svg"))
    layout.check(files)
    door_place = place(door_box)
    doc = {
        "room": "witchhouse",
        "scene": 3,
        "units": "world units; x and y are the centre of each picture, y up",
        "pixelsPerUnit": PX,
        "width": WIDTH,
        "xRange": [-HALF, HALF],
        "camera": {"restY": 5.4, "trayOpenY": 3.31, "halfHeight": 5.4, "drawnY": [FLOOR_BOTTOM, TOP],
                   "note": "framed like the long street and the dwarfs' house: the room camera rests at y 5.4 (view 0 "
                           "to 10.8) and sits at 3.31 while the character tray is open (view -2.09 to 8.71); the floor "
                           "is the bottom third; a scene whose camera rests at y 0 subtracts 5.4 from every y here"},
        "sortingLayer": "Background",
        "bands": BANDS,
        "bandsNote": "wall: walls, windows, beams, ceiling and the loft floor; middle: things fixed on the wall and the "
                     "loft's contents; floor: boards and rugs; near: fixed things standing on the floor against the "
                     "wall (the loft ladder), the front door and the magic door",
        "orderRule": "order = band * 100 + order within band; draw lower orders first, and pieces of equal "
                     "order in list order",
        "floor": {"standFrom": STAND_FRONT, "standTo": STAND_BACK, "backEdge": WALL_BASE, "groundBottom": FLOOR_BOTTOM},
        "zones": [{"name": z, "from": round(a, 4), "to": round(b, 4)} for z, a, b in ZONES],
        "exitsNote": "x, sill, width and height give the doorway (world units); the door picture is the piece "
                     "with the same file and role door; openFile is the same doorway standing open, drawn at "
                     "openX, openY with openWidth x openHeight",
        "exits": [{"name": "front_door", "x": DOOR["x"], "sill": DOOR["sill"], "width": DOOR["w"], "height": DOOR["h"],
                   "centreY": round(DOOR["sill"] + DOOR["h"] / 2, 4), "scene": 1, "file": "door_front.svg",
                   "openFile": "door_front_open.svg", "openX": door_place["x"], "openY": door_place["y"],
                   "openWidth": door_place["width"], "openHeight": door_place["height"]}],
        "magicDoorNote": "a round door (x, sill, diameter; centreY its middle) that rises away once all three holders "
                         "hold their gem: file is the closed door (the piece with role magicDoor), openFile what is seen "
                         "through the round doorway once it has gone (shown while and after it opens), both drawn at "
                         "openX, openY with openWidth x openHeight; each holder is a picture of its own (x, y, width, "
                         "height as placed) with a base whose key is baseKey, the gem sitting with its middle on "
                         "socketX, socketY (world); shape is the gem the socket is cut for",
        "magicDoor": magic,
        "wallSurfacesNote": "shelves that belong to the backdrop, where the room may put a base: the surface "
                            "line y (world) and its usable x range",
        "wallSurfaces": decor.wall_surfaces(),
        "furnitureNote": furniture.NOTE,
        "furniture": placed,
        "pieces": layout.pieces,
    }
    write_room(OUT_DIR, doc, files, len(prop_list))
    write_props_json(PROPS_DIR, props.NOTE, prop_list)


if __name__ == "__main__":
    main()
