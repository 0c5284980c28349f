#!/usr/bin/env python3
"""The buttons of the expression panel: a round face for each expression the panel offers,
drawn with the same eyes and mouths the skeleton shows for it.

    python3 tools/characters/emote_icons.py [CONTENT_DIR]

Writes content/characters/panel/<expression>.svg, one per button, in button order.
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
    ("jinbi", ["stars2", "bigsmile"]),
    ("shangxin", ["cry2", "frown", "tear1", "tear5"]),
    ("daizhi", ["blank2", "flatwobble"]),
    ("hongyaowan1", ["hearts2", "sweetsmile"]),
    ("hongyaowan2", ["hotface", "squeeze_l", "squeeze_r", "hotmouth"]),
    ("biezui", ["wet2", "pout"]),
    ("xuanyun", ["spiral_l", "spiral_r", "wavy"]),
]
FACE = "#FBE3C6"
RIM = "#F4C95D"


def icon(pieces):
    pic = Pic("button")
    cy = (F.eye_y + F.mouth_y) / 2
    pic.circle(0, cy, 0.56, pic.soft(RIM), width=5)
    pic.circle(0, cy, 0.47, pic.glow(FACE), width=3)
    for key in pieces:
        pic.add(expressions.draw(F, key))
    return pic


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    folder = os.path.join(content, "characters", "panel")
    os.makedirs(folder, exist_ok=True)
    for name, pieces in BUTTONS:
        with open(os.path.join(folder, name + ".svg"), "w") as fh:
            fh.write(icon(pieces).svg_text())
    print("%d panel buttons" % len(BUTTONS))


if __name__ == "__main__":
    main()
