"""The frame's buttons (start, privacy, hold-to-reset, home, close), each with a pressed face.

Pictures are drawn at the 1920x1080 reference canvas, 1 px per canvas unit (also 100 px per
world unit, so the start button, a touchable thing in the world, is the same size either way).
"""

import math

from svgkit import OUT, Sheet, circle, darken, lighten, line_path, n, path, poly_d
import frame_kit as fk
from frame_kit import fat

# file stem -> (size px, use)
BUTTONS = {}


def _button(stem, size, use):
    def register(fn):
        BUTTONS[stem] = (size, use, fn)
        return fn
    return register


def rounded_triangle(cx, cy, r):
    """Path data of a play triangle pointing right, centred on its middle."""
    pts = [(cx - r * 0.55, cy - r * 0.85), (cx + r * 0.95, cy), (cx - r * 0.55, cy + r * 0.85)]
    return poly_d(pts)


@_button("start", 300, "title: the big start button (a touchable object; enters the street)")
def start(pressed):
    s = Sheet()
    c = 150
    dy = 5 if pressed else 0
    # a warm glow that says "press me", then a wooden rim around an apple-red dome
    s.add(fk.soft_glow(s, c, c, 150, "#FFF3C4", 0.5 if not pressed else 0.3, "startglow"), (0, 0, 300, 300))
    shade = s.radial("startsh", [(0.75, OUT, 0.3), (1, OUT, 0)])
    s.add(circle(c + 4, c + (6 if pressed else 12), 128, shade), (0, 0, 300, 300))
    rim = s.radial("startrim", [(0, "#F3D3A2"), (0.7, "#E2B07A"), (1, "#B9834D")], 0.4, 0.35, 0.75)
    s.add(circle(c, c + dy, 120, rim, "o"), (0, 0, 300, 300))
    # little nail heads round the rim
    for k in range(12):
        a = k * math.tau / 12 + 0.26
        s.add(circle(c + math.cos(a) * 110, c + dy + math.sin(a) * 110, 3.6, "#9C6B3F"), (0, 0, 300, 300))
    base = fk.RED if not pressed else darken(fk.RED, 0.12)
    face = s.radial("startface", [(0, lighten(base, 0.45)), (0.55, base), (1, darken(base, 0.22))], 0.36, 0.3, 0.8)
    s.add(circle(c, c + dy, 96, face, "o"), (0, 0, 300, 300))
    s.add(line_path("M%s,%sA70,70 0 0 1 %s,%s" % (n(c - 68), n(c + dy - 22), n(c - 22), n(c + dy - 68)), "#FFE3DC", 12,
                    0.7 if not pressed else 0.4), (0, 0, 300, 300))
    tri = rounded_triangle(c + 8, c + dy, 52)
    s.add(path(tri, "#3A2418", None, ' opacity="0.25" transform="translate(4,7)" stroke="#3A2418" stroke-width="22" '
                                     'stroke-linejoin="round"'), (0, 0, 300, 300))
    s.add(path(tri, "#FFF3D6", None, ' stroke="%s" stroke-width="30" stroke-linejoin="round"' % OUT) +
          path(tri, "#FFF3D6", None, ' stroke="#FFF3D6" stroke-width="20" stroke-linejoin="round"') +
          line_path("M%s,%sL%s,%s" % (n(c - 10), n(c + dy - 26), n(c + 16), n(c + dy - 12)), "#FFFFFF", 6, 0.9),
          (0, 0, 300, 300))
    return s


@_button("privacy", 110, "title: the small privacy button (opens the privacy page)")
def privacy(pressed):
    s = Sheet()
    cy = fk.round_face(s, 55, 52, 44, "#6FB5AE", pressed, gid="privface")
    shield = "M55,%sQ70,%s 80,%sQ82,%s 55,%sQ28,%s 30,%sQ40,%s 55,%sZ" % (
        n(cy - 30), n(cy - 20), n(cy - 22), n(cy + 16), n(cy + 32), n(cy + 16), n(cy - 22), n(cy - 20), n(cy - 30))
    s.add(path(shield, "#FFF6E6", "o") +
          line_path("M55,%sQ66,%s 73,%s" % (n(cy - 23), n(cy - 16), n(cy - 16)), "#FFFFFF", 3, 0.9) +
          fk.tiny_i(55, cy + 2, 30, fk.TEAL), (0, 0, 110, 110))
    return s


RESET_R = 47  # the reset button's face; its fill ring sits just outside, radii 52 to 61


