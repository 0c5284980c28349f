"""Things worn on the head and face: hats, crowns, caps, helmets, veils, masks, glasses,
mouth covers and beards. Drawn in the setup pose's world space around a frame's head.
"""

import math

from bodies import shade_of
from paint import INNER, OUT, Pic, lighten, mix

GOLD = "#F2C14E"


def _top(f, lift=0.0):
    return f.head_cy + f.head_ry * 1.08 + lift


def _gem(pic, x, y, color, r=0.04):
    pic.ellipse(x, y, r, r * 1.15, pic.glow(color), width=2.5)


# --- crowns ---------------------------------------------------------------------------------------

def crown(f, kind, color=GOLD, gem="#D9483B", scale=1.0, lift=0.0):
    """kind: "crown" (five points), "gems", "tall", "small", "tiara", "tiara_blue", "flowers",
    "huangguan", "huangguanshuijing" (with a crystal)."""
    pic = Pic("crown")
    y = _top(f, lift) - 0.1
    w = 0.34 * scale
    fill = pic.soft(color, lighten(color, 0.45), shade_of(color, 0.2))
    if kind in ("tiara", "tiara_blue"):
        g = "#8CC8F0" if kind == "tiara_blue" else "#F4A6B8"
        pts = [(-w * 1.1, y - 0.02), (-w * 0.5, y + 0.06), (0, y + 0.2), (w * 0.5, y + 0.06), (w * 1.1, y - 0.02),
               (w * 0.5, y + 0.01), (0, y + 0.06), (-w * 0.5, y + 0.01)]
        pic.shape(pts, fill, width=3.5, tension=0.6)
        _gem(pic, 0, y + 0.1, g, 0.045)
        for side in (-1, 1):
            pic.circle(side * w * 0.55, y + 0.05, 0.022, "#FFFFFF", width=2)
        return pic
    if kind == "flowers":
        cols = ["#F4A6B8", "#FFFDF8", "#F4C95D", "#B99AD6", "#F4A6B8", "#FFFDF8"]
        for i, c in enumerate(cols):
            a = math.radians(160 - i * 28)
            cx = f.head_rx * 0.95 * math.cos(a)
            cy = f.head_cy + f.head_ry * 1.04 * math.sin(a)
            for k in range(5):
                b = math.radians(90 + 72 * k)
                pic.circle(cx + 0.055 * math.cos(b), cy + 0.055 * math.sin(b), 0.045, c, width=2.5)
            pic.circle(cx, cy, 0.03, "#F4C95D", width=2)
        return pic
    h = {"crown": 0.26, "gems": 0.28, "tall": 0.38, "small": 0.2, "huangguan": 0.3, "huangguanshuijing": 0.3,
         "c36": 0.3, "c37": 0.34, "c38": 0.22, "c39": 0.26}.get(kind, 0.26) * scale
    points = 3 if kind in ("small", "c38") else 5
    pts = [(-w, y)]
    for i in range(points * 2 + 1):
        t = i / (points * 2)
        x = -w * 1.08 + 2 * w * 1.08 * t
        pts.append((x, y + (h if i % 2 == 0 else h * 0.55)))
    pts += [(w, y), (0, y - 0.03)]
    pic.shape(pts, fill, smooth=False, width=3.5)
    pic.shape([(-w * 1.02, y + 0.07), (w * 1.02, y + 0.07), (w, y - 0.01), (0, y - 0.04), (-w, y - 0.01)],
              pic.soft(shade_of(color, 0.08)), width=3, tension=0.5)
    for i in range(points + 1):
        t = i / points
        x = -w * 1.08 + 2 * w * 1.08 * t
        pic.circle(x, y + h + 0.025, 0.03, pic.glow("#FFF2B8"), width=2.5)
    gems = [gem, "#3E63B6", "#4F9A5A"]
    if kind in ("gems", "c37", "tall", "c36", "huangguan", "huangguanshuijing", "crown"):
        for i, x in enumerate((-w * 0.6, 0.0, w * 0.6)):
            _gem(pic, x, y + 0.03, gems[(i + (1 if kind == "c36" else 0)) % 3], 0.032)
    else:
        _gem(pic, 0, y + 0.03, gem, 0.035)
    if kind == "huangguanshuijing":
        pic.shape([(0, y + h + 0.2), (0.07, y + h + 0.08), (0, y + h - 0.02), (-0.07, y + h + 0.08)],
                  pic.soft("#BFE8F8", "#FFFFFF", "#7FC4E8"), smooth=False, width=3)
    if kind == "tall" or kind == "c37":
        pic.shape([(-w * 0.85, y + 0.08), (-w * 0.5, y + h * 0.5), (0, y + h * 0.6), (w * 0.5, y + h * 0.5),
                   (w * 0.85, y + 0.08)], pic.soft("#C8324A"), width=3, tension=0.7)
    return pic


