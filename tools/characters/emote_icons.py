#!/usr/bin/env python3
"""The buttons of the expression panel: a round face for each expression the panel offers,
drawn with the same eyes and mouths the skeleton shows for it.

    python3 tools/characters/emote_icons.py [CONTENT_DIR]

Writes content/characters/panel/<expression>.svg, one per button, in button order, and removes
the pictures of buttons the panel no longer has.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import expressions  # noqa: E402
from frames import HUMAN as F  # noqa: E402
from paint import Pic  # noqa: E402

# Button order of the panel (game/characters/emote_control.h, ButtonExpressions): the pieces
# drawn on each face.
BUTTONS = [
    ("xiao", ["happy2", "laugh", "rosy"]),
    ("xingxingyan", ["bigstar2", "wow"]),
    ("chan", ["yearn2", "lick", "drool"]),
    ("jingkong", ["scared2", "scream"]),
    ("ku", ["shut2", "wail", "stream_l", "stream_r"]),
    ("shengqi", ["redface", "glare2", "grit"]),
    ("nanshou", ["droopy2", "queasy"]),
]
FACE = "#FBE3C6"
RIM = "#F4C95D"


def icon(pieces):
    pic = Pic("button")
    cy = (F.eye_y + F.mouth_y) / 2
    pic.circle(0, cy, 0.56, pic.soft(RIM), width=5)
    pic.circle(0, cy, 0.47, pic.glow(FACE), width=3)
    rim = pic.box
    for key in pieces:
        pic.add(expressions.draw(F, key))
    pic.box = rim  # every button is the rim's size; what reaches past it is cut off
    return pic


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    folder = os.path.join(content, "characters", "panel")
    os.makedirs(folder, exist_ok=True)
    for name, pieces in BUTTONS:
        with open(os.path.join(folder, name + ".svg"), "w") as fh:
            fh.write(icon(pieces).svg_text())
    # buttons the panel no longer has
    wanted = {name + ".svg" for name, _ in BUTTONS}
    for old in sorted(os.listdir(folder)):
        if old.endswith(".svg") and old not in wanted:
            os.remove(os.path.join(folder, old))
    print("%d panel buttons" % len(BUTTONS))


if __name__ == "__main__":
    main()
