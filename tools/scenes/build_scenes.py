#!/usr/bin/env python3
"""Writes the room scenes (content/scenes/<index>.json) from the art layouts.

    python3 tools/scenes/build_scenes.py            # from the repository root

Each room's backdrop comes from content/art/<room>/layout.json (pieces on the Background
layer, in band order); the room's services and its fixed touchable things are added here.
Deterministic: the same layouts give the same files.
"""
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hanging_basket  # noqa: E402
import kitchen_corner  # noqa: E402
import room_finds  # noqa: E402
import street_sky  # noqa: E402
import street_monkey  # noqa: E402
import street_well  # noqa: E402
import witch_sweets  # noqa: E402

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


def fixed_thing(name, at, components, children, object_id=None):
    """A thing of the room's fixed layout on the picking layer, its modules on the root; saved
    objects refer to it by `object_id` when something sits on it."""
    record = {"PrefabID": 0} if object_id is None else {"ObjectID": object_id, "PrefabID": 0}
    return {
        "name": name,
        "layer": "Selection",
        "position": [at[0], at[1], DEPTH],
        "components": [{"type": "MavuObject", "fields": {"MavuSave": record}}] + components,
        "children": list(children),
    }


def touchable(name, sprite, at, size, components, bottom_y):
    """A fixed touchable thing with the standard layout: its modules on the root, the foot
    ("Bottom") with the finder, a box collider on the picking layer."""
    return fixed_thing(name, at, [
        {"type": "LayerControl"},
        {"type": "TouchControl"},
        {"type": "SpriteRenderer", "fields": {"Sprite": sprite, "SortingLayer": "Objects"}},
        {"type": "BoxCollider2D", "fields": {"Size": list(size)}},
    ] + components, [{
        "name": "Bottom",
        "position": [0, bottom_y],
        "components": [{"type": "FindControl"},
                       {"type": "BoxCollider2D", "fields": {"Size": list(size), "Offset": [0, -bottom_y]}}],
    }])


def skeleton_toy(name, skeleton, at, size, components, order=20, children=()):
    """A fixed touchable thing drawn by a skeleton (art/props/small/<skeleton>.json), its root at
    its foot: a box collider of `size` above it on the picking layer."""
    return fixed_thing(name, at, [
        {"type": "TouchControl"},
        {"type": "SkeletonRenderer", "fields": {"SkeletonDataPath": "art/props/small/%s.json" % skeleton,
                                                "StartingAnimation": "", "OrderInLayer": order}},
        {"type": "BoxCollider2D", "fields": {"Size": list(size), "Offset": [0, size[1] / 2]}},
    ] + components, children)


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
    # The ring on the water around a floater's foot; the water sizes it to the floater.
    "Ripple": {"name": "Ripple", "components": [{"type": "SpriteRenderer", "fields": {
        "Sprite": "art/effects/ripple.svg", "SortingLayer": "Objects", "Mode": "Sliced", "Size": [11, 1.92]}}]},
    "Sleep": effect("Sleep", "zzz.svg", dict(FADE, Burst=0, Rate=1.2, Loop=True, Lifetime=2.2, LifetimeJitter=0.2,
                    SpeedMin=0.35, SpeedMax=0.5, AngleMin=70, AngleMax=95, SizeStart=0.25, SizeEnd=0.55,
                    SpinMin=-20, SpinMax=20)),
    "Arrival": effect("Arrival", "sparkle.svg", dict(FADE, Burst=14, Lifetime=0.8, LifetimeJitter=0.25,
                      SpeedMin=1.0, SpeedMax=2.4, SizeStart=0.35, SizeEnd=0.1, SpinMin=-90, SpinMax=90,
                      SpawnBox=[0.6, 1.2])),
    "Crumbs": effect("Crumbs", "crumb.svg", dict(FADE, Burst=6, Lifetime=0.6, LifetimeJitter=0.15, SpeedMin=0.8,
                     SpeedMax=1.8, AngleMin=200, AngleMax=340, SizeStart=0.16, SizeEnd=0.1, SpinMin=-240,
                     SpinMax=240, Gravity=[0, -6], SpawnBox=[0.3, 0.1])),
}
# Effects by index, as the game spawns them: 2 ripple, 4 puff, 5 sleep, 6 arrival, 7 star, 8 crumbs.
RUN_TIME_EFFECTS = [None, None, "Effects/Ripple", None, "Effects/Puff", "Effects/Sleep", "Effects/Arrival",
                    "Effects/Star", "Effects/Crumbs"]


# What moves by itself in each room, so no screenful is ever still: looping particle emitters on
# the backdrop's layer (smoke, steam, sparks, spray, leaves, birds), by name, position, picture,
# and their emitter fields. Indoors they rise from fixed furniture, so they are drawn over it, on
# the layer of what is carried.
def emitter(name, at, sprite, order, fields, layer="Background"):
    f = {"Sprite": "art/effects/" + sprite, "SortingLayer": layer, "OrderInLayer": order,
         "Burst": 0, "Loop": True}
    f.update(fields)
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3), DEPTH + 5],
            "components": [{"type": "ParticleEmitter", "fields": f}]}


def smoke(name, at, order, layer="Background"):
    return emitter(name, at, "puff.svg", order, layer=layer, fields=dict(
        Rate=1.4, Lifetime=3.0, LifetimeJitter=0.5, SpeedMin=0.35, SpeedMax=0.6, AngleMin=75, AngleMax=100,
        SizeStart=0.35, SizeEnd=1.2, Gravity=[0.12, 0], ColorStart=[1, 1, 1, 0.8], ColorEnd=[1, 1, 1, 0]))


def sparks(name, at, order, colour, layer="Background"):
    return emitter(name, at, "sparkle.svg", order, layer=layer, fields=dict(
        Rate=5, Lifetime=0.9, LifetimeJitter=0.3, SpeedMin=0.4, SpeedMax=0.9, AngleMin=70, AngleMax=110,
        SizeStart=0.16, SizeEnd=0.04, SpinMin=-90, SpinMax=90, SpawnBox=[0.6, 0.1],
        ColorStart=colour + [1], ColorEnd=colour + [0]))


def bubbles(name, at, order, colour, layer="Background"):
    return emitter(name, at, "puff.svg", order, layer=layer, fields=dict(
        Rate=3, Lifetime=1.1, LifetimeJitter=0.3, SpeedMin=0.3, SpeedMax=0.6, AngleMin=80, AngleMax=100,
        SizeStart=0.22, SizeEnd=0.4, SpawnBox=[0.8, 0.1], ColorStart=colour + [1], ColorEnd=colour + [0]))


def street_ambience(layout):
    nodes = [smoke(f"Chimney smoke {k}", (c["x"], c["y"] + 0.15), 150) for k, c in enumerate(layout["chimneys"])]
    nodes += [smoke("Witch chimney smoke", (-195.25, 10.2), 250),
             bubbles("Street cauldron bubbles", (-188.65, 6.5), 250, [0.72, 0.9, 0.45]),
             smoke("Dwarf chimney smoke", (93.9, 10.1), 250),
             # the fountain's spray over its top basin and the rings in its pool
             emitter("Fountain spray", (23.8, 6.7), "puff.svg", 350, dict(
                 Rate=16, Lifetime=0.8, LifetimeJitter=0.2, SpeedMin=1.4, SpeedMax=2.2, AngleMin=50, AngleMax=130,
                 Gravity=[0, -5], SizeStart=0.22, SizeEnd=0.12, ColorStart=[0.75, 0.9, 1, 1],
                 ColorEnd=[0.75, 0.9, 1, 0.2])),
             emitter("Fountain rings", (23.8, 4.25), "ripple.svg", 350, dict(
                 Rate=1.2, Lifetime=1.4, LifetimeJitter=0.2, SpeedMin=0, SpeedMax=0, SizeStart=0.3, SizeEnd=1.1,
                 SpawnBox=[2.6, 0.1], ColorStart=[1, 1, 1, 0.9], ColorEnd=[1, 1, 1, 0]))]
    # Leaves drifting down and birds crossing the sky, all along the street.
    for k, x in enumerate(range(-204, 205, 24)):
        nodes.append(emitter(f"Leaves {k}", (x, 8.2), "leaf.svg", 450, dict(
            Rate=0.8, Lifetime=9, LifetimeJitter=1, SpeedMin=0.3, SpeedMax=0.6, AngleMin=230, AngleMax=310,
            SizeStart=0.4, SizeEnd=0.36, SpinMin=-80, SpinMax=80, SpawnBox=[24, 0.6], Gravity=[0.05, -0.02],
            ColorStart=[1, 1, 1, 1], ColorEnd=[1, 1, 1, 0])))
    for k, x in enumerate(range(-200, 201, 50)):
        nodes.append(emitter(f"Birds {k}", (x, 9.0), "bird.svg", 50, dict(
            Rate=0.25, Lifetime=14, LifetimeJitter=2, SpeedMin=1.4, SpeedMax=2.2, AngleMin=-4, AngleMax=6,
            SizeStart=0.45, SizeEnd=0.45, SpawnBox=[30, 1.6], ColorStart=[1, 1, 1, 1], ColorEnd=[1, 1, 1, 1])))
    return {"name": "Ambience", "components": [{"type": "RoomAmbience"}], "children": nodes}


