"""Drawing helpers for the game's frame: hand-lettered words, round buttons, placing drawn sheets.

Works in picture pixels like svgkit (100 px per world unit, which is also one canvas unit per px
at the 1920x1080 reference canvas).
"""

import math
import re

from svgkit import OUT, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d

# storybook palette (ART.md) and a few friends
RED = "#D9483B"
BUTTER = "#F4C95D"
BLUE = "#3E63B6"
PLUM = "#7B4B94"
TEAL = "#2F7F79"
GREEN = "#7FAF55"
LEAF = "#4F7A3A"
ORANGE = "#F19149"
CREAM = "#F6E7C8"
WOOD = "#9C6B3F"
WOOD_MID = "#C28A55"
WOOD_LIGHT = "#E2B07A"
SKY = "#8CCBEB"


# --- placing sheets --------------------------------------------------------------------------


def place(dst, src, dx=0.0, dy=0.0, scale=1.0, outline=None, extra=""):
    """Copy every element of src into dst, moved by (dx, dy) px and scaled about src's origin.

    With outline, the brown outlines (class o and t) are drawn that many px thick before the
    scaling, so a village drawn small keeps the weight of its distance.
    """
    dst.defs.update(src.defs)
    for svg, bb in src.items:
        if outline:
            svg = svg.replace(' class="o"', ' class="o" style="stroke-width:%s"' % n(outline))
            svg = svg.replace(' class="t"', ' class="t" style="stroke-width:%s"' % n(outline * 0.75))
        tf = ' transform="translate(%s,%s)%s"' % (n(dx), n(dy), (" scale(%s)" % scale) if scale != 1 else "")
        box = (bb[0] * scale + dx, bb[1] * scale + dy, bb[2] * scale + dx, bb[3] * scale + dy)
        dst.add("<g%s%s>%s</g>" % (tf, extra, svg), box)


def star_d(cx, cy, r, points=5, inner=0.45, rot=0.0):
    p = []
    for k in range(points * 2):
        a = rot - math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return poly_d(p)


def sparkle(cx, cy, r, fill="#FFFFFF", cls="t"):
    """A four-pointed twinkle."""
    d = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(cx), n(cy - r), n(cx + r * 0.14), n(cy - r * 0.14), n(cx + r), n(cy), n(cx + r * 0.14), n(cy + r * 0.14),
        n(cx), n(cy + r), n(cx - r * 0.14), n(cy + r * 0.14), n(cx - r), n(cy), n(cx - r * 0.14), n(cy - r * 0.14),
        n(cx), n(cy - r))
    return path(d, fill, cls)


# --- hand-lettered words ----------------------------------------------------------------------
# Each letter is a set of centre lines in a box whose baseline is y = 0 and whose x-height is
# 100 (svg y down, so the top of an x-height letter is y = -100). The letter is drawn as a fat
# round stroke along them: a dark outline, a deeper "side" below it, the face and a shine.

GLYPHS = {  # advance, centre lines, and per line the share of it that carries a shine (start, length)
    "t": (62, ["M22,-150V-32Q22,4 58,-4", "M-6,-96H56"], [(0.05, 0.3), None]),
    "a": (104, ["M84,-62Q84,-104 44,-104Q4,-104 4,-52Q4,0 42,0Q84,0 84,-48", "M86,-100V-22Q86,2 104,-2"],
          [(0.2, 0.3), None]),
    "l": (44, ["M16,-162V-32Q16,4 46,-4"], [(0.05, 0.3)]),
    "e": (102, ["M6,-50H96Q98,-112 51,-112Q0,-112 0,-53Q0,8 53,8Q82,8 98,-12"], [(0.42, 0.2)]),
    "o": (100, ["M50,-104Q4,-104 4,-51Q4,2 50,2Q96,2 96,-51Q96,-104 50,-104Z"], [(0.03, 0.22)]),
    "w": (132, ["M0,-100Q12,-40 26,-2Q44,-62 64,-70Q86,-60 102,-2Q118,-40 130,-100"], [(0.03, 0.16)]),
    "n": (96, ["M6,-100V0", "M6,-54Q10,-104 50,-104Q90,-104 90,-56V0"], [(0.05, 0.3), (0.1, 0.25)]),
}