# --- hats and caps ------------------------------------------------------------------------------------

def hat(f, kind, color, second=None, lift=0.0):
    """Hats, caps and helmets that sit over the hair."""
    pic = Pic("hat")
    top = _top(f, lift)
    rx = f.head_rx
    second = second or shade_of(color, 0.25)
    fill = pic.soft(color)
    if kind == "cap":  # a peaked flat cap
        pic.shape([(-rx * 1.0, top - 0.22), (-rx * 0.9, top + 0.02), (0, top + 0.1), (rx * 0.9, top + 0.02),
                   (rx * 1.02, top - 0.22), (0, top - 0.16)], fill, tension=0.8)
        pic.shape([(-rx * 0.2, top - 0.2), (rx * 1.12, top - 0.26), (rx * 1.05, top - 0.31), (-rx * 0.2, top - 0.28)],
                  pic.soft(second), width=3.5, tension=0.5)
        pic.circle(0, top + 0.08, 0.04, second, width=3)
    elif kind == "hunter":
        pts = [(-rx * 0.95, top - 0.24), (-rx * 0.8, top + 0.02), (-rx * 0.2, top + 0.16), (rx * 0.6, top + 0.1),
               (rx * 0.98, top - 0.2), (0, top - 0.14)]
        pic.shape(pts, fill, tension=0.8)
        pic.line([(-rx * 0.92, top - 0.18), (0, top - 0.09), (rx * 0.95, top - 0.15)], second, 9)
        pic.shape([(rx * 0.3, top - 0.05), (rx * 0.9, top + 0.45), (rx * 1.0, top + 0.42), (rx * 0.5, top - 0.06)],
                  pic.soft("#D9483B"), width=3, tension=0.6)
        pic.line([(rx * 0.38, top - 0.03), (rx * 0.92, top + 0.42)], "#A8322A", 2)
    elif kind == "flat":
        pic.shape([(-rx * 1.0, top - 0.2), (-rx * 0.95, top - 0.02), (-rx * 0.2, top + 0.06), (rx * 0.7, top + 0.02),
                   (rx * 1.05, top - 0.12), (rx * 0.9, top - 0.24), (0, top - 0.2)], fill, tension=0.8)
        pic.line([(-rx * 0.3, top + 0.04), (rx * 0.4, top - 0.16)], INNER, 2)
    elif kind == "kerchief":
        pts = [(-rx * 1.05, f.ear_y + 0.2), (-rx * 0.95, top - 0.05), (0, top + 0.06), (rx * 0.95, top - 0.05),
               (rx * 1.05, f.ear_y + 0.2), (rx * 0.8, f.brow_y + 0.2), (0, f.brow_y + 0.28), (-rx * 0.8, f.brow_y + 0.2)]
        pic.shape(pts, fill)
        from bodies import _clip, _pattern
        _pattern(pic, _clip(pic, pts), "dots", "#FFFDF8", (-rx * 1.1, f.brow_y, rx * 1.1, top + 0.1))
        pic.shape([(rx * 0.85, f.ear_y + 0.25), (rx * 1.2, f.ear_y + 0.18), (rx * 1.1, f.ear_y + 0.05)], fill, width=3)
    elif kind == "witch_brim":
        pic.shape([(-rx * 1.35, top - 0.18), (-rx * 0.6, top - 0.08), (rx * 0.6, top - 0.08), (rx * 1.35, top - 0.18),
                   (rx * 0.6, top - 0.26), (-rx * 0.6, top - 0.26)], pic.soft("#4A3A6A"), tension=0.6)
        pic.shape([(-rx * 0.62, top - 0.12), (rx * 0.62, top - 0.12), (rx * 0.6, top - 0.02), (-rx * 0.6, top - 0.02)],
                  pic.soft("#F4C95D"), width=3, smooth=False)
    elif kind == "witch_cone":
        pic.shape([(-rx * 0.62, top - 0.1), (-rx * 0.3, top + 0.3), (rx * 0.1, top + 0.7), (rx * 0.55, top + 0.62),
                   (rx * 0.35, top + 0.45), (rx * 0.62, top - 0.1)], pic.soft("#4A3A6A"), tension=0.7)
        pic.circle(rx * 0.55, top + 0.62, 0.05, "#F4C95D", width=3)
    elif kind == "herald":
        pic.shape([(-rx * 0.9, top - 0.15), (-rx * 0.7, top + 0.12), (rx * 0.5, top + 0.18), (rx * 0.95, top - 0.05),
                   (0, top - 0.2)], fill, tension=0.8)
        pic.shape([(rx * 0.2, top + 0.1), (rx * 0.7, top + 0.45), (rx * 0.78, top + 0.38), (rx * 0.35, top + 0.06)],
                  pic.soft("#FFFDF8"), width=3)
    elif kind == "maid":
        pts = [(-rx * 0.8, top - 0.16), (-rx * 0.6, top + 0.06), (0, top + 0.12), (rx * 0.6, top + 0.06), (rx * 0.8, top - 0.16),
               (0, top - 0.1)]
        pic.shape(pts, pic.soft(color, "#FFFFFF", shade_of(color, 0.1)), width=3.5)
        for i in range(7):
            t = i / 6
            x = -rx * 0.78 + rx * 1.56 * t
            pic.circle(x, top - 0.15 + 0.05 * math.sin(t * math.pi), 0.05, color, width=2.5)
        pic.shape([(-0.08, top + 0.02), (0.08, top + 0.02), (0.06, top - 0.06), (-0.06, top - 0.06)], "#E78FA6", width=2.5)
    elif kind == "helmet":
        pts = [(-rx * 1.04, f.brow_y + 0.04), (-rx * 1.02, top - 0.1), (-rx * 0.5, top + 0.1), (0, top + 0.14),
               (rx * 0.5, top + 0.1), (rx * 1.02, top - 0.1), (rx * 1.04, f.brow_y + 0.04), (0, f.brow_y + 0.1)]
        pic.shape(pts, pic.soft(color, "#FFFFFF", shade_of(color, 0.25)), tension=0.8)
        pic.shape([(-rx * 1.08, f.brow_y + 0.1), (rx * 1.08, f.brow_y + 0.1), (rx * 1.1, f.brow_y + 0.0),
                   (0, f.brow_y + 0.04), (-rx * 1.1, f.brow_y + 0.0)], pic.soft(second), width=3.5, tension=0.5)
        pic.line([(0, f.brow_y + 0.12), (0, top + 0.12)], shade_of(color, 0.2), 3)
        pic.shape([(-0.05, top + 0.1), (0.05, top + 0.1), (0.16, top + 0.34), (0.02, top + 0.4), (-0.12, top + 0.32)],
                  pic.soft("#D9483B"), width=3, tension=0.8)
        pic.ellipse(-rx * 0.5, top - 0.06, 0.1, 0.05, "#FFFFFF", outline=False, opacity=0.5, rot=30)
    elif kind == "beanie":
        pts = [(-rx * 1.0, f.brow_y + 0.16), (-rx * 0.95, top - 0.02), (0, top + 0.12), (rx * 0.95, top - 0.02),
               (rx * 1.0, f.brow_y + 0.16)]
        pic.shape(pts, fill)
        pic.shape([(-rx * 1.04, f.brow_y + 0.26), (rx * 1.04, f.brow_y + 0.26), (rx * 1.06, f.brow_y + 0.1), (-rx * 1.06, f.brow_y + 0.1)],
                  pic.soft(second), width=3.5, tension=0.5)
        pic.circle(0, top + 0.16, 0.09, pic.soft(second), width=3.5)
    elif kind == "tophat":
        pic.shape([(-rx * 1.05, top - 0.14), (rx * 1.05, top - 0.14), (rx * 0.95, top - 0.22), (-rx * 0.95, top - 0.22)],
                  fill, tension=0.5)
        pic.shape([(-rx * 0.6, top - 0.16), (-rx * 0.62, top + 0.4), (rx * 0.62, top + 0.4), (rx * 0.6, top - 0.16)], fill, smooth=False)
        pic.shape([(-rx * 0.6, top - 0.02), (rx * 0.6, top - 0.02), (rx * 0.6, top - 0.12), (-rx * 0.6, top - 0.12)],
                  second, width=3, smooth=False)
    elif kind == "straw":
        pic.shape([(-rx * 1.45, top - 0.16), (-rx * 0.7, top - 0.04), (rx * 0.7, top - 0.04), (rx * 1.45, top - 0.16),
                   (rx * 0.7, top - 0.26), (-rx * 0.7, top - 0.26)], fill, tension=0.6)
        pic.shape([(-rx * 0.68, top - 0.12), (-rx * 0.6, top + 0.16), (rx * 0.6, top + 0.16), (rx * 0.68, top - 0.12)], fill, tension=0.6)
        pic.shape([(-rx * 0.68, top - 0.12), (rx * 0.68, top - 0.12), (rx * 0.66, top - 0.02), (-rx * 0.66, top - 0.02)], second, width=3, smooth=False)
    elif kind == "chef":
        pic.shape([(-rx * 0.7, top - 0.18), (-rx * 0.72, top + 0.05), (-rx * 0.95, top + 0.25), (-rx * 0.5, top + 0.45),
                   (0, top + 0.38), (rx * 0.5, top + 0.45), (rx * 0.95, top + 0.25), (rx * 0.72, top + 0.05), (rx * 0.7, top - 0.18)],
                  pic.soft(color, "#FFFFFF", shade_of(color, 0.1)), tension=0.8)
        pic.line([(-rx * 0.7, top - 0.02), (rx * 0.7, top - 0.02)], INNER, 2, smooth=False)
    elif kind == "party":
        pic.shape([(-rx * 0.55, top - 0.12), (0, top + 0.55), (rx * 0.55, top - 0.12), (0, top - 0.18)], fill, smooth=False)
        for i, t in enumerate((0.2, 0.45, 0.7)):
            pic.circle((i - 1) * 0.08, top - 0.1 + t * 0.6, 0.035, second, outline=False)
        pic.circle(0, top + 0.58, 0.06, "#F4C95D", width=3)
    elif kind == "bow_hat":
        pic.shape([(-rx * 0.9, top - 0.2), (-rx * 0.85, top + 0.02), (0, top + 0.1), (rx * 0.85, top + 0.02), (rx * 0.9, top - 0.2),
                   (0, top - 0.14)], fill)
        for side in (-1, 1):
            pic.shape([(0, top + 0.06), (side * 0.22, top + 0.18), (side * 0.22, top - 0.02)], pic.soft(second), width=3.5)
        pic.circle(0, top + 0.07, 0.05, second, width=3)
    elif kind == "pointy":  # a dwarf's pointed hat
        pts = [(-rx * 1.02, top - 0.26), (-rx * 0.8, top + 0.06), (-rx * 0.25, top + 0.38), (rx * 0.45, top + 0.5),
               (rx * 0.85, top + 0.36), (rx * 0.62, top + 0.28), (rx * 0.85, top + 0.0), (rx * 1.02, top - 0.26),
               (0, top - 0.18)]
        pic.shape(pts, fill, tension=0.8)
        pic.shape([(-rx * 1.08, top - 0.14), (rx * 1.08, top - 0.14), (rx * 1.1, top - 0.3), (0, top - 0.26),
                   (-rx * 1.1, top - 0.3)], pic.soft(second), width=3.5, tension=0.5)
        pic.circle(rx * 0.88, top + 0.34, 0.065, pic.soft("#FFFDF8"), width=3)
    elif kind == "hood":
        pts = [(-rx * 1.12, f.mouth_y - 0.1), (-rx * 1.15, top - 0.1), (-rx * 0.4, top + 0.18), (rx * 0.5, top + 0.16),
               (rx * 1.15, top - 0.1), (rx * 1.12, f.mouth_y - 0.1), (rx * 0.9, f.mouth_y), (rx * 0.95, f.brow_y + 0.1),
               (0, f.brow_y + 0.26), (-rx * 0.95, f.brow_y + 0.1), (-rx * 0.9, f.mouth_y)]
        pic.shape(pts, fill, tension=0.8)
    return pic