def dwarf_house_ambience():
    return {"name": "Ambience", "components": [{"type": "RoomAmbience"}], "children": [
        sparks("Hearth sparks", (-35.0, 4.5), 0, [1, 0.7, 0.3], "Selection"),
        sparks("Fireplace sparks", (20.5, 4.2), 0, [1, 0.7, 0.3], "Selection")]}


def witch_house_ambience():
    return {"name": "Ambience", "components": [{"type": "RoomAmbience"}], "children": [
        bubbles("Cauldron bubbles", (-20.0, 5.25), 0, [0.62, 0.88, 0.5], "Selection"),
        smoke("Cauldron steam", (-20.0, 5.6), 0, "Selection")]}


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
    # The shop bell hangs under the bread stall's awning; the lamp stands on the flower stall's
    # counter (not on the cobbles, where they looked dropped).
    bell = touchable("Bell", "art/props/bell.svg", (29.9, 6.6), (0.9, 1.0),
                     [{"type": "SwapSpriteControl", "fields": {"SwapSprite": "art/props/bell.svg", "SFXindex": 77}}],
                     -0.45)
    lamp = touchable("Lamp", "art/props/lamp_off.svg", (58.75, round(4.93 + 0.7, 3)), (1.1, 1.3),
                     [{"type": "SwapSpriteControl", "fields": {"SwapSprite": "art/props/lamp_on.svg", "SFXindex": 42}}],
                     -0.7)
    doors = [exit_door("Exit " + d["name"], (d["x"], d["centreY"]), (d["width"], d["height"]), d["scene"])
             for d in layout["doors"]]
    machines = read_json("art/machines/layout.json")
    services = room_services()
    # The island's sun turns the street's light between these; the music wheel throws these notes.
    services["components"][2]["fields"].update({"LightColor_Day": street_sky.DAY, "LightColor_Night": street_sky.NIGHT,
                                                "MusicSymbols": machines["notes"]})
    return {"nodes": [services, back, street_ambience(layout), bell, lamp, playground_lever()] +
            claw_machine(machines["claw_machine"], 184.6, BACK_FOOT) + music_wheel(machines["music_wheel"], 194.2, BACK_FOOT) +
            street_furniture(layout) + sliding_puzzle() + street_sky.nodes() + doors}


# Where the machines at the street's far end stand: against the back of the ground.
BACK_FOOT = 3.0
# A prize of the claw machine, each as likely.
CLAW_PRIZES = ("plush_bear", "plush_bunny", "plush_star")


def foot_order(foot):
    """The order in layer a movable thing standing at `foot` is drawn with."""
    return -int(foot * 1000)


def plain_sprite(name, sprite, at, order):
    return {"name": name, "position": [round(at[0], 4), round(at[1], 4), DEPTH],
            "components": [{"type": "SpriteRenderer", "fields": {"Sprite": sprite, "SortingLayer": "Objects",
                                                                 "OrderInLayer": order}}]}


def claw_machine(machine, x, foot):
    """The claw machine with its foot at (x, foot): the cabinet, the carriage with its claw and
    its hint, the glass over them, the button and the chute the prizes come out of. The carriage
    and the button only answer the finger; neither is ever picked up."""
    def at(point):
        return (x + point[0], foot + point[1])
    ids = read_json("Prefabs2/ids.json")["objects"]
    carriage_at = at(machine["carriage"])
    carriage = touchable("Claw carriage", "art/machines/claw_carriage.svg", carriage_at, machine["carriageSize"], [
        {"type": "ClawControl", "fields": {
            "DragRange": machine["dragRange"], "Claw": "Claw carriage/Claw", "GiftSpawnPos": "Claw chute",
            "GiftPool": ["Prefabs2/%d" % ids[name]["PrefabID"] for name in CLAW_PRIZES],
            "DetachOnClick": "Claw carriage/Hint"}}], round(foot - carriage_at[1], 4))
    # The claw hangs behind the carriage, the hint in front of it.
    for name, sprite, point, order in (("Claw", "claw.svg", machine["claw"], -2), ("Hint", "claw_hint.svg", machine["hint"], 1)):
        carriage["children"].append({"name": name, "position": [0, round(point[1] - machine["carriage"][1], 4), 0],
                                     "components": [{"type": "SpriteRenderer", "fields": {
                                         "Sprite": "art/machines/" + sprite, "SortingLayer": "Objects", "OrderInLayer": order}}]})
    button_at = at(machine["button"])
    button = touchable("Claw button", "art/machines/claw_button.svg", button_at, machine["buttonSize"], [
        {"type": "AutoRunInvoker", "fields": {"ClawControl": "Claw carriage:ClawControl",
                                              "PressedSprite": "art/machines/claw_button_pressed.svg"}}],
                       round(foot - button_at[1], 4))
    for node in (carriage, button):
        next(c for c in node["components"] if c["type"] == "TouchControl")["fields"] = {"CallbackOnly": True}
    chute = at(machine["prizeOut"])
    return [plain_sprite("Claw machine", machine["cabinet"], at(machine["cabinetMiddle"]), foot_order(foot) - 10),
            carriage, plain_sprite("Claw glass", machine["glass"], at(machine["glassMiddle"]), foot_order(foot) + 5), button,
            {"name": "Claw chute", "position": [round(chute[0], 4), round(chute[1], 4), DEPTH]}]


def music_wheel(wheel, x, foot):
    """The music wheel on its post with its foot at (x, foot): it turns and throws notes while
    the music plays; a tap holds both. It turns about its hub, where its foot is too, so that
    turning never changes the order it is drawn in."""
    hub = (x, foot + wheel["hub"][1])
    node = touchable("Music wheel", wheel["wheel"], hub, wheel["size"], [
        {"type": "WheelControl", "fields": {"PauseBGM": True}}], 0)
    next(c for c in node["components"] if c["type"] == "TouchControl")["fields"] = {"CallbackOnly": True}
    return [plain_sprite("Music wheel post", wheel["post"], (x, foot + wheel["postMiddle"][1]), foot_order(hub[1]) - 10),
            node]


# The playground's sliding puzzle: cell (0, 0) at the top left, cells 0.695 apart, tiles in the
# muddle every visit starts from (-1 the gap). Solved, it unlocks the treasure chest below it.
PUZZLE_CORNER = (167.595, 8.83)
PUZZLE_PITCH = 0.695
PUZZLE_START = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 12, 13, 11, -1]


