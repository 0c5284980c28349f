"""The monkey in the forest tree of scene 1: it hangs on a vine over the crown and holds out a
peach; a peach taken, it climbs up out of sight and comes back down with another.

Pictures from tools/art/build_monkey.py; the peach's template from content/Prefabs2/ids.json. The
monkey is a fixed thing of the street, never saved; the peach sits on its hand, a base on its "Saveable"
node, so the room keeps a peach only once a child has taken it.
"""

DEPTH = 50
ART = "art/longscene/monkey/"
# The monkey's place: over the forest tree's crown, at the height it rests at (MonkeyPeach).
X, REST_Y = 121.8, 8.42
# Its hands, from its middle (the picture's pixels / 100): on the vine, and holding the peach out
# (the line the peach stands on, so that it rests in the hand).
VINE_HAND = (-0.36, 0.74)
PEACH_HAND = (0.52, -0.5)
VINE_LENGTH = 4.0


def sprite(picture, order):
    return {"type": "SpriteRenderer", "fields": {"Sprite": ART + picture, "SortingLayer": "Background",
                                                 "OrderInLayer": order}}


def nodes(peach_prefab):
    """The monkey's node, with its vine and its peach hand."""
    return [{"name": "monkey", "position": [X, REST_Y, DEPTH],
             "components": [sprite("monkey.svg", 901),
                            {"type": "MonkeyPeach", "fields": {"PeachPrefab": "Prefabs2/%d" % peach_prefab,
                                                               "PeachLocalTransform": "monkey/Saveable"}}],
             "children": [{"name": "Vine", "position": [VINE_HAND[0], round(VINE_HAND[1] + VINE_LENGTH / 2 - 0.1, 4), 0],
                           "components": [sprite("vine.svg", 900)]},
                          # The hand: a base only the monkey's own peach sits on (no finder has the
                          # key), so a child's prop let go there is refused.
                          {"name": "Saveable", "layer": "Base", "position": [PEACH_HAND[0], PEACH_HAND[1], 0],
                           "components": [{"type": "BaseControl", "fields": {
                               "BaseKey": "monkey_hand", "SnapWithProp": True, "SnapLimit": 1,
                               "PropHorizontalSnapType": "PointSnap", "PropVerticalSnapType": "PointSnap"}},
                               {"type": "BoxCollider2D", "fields": {"Size": [0.3, 0.3]}}]}]}]