def hat_back(f, kind, color):
    """The part of a hat that shows behind the head."""
    pic = Pic("hatback")
    if kind == "witch":
        top = _top(f)
        rx = f.head_rx
        pic.shape([(-rx * 0.62, top - 0.2), (-rx * 0.3, top + 0.3), (rx * 0.1, top + 0.72), (rx * 0.6, top + 0.62),
                   (rx * 0.38, top + 0.45), (rx * 0.62, top - 0.2)], pic.soft(color), tension=0.7)
        pic.circle(rx * 0.6, top + 0.62, 0.05, "#F4C95D", width=3)
    return pic


# --- veils and scarves ------------------------------------------------------------------------------

def veil(f, st):
    """kind: "veil" (hangs behind to the shoulders), "scarf" (a headscarf), "hood"."""
    kind = st["kind"]
    col = st["color"]
    if kind == "scarf":
        return hat(f, "kerchief", col)
    if kind == "hood":
        return hat(f, "hood", col)
    pic = Pic("veil")
    rx = f.head_rx
    top = _top(f)
    pts = [(-rx * 1.1, f.torso_top - 0.1), (-rx * 1.2, f.ear_y), (-rx * 0.9, top - 0.05), (0, top + 0.04),
           (rx * 0.9, top - 0.05), (rx * 1.2, f.ear_y), (rx * 1.1, f.torso_top - 0.1), (rx * 0.95, f.torso_top - 0.02),
           (rx * 1.0, f.ear_y), (rx * 0.8, top - 0.16), (0, top - 0.1), (-rx * 0.8, top - 0.16), (-rx * 1.0, f.ear_y),
           (-rx * 0.95, f.torso_top - 0.02)]
    pic.shape(pts, col, opacity=0.75, tension=0.8)
    pic.line([(-rx * 0.85, top - 0.1), (0, top - 0.04), (rx * 0.85, top - 0.1)], "#FFFFFF", 5, opacity=0.8)
    return pic


