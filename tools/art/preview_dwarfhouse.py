#!/usr/bin/env python3
"""Renders the dwarfs' house from its layout with the furniture and some props put in place.

    python3 tools/art/preview_dwarfhouse.py OUTDIR [--strip N] [--window X ...] [--tray] [--scale S] [--bare]
        [--open] [--sheet]

--strip N   the whole room in N strips, 16 px per unit
--window X  a camera view (16:9, 19.2 x 10.8 units) centred on camera x = X, y = 5.4
--tray      camera at y = 3.31 instead (the character tray is open)
--scale S   pixels per world unit for windows (default 100, the 1080p reference)
--bare      the backdrop only, without furniture and props
--open      the dresser and the front door in their open looks
--sheet     a contact sheet of every prop and furniture picture, with their surface lines
Props stand on the furniture surfaces named in the layout, the way the room's bases will hold
them, so a wrong surface height shows at once. Needs rsvg-convert (Debian librsvg2-bin).
"""

import argparse
import json
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from preview_longscene import render  # noqa: E402

SRC = os.path.join("content", "art", "dwarfhouse")
PROPS = os.path.join("content", "art", "props", "dwarfhouse")

# (prop file, furniture name, surface name, x offset along the surface), for the preview only.
ON_SURFACES = [
    ("plate.svg", "table", "top", -3.0), ("plate.svg", "table", "top", -1.0), ("plate.svg", "table", "top", 1.4),
    ("cup_red.svg", "table", "top", -2.1), ("cup_blue.svg", "table", "top", 0.2), ("cup_yellow.svg", "table", "top", 2.3),
    ("cake.svg", "table", "top", 3.3), ("jug.svg", "table", "top", -3.6), ("candle_lit.svg", "table", "top", 0.6),
    ("bread.svg", "wall_shelf", "lower", -0.6), ("sausage.svg", "wall_shelf", "lower", 0.6),
    ("bowl_blue.svg", "wall_shelf", "upper", -0.5), ("jug.svg", "wall_shelf", "upper", 0.5),
    ("book_red.svg", "bookshelf", "shelf_1", -0.5), ("book_green.svg", "bookshelf", "shelf_1", -0.1),
    ("book_blue.svg", "bookshelf", "shelf_2", 0.2), ("ball.svg", "bookshelf", "shelf_3", -0.3),
    ("top.svg", "bookshelf", "shelf_3", 0.4), ("teddy.svg", "bookshelf", "top", 0.1),
    ("carrots.svg", "dresser", "top", -0.6), ("cup_red.svg", "dresser", "counter", 1.0),
    ("candle_off.svg", "nightstand", "top", 0.0), ("shirt_folded.svg", "bunk_bed_left", "upper_bed", 0.9),
    ("dress_folded.svg", "bunk_bed_right", "lower_bed", 1.0), ("lantern_lit.svg", "nightstand_2", "top", 0.0),
]
OPEN_SURFACES = [("plate.svg", "dresser", "shelf_1", -0.35), ("plate.svg", "dresser", "shelf_1", 0.35),
                 ("bowl_green.svg", "dresser", "shelf_2", -0.3), ("cup_blue.svg", "dresser", "shelf_2", 0.4),
                 ("apple.svg", "dresser", "shelf_3", -0.4), ("pear.svg", "dresser", "shelf_3", 0.1),
                 ("cheese.svg", "dresser", "shelf_3", 0.55)]
ON_HOOKS = [("pot.svg", "hearth", "pot_hook"), ("hat.svg", "coat_stand", "hook_left"),
            ("shirt_hanging.svg", "coat_stand", "hook_right")]
# (prop file, x, y of its foot on the floor, props put inside it)
ON_FLOOR = [("horse.svg", 22.9, 1.6, ()), ("ball.svg", -7.2, 0.7, ()), ("basket.svg", -22.6, 2.2, ("apple.svg", "pear.svg"))]


def load(path):
    with open(path) as fh:
        return json.load(fh)


