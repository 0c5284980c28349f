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


def effect(name, sprite, fields):
    """A short-lived particle effect drawn above the room."""
    f = {"Sprite": "art/effects/" + sprite, "SortingLayer": "Selection", "OrderInLayer": 30000}
    f.update(fields)
    return {"name": name, "components": [{"type": "ParticleEmitter", "fields": f}]}


FADE = {"ColorStart": [1, 1, 1, 1], "ColorEnd": [1, 1, 1, 0]}
EFFECTS = {
    "Puff": effect("Puff", "puff.svg", dict(FADE, Burst=10, Lifetime=0.7, LifetimeJitter=0.2, SpeedMin=0.6,
                   SpeedMax=1.6, SizeStart=0.5, SizeEnd=1.1, SpawnBox=[0.5, 0.4], Gravity=[0, 0.5])),
    "Star": effect("Star", "star.svg", dict(FADE, Burst=1, Lifetime=0.667, LifetimeJitter=0, SpeedMin=0.2,
                   SpeedMax=0.5, AngleMin=60, AngleMax=120, SizeStart=0.45, SizeEnd=0.25, SpinMin=-180, SpinMax=180)),
    "Ripple": effect("Ripple", "ripple.svg", dict(FADE, Burst=1, Lifetime=1.2, LifetimeJitter=0, SpeedMin=0,
                     SpeedMax=0, SizeStart=0.4, SizeEnd=1.6, SortingLayer="Objects", OrderInLayer=0)),
    "Sleep": effect("Sleep", "zzz.svg", dict(FADE, Burst=0, Rate=1.2, Loop=True, Lifetime=2.2, LifetimeJitter=0.2,
                    SpeedMin=0.35, SpeedMax=0.5, AngleMin=70, AngleMax=95, SizeStart=0.25, SizeEnd=0.55,
                    SpinMin=-20, SpinMax=20)),
    "Arrival": effect("Arrival", "sparkle.svg", dict(FADE, Burst=14, Lifetime=0.8, LifetimeJitter=0.25,
                      SpeedMin=1.0, SpeedMax=2.4, SizeStart=0.35, SizeEnd=0.1, SpinMin=-90, SpinMax=90,
                      SpawnBox=[0.6, 1.2])),
}
# Effects by index, as the game spawns them: 2 ripple, 4 puff, 5 sleep, 6 arrival, 7 star.
RUN_TIME_EFFECTS = [None, None, "Effects/Ripple", None, "Effects/Puff", "Effects/Sleep", "Effects/Arrival",
                    "Effects/Star"]


def exit_door(name, at, size, scene):
    """An exit: the doorway drawn in the backdrop, touchable; a tap goes to `scene`."""
    return {
        "name": name,
        "layer": "Selection",
        "position": [at[0], at[1], DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 0}}},
            {"type": "LayerControl"},
            {"type": "TouchControl"},
            {"type": "BoxCollider2D", "fields": {"Size": list(size)}},
            {"type": "TransitSceneOnTouch", "fields": {"SceneIndex": scene}},
        ],
    }


def layout_exits(room):
    layout = json.load(open(os.path.join(CONTENT, "art", room, "layout.json"), encoding="utf-8"))
    return [exit_door("Exit " + e["name"], (e["x"], e["centreY"]), (e["width"], e["height"]), e["scene"])
            for e in layout.get("exits", [])]


def room_services():
    return {"name": "Room", "components": [
        {"type": "InputManager"},
        {"type": "MavuObjectsLoader"},
        {"type": "GlobalParameter", "fields": {"RunTimeEffects": RUN_TIME_EFFECTS}},
    ]}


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
    doors = [exit_door("Exit " + d["name"], (d["x"], d["centreY"]), (d["width"], d["height"]), d["scene"])
             for d in layout["doors"]]
    return {"nodes": [room_services(), back, bell, lamp] + doors}


def dwarf_house():
    _, back = backdrop("dwarfhouse")
    return {"nodes": [room_services(), back]}


def witch_house():
    _, back = backdrop("witchhouse")
    return {"nodes": [room_services(), back] + layout_exits("witchhouse")}


def write_json(relative, value):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def write(index, scene):
    path = os.path.join(CONTENT, "scenes", f"{index}.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    for name, template in EFFECTS.items():
        write_json(f"Effects/{name}.json", template)
    write(1, long_scene())
    write(2, dwarf_house())
    write(3, witch_house())