# --- face things ---------------------------------------------------------------------------------------

def mask(f, kind, color, second=None):
    """An eye mask (editor masks, slot "mianju1")."""
    pic = Pic("mask")
    y = f.eye_y + 0.02
    second = second or lighten(color, 0.5)
    pts = [(-f.head_rx * 0.8, y + 0.1), (-0.25, y + 0.2), (0, y + 0.1), (0.25, y + 0.2), (f.head_rx * 0.8, y + 0.1),
           (f.head_rx * 0.7, y - 0.12), (0.25, y - 0.17), (0, y - 0.08), (-0.25, y - 0.17), (-f.head_rx * 0.7, y - 0.12)]
    if kind == "cat":
        pts = pts[:1] + [(-f.head_rx * 0.75, y + 0.32), (-0.3, y + 0.2)] + pts[2:4] + [(0.3, y + 0.2), (f.head_rx * 0.75, y + 0.32)] + pts[4:]
    pic.shape(pts, pic.soft(color), tension=0.7)
    for side in (-1, 1):
        pic.ellipse(side * f.eye_dx, y - 0.01, 0.11, 0.085, "#4A3226", width=3)
        pic.ellipse(side * f.eye_dx, y - 0.01, 0.09, 0.065, "#6B4C3E", outline=False)
    if kind == "star":
        for side in (-1, 1):
            _star(pic, side * (f.head_rx * 0.72), y + 0.12, 0.08, second)
    elif kind == "feather":
        pic.shape([(f.head_rx * 0.6, y + 0.1), (f.head_rx * 0.95, y + 0.5), (f.head_rx * 1.05, y + 0.46), (f.head_rx * 0.72, y + 0.05)],
                  pic.soft(second), width=3)
    elif kind == "dots":
        for x in (-0.42, -0.1, 0.1, 0.42):
            pic.circle(x, y + 0.1 - abs(x) * 0.1, 0.025, second, outline=False)
    return pic


