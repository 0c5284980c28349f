"""Heads and face parts: head shapes, ears, eyes, brows, noses and mouths.

Skin-tinted pictures (heads) are drawn in near-white so that the slot tint gives their colour;
face parts are drawn in their own colours. All coordinates are world units of the setup pose.
"""

import math

from paint import OUT, INNER, Pic, ellipse_pts, lighten, mix

SKIN = "#F8F4F2"  # tinted parts: the slot colour multiplies this
SKIN_LIGHT = "#FFFFFF"
SKIN_SHADE = "#DCCFCA"
BLUSH = "#FF9E9E"
MOUTH_IN = "#9C3B3B"
TONGUE = "#F07F86"
LINE = "#5A3A2C"


def skin_fill(pic):
    return pic.soft(SKIN, SKIN_LIGHT, SKIN_SHADE)


# --- heads ------------------------------------------------------------------------------------

def head_outline(f, shape):
    """Points around a head. shape: width, height (scales of the frame's), jaw 0 round .. 1
    squarer, chin (extra drop of the chin), cheeks (extra width low down), top (flatter top)."""
    rx = f.head_rx * shape.get("width", 1.0)
    ry = f.head_ry * shape.get("height", 1.0)
    jaw = shape.get("jaw", 0.3)
    chin = shape.get("chin", 0.0)
    cheeks = shape.get("cheeks", 0.0)
    top = shape.get("top", 0.0)
    cx, cy = f.head_cx, f.head_cy
    pts = []
    count = 28
    for i in range(count):
        a = 2 * math.pi * i / count
        c, s = math.cos(a), math.sin(a)
        if s >= 0:
            e = 2.0 / (2.1 + top * 1.4)
        else:
            e = 2.0 / (2.0 + jaw * 1.6)
        x = rx * math.copysign(abs(c) ** e, c)
        y = ry * math.copysign(abs(s) ** e, s)
        if s < 0:
            x *= 1 + cheeks * math.sin(min(1.0, abs(s) * 1.6) * math.pi) * 0.5
            y -= chin * ry * (abs(s) ** 4)
        pts.append((cx + x, cy + y))
    return pts


def ears(pic, f, shape, fill):
    rx = f.head_rx * shape.get("width", 1.0)
    for side in (-1, 1):
        ex = f.head_cx + side * (rx - 0.04)
        pic.ellipse(ex, f.ear_y, 0.12, 0.15, fill)
        pic.line([(ex + side * 0.03, f.ear_y + 0.07), (ex + side * 0.06, f.ear_y),
                  (ex + side * 0.02, f.ear_y - 0.06)], INNER, 2)


def head(f, shape, blush=True, freckles=False, ears_on=True):
    """A skin-tinted head with ears and soft cheeks."""
    pic = Pic("head")
    fill = skin_fill(pic)
    if ears_on:
        ears(pic, f, shape, fill)
    pts = head_outline(f, shape)
    pic.shape(pts, fill)
    # a soft shade under the hair line and a highlight on the top-left of the forehead
    pic.ellipse(f.head_cx - 0.22, f.head_cy + 0.28, 0.18, 0.1, "#FFFFFF", outline=False, opacity=0.55, rot=20)
    if blush:
        for side in (-1, 1):
            pic.ellipse(side * f.cheek_dx, f.cheek_y, 0.15, 0.09, pic.fade(BLUSH, 0.7), outline=False)
    if freckles:
        for side in (-1, 1):
            for dx, dy in ((-0.05, 0.03), (0.03, 0.05), (0.06, -0.02), (-0.02, -0.03)):
                pic.circle(side * f.cheek_dx + dx, f.cheek_y + 0.04 + dy, 0.012, "#B0704E", outline=False, opacity=0.8)
    return pic


# --- eyes -------------------------------------------------------------------------------------
# An eye style: shape ("round", "oval", "almond", "bead", "sleepy", "wide"), r (size), dx
# (half spacing), iris (colour), lashes (0..3), brow-free; tilt (degrees, outer corner up).

def _eye_dims(st):
    r = st.get("r", 0.115)
    shape = st.get("shape", "round")
    if shape == "oval":
        return r * 0.85, r * 1.2
    if shape == "almond":
        return r * 1.15, r * 0.85
    if shape == "wide":
        return r * 1.2, r * 1.0
    if shape == "sleepy":
        return r * 1.05, r * 0.95
    if shape == "bead":
        return r * 0.62, r * 0.75
    return r, r * 1.05


