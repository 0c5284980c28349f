"""The dwarfs' kitchen corner in scene 2: the larder whose doors swing open, the sideboard with two
sliding doors, and the pantry lift on its rope with the two wall switches that drive it.

Sizes come from content/art/dwarfhouse/kitchen/layout.json (tools/art/build_kitchen.py). These are
fixed things of the room: they are not saved, but what is put on their shelves is, by the shelves'
BaseIDs (ObjectID * 100 + shelf number).
"""
import json
import os

DEPTH = 50
CONTENT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")
ART = "art/dwarfhouse/kitchen/"
FLOOR_BACK = 3.22  # where furniture against the wall stands
LARDER = (2401, -31.3)
SIDEBOARD = (2402, -27.9)
LIFT = (2403, 12.4)
SWITCHES_X = 13.8
# The lift's lowest and highest centre (LongCabControl); it starts at the bottom.
LIFT_LOWEST = 3.62
DOOR_CREAK, DOOR_SHUT = 12, 14


def sprite(picture, order, layer="Objects"):
    return {"type": "SpriteRenderer", "fields": {"Sprite": ART + picture, "SortingLayer": layer, "OrderInLayer": order}}


def box(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "fields": {"Size": [round(v, 4) for v in size],
                                                 "Offset": [round(v, 4) for v in offset]}}


def shelf(base_id, y, width, snap_limit=3):
    """A shelf: things let go in the compartment above its line stand on the line."""
    return {"name": "Base", "layer": "Base", "position": [0, round(y, 4), 0],
            "components": [{"type": "BaseControl", "fields": {
                "MyBaseAttributes": {"InheirtLayer": True}, "SnapWithProp": True, "IgnoreLimit": False,
                "SnapLimit": snap_limit, "PropVerticalSnapType": "PointSnap", "BaseID": base_id}},
                box((width, 0.8), (0, 0.3))]}