def sliding_puzzle():
    x0, y0 = PUZZLE_CORNER
    middle = (round(x0 + 1.5 * PUZZLE_PITCH, 4), round(y0 - 1.5 * PUZZLE_PITCH, 4))
    art = "art/props/puzzle/"
    star = {"type": "ParticleEmitter", "fields": {
        "Sprite": "art/effects/star.svg", "SortingLayer": "Selection", "OrderInLayer": 30000, "PlayOnStart": False,
        "Loop": True, "Rate": 30, "Lifetime": 0.8, "SpeedMin": 0.2, "SpeedMax": 0.8, "AngleMin": 0, "AngleMax": 360,
        "SizeStart": 0.5, "SizeEnd": 0.1, "ColorStart": [1, 1, 1, 1], "ColorEnd": [1, 1, 1, 0]}}
    nodes = [{"name": "Puzzle", "position": [x0, y0, DEPTH], "components": [{"type": "PuzzleSolver", "fields": {
                 "UpperLeftCorner": [x0, y0, DEPTH], "offset": PUZZLE_PITCH,
                 "ControlObjects": ["Puzzle chest"], "Bases": ["Puzzle stars"], "StarEffect": "Puzzle/Star:ParticleEmitter"}}],
              "children": [{"name": "Star", "active": False, "components": [star]}]},
             {"name": "Puzzle board", "position": [middle[0], middle[1], DEPTH], "components": [
                 {"type": "SpriteRenderer", "fields": {"Sprite": art + "board.svg", "SortingLayer": "Objects",
                                                       "OrderInLayer": -30000}}]}]
    for cell, tile in enumerate(PUZZLE_START):
        if tile < 0:
            continue
        at = (round(x0 + (cell % 4) * PUZZLE_PITCH, 4), round(y0 - (cell // 4) * PUZZLE_PITCH, 4))
        node = touchable("Puzzle tile %d" % tile, art + "tile_%d.svg" % tile, at, (0.66, 0.66),
                         [{"type": "PuzzleCallback", "fields": {"Index": tile}}], -0.33)
        node["components"][3]["fields"]["OrderInLayer"] = -8990
        nodes.append(node)
    nodes.append(touchable("Puzzle chest", art + "chest_closed.svg", (169.6, 3.1), (1.2, 1.2),
                           [{"type": "SwapSpriteControl", "fields": {"SwapSprite": art + "chest_open.svg", "SFXindex": 68}}],
                           -0.55))
    nodes.append({"name": "Puzzle stars", "position": [169.6, 4.4, DEPTH], "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": art + "stars.svg", "SortingLayer": "Objects"}}]})
    return nodes


def playground_lever():
    """The playground's lever behind the sandpit: dragged around its hub it turns, within limits;
    only its own module handles the finger, so it is never picked up."""
    lever = touchable("Lever", "art/rides/lever.svg", (167.6, 3.6), (0.7, 3.0),
                      [{"type": "DragRotateControl", "fields": {"MinAngle": -40, "MaxAngle": 40}}], -1.5)
    next(c for c in lever["components"] if c["type"] == "TouchControl")["fields"] = {"CallbackOnly": True}
    return lever


def built_ride(name, x, foot, object_id, module, points_field):
    """A ride of content/art/rides/layout.json with its foot at (x, foot): its picture, its base
    and its points (a node named `points_field` the ride's module `module` follows)."""
    ride = read_json("art/rides/layout.json")[name]
    points = [{"name": str(k), "position": [p[0], p[1], 0], "rotation": p[2]} for k, p in enumerate(ride["points"])]
    fields = dict(module["fields"], **{points_field: f"{name}/{points_field}"})
    return {
        "name": name,
        "position": [x, round(foot - ride["foot"], 4), DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
            {"type": "LayerControl"},
            {"type": "SpriteRenderer", "fields": {"Sprite": ride["sprite"], "SortingLayer": "Objects"}},
            {"type": module["type"], "fields": fields},
        ],
        "children": [
            {"name": "Bottom", "position": [0, ride["foot"], 0]},
            {"name": "Base", "layer": "Base", "position": ride["base"]["at"] + [0],
             # Its riders are drawn over it, wherever they are on it.
             "components": [{"type": "BaseControl", "fields": {"SnapWithProp": True, "SnapWithHuman": True,
                                                              "IgnoreLimit": True, "BaseID": object_id * 100 + 1,
                                                              "MyBaseAttributes": {"InheirtLayer": True}}},
                            {"type": "BoxCollider2D", "fields": {"Size": ride["base"]["size"]}}]},
            {"name": points_field, "children": points},
        ],
    }


# Surfaces drawn in the street's backdrop (tools/art/street_scenery.py): the fronts of the market
# stalls' counters, the fountain's rim and the two log benches. Name, ObjectID, x range and the
# line things stand on; what is let go over one stands on its line.
STREET_LEDGES = [
    ("fruit_counter", 1011, 14.2, 17.8, 4.93),
    ("bread_counter", 1012, 29.8, 33.4, 4.93),
    ("flower_counter", 1013, 55.6, 59.2, 4.93),
    ("fountain_rim", 1014, 21.2, 26.4, 4.30),
    ("pond_log", 1015, -40.4, -37.6, 4.30),
    ("forest_log", 1016, 121.2, 124.4, 4.30),
]


