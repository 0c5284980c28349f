"""The well and the water vat in scene 1, the street east of the market: a tap on the well with
the bucket at it draws water; the bucket held over the vat pours it in.

Sizes come from content/art/longscene/well/layout.json (tools/art/build_well.py). The well and the
vat are fixed things of the street; the bucket is a prop, first standing on the well's rim.
"""
import json
import os

DEPTH = 50
ART = "art/longscene/well/"
BACK_EDGE = 3.22  # where things against the back of the street stand
WELL = (1321, 46.8)
VAT = (1322, 50.8)
BUCKET = 1323
# The vat starts with a little water: its drawn height (ShuiGang raises it to 0.41).
VAT_START_HEIGHT = 0.1
VAT_RATIO = 5.4634147


def layout(content):
    with open(os.path.join(content, "art", "longscene", "well", "layout.json"), encoding="utf-8") as f:
        return json.load(f)["pieces"]


def sprite(picture, order, fields=None):
    f = {"Sprite": ART + picture, "SortingLayer": "Objects", "OrderInLayer": order}
    f.update(fields or {})
    return {"type": "SpriteRenderer", "fields": f}


def fixed(name, object_id, x, h, components, children):
    y = BACK_EDGE + h / 2
    return {"name": name, "layer": "Selection", "position": [x, round(y, 4), DEPTH],
            "components": [{"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
                           {"type": "LayerControl"}] + components,
            "children": [{"name": "Bottom", "position": [0, round(-h / 2, 4), 0]}] + children}


def well(spec):
    object_id, x = WELL
    w, h, rim = spec["width"], spec["height"], spec["rimY"]
    rim_base = {"name": "Base", "layer": "Base", "position": [0, rim, 0], "components": [
        {"type": "BaseControl", "fields": {"MyBaseAttributes": {"InheirtLayer": True}, "SnapWithProp": True,
                                           "IgnoreLimit": False, "SnapLimit": 1, "PropVerticalSnapType": "PointSnap",
                                           "PropHorizontalSnapType": "PointSnap", "BaseID": object_id * 100 + 1}},
        {"type": "BoxCollider2D", "fields": {"Size": [w - 0.4, 0.8], "Offset": [0, 0.3]}}]}
    return fixed("well", object_id, x, h, [
        {"type": "TouchControl"},
        {"type": "BoxCollider2D", "fields": {"Size": [w, h]}},
        {"type": "ShuiJIng", "fields": {"m_Base": "well/Base:BaseControl", "SpineShuiTong": "well/Rope:SkeletonRenderer",
                                        "m_SkeletonAnimation": "well/Rope:SkeletonRenderer"}},
    ], [
        {"name": "Back", "components": [sprite("well_back.svg", 0)]},
        {"name": "Rope", "components": [{"type": "SkeletonRenderer", "fields": {
            "SkeletonDataPath": ART + "well_rope.json", "StartingAnimation": "", "OrderInLayer": 1}}]},
        {"name": "Front", "components": [sprite("well_front.svg", 2)]},
        rim_base,
    ])


def vat(spec):
    object_id, x = VAT
    w, h = spec["width"], spec["height"]
    water_y = round(spec["waterBottom"] + VAT_START_HEIGHT / 2, 4)
    return fixed("vat", object_id, x, h, [], [
        {"name": "Back", "components": [sprite("vat_back.svg", 0)]},
        {"name": "Water", "position": [0, water_y, 0], "components": [
            sprite("vat_water.svg", 1, {"Mode": "Sliced",
                                        "Size": [round(VAT_START_HEIGHT * VAT_RATIO, 4), VAT_START_HEIGHT]}),
            {"type": "ShuiGang"}]},
        {"name": "Front", "components": [sprite("vat_front.svg", 2)]},
    ])


def nodes(content):
    pieces = layout(content)
    return [well(pieces["well"]), vat(pieces["vat"])]


def stock(room, descriptions, content):
    """The bucket on the well's rim. `room` is the street's Furnisher."""
    room.objects.update({o["name"]: o for o in descriptions})
    spec = layout(content)["well"]
    object_id, x = WELL
    room.placed["well"] = (None, object_id, x, 0)
    room.put("well_bucket", "well_bucket", BUCKET, x, round(BACK_EDGE + spec["height"] / 2 + spec["rimY"], 4),
             on="well", base_id=object_id * 100 + 1)