class Letter:
    """One drawn letter: its paths already scaled and placed (px), and its box."""

    def __init__(self, char, ds, box):
        self.char = char
        self.ds = ds
        self.box = box
        self.shines = GLYPHS[char][2]


def _transform_d(d, sx, ox, oy, rot=0.0, pivot=(0, 0)):
    """Scale, rotate about pivot and move a path made of M, H, V, L, Q, Z commands (absolute)."""
    tokens = [t if t.isalpha() else float(t) for t in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)]
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def tf(x, y):
        x, y = x * sx, y * sx
        x, y = x - pivot[0], y - pivot[1]
        x, y = x * ca - y * sa, x * sa + y * ca
        return x + pivot[0] + ox, y + pivot[1] + oy

    out = ""
    cur = (0.0, 0.0)
    i = 0
    cmd = None
    while i < len(tokens):
        t = tokens[i]
        if isinstance(t, str):
            cmd = t
            i += 1
            if cmd == "Z":
                out += "Z"
            continue
        if cmd in ("M", "L"):
            cur = (tokens[i], tokens[i + 1])
            i += 2
            p = tf(*cur)
            out += "%s%s,%s" % (cmd, n(p[0]), n(p[1]))
        elif cmd == "H":
            cur = (tokens[i], cur[1])
            i += 1
            p = tf(*cur)
            out += "L%s,%s" % (n(p[0]), n(p[1]))
        elif cmd == "V":
            cur = (cur[0], tokens[i])
            i += 1
            p = tf(*cur)
            out += "L%s,%s" % (n(p[0]), n(p[1]))
        elif cmd == "Q":
            c = tf(tokens[i], tokens[i + 1])
            cur = (tokens[i + 2], tokens[i + 3])
            i += 4
            p = tf(*cur)
            out += "Q%s,%s %s,%s" % (n(c[0]), n(c[1]), n(p[0]), n(p[1]))
        else:
            raise ValueError("unsupported path command %r in glyph" % cmd)
    return out