def street_furniture(layout):
    """The street's surfaces and props, place by place along the navigation targets."""
    room = Furnisher("Prefabs2/descriptions/longscene.json")
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/garden.json")["objects"]})
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/rides.json")["objects"]})
    floor = layout["floor"]
    x0, x1 = layout["xRange"]
    pond = layout["pond"]
    depth = floor["standTo"] - floor["standFrom"]
    # The street: props and characters stand where they are let go within the band; the pond's
    # water is no floor, only its front bank and the jetty are. Their feet far back, so that
    # everything standing on them is in front of them.
    for name, object_id, a, b in (("Floor", 1001, x0, pond["x0"]), ("Floor_east", 1002, pond["x1"], x1)):
        room.surface(fixed_surface(name, object_id, a, b, floor["standTo"], depth, 0, {"SnapWithHuman": True},
                                   foot=50))
    bank = pond["waterFront"] - 0.05
    room.surface(fixed_surface("Pond_bank", 1003, pond["x0"], pond["x1"], bank, bank - floor["standFrom"], 0,
                               {"SnapWithHuman": True}, foot=50))
    # The pond's water: what is let go over it floats and bobs where it is put.
    room.surface(fixed_surface("Pond_water", 1006, pond["x0"], pond["x1"], pond["waterBack"] - 0.1,
                               pond["waterBack"] - pond["waterFront"] - 0.2, 0, {"SnapWithHuman": True}, foot=50,
                               modules=[{"type": "FloatControl", "fields": {"FloatSpeed": 180, "frequency": 0.07}}]))
    room.surface(fixed_surface("Jetty", 1004, -53.75, -52.25, 2.05, 1.1, 0, {"SnapWithHuman": True}))
    # The garden's vegetable bed: what is let go in it stays where it is put, like planting.
    room.surface(fixed_surface("Garden_bed", 1005, -177.7, -161.3, 2.9, 0.8, 0, {"SnapWithHuman": False}))
    for name, object_id, a, b, line in STREET_LEDGES:
        room.surface(fixed_surface(name, object_id, a, b, line, 0.25, 0.9,
                                   {"PropVerticalSnapType": "PointSnap", "IgnoreLimit": False, "SnapLimit": 6}))

    # The witch's house: a stump by the door with a pumpkin, another by the cauldron.
    room.put("witch_stump", "stump", 1101, -198.6, 2.2, on="Floor")
    room.put("witch_pumpkin", "pumpkin", 1102, on="witch_stump", base="top")
    room.put("cauldron_pumpkin", "pumpkin", 1103, -188.4, 1.3, on="Floor")
    room.put("witch_toadstool", "toadstool", 1104, -201.6, 0.9, on="Floor")
    # The garden: pots on the potting bench, a wheelbarrow with a cabbage, the watering can.
    room.put("potting_bench", "potting_bench", 1121, -177.4, 0.3, on="Floor")
    room.put("pot_red", "flower_pot_red", 1122, on="potting_bench", base="top", dx=-0.55)
    room.put("pot_yellow", "flower_pot_yellow", 1123, on="potting_bench", base="top", dx=0.45)
    room.put("pot_blue", "flower_pot_blue", 1124, on="potting_bench", base="shelf")
    room.put("wheelbarrow", "wheelbarrow", 1125, -170.0, 0.8, on="Floor")
    room.put("garden_cabbage", "cabbage", 1126, on="wheelbarrow", base="inside", dx=-0.2)
    room.put("watering_can", "watering_can", 1127, -164.2, 0.9, on="Floor")
    room.put("bed_carrots", "market_carrots", 1128, -163.4, 2.35, on="Garden_bed")
    # The vegetable patch: three seed spots in the bed, the seed packets beside them.
    room.put("seed_spot_left", "seed_spot", 1129, -168.8, 2.6, on="Garden_bed")
    room.put("seed_spot_right", "seed_spot", 1130, -166.6, 2.6, on="Garden_bed")
    room.put("seed_sweet_potato", "seed_sweet_potato", 1131, -169.9, 2.5, on="Garden_bed")
    room.put("seed_carrot", "seed_carrot", 1132, -167.7, 2.5, on="Garden_bed")
    room.put("seed_spot_corn", "seed_spot", 1133, -171.0, 2.6, on="Garden_bed")
    room.put("seed_corn", "seed_corn", 1134, -175.2, 2.5, on="Garden_bed")
    # The potted plant by the bench, the planter that makes it grow beside it.
    room.put("potted_plant", "potted_plant", 1135, -174.6, 0.4, on="Floor")
    room.put("planter", "planter", 1136, -173.2, 0.6, on="Floor")
    # A spade for the bed: its blade covers and uncovers the seed spots it touches.
    room.put("garden_spade", "spade", 1137, -162.4, 1.0, on="Floor")
    # Small things that play by themselves or at a tap: a box that never runs out of carrot
    # seeds, a sack that gives a few more, a sunflower that opens, a dripping tap, a butterfly.
    room.put("seed_box", "seed_box", 1138, -167.4, 1.7, on="Floor")
    room.put("seed_sack", "seed_sack", 1139, -179.2, 1.2, on="Floor")
    room.put("sunflower", "sunflower", 1140, -162.2, 2.6, on="Garden_bed")
    room.put("garden_tap", "garden_tap", 1143, -164.9, 2.7, on="Garden_bed")
    room.put("butterfly", "butterfly", 1144, -169.8, 4.6)
    room.put("tulips", "tulips", 1145, -176.7, 2.6, on="Garden_bed")
    # The meadow's orchard: a basket of apples.
    room.put("orchard_basket", "market_basket", 1141, -100.6, 2.2, on="Floor")
    room.put("orchard_apple", "market_apple", 1142, on="orchard_basket", base="inside")
    # The pond: a bench on the bank, a boat on the jetty, a duck, a bucket on the log bench.
    room.put("pond_bench", "bench_blue", 1151, -61.8, 0.45, on="Pond_bank")
    room.put("jetty_boat", "toy_boat", 1152, -53.0, 1.5, on="Jetty")
    room.put("bank_duck", "rubber_duck", 1153, -66.2, 0.6, on="Pond_bank")
    room.put("log_bucket", "sand_bucket", 1154, -39.0, 4.30, on="pond_log")
    # Afloat: a duck and a boat out on the water.
    room.put("pond_duck", "rubber_duck", 1155, -62.8, 2.3, on="Pond_water")
    room.put("pond_boat", "toy_boat", 1156, -57.4, 2.9, on="Pond_water")
    # The village: a post box with a letter in it, a bench with one more, a ball.
    room.put("post_box", "post_box", 1161, 1.4, 2.7, on="Floor_east")
    room.put("posted_letter", "letter", 1162, on="post_box", base="slot")
    room.put("village_bench", "bench_red", 1163, -4.2, 2.3, on="Floor_east")
    room.put("bench_letter", "letter", 1164, on="village_bench", base="seat", dx=0.5)
    room.put("village_ball", "play_ball", 1165, -1.2, 1.2, on="Floor_east")
    # The market square: fruit and bread on the stalls, vegetables in the cart, a shopping basket,
    # a duck on the fountain's rim. The bell and the lamp keep their places in front.
    room.put("apple_1", "market_apple", 1171, 14.9, 4.93, on="fruit_counter")
    room.put("apple_2", "market_apple", 1172, 15.7, 4.93, on="fruit_counter")
    room.put("pear", "market_pear", 1173, 16.5, 4.93, on="fruit_counter")
    room.put("orange", "market_orange", 1174, 17.2, 4.93, on="fruit_counter")
    room.put("loaf", "loaf", 1175, 30.5, 4.93, on="bread_counter")
    room.put("bun", "bun", 1176, 31.6, 4.93, on="bread_counter")
    room.put("pretzel", "pretzel", 1177, 32.6, 4.93, on="bread_counter")
    room.put("cart", "cart", 1178, 17.6, 1.5, on="Floor_east")
    room.put("cart_carrots", "market_carrots", 1179, on="cart", base="inside", dx=-0.5)
    room.put("cart_cabbage", "cabbage", 1180, on="cart", base="inside", dx=0.4)
    room.put("market_basket", "market_basket", 1181, 30.0, 1.6, on="Floor_east")
    room.put("basket_orange", "market_orange", 1182, on="market_basket", base="inside")
    room.put("fountain_duck", "rubber_duck", 1183, 22.4, 4.30, on="fountain_rim")
    # The flower stall.
    for k, colour in enumerate(("red", "yellow", "blue")):
        room.put(f"stall_pot_{colour}", f"flower_pot_{colour}", 1191 + k, 56.0 + k * 0.9, 4.93, on="flower_counter")
    # The dwarfs' house: a chopping stump with a gem, the mine cart with two more, toadstools.
    room.put("dwarf_stump", "stump", 1201, 84.6, 2.3, on="Floor_east")
    room.put("stump_gem", "gem_green", 1202, on="dwarf_stump", base="top")
    room.put("mine_cart", "mine_cart", 1203, 96.2, 1.5, on="Floor_east")
    room.put("cart_gem_red", "gem_red", 1204, on="mine_cart", base="inside", dx=-0.3)
    room.put("cart_gem_blue", "gem_blue", 1205, on="mine_cart", base="inside", dx=0.3)
    room.put("dwarf_toadstool", "toadstool", 1206, 93.4, 2.6, on="Floor_east")
    room.put("forest_toadstool", "toadstool", 1207, 122.4, 4.30, on="forest_log")
    # The playground: the sandpit with a bucket, a spade and a car; a ball, a pinwheel, a bench.
    room.put("sandpit", "sandpit", 1221, 167.4, 1.3, on="Floor_east")
    room.put("sand_bucket", "sand_bucket", 1222, on="sandpit", base="sand", dx=-1.0)
    room.put("spade", "spade", 1223, on="sand_bucket", base="inside")
    room.put("sand_car", "toy_car", 1224, on="sandpit", base="sand", dx=1.1)
    room.put("play_ball", "play_ball", 1225, 158.8, 2.2, on="Floor_east")
    room.put("pinwheel", "pinwheel", 1226, 155.2, 1.2, on="Floor_east")
    room.put("playground_bench", "bench_blue", 1227, 171.2, 2.6, on="Floor_east")
    # The playground's rides: a trampoline and a rocking horse.
    room.put("trampoline", "trampoline", 1228, 156.2, 2.5, on="Floor_east")
    room.put("rocking_horse", "rocking_horse", 1229, 165.0, 2.5, on="Floor_east")
    # The slide, past the bench: sliders are let go onto the ground past its end, never back onto
    # the slide they overlap there.
    room.surface(built_ride("slide", 174.6, 2.6, 1007, {"type": "SlideControl", "fields": {
        "FallFloor": "Floor_east/Base:BaseControl",
        "X_Random_Min": 0.3, "X_Random_Max": 1.2, "Y_Random_Min": -0.6, "Y_Random_Max": 0}}, "SlideTrack"))
    # The turntable by the swings: whatever is put on it goes round.
    room.surface(built_ride("turntable", 149.2, 1.2, 1008, {"type": "RotateTableControl", "fields": {}},
                            "PositionReference"))
    # A trash bin: whatever prop is dropped into it is gone.
    room.put("trash_bin", "trash_bin", 1231, 159.6, 3.1, on="Floor_east")
    # The snack cart's microwave by the ice-cream stand, and the dance floor between the claw
    # machine and the music wheel.
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/machines.json")["objects"]})
    room.put("snack_microwave", "microwave", 1232, 181.0, BACK_FOOT, on="Floor_east")
    room.put("dance_pad", "dance_pad", 1233, 189.4, 1.9, on="Floor_east")
    # Villagers about their day along the street (the tray brings more).
    west, east = 100101, 100201  # the bases of "Floor" and "Floor_east"
    room.character("gardener", 1301, 1401, -173.4, 1.5, skin=10, outfit=3, on="Floor", base_id=west)
    room.character("angler", 1302, 1402, -44.0, 1.8, skin=6, outfit=8, on="Floor_east", base_id=east)
    room.character("postwoman", 1303, 1403, -4.6, 1.7, skin=1, outfit=16, on="Floor_east", base_id=east)
    room.character("shopper", 1304, 1404, 28.6, 2.5, skin=13, outfit=22, on="Floor_east", base_id=east)
    room.character("miner", 1305, 1405, 99.0, 2.2, skin=3, outfit=1, on="Floor_east", base_id=east, dwarf=True)
    room.character("player", 1306, 1406, 162.0, 1.6, skin=12, outfit=35, on="Floor_east", base_id=east)
    # Past the garden: a hedgehog with an apple on its back, a hen in her nest, an egg that
    # hatches at a tap.
    small_props(room)
    room.put("hedgehog", "hedgehog", 1901, -153.0, 1.3, on="Floor")
    room.put("hedgehog_apple", "market_apple", 1902, on="hedgehog", base="back")
    room.put("nest", "nest", 1903, -149.2, 2.4)
    room.put("hen", "hen", 1904, on="nest", base="hollow")
    room.put("egg", "egg", 1905, -147.4, 1.5, on="Floor")
    street_well.stock(room, read_json("Prefabs2/descriptions/well.json")["objects"], CONTENT)
    room_finds.stock(room, read_json("Prefabs2/descriptions/finds.json")["objects"], 1)
    return (street_well.nodes(CONTENT) + street_monkey.nodes(room.ids["peach"]["PrefabID"]) + room.nodes +
            basket_wheel() + [sleeping_bear()])


