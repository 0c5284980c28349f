#!/usr/bin/env python3
"""Renders poses of the frame's skeletons (title, navigation bar) to PNG, to look at them.

    python3 tools/art/preview_frame_art.py OUTDIR SKELETON FRAME [FRAME ...] [--scale S] [--view X0 Y0 X1 Y1]

SKELETON is a skeleton file under content/ (e.g. content/title/title.json). Each FRAME is one
picture: tracks separated by "+", each "animation@seconds" (e.g. "Open@0.8" or
"111@2+A222@5+Feiji1@4"), or "setup". Tracks apply in order, each over the ones before it,
as the game's tracks do. --view is the world rectangle to show (default: the 16:9 screen
centred on the skeleton's origin). Needs rsvg-convert (Debian librsvg2-bin).
"""

import argparse
import json
import math
import os
import re
import shutil
import subprocess
import tempfile

CONTENT = "content"


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def bezier_share(curve, s):
    x1, y1, x2, y2 = curve
    lo, hi = 0.0, 1.0
    for _ in range(40):
        u = (lo + hi) / 2
        bx = 3 * (1 - u) ** 2 * u * x1 + 3 * (1 - u) * u * u * x2 + u ** 3
        if bx < s:
            lo = u
        else:
            hi = u
    u = (lo + hi) / 2
    return 3 * (1 - u) ** 2 * u * y1 + 3 * (1 - u) * u * u * y2 + u ** 3


def sample(keys, t, fields, setup):
    """The value of a timeline at time t (held before the first key and after the last)."""
    def values(k):
        return [k.get(f, setup[i]) for i, f in enumerate(fields)]

    if t <= keys[0].get("time", 0):
        return values(keys[0])
    for a, b in zip(keys, keys[1:]):
        ta, tb = a.get("time", 0), b.get("time", 0)
        if ta <= t < tb:
            curve = a.get("curve", "linear")
            if curve == "stepped":
                return values(a)
            s = (t - ta) / (tb - ta)
            if isinstance(curve, list):
                s = bezier_share(curve, s)
            va, vb = values(a), values(b)
            return [x + (y - x) * s for x, y in zip(va, vb)]
    return values(keys[-1])


def colour(text):
    text = text.lstrip("#")
    ch = [int(text[i:i + 2], 16) / 255 for i in range(0, len(text), 2)]
    return ch + [1.0] * (4 - len(ch))


def pose(doc, tracks):
    bones = {b["name"]: dict(x=b.get("x", 0), y=b.get("y", 0), rotation=b.get("rotation", 0),
                             scaleX=b.get("scaleX", 1), scaleY=b.get("scaleY", 1), parent=b.get("parent"))
             for b in doc["bones"]}
    slots = {s["name"]: dict(bone=s["bone"], attachment=s.get("attachment"), color=colour(s.get("color", "#ffffffff")))
             for s in doc["slots"]}
    for name, t in tracks:
        anim = doc["animations"][name]
        for bone, lines in anim.get("bones", {}).items():
            b = bones[bone]
            if "rotate" in lines:
                b["rotation"] = sample(lines["rotate"], t, ["angle"], [b["rotation"]])[0]
            if "translate" in lines:
                b["x"], b["y"] = sample(lines["translate"], t, ["x", "y"], [b["x"], b["y"]])
            if "scale" in lines:
                b["scaleX"], b["scaleY"] = sample(lines["scale"], t, ["x", "y"], [b["scaleX"], b["scaleY"]])
        for slot, lines in anim.get("slots", {}).items():
            s = slots[slot]
            if "color" in lines:
                keys = [dict(time=k.get("time", 0), c=colour(k["color"]), curve=k.get("curve", "linear"))
                        for k in lines["color"]]
                for i in range(4):
                    chan = [dict(time=k["time"], v=k["c"][i], curve=k["curve"]) for k in keys]
                    s["color"][i] = sample(chan, t, ["v"], [s["color"][i]])[0]
            if "attachment" in lines:
                keys = lines["attachment"]
                if t >= keys[0].get("time", 0):
                    for k in keys:
                        if k.get("time", 0) <= t:
                            s["attachment"] = k["name"]
    world = {}

    def matrix(name):
        if name in world:
            return world[name]
        b = bones[name]
        r = math.radians(b["rotation"])
        c, s = math.cos(r), math.sin(r)
        local = (c * b["scaleX"], s * b["scaleX"], -s * b["scaleY"], c * b["scaleY"], b["x"], b["y"])
        m = mul(matrix(b["parent"]), local) if b["parent"] else local
        world[name] = m
        return m

    for name in bones:
        matrix(name)
    return world, slots


def mul(a, b):
    """Affine matrices (a, b, c, d, e, f) meaning x' = a x + c y + e, y' = b x + d y + f."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def composite(doc, tracks, view, px):
    world, slots = pose(doc, tracks)
    skin = doc["skins"]["default"]
    flip_out = (px, 0, 0, -px, 0, 0)
    images = []
    for s in doc["slots"]:
        st = slots[s["name"]]
        if not st["attachment"] or st["color"][3] <= 0.001:
            continue
        att = skin[s["name"]][st["attachment"]]
        r = math.radians(att.get("rotation", 0))
        c, si = math.cos(r), math.sin(r)
        a_m = (c * att.get("scaleX", 1), si * att.get("scaleX", 1), -si * att.get("scaleY", 1), c * att.get("scaleY", 1),
               att.get("x", 0), att.get("y", 0))
        m = mul(mul(mul(flip_out, world[st["bone"]]), a_m), (1, 0, 0, -1, 0, 0))
        w, h = att["width"], att["height"]
        images.append('<image href="%s" x="%.4f" y="%.4f" width="%.4f" height="%.4f" preserveAspectRatio="none" '
                      'opacity="%.3f" transform="matrix(%s)"/>' % (
                          att["picture"], -w / 2, -h / 2, w, h, st["color"][3], " ".join("%.5f" % v for v in m)))
    x0, y0, x1, y1 = view
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%.2f %.2f %.2f %.2f">'
            '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="#FF00FF"/>%s</svg>' % (
                round((x1 - x0) * px), round((y1 - y0) * px), x0 * px, -y1 * px, (x1 - x0) * px, (y1 - y0) * px,
                x0 * px, -y1 * px, (x1 - x0) * px, (y1 - y0) * px, "".join(images)))


def parse_frame(spec):
    if spec == "setup":
        return []
    tracks = []
    for part in spec.split("+"):
        name, t = part.rsplit("@", 1)
        tracks.append((name, float(t)))
    return tracks


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("skeleton")
    ap.add_argument("frames", nargs="+")
    ap.add_argument("--scale", type=float, default=50, help="pixels per world unit")
    ap.add_argument("--view", type=float, nargs=4, default=[-9.6, -5.4, 9.6, 5.4])
    args = ap.parse_args()
    with open(args.skeleton) as fh:
        doc = json.loads(strip_comments(fh.read()))
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="frame-preview-")
    try:
        shutil.copytree(os.path.join(CONTENT, "art"), os.path.join(work, "art"))
        stem = os.path.splitext(os.path.basename(args.skeleton))[0]
        for i, spec in enumerate(args.frames):
            src = os.path.join(work, "frame_%d.svg" % i)
            with open(src, "w") as fh:
                fh.write(composite(doc, parse_frame(spec), args.view, args.scale))
            dst = os.path.join(args.out, "%s_%02d.png" % (stem, i))
            subprocess.run(["rsvg-convert", "-o", dst, src], check=True)
            print(dst, spec)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