def eye_white(f, st, y=None):
    """Both eye whites with outlines, lashes and lids (the eye slot's open eyes)."""
    pic = Pic("eyes")
    y = f.eye_y if y is None else y
    rx, ry = _eye_dims(st)
    shape = st.get("shape", "round")
    dx = st.get("dx", f.eye_dx)
    for side in (-1, 1):
        cx = side * dx
        if shape == "bead":
            # bead eyes have no white: a faint lid shadow keeps the slot non-empty
            pic.line([(cx - rx * 1.1, y + ry * 1.25), (cx, y + ry * 1.5), (cx + rx * 1.1, y + ry * 1.25)],
                     LINE, 3)
        else:
            tilt = st.get("tilt", 0) * side
            pts = ellipse_pts(cx, y, rx, ry, 20)
            if shape == "almond":
                pts = [(x, y + (py - y) * (0.8 + 0.2 * abs(x - cx) / rx)) for x, py in pts]
            pic.shape(_tilt(pts, tilt, cx, y), pic.soft("#FFFFFF", "#FFFFFF", "#E4E8F0"), width=3.5)
            if shape == "sleepy":
                lid = [(cx - rx * 1.05, y + ry * 0.15)] + [
                    (cx + rx * math.cos(a), y + ry * math.sin(a)) for a in
                    [math.radians(d) for d in (160, 120, 90, 60, 20)]] + [(cx + rx * 1.05, y + ry * 0.15)]
                pic.shape(_tilt(lid, tilt, cx, y), mix(st.get("lid", "#E8C8B8"), "#FFFFFF", 0.1), width=3)
        lashes = st.get("lashes", 0)
        for i in range(lashes):
            a = math.radians(35 + i * 18)
            ox = cx + side * rx * math.cos(a) * 0.98
            oy = y + ry * math.sin(a) * 0.98
            pic.line([(ox, oy), (ox + side * 0.055 * math.cos(a + 0.3), oy + 0.05 * math.sin(a + 0.5))], OUT, 3.5)
    return pic


def _tilt(pts, deg, cx, cy):
    if not deg:
        return pts
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def eye_balls(f, st, y=None, look=(0.0, 0.0), size=1.0):
    """Irises and pupils with highlights (the eyeball slot)."""
    pic = Pic("eyeballs")
    y = f.eye_y if y is None else y
    rx, ry = _eye_dims(st)
    shape = st.get("shape", "round")
    dx = st.get("dx", f.eye_dx)
    iris = st.get("iris", "#5B3A29")
    for side in (-1, 1):
        cx = side * dx + look[0]
        cy = y + look[1] - (ry * 0.12 if shape == "sleepy" else 0)
        if shape == "bead":
            ir, jr = rx * size, ry * size
        else:
            ir, jr = rx * 0.68 * size, ry * 0.72 * size
        pic.ellipse(cx, cy, ir, jr, pic.glow(iris, mix(iris, "#1E120C", 0.5)), width=2.5, stroke="#2E1E16")
        if shape != "bead":
            pic.ellipse(cx, cy - jr * 0.05, ir * 0.5, jr * 0.52, "#2B1B14", outline=False)
        pic.circle(cx - ir * 0.32, cy + jr * 0.36, max(0.018, ir * 0.3), "#FFFFFF", outline=False)
        pic.circle(cx + ir * 0.34, cy - jr * 0.3, max(0.01, ir * 0.13), "#FFFFFF", outline=False, opacity=0.85)
    return pic


def eyes_closed(f, st, y=None, happy=False):
    """Closed eyes: soft downward arcs (asleep), or upward arcs when happy."""
    pic = Pic("closed")
    y = f.eye_y if y is None else y
    rx, _ = _eye_dims(st)
    dx = st.get("dx", f.eye_dx)
    k = -1 if happy else 1
    for side in (-1, 1):
        cx = side * dx
        pic.line([(cx - rx, y), (cx, y - k * rx * 0.55), (cx + rx, y)], OUT, 4.5)
        for i in range(st.get("lashes", 0)):
            ox = cx + side * rx * (0.7 + 0.25 * i)
            pic.line([(ox, y - 0.02 * k), (ox + side * 0.04, y - k * 0.06)], OUT, 3)
    return pic


def eye_full(f, st):
    """Whites and eyeballs together (the editor's single eye slot)."""
    pic = Pic("eye")
    pic.add(eye_white(f, st))
    pic.add(eye_balls(f, st))
    return pic


# --- brows, noses, mouths --------------------------------------------------------------------------