def basket_wheel():
    """In the forest past the mushroom houses: a wheel turning three baskets round, and its
    switch beside it."""
    art = "art/props/small/"
    x, y, radius = 139.5, 5.0, 1.8
    hub = 0.14  # the hub stands this far above the picture's middle (its stand reaches lower)
    marks = [{"name": "Mark%d" % k, "position": [round(radius * math.cos(math.radians(90 - 60 * k)), 4),
                                                  round(hub + radius * math.sin(math.radians(90 - 60 * k)), 4), 0]}
             for k in range(6)]
    baskets = [{"name": "Basket%d" % (k + 1), "position": [x, y, DEPTH], "components": [{"type": "SpriteRenderer",
                "fields": {"Sprite": art + "wheel_basket_%s.svg" % colour, "SortingLayer": "Objects",
                           "OrderInLayer": 2}}]}
               for k, colour in enumerate(("red", "blue", "yellow"))]
    wheel = {"name": "Basket wheel", "position": [x, y, DEPTH], "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": art + "wheel.svg", "SortingLayer": "Objects",
                                              "OrderInLayer": 1}},
        {"type": "BasketRotation", "fields": {"Basket1": "Basket1", "Basket2": "Basket2", "Basket3": "Basket3",
                                              "PositionReference": "Basket wheel/Marks"}}],
        "children": [{"name": "Marks", "children": marks}]}
    switch = touchable("Wheel switch", art + "wheel_switch.svg", (x + 2.6, 1.9), (0.8, 1.0),
                       [{"type": "BasketRotationSwitch", "fields": {"Basket": "Basket wheel:BasketRotation"}}], -0.48)
    return [wheel] + baskets + [switch]


def sleeping_bear():
    """A bear asleep on the path by the windmill: a tap wakes it for a moment."""
    return skeleton_toy("Sleeping bear", "bear", (-117.0, 1.8), (2.6, 1.4),
                        [{"type": "BearAnimation", "fields": {"m_Skeleton": "Sleeping bear:SkeletonRenderer"}}])


def jack_in_the_box(at):
    """A box whose jack springs out at a tap, with a burst of stars the first time."""
    stars = {"name": "Stars", "active": False, "position": [0, 1.2, 0], "components": [
        {"type": "ParticleEmitter", "fields": {
            "Sprite": "art/effects/star.svg", "SortingLayer": "Selection", "OrderInLayer": 30000, "Burst": 10,
            "Lifetime": 0.9, "LifetimeJitter": 0.2, "SpeedMin": 0.8, "SpeedMax": 1.8, "AngleMin": 30,
            "AngleMax": 150, "SizeStart": 0.3, "SizeEnd": 0.1, "SpinMin": -180, "SpinMax": 180,
            "ColorStart": [1, 1, 1, 1], "ColorEnd": [1, 1, 1, 0]}}]}
    box = {"name": "Box", "position": [0, 0.31, 0], "components": [{"type": "SpriteRenderer", "fields": {
        "Sprite": "art/props/small/jack_box.svg", "SortingLayer": "Objects", "OrderInLayer": 21}}]}
    return skeleton_toy("Jack in the box", "jack_in_box", at, (0.9, 0.8), [
        {"type": "AnimationOnClick3", "fields": {
            "m_SkeletonAnimation": "Jack in the box:SkeletonRenderer", "targetAnimation": "Pop",
            "ActiveObject": "Jack in the box/Stars", "SFXindex": 30}}], children=[box, stars])


def read_json(relative):
    """A content JSON file; whole-line // comments are allowed, as in every content file."""
    with open(os.path.join(CONTENT, relative), encoding="utf-8") as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def small_props(room):
    """Lets `room` place the little things of tools/art/build_small_props.py."""
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/small_props.json")["objects"]})


def fixed_surface(name, object_id, x0, x1, line, below, above, fields, foot=None, modules=()):
    """A surface of the room itself (a floor, a window sill): an object of the fixed layout with
    one base spanning x0..x1 from `below` under the line y = `line` to `above` over it. Its foot
    stands at `foot` (the line when not given), which orders it among the bases it overlaps."""
    base = {"SnapWithProp": True, "IgnoreLimit": True, "BaseID": object_id * 100 + 1}
    base.update(fields)
    height = below + above
    return {
        "name": name,
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
            {"type": "LayerControl"},
        ] + list(modules),
        "children": [
            {"name": "Bottom", "position": [0, round((line if foot is None else foot) - line, 4), 0]},
            {"name": "Base", "layer": "Base", "position": [round((x0 + x1) / 2, 4), 0, 0],
             "components": [{"type": "BaseControl", "fields": base},
                            {"type": "BoxCollider2D", "fields": {
                                "Size": [round(x1 - x0, 4), round(height, 4)],
                                "Offset": [0, round((above - below) / 2, 4)]}}]},
        ],
        "position": [0, line, DEPTH],
    }


class Furnisher:
    """Puts templates into a room: each object at its place, and each prop standing on a base
    gets that base recorded as its initial attachment (ParentObjectID, ParentBaseID), so that
    entering the room puts it back there. Geometry comes from the objects' description file,
    numbers from the template registry (both written for taletown-author prop make)."""

    def __init__(self, description):
        self.ids = read_json("Prefabs2/ids.json")["objects"]
        self.objects = {o["name"]: o for o in read_json(description)["objects"]}
        self.nodes = []
        self.placed = {}  # scene name -> (template name, ObjectID, root x, root y)
        self.ids_used = set()
        self.unique_ids = set()

    def surface(self, node):
        self.placed[node["name"]] = (None, node["components"][0]["fields"]["MavuSave"]["ObjectID"],
                                     0, node["position"][1])
        self.nodes.append(node)

    def base(self, carrier, base_name):
        template, _, x, y = self.placed[carrier]
        if template is None:
            raise KeyError(f"{carrier} offers no base named {base_name}")
        for b in self.objects[template].get("bases", []):
            if b["name"] == base_name:
                return b, x + b["at"][0], y + b["at"][1]
        raise KeyError(f"{template} has no base {base_name}")

    def stack_type(self, template, base=None):
        """The stack type of the template's base `base`, or of its first base (the lowest, which
        its template makes first) when not given."""
        bases = self.objects[template].get("bases", [])
        if base is None:
            chosen = min(bases, key=lambda b: b["at"][1], default=None)
        else:
            chosen = next(b for b in bases if b["name"] == base)
        return (chosen or {}).get("fields", {}).get("MyBaseAttributes", {}).get("MyStackType")

    def character(self, name, object_id, unique_id, x, y, skin, outfit, on, base_id, dwarf=False):
        """A character (a villager, or a dwarf) with its foot at (x, y), on base `base_id` of the
        object `on`, with its look: skin (or dwarf number) and outfit. The track and the rooms
        tell characters apart by `unique_id`, so each has its own."""
        if object_id in self.ids_used:
            raise ValueError(f"ObjectID {object_id} is used twice")
        if unique_id in self.unique_ids:
            raise ValueError(f"UNIQUE_ID {unique_id} is used twice")
        self.ids_used.add(object_id)
        self.unique_ids.add(unique_id)
        record = {"ObjectID": object_id, "PrefabID": -50,
                  "My_CharacterData": {"IsAiRen": dwarf, "SkinIndex": skin, "ClothIndex": outfit,
                                       "UNIQUE_ID": unique_id},
                  "Attaching": True, "ParentObjectID": self.placed[on][1], "ParentBaseID": base_id}
        self.placed[name] = (None, object_id, x, y)
        self.nodes.append({"template": "Characters/Dwarf" if dwarf else "Characters/Human", "name": name,
                           "position": [round(x, 4), round(y, 4), DEPTH],
                           "overrides": {".": {"components": {"MavuObject": {"MavuSave": record}}}}})

    def put(self, name, template, object_id, x=None, foot=None, on=None, base=None, dx=0.0, base_id=None):
        """Places `template` as `name`: with its foot at (x, foot), or standing on base `base` of
        the object `on` (at its snap point, or `dx` along its surface line). On a fixed thing of
        the room, `base_id` names its base (its first one when not given)."""
        if object_id in self.ids_used:
            raise ValueError(f"ObjectID {object_id} is used twice")
        self.ids_used.add(object_id)
        record = {"ObjectID": object_id, "PrefabID": self.ids[template]["PrefabID"]}
        if on is not None:
            carrier_template, carrier_id, cx, cy = self.placed[on]
            if carrier_template is None:
                # A surface of the room: the object stands where it is put along it.
                base_id = base_id or carrier_id * 100 + 1
            else:
                _, bx, by = self.base(on, base)
                base_id = self.ids[carrier_template]["Bases"][base]
                if self.stack_type(carrier_template, base) == "Plate" and self.stack_type(template) == "Plate":
                    # A plate lands exactly on the plate below.
                    x, foot = cx, cy
                else:
                    x, foot = bx + dx, by
            record.update({"Attaching": True, "ParentObjectID": carrier_id, "ParentBaseID": base_id})
        y = foot - self.objects[template]["foot"]
        x, y = round(x, 4), round(y, 4)
        self.placed[name] = (template, object_id, x, y)
        self.nodes.append({"template": f"Prefabs2/{self.ids[template]['PrefabID']}", "name": name,
                           "position": [x, y, DEPTH],
                           "overrides": {".": {"components": {"MavuObject": {"MavuSave": record}}}}})