@_button("reset", 130, "title: the hold-to-reset button (hold 3 s to start over)")
def reset(pressed):
    s = Sheet()
    c = 65
    dy = 4 if pressed else 0
    shade = s.radial("resetsh", [(0.75, OUT, 0.25), (1, OUT, 0)])
    s.add(circle(c + 3, c + (3 if pressed else 7), 63, shade), (0, 0, 130, 130))
    # the groove the progress ring runs in
    s.add(circle(c, c + dy, 61, "#E8DCC4", "o") + circle(c, c + dy, 56.5, "none", None,
                                                         ' stroke="#CDBB9C" stroke-width="9"'), (0, 0, 130, 130))
    base = "#B99ACB" if not pressed else darken("#B99ACB", 0.12)
    face = s.radial("resetface", [(0, lighten(base, 0.5)), (0.6, base), (1, darken(base, 0.2))], 0.38, 0.32, 0.75)
    s.add(circle(c, c + dy, RESET_R, face, "o"), (0, 0, 130, 130))
    # a round arrow going clockwise, three quarters of a turn (screen angles grow clockwise)
    r = 23
    a0, a1 = math.radians(20), math.radians(275)
    p0 = (c + math.cos(a0) * r, c + dy + math.sin(a0) * r)
    p1 = (c + math.cos(a1) * r, c + dy + math.sin(a1) * r)
    arc = "M%s,%sA%s,%s 0 1 1 %s,%s" % (n(p0[0]), n(p0[1]), r, r, n(p1[0]), n(p1[1]))
    s.add(fat(arc, "#FFF6E6", 9, 17), (0, 0, 130, 130))
    # the arrow head at the end, pointing along the way round
    ux, uy = math.cos(a1 + math.pi / 2), math.sin(a1 + math.pi / 2)
    vx, vy = math.cos(a1), math.sin(a1)
    tip = (p1[0] + ux * 16, p1[1] + uy * 16)
    head = poly_d([tip, (p1[0] + vx * 11 - ux * 5, p1[1] + vy * 11 - uy * 5),
                   (p1[0] - vx * 11 - ux * 5, p1[1] - vy * 11 - uy * 5)])
    s.add(path(head, "#FFF6E6", None, ' stroke="%s" stroke-width="12" stroke-linejoin="round"' % OUT) +
          path(head, "#FFF6E6", None, ' stroke="#FFF6E6" stroke-width="4" stroke-linejoin="round"'), (0, 0, 130, 130))
    s.add(line_path("M%s,%sA36,36 0 0 1 %s,%s" % (n(c - 34), n(c + dy - 12), n(c - 12), n(c + dy - 34)), "#FFFFFF", 4,
                    0.7), (0, 0, 130, 130))
    return s


@_button("reset_ring", 130, "title: the reset button's progress ring, the fill image over its groove")
def reset_ring(pressed):
    s = Sheet()
    c = 65
    ring = s.linear("ringcol", [(0, "#FFD36B"), (1, "#F19149")], 0, 0, 1, 1)
    s.add(circle(c, c, 56.5, "none", None, ' stroke="%s" stroke-width="12"' % OUT) +
          circle(c, c, 56.5, "none", None, ' stroke="%s" stroke-width="7"' % ring) +
          circle(c, c, 57.5, "none", None, ' stroke="#FFF6DE" stroke-width="2" opacity="0.7" '
                                           'stroke-dasharray="40 30"'), (0, 0, 130, 130))
    return s


@_button("home", 120, "rooms: the home button (back to the street, or to the title from the street)")
def home(pressed):
    s = Sheet()
    cy = fk.round_face(s, 60, 56, 50, fk.SKY, pressed, gid="homeface")
    # a little house: red roof, cream wall, blue door, a chimney
    wall = poly_d([(36, cy + 26), (36, cy - 4), (84, cy - 4), (84, cy + 26)])
    s.add(path("M%s,%sh11v-20h-11Z" % (n(69), n(cy - 10)), "#C4623F", "t") + path(wall, "#FFF6E6", "o") +
          path("M52,%sv-12a8,8 0 0 1 16,0v12Z" % n(cy + 26), "#3E63B6", "t") +
          circle(64, cy + 17, 1.8, "#F4C95D"), (0, 0, 120, 120))
    roof = poly_d([(28, cy), (60, cy - 28), (92, cy)])
    s.add(path(roof, fk.RED, None, ' stroke="%s" stroke-width="13" stroke-linejoin="round"' % OUT) +
          path(roof, fk.RED, None, ' stroke="%s" stroke-width="5" stroke-linejoin="round"' % fk.RED) +
          line_path("M%s,%sL%s,%s" % (n(38), n(cy - 6), n(56), n(cy - 22)), "#F6A79E", 3.5), (0, 0, 120, 120))
    return s


@_button("close", 100, "house card: the close button (an X over the card's top right corner)")
def close(pressed):
    s = Sheet()
    cy = fk.round_face(s, 50, 47, 40, fk.RED, pressed, gid="closeface")
    x = "M%s,%sL%s,%sM%s,%sL%s,%s" % (n(36), n(cy - 14), n(64), n(cy + 14), n(64), n(cy - 14), n(36), n(cy + 14))
    s.add(fat(x, "#FFF6E6", 10, 18), (0, 0, 100, 100))
    return s


def write_all(out_dir, listing):
    """Write every button and its pressed face; listing gets (file, size, use) rows."""
    import os

    for stem, (size, use, fn) in BUTTONS.items():
        variants = [("", False)] if stem == "reset_ring" else [("", False), ("_pressed", True)]
        for suffix, pressed in variants:
            sheet = fn(pressed)
            file = "%s%s.svg" % (stem, suffix)
            sheet.write(os.path.join(out_dir, file), (0, 0, size, size))
            listing.append((file, "%dx%d" % (size, size), use + (" (pressed)" if pressed else "")))
