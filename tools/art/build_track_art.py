#!/usr/bin/env python3
"""Draws the character tray: the wooden shelf along the bottom of the screen that characters
stand on while they ride from room to room, and its open and close buttons.

Run from the repository root:  python3 tools/art/build_track_art.py
Writes content/art/track/*.svg. The shelf is drawn at 100 px per world unit, the buttons at the
1920x1080 reference canvas. Deterministic: the same source gives the same files.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, darken, lighten, n, rrect_d, svg, vertical  # noqa: E402

DIR = os.path.join("content", "art", "track")

WOOD = "#C28A55"
WOOD_DARK = "#8A5A34"
CREAM = "#F6E7C8"
BUTTER = "#F4C95D"
LEAF = "#7FAF55"

# The shelf spans the widest view the game allows and the band the view makes room for.
SHELF_W, SHELF_H = 2600, 209


def shelf():
    """A long plank with a cream felt top the characters stand on, pegs and a row of bunting."""
    w, h = SHELF_W, SHELF_H
    defs = vertical("plank", lighten(WOOD, 0.25), darken(WOOD, 0.12)) + vertical("felt", CREAM, darken(CREAM, 0.1))
    body = '<rect x="0" y="14" width="%d" height="%d" fill="url(#plank)"/>' % (w, h - 14)
    body += '<rect class="o" x="-8" y="0" width="%d" height="40" rx="16" fill="url(#felt)"/>' % (w + 16)
    # wood grain and pegs, evenly spaced
    for i in range(26):
        x = 50 + i * 100
        body += '<path class="i" d="M%s,70 C%s,95 %s,120 %s,160" opacity="0.35"/>' % (
            n(x), n(x + 18), n(x - 12), n(x + 6))
        body += '<circle cx="%s" cy="186" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (
            n(x), darken(WOOD, 0.25), OUT)
    # bunting along the felt edge
    for i in range(52):
        x = i * 50
        color = (BUTTER, LEAF, "#D9483B")[i % 3]
        body += '<path d="M%s,40 L%s,40 L%s,66 Z" fill="%s" opacity="0.9"/>' % (n(x + 6), n(x + 44), n(x + 25), color)
    body += '<path d="M0,%d L%d,%d" stroke="%s" stroke-width="5"/>' % (h - 3, w, h - 3, WOOD_DARK)
    return svg(w, h, body, defs)


def round_button(arrow_up):
    """A round butter button showing a little shelf and an arrow: up opens, down closes."""
    s = 160
    defs = vertical("face", lighten(BUTTER, 0.3), darken(BUTTER, 0.08))
    body = '<circle cx="80" cy="86" r="66" fill="#3A2418" opacity="0.18"/>'
    body += '<circle class="o" cx="80" cy="80" r="66" fill="url(#face)"/>'
    body += '<path class="o" d="%s" fill="%s"/>' % (rrect_d(34, 98, 92, 20, 8), WOOD)
    body += '<path class="o" d="%s" fill="%s"/>' % (rrect_d(34, 92, 92, 10, 5), CREAM)
    if arrow_up:
        d = "M80,34 L108,64 L92,64 L92,84 L68,84 L68,64 L52,64 Z"
    else:
        d = "M80,86 L108,56 L92,56 L92,34 L68,34 L68,56 L52,56 Z"
    body += '<path class="o" d="%s" fill="%s"/>' % (d, LEAF)
    return svg(s, s, body, defs)


def main():
    os.makedirs(DIR, exist_ok=True)
    files = {
        "tray.svg": shelf(),
        "track_open.svg": round_button(True),
        "track_close.svg": round_button(False),
    }
    for name, text in files.items():
        with open(os.path.join(DIR, name), "w", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