def room_surfaces(room, layout, floor_id):
    """Puts a house's floor (ObjectID floor_id) and the backdrop's own shelves (the ids after it)
    into the room; returns where each piece of the layout's furniture stands: name -> (x, foot y).
    """
    floor = layout["floor"]
    x0, x1 = layout["xRange"]
    # The floor: props and characters stand where they are let go within the band; its foot far
    # back, so that every surface standing on it is in front of it.
    room.surface(fixed_surface("Floor", floor_id, x0, x1, floor["standTo"], floor["standTo"] - floor["standFrom"],
                               0, {"SnapWithHuman": True}, foot=50))
    # The backdrop's own shelves: what is let go over one stands on its line.
    for k, wall in enumerate(layout["wallSurfaces"]):
        room.surface(fixed_surface(wall["name"], floor_id + 1 + k, wall["x0"], wall["x1"], wall["y"], 0.1, 0.6,
                                   {"PropVerticalSnapType": "PointSnap", "IgnoreLimit": False, "SnapLimit": 3}))
    furniture = {f["name"]: f for f in layout["furniture"]}

    def art(name):
        f = furniture[name]
        return f["x"], f["y"] + f["footY"]
    return art


def dwarf_house():
    layout, back = backdrop("dwarfhouse")
    room = Furnisher("Prefabs2/descriptions/dwarfhouse.json")
    # The clothes and worn props have a description file of their own (tools/characters).
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/clothes.json")["objects"]})
    art = room_surfaces(room, layout, 2001)

    # Fixed furniture against the wall.
    fixed = [("dresser", "dresser", 2011), ("wall_shelf", "wall_shelf", 2012), ("bookshelf", "bookshelf", 2013),
             ("hearth", "hearth", 2014), ("bunk_bed_left", "bunk_bed_blue", 2015),
             ("bunk_bed_right", "bunk_bed_red", 2016)]
    for name, template, object_id in fixed:
        x, foot = art(name)
        # The hearth is where a pot stews (StewControl looks for "stew" in the name of its stove).
        room.put("stew_hearth" if name == "hearth" else name, template, object_id, x, foot)
    # Furniture a child can move, standing on the floor (the coat stand and the nightstand, drawn
    # against the wall, are brought to the floor's back edge).
    back_edge = layout["floor"]["standTo"] - 0.02
    room.put("table", "table", 2101, *art("table"), on="Floor")
    for k in range(7):
        room.put(f"chair_{k}", f"chair_{k}", 2102 + k, *art(f"chair_{k}"), on="Floor")
    room.put("coat_stand", "coat_stand", 2109, art("coat_stand")[0], back_edge, on="Floor")
    room.put("nightstand", "nightstand", 2110, art("nightstand")[0], back_edge, on="Floor")

    # The laid table.
    room.put("candle", "candle", 2201, on="table", base="top", dx=-3.3)
    room.put("plate_1", "plate", 2202, on="table", base="top", dx=-2.1)
    room.put("plate_2", "plate", 2203, on="plate_1", base="top")
    room.put("bowl_green", "bowl_green", 2204, on="table", base="top", dx=-0.75)
    room.put("apple", "apple", 2205, on="bowl_green", base="inside")
    room.put("cup_red", "cup_red", 2206, on="table", base="top", dx=0.45)
    room.put("cheese", "cheese", 2207, on="table", base="top", dx=1.45)
    room.put("cup_blue", "cup_blue", 2208, on="table", base="top", dx=2.35)
    room.put("jug", "jug", 2209, on="table", base="top", dx=3.2)
    # A cake cooling on a plate on the window sill.
    room.put("plate_3", "plate", 2210, on="window_sill_2", x=4.87, foot=5.61)
    room.put("cake", "cake", 2211, on="plate_3", base="top")
    # The hearth and the kitchen.
    # The pot is "Pot": the name a pot cover sits on.
    room.put("Pot", "Pot", 2212, on="stew_hearth", base="pot_hook")
    room.put("carrots", "carrots", 2213, on="Pot", base="inside")
    room.put("pot_lid", "pot_lid", 2214, on="kitchen_lintel", x=-37.0, foot=7.23)
    # Logs for the fire, by the hearth; the description file is the hearth's own.
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/hearth.json")["objects"]})
    room.put("fire_log_1", "fire_log", 2241, on="Floor", x=-38.5, foot=2.7)
    room.put("fire_log_2", "fire_log", 2242, on="Floor", x=-37.6, foot=2.5)
    room.put("sausage", "sausage", 2215, on="kitchen_lintel", x=-33.2, foot=7.23)
    room.put("bowl_blue", "bowl_blue", 2216, on="wall_shelf", base="upper")
    room.put("bread", "bread", 2218, on="wall_shelf", base="lower")
    # Inside the closed dresser.
    room.put("cup_yellow", "cup_yellow", 2217, on="dresser", base="shelf_1", dx=-0.4)
    room.put("top", "top", 2220, on="dresser", base="shelf_3", dx=0.3)
    # The entrance.
    room.put("shirt", "shirt", 2221, on="coat_stand", base="hook_left")
    room.put("dress", "dress", 2222, on="coat_stand", base="hook_back")
    room.put("hat", "hat", 2223, on="coat_stand", base="hook_right")
    room.put("basket", "basket", 2224, on="Floor", x=-46.6, foot=1.6)
    room.put("pear", "pear", 2219, on="basket", base="inside")
    # The living room and the bedroom.
    room.put("book_red", "book_red", 2225, on="bookshelf", base="shelf_2", dx=-0.45)
    room.put("book_green", "book_green", 2226, on="bookshelf", base="shelf_2", dx=0.45)
    room.put("book_blue", "book_blue", 2227, on="bookshelf", base="shelf_3")
    room.put("book_blue_2", "book_blue", 2228, on="book_blue", base="top")
    room.put("ball", "ball", 2229, on="Floor", x=-16.6, foot=1.2)
    room.put("horse", "horse", 2230, on="Floor", x=50.6, foot=1.6)
    room.put("teddy", "teddy", 2231, on="bunk_bed_left", base="lower_bed", dx=0.6)
    room.put("lantern", "lantern", 2232, on="nightstand", base="top")
    # Things that sound or answer in their own way: an oven humming in the kitchen, a candlestick
    # on the bookshelf, a violin and its bow and a music box in the living room, soap, a
    # toothbrush and a blower by the beds.
    small_props(room)
    room.put("oven", "oven", 2901, -27.8, 1.6)
    room.put("candlestick", "candlestick", 2902, on="bookshelf", base="top")
    room.put("violin", "violin", 2903, 29.8, 1.2, on="Floor")
    room.put("bow", "bow", 2904, 31.0, 1.0, on="Floor")
    room.put("music_box", "music_box", 2905, 21.0, 1.0, on="Floor")
    room.put("soap", "soap", 2906, 45.2, 0.9, on="Floor")
    room.put("toothbrush", "toothbrush", 2907, 46.3, 0.8, on="Floor")
    room.put("blower", "blower", 2908, 47.6, 0.9, on="Floor")

    # Guests at the table: a villager seated at its left end (its hip, 1 unit above its foot, on
    # the seat), a second one standing at its right end, and a dwarf standing by the left end;
    # what they can put on waits on the floor in front.
    _, seat_x, seat_y = room.base("chair_5", "seat")
    room.character("guest_seated", 2301, 2401, seat_x, seat_y - 1.0, skin=8, outfit=5, on="chair_5",
                   base_id=room.ids["chair_5"]["Bases"]["seat"])
    room.character("guest_standing", 2302, 2402, 6.5, 1.4, skin=11, outfit=12, on="Floor", base_id=200101)
    room.character("dwarf_guest", 2303, 2403, -6.6, 1.4, skin=1, outfit=2, on="Floor", base_id=200101, dwarf=True)
    # A dwarf asleep in the lower bunk of the right-hand bed, lying with its head to the left.
    _, bed_x, bed_y = room.base("bunk_bed_right", "lower_bed")
    room.character("dwarf_sleeper", 2304, 2404, bed_x + 0.95, bed_y, skin=4, outfit=5, on="bunk_bed_right",
                   base_id=room.ids["bunk_bed_red"]["Bases"]["lower_bed"], dwarf=True)
    room.put("cloth_3", "cloth_3", 2311, on="Floor", x=-8.8, foot=0.35)
    room.put("dwarf_cloth_4", "dwarf_cloth_4", 2312, on="Floor", x=-7.9, foot=0.35)
    room.put("hat_615", "hat_615", 2313, on="Floor", x=-6.9, foot=0.35)
    room.put("glove_622", "glove_622", 2314, on="Floor", x=-6.0, foot=0.35)
    room.put("hat_840", "hat_840", 2315, on="Floor", x=6.9, foot=0.35)
    room.put("mask_758", "mask_758", 2316, on="Floor", x=7.8, foot=0.35)
    # The expression panel a tap on a villager opens.
    panel = {"name": "EmotePanel", "components": [{"type": "EmotePanel"}]}
    kitchen = kitchen_corner.nodes(CONTENT)
    kitchen_corner.stock(room, read_json("Prefabs2/descriptions/kitchen.json")["objects"])
    room_finds.stock(room, read_json("Prefabs2/descriptions/finds.json")["objects"], 2)
    services = room_services()
    next(c for c in services["components"] if c["type"] == "GlobalParameter")["fields"].update(
        kitchen_corner.dishes(room.ids))
    return {"nodes": [services, back, dwarf_house_ambience()] + kitchen + room.nodes +
            [panel, plate_bell(room), jack_in_the_box((23.4, 1.0))] + hanging_basket.nodes() +
            layout_exits("dwarfhouse")}


