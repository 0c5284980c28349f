#!/usr/bin/env python3
"""Writes the room scenes (content/scenes/<index>.json) from the art layouts.

    python3 tools/scenes/build_scenes.py            # from the repository root

Each room's backdrop comes from content/art/<room>/layout.json (pieces on the Background
layer, in band order); the room's services and its fixed touchable things are added here.
Deterministic: the same layouts give the same files.
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
PIXELS_PER_UNIT = 100.0
DEPTH = 50  # the z of every interactive object


def svg_size(path):
    """The picture's size in world units, from its width and height attributes."""
    with open(path, encoding="utf-8") as f:
        head = f.read(2000)
    w = re.search(r'width="([0-9.]+)', head)
    h = re.search(r'height="([0-9.]+)', head)
    return float(w.group(1)) / PIXELS_PER_UNIT, float(h.group(1)) / PIXELS_PER_UNIT


def backdrop(room):
    folder = os.path.join("art", room)
    layout = json.load(open(os.path.join(CONTENT, folder, "layout.json"), encoding="utf-8"))
    children = []
    for piece in layout["pieces"]:
        sprite = folder + "/" + piece["file"]
        w, h = svg_size(os.path.join(CONTENT, sprite))
        node = {
            "name": os.path.splitext(piece["file"])[0],
            "position": [round(piece["x"], 4), round(piece["y"], 4), DEPTH + 10],
            "components": [{"type": "SpriteRenderer", "fields": {
                "Sprite": sprite, "SortingLayer": "Background", "OrderInLayer": piece["order"]}}],
        }
        scale = [round(piece["width"] / w, 4), round(piece["height"] / h, 4)]
        if scale != [1.0, 1.0]:
            node["scale"] = scale
        children.append(node)
    return layout, {"name": "Backdrop", "children": children}


def touchable(name, sprite, at, size, components, bottom_y):
    """A fixed touchable thing with the standard layout: its modules on the root, the foot
    ("Bottom") with the finder, a box collider on the picking layer."""
    return {
        "name": name,
        "layer": "Selection",
        "position": [at[0], at[1], DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 0}}},
            {"type": "LayerControl"},
            {"type": "TouchControl"},
            {"type": "SpriteRenderer", "fields": {"Sprite": sprite, "SortingLayer": "Objects"}},
            {"type": "BoxCollider2D", "fields": {"Size": list(size)}},
        ] + components,
        "children": [{
            "name": "Bottom",
            "position": [0, bottom_y],
            "components": [{"type": "FindControl"},
                           {"type": "BoxCollider2D", "fields": {"Size": list(size), "Offset": [0, -bottom_y]}}],
        }],
    }


def room_services():
    return {"name": "Room", "components": [{"type": "InputManager"}, {"type": "MavuObjectsLoader"}]}


def long_scene():
    layout, back = backdrop("longscene")
    market = next(p for p in layout["places"] if "market" in p["name"])
    x = market["cameraX"] if "cameraX" in market else market["x"]
    bell = touchable("Bell", "art/props/bell.svg", (round(x - 3.0, 3), 2.6), (0.9, 1.0),
                     [{"type": "SwapSpriteControl", "fields": {"SwapSprite": "art/props/bell.svg", "SFXindex": 77}}],
                     -0.45)
    lamp = touchable("Lamp", "art/props/lamp_off.svg", (round(x + 3.0, 3), 1.3), (1.1, 1.3),
                     [{"type": "SwapSpriteControl", "fields": {"SwapSprite": "art/props/lamp_on.svg", "SFXindex": 42}}],
                     -0.7)
    return {"nodes": [room_services(), back, bell, lamp]}


def write(index, scene):
    path = os.path.join(CONTENT, "scenes", f"{index}.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    write(1, long_scene())
