#!/usr/bin/env python3
"""Draws the character selection screen and the editor's frames: the backdrop, the strip's
cells, the back button, the panels and their tabs, the item frames, the palette swatches and
the button that leads to the screen from the title and the rooms.

Run from the repository root:  python3 tools/art/build_creation_art.py
Writes content/art/creation/*.svg. Pictures are drawn at the 1920x1080 reference canvas, one
pixel a canvas unit. Deterministic: the same source gives the same files.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import OUT, darken, lighten, n, rrect_d, svg, vertical  # noqa: E402

DIR = os.path.join("content", "art", "creation")

CREAM = "#F6E7C8"
WOOD = "#C28A55"
WOOD_LIGHT = "#E2B07A"
BUTTER = "#F4C95D"
RED = "#D9483B"
GREEN = "#7FAF55"
SKY = "#BFE3F2"


def card(w, h, r, fill, gid, edge=10):
    """A rounded card with a soft shadow, a light top and a thin inner line."""
    body = '<path d="%s" fill="#3A2418" opacity="0.18"/>' % rrect_d(edge, edge + 8, w - 2 * edge, h - 2 * edge, r)
    body += '<path class="o" d="%s" fill="url(#%s)"/>' % (rrect_d(edge, edge, w - 2 * edge, h - 2 * edge - 6, r), gid)
    body += '<path class="i" d="%s" opacity="0.6"/>' % rrect_d(edge + 14, edge + 14, w - 2 * edge - 28,
                                                                h - 2 * edge - 34, max(4, r - 12))
    return body, vertical(gid, lighten(fill, 0.35), darken(fill, 0.08))


def backdrop():
    w, h = 1920, 1080
    defs = vertical("sky", "#D8EFF8", SKY) + vertical("meadow", "#B7D77A", "#7FAF55")
    body = '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)
    # soft clouds
    for cx, cy, s in ((260, 150, 1.0), (980, 110, 1.3), (1650, 190, 0.9)):
        for dx, dy, r in ((0, 0, 60), (60, 10, 48), (-55, 12, 44), (25, -28, 46)):
            body += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.85"/>' % (
                n(cx + dx * s), n(cy + dy * s), n(r * s))
    # rolling hills and a meadow where the characters stand
    body += ('<path d="M0,760 C300,660 520,700 760,740 C1020,780 1260,650 1520,690 C1700,716 1820,700 1920,690 '
             'L1920,1080 L0,1080 Z" fill="#9CC46A"/>')
    body += ('<path class="o" d="M0,840 C380,790 760,830 1100,820 C1420,810 1700,790 1920,800 L1920,1080 L0,1080 Z" '
             'fill="url(#meadow)"/>')
    for x in range(60, 1920, 140):
        y = 900 + (x * 37) % 120
        body += '<path class="i" d="M%d,%d q6,-18 12,0 q6,-14 12,0"/>' % (x, y)
    return svg(w, h, body, defs)


def cell(filled):
    w, h = 440, 700
    body, grad = card(w, h, 60, "#FFF6E4" if filled else CREAM, "cellg")
    if not filled:
        # a big friendly plus: a new character goes here
        cx, cy = w / 2, h / 2
        body += '<circle cx="%s" cy="%s" r="110" fill="%s" opacity="0.35"/>' % (n(cx), n(cy), BUTTER)
        plus = ("M%s,%s h50 v-50 h50 v50 h50 v50 h-50 v50 h-50 v-50 h-50 Z"
                % (n(cx - 75), n(cy - 25)))
        body += '<path d="%s" fill="%s" class="o" stroke-width="6"/>' % (plus, GREEN)
    else:
        # a little stage floor the character stands on
        body += '<ellipse cx="220" cy="600" rx="150" ry="28" fill="%s" opacity="0.55"/>' % WOOD_LIGHT
    return svg(w, h, body, grad)


def back():
    s = 150
    defs = vertical("backg", lighten(BUTTER, 0.3), darken(BUTTER, 0.1))
    body = '<circle cx="75" cy="81" r="64" fill="#3A2418" opacity="0.2"/>'
    body += '<circle class="o" cx="75" cy="75" r="64" fill="url(#backg)"/>'
    arrow = "M45,75 L82,40 L82,60 L110,60 L110,90 L82,90 L82,110 Z"
    body += '<path d="%s" fill="#FFF3D6" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (arrow, OUT)
    return svg(s, s, body, defs)


def panel():
    body, grad = card(1300, 1380, 70, "#FFF1D6", "panelg", edge=12)
    return svg(1300, 1380, body, grad)


def tab(w, h, fill, gid):
    body, grad = card(w, h, 36, fill, gid, edge=8)
    return svg(w, h, body, grad)


def item(selected):
    w = h = 300
    fill = BUTTER if selected else "#FFFDF6"
    body, grad = card(w, h, 48, fill, "itemg", edge=10)
    if selected:
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="8" opacity="0.8"/>' % (
            rrect_d(22, 22, w - 44, h - 50, 38), lighten(RED, 0.2))
    return svg(w, h, body, grad)


def none_mark():
    body = '<circle cx="100" cy="100" r="70" fill="none" stroke="%s" stroke-width="14"/>' % RED
    body += '<path d="M52,148 L148,52" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % RED
    return svg(200, 200, body)


def swatch():
    # white, so that the button's colour tints it; a rim and a highlight stay visible on any colour
    body = '<circle cx="75" cy="79" r="62" fill="#3A2418" opacity="0.2"/>'
    body += '<circle class="o" cx="75" cy="75" r="62" fill="#FFFFFF"/>'
    body += '<path d="M40,58 A40,40 0 0 1 70,34" fill="none" stroke="#FFFFFF" stroke-width="10" ' \
            'stroke-linecap="round" opacity="0.7"/>'
    return svg(150, 150, body)


def swatch_ring():
    # tinted to mark the chosen colour, white (and faint) otherwise
    body = '<circle cx="85" cy="85" r="76" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
    return svg(170, 170, body)


def palette():
    body = '<path class="o" d="M100,20 C160,20 190,60 185,100 C180,140 140,130 130,150 C120,175 90,185 60,170 ' \
           'C20,150 10,100 30,60 C45,35 70,20 100,20 Z" fill="%s"/>' % WOOD_LIGHT
    for cx, cy, c in ((70, 60, RED), (110, 50, BUTTER), (150, 80, "#3E63B6"), (55, 110, GREEN), (95, 140, "#7B4B94")):
        body += '<circle class="t" cx="%d" cy="%d" r="16" fill="%s"/>' % (cx, cy, c)
    return svg(200, 200, body)


def enter():
    """A round button with a smiling face and a pencil: make your own character."""
    s = 190
    defs = vertical("enterg", lighten("#7B4B94", 0.35), "#7B4B94")
    body = '<circle cx="95" cy="102" r="84" fill="#3A2418" opacity="0.2"/>'
    body += '<circle class="o" cx="95" cy="95" r="84" fill="url(#enterg)"/>'
    body += '<circle class="o" cx="88" cy="92" r="48" fill="#FFD6BA"/>'
    body += '<path class="o" d="M42,84 C44,50 70,36 92,38 C118,40 136,58 134,86 C120,70 100,64 80,66 C64,68 50,74 42,84 Z" ' \
            'fill="#7D4A2A"/>'
    body += '<circle cx="72" cy="96" r="6" fill="%s"/><circle cx="104" cy="96" r="6" fill="%s"/>' % (OUT, OUT)
    body += '<path d="M74,114 Q88,126 102,114" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUT
    body += '<path class="o" d="M128,150 L164,100 L176,110 L140,160 L124,166 Z" fill="%s"/>' % BUTTER
    body += '<path d="M164,100 L176,110" stroke="%s" stroke-width="8"/>' % RED
    return svg(s, s, body, defs)


def dice():
    """A friendly wooden die: a new random face."""
    s = 170
    defs = vertical("diceg", "#FFFDF6", "#F3DDB4")
    body = '<path d="%s" fill="#3A2418" opacity="0.2"/>' % rrect_d(22, 30, 126, 126, 30)
    body += '<path class="o" d="%s" fill="url(#diceg)"/>' % rrect_d(22, 20, 126, 126, 30)
    for cx, cy, c in ((55, 53, RED), (85, 83, "#3E63B6"), (115, 113, GREEN), (115, 53, BUTTER), (55, 113, "#7B4B94")):
        body += '<circle class="t" cx="%d" cy="%d" r="12" fill="%s"/>' % (cx, cy, c)
    body += '<path d="M34,40 A24,24 0 0 1 58,26" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
    return svg(s, s, body, defs)


PICTURES = {
    "backdrop.svg": backdrop,
    "cell_new.svg": lambda: cell(False),
    "cell_filled.svg": lambda: cell(True),
    "back.svg": back,
    "panel.svg": panel,
    "tab.svg": lambda: tab(200, 280, "#FFE3A8", "tabg"),
    "page_tab.svg": lambda: tab(200, 180, "#FDEBC8", "pageg"),
    "item.svg": lambda: item(False),
    "item_selected.svg": lambda: item(True),
    "none.svg": none_mark,
    "swatch.svg": swatch,
    "swatch_ring.svg": swatch_ring,
    "palette.svg": palette,
    "enter.svg": enter,
    "dice.svg": dice,
}


def main():
    os.makedirs(DIR, exist_ok=True)
    for old in os.listdir(DIR):
        if old.endswith(".svg") and old not in PICTURES:
            os.remove(os.path.join(DIR, old))
    for name, draw in PICTURES.items():
        with open(os.path.join(DIR, name), "w") as fh:
            fh.write(draw())
    print("%d pictures in %s" % (len(PICTURES), DIR))


if __name__ == "__main__":
    main()
