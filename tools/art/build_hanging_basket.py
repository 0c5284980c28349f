#!/usr/bin/env python3
"""Draws the dwarfs' hanging basket in their bedroom: a wicker basket on a rope that runs along a
rail under the ceiling beam, and the wall lever that switches it between sliding along the rail
and going up and down on its rope.

Run from the repository root:  python3 tools/art/build_hanging_basket.py
Writes content/art/props/dwarfhouse/hanging_basket*.svg and basket_*.svg at 100 px per world unit.
The sizes below are the ones tools/scenes/hanging_basket.py builds the room's nodes with.
Deterministic: the same source gives the same files.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, darken, lighten, n, rrect_d, svg, vertical  # noqa: E402

DIR = os.path.join("content", "art", "props", "dwarfhouse")

WICKER = "#E2B07A"
WICKER_DARK = "#9C6B3F"
WOOD = "#C28A55"
IRON = "#6E6A73"
APPLE = "#D9483B"
BUTTER = "#F4C95D"

# The basket: 140 x 120 px, its rim 62 px down, its bottom 116 px down; the handle's top at 4 px.
BASKET_W, BASKET_H, RIM, BOTTOM = 140, 120, 62, 116
# The rope: one 12 x 24 px twist, repeated along its length.
ROPE_W, ROPE_H = 12, 24
# The rail: a beam with two iron brackets up to the ceiling.
RAIL_W, RAIL_H = 1040, 70
# The lever: its wall plate, and its handle (turning about the picture's middle).
PLATE_W, PLATE_H, HANDLE = 70, 100, 100


def body_path():
    """The basket's body below its rim, narrowing to its bottom."""
    return "M10,%d L130,%d L116,%d Q70,%d 24,%d Z" % (RIM, RIM, BOTTOM, BOTTOM + 6, BOTTOM)


def basket_back():
    """The handle and the inside of the rim: what is put in shows in front of these."""
    defs = vertical("inside", darken(WICKER_DARK, 0.25), WICKER_DARK)
    handle = "M18,%d C16,10 124,10 122,%d" % (RIM, RIM)
    body = '<path class="o" d="%s" fill="none" style="stroke-width:14"/>' % handle
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (handle, WICKER)
    body += '<ellipse class="o" cx="70" cy="%d" rx="60" ry="11" fill="url(#inside)"/>' % RIM
    return svg(BASKET_W, BASKET_H, body, defs)


def basket_front():
    """The woven body and the front of the rim, drawn over whatever is in the basket."""
    defs = vertical("weave", lighten(WICKER, 0.2), darken(WICKER, 0.12))
    body = '<path class="o" d="%s" fill="url(#weave)"/>' % body_path()
    weave = ""
    for k in range(1, 4):
        y = RIM + k * (BOTTOM - RIM) / 4
        weave += "M%s,%sH%s" % (n(12 + k * 3.5), n(y), n(128 - k * 3.5))
    for k in range(1, 9):
        x = 10 + k * 120 / 9
        weave += "M%s,%sL%s,%s" % (n(x), n(RIM + 4), n(70 + (x - 70) * 0.8), n(BOTTOM - 3))
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (weave, WICKER_DARK)
    rim = "M10,%d A60,11 0 0 0 130,%d" % (RIM, RIM)
    body += '<path class="o" d="%s" fill="none" style="stroke-width:12"/>' % rim
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="6"/>' % (rim, WICKER)
    # A red ribbon tied on the front.
    body += '<path class="o" d="%s" fill="%s"/>' % (rrect_d(56, RIM + 14, 28, 14, 5), APPLE)
    return svg(BASKET_W, BASKET_H, body, defs)


def rope():
    """One twist of a hemp rope; tiled along the rope's length."""
    body = '<rect x="2" y="0" width="8" height="%d" fill="#D8B98A"/>' % ROPE_H
    body += '<path d="M2,0 V%d M10,0 V%d" stroke="%s" stroke-width="2"/>' % (ROPE_H, ROPE_H, OUT)
    body += '<path d="M2,3 L10,11 M2,15 L10,23" stroke="#A8824F" stroke-width="2.5" stroke-linecap="round"/>'
    return svg(ROPE_W, ROPE_H, body)


def rail():
    """A wooden rail with a groove for the rope, hung from the beam by two iron brackets."""
    defs = vertical("beam", lighten(WOOD, 0.2), darken(WOOD, 0.15))
    body = ""
    for x in (60, RAIL_W - 60):
        body += '<path class="o" d="%s" fill="%s"/>' % (rrect_d(x - 9, 0, 18, 40, 4), IRON)
        body += '<circle cx="%d" cy="12" r="4" fill="%s"/>' % (x, lighten(IRON, 0.4))
    body += '<path class="o" d="%s" fill="url(#beam)"/>' % rrect_d(4, 30, RAIL_W - 8, 36, 12)
    body += '<path d="M24,58 H%d" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % (
        RAIL_W - 24, darken(WOOD, 0.35))
    for x in range(80, RAIL_W - 40, 120):
        body += '<path d="M%d,40 q14,6 28,0" fill="none" stroke="%s" stroke-width="2" opacity="0.5"/>' % (
            x, darken(WOOD, 0.3))
    return svg(RAIL_W, RAIL_H, body, defs)


def lever_plate():
    """The lever's wooden wall plate, with the groove its handle swings along: up for sliding,
    over to the left for lowering."""
    defs = vertical("plate", lighten(WOOD, 0.25), darken(WOOD, 0.1))
    body = '<path class="o" d="%s" fill="url(#plate)"/>' % rrect_d(4, 4, PLATE_W - 8, PLATE_H - 8, 14)
    cx, cy, r = PLATE_W / 2, PLATE_H / 2, 26
    groove = "M%s,%s A%s,%s 0 0 0 %s,%s" % (n(cx), n(cy - r), n(r), n(r), n(cx - r), n(cy))
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (
        groove, darken(WOOD, 0.45))
    body += '<circle class="o" cx="%s" cy="%s" r="9" fill="%s"/>' % (n(cx), n(cy), IRON)
    return svg(PLATE_W, PLATE_H, body, defs)


def lever_handle():
    """The lever's handle: from the middle of the picture (where it turns) up to a round knob."""
    body = '<path class="o" d="M46,50 L46,18 L54,18 L54,50 Z" fill="%s"/>' % IRON
    body += '<circle class="o" cx="50" cy="16" r="11" fill="%s"/>' % BUTTER
    body += '<circle cx="46" cy="12" r="3.5" fill="#FFFFFF" opacity="0.8"/>'
    body += '<circle class="o" cx="50" cy="50" r="7" fill="%s"/>' % darken(IRON, 0.2)
    return svg(HANDLE, HANDLE, body)


def main():
    os.makedirs(DIR, exist_ok=True)
    files = {
        "hanging_basket.svg": basket_back(),
        "hanging_basket_front.svg": basket_front(),
        "basket_rope.svg": rope(),
        "basket_rail.svg": rail(),
        "basket_lever.svg": lever_plate(),
        "basket_lever_handle.svg": lever_handle(),
    }
    for name, text in files.items():
        with open(os.path.join(DIR, name), "w", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