# What the dwarfs' table bell serves: a plate with food on it (the plate first), one template each.
SERVED = {"cake": "cake", "cheese": "cheese", "sausage": "sausage"}


def served_plates(room):
    """The bell's plates: name -> template (a plate instance, then the food above it)."""
    plate = room.objects["plate"]
    top = next(b for b in plate["bases"] if b["name"] == "top")["at"][1]
    plates = {}
    for name, food in SERVED.items():
        plates[name] = {"name": "served_" + name, "children": [
            {"template": "Prefabs2/%d" % room.ids["plate"]["PrefabID"], "name": "plate", "position": [0, 0, 0]},
            {"template": "Prefabs2/%d" % room.ids[food]["PrefabID"], "name": food,
             "position": [0, round(top - plate["foot"] - room.objects[food]["foot"], 4), 0]}]}
    return plates


def plate_bell(room):
    """A bell on the wall by the table's left end: a tap serves a plate onto the table."""
    table_x, table_y = room.placed["table"][2], room.placed["table"][3]
    _, _, top_y = room.base("table", "top")
    bell = touchable("PlateBell", "art/props/bell.svg", (round(table_x - 4.6, 3), round(top_y + 1.4, 3)), (0.9, 1.0),
                     [{"type": "PlateBell", "fields": {
                         "SpawnPosition": "PlateBell/Spawn", "Prefabs": ["Served/" + name for name in SERVED]}}], -0.45)
    bell["children"].append({"name": "Spawn", "position": [round(4.6 - 1.45, 3), -0.9, 0]})
    return bell


# The witch's wand sparkles while it is held: effect 8 of the witch house only.
WAND_SPARKLES = "Prefabs2/effects/wand_sparkles"
WAND_SPARKLES_EFFECT = effect("WandSparkles", "sparkle.svg", dict(
    FADE, Burst=4, Rate=18, Loop=True, Lifetime=0.7, LifetimeJitter=0.2, SpeedMin=0.2, SpeedMax=0.7,
    SizeStart=0.42, SizeEnd=0.1, SpinMin=-120, SpinMax=120, SpawnBox=[0.3, 0.3], Gravity=[0, -0.4]))
# The witch herself: the village person with the witch's skin and clothes, as on the track.
WITCH_LOOK = {"SkinIndex": 15, "ClothIndex": 28, "UNIQUE_ID": 3401}
WITCH_BASES = ["zuoshou", "youshou", "Mouth", "Body", "Head"]


def magic_door(layout, back):
    """The round door out of the backdrop, made a magic door: it rises away once the three holders
    beside it hold their gems, showing the doorway behind it with a burst of sparkles."""
    door_art = layout["magicDoor"]
    piece = next(p for p in layout["pieces"] if p.get("role") == "magicDoor")
    name = os.path.splitext(piece["file"])[0]
    door = next(n for n in back["children"] if n["name"] == name)
    back["children"].remove(door)
    order = piece["order"]
    behind = {"name": "Magic doorway", "position": [door_art["openX"], door_art["openY"], DEPTH + 10],
              "components": [{"type": "SpriteRenderer", "fields": {
                  "Sprite": "art/witchhouse/" + door_art["openFile"], "SortingLayer": "Background",
                  "OrderInLayer": order - 1}}]}
    sparkles = dict(effect("Magic door sparkles", "sparkle.svg", dict(
        FADE, Burst=40, Lifetime=1.4, LifetimeJitter=0.4, SpeedMin=0.8, SpeedMax=2.6, SizeStart=0.45,
        SizeEnd=0.1, SpinMin=-90, SpinMax=90, SpawnBox=[door_art["diameter"], door_art["diameter"]],
        PlayOnStart=False)), position=[door_art["x"], door_art["centreY"], DEPTH])
    door["components"].append({"type": "MagicDoor", "fields": {
        "baseControls": [f"{h['name']}/Base:BaseControl" for h in door_art["holders"]],
        "BaseBehind": "Magic doorway",
        "openEffects": ["Magic door sparkles:ParticleEmitter"]}})
    return [behind, door, sparkles]


