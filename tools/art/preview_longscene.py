#!/usr/bin/env python3
"""Renders the long street from its layout, the way the room will stack its pictures.

    python3 tools/art/preview_longscene.py OUTDIR [--strip N] [--window X ...] [--tray] [--scale S]

--strip N   the whole street in N strips (default 4), 16 px per unit
--window X  a camera view (16:9, 19.2 x 10.8 units) centred on camera x = X, y = 5.4
--tray      camera at y = 3.31 instead (the character tray is open)
--scale S   pixels per world unit for windows (default 100, the 1080p reference)
Needs rsvg-convert (Debian librsvg2-bin). Pictures are copied next to the composite because
librsvg only loads images that sit beside or below the file that refers to them.
"""

import argparse
import json
import os
import shutil
import subprocess
import tempfile

SRC = os.path.join("content", "art", "longscene")


def composite(layout, view, px_per_unit):
    """SVG text that stacks every piece touching view (x0, y0, x1, y1 in world units)."""
    x0, y0, x1, y1 = view
    pieces = sorted(enumerate(layout["pieces"]), key=lambda p: (p[1]["order"], p[0]))
    images = []
    for _, p in pieces:
        left = p["x"] - p["width"] / 2
        top = p["y"] + p["height"] / 2
        if left > x1 or left + p["width"] < x0 or top < y0 or top - p["height"] > y1:
            continue
        images.append('<image href="%s" x="%.3f" y="%.3f" width="%.3f" height="%.3f" preserveAspectRatio="none"/>'
                      % (p["file"], left, -top, p["width"], p["height"]))
    w = (x1 - x0) * px_per_unit
    h = (y1 - y0) * px_per_unit
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%.3f %.3f %.3f %.3f">'
            '<rect x="%.3f" y="%.3f" width="%.3f" height="%.3f" fill="#FF00FF"/>%s</svg>'
            % (round(w), round(h), x0, -y1, x1 - x0, y1 - y0, x0, -y1, x1 - x0, y1 - y0, "".join(images)))


def render(work, name, svg, out_dir):
    src = os.path.join(work, name + ".svg")
    with open(src, "w") as fh:
        fh.write(svg)
    dst = os.path.join(out_dir, name + ".png")
    subprocess.run(["rsvg-convert", "-o", dst, src], check=True)
    print(dst)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--strip", type=int, default=0)
    ap.add_argument("--window", type=float, nargs="*", default=[])
    ap.add_argument("--tray", action="store_true")
    ap.add_argument("--scale", type=float, default=100)
    args = ap.parse_args()
    with open(os.path.join(SRC, "layout.json")) as fh:
        layout = json.load(fh)
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="longscene-preview-")
    try:
        for f in os.listdir(SRC):
            if f.endswith(".svg"):
                shutil.copy(os.path.join(SRC, f), work)
        half = layout["width"] / 2
        if args.strip:
            step = layout["width"] / args.strip
            for i in range(args.strip):
                view = (-half + i * step, -2.9, -half + (i + 1) * step, 11.0)
                render(work, "strip_%d" % i, composite(layout, view, 16), args.out)
        cam_y = layout["camera"]["trayOpenY"] if args.tray else layout["camera"]["restY"]
        for x in args.window:
            view = (x - 9.6, cam_y - 5.4, x + 9.6, cam_y + 5.4)
            render(work, "window_%g%s" % (x, "_tray" if args.tray else ""), composite(layout, view, args.scale),
                   args.out)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