def brows(f, st, y=None):
    """st: colour, arch (curvature), angle (inner end up > 0), thick, len, dx."""
    pic = Pic("brows")
    y = f.brow_y if y is None else y
    col = st.get("color", "#5A3A2C")
    ln = st.get("len", 0.17)
    arch = st.get("arch", 0.04)
    ang = st.get("angle", 0.0)
    thick = st.get("thick", 6)
    dx = st.get("dx", f.eye_dx)
    for side in (-1, 1):
        cx = side * dx
        inner = (cx - side * ln / 2, y + ang * 0.5)
        outer = (cx + side * ln / 2, y - ang * 0.5)
        mid = (cx, y + arch)
        if st.get("bushy"):
            pts = [(inner[0], inner[1] + 0.025), (mid[0], mid[1] + 0.035), (outer[0], outer[1] + 0.01),
                   (outer[0] + side * 0.01, outer[1] - 0.02), (mid[0], mid[1] - 0.025), (inner[0], inner[1] - 0.025)]
            pic.shape(pts, col, width=2.5, stroke=mix(col, "#2A1A12", 0.4))
        else:
            pic.line([inner, mid, outer], col, thick)
    return pic


def nose(f, st, y=None):
    """st: kind ("arc", "dot", "button", "hook", "round", "long", "snub"), size."""
    pic = Pic("nose")
    y = f.nose_y if y is None else y
    k = st.get("kind", "arc")
    s = st.get("size", 1.0)
    shade = "#C9826E"
    if k == "arc":
        pic.line([(-0.05 * s, y + 0.01), (0.0, y - 0.03 * s), (0.05 * s, y + 0.01)], LINE, 3.5)
    elif k == "dot":
        pic.ellipse(0, y, 0.04 * s, 0.03 * s, shade, outline=False, opacity=0.85)
        pic.circle(-0.012, y + 0.01, 0.01, "#FFFFFF", outline=False, opacity=0.7)
    elif k == "button":
        pic.ellipse(0, y, 0.075 * s, 0.055 * s, "#F3B8A6", width=3, stroke=LINE, opacity=None)
        pic.circle(-0.025 * s, y + 0.015 * s, 0.014 * s, "#FFFFFF", outline=False, opacity=0.8)
    elif k == "round":
        pic.ellipse(0, y, 0.1 * s, 0.08 * s, "#F0A58E", width=3.5)
        pic.circle(-0.035 * s, y + 0.025 * s, 0.022 * s, "#FFFFFF", outline=False, opacity=0.75)
    elif k == "hook":
        pic.line([(-0.02, y + 0.12 * s), (0.03 * s, y + 0.02), (0.055 * s, y - 0.03 * s),
                  (0.0, y - 0.045 * s), (-0.035 * s, y - 0.02)], LINE, 3.5)
    elif k == "long":
        pic.line([(0.0, y + 0.14 * s), (0.03 * s, y - 0.01), (-0.01 * s, y - 0.04 * s)], LINE, 3.5)
        pic.line([(-0.045 * s, y - 0.02), (-0.02, y - 0.045 * s)], LINE, 3)
    elif k == "snub":
        pic.line([(-0.045 * s, y - 0.005), (-0.015, y - 0.035 * s), (0.015, y - 0.035 * s), (0.045 * s, y - 0.005)], LINE, 3.5)
        pic.circle(-0.022 * s, y - 0.012, 0.009, LINE, outline=False)
        pic.circle(0.022 * s, y - 0.012, 0.009, LINE, outline=False)
    else:  # "triangle"
        pic.line([(0.0, y + 0.07 * s), (0.045 * s, y - 0.03 * s), (-0.03 * s, y - 0.035 * s)], LINE, 3.5, smooth=False)
    return pic