def fixed_object(name, object_id, at, components, children):
    return {"name": name, "layer": "Selection", "position": [round(at[0], 4), round(at[1], 4), DEPTH],
            "components": [{"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
                           {"type": "LayerControl"}] + components,
            "children": [{"name": "Bottom", "position": [0, round(FLOOR_BACK - at[1], 4), 0]}] + children}


def larder(spec):
    object_id, x = LARDER
    w, h = spec["width"], spec["height"]
    shelves = [shelf(object_id * 100 + k + 1, y, spec["shelfWidth"]) for k, y in enumerate(spec["shelves"])]
    return fixed_object("larder", object_id, (x, FLOOR_BACK + h / 2), [
        {"type": "OpenControl", "fields": {"OpenObj": "larder/Open", "CloseObj": "larder/Closed",
                                           "Basecontrol": "larder/Open/Base:BaseControl",
                                           "SFXopenindex": DOOR_CREAK, "SFXcloseindex": DOOR_SHUT}},
        {"type": "OpenAnimationControl", "fields": {"SkeletonAnimation": "larder/Doors:SkeletonRenderer",
                                                    "OpenAnimation": "Open", "AnimationSpeed": 1.0}},
    ], [
        {"name": "Body", "components": [sprite("larder_body.svg", 0)]},
        {"name": "Doors", "components": [{"type": "SkeletonRenderer", "fields": {
            "SkeletonDataPath": ART + "larder_doors.json", "StartingAnimation": "", "OrderInLayer": 40}}]},
        # The looks draw nothing: the body and the doors' skeleton show the larder.
        {"name": "Open", "layer": "Selection", "components": [{"type": "TouchControl"}, box((w, h))],
         "children": shelves},
        {"name": "Closed", "layer": "Selection", "components": [{"type": "TouchControl"}, box((w, h))]},
    ])


def sideboard(spec):
    object_id, x = SIDEBOARD
    w, h, dw, dh = spec["width"], spec["height"], spec["doorWidth"], spec["doorHeight"]
    door_y = spec["floor"] + dh / 2 + 0.02
    doors = []
    for k, (side, partner) in enumerate((("left", "right"), ("right", "left"))):
        doors.append({"name": f"Door {side}", "layer": "Selection",
                      "position": [round((k - 0.5) * dw, 4), round(door_y, 4), 0],
                      "components": [{"type": "TouchControl"}, sprite(f"slide_door_{side}.svg", 20 + k),
                                     box((dw, dh)),
                                     {"type": "SlideDoorControl", "fields": {
                                         "SlideDoor": f"sideboard/Door {side}", "OpenTarget": f"sideboard/Door {partner}",
                                         "ExposedBases": [f"sideboard/Shelf {side}:BaseControl"]}}]})
    shelves = []
    for k, side in enumerate(("left", "right")):
        node = shelf(object_id * 100 + k + 1, spec["floor"], dw - 0.1, 2)
        node["name"] = f"Shelf {side}"
        node["position"][0] = round((k - 0.5) * dw, 4)
        shelves.append(node)
    top = shelf(object_id * 100 + 3, spec["top"], w - 0.2, 5)
    top["components"][1] = box((w - 0.2, 0.4), (0, 0.1))
    return fixed_object("sideboard", object_id, (x, FLOOR_BACK + h / 2), [
        {"type": "TouchControl"}, box((w, h)),
    ], [{"name": "Body", "components": [sprite("sideboard_body.svg", 0)]}] + shelves + [top] + doors)


def lift(spec, switch):
    object_id, x = LIFT
    rope = spec["rope"]
    # The picture hangs from its rope: its centre lies half the rope above the cabinet's.
    picture = {"name": "Picture", "position": [0, round(rope / 2, 4), 0], "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": ART + "pantry_lift.svg", "SortingLayer": "Background",
                                              "OrderInLayer": 260}}]}
    cab = fixed_object("pantry_lift", object_id, (x, LIFT_LOWEST), [{"type": "LongCabControl"}], [picture])
    switches = []
    for k, (name, up, y) in enumerate((("up", True, 5.6), ("down", False, 4.5))):
        switches.append({
            "name": f"Lift switch {name}", "layer": "Selection", "position": [SWITCHES_X, y, DEPTH],
            "components": [{"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 0}}},
                           {"type": "LayerControl", "fields": {"DONTINIT": True}},
                           {"type": "TouchControl"},
                           sprite(f"switch_{name}_pressed.svg", 270, "Background"),
                           box((switch["size"], switch["size"])),
                           {"type": "LongCabSwitch", "fields": {"SwitchBtn": f"Lift switch {name}/Raised", "LongCab": "pantry_lift:LongCabControl",
                                                                "Up": up}}],
            "children": [{"name": "Raised", "components": [sprite(f"switch_{name}_raised.svg", 271, "Background")]}]})
    return [cab] + switches


def layout_piece(name):
    with open(os.path.join(CONTENT_DIR, "art", "dwarfhouse", "kitchen", "layout.json"), encoding="utf-8") as f:
        return json.load(f)["pieces"][name]


def sideboard_top():
    """World y of the sideboard's top line."""
    with open(os.path.join(CONTENT_DIR, "art", "dwarfhouse", "kitchen", "layout.json"), encoding="utf-8") as f:
        spec = json.load(f)["pieces"]["sideboard"]
    return FLOOR_BACK + spec["height"] / 2 + spec["top"]


def stock(room, descriptions):
    """Puts the drinks in the kitchen: glasses and bottles on the sideboard, cocoa in the larder.
    `room` is the scene's Furnisher; the kitchen's templates come from their own description file."""
    room.objects.update({o["name"]: o for o in descriptions})
    for name, object_id, (x, y) in (("larder", LARDER[0], (LARDER[1], 0)), ("sideboard", SIDEBOARD[0], (SIDEBOARD[1], 0))):
        room.placed[name] = (None, object_id, x, y)
    top = round(sideboard_top(), 4)
    top_id = SIDEBOARD[0] * 100 + 3
    x = SIDEBOARD[1]
    room.put("glass_1", "glass", 2411, x - 1.05, top, on="sideboard", base_id=top_id)
    room.put("glass_2", "glass", 2412, x - 0.4, top, on="sideboard", base_id=top_id)
    room.put("juice_bottle", "juice_bottle", 2413, x + 0.3, top, on="sideboard", base_id=top_id)
    room.put("milk_bottle", "milk_bottle", 2414, x + 0.95, top, on="sideboard", base_id=top_id)
    with open(os.path.join(CONTENT_DIR, "art", "dwarfhouse", "kitchen", "layout.json"), encoding="utf-8") as f:
        larder_spec = json.load(f)["pieces"]["larder"]
    shelf_y = round(FLOOR_BACK + larder_spec["height"] / 2 + larder_spec["shelves"][2], 4)
    room.put("cocoa_bottle", "cocoa_bottle", 2415, LARDER[1] - 0.4, shelf_y, on="larder", base_id=LARDER[0] * 100 + 3)
    room.put("glass_3", "glass", 2416, LARDER[1] + 0.4, shelf_y, on="larder", base_id=LARDER[0] * 100 + 3)
    # Two bottles of cordial lie in the bottle rack.
    rack_id, rack_x, rack_y = BOTTLE_RACK
    room.placed["bottle_rack"] = (None, rack_id, rack_x, rack_y)
    rack_line = round(rack_y + layout_piece("bottle_rack")["line"], 4)
    room.put("cordial_1", "cordial_bottle", 2418, rack_x - 0.6, rack_line, on="bottle_rack", base_id=rack_id * 100 + 1)
    room.put("cordial_2", "cordial_bottle", 2419, rack_x + 0.3, rack_line, on="bottle_rack", base_id=rack_id * 100 + 1)
    # The water bottle waits by the wash stand.
    room.put("water_bottle", "water_bottle", 2420, WASH_STAND[1] + 1.4, 2.4, on="Floor")
    # Toast in the larder, for a sausage or carrots.
    middle_y = round(FLOOR_BACK + larder_spec["height"] / 2 + larder_spec["shelves"][1], 4)
    room.put("toast", "toast", 2421, LARDER[1], middle_y, on="larder", base_id=LARDER[0] * 100 + 2)
    # The tankard waits on the floor by the barrel.
    room.put("tankard", "tankard", 2417, BARREL_TAP[0] + 1.3, 2.2, on="Floor")


# The barrel drawn in the backdrop beside the sideboard: its tap, and where a tankard held under
# it fills (the middle of the tankard's drink).
BARREL_TAP = (-25.95, 3.85)
TAP_FILLS_BELOW = 0.45
WASH_STAND = (2404, -46.5)
BOTTLE_RACK = (2405, -27.9, 7.4)
RACK_ANGLE = 60  # bottles in the rack lie with their necks up a little


def barrel_tap():
    x, y = BARREL_TAP
    return {"name": "Barrel tap", "position": [x, y, DEPTH], "components": [sprite("barrel_tap.svg", 401, "Background")],
            "children": [{"name": "Pouring", "position": [-0.24, round(-TAP_FILLS_BELOW, 4), 0],
                          "components": [{"type": "BeerTank"}]}]}


def wash_stand(spec):
    """The wash stand by the door: a tap on it runs the water; the first one fills the basin."""
    object_id, x = WASH_STAND
    w, h = spec["width"], spec["height"]
    water = spec["basinWater"]
    name = "wash_stand"
    return fixed_object(name, object_id, (x, FLOOR_BACK + h / 2), [
        {"type": "TouchControl"}, box((w, h)),
        {"type": "SinkControl", "fields": {"ActiveAlways": f"{name}/Basin water", "ObjectTurn": f"{name}/Running water"}},
    ], [
        {"name": "Body", "components": [sprite("wash_stand.svg", 0)]},
        {"name": "Basin water", "active": False, "position": water["at"] + [0],
         "components": [{"type": "SpriteRenderer", "fields": {
             "Sprite": ART + "basin_water.svg", "SortingLayer": "Objects", "OrderInLayer": 1, "Mode": "Sliced",
             "Size": water["size"]}}]},
        {"name": "Running water", "active": False,
         "position": [spec["spout"][0], round(spec["spout"][1] - 0.45, 4), 0],
         "components": [sprite("running_water.svg", 2)]},
    ])


def bottle_rack(spec):
    """The wall rack over the sideboard: bottles put in it lie tilted in its cradles."""
    object_id, x, y = BOTTLE_RACK
    base = shelf(object_id * 100 + 1, spec["line"], spec["width"] - 0.3, 3)
    base["components"][0]["fields"]["MyBaseAttributes"] = {}
    return {"name": "bottle_rack", "position": [x, y, DEPTH],
            "components": [{"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": object_id, "PrefabID": 0}}},
                           {"type": "LayerControl"}, sprite("bottle_rack.svg", 0),
                           {"type": "ChuJus", "fields": {"TargetAngle": RACK_ANGLE}}],
            "children": [{"name": "Bottom", "position": [0, round(spec["line"], 4), 0]}, base]}


def dishes(ids):
    """The dishes the dwarfs' kitchen makes of two foods (GlobalParameter's combination fields)."""
    return {"ToastSausage": "Prefabs2/%d" % ids["toast_sausage"]["PrefabID"],
            "ToastCarrot": "Prefabs2/%d" % ids["toast_carrot"]["PrefabID"]}


def nodes(content):
    """The kitchen corner's nodes for the dwarfs' house scene."""
    with open(os.path.join(content, "art", "dwarfhouse", "kitchen", "layout.json"), encoding="utf-8") as f:
        pieces = json.load(f)["pieces"]
    return ([larder(pieces["larder"]), sideboard(pieces["sideboard"]), barrel_tap(), wash_stand(pieces["wash_stand"]),
             bottle_rack(pieces["bottle_rack"])] + lift(pieces["lift"], pieces["switch"]))
