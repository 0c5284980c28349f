#!/usr/bin/env python3
"""Draws the long street's props and writes their descriptions for the prop maker.

Run from the repository root:  python3 tools/art/build_street_props.py
Writes content/art/props/longscene/*.svg and props.json, and
content/Prefabs2/descriptions/longscene.json (then: taletown-author prop make on that file).
Feet and surfaces come from the drawings, so pictures and templates always agree.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import props_kit as kit  # noqa: E402
import street_props as sp  # noqa: E402
from prop_pictures import point_of, rewrite_room_props, write_description  # noqa: E402

PROPS_DIR = os.path.join("content", "art", "props", "longscene")
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "longscene.json")
FIRST_PREFAB_ID = 200  # the street's block of template numbers

PROPS = [
    ("stump.svg", sp.stump, {}),
    ("potting_bench.svg", sp.potting_bench, {}),
    ("bench_blue.svg", lambda: sp.park_bench("#3E63B6"), {}),
    ("bench_red.svg", lambda: sp.park_bench("#D9483B"), {}),
    ("cart.svg", sp.market_cart, {"cover": "cart_front.svg"}),
    ("mine_cart.svg", sp.mine_cart, {"cover": "mine_cart_front.svg"}),
    ("wheelbarrow.svg", sp.wheelbarrow, {"cover": "wheelbarrow_front.svg"}),
    ("post_box.svg", sp.post_box, {"cover": "post_box_front.svg"}),
    ("sandpit.svg", sp.sandpit, {}),
    ("basket.svg", kit.basket, {"cover": "basket_front.svg"}),
    ("bucket.svg", sp.bucket, {"cover": "bucket_front.svg"}),
    ("apple.svg", kit.apple, {}),
    ("pear.svg", kit.pear, {}),
    ("orange.svg", sp.orange, {}),
    ("carrots.svg", kit.carrots, {}),
    ("cabbage.svg", sp.cabbage, {}),
    ("loaf.svg", kit.bread, {}),
    ("bun.svg", sp.bun, {}),
    ("pretzel.svg", sp.pretzel, {}),
    ("flower_pot_red.svg", lambda: sp.flower_pot("#D9483B"), {}),
    ("flower_pot_yellow.svg", lambda: sp.flower_pot("#F4C95D"), {}),
    ("flower_pot_blue.svg", lambda: sp.flower_pot("#8FA8E8"), {}),
    ("watering_can.svg", sp.watering_can, {}),
    ("pumpkin.svg", sp.pumpkin, {}),
    ("toadstool.svg", sp.toadstool, {}),
    ("gem_red.svg", lambda: sp.gem("#D9483B"), {}),
    ("gem_blue.svg", lambda: sp.gem("#3E63B6", "drop"), {}),
    ("gem_green.svg", lambda: sp.gem("#4F8A3A"), {}),
    ("letter.svg", sp.letter, {}),
    ("duck.svg", sp.rubber_duck, {}),
    ("boat.svg", sp.toy_boat, {}),
    ("spade.svg", sp.spade, {}),
    ("car.svg", sp.toy_car, {}),
    ("ball.svg", kit.ball, {}),
    ("pinwheel.svg", sp.pinwheel, {}),
]

FOOD = {"IsFood": True}


def chair(limit):
    """A seat for characters (they sit where they are put along it) and for props."""
    return {"depth": 0.3, "limit": limit, "fields": {
        "MyBaseAttributes": {"IsChair": True}, "SnapWithHuman": True, "HumanVerticalSnapType": "PointSnap",
        "PropVerticalSnapType": "PointSnap", "SnapLimit": 3}}


# Template name -> picture, what kind of thing it is and the bases its surfaces offer. A base
# takes its surface's line and width; "depth" is its collider's height (centred on the line unless
# "raise" lifts it), "limit" the height of the space above it that objects must fit in.
OBJECTS = [
    ("stump", "stump.svg", {"bases": {"top": {"depth": 0.3, "limit": 1.4, "fields": {"SnapLimit": 3}}}}),
    ("potting_bench", "potting_bench.svg", {"bases": {
        "top": {"depth": 0.24, "limit": 1.5, "fields": {"SnapLimit": 4}},
        "shelf": {"depth": 0.9, "raise": 0.4, "limit": 1.1,
                  "fields": {"PropVerticalSnapType": "PointSnap", "SnapLimit": 3}}}}),
    ("bench_blue", "bench_blue.svg", {"bases": {"seat": chair(1.4)}}),
    ("bench_red", "bench_red.svg", {"bases": {"seat": chair(1.4)}}),
    ("cart", "cart.svg", {"bases": {"inside": {"depth": 0.3, "covered": True, "limit": 1.2,
                                               "fields": {"SnapLimit": 6}}}}),
    ("mine_cart", "mine_cart.svg", {"material": "metal", "bases": {"inside": {"depth": 0.3, "covered": True, "limit": 1.0,
                                                         "fields": {"SnapLimit": 6}}}}),
    ("wheelbarrow", "wheelbarrow.svg", {"material": "metal", "bases": {"inside": {"depth": 0.3, "covered": True, "limit": 1.2,
                                                             "fields": {"SnapLimit": 4}}}}),
    # Letters go in at the slot and stick out of it; nothing else does.
    ("post_box", "post_box.svg", {"fixed": True, "bases": {"slot": {
        "depth": 0.4, "covered": True, "limit": 1.0, "fields": {
            "BaseKey": "letter", "PropHorizontalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap",
            "SnapLimit": 3}}}}),
    # Toys and children stay where they are put in the sand.
    ("sandpit", "sandpit.svg", {"fixed": True, "bases": {"sand": {
        "depth": 0.72, "raise": 0.36, "limit": 2.0, "fields": {"SnapWithHuman": True, "SnapLimit": 12}}}}),
    ("market_basket", "basket.svg", {"find": {"IsHang": True}, "bases": {"inside": {
        "depth": 0.3, "covered": True, "limit": 1.3, "fields": {"SnapLimit": 3}}}}),
    ("sand_bucket", "bucket.svg", {"material": "metal", "bases": {"inside": {"depth": 0.24, "covered": True, "limit": 1.3,
                                                        "fields": {"SnapLimit": 1}}}}),
    ("market_apple", "apple.svg", {"material": "fruit", "find": FOOD}),
    ("market_pear", "pear.svg", {"material": "fruit", "find": FOOD}),
    ("market_orange", "orange.svg", {"material": "fruit", "find": FOOD}),
    ("market_carrots", "carrots.svg", {"material": "fruit", "find": FOOD}),
    ("cabbage", "cabbage.svg", {"material": "fruit", "find": FOOD}),
    ("loaf", "loaf.svg", {"material": "fruit", "find": FOOD}),
    ("bun", "bun.svg", {"material": "fruit", "find": FOOD}),
    ("pretzel", "pretzel.svg", {"material": "fruit", "find": FOOD}),
    ("flower_pot_red", "flower_pot_red.svg", {"material": "china", "find": {"IsPlant": True}}),
    ("flower_pot_yellow", "flower_pot_yellow.svg", {"material": "china", "find": {"IsPlant": True}}),
    ("flower_pot_blue", "flower_pot_blue.svg", {"material": "china", "find": {"IsPlant": True}}),
    # The garden's seed spots find the can by its WateringBottle and water while it is held with
    # its spout over them.
    ("watering_can", "watering_can.svg", {
        "material": "metal", "points": {"Spout": (sp.watering_can, sp.WATERING_CAN_ROSE)},
        "modules": [{"type": "WateringBottle"},
                    {"type": "SpreadControl", "fields": {"FXindex": -1, "PosOverride": "Spout"}}]}),
    ("pumpkin", "pumpkin.svg", {"material": "fruit", "find": FOOD}),
    ("toadstool", "toadstool.svg", {"material": "fruit", "find": {"IsPlant": True}}),
    ("gem_red", "gem_red.svg", {"material": "glass"}),
    ("gem_blue", "gem_blue.svg", {"material": "glass"}),
    ("gem_green", "gem_green.svg", {"material": "glass"}),
    ("letter", "letter.svg", {"material": "cloth", "find": {"FindKey": "letter"}}),
    ("rubber_duck", "duck.svg", {"material": "cloth"}),
    ("toy_boat", "boat.svg", {}),
    ("spade", "spade.svg", {"material": "metal", "modules": [{"type": "seedTool"}]}),
    ("toy_car", "car.svg", {"material": "metal"}),
    ("play_ball", "ball.svg", {"material": "cloth"}),
    ("pinwheel", "pinwheel.svg", {"material": "cloth"}),
]


def r4(v):
    return round(v, 4)


def base_of(surface, spec):
    x, y, width = surface["x"], surface["y"], surface["width"]
    base = {"name": surface["name"], "at": [r4(x), r4(y)], "size": [r4(width), spec["depth"]]}
    if "raise" in spec:
        base["offset"] = [0, spec["raise"]]
    base["limit"] = {"at": [r4(x), r4(y + spec["limit"] / 2)], "size": [r4(width + 0.4), spec["limit"]]}
    if spec.get("covered"):
        base["covered"] = True
    base["fields"] = spec["fields"]
    return base


def description(entries):
    by_file = {e["file"]: e for e in entries}
    objects = []
    for name, file, spec in OBJECTS:
        entry = by_file[file]
        obj = {"name": name, "sprite": "art/props/longscene/" + file, "foot": entry["footY"]}
        if spec.get("fixed"):
            obj["fixed"] = True
        if "find" in spec:
            obj["find"] = spec["find"]
        if "material" in spec:
            obj["material"] = spec["material"]
        if "modules" in spec:
            obj["modules"] = spec["modules"]
        if "points" in spec:
            obj["parts"] = [{"name": name, "at": point_of(make, at)} for name, (make, at) in spec["points"].items()]
        surfaces = {s["name"]: s for s in entry.get("surfaces", [])}
        bases = [base_of(surfaces[base_name], base_spec) for base_name, base_spec in spec.get("bases", {}).items()]
        if bases:
            obj["bases"] = bases
        if "cover" in entry:
            obj["cover"] = "art/props/longscene/" + entry["cover"]
        objects.append(obj)
    return {"note": "The long street's props (taletown-author prop make). Written by tools/art/build_street_props.py "
                    "from the drawings: feet and surfaces are world units from each picture's centre, y up; "
                    "limit boxes give the space a base's objects must fit in.",
            "firstPrefabID": FIRST_PREFAB_ID, "objects": objects}


def main():
    entries = rewrite_room_props(PROPS_DIR, PROPS)
    write_description(DESCRIPTION, description(entries))
    print("%d pictures, %d templates described in %s" % (len(entries), len(OBJECTS), DESCRIPTION))


if __name__ == "__main__":
    main()