def placed_props(layout, props, open_):
    """Pictures (file, left, top, width, height) of the demo props, standing on their surfaces."""
    by_name = {f["name"]: f for f in layout.get("furniture", [])}
    info = {p["file"]: p for p in props}
    out = []

    def stand(file, x, y, contents=()):
        p = info.get(file)
        if not p:
            return
        cx, cy = x, y - p["footY"]
        out.append(("props/" + file, cx - p["width"] / 2, cy + p["height"] / 2, p["width"], p["height"]))
        inside = next((s for s in p.get("surfaces", []) if s["name"] == "inside"), None)
        for k, item in enumerate(contents):
            if inside:
                spread = (k - (len(contents) - 1) / 2) * inside["width"] / max(1, len(contents))
                stand(item, cx + inside["x"] + spread, cy + inside["y"])
        if p.get("cover"):
            out.append(("props/" + p["cover"], cx - p["width"] / 2, cy + p["height"] / 2, p["width"], p["height"]))

    for file, fname, sname, dx in ON_SURFACES + (OPEN_SURFACES if open_ else []):
        f = by_name.get(fname)
        if not f:
            continue
        s = next((s for s in f["surfaces"] if s["name"] == sname), None)
        if s:
            stand(file, f["x"] + s["x"] + dx, f["y"] + s["y"])
    for file, fname, hname in ON_HOOKS:
        f = by_name.get(fname)
        p = info.get(file)
        if not f or not p:
            continue
        h = next((h for h in f.get("hooks", []) if h["name"] == hname), None)
        if h:
            hx, hy = f["x"] + h["x"], f["y"] + h["y"]
            cx, cy = hx - p.get("hangX", 0), hy - p.get("hangY", p["height"] / 2)
            for f in [file] + ([p["cover"]] if p.get("cover") else []):
                out.append(("props/" + f, cx - p["width"] / 2, cy + p["height"] / 2, p["width"], p["height"]))
    for file, x, y, contents in ON_FLOOR:
        stand(file, x, y, contents)
    return out


def furniture_pictures(layout, open_):
    out = []
    for f in layout.get("furniture", []):
        file = f["file"]
        if open_ and f.get("openFile"):
            file = f["openFile"]
        out.append((file, f["x"] - f["width"] / 2, f["y"] + f["height"] / 2, f["width"], f["height"]))
        for part in f.get("parts", []):
            out.append((part["file"], f["x"] + part["x"] - part["width"] / 2, f["y"] + part["y"] + part["height"] / 2,
                        part["width"], part["height"]))
    # nearer things (lower feet) last
    out.sort(key=lambda p: -(p[2] - p[4]))
    return out


def furniture_covers(layout):
    """Covers (bed quilts) that go in front of whatever lies on their furniture."""
    return [(f["cover"], f["x"] - f["width"] / 2, f["y"] + f["height"] / 2, f["width"], f["height"])
            for f in layout.get("furniture", []) if f.get("cover")]


def composite(layout, view, px_per_unit, extra, open_):
    x0, y0, x1, y1 = view
    pieces = sorted(enumerate(layout["pieces"]), key=lambda p: (p[1]["order"], p[0]))
    images = []
    for _, p in pieces:
        left = p["x"] - p["width"] / 2
        top = p["y"] + p["height"] / 2
        file = p["file"]
        if open_ and p.get("role") == "door":
            exit_ = layout["exits"][0]
            file = exit_["openFile"]
            left = exit_["openX"] - exit_["openWidth"] / 2
            top = exit_["openY"] + exit_["openHeight"] / 2
            p = dict(p, width=exit_["openWidth"], height=exit_["openHeight"])
        if left > x1 or left + p["width"] < x0 or top < y0 or top - p["height"] > y1:
            continue
        images.append((file, left, top, p["width"], p["height"]))
    images += extra
    body = "".join('<image href="%s" x="%.3f" y="%.3f" width="%.3f" height="%.3f" preserveAspectRatio="none"/>'
                   % (f, left, -top, w, h) for f, left, top, w, h in images
                   if not (left > x1 or left + w < x0 or top < y0 or top - h > y1))
    w = (x1 - x0) * px_per_unit
    h = (y1 - y0) * px_per_unit
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%.3f %.3f %.3f %.3f">'
            '<rect x="%.3f" y="%.3f" width="%.3f" height="%.3f" fill="#FF00FF"/>%s</svg>'
            % (round(w), round(h), x0, -y1, x1 - x0, y1 - y0, x0, -y1, x1 - x0, y1 - y0, body))