def path_length(d):
    """Length (px) of a path made of absolute M, L, Q and Z commands."""
    tokens = [t if t.isalpha() else float(t) for t in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)]
    total = 0.0
    cur = start = (0.0, 0.0)
    i = 0
    cmd = None
    while i < len(tokens):
        if isinstance(tokens[i], str):
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                total += math.dist(cur, start)
                cur = start
            continue
        if cmd == "M":
            cur = start = (tokens[i], tokens[i + 1])
            i += 2
        elif cmd == "L":
            p = (tokens[i], tokens[i + 1])
            total += math.dist(cur, p)
            cur = p
            i += 2
        elif cmd == "Q":
            c, p = (tokens[i], tokens[i + 1]), (tokens[i + 2], tokens[i + 3])
            prev = cur
            for k in range(1, 17):
                t = k / 16
                q = ((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c[0] + t * t * p[0],
                     (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c[1] + t * t * p[1])
                total += math.dist(prev, q)
                prev = q
            cur = p
            i += 4
        else:
            raise ValueError("unsupported path command %r" % cmd)
    return total


def layout_word(word, size, x0, baseline, spacing=0.24, wobble=None, arc=0.0):
    """Letters of word at x-height size px, starting at x0 on baseline (px).

    wobble: per-letter (rotation degrees, lift in x-heights); arc lifts the middle letters
    by that many px, so the word rides on a gentle curve.
    """
    k = size / 100.0
    letters = []
    x = x0
    total = sum(GLYPHS[c][0] for c in word) * k + spacing * size * (len(word) - 1)
    for i, ch in enumerate(word):
        adv, strokes, _ = GLYPHS[ch]
        rot, lift = wobble[i] if wobble else (0.0, 0.0)
        mid = x + adv * k / 2 - x0
        t = mid / total * 2 - 1
        oy = baseline - lift * size - arc * (1 - t * t)
        pivot = (adv / 2 * k, -50 * k)
        ds = [_transform_d(d, k, x, oy, rot, pivot) for d in strokes]
        top = -170 * k if ch in "tl" else -112 * k
        box = (x - 14 * k, oy + top, x + (adv + 14) * k, oy + 14 * k)
        letters.append(Letter(ch, ds, box))
        x += adv * k + spacing * size
    return letters


def letter_parts(sheet, letter, colour, weight, depth, shine=True, shadow=True, gid_prefix="lt"):
    """The svg parts of one fat hand-lettered letter (weight: stroke px; depth: side px)."""
    d = "".join(letter.ds)
    parts = []
    ow = weight + 11
    if shadow:
        parts.append(line_path(d, "#3A2418", ow + 4, 0.18, ' transform="translate(5,%s)"' % n(depth + 8)))
    parts.append(line_path(d, OUT, ow, None, ' transform="translate(0,%s)"' % n(depth)))
    parts.append(line_path(d, OUT, ow))
    parts.append(line_path(d, darken(colour, 0.28), weight, None, ' transform="translate(0,%s)"' % n(depth)))
    face = sheet.linear("%s%s" % (gid_prefix, colour[1:]), [(0, lighten(colour, 0.35)), (0.55, colour),
                                                             (1, darken(colour, 0.06))], 0, 0, 0, 1)
    parts.append(line_path(d, colour, weight))
    parts.append(line_path(d, face, weight))  # over the flat colour: a crossbar has no height for it
    if shine:
        # a short gleam near the start of each stroke, up and left, where the light falls
        for sd, share in zip(letter.ds, letter.shines):
            if not share:
                continue
            length = path_length(sd)
            parts.append(line_path(sd, "#FFFFFF", weight * 0.2, 0.6,
                                   ' stroke-dasharray="%s %s" stroke-dashoffset="%s" transform="translate(%s,%s)"'
                                   % (n(length * share[1]), n(length * 3), n(-length * share[0]),
                                      n(-weight * 0.17), n(-weight * 0.17))))
    return parts


def word(sheet, text, size, x0, baseline, colours, weight=None, depth=None, spacing=0.24, wobble=None, arc=0.0,
         shine=True):
    """Draw a whole word into sheet; returns its letters (with boxes grown for outline and side)."""
    weight = weight or size * 0.3
    depth = size * 0.075 if depth is None else depth
    letters = layout_word(text, size, x0, baseline, spacing, wobble, arc)
    for i, lt in enumerate(letters):
        col = colours[i % len(colours)]
        pad = weight / 2 + 12
        b = lt.box
        lt.box = (b[0] - pad, b[1] - pad, b[2] + pad + 6, b[3] + pad + depth + 12)
        sheet.add(group(letter_parts(sheet, lt, col, weight, depth, shine)), lt.box)
    return letters


def word_width(text, size, spacing=0.24):
    return sum(GLYPHS[c][0] for c in text) * size / 100.0 + spacing * size * (len(text) - 1)


# --- round buttons --------------------------------------------------------------------------


def round_face(sheet, cx, cy, r, colour, pressed=False, gid="face", rim=None, ow=4):
    """A round button face in the style of the music button: soft drop shadow, a domed face lit
    from the top left, a brown outline and a shine arc. Pressed faces sit lower and darker."""
    dy = 4 if pressed else 0
    base = darken(colour, 0.12) if pressed else colour
    shade = sheet.radial(gid + "sh", [(0.7, OUT, 0.25), (1, OUT, 0)], 0.5, 0.5, 0.5)
    face = sheet.radial(gid, [(0, lighten(base, 0.55)), (0.6, base), (1, darken(base, 0.2))], 0.38, 0.32, 0.75)
    parts = []
    so = 2 if pressed else 6
    parts.append(circle(cx + so * 0.7, cy + so + dy * 0.5, r + 4, shade))
    if rim:
        parts.append(circle(cx, cy + dy, r, rim, None, ' stroke="%s" stroke-width="%s"' % (OUT, n(ow))))
        parts.append(circle(cx, cy + dy, r * 0.8, face, None, ' stroke="%s" stroke-width="%s"' % (OUT, n(ow * 0.75))))
    else:
        parts.append(circle(cx, cy + dy, r, face, None, ' stroke="%s" stroke-width="%s"' % (OUT, n(ow))))
    ar = r * (0.58 if rim else 0.72)
    a0, a1 = math.radians(200), math.radians(255)
    parts.append(line_path("M%s,%sA%s,%s 0 0 1 %s,%s" % (
        n(cx + math.cos(a0) * ar), n(cy + dy + math.sin(a0) * ar), n(ar), n(ar), n(cx + math.cos(a1) * ar),
        n(cy + dy + math.sin(a1) * ar)), "#FFF6DE", max(4, r * 0.09), 0.8 if not pressed else 0.5))
    sheet.add(group(parts), (cx - r - 6, cy - r - 6, cx + r + 10, cy + r + 12))
    return cy + dy


def fat(d, colour, width, ow=None):
    """A stroke drawn with a brown outline around it (an icon line)."""
    ow = width + 7 if ow is None else ow
    return line_path(d, OUT, ow) + line_path(d, colour, width)


def tiny_i(cx, cy, h, colour="#FFFFFF"):
    """A small letter i made of a dot and a rounded stem (no font)."""
    return (circle(cx, cy - h * 0.42, h * 0.12, colour) +
            line_path("M%s,%sV%s" % (n(cx), n(cy - h * 0.16), n(cy + h * 0.42)), colour, h * 0.22))


def heart_d(cx, cy, r):
    return ("M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
        n(cx), n(cy + r * 0.9), n(cx - r * 1.6), n(cy - r * 0.1), n(cx - r * 0.7), n(cy - r * 1.3), n(cx), n(cy - r * 0.45),
        n(cx + r * 0.7), n(cy - r * 1.3), n(cx + r * 1.6), n(cy - r * 0.1), n(cx), n(cy + r * 0.9)))


def soft_glow(sheet, cx, cy, r, colour="#FFF3C4", strength=0.7, gid=None):
    fill = sheet.radial(gid or "glow" + colour[1:], [(0, colour, strength), (0.55, colour, strength * 0.35), (1, colour, 0)])
    return circle(cx, cy, r, fill)


def ellipse_shadow(sheet, cx, cy, rx, ry, strength=0.3):
    fill = sheet.radial("shadow", [(0, "#3A2418", strength), (0.6, "#3A2418", strength * 0.55), (1, "#3A2418", 0)])
    return ellipse(cx, cy, rx, ry, fill)


def plank(sheet, x0, y0, w, h, col, rng, r=14, grain=4, nails=True):
    """A wooden plank with grain lines, lit from the top left."""
    from scenery_kit import dgrad

    parts = [path(rrect_d(x0, y0, w, h, r), dgrad(sheet, lighten(col, 0.3), col), "o")]
    lines = ""
    for k in range(grain):
        yy = y0 + h * (k + 1) / (grain + 1) + rng.uniform(-3, 3)
        a = x0 + rng.uniform(10, w * 0.3)
        b = a + rng.uniform(w * 0.2, w * 0.55)
        lines += "M%s,%sQ%s,%s %s,%s" % (n(a), n(yy), n((a + b) / 2), n(yy + rng.uniform(-4, 4)), n(min(b, x0 + w - 12)), n(yy))
    parts.append(line_path(lines, darken(col, 0.25), 2.5, 0.8))
    parts.append(line_path("M%s,%sH%s" % (n(x0 + r), n(y0 + 6), n(x0 + w - r)), lighten(col, 0.5), 3, 0.7))
    if nails:
        for nx in (x0 + 18, x0 + w - 18):
            parts.append(circle(nx, y0 + h / 2, 5, "#7A6A5C", None, ' stroke="%s" stroke-width="2"' % OUT))
            parts.append(circle(nx - 1.5, y0 + h / 2 - 1.5, 1.6, "#D8CFC0"))
    sheet.add(group(parts), (x0 - 4, y0 - 4, x0 + w + 4, y0 + h + 4))
