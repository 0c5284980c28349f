"""Hair: the front part over the head and the back part behind it.

A style is a small dict: fringe ("bangs", "side", "part", "spiky", "high", "swoop", "curly",
"bald", "tuft"), sides ("ear", "jaw", "chin", "shoulder"), volume, back ("long", "bob",
"ponytail", "pigtails", "braids", "bun", "puff", "waves", "low_bun", "shoulder"), extras
("bun", "curl", "ahoge", "topknot", "puffs") and the colour. Editor hair is drawn in near-white
so the slot's hair tint colours it.
"""

import math

from paint import Pic, lighten, mix

NEUTRAL_HAIR = "#F4F1EE"


def _dark(c, t=0.3):
    return mix(c, "#2A1A12", t)


def hair_fill(pic, col):
    return pic.soft(col, lighten(col, 0.28), _dark(col, 0.22))


def _outer(f, st, a0, a1, count=18, bumps=0, bump_depth=0.0, spikes=0):
    vol = st.get("volume", 1.0)
    rx = f.head_rx * (1.06 + 0.06 * (vol - 1)) * st.get("width", 1.0)
    ry = f.head_ry * (1.1 + 0.12 * (vol - 1))
    cy = f.head_cy + 0.03 + 0.05 * (vol - 1)
    pts = []
    for i in range(count + 1):
        a = math.radians(a0 + (a1 - a0) * i / count)
        r = 1.0
        if bumps:
            r += bump_depth * abs(math.sin(bumps * (a - math.radians(a0)) / 2))
        if spikes and 25 < math.degrees(a) < 155:
            r += 0.14 * (1 if i % 2 == 0 else -0.05)
        pts.append((rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts, rx, ry, cy


def front(f, st, color=None):
    """The front hair (slot "toufa1", or "toufa10" on a dwarf)."""
    col = color or st.get("color", NEUTRAL_HAIR)
    pic = Pic("hair")
    fill = hair_fill(pic, col)
    fringe = st.get("fringe", "bangs")
    sides = st.get("sides", "ear")
    if fringe == "bald":
        for side in (-1, 1):
            x = side * f.head_rx * 0.98
            pts = [(x - side * 0.02, f.ear_y + 0.26), (x + side * 0.09, f.ear_y + 0.18), (x + side * 0.1, f.ear_y + 0.02),
                   (x + side * 0.02, f.ear_y - 0.06), (x - side * 0.07, f.ear_y + 0.08)]
            pic.shape(pts, fill, tension=0.8)
        if st.get("wisp", True):
            pic.line([(-0.08, f.head_cy + f.head_ry * 0.98), (0.0, f.head_cy + f.head_ry * 1.12), (0.1, f.head_cy + f.head_ry * 1.06)],
                     _dark(col, 0.35), 4)
        return pic
    bumps = 9 if fringe == "curly" else 0
    outer, rx, ry, cy = _outer(f, st, -12 if sides == "ear" else -20, 192 if sides == "ear" else 200,
                               bumps=bumps, bump_depth=0.09 if bumps else 0, spikes=6 if fringe == "spiky" else 0)
    low = {"ear": f.ear_y + 0.1, "jaw": f.mouth_y + 0.06, "chin": f.mouth_y - 0.12,
           "shoulder": f.mouth_y - 0.22}[sides]
    brow = f.brow_y
    tx = f.head_rx * 0.9
    left_lock = [(-rx * 1.01, (low + f.ear_y) / 2), (-rx * 0.98, low), (-rx * 0.78, low + 0.02),
                 (-tx * 0.93, brow - 0.04)]
    right_lock = [(tx * 0.93, brow - 0.04), (rx * 0.78, low + 0.02), (rx * 0.98, low), (rx * 1.01, (low + f.ear_y) / 2)]
    if sides == "ear":
        left_lock = [(-rx * 0.97, f.ear_y + 0.12), (-tx * 0.9, brow - 0.02)]
        right_lock = [(tx * 0.9, brow - 0.02), (rx * 0.97, f.ear_y + 0.12)]
    if fringe == "bangs":
        edge = []
        n = 7
        for i in range(n + 1):
            t = i / n
            x = -tx * 0.85 + 2 * tx * 0.85 * t
            y = brow + 0.03 + (0.035 if i % 2 else 0.0) + 0.04 * (abs(t - 0.5) * 2) ** 2
            edge.append((x, y))
    elif fringe == "side":
        edge = [(-tx * 0.82, brow - 0.03), (-tx * 0.4, brow + 0.03), (tx * 0.1, brow + 0.14), (tx * 0.55, brow + 0.2),
                (tx * 0.8, brow + 0.1)]
    elif fringe == "part":
        edge = [(-tx * 0.8, brow + 0.02), (-tx * 0.45, brow + 0.16), (-tx * 0.08, cy + ry * 0.62), (tx * 0.08, cy + ry * 0.62),
                (tx * 0.45, brow + 0.16), (tx * 0.8, brow + 0.02)]
    elif fringe == "spiky":
        edge = []
        n = 6
        for i in range(n + 1):
            t = i / n
            x = -tx * 0.85 + 2 * tx * 0.85 * t
            y = brow + 0.06 + (0.09 if i % 2 else -0.02)
            edge.append((x, y))
    elif fringe == "high":
        edge = [(-tx * 0.84, brow + 0.06), (-tx * 0.45, brow + 0.2), (0, brow + 0.24), (tx * 0.45, brow + 0.2), (tx * 0.84, brow + 0.06)]
    elif fringe == "swoop":
        edge = [(-tx * 0.84, brow + 0.02), (-tx * 0.5, brow + 0.22), (-tx * 0.05, brow + 0.1), (tx * 0.25, brow + 0.2),
                (tx * 0.6, brow + 0.24), (tx * 0.84, brow + 0.06)]
    elif fringe == "curly":
        edge = []
        n = 6
        for i in range(n + 1):
            t = i / n
            x = -tx * 0.86 + 2 * tx * 0.86 * t
            edge.append((x, brow + 0.05 + (0.06 if i % 2 else -0.01)))
    else:  # "tuft": short crop with a small fringe
        edge = [(-tx * 0.86, brow + 0.05), (-tx * 0.3, brow + 0.1), (tx * 0.1, brow + 0.06), (tx * 0.5, brow + 0.12),
                (tx * 0.86, brow + 0.05)]
    pts = outer[len(outer) // 2:] + left_lock + edge + right_lock + outer[:len(outer) // 2]
    pic.shape(_dedupe(pts), fill, tension=0.9)
    # strands and a soft highlight on the top left
    hl = lighten(col, 0.5)
    pic.line([(-rx * 0.55, cy + ry * 0.72), (-rx * 0.25, cy + ry * 0.92), (rx * 0.05, cy + ry * 0.98)], hl, 7, opacity=0.7)
    dk = _dark(col, 0.35)
    if fringe in ("part", "side", "swoop"):
        pic.line([(0.02, cy + ry * 0.98), (-tx * 0.3, brow + 0.2)], dk, 2.5, opacity=0.7)
        pic.line([(tx * 0.3, cy + ry * 0.9), (tx * 0.55, brow + 0.25)], dk, 2.5, opacity=0.7)
    else:
        pic.line([(-tx * 0.3, cy + ry * 0.85), (-tx * 0.4, brow + 0.14)], dk, 2.5, opacity=0.6)
        pic.line([(tx * 0.35, cy + ry * 0.85), (tx * 0.3, brow + 0.14)], dk, 2.5, opacity=0.6)
    for extra in st.get("extras", ()):
        _extra(pic, f, extra, col, fill, rx, ry, cy)
    return pic


def _extra(pic, f, extra, col, fill, rx, ry, cy):
    top = cy + ry
    if extra == "bun":
        pic.circle(0, top + 0.1, 0.2, fill)
        pic.line([(-0.1, top + 0.14), (0.0, top + 0.2), (0.1, top + 0.12)], _dark(col, 0.35), 2.5)
    elif extra == "topknot":
        pic.circle(0, top + 0.06, 0.13, fill)
    elif extra == "ahoge":
        pic.line([(0.02, top - 0.02), (0.1, top + 0.16), (-0.04, top + 0.2)], _dark(col, 0.15), 9)
        pic.line([(0.02, top - 0.02), (0.1, top + 0.16), (-0.04, top + 0.2)], col, 4)
    elif extra == "curl":
        pic.line([(-0.05, top - 0.02), (0.02, top + 0.12), (0.12, top + 0.08), (0.06, top + 0.02)], _dark(col, 0.2), 6)
    elif extra == "puffs":
        for side in (-1, 1):
            pic.circle(side * rx * 0.86, top - 0.12, 0.2, fill)
    elif extra == "bowtop":
        for side in (-1, 1):
            pic.shape([(side * 0.02 + rx * 0.4, top - 0.05), (side * 0.17 + rx * 0.4, top + 0.05),
                       (side * 0.17 + rx * 0.4, top - 0.13)], pic.soft("#D9483B"), width=3.5)
        pic.circle(rx * 0.4, top - 0.05, 0.045, "#D9483B", width=3)


def _dedupe(pts):
    out = []
    for p in pts:
        if not out or abs(out[-1][0] - p[0]) + abs(out[-1][1] - p[1]) > 1e-3:
            out.append(p)
    return out


def back(f, st, color=None):
    """The back hair behind the head (slot "toufahoumian"); None for styles without one."""
    kind = st.get("back")
    if not kind:
        return None
    col = color or st.get("color", NEUTRAL_HAIR)
    pic = Pic("hairback")
    fill = hair_fill(pic, col)
    vol = st.get("volume", 1.0)
    rx = f.head_rx * (1.08 + 0.06 * (vol - 1)) * st.get("width", 1.0)
    ry = f.head_ry * (1.1 + 0.1 * (vol - 1))
    cy = f.head_cy + 0.03
    dk = _dark(col, 0.3)
    if kind in ("long", "shoulder", "waves", "bob"):
        bottom = {"long": f.waist_y - 0.05, "shoulder": f.torso_top - 0.12, "waves": f.waist_y + 0.1,
                  "bob": f.mouth_y - 0.08}[kind]
        width = rx * (1.1 if kind != "bob" else 1.04)
        pts = [(width * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(0, 181, 20)]
        n = 6
        low = []
        for i in range(n + 1):
            t = i / n
            x = -width * 1.02 + 2 * width * 1.02 * t
            wave = 0.05 if kind == "waves" else 0.025
            low.append((x, bottom + (wave if i % 2 else -wave) + 0.05 * (abs(t - 0.5) * 2) ** 2))
        pts += [(-width * 1.06, (cy + bottom) / 2)] + low + [(width * 1.06, (cy + bottom) / 2)]
        pic.shape(pts, fill, tension=0.9)
        for x in (-0.55, -0.25, 0.25, 0.55):
            pic.line([(x * width, cy - 0.2), (x * width * 1.08, bottom + 0.1)], dk, 2.5, opacity=0.5)
    elif kind == "puff":
        pic.shape([(rx * 1.3 * math.cos(math.radians(a)) * (1 + 0.06 * math.sin(a * 0.3)),
                    cy - 0.05 + ry * 1.3 * math.sin(math.radians(a)) * (1 + 0.06 * math.cos(a * 0.25)))
                   for a in range(0, 360, 15)], fill, tension=0.9)
    elif kind in ("ponytail", "low_bun"):
        if kind == "ponytail":
            pts = [(rx * 0.4, cy + ry * 0.6), (rx * 1.1, cy + ry * 0.5), (rx * 1.35, cy - 0.1), (rx * 1.3, cy - 0.6),
                   (rx * 1.1, cy - 0.85), (rx * 1.0, cy - 0.5), (rx * 0.85, cy - 0.1), (rx * 0.3, cy + ry * 0.2)]
            pic.shape(pts, fill, tension=0.9)
            pic.line([(rx * 1.1, cy - 0.15), (rx * 1.15, cy - 0.65)], dk, 2.5, opacity=0.5)
        else:
            pic.circle(0, cy - ry * 0.95, 0.24, fill)
        pic.shape([(rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(0, 360, 30)], fill)
    elif kind in ("pigtails", "braids"):
        for side in (-1, 1):
            x = side * rx * 1.02
            if kind == "pigtails":
                pts = [(x - side * 0.05, f.ear_y + 0.2), (x + side * 0.25, f.ear_y + 0.1), (x + side * 0.32, f.ear_y - 0.35),
                       (x + side * 0.18, f.ear_y - 0.7), (x + side * 0.1, f.ear_y - 0.4), (x - side * 0.02, f.ear_y - 0.05)]
                pic.shape(pts, fill, tension=0.9)
                pic.circle(x + side * 0.02, f.ear_y + 0.08, 0.06, st.get("tie", "#D9483B"), width=3)
            else:
                for i in range(5):
                    pic.ellipse(x + side * 0.04, f.ear_y - 0.1 - i * 0.15, 0.1 - i * 0.006, 0.1, fill)
                pic.circle(x + side * 0.04, f.ear_y - 0.82, 0.05, st.get("tie", "#D9483B"), width=3)
        pic.shape([(rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(0, 360, 30)], fill)
    elif kind == "bun":
        pic.circle(0, cy + ry * 0.98, 0.24, fill)
        pic.shape([(rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(0, 360, 30)], fill)
    return pic
