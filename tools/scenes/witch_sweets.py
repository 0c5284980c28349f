"""The witch's sweets and her potion stand in scene 3: sweets on the workbench melt away when let
go in the cauldron's brew, and a potion put on the stand glows until it is taken off again.

Sizes come from content/art/witchhouse/sweets/layout.json (tools/art/build_witch_sweets.py).
"""
import json
import os

DEPTH = 50
ART = "art/witchhouse/sweets/"
BACK_EDGE = 3.22
STAND = (3501, -11.4)
BREW = 3502
# The brew's surface in the cauldron (the cauldron's bubbles, tools/art/witchhouse_furniture.py).
BREW_AT, BREW_SIZE = (-20.0, 5.0), (1.2, 0.9)


def layout(content):
    with open(os.path.join(content, "art", "witchhouse", "sweets", "layout.json"), encoding="utf-8") as f:
        return json.load(f)["pieces"]


def potion_stand(spec):
    object_id, x = STAND
    w, h, top = spec["width"], spec["height"], spec["top"]
    y = BACK_EDGE + h / 2
    base = {"name": "Base", "layer": "Base", "position": [0, round(top - h / 2, 4), 0], "components": [
        {"type": "BaseControl", "fields": {"MyBaseAttributes": {"InheirtLayer": True}, "SnapWithProp": True,
                                           "IgnoreLimit": False, "SnapLimit": 1, "PropVerticalSnapType": "PointSnap",
                                           "PropHorizontalSnapType": "PointSnap", "BaseID": object_id * 100 + 1}},
        {"type": "BoxCollider2D", "fields": {"Size": [w, 0.9], "Offset": [0, 0.35]}}]}
    return {"name": "potion_stand", "position": [x, round(y, 4), DEPTH],
            "components": [{"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
                           {"type": "LayerControl"},
                           {"type": "SpriteRenderer", "fields": {"Sprite": ART + "potion_stand.svg",
                                                                 "SortingLayer": "Objects"}},
                           {"type": "WineShelf", "fields": {"m_Base": "potion_stand/Base:BaseControl",
                                                            "Attached": ART + "potion_glowing.svg"}}],
            "children": [{"name": "Bottom", "position": [0, round(-h / 2, 4), 0]}, base]}


def brew():
    """The cauldron's brew as water that sweets melt in."""
    return {"name": "Brew", "layer": "WaterDrop", "position": [BREW_AT[0], BREW_AT[1], DEPTH],
            "components": [{"type": "BoxCollider2D", "fields": {"Size": list(BREW_SIZE)}}]}


def nodes(content):
    return [potion_stand(layout(content)["potion_stand"]), brew()]


def stock(room, descriptions):
    """Sweets on the workbench. `room` is the witch house's Furnisher."""
    room.objects.update({o["name"]: o for o in descriptions})
    room.put("candy_plum", "candy_plum", 3511, on="workbench", base="lower_shelf", dx=1.3)
    room.put("candy_teal", "candy_teal", 3512, on="workbench", base="top", dx=0.95)
    room.put("candy_red", "candy_red", 3513, on="workbench", base="top", dx=-0.12)
