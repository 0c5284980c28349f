"""The dwarfs' house props: which pictures there are and how they are written."""


import props_kit as kit
from prop_pictures import write_props

NOTE = ("width, height: picture size (world units; each picture's box is at least 0.8 units on each side so "
        "a finger finds small props; the lit and unlit looks of a light share one box); body: the solid "
        "drawing's box without glow or contact shadow (local centre x, y and size), for a touch outline; "
        "footY: local y (from the picture centre, y up) of the line the prop "
        "stands on; surfaces: where other props go on or into it (local x, y of the line and usable width); "
        "rimY: local y of the opening's rim; hangX, hangY: local point by which it hangs from a hook or "
        "fingers; cover: a picture of the same box drawn in front of the prop's contents (a pot's body and "
        "front rim, a basket's front); lidFor: the prop whose rim the lid sits on")

PROPS = [
    ("pot.svg", kit.pot, {"cover": "pot_front.svg"}),
    ("pot_lid.svg", kit.pot_lid, {"lidFor": "pot.svg"}),
    ("plate.svg", kit.plate, {}),
    ("cup_red.svg", lambda: kit.cup("#D9483B"), {}),
    ("cup_blue.svg", lambda: kit.cup("#3E63B6"), {}),
    ("cup_yellow.svg", lambda: kit.cup("#F4C95D"), {}),
    ("bowl_green.svg", lambda: kit.bowl("#7FAF55"), {}),
    ("bowl_blue.svg", lambda: kit.bowl("#8FA8E8"), {}),
    ("jug.svg", kit.jug, {}),
    ("cake.svg", kit.cake, {}),
    ("bread.svg", kit.bread, {}),
    ("apple.svg", kit.apple, {}),
    ("pear.svg", kit.pear, {}),
    ("cheese.svg", kit.cheese, {}),
    ("sausage.svg", kit.sausage, {}),
    ("carrots.svg", kit.carrots, {}),
    ("fire_log.svg", kit.fire_log, {}),
    ("candle_lit.svg", lambda: kit.candle(True), {}),
    ("candle_off.svg", lambda: kit.candle(False), {}),
    ("book_red.svg", lambda: kit.book("#D9483B", emblem="star"), {}),
    ("book_green.svg", lambda: kit.book("#4F8A3A", emblem="heart"), {}),
    ("book_blue.svg", lambda: kit.book("#3E63B6", lying=True), {}),
    ("basket.svg", kit.basket, {"cover": "basket_front.svg"}),
    ("horse.svg", kit.horse, {}),
    ("ball.svg", kit.ball, {}),
    ("top.svg", kit.spinning_top, {}),
    ("teddy.svg", kit.teddy, {}),
    ("shirt_held.svg", lambda: kit.garment_held("shirt", "#7FAF55"), {}),
    ("shirt_folded.svg", lambda: kit.garment_folded("shirt", "#7FAF55"), {}),
    ("shirt_hanging.svg", lambda: kit.garment_hanging("shirt", "#7FAF55"), {}),
    ("dress_held.svg", lambda: kit.garment_held("dress", "#E98BA6"), {}),
    ("dress_folded.svg", lambda: kit.garment_folded("dress", "#E98BA6"), {}),
    ("dress_hanging.svg", lambda: kit.garment_hanging("dress", "#E98BA6"), {}),
    ("hat.svg", kit.hat, {}),
    ("lantern_lit.svg", lambda: kit.lantern(True), {}),
    ("lantern_off.svg", lambda: kit.lantern(False), {}),
]





# Looks of one prop that the game swaps in place share one picture box.
SHARED_BOX = [("candle_lit.svg", "candle_off.svg"), ("lantern_lit.svg", "lantern_off.svg")]


def build(out_dir):
    """Writes every prop picture into out_dir and returns their entries for props.json."""
    return write_props(out_dir, PROPS, SHARED_BOX)
