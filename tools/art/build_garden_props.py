#!/usr/bin/env python3
"""Draws the garden's props and writes their descriptions for the prop maker.

Run from the repository root:  python3 tools/art/build_garden_props.py
Writes content/art/props/garden/*.svg and props.json, and content/Prefabs2/descriptions/garden.json
(then: taletown-author prop make on that file, and this script once more, so that the templates
that name other templates find their numbers in content/Prefabs2/ids.json).
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import garden_props as gp  # noqa: E402
from prop_pictures import point_of, rewrite_room_props, write_description  # noqa: E402

PROPS_DIR = os.path.join("content", "art", "props", "garden")
ART = "art/props/garden/"
DESCRIPTION = os.path.join("content", "Prefabs2", "descriptions", "garden.json")
IDS = os.path.join("content", "Prefabs2", "ids.json")
FIRST_PREFAB_ID = 300  # the garden's block of template numbers

TULIPS = [("red", "#D9483B"), ("yellow", "#F4C95D"), ("pink", "#E889B5")]
SPROUTS = ["sprout_1.svg", "sprout_2.svg", "sprout_3.svg"]
PROPS = [
    ("seed_spot.svg", lambda: gp.seed_spot(False), {}),
    ("seed_spot_covered.svg", lambda: gp.seed_spot(True), {}),
    ("seed_sweet_potato.svg", lambda: gp.seed_packet("sweet_potato"), {}),
    ("seed_carrot.svg", lambda: gp.seed_packet("carrot"), {}),
    ("seed_corn.svg", lambda: gp.seed_packet("corn"), {}),
    ("seed_sweet_potato_open.svg", lambda: gp.seed_packet("sweet_potato", True), {}),
    ("seed_carrot_open.svg", lambda: gp.seed_packet("carrot", True), {}),
    ("seed_corn_open.svg", lambda: gp.seed_packet("corn", True), {}),
    ("water_drop.svg", gp.water_drop, {}),
    ("sprout_1.svg", lambda: gp.sprout(1), {}),
    ("sprout_2.svg", lambda: gp.sprout(2), {}),
    ("sprout_3.svg", lambda: gp.sprout(3), {}),
    ("grown_sweet_potato.svg", lambda: gp.grown("sweet_potato"), {}),
    ("grown_carrot.svg", lambda: gp.grown("carrot"), {}),
    ("sweet_potato.svg", lambda: gp.harvested("sweet_potato"), {}),
    ("carrot.svg", lambda: gp.harvested("carrot"), {}),
    ("corn_plant.svg", gp.corn_plant, {}),
    ("corn_cob.svg", gp.corn_cob, {}),
    ("potted_plant.svg", gp.potted_plant_pot, {}),
] + [("plant_stage_%d.svg" % k, (lambda k=k: gp.plant_stage(k)), {}) for k in range(4)] + [
    ("planter.svg", gp.planter, {}),
    ("seed_box.svg", gp.seed_box, {}),
    ("seed_sack.svg", gp.seed_sack, {}),
    ("sunflower_bud.svg", lambda: gp.sunflower(False), {}),
    ("sunflower_open.svg", lambda: gp.sunflower(True), {}),
    ("garden_tap.svg", gp.garden_tap, {}),
    ("butterfly.svg", gp.butterfly, {}),
] + [("tulips_%s.svg" % name, (lambda c=colour: gp.tulips(c)), {}) for name, colour in TULIPS]
# Looks swapped in place share one picture box, so they line up.
PLANT_STAGES = ["plant_stage_%d.svg" % k for k in range(4)]
SHARED_BOXES = [("seed_spot.svg", "seed_spot_covered.svg"), tuple(SPROUTS), tuple(["potted_plant.svg"] + PLANT_STAGES),
                ("sunflower_bud.svg", "sunflower_open.svg"),
                ("seed_sweet_potato.svg", "seed_sweet_potato_open.svg"), ("seed_carrot.svg", "seed_carrot_open.svg"),
                ("seed_corn.svg", "seed_corn_open.svg"), tuple("tulips_%s.svg" % name for name, _ in TULIPS)]
FOOD = {"IsFood": True}


def prefab(ids, name):
    """The template path of `name`, or null before the prop maker has numbered it."""
    entry = ids.get(name)
    return "Prefabs2/%d" % entry["PrefabID"] if entry else None


def description(entries, ids):
    by_file = {e["file"]: e for e in entries}

    def obj(name, file, **extra):
        return dict({"name": name, "sprite": ART + file, "foot": by_file[file]["footY"]}, **extra)

    spot = by_file["seed_spot.svg"]
    hole = next(s for s in spot["surfaces"] if s["name"] == "hole")
    sprout_at = [hole["x"], round(hole["y"] - by_file["sprout_1.svg"]["footY"], 4)]
    sprouts = [ART + f for f in SPROUTS]

    def grown(name, file, harvested_name, harvested_file):
        harvested_id = ids.get(harvested_name, {}).get("PrefabID", 0)
        return obj(name, file, find=FOOD, modules=[{"type": "SwitchOnSelection", "fields": {
            "SwapSprite": ART + harvested_file, "SwapPrefabID": harvested_id}}],
            note="stands in its seed spot until pulled out")

    def packet(name, file, kind):
        return obj(name, file, find={"FindKey": "seed"}, modules=[
            {"type": "seed", "fields": {"MySeed": kind}},
            {"type": "SwapSpriteOnSelection", "fields": {"SelectionSprite": ART + file.replace(".svg", "_open.svg")}}])

    objects = [
        obj("seed_spot", "seed_spot.svg", fixed=True,
            parts=[{"name": "Sprout", "sprite": sprouts[0], "at": sprout_at, "order": 2}],
            modules=[{"type": "SeedspotControl", "fields": {
                "InsideSprite": ART + "seed_spot_covered.svg",
                "FinalDigua": prefab(ids, "grown_sweet_potato"), "FinalLuobo": prefab(ids, "grown_carrot"),
                "FinalYumi": prefab(ids, "corn_plant"),
                "DiguaProcess": sprouts[:2], "LuoboProcess": sprouts, "YumiProcess": sprouts,
                "ProcessSprite": "Sprout:SpriteRenderer"}}],
            bases=[{"name": "hole", "at": [hole["x"], hole["y"]], "size": [hole["width"], 0.3],
                    "limit": {"at": [hole["x"], round(hole["y"] + 0.5, 4)], "size": [1.0, 1.0]},
                    "fields": {"BaseKey": "seed", "PropHorizontalSnapType": "PointSnap",
                               "PropVerticalSnapType": "PointSnap", "SnapLimit": 1}}],
            note="a seed put in it is covered by a tap, watered and grows"),
        packet("seed_sweet_potato", "seed_sweet_potato.svg", "Digua"),
        packet("seed_carrot", "seed_carrot.svg", "Luobo"),
        packet("seed_corn", "seed_corn.svg", "Yumi"),
        grown("grown_sweet_potato", "grown_sweet_potato.svg", "sweet_potato", "sweet_potato.svg"),
        grown("grown_carrot", "grown_carrot.svg", "garden_carrot", "carrot.svg"),
        obj("sweet_potato", "sweet_potato.svg", find=FOOD),
        obj("garden_carrot", "carrot.svg", find=FOOD),
        # The corn plant is not saved: a spot whose corn stood when the game was closed grows it
        # anew. Its cobs are made on it and saved once picked.
        obj("corn_plant", "corn_plant.svg", fixed=True,
            parts=[{"name": "Cob%d" % (k + 1), "at": point_of(gp.corn_plant, at)} for k, at in enumerate(gp.CORN_COBS)],
            modules=[{"type": "destroyWhenDetached", "fields": {"PartPrefab": prefab(ids, "corn_cob")}}],
            note="vanishes once every cob has been picked"),
        obj("corn_cob", "corn_cob.svg", find=FOOD),
        # The plant's stages are drawn in the pot's picture box, behind its rim.
        obj("potted_plant", "potted_plant.svg", find={"IsPlant": True},
            parts=[{"name": "Stage%d" % k, "sprite": ART + f, "at": [0, 0], "order": -1}
                   for k, f in enumerate(PLANT_STAGES)],
            modules=[{"type": "PlantGrow", "fields": {
                "StageSprites": ["Stage%d:SpriteRenderer" % k for k in range(4)],
                "growEffect": ".:ParticleEmitter"}},
                {"type": "ParticleEmitter", "fields": {
                    "Sprite": "art/effects/star.svg", "PlayOnStart": False, "Burst": 8, "Lifetime": 0.8,
                    "SpeedMin": 0.6, "SpeedMax": 1.2, "AngleMin": 30, "AngleMax": 150,
                    "SizeStart": 0.35, "SizeEnd": 0.1, "ColorStart": [1, 1, 1, 1], "ColorEnd": [1, 1, 1, 0]}}],
            note="grows a stage when the planter's tip is brought to it"),
        obj("planter", "planter.svg", parts=[{"name": "Tip", "at": point_of(gp.planter, gp.PLANTER_TIP)}],
            modules=[{"type": "PlantPlanter", "fields": {"FixerPos": "Tip"}}],
            note="makes the potted plant grow"),
        # The garden's small effects.
        obj("seed_box", "seed_box.svg", fixed=True,
            parts=[{"name": "Slot%d" % (k + 1), "at": point_of(gp.seed_box, at)} for k, at in enumerate(gp.SEED_BOX_SLOTS)],
            modules=[{"type": "InfinityControl", "fields": {
                "ObjectsList": ["Slot%d" % (k + 1) for k in range(len(gp.SEED_BOX_SLOTS))],
                "Prefab": prefab(ids, "seed_carrot")}}],
            note="never runs out of carrot seeds"),
        obj("seed_sack", "seed_sack.svg", fixed=True,
            modules=[{"type": "GenerationControl", "fields": {
                "CandyPrefabs": [prefab(ids, "seed_sweet_potato"), prefab(ids, "seed_corn")],
                "MaxCount": 3, "Yoffset": 1.0, "Xrange": 0.5}}],
            note="a tap gives a seed packet, three at most"),
        obj("sunflower", "sunflower_bud.svg", fixed=True,
            parts=[{"name": "Open", "sprite": ART + "sunflower_open.svg", "at": [0, 0], "order": 0}],
            modules=[{"type": "ActiveForSeconds", "fields": {"SwapSprite": "Open:SpriteRenderer", "SFXindex": 42}}],
            note="opens for a moment when tapped"),
        obj("garden_tap", "garden_tap.svg", fixed=True, modules=[
            {"type": "RepeatSoundMaker"},
            {"type": "ParticleControl", "fields": {"ParticleSystem": ".:ParticleEmitter"}},
            {"type": "ParticleEmitter", "fields": {
                "Sprite": ART + "water_drop.svg", "PlayOnStart": False, "Burst": 2, "Rate": 12, "Lifetime": 0.5,
                "SpeedMin": 1.5, "SpeedMax": 2.0, "AngleMin": 265, "AngleMax": 275, "SizeStart": 0.18,
                "SizeEnd": 0.12, "ColorStart": [1, 1, 1, 1], "ColorEnd": [1, 1, 1, 0.4]}}],
            note="drips; a tap turns the water on and off"),
        obj("tulips", "tulips_red.svg", fixed=True, modules=[{"type": "SpriteReplaceControl", "fields": {
            "SpriteBanks": [ART + "tulips_%s.svg" % name for name, _ in TULIPS]}}],
            note="a tap changes the tulips' colour"),
        obj("butterfly", "butterfly.svg", fixed=True, modules=[{"type": "LocalRandomMove"}],
            note="sways to and fro over the bed"),
    ]
    return {"note": "The garden's props (taletown-author prop make). Written by tools/art/build_garden_props.py "
                    "from the drawings: feet and surfaces are world units from each picture's centre, y up.",
            "firstPrefabID": FIRST_PREFAB_ID, "objects": objects}


def main():
    entries = rewrite_room_props(PROPS_DIR, PROPS, SHARED_BOXES)
    with open(IDS, encoding="utf-8") as fh:
        ids = json.load(fh)["objects"]
    write_description(DESCRIPTION, description(entries, ids))
    print("%d pictures described in %s" % (len(entries), DESCRIPTION))


if __name__ == "__main__":
    main()