def mouth(f, st, y=None):
    """st: kind ("smile", "open", "grin", "small", "cat", "o", "smirk", "tooth", "lips", "flat",
    "wide"), w (half width), lip (lipstick colour)."""
    pic = Pic("mouth")
    y = f.mouth_y if y is None else y
    k = st.get("kind", "smile")
    w = st.get("w", 0.11)
    lip = st.get("lip")
    if k == "smile":
        pic.line([(-w, y + 0.025), (0, y - 0.04), (w, y + 0.025)], LINE, 4.5)
    elif k == "small":
        pic.line([(-w * 0.6, y + 0.012), (0, y - 0.025), (w * 0.6, y + 0.012)], LINE, 4)
    elif k in ("open", "wide"):
        ww = w * (1.3 if k == "wide" else 1.0)
        pts = [(-ww, y + 0.03), (-ww * 0.5, y + 0.035), (ww * 0.5, y + 0.035), (ww, y + 0.03),
               (ww * 0.6, y - 0.06), (0, y - 0.1), (-ww * 0.6, y - 0.06)]
        pic.shape(pts, MOUTH_IN, width=3.5)
        pic.ellipse(0, y - 0.055, ww * 0.5, 0.035, TONGUE, outline=False)
        if k == "wide":
            pic.shape([(-ww * 0.8, y + 0.026), (ww * 0.8, y + 0.026), (ww * 0.7, y - 0.005), (-ww * 0.7, y - 0.005)],
                      "#FFFFFF", outline=False, smooth=False)
    elif k == "grin":
        pts = [(-w * 1.1, y + 0.03), (w * 1.1, y + 0.03), (w * 0.7, y - 0.05), (0, y - 0.07), (-w * 0.7, y - 0.05)]
        pic.shape(pts, "#FFFFFF", width=3.5)
        pic.line([(-w * 0.85, y - 0.005), (w * 0.85, y - 0.005)], INNER, 2, smooth=False)
    elif k == "cat":
        pic.line([(-w, y + 0.02), (-w * 0.5, y - 0.025), (0, y + 0.005), (w * 0.5, y - 0.025), (w, y + 0.02)], LINE, 4)
    elif k == "o":
        pic.ellipse(0, y - 0.01, 0.045, 0.055, MOUTH_IN, width=3.5)
    elif k == "smirk":
        pic.line([(-w * 0.8, y - 0.005), (w * 0.1, y - 0.03), (w * 0.9, y + 0.03)], LINE, 4.5)
    elif k == "tooth":
        pts = [(-w, y + 0.03), (w, y + 0.03), (w * 0.55, y - 0.055), (0, y - 0.075), (-w * 0.55, y - 0.055)]
        pic.shape(pts, MOUTH_IN, width=3.5)
        pic.shape([(-0.035, y + 0.028), (0.035, y + 0.028), (0.03, y - 0.012), (-0.03, y - 0.012)], "#FFFFFF",
                  width=2, smooth=False)
    elif k == "lips":
        col = lip or "#D9626B"
        top = [(-w, y), (-w * 0.45, y + 0.035), (0, y + 0.015), (w * 0.45, y + 0.035), (w, y), (0, y - 0.012)]
        bot = [(-w * 0.95, y - 0.002), (0, y - 0.014), (w * 0.95, y - 0.002), (w * 0.5, y - 0.05), (0, y - 0.06),
               (-w * 0.5, y - 0.05)]
        pic.shape(bot, pic.soft(col), width=3)
        pic.shape(top, pic.soft(mix(col, "#6E2A30", 0.15)), width=3)
        pic.ellipse(-w * 0.3, y - 0.035, 0.025, 0.01, "#FFFFFF", outline=False, opacity=0.6)
    elif k == "flat":
        pic.line([(-w * 0.7, y), (0, y - 0.012), (w * 0.7, y)], LINE, 4)
    elif k == "beam":
        pts = [(-w * 1.05, y + 0.035), (w * 1.05, y + 0.035), (w * 0.6, y - 0.07), (-w * 0.6, y - 0.07)]
        pic.shape(pts, MOUTH_IN, width=3.5)
        pic.ellipse(0, y - 0.05, w * 0.55, 0.03, TONGUE, outline=False)
        pic.shape([(-w * 0.9, y + 0.03), (w * 0.9, y + 0.03), (w * 0.8, y + 0.005), (-w * 0.8, y + 0.005)],
                  "#FFFFFF", outline=False, smooth=False)
    return pic


def open_mouth(f, y=None, big=1.3):
    """The eating mouth: a round open mouth with a tongue."""
    pic = Pic("open")
    y = f.mouth_y if y is None else y
    rx, ry = 0.1 * big, 0.085 * big
    pic.ellipse(0, y - 0.03, rx, ry, MOUTH_IN, width=4)
    pic.ellipse(0, y - 0.06 * big, rx * 0.62, ry * 0.45, TONGUE, outline=False)
    pic.ellipse(-0.03, y + 0.0, 0.03, 0.012, "#FFFFFF", outline=False, opacity=0.35)
    return pic


def cheeks_blush(f, color="#FF7C86", opacity=0.6, y=None):
    pic = Pic("blush")
    y = f.cheek_y if y is None else y
    for side in (-1, 1):
        pic.ellipse(side * f.cheek_dx, y, 0.13, 0.075, pic.fade(color, opacity), outline=False)
    return pic


def lighten_hex(c, t):
    return lighten(c, t)
