#!/usr/bin/env python3
"""Renders the witch's cottage from its layout with the furniture and some props put in place.

    python3 tools/art/preview_witchhouse.py OUTDIR [--strip N] [--window X ...] [--tray] [--scale S] [--bare]
        [--open] [--sheet]

--strip N   the whole room in N strips, 16 px per unit
--window X  a camera view (16:9, 19.2 x 10.8 units) centred on camera x = X, y = 5.4
--tray      camera at y = 3.31 instead (the character tray is open)
--scale S   pixels per world unit for windows (default 100, the 1080p reference)
--bare      the backdrop only, without furniture and props
--open      the cupboard and both doors in their open looks, the gems in their holders
--sheet     a contact sheet of every prop and furniture picture, with their surface lines
Props stand on the furniture surfaces named in the layout, the way the room's bases will hold
them, so a wrong surface height shows at once. Needs rsvg-convert (Debian librsvg2-bin).
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from preview_longscene import render  # noqa: E402
from preview_dwarfhouse import composite, contact_sheet, furniture_covers, furniture_pictures, load  # noqa: E402

SRC = os.path.join("content", "art", "witchhouse")
PROPS = os.path.join("content", "art", "props", "witchhouse")

# (prop file, furniture name, surface name, x offset along the surface), for the preview only.
ON_SURFACES = [
    ("teapot.svg", "workbench", "top", -1.6), ("spellbook_open.svg", "workbench", "top", -0.35),
    ("crystal_ball.svg", "workbench", "top", 0.6), ("potion_pink_open.svg", "workbench", "top", 1.15),
    ("candle_lit.svg", "workbench", "top", 1.65), ("frog_jar.svg", "workbench", "lower_shelf", -0.9),
    ("mushrooms.svg", "workbench", "lower_shelf", 0.6),
    ("potion_green.svg", "potion_shelf", "shelf_1", -0.55), ("potion_blue.svg", "potion_shelf", "shelf_1", 0.35),
    ("potion_purple.svg", "potion_shelf", "shelf_2", -0.45), ("sweets_stars.svg", "potion_shelf", "shelf_2", 0.4),
    ("potion_orange.svg", "potion_shelf", "shelf_3", -0.5), ("potion_teal.svg", "potion_shelf", "shelf_3", 0.05),
    ("sweets_humbugs.svg", "potion_shelf", "shelf_3", 0.6),
    ("spellbook_open.svg", "lectern", "book_stand", 0.0), ("cup_pink.svg", "chair_tall", "seat", 0.0),
    ("pumpkin.svg", "cupboard", "top", 0.3), ("cat_sleeping.svg", "cat_basket", "cushion", 0.0),
    ("candles_lit.svg", "cupboard", "top", -0.5),
]
OPEN_SURFACES = [("cup_teal.svg", "cupboard", "shelf_1", -0.3), ("cup_pink.svg", "cupboard", "shelf_1", 0.35),
                 ("sweets_lollies.svg", "cupboard", "shelf_2", -0.2), ("cloak_folded.svg", "cupboard", "shelf_3", 0.0)]
ON_HOOKS = [("broom_held.svg", "broom_stand", "broom_hook"), ("witch_hat.svg", "broom_stand", "hat_peg"),
            ("cloak_hanging.svg", "broom_stand", "cloak_peg")]
# (prop file, wall surface name, place along it from 0 to 1)
ON_WALL = [("candle_off.svg", "cauldron_mantel", 0.6), ("potion_pink.svg", "jar_shelf_1", 0.5),
           ("sweets_stars.svg", "window_sill", 0.12), ("cat_sitting.svg", "loft", 0.62)]
# (prop file, x, y of its foot on the floor)
ON_FLOOR = [("broom_lying.svg", 12.2, 0.9), ("pumpkin.svg", -9.2, 2.3), ("cat_sitting.svg", 22.2, 1.2),
            ("wand.svg", 7.5, 0.8), ("cloak_held.svg", 30.5, 1.5), ("spellbook.svg", -24.2, 1.0)]


def placed_props(layout, props, open_):
    """Pictures (file, left, top, width, height) of the demo props on their surfaces, hooks and holders."""
    by_name = {f["name"]: f for f in layout.get("furniture", [])}
    walls = {w["name"]: w for w in layout.get("wallSurfaces", [])}
    info = {p["file"]: p for p in props}
    out = []

    def draw(file, cx, cy):
        p = info[file]
        for f in [file] + ([p["cover"]] if p.get("cover") else []):
            out.append(("props/" + f, cx - p["width"] / 2, cy + p["height"] / 2, p["width"], p["height"]))

    def stand(file, x, y):
        if file in info:
            draw(file, x, y - info[file]["footY"])

    for file, fname, sname, dx in ON_SURFACES + (OPEN_SURFACES if open_ else []):
        f = by_name.get(fname)
        s = next((s for s in f["surfaces"] if s["name"] == sname), None) if f else None
        if s:
            stand(file, f["x"] + s["x"] + dx, f["y"] + s["y"])
    for file, fname, hname in ON_HOOKS:
        f = by_name.get(fname)
        h = next((h for h in f.get("hooks", []) if h["name"] == hname), None) if f else None
        if h and file in info:
            p = info[file]
            draw(file, f["x"] + h["x"] - p.get("hangX", 0), f["y"] + h["y"] - p.get("hangY", p["height"] / 2))
    for file, wname, t in ON_WALL:
        w = walls.get(wname)
        if w:
            stand(file, w["x0"] + (w["x1"] - w["x0"]) * t, w["y"])
    for file, x, y in ON_FLOOR:
        stand(file, x, y)
    if open_:
        for holder in layout["magicDoor"]["holders"]:
            gem = next((p for p in props if p.get("findKey") == holder["baseKey"]), None)
            if gem:
                draw(gem["file"], holder["socketX"] - gem["body"]["x"], holder["socketY"] - gem["body"]["y"])
    return out


def magic_door_pictures(layout, open_):
    """The magic door (or what its doorway shows once it has gone) and the gem holders."""
    m = layout.get("magicDoor")
    if not m:
        return []
    file = m["openFile"] if open_ else m["file"]
    out = [(file, m["openX"] - m["openWidth"] / 2, m["openY"] + m["openHeight"] / 2, m["openWidth"], m["openHeight"])]
    for h in m["holders"]:
        out.append((h["file"], h["x"] - h["width"] / 2, h["y"] + h["height"] / 2, h["width"], h["height"]))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--strip", type=int, default=0)
    ap.add_argument("--window", type=float, nargs="*", default=[])
    ap.add_argument("--tray", action="store_true")
    ap.add_argument("--scale", type=float, default=100)
    ap.add_argument("--bare", action="store_true")
    ap.add_argument("--open", action="store_true")
    ap.add_argument("--sheet", action="store_true")
    args = ap.parse_args()
    layout = load(os.path.join(SRC, "layout.json"))
    # the magic door is drawn with the holders below, not as a backdrop piece
    backdrop = dict(layout, pieces=[p for p in layout["pieces"] if p.get("role") != "magicDoor"])
    props_path = os.path.join(PROPS, "props.json")
    props = load(props_path)["props"] if os.path.exists(props_path) else []
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="witchhouse-preview-")
    try:
        shutil.copytree(SRC, work, dirs_exist_ok=True)
        if os.path.isdir(PROPS):
            shutil.copytree(PROPS, os.path.join(work, "props"), dirs_exist_ok=True)
        extra = magic_door_pictures(layout, args.open)
        if not args.bare:
            extra += (furniture_pictures(layout, args.open) + placed_props(layout, props, args.open) +
                      furniture_covers(layout))
        suffix = ("_bare" if args.bare else "") + ("_open" if args.open else "")
        half = layout["width"] / 2
        if args.strip:
            step = layout["width"] / args.strip
            for i in range(args.strip):
                view = (-half + i * step, -2.9, -half + (i + 1) * step, 11.2)
                render(work, "strip_%d%s" % (i, suffix), composite(backdrop, view, 16, extra, args.open), args.out)
        cam_y = layout["camera"]["trayOpenY"] if args.tray else layout["camera"]["restY"]
        for x in args.window:
            view = (x - 9.6, cam_y - 5.4, x + 9.6, cam_y + 5.4)
            render(work, "window_%g%s%s" % (x, "_tray" if args.tray else "", suffix),
                   composite(backdrop, view, args.scale, extra, args.open), args.out)
        if args.sheet:
            for k, page in enumerate(contact_sheet(layout, props)):
                render(work, "contact_sheet_%d" % k, page, args.out)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