def _star(pic, cx, cy, r, color, points=5, width=3):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * 0.48
        a = math.radians(90 + 180.0 / points * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pic.shape(pts, pic.soft(color, lighten(color, 0.5), shade_of(color, 0.15)), smooth=False, width=width)


def glasses(f, kind, color):
    pic = Pic("glasses")
    y = f.eye_y
    r = {"round": 0.15, "big": 0.19, "small": 0.11, "square": 0.15, "star": 0.17, "heart": 0.17, "sun": 0.16}[kind]
    for side in (-1, 1):
        cx = side * f.eye_dx
        if kind == "square":
            pic.shape([(cx - r, y + r * 0.8), (cx + r, y + r * 0.8), (cx + r, y - r * 0.8), (cx - r, y - r * 0.8)],
                      "#DDF2FF", smooth=False, width=5, stroke=color, opacity=None)
        elif kind == "star":
            _star(pic, cx, y, r * 1.15, color, width=4)
            pic.circle(cx, y, r * 0.5, "#DDF2FF", width=3, stroke=shade_of(color, 0.3))
        elif kind == "heart":
            pts = [(cx, y - r), (cx - r, y), (cx - r * 0.9, y + r * 0.6), (cx - r * 0.4, y + r * 0.75), (cx, y + r * 0.4),
                   (cx + r * 0.4, y + r * 0.75), (cx + r * 0.9, y + r * 0.6), (cx + r, y)]
            pic.shape(pts, "#FFD0DC", width=5, stroke=color, tension=0.7)
        elif kind == "sun":
            pic.ellipse(cx, y, r * 1.05, r * 0.85, "#3A4A6A", width=5, stroke=color)
            pic.ellipse(cx - r * 0.4, y + r * 0.3, r * 0.3, r * 0.15, "#FFFFFF", outline=False, opacity=0.5, rot=20)
        else:
            pic.circle(cx, y, r, "#DDF2FF", width=5, stroke=color)
        if kind not in ("sun",):
            pic.ellipse(cx - r * 0.35, y + r * 0.3, r * 0.25, r * 0.12, "#FFFFFF", outline=False, opacity=0.7, rot=25)
    pic.line([(-f.eye_dx + r * 0.95, y + 0.02), (0, y + 0.05), (f.eye_dx - r * 0.95, y + 0.02)], color, 5)
    for side in (-1, 1):
        pic.line([(side * (f.eye_dx + r), y + 0.02), (side * (f.head_rx - 0.02), y + 0.06)], color, 4, smooth=False)
    # the lenses are faintly see-through
    for i, item in enumerate(pic.items):
        if 'fill="#DDF2FF"' in item or 'fill="#FFD0DC"' in item:
            pic.items[i] = item.replace("/>", ' fill-opacity="0.35"/>', 1)
    return pic


def kouzhao(f, kind, color):
    """A mouth cover (editor slot "kouzhao1")."""
    pic = Pic("kouzhao")
    y = f.mouth_y + 0.04
    w = f.head_rx * 0.72
    pts = [(-w, y + 0.14), (0, y + 0.18), (w, y + 0.14), (w * 0.9, y - 0.12), (0, y - 0.2), (-w * 0.9, y - 0.12)]
    pic.shape(pts, pic.soft(color, "#FFFFFF", shade_of(color, 0.1)), tension=0.8)
    for dy in (0.06, -0.02, -0.1):
        pic.line([(-w * 0.7, y + dy), (w * 0.7, y + dy)], shade_of(color, 0.2), 2)
    for side in (-1, 1):
        pic.line([(side * w, y + 0.12), (side * (f.head_rx - 0.02), y + 0.2)], shade_of(color, 0.2), 3)
    if kind == "smile":
        pic.line([(-0.12, y + 0.01), (0, y - 0.06), (0.12, y + 0.01)], "#D9483B", 5)
    elif kind == "cat":
        pic.line([(-0.14, y), (-0.07, y - 0.05), (0, y), (0.07, y - 0.05), (0.14, y)], OUT, 4)
        for side in (-1, 1):
            for dy in (0.04, -0.02):
                pic.line([(side * 0.2, y + dy), (side * 0.4, y + dy * 1.6)], OUT, 2.5, smooth=False)
    elif kind == "dots":
        for x, yy in ((-0.2, 0.05), (0.15, 0.08), (0.05, -0.08), (-0.08, -0.04), (0.3, -0.04)):
            pic.circle(x, y + yy, 0.03, "#F4A6B8", outline=False)
    return pic


def facial(f, color="#BFE6C2", cucumbers=True):
    """A spa face mask with holes for the eyes and mouth ("mianmo")."""
    pic = Pic("facial")
    from faces import head_outline
    pts = [(x, y) for x, y in head_outline(f, {"width": 0.86, "height": 0.8, "jaw": 0.2})]
    pts = [(x, y - 0.04) for x, y in pts]
    pic.shape(pts, pic.soft(color, "#FFFFFF", shade_of(color, 0.12)), width=3.5)
    for side in (-1, 1):
        pic.ellipse(side * f.eye_dx, f.eye_y, 0.12, 0.1, "#6B4C3E", width=2.5)
        if cucumbers:
            pic.circle(side * f.eye_dx, f.eye_y, 0.11, pic.soft("#9ED26A", "#D8F0B0", "#6AA84A"), width=3)
            pic.circle(side * f.eye_dx, f.eye_y, 0.07, "#E8F8C8", outline=False)
            for k in range(5):
                a = math.radians(90 + 72 * k)
                pic.circle(side * f.eye_dx + 0.04 * math.cos(a), f.eye_y + 0.04 * math.sin(a), 0.01, "#8AB85A", outline=False)
    pic.ellipse(0, f.mouth_y - 0.01, 0.09, 0.05, "#9C3B3B", width=2.5)
    return pic


def head_cover(f, color="#B07A4E"):
    """A bear hood over the whole head ("toutao1")."""
    pic = Pic("toutao")
    rx = f.head_rx * 1.16
    ry = f.head_ry * 1.16
    cy = f.head_cy + 0.02
    fill = pic.soft(color)
    for side in (-1, 1):
        pic.circle(side * rx * 0.72, cy + ry * 0.86, 0.2, fill)
        pic.circle(side * rx * 0.72, cy + ry * 0.86, 0.11, "#F0C8A8", width=2.5)
    outer = [(rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(-30, 211, 20)]
    inner = [(rx * 0.8 * math.cos(math.radians(a)), cy - 0.05 + ry * 0.76 * math.sin(math.radians(a))) for a in range(210, -31, -20)]
    pic.shape(outer + [(-rx * 0.9, f.mouth_y - 0.16), (-rx * 0.75, f.mouth_y - 0.1)] + inner +
              [(rx * 0.75, f.mouth_y - 0.1), (rx * 0.9, f.mouth_y - 0.16)], fill, tension=0.8)
    return pic


def beard(f, kind, color):
    """Beards and moustaches. kind: "full", "short", "moustache", "chin", "curly_moustache",
    "long" (a wizard's beard), "stubble"."""
    pic = Pic("beard")
    fill = pic.soft(color, lighten(color, 0.3), mix(color, "#3A2418", 0.25))
    y = f.mouth_y
    rx = f.head_rx
    if kind in ("full", "long", "short"):
        low = {"full": y - 0.45, "long": y - 0.85, "short": y - 0.22}[kind]
        pts = [(-rx * 0.98, f.ear_y - 0.02), (-rx * 0.9, y - 0.08), (-rx * 0.55, (y + low) / 2), (-0.12, low + 0.02),
               (0, low), (0.12, low + 0.02), (rx * 0.55, (y + low) / 2), (rx * 0.9, y - 0.08), (rx * 0.98, f.ear_y - 0.02),
               (rx * 0.8, f.ear_y - 0.06), (rx * 0.45, y + 0.02), (0.14, y - 0.06), (-0.14, y - 0.06), (-rx * 0.45, y + 0.02),
               (-rx * 0.8, f.ear_y - 0.06)]
        pic.shape(pts, fill, tension=0.85)
        for x in (-0.25, 0.0, 0.25):
            pic.line([(x, y - 0.14), (x * 1.1, (y + low) / 2 - 0.05)], mix(color, "#3A2418", 0.3), 2.5, opacity=0.5)
        _moustache(pic, f, fill, 1.0)
        pic.ellipse(0, y - 0.06, 0.055, 0.03, "#9C3B3B", width=2.5)
    elif kind == "moustache":
        _moustache(pic, f, fill, 1.35)
    elif kind == "curly_moustache":
        for side in (-1, 1):
            pic.shape([(0, y + 0.06), (side * 0.14, y + 0.07), (side * 0.26, y + 0.02), (side * 0.3, y + 0.09),
                       (side * 0.24, y + 0.12), (side * 0.26, y + 0.06), (side * 0.14, y + 0.0), (0, y + 0.015)], fill, width=3.5, tension=0.7)
    elif kind == "chin":
        pic.shape([(-0.2, y - 0.09), (0, y - 0.13), (0.2, y - 0.09), (0.12, y - 0.24), (0, y - 0.28), (-0.12, y - 0.24)], fill)
    elif kind == "stubble":
        for i in range(22):
            a = math.radians(200 + i * 6.5)
            r = 0.42 + 0.04 * (i % 3)
            pic.circle(r * math.cos(a) * 1.1, y + 0.08 + r * math.sin(a) * 0.62, 0.01, mix(color, "#3A2418", 0.2),
                       outline=False, opacity=0.55)
    return pic


def _moustache(pic, f, fill, scale):
    y = f.mouth_y + 0.04
    s = scale
    pic.shape([(0, y + 0.05 * s), (0.12 * s, y + 0.07 * s), (0.24 * s, y + 0.02 * s), (0.27 * s, y - 0.06 * s),
               (0.16 * s, y - 0.03 * s), (0.06 * s, y - 0.04 * s), (0, y - 0.01), (-0.06 * s, y - 0.04 * s),
               (-0.16 * s, y - 0.03 * s), (-0.27 * s, y - 0.06 * s), (-0.24 * s, y + 0.02 * s), (-0.12 * s, y + 0.07 * s)],
              fill, width=3.5, tension=0.8)


def hair_bow(f, color, x=None, y=None, scale=1.0):
    pic = Pic("bow")
    x = f.head_rx * 0.55 if x is None else x
    y = f.head_cy + f.head_ry * 0.95 if y is None else y
    s = scale
    for side in (-1, 1):
        pic.shape([(x, y), (x + side * 0.2 * s, y + 0.12 * s), (x + side * 0.22 * s, y - 0.1 * s)], pic.soft(color), width=3.5, tension=0.7)
    pic.ellipse(x, y, 0.055 * s, 0.06 * s, color, width=3)
    return pic
