#!/usr/bin/env python3
"""Draws the dwarfs' house (scene 2): its backdrop, furniture and props, and writes the layouts.

Run from the repository root:  python3 tools/art/build_dwarfhouse.py
Writes content/art/dwarfhouse/*.svg, content/art/dwarfhouse/furniture/*.svg,
content/art/dwarfhouse/layout.json, content/art/props/dwarfhouse/*.svg and
content/art/props/dwarfhouse/props.json. Every random choice comes from fixed seeds, so the
output is the same on every run.
"""

import glob
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import PX, Sheet  # noqa: E402
from interior_layout import BANDS, RoomLayout, write_room  # noqa: E402
from prop_pictures import write_props_json  # noqa: E402
import dwarfhouse_room as room  # noqa: E402
import dwarfhouse_furniture as furniture  # noqa: E402
import dwarfhouse_props as props  # noqa: E402
from dwarfhouse_plan import (DOOR, FLOOR_BOTTOM, HALF, STAND_BACK, STAND_FRONT, TOP, WALL_BASE,  # noqa: E402
                             WIDTH, ZONES)

OUT_DIR = os.path.join("content", "art", "dwarfhouse")
PROPS_DIR = os.path.join("content", "art", "props", "dwarfhouse")
TILES = 7  # wall and floor are cut into this many nearly equal tiles


def main():
    for folder in (OUT_DIR, os.path.join(OUT_DIR, "furniture"), PROPS_DIR):
        os.makedirs(folder, exist_ok=True)
        for old in glob.glob(os.path.join(folder, "*.svg")):
            os.remove(old)
    layout = RoomLayout(OUT_DIR, WIDTH, TILES)
    layout.put_tiles(room.wall_sheet(), "wall", "wall", WALL_BASE - 0.32, TOP)
    layout.put_grouped(room.decor_sheet(), "decor", "middle", 0)
    layout.put_tiles(room.floor_sheet(), "floor", "floor", FLOOR_BOTTOM, WALL_BASE + 0.06)
    layout.put_grouped(room.near_sheet(), "near", "near", 0)
    door_files = {}
    for look, open_ in (("closed", False), ("open", True)):
        sheet = Sheet()
        room.front_door(sheet, open_)
        name = "door_front.svg" if not open_ else "door_front_open.svg"
        bb = sheet.bounds()
        door_files[look] = name
        if not open_:
            layout.put(sheet, name, bb, "near", 50, role="door")
        else:
            sheet.write(os.path.join(OUT_DIR, name), bb)
            door_open_box = bb

    placed = furniture.build(OUT_DIR)
    prop_list = props.build(PROPS_DIR)

    files = glob.glob(os.path.join(OUT_DIR, "*.svg")) + glob.glob(os.path.join(OUT_DIR, "furniture", "*.svg")) + \
        glob.glob(os.path.join(PROPS_DIR, "*.svg"))
    layout.check(files)
    doc = {
        "room": "dwarfhouse",
        "scene": 2,
        "units": "world units; x and y are the centre of each picture, y up",
        "pixelsPerUnit": PX,
        "width": WIDTH,
        "xRange": [-HALF, HALF],
        "camera": {"restY": 5.4, "trayOpenY": 3.31, "halfHeight": 5.4, "drawnY": [FLOOR_BOTTOM, TOP],
                   "note": "framed like the long street: the room camera rests at y 5.4 (view 0 to 10.8) and "
                           "sits at 3.31 while the character tray is open (view -2.09 to 8.71); the floor is the "
                           "bottom third; a scene whose camera rests at y 0 subtracts 5.4 from every y here"},
        "sortingLayer": "Background",
        "bands": BANDS,
        "bandsNote": "wall: walls, windows, beams and ceiling; middle: things fixed on the wall; floor: boards "
                     "and rugs; near: fixed things standing on the floor against the wall, and the door",
        "orderRule": "order = band * 100 + order within band; draw lower orders first, and pieces of equal "
                     "order in list order",
        "floor": {"standFrom": STAND_FRONT, "standTo": STAND_BACK, "backEdge": WALL_BASE, "groundBottom": FLOOR_BOTTOM},
        "zones": [{"name": z, "from": round(a, 4), "to": round(b, 4)} for z, a, b, _ in ZONES],
        "exitsNote": "x, sill, width and height give the doorway (world units); the door picture is the piece "
                     "with the same file and role door; openFile is the same doorway standing open, drawn at "
                     "openX, openY with openWidth x openHeight",
        "exits": [{"name": "front_door", "x": DOOR["x"], "sill": DOOR["sill"], "width": DOOR["w"], "height": DOOR["h"],
                   "centreY": round(DOOR["sill"] + DOOR["h"] / 2, 4), "scene": 1, "file": door_files["closed"],
                   "openFile": door_files["open"],
                   "openX": round((door_open_box[0] + door_open_box[2]) / 2 / PX, 4),
                   "openY": round(-(door_open_box[1] + door_open_box[3]) / 2 / PX, 4),
                   "openWidth": round((door_open_box[2] - door_open_box[0]) / PX, 4),
                   "openHeight": round((door_open_box[3] - door_open_box[1]) / PX, 4)}],
        "wallSurfacesNote": "shelves that belong to the backdrop, where the room may put a base: the surface "
                            "line y (world) and its usable x range",
        "wallSurfaces": room.wall_surfaces(),
        "furnitureNote": furniture.NOTE,
        "furniture": placed,
        "pieces": layout.pieces,
    }
    write_room(OUT_DIR, doc, files, len(prop_list))
    write_props_json(PROPS_DIR, props.NOTE, prop_list)


if __name__ == "__main__":
    main()
