#!/usr/bin/env python3
"""Pictures and descriptions of the props that dress characters, drawn from the same outfit
pieces as the skeletons, so that a garment looks like what it puts on.

    python3 tools/characters/cloth_props.py [CONTENT_DIR]

Writes, under content/:
- Cloth/yifu<n>.svg (folded) and clothhang/yifu<n>.svg (spread out, hanging) for the human
  outfits 1..40; AirenCloth/aiyifu<n>.svg and AirenClothHang/aiyifu<n>.svg for the dwarf
  outfits 1..6;
- art/props/worn/ pictures of the worn props of the dwarf house: two hats, a face mask and
  a glove, each the picture the skeleton shows when it is worn;
- Prefabs2/descriptions/clothes.json, the description file of all these props (template
  numbers from 46 up, the dwarf house's block);
- ClothPrefabs/<n>.json and AirenClothPrefabs/<n>.json, one per outfit: the template a taken-off
  outfit is made from, an instance of that outfit's prop template. These need the numbers
  `taletown-author prop make content/Prefabs2/descriptions/clothes.json` gives, so run this
  script, then prop make, then this script again (every step gives the same files again).

The worn props are named by the numbers the worn-prop rules look for: "840" (a hat shown as
"maozi1"), "615" (the pointy hat "maozi30"), "758" (the face mask), "622" (glove 1).
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import accessories as acc  # noqa: E402
import bodies  # noqa: E402
import dwarf  # noqa: E402
import editor_items as ed  # noqa: E402
import human  # noqa: E402
from frames import DWARF, HUMAN  # noqa: E402
from paint import P, Pic, darken, fmt, lighten  # noqa: E402
from people import OUTFITS  # noqa: E402

HUMAN_OUTFITS = range(1, 41)
DWARF_OUTFITS = range(1, len(dwarf.OUTFITS))
FIRST_PREFAB = 46
SLEEVE_SPREAD = 38.0  # degrees from hanging straight down, for a garment laid out flat

WORN_PROPS = [
    # name, picture, how it is drawn
    ("hat_840", "hat_840", lambda: ed.HATS[0](HUMAN)),
    ("hat_615", "hat_615", lambda: ed.ROOM_HATS["maozi30"](HUMAN)),
    ("mask_758", "mask_758", lambda: acc.facial(HUMAN)),
    ("glove_622", "glove_622", lambda: bodies.glove(DWARF, 1, dwarf.GLOVES[0])),
]


def placed(dst, src, at):
    """Draws `src` (drawn in its own part space) into `dst`, turned and moved by at = (x, y, deg)."""
    if src.empty():
        return
    x, y, deg = at
    px, py = P(x, y)
    dst.items.append('<g transform="translate(%s %s) rotate(%s)">%s</g>' % (fmt(px), fmt(py), fmt(-deg), "".join(src.items)))
    dst.defs.update(src.defs)
    c, s = math.cos(math.radians(-deg)), math.sin(math.radians(-deg))
    x0, y0, x1, y1 = src.box
    corners = [(px + c * u - s * v, py + s * u + c * v) for u in (x0, x1) for v in (y0, y1)]
    dst._grow(corners, 0)


def spread(f, top, sleeves, legs, cape=None):
    """The garment as it hangs: the cape behind, the trousers below, the top with its sleeves
    spread out."""
    pic = Pic("spread")
    if cape is not None:
        pic.add(cape)
    for side, leg in legs:
        placed(pic, leg, f.leg_at(side))
    for side, sleeve in sleeves:
        x, y, _ = f.arm_at(side)
        placed(pic, sleeve, (x, y, side * SLEEVE_SPREAD))
    pic.add(top)
    return pic


def folded(f, top_color, second=None, trim=None, under=None):
    """A neatly folded garment: a soft block in the top's colour with its fold and collar, lying
    on the folded trousers (`under`) when there are any."""
    pic = Pic("folded")
    w, h = 0.78, 0.3
    if under:
        pic.shape([(-w / 2 - 0.02, -0.14), (w / 2 + 0.02, -0.14), (w / 2 + 0.02, -0.02), (-w / 2 - 0.02, -0.02)],
                  pic.soft(under), smooth=False)
        pic.line([(-w / 2 + 0.08, -0.08), (w / 2 - 0.08, -0.08)], darken(under, 0.18), 2.5)
    body = [(-w / 2, 0.0), (w / 2, 0.0), (w / 2, h), (-w / 2, h)]
    pic.shape(body, pic.soft(top_color), smooth=False)
    # the folded-in sleeves and the collar on top
    pic.line([(-w / 2 + 0.14, 0.03), (-w / 2 + 0.14, h - 0.03)], darken(top_color, 0.2), 2.5)
    pic.line([(w / 2 - 0.14, 0.03), (w / 2 - 0.14, h - 0.03)], darken(top_color, 0.2), 2.5)
    collar = second or trim or lighten(top_color, 0.45)
    pic.shape([(-0.14, h), (0.0, h - 0.12), (0.14, h), (0.08, h + 0.03), (0.0, h - 0.04), (-0.08, h + 0.03)],
              pic.soft(collar), width=3)
    if trim:
        pic.line([(-w / 2 + 0.02, 0.05), (w / 2 - 0.02, 0.05)], trim, 5)
    return pic


def human_outfit(n):
    o = OUTFITS[n]
    pieces = human.outfit_pieces(HUMAN, o)
    top = next(p for pre, _, p in pieces if pre == "yifu")
    sleeves = [(side, p) for pre, side, p in pieces if pre.endswith("xiuzi")]
    legs = [(side, p) for pre, side, p in pieces if pre.endswith("kuzi")]
    cape = next((p for pre, _, p in pieces if pre == "pifeng"), None)
    under = o["legs"]["color"] if o.get("legs") else None
    t = o["top"]
    return (spread(HUMAN, top, sleeves, legs, cape),
            folded(HUMAN, t["color"], t.get("collar") or t.get("second"), t.get("belt"), under))


def dwarf_outfit(n):
    tunic, trim, trousers, _, _ = dwarf.OUTFITS[n]
    f = DWARF
    top = bodies.top(f, {"style": "tunic", "color": tunic, "belt": "#6A4A2E", "second": trim})
    sleeves = [(side, bodies.sleeve(f, side, {"length": "long", "color": tunic, "cuff": trim})) for side in (-1, 1)]
    legs = [(side, bodies.trouser(f, side, {"color": trousers})) for side in (-1, 1)]
    return spread(f, top, sleeves, legs), folded(f, tunic, trim, "#6A4A2E", trousers)


def foot(pic):
    """Where a picture stands: just above the bottom of its box, below its centre."""
    return round(-pic.rect()[3] / 2 + 0.03, 3)


def write(content, path, text):
    full = os.path.join(content, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as fh:
        fh.write(text)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    objects = []
    outfits = [(n, False) for n in HUMAN_OUTFITS] + [(n, True) for n in DWARF_OUTFITS]
    for n, is_dwarf in outfits:
        hanging, lying = dwarf_outfit(n) if is_dwarf else human_outfit(n)
        fold = ("AirenCloth/aiyifu%d.svg" if is_dwarf else "Cloth/yifu%d.svg") % n
        hang = ("AirenClothHang/aiyifu%d.svg" if is_dwarf else "clothhang/yifu%d.svg") % n
        write(content, fold, lying.svg_text())
        write(content, hang, hanging.svg_text())
        find = {"IsCloth": True, "IsHang": True}
        if is_dwarf:
            find["FindKey"] = "airen"
        objects.append({"name": ("dwarf_cloth_%d" if is_dwarf else "cloth_%d") % n, "sprite": fold, "foot": foot(lying),
                        "find": find,
                        "modules": [{"type": "ClothControl", "fields": {"ClothIndex": n}}]})
    for name, picture, draw in WORN_PROPS:
        path = "art/props/worn/%s.svg" % picture
        pic = draw()
        write(content, path, pic.svg_text())
        entry = {"name": name, "sprite": path, "foot": foot(pic)}
        if name.startswith("hat"):
            entry["find"] = {"FindKey": "head", "IsHang": True}
        elif name.startswith("mask"):
            entry["find"] = {"FindKey": "head"}
        else:
            entry["find"] = {"FindKey": "glove"}
        objects.append(entry)
    description = {
        "note": "Clothes, hats, the face mask and the glove of the dwarf house; made by tools/characters/cloth_props.py "
                "(do not edit by hand). Cloth props dress the character they are dropped on; worn props go on the "
                "head or a dwarf's hand and are shown by the skeleton.",
        "firstPrefabID": FIRST_PREFAB,
        "objects": objects,
    }
    write(content, "Prefabs2/descriptions/clothes.json", json.dumps(description, indent=1) + "\n")

    ids_file = os.path.join(content, "Prefabs2", "ids.json")
    ids = json.load(open(ids_file))["objects"] if os.path.exists(ids_file) else {}
    missing = []
    for n, is_dwarf in outfits:
        name = ("dwarf_cloth_%d" if is_dwarf else "cloth_%d") % n
        if name not in ids:
            missing.append(name)
            continue
        folder = "AirenClothPrefabs" if is_dwarf else "ClothPrefabs"
        write(content, "%s/%d.json" % (folder, n),
              "// The prop an outfit becomes when it is taken off. Made by tools/characters/cloth_props.py.\n"
              + json.dumps({"template": "Prefabs2/%d" % ids[name]["PrefabID"], "name": name}) + "\n")
    if missing:
        print("run taletown-author prop make content/Prefabs2/descriptions/clothes.json, then this script again: "
              "%d outfits have no template number yet" % len(missing))
    print("%d cloth props, %d worn props" % (len(outfits), len(WORN_PROPS)))


if __name__ == "__main__":
    main()
