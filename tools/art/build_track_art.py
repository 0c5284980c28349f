#!/usr/bin/env python3
"""Draws the character tray: the wooden shelf along the bottom of the screen that characters
stand on while they ride from room to room, its open and close buttons, its page arrows, the
buttons of its four orders (played with last, girls, boys, dwarfs) with the ring marking the one
chosen, and the little clouds that puff up where a character joins or leaves it.

Run from the repository root:  python3 tools/art/build_track_art.py
Writes content/art/track/*.svg and the cloud puff's template, content/Effects/TrackCloud.json.
The shelf and the clouds are drawn at 100 px per world unit, the buttons at the 1920x1080
reference canvas. Deterministic: the same source gives the same files.
"""

import json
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


def badge(emblem):
    """A round cream button carrying an emblem."""
    defs = vertical("face", lighten(CREAM, 0.3), darken(CREAM, 0.06))
    body = '<circle cx="60" cy="65" r="50" fill="#3A2418" opacity="0.18"/>'
    body += '<circle class="o" cx="60" cy="60" r="50" fill="url(#face)"/>'
    return svg(120, 120, body + emblem, defs)


def sort_emblems():
    """The four orders: a star (played with last), a bow (girls), a cap (boys), a dwarf's hat."""
    star = "M60,26 L69,49 L93,50 L74,65 L81,89 L60,75 L39,89 L46,65 L27,50 L51,49 Z"
    bow = ('<path class="o" d="M60,60 L30,40 L30,80 Z" fill="#E58FB0"/>'
           '<path class="o" d="M60,60 L90,40 L90,80 Z" fill="#E58FB0"/>'
           '<circle class="o" cx="60" cy="60" r="10" fill="#D9607F"/>')
    cap = ('<path class="o" d="M32,70 C32,38 88,38 88,70 Z" fill="#5B8FD1"/>'
           '<path class="o" d="M84,64 L104,70 L84,76 Z" fill="#3F6FAF"/>')
    hat = ('<path class="o" d="M36,84 L60,26 L84,84 Z" fill="#E07A3A"/>'
           '<path class="o" d="%s" fill="%s"/>' % (rrect_d(30, 80, 60, 12, 6), CREAM))
    return ['<path class="o" d="%s" fill="%s"/>' % (star, BUTTER), bow, cap, hat]


def chosen_ring():
    """Drawn over the chosen order's button."""
    return svg(120, 120, '<circle cx="60" cy="60" r="54" fill="none" stroke="%s" stroke-width="8"/>' % LEAF)


def page_arrow(left):
    """A butter button with an arrow to the previous or the next page."""
    d = "M40,60 L72,32 L72,88 Z" if left else "M80,60 L48,32 L48,88 Z"
    defs = vertical("face", lighten(BUTTER, 0.3), darken(BUTTER, 0.08))
    body = '<circle cx="60" cy="65" r="50" fill="#3A2418" opacity="0.18"/>'
    body += '<circle class="o" cx="60" cy="60" r="50" fill="url(#face)"/>'
    body += '<path class="o" d="%s" fill="%s"/>' % (d, WOOD)
    return svg(120, 120, body, defs)


# Each cloud is a cluster of puffs (x, y, radius), in a 120 x 90 picture.
CLOUDS = [
    [(38, 56, 22), (62, 42, 28), (86, 56, 20), (60, 62, 24)],
    [(34, 52, 18), (54, 40, 24), (80, 44, 22), (92, 60, 16), (58, 62, 22)],
    [(44, 48, 26), (76, 50, 24), (60, 64, 22)],
]


def cloud(puffs):
    """A soft white cloud with a warm underside, outlined as one shape."""
    defs = vertical("cloud", "#FFFFFF", darken(CREAM, 0.08))
    outline = "".join('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="8"/>' % (x, y, r, OUT)
                      for x, y, r in puffs)
    fill = "".join('<circle cx="%d" cy="%d" r="%d" fill="url(#cloud)"/>' % p for p in puffs)
    shine = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FFFFFF" opacity="0.7"/>' % (
        puffs[1][0] - 6, puffs[1][1] - 8, puffs[1][2] // 2, puffs[1][2] // 3)
    return svg(120, 90, outline + fill + shine, defs)


def cloud_effect():
    """The template of one puff: a cloud over everything in the room, fading by itself."""
    return {"name": "TrackCloud", "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": "art/track/cloud_0.svg", "SortingLayer": "Selection",
                                              "OrderInLayer": 30000}},
        {"type": "TrackFX", "fields": {"Clouds": ["art/track/cloud_%d.svg" % i for i in range(len(CLOUDS))]}},
    ]}


def main():
    os.makedirs(DIR, exist_ok=True)
    files = {
        "tray.svg": shelf(),
        "track_open.svg": round_button(True),
        "track_close.svg": round_button(False),
        "track_page_prev.svg": page_arrow(True),
        "track_page_next.svg": page_arrow(False),
        "track_sort_chosen.svg": chosen_ring(),
    }
    for i, emblem in enumerate(sort_emblems()):
        files["track_sort_%d.svg" % i] = badge(emblem)
    for i, puffs in enumerate(CLOUDS):
        files["cloud_%d.svg" % i] = cloud(puffs)
    for name, text in files.items():
        with open(os.path.join(DIR, name), "w", newline="\n") as f:
            f.write(text)
    with open(os.path.join("content", "Effects", "TrackCloud.json"), "w", newline="\n") as f:
        json.dump(cloud_effect(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