def contact_sheet(layout, props):
    """Pages showing every prop and furniture picture with its foot (green), surface lines (red) and
    hooks (blue)."""
    cells = []
    for p in props:
        cells.append(("props/" + p["file"], p, [("foot", p["footY"])] + [(s["name"], s["y"]) for s in p.get("surfaces", [])], []))
    seen = set()
    for f in layout.get("furniture", []):
        for file in [f["file"]] + ([f["openFile"]] if f.get("openFile") else []):
            if file in seen:
                continue
            seen.add(file)
            shown = [s for s in f["surfaces"] if file == f.get("openFile") or not s.get("openOnly")]
            cells.append((file, dict(f, surfaces=shown), [("foot", f["footY"])] + [(s["name"], s["y"]) for s in shown],
                          f.get("hooks", [])))
    x, y, row_h = 0.3, 0.0, 0.0
    body = []
    width = 19.0
    for file, p, lines, hooks in cells:
        w, h = p["width"], p["height"]
        if x + w > width:
            x, y = 0.3, y - row_h - 0.6
            row_h = 0
        cx, cy = x + w / 2, y - h / 2
        body.append('<rect x="%.3f" y="%.3f" width="%.3f" height="%.3f" fill="#FFFFFF" stroke="#CCCCCC" stroke-width="0.02"/>'
                    % (x, -y, w, h))
        body.append('<image href="%s" x="%.3f" y="%.3f" width="%.3f" height="%.3f"/>' % (file, x, -y, w, h))
        if p.get("cover"):
            cover = p["cover"] if p["cover"].startswith("furniture/") else "props/" + p["cover"]
            body.append('<image href="%s" x="%.3f" y="%.3f" width="%.3f" height="%.3f"/>' % (cover, x, -y, w, h))
        for name, ly in lines:
            surface = next((s for s in p.get("surfaces", []) if s["name"] == name), None)
            sx, sw = (surface["x"], surface["width"]) if surface else (0, w)
            body.append('<line x1="%.3f" x2="%.3f" y1="%.3f" y2="%.3f" stroke="%s" stroke-width="0.025"/>'
                        % (cx + sx - sw / 2, cx + sx + sw / 2, -(cy + ly), -(cy + ly), "#00AA00" if name == "foot" else "#FF0000"))
        for hk in hooks:
            body.append('<circle cx="%.3f" cy="%.3f" r="0.06" fill="#0055FF"/>' % (cx + hk["x"], -(cy + hk["y"])))
        x += w + 0.4
        row_h = max(row_h, h)
    total_h = -y + row_h + 0.6
    page_h = 7.0
    pages = []
    top = 0.0
    while top < total_h:
        pages.append('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 %.3f %.3f %.3f">'
                     '<rect y="%.3f" width="%.3f" height="%.3f" fill="#EEEEEE"/>%s</svg>'
                     % (width * 90, page_h * 90, top, width, page_h, top, width, page_h, "".join(body)))
        top += page_h
    return pages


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
    props_path = os.path.join(PROPS, "props.json")
    props = load(props_path)["props"] if os.path.exists(props_path) else []
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="dwarfhouse-preview-")
    try:
        shutil.copytree(SRC, work, dirs_exist_ok=True)
        if os.path.isdir(PROPS):
            shutil.copytree(PROPS, os.path.join(work, "props"), dirs_exist_ok=True)
        extra = [] if args.bare else (furniture_pictures(layout, args.open) + placed_props(layout, props, args.open) +
                                      furniture_covers(layout))
        suffix = ("_bare" if args.bare else "") + ("_open" if args.open else "")
        half = layout["width"] / 2
        if args.strip:
            step = layout["width"] / args.strip
            for i in range(args.strip):
                view = (-half + i * step, -2.9, -half + (i + 1) * step, 11.2)
                render(work, "strip_%d%s" % (i, suffix), composite(layout, view, 16, extra, args.open), args.out)
        cam_y = layout["camera"]["trayOpenY"] if args.tray else layout["camera"]["restY"]
        for x in args.window:
            view = (x - 9.6, cam_y - 5.4, x + 9.6, cam_y + 5.4)
            render(work, "window_%g%s%s" % (x, "_tray" if args.tray else "", suffix),
                   composite(layout, view, args.scale, extra, args.open), args.out)
        if args.sheet:
            for k, page in enumerate(contact_sheet(layout, props)):
                render(work, "contact_sheet_%d" % k, page, args.out)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
