"""The dwarfs' hanging basket in scene 2: a basket on a rope along a rail under the bedroom's
ceiling beam, from above the upper bunk of the left bed to above the bookshelf, and the lever on
the wall by the pillar that switches it between sliding along the rail and going up and down.

A fixed thing of the room, like the kitchen's pantry lift: the basket is not saved, but where it
was left (along the rail, on the rope) and the lever are kept with the room's looks, and what is
put in it is saved by its base's BaseID (ObjectID * 100 + 1). Picture sizes match
tools/art/build_hanging_basket.py.
"""

DEPTH = 50
ART = "art/props/dwarfhouse/"
BASKET_ID = 2551
# Where the basket hangs at first: over the left bed's upper bunk, right under the rail, above
# the height where a finger drags the room along. It slides left as far as over the bookshelf and
# goes down to the floor's back edge.
START = (37.9, 9.15)
SLIDE_RANGE = 8.6
LOWER_RANGE = 5.8
RAIL_Y = 10.05
LEVER = (33.2, 6.0)
# Basket picture: 1.4 x 1.2 units about its middle; rim 0.02 above it, bottom 0.56 below.
HANDLE_TOP = 0.56
WHEEL_TURNING, LEVER_CLACK = 61, 62


def sprite(picture, order=0, layer="Objects", extra=None):
    fields = {"Sprite": ART + picture, "SortingLayer": layer, "OrderInLayer": order}
    fields.update(extra or {})
    return {"type": "SpriteRenderer", "fields": fields}


def box(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "fields": {"Size": list(size), "Offset": list(offset)}}


def basket():
    x, y = START
    return {
        "name": "HangingBasket", "layer": "Selection", "position": [x, y, DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": BASKET_ID, "PrefabID": 0}}},
            {"type": "LayerControl"},
            # Only its own modules follow the finger: it is never picked up.
            {"type": "TouchControl", "fields": {"CallbackOnly": True}},
            sprite("hanging_basket.svg"),
            box((1.4, 1.2)),
            {"type": "BasketControl", "fields": {"range": SLIDE_RANGE, "SFXindex": WHEEL_TURNING}},
            {"type": "VertcialDragControl", "fields": {"range": LOWER_RANGE, "Line": "HangingBasket/Rope:SpriteRenderer"}},
        ],
        "children": [
            {"name": "Bottom", "position": [0, -0.56, 0]},
            # The rope runs up from the handle to the rail, behind the basket.
            {"name": "Rope", "position": [0, round(HANDLE_TOP + 0.05, 3), 0], "components": [
                sprite("basket_rope.svg", -5, extra={"Mode": "Tiled", "Size": [0.12, 0.1]})]},
            {"name": "Cover", "layer": "Selection", "components": [sprite("hanging_basket_front.svg", 0)]},
            {"name": "Base", "layer": "Base", "position": [0, -0.3, 0], "components": [
                {"type": "BaseControl", "fields": {
                    "MyBaseAttributes": {"InheirtLayer": True, "HaveCover": True}, "SnapWithProp": True,
                    "IgnoreLimit": False, "SnapLimit": 3, "BaseID": BASKET_ID * 100 + 1, "MaxObjectWidth": 1.3,
                    "MaxObjectHeight": 1.4, "Cover": "HangingBasket/Cover:SpriteRenderer"}},
                box((0.9, 0.3))]},
        ],
    }


def rail():
    x0, x1 = START[0] - SLIDE_RANGE, START[0]
    return {"name": "Basket rail", "position": [round((x0 + x1) / 2, 3), RAIL_Y, DEPTH + 5],
            "components": [sprite("basket_rail.svg", 290, "Background")]}


def lever():
    x, y = LEVER
    return {
        "name": "BasketLever", "layer": "Selection", "position": [x, y, DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 0}}},
            {"type": "LayerControl", "fields": {"DONTINIT": True}},
            {"type": "TouchControl", "fields": {"CallbackOnly": True}},
            sprite("basket_lever.svg", 291, "Background"),
            box((0.8, 1.1)),
            {"type": "MoveSwitchControl", "fields": {
                "HorizontalC": "HangingBasket:BasketControl", "VerticalC": "HangingBasket:VertcialDragControl",
                "SwitchSprite": "BasketLever/Handle", "SFXindex": LEVER_CLACK}},
        ],
        "children": [{"name": "Handle", "components": [
            sprite("basket_lever_handle.svg", 292, "Background")]}],
    }


def nodes():
    """The basket, its rail and its lever, for the dwarfs' house scene."""
    return [rail(), basket(), lever()]