def witch_house():
    layout, back = backdrop("witchhouse")
    door_nodes = magic_door(layout, back)
    services = room_services()
    parameters = next(c for c in services["components"] if c["type"] == "GlobalParameter")
    parameters["fields"]["RunTimeEffects"] = RUN_TIME_EFFECTS + [WAND_SPARKLES]
    room = Furnisher("Prefabs2/descriptions/witchhouse.json")
    # The rides and beds have a description file of their own (tools/art/build_rides.py).
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/rides.json")["objects"]})
    art = room_surfaces(room, layout, 3001)

    # Fixed furniture against the wall, and the holders by the magic door.
    for name, object_id in [("broom_stand", 3011), ("cauldron", 3012), ("potion_shelf", 3013), ("cupboard", 3014),
                            ("mirror", 3015)]:
        room.put(name, name, object_id, *art(name))
    for k, holder in enumerate(layout["magicDoor"]["holders"]):
        room.put(holder["name"], f"gem_holder_{k + 1}", 3021 + k, holder["x"], holder["y"] - holder["height"] / 2)
    # Furniture a child can move, standing on the floor.
    room.put("workbench", "workbench", 3101, *art("workbench"), on="Floor")
    room.put("chair", "witch_chair", 3102, *art("chair"), on="Floor")
    room.put("chair_tall", "witch_chair_tall", 3103, *art("chair_tall"), on="Floor")
    room.put("lectern", "lectern", 3104, *art("lectern"), on="Floor")
    room.put("cat_basket", "cat_basket", 3105, *art("cat_basket"), on="Floor")
    # The witch's own bed under the loft: whoever is laid in it sleeps without a sound.
    room.put("coffin", "witch_bed", 3106, on="Floor", x=9.9, foot=1.3)
    # Her flying broom, lying on the floor: let go in the air it floats and takes a rider.
    room.put("flying_broom", "flying_broom", 3107, on="Floor", x=2.4, foot=0.6)

    # The entrance: hat and cloak on the stand, the broom on the floor beside it (it reaches over
    # every hook, so it is hung by a child).
    room.put("broom", "broom", 3201, on="Floor", x=-25.9, foot=2.6)
    room.put("witch_hat", "witch_hat", 3202, on="broom_stand", base="hat_peg")
    room.put("cloak", "cloak", 3203, on="broom_stand", base="cloak_peg")
    # The cauldron corner: candles on the mantel, mushrooms in the pot, a pumpkin by it.
    room.put("candles", "witch_candles", 3204, on="cauldron_mantel", x=-20.0, foot=7.93)
    room.put("mushrooms", "mushrooms", 3205, on="cauldron", base="inside")
    room.put("pumpkin", "witch_pumpkin", 3206, on="Floor", x=-17.2, foot=1.2)
    # The potion shelf: two potions on each shelf, the tallest on the top one.
    for k, (potion, shelf, dx) in enumerate([
            ("potion_pink", "shelf_1", -0.5), ("potion_blue", "shelf_1", 0.5), ("potion_orange", "shelf_2", -0.5),
            ("potion_teal", "shelf_2", 0.5), ("potion_purple", "shelf_3", -0.5), ("potion_green", "shelf_3", 0.5)]):
        room.put(potion, potion, 3211 + k, on="potion_shelf", base=shelf, dx=dx)
    # The workbench: tea things on top, sweet jars below; a frog on the window sill.
    room.put("teapot", "teapot", 3221, on="workbench", base="top", dx=-1.0)
    room.put("cup_teal", "witch_cup_teal", 3222, on="workbench", base="top", dx=0.45)
    room.put("cup_pink", "witch_cup_pink", 3223, on="workbench", base="top", dx=1.45)
    for k, sweets in enumerate(["sweets_humbugs", "sweets_lollies", "sweets_stars"]):
        room.put(sweets, sweets, 3224 + k, on="workbench", base="lower_shelf", dx=-1.0 + k)
    room.put("frog_jar", "frog_jar", 3227, on="window_sill", x=-4.6, foot=5.14)
    room.put("spellbook", "spellbook", 3228, on="lectern", base="book_stand")
    # The loft and the cupboard: a candle up in the loft, crystal ball and wand on the cupboard.
    room.put("candle", "witch_candle", 3229, on="loft", x=10.0, foot=8.13)
    room.put("crystal_ball", "crystal_ball", 3230, on="cupboard", base="top", dx=-0.6)
    room.put("wand", "wand", 3231, on="cupboard", base="top", dx=0.55)
    room.put("cat", "cat", 3232, on="cat_basket", base="cushion")
    # The three gems, one in each part of the room: on a jar shelf by the cauldron, inside the
    # closed cupboard, up in the loft.
    room.put("gem_drop", "gem_drop", 3241, on="jar_shelf_2", x=-24.57, foot=6.88)
    room.put("gem_heart", "gem_heart", 3242, on="cupboard", base="shelf_2")
    room.put("gem_star", "gem_star", 3243, on="loft", x=16.2, foot=8.13)

    witch = {"template": "Characters/Human", "name": "Witch", "position": [-10.0, 1.4, DEPTH],
             "overrides": {".": {"components": {"MavuObject": {"MavuSave": {
                 "ObjectID": 3301, "PrefabID": -50, "Attaching": True, "ParentObjectID": 3001,
                 "ParentBaseID": 300101, "My_CharacterData": WITCH_LOOK}}}}}}
    # Her hands, mouth, body and head get numbers of their own, so what she holds or wears is put
    # back there.
    for k, base in enumerate(WITCH_BASES):
        witch["overrides"][base] = {"components": {"BaseControl": {"BaseID": 330101 + k}}}
    witch_sweets.stock(room, read_json("Prefabs2/descriptions/witch_sweets.json")["objects"])
    room_finds.stock(room, read_json("Prefabs2/descriptions/finds.json")["objects"], 3)
    spider = spider_corner(room)
    # A toy frog by the lectern that jumps at every tap.
    toy_frog = skeleton_toy("Toy frog", "toy_frog", (6.1, 0.9), (0.9, 0.8),
                            [{"type": "AnimationOnClickControl", "fields": {"animationName": "Jump"}}])
    # A bat on its perch under the beam, a sleepy one in the loft, a mist bottle by the
    # cauldron and a lantern by the candles.
    small_props(room)
    room.put("bat_perch", "bat_perch", 3905, 25.0, 8.2)
    room.put("bat", "bat", 3906, on="bat_perch", base="bar")
    room.put("sleepy_bat", "sleepy_bat", 3907, on="loft", x=13.0, foot=8.13)
    room.put("mist_bottle", "mist_bottle", 3908, on="Floor", x=-22.6, foot=1.2)
    room.put("tin_lantern", "tin_lantern", 3909, on="Floor", x=21.2, foot=0.8)
    return {"nodes": [services, back, witch_house_ambience()] + door_nodes + witch_sweets.nodes(CONTENT) +
            room.nodes + [witch, spider, toy_frog] +
            layout_exits("witchhouse")}


# The spider corner, by the magic door: a bag of toys on the floor and the spider above it.
SPIDER_X = 32.3
SPIDER_GIFTS = [("ball", 3902, -0.35), ("teddy", 3903, 0.282), ("horse", 3904, 0.0)]


def spider_corner(room):
    """Puts the gift bag and its toys into the room and returns the spider that fishes in it: a
    tap lowers it on its thread into the bag, and it comes back up holding a toy. The spider's
    first child is where a toy hangs, a base of its own, so the room file keeps its catch."""
    room.objects.update({o["name"]: o for o in read_json("Prefabs2/descriptions/spider.json")["objects"]})
    toys = read_json("Prefabs2/descriptions/dwarfhouse.json")["objects"]
    room.objects.update({o["name"]: o for o in toys if o["name"] in {name for name, _, _ in SPIDER_GIFTS}})
    room.put("gift_bag", "gift_bag", 3901, on="Floor", x=SPIDER_X, foot=1.3)
    for name, object_id, dx in SPIDER_GIFTS:
        room.put("gift_" + name, name, object_id, on="gift_bag", base="inside", dx=dx)
    art = "art/props/spider/"
    return fixed_thing("Spider", (SPIDER_X, 9.36), [
        {"type": "TouchControl"},
        {"type": "SpriteRenderer", "fields": {"Sprite": art + "spider.svg", "SortingLayer": "Objects",
                                              "OrderInLayer": 20}},
        {"type": "BoxCollider2D", "fields": {"Size": [1.3, 1.1]}},
        {"type": "SpiderControl", "fields": {"GrabbingSpider": art + "spider_grabbing.svg",
                                             "SpiderLine": "Spider/Thread:SpriteRenderer",
                                             "GiftBag": "gift_bag/Base:BaseControl"}},
    ], [
        {"name": "Hang", "layer": "Base", "position": [0, -0.95, 0], "components": [
            {"type": "BaseControl", "fields": {
                "BaseID": 390001, "SnapWithProp": True, "IgnoreLimit": True, "SnapLimit": 1,
                "PropHorizontalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap"}},
            {"type": "BoxCollider2D", "fields": {"Size": [0.6, 0.4]}}]},
        {"name": "Thread", "components": [{"type": "SpriteRenderer", "fields": {
            "Sprite": art + "thread.svg", "SortingLayer": "Objects", "OrderInLayer": 19, "Mode": "Sliced",
            "Size": [0.06, 0.1]}}]},
    ], object_id=3900)


def write_json(relative, value):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def selection_stage():
    """Scene 4, where the character selection will stand: the stage behind the title when it is
    shown again. Empty until the selection is built; it takes no touches, as the title is over it."""
    return {"nodes": [{"name": "Selection stage"}]}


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
    for name, template in served_plates(Furnisher("Prefabs2/descriptions/dwarfhouse.json")).items():
        write_json(f"Served/{name}.json", template)
    write_json(WAND_SPARKLES + ".json", WAND_SPARKLES_EFFECT)
    write(3, witch_house())
    write(4, selection_stage())
