"""Bodies, limbs and clothes.

Limbs are drawn in their own part space: the joint (shoulder or hip) at the origin and the
limb hanging straight down; the rig turns them into place. Torso pieces are drawn in the setup
pose's world space. `side` is -1 for the picture's left, +1 for its right.
"""

import math

from faces import skin_fill
from paint import INNER, OUT, Pic, lighten, mix

WHITE = "#FFFDF8"


def shade_of(c, t=0.22):
    return mix(c, "#4A2E22", t)


# --- skin-tinted body ---------------------------------------------------------------------------

def torso_skin(f):
    """The body under the clothes, with the neck (slot "shenti")."""
    pic = Pic("shenti")
    fill = skin_fill(pic)
    wt, wb = f.torso_wt / 2, f.torso_wb / 2
    pic.shape([(-0.11, f.neck_y + 0.12), (0.11, f.neck_y + 0.12), (0.12, f.neck_y - 0.1), (-0.12, f.neck_y - 0.1)],
              fill, smooth=False)
    pts = [(-wt, f.torso_top - 0.06), (-wt * 0.5, f.torso_top), (wt * 0.5, f.torso_top), (wt, f.torso_top - 0.06),
           (wt * 1.02, f.waist_y + 0.1), (wb, f.torso_bottom + 0.05), (wb * 0.6, f.torso_bottom - 0.02),
           (-wb * 0.6, f.torso_bottom - 0.02), (-wb, f.torso_bottom + 0.05), (-wt * 1.02, f.waist_y + 0.1)]
    pic.shape(pts, fill)
    return pic


def arm_skin(f, side, glove=None):
    """An arm with its mitten hand (slots "zuoshou" / "youshou"), skin-tinted."""
    pic = Pic("arm")
    fill = skin_fill(pic) if glove is None else pic.soft(glove)
    _arm_shape(pic, f, side, fill)
    return pic


def _arm_shape(pic, f, side, fill):
    w = f.arm_w / 2
    L = f.arm_len
    pts = [(-w, 0.08), (-w * 1.02, -L * 0.45), (-w * 0.85, -L + 0.06), (w * 0.85, -L + 0.06),
           (w * 1.02, -L * 0.45), (w, 0.08), (0, 0.13)]
    pic.shape(pts, fill)
    hand(pic, f, side, fill)


def hand(pic, f, side, fill):
    r = f.hand_r
    L = f.arm_len
    inner = -side
    pic.ellipse(inner * r * 0.72, -L + 0.045, r * 0.42, r * 0.3, fill, rot=inner * 50)
    pic.ellipse(0, -L, r, r * 1.05, fill)
    pic.line([(inner * r * 0.35, -L - r * 0.2), (inner * r * 0.05, -L - r * 0.55)], INNER, 2)


def glove(f, side, color, cuff=None):
    """A glove over the hand (dwarf glove slots)."""
    pic = Pic("glove")
    fill = pic.soft(color)
    r = f.hand_r * 1.12
    L = f.arm_len
    inner = -side
    pic.shape([(-f.arm_w * 0.56, -L + 0.2), (f.arm_w * 0.56, -L + 0.2), (f.arm_w * 0.62, -L + 0.06),
               (-f.arm_w * 0.62, -L + 0.06)], pic.soft(cuff or shade_of(color, 0.1)), smooth=False)
    pic.ellipse(inner * r * 0.72, -L + 0.045, r * 0.44, r * 0.32, fill, rot=inner * 50)
    pic.ellipse(0, -L, r, r * 1.05, fill)
    pic.ellipse(-r * 0.35, -L + r * 0.35, r * 0.3, r * 0.2, "#FFFFFF", outline=False, opacity=0.35)
    return pic


def leg_skin(f, side):
    """A leg down to the ankle (slots "zuotui" / "youtui"), skin-tinted."""
    pic = Pic("leg")
    fill = skin_fill(pic)
    w = f.leg_w / 2
    L = f.leg_len
    pts = [(-w, 0.1), (-w * 1.02, -L * 0.5), (-w * 0.85, -L + 0.08), (w * 0.85, -L + 0.08), (w * 1.02, -L * 0.5),
           (w, 0.1), (0, 0.14)]
    pic.shape(pts, fill)
    return pic


# --- limbs' clothes ---------------------------------------------------------------------------------

def sleeve(f, side, st):
    """st: color, length ("long", "short", "puff", "cap"), cuff (colour), stripes (colour)."""
    pic = Pic("sleeve")
    col = st["color"]
    fill = pic.soft(col)
    w = f.arm_w / 2 + 0.04
    L = f.arm_len
    kind = st.get("length", "long")
    if kind == "puff":
        pic.ellipse(0, -0.1, w * 1.5, 0.2, fill)
        pic.line([(-w * 0.9, -0.22), (0, -0.27), (w * 0.9, -0.22)], INNER, 2)
        if st.get("cuff"):
            pic.shape([(-w * 1.1, -0.24), (w * 1.1, -0.24), (w * 1.0, -0.32), (-w * 1.0, -0.32)], st["cuff"], smooth=False, width=3)
        return pic
    end = {"long": -L + f.hand_r + 0.02, "short": -0.32, "cap": -0.18, "mid": -L * 0.62}[kind]
    flare = st.get("flare", 0.0)
    pts = [(-w, 0.1), (-w * 1.03 - flare * 0.3, (end + 0.1) / 2), (-w - flare, end), (w + flare, end),
           (w * 1.03 + flare * 0.3, (end + 0.1) / 2), (w, 0.1), (0, 0.16)]
    pic.shape(pts, fill)
    if st.get("stripes"):
        y = -0.05
        while y > end + 0.06:
            pic.line([(-w * 0.98, y), (w * 0.98, y - 0.01)], st["stripes"], 6, smooth=False)
            y -= 0.13
    if st.get("cuff"):
        cw = w + flare + 0.015
        pic.shape([(-cw, end + 0.07), (cw, end + 0.07), (cw + 0.01, end - 0.01), (-cw - 0.01, end - 0.01)],
                  pic.soft(st["cuff"]), width=3.5)
    pic.line([(side * -w * 0.5, -0.02), (side * -w * 0.55, end + 0.12)], INNER, 2, opacity=0.5)
    return pic


def trouser(f, side, st):
    """st: color, length ("long", "short", "knee"), cuff, stripes."""
    pic = Pic("trouser")
    col = st["color"]
    fill = pic.soft(col)
    w = f.leg_w / 2 + 0.035
    L = f.leg_len
    end = {"long": -L + 0.16, "knee": -L * 0.58, "short": -L * 0.38}[st.get("length", "long")]
    pts = [(-w - 0.02, 0.14), (-w * 1.04, (end + 0.1) / 2), (-w * 1.05, end), (w * 1.05, end), (w * 1.04, (end + 0.1) / 2),
           (w + 0.02, 0.14), (0, 0.18)]
    pic.shape(pts, fill)
    if st.get("stripes"):
        y = 0.0
        while y > end + 0.06:
            pic.line([(-w, y), (w, y - 0.01)], st["stripes"], 6, smooth=False)
            y -= 0.14
    if st.get("cuff"):
        pic.shape([(-w * 1.08, end + 0.07), (w * 1.08, end + 0.07), (w * 1.1, end - 0.01), (-w * 1.1, end - 0.01)],
                  pic.soft(st["cuff"]), width=3.5)
    pic.line([(side * w * 0.35, 0.05), (side * w * 0.4, end + 0.1)], INNER, 2, opacity=0.5)
    return pic


def shoe(f, side, st):
    """st: color, kind ("shoe", "boot", "slipper", "curly"), sole (colour)."""
    pic = Pic("shoe")
    col = st["color"]
    fill = pic.soft(col)
    L = f.leg_len
    fl = f.foot_len
    kind = st.get("kind", "shoe")
    out = side
    toe = out * (fl * 0.62)
    heel = -out * (fl * 0.4)
    base = -L
    if kind == "boot":
        top = base + 0.36
        w = f.leg_w / 2 + 0.05
        pts = [(-w, top), (w, top), (w * 1.02, base + 0.14), (toe, base + 0.12), (toe + out * 0.02, base + 0.03),
               (toe * 0.8, base), (heel, base), (heel - out * 0.02, base + 0.08), (-w * 1.02 if out > 0 else -w, base + 0.14)]
        pic.shape(pts, fill)
        pic.shape([(-w - 0.012, top + 0.02), (w + 0.012, top + 0.02), (w + 0.012, top - 0.06), (-w - 0.012, top - 0.06)],
                  pic.soft(st.get("cuff", shade_of(col, 0.1))), smooth=False, width=3.5)
    else:
        h = 0.19 if kind != "slipper" else 0.15
        pts = [(heel, base + h * 0.75), (0, base + h), (toe * 0.7, base + h * 0.85), (toe + out * 0.03, base + h * 0.4),
               (toe, base + 0.01), (heel * 0.9, base), (heel - out * 0.02, base + h * 0.35)]
        pic.shape(pts, fill)
        if kind == "curly":
            pic.line([(toe, base + h * 0.5), (toe + out * 0.08, base + h * 0.9), (toe + out * 0.03, base + h * 1.1)], OUT, 4)
    sole = st.get("sole", shade_of(col, 0.35))
    pic.line([(heel * 0.95, base + 0.012), (toe * 0.95, base + 0.012)], sole, 5, smooth=False)
    pic.ellipse(heel * 0.2 - out * 0.02, base + 0.14, 0.05, 0.025, "#FFFFFF", outline=False, opacity=0.45)
    if st.get("buckle"):
        pic.ellipse(out * 0.05, base + 0.13, 0.04, 0.03, st["buckle"], width=2.5)
    return pic


# --- torso clothes --------------------------------------------------------------------------------

def _bodice(f, hem_y, hem_w, waist_in=0.0, shoulders=0.03):
    wt, wb = f.torso_wt / 2 + shoulders, f.torso_wb / 2 + 0.03
    top = f.torso_top
    pts = [(-0.15, top + 0.015), (-wt * 0.72, top - 0.005), (-wt, top - 0.08), (-wt * 1.03, top - 0.3),
           (-wb + waist_in, f.waist_y)]
    if hem_y < f.waist_y - 0.05:
        pts += [(-hem_w * 0.86, (f.waist_y + hem_y) / 2), (-hem_w, hem_y + 0.03), (-hem_w * 0.5, hem_y - 0.02),
                (0, hem_y - 0.03)]
    right = [(-x, y) for x, y in reversed(pts)]
    return pts + right[1:]


def top(f, st):
    """A top, tunic, dress or robe over the torso (outfit slot "yifu1").

    st: style ("shirt", "tunic", "dress", "longdress", "coat", "robe", "overalls", "gown"),
    color, second (trim colour), pattern ("stripes", "dots", "stars", "check", "flowers"),
    pattern_color, apron (colour), belt (colour), buttons (colour), collar (colour),
    bow (colour), sash (colour), lace (colour), emblem (colour)."""
    pic = Pic("top")
    col = st["color"]
    style = st.get("style", "shirt")
    wb = f.torso_wb / 2 + 0.03
    hem = {
        "shirt": (f.torso_bottom - 0.02, wb),
        "tunic": (f.torso_bottom - 0.16, wb + 0.08),
        "dress": (f.hip_y - f.leg_len * 0.5, wb + 0.24),
        "longdress": (0.12 * f.leg_len / 1.0 + 0.06, wb + 0.36),
        "gown": (0.04, wb + 0.5),
        "coat": (f.hip_y - f.leg_len * 0.42, wb + 0.14),
        "robe": (0.1, wb + 0.26),
        "overalls": (f.torso_bottom - 0.02, wb),
    }[style]
    hem_y, hem_w = hem
    if f.kind == "dwarf" and style in ("dress", "longdress", "gown", "robe"):
        hem_y = max(hem_y, 0.16)
    pts = _bodice(f, hem_y, hem_w, waist_in=0.02 if style in ("dress", "longdress", "gown") else -0.02)
    fill = pic.soft(col)
    pic.shape(pts, fill)
    clip = _clip(pic, pts)
    pat = st.get("pattern")
    pc = st.get("pattern_color", lighten(col, 0.5))
    if pat:
        _pattern(pic, clip, pat, pc, (-hem_w, hem_y, hem_w, f.torso_top))
    if style in ("dress", "longdress", "gown"):
        # folds in the skirt
        for x in (-0.45, -0.15, 0.15, 0.45):
            pic.line([(x * hem_w * 0.6 / 0.5, f.waist_y - 0.1), (x * hem_w * 1.5, hem_y + 0.06)], INNER, 2, opacity=0.45)
        if st.get("second"):
            pic.shape([(-hem_w - 0.01, hem_y + 0.11), (hem_w + 0.01, hem_y + 0.11), (hem_w + 0.02, hem_y + 0.03),
                       (hem_w * 0.5, hem_y - 0.02), (0, hem_y - 0.03), (-hem_w * 0.5, hem_y - 0.02),
                       (-hem_w - 0.02, hem_y + 0.03)], pic.soft(st["second"]), width=3, tension=0.6)
    if style == "coat":
        pic.line([(0, f.torso_top - 0.02), (0, hem_y)], INNER, 2.5, smooth=False)
        if st.get("second"):
            for side in (-1, 1):
                pic.shape([(side * 0.02, f.torso_top), (side * 0.16, f.torso_top + 0.01), (side * 0.2, f.torso_top - 0.25),
                           (side * 0.03, f.torso_top - 0.42)], pic.soft(st["second"]), width=3, smooth=False)
    if style == "overalls":
        oc = st.get("second", "#5C7FBF")
        wbo = wb + 0.01
        opts = [(-0.22, f.torso_top - 0.32), (0.22, f.torso_top - 0.32), (wbo * 0.98, f.waist_y - 0.05),
                (wbo, f.torso_bottom - 0.03), (-wbo, f.torso_bottom - 0.03), (-wbo * 0.98, f.waist_y - 0.05)]
        pic.shape(opts, pic.soft(oc), smooth=False)
        for side in (-1, 1):
            pic.line([(side * 0.17, f.torso_top - 0.3), (side * 0.24, f.torso_top)], shade_of(oc, 0.1), 9, smooth=False)
            pic.circle(side * 0.16, f.torso_top - 0.34, 0.03, "#F4C95D", width=2.5)
        pic.shape([(-0.1, f.torso_top - 0.42), (0.1, f.torso_top - 0.42), (0.09, f.torso_top - 0.56), (-0.09, f.torso_top - 0.56)],
                  shade_of(oc, 0.08), width=2.5, smooth=False)
    if st.get("apron"):
        ac = st["apron"]
        ay = hem_y + 0.1 if style in ("dress", "longdress", "gown", "robe") else f.torso_bottom - 0.02
        aw = 0.3
        pic.shape([(-aw * 0.7, f.waist_y + 0.02), (aw * 0.7, f.waist_y + 0.02), (aw, ay + 0.02), (0, ay - 0.02),
                   (-aw, ay + 0.02)], pic.soft(ac, "#FFFFFF", shade_of(ac, 0.08)), width=3.5, tension=0.5)
        pic.shape([(-0.16, f.waist_y + 0.02), (-0.16, f.torso_top - 0.22), (0.16, f.torso_top - 0.22), (0.16, f.waist_y + 0.02)],
                  pic.soft(ac, "#FFFFFF", shade_of(ac, 0.08)), width=3, smooth=False)
        pic.ellipse(0, (f.waist_y + ay) / 2 - 0.02, 0.09, 0.05, shade_of(ac, 0.06), width=2)
    if st.get("belt"):
        bc = st["belt"]
        pic.shape([(-wb - 0.02, f.waist_y + 0.045), (wb + 0.02, f.waist_y + 0.045), (wb + 0.03, f.waist_y - 0.05),
                   (-wb - 0.03, f.waist_y - 0.05)], pic.soft(bc), width=3.5, smooth=False)
        if st.get("buckle", True):
            pic.shape([(-0.06, f.waist_y + 0.055), (0.06, f.waist_y + 0.055), (0.06, f.waist_y - 0.06), (-0.06, f.waist_y - 0.06)],
                      "none", outline=True, width=5, stroke="#E7B83C", smooth=False)
    if st.get("sash"):
        sc = st["sash"]
        pic.shape([(-f.torso_wt / 2 - 0.02, f.torso_top - 0.08), (-f.torso_wt / 2 + 0.12, f.torso_top - 0.04),
                   (wb + 0.02, f.waist_y - 0.08), (wb - 0.05, f.waist_y - 0.22)], pic.soft(sc), width=3.5, smooth=False)
    if st.get("buttons"):
        bc = st["buttons"]
        n = 3 if style != "coat" else 4
        for i in range(n):
            y = f.torso_top - 0.2 - i * (f.torso_top - f.waist_y) / n * 1.1
            pic.circle(0.0 if style != "coat" else 0.07, y, 0.028, pic.glow(bc), width=2.5)
    if st.get("emblem"):
        ec = st["emblem"]
        cy = (f.torso_top + f.waist_y) / 2 - 0.02
        pic.shape([(0, cy + 0.12), (0.1, cy + 0.07), (0.09, cy - 0.05), (0, cy - 0.12), (-0.09, cy - 0.05), (-0.1, cy + 0.07)],
                  pic.soft(ec), width=3, tension=0.4)
        pic.shape([(0, cy + 0.06), (0.03, cy + 0.01), (0.07, cy), (0.03, cy - 0.02), (0.04, cy - 0.07), (0, cy - 0.04),
                   (-0.04, cy - 0.07), (-0.03, cy - 0.02), (-0.07, cy), (-0.03, cy + 0.01)],
                  st.get("emblem2", "#F4C95D"), width=1.5, smooth=False)
    if st.get("lace"):
        lc = st["lace"]
        for i in range(3):
            y = f.torso_top - 0.16 - i * 0.08
            pic.line([(-0.05, y), (0.05, y - 0.04)], lc, 2.5, smooth=False)
            pic.line([(0.05, y), (-0.05, y - 0.04)], lc, 2.5, smooth=False)
    if st.get("collar"):
        cc = st["collar"]
        for side in (-1, 1):
            pic.shape([(0, f.torso_top - 0.02), (side * 0.16, f.torso_top + 0.02), (side * 0.2, f.torso_top - 0.08),
                       (side * 0.12, f.torso_top - 0.14), (side * 0.02, f.torso_top - 0.1)],
                      pic.soft(cc, "#FFFFFF", shade_of(cc, 0.08)), width=3)
    if st.get("bow"):
        bc = st["bow"]
        y = f.torso_top - 0.06
        for side in (-1, 1):
            pic.shape([(0, y), (side * 0.11, y + 0.06), (side * 0.12, y - 0.06)], pic.soft(bc), width=3)
        pic.circle(0, y, 0.035, bc, width=3)
    if st.get("necktrim"):
        pic.line([(-0.15, f.torso_top + 0.01), (0, f.torso_top - 0.05), (0.15, f.torso_top + 0.01)], st["necktrim"], 6)
    return pic


def _clip(pic, pts):
    from paint import P
    import svgkit
    cid = "c%d" % (len(pic.defs) + 1)
    d = svgkit.smooth_d([P(x, y) for x, y in pts], True)
    pic.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
    return cid


def _pattern(pic, clip, kind, color, box):
    from paint import P, fmt
    x0, y0, x1, y1 = box
    out = []
    if kind == "stripes":
        y = y1 - 0.12
        while y > y0:
            a, b = P(x0, y), P(x1, y)
            out.append('<path d="M%s,%sH%s" stroke="%s" stroke-width="9" fill="none"/>' % (fmt(a[0]), fmt(a[1]), fmt(b[0]), color))
            y -= 0.2
    elif kind in ("dots", "stars", "flowers", "hearts"):
        row = 0
        y = y1 - 0.14
        while y > y0:
            x = x0 + (0.1 if row % 2 else 0.22)
            while x < x1:
                cx, cy = P(x, y)
                if kind == "dots":
                    out.append('<circle cx="%s" cy="%s" r="5" fill="%s"/>' % (fmt(cx), fmt(cy), color))
                elif kind == "stars":
                    pts = []
                    for i in range(10):
                        r = 8 if i % 2 == 0 else 3.5
                        a = math.radians(90 + 36 * i)
                        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
                    out.append('<path d="M%sZ" fill="%s"/>' % (" L".join("%s,%s" % (fmt(px), fmt(py)) for px, py in pts), color))
                elif kind == "hearts":
                    out.append('<path d="M%s,%s c-2,-6 -10,-6 -9,0 c1,4 6,7 9,10 c3,-3 8,-6 9,-10 c1,-6 -7,-6 -9,0Z" fill="%s"/>'
                               % (fmt(cx), fmt(cy - 2), color))
                else:
                    for i in range(5):
                        a = math.radians(90 + 72 * i)
                        out.append('<circle cx="%s" cy="%s" r="3.6" fill="%s"/>' % (fmt(cx + 4.5 * math.cos(a)), fmt(cy - 4.5 * math.sin(a)), color))
                    out.append('<circle cx="%s" cy="%s" r="2.6" fill="#F4C95D"/>' % (fmt(cx), fmt(cy)))
                x += 0.24
            y -= 0.19
            row += 1
    elif kind == "check":
        x = x0
        while x < x1:
            a, b = P(x, y0), P(x, y1)
            out.append('<path d="M%s,%sV%s" stroke="%s" stroke-width="7" fill="none" opacity="0.6"/>' % (fmt(a[0]), fmt(a[1]), fmt(b[1]), color))
            x += 0.16
        y = y0
        while y < y1:
            a, b = P(x0, y), P(x1, y)
            out.append('<path d="M%s,%sH%s" stroke="%s" stroke-width="7" fill="none" opacity="0.6"/>' % (fmt(a[0]), fmt(a[1]), fmt(b[0]), color))
            y += 0.16
    if out:
        pic.items.append('<g clip-path="url(#%s)">%s</g>' % (clip, "".join(out)))


def cape(f, st):
    """A cape hanging behind the body (slot "pifeng27"). st: color, lining."""
    pic = Pic("cape")
    col = st["color"]
    top = f.torso_top + 0.02
    hem = st.get("hem", f.hip_y - f.leg_len * 0.55 if f.kind == "human" else 0.15)
    w = st.get("width", f.torso_wb / 2 + 0.3)
    pts = [(-f.torso_wt / 2 - 0.02, top), (f.torso_wt / 2 + 0.02, top), (w * 0.8, (top + hem) / 2), (w, hem + 0.03),
           (w * 0.5, hem - 0.02), (-w * 0.5, hem - 0.02), (-w, hem + 0.03), (-w * 0.8, (top + hem) / 2)]
    pic.shape(pts, pic.soft(col, lighten(col, 0.25), shade_of(col, 0.3)))
    if st.get("lining"):
        pic.shape([(w * 0.82, hem + 0.2), (w, hem + 0.03), (w * 0.6, hem - 0.01)], st["lining"], width=3)
        pic.shape([(-w * 0.82, hem + 0.2), (-w, hem + 0.03), (-w * 0.6, hem - 0.01)], st["lining"], width=3)
    return pic


def mantle(f, side, st):
    """One half of a cloak over a shoulder, in front of the arm (slots "zuodoupeng" / "youdoupeng").
    st: color, trim (ermine when "ermine")."""
    pic = Pic("mantle")
    col = st["color"]
    x0 = side * 0.1
    top = f.torso_top + 0.02
    low = st.get("low", f.torso_top - 0.5)
    pts = [(x0, top + 0.01), (side * (f.torso_wt / 2 + 0.02), top - 0.02), (side * (f.torso_wt / 2 + 0.16), top - 0.2),
           (side * (f.torso_wt / 2 + 0.14), low), (side * 0.2, low + 0.04), (x0 + side * 0.02, top - 0.2)]
    pic.shape(pts, pic.soft(col, lighten(col, 0.25), shade_of(col, 0.25)), tension=0.7)
    trim = st.get("trim")
    if trim == "ermine":
        pic.shape([(side * (f.torso_wt / 2 + 0.18), low + 0.08), (side * (f.torso_wt / 2 + 0.14), low - 0.04),
                   (side * 0.18, low), (side * 0.2, low + 0.1)], "#FFFDF8", width=3)
        for t in (0.35, 0.65):
            pic.ellipse(side * (0.2 + t * (f.torso_wt / 2 - 0.06)), low + 0.04, 0.012, 0.022, "#3C2A22", outline=False)
    elif trim:
        pic.line([(side * (f.torso_wt / 2 + 0.14), low), (side * 0.2, low + 0.04)], trim, 6)
    return pic


def necklace(f, st):
    pic = Pic("necklace")
    col = st.get("color", "#FFFFFF")
    y = f.torso_top - 0.02
    for i in range(9):
        t = (i - 4) / 4.0
        pic.circle(t * 0.17, y - 0.1 * (1 - t * t), 0.022, pic.glow(col), width=2)
    if st.get("pendant"):
        pic.ellipse(0, y - 0.16, 0.04, 0.05, pic.glow(st["pendant"]), width=2.5)
    return pic


def bowtie(f, color, y=None):
    pic = Pic("bowtie")
    y = f.torso_top - 0.04 if y is None else y
    for side in (-1, 1):
        pic.shape([(0, y), (side * 0.1, y + 0.055), (side * 0.11, y - 0.055)], pic.soft(color), width=3, tension=0.6)
    pic.ellipse(0, y, 0.03, 0.035, color, width=3)
    return pic


def sword(f, st):
    """A small sheathed sword at the hip (slot "jian1")."""
    pic = Pic("sword")
    x = 0.36
    y = f.waist_y - 0.05
    sheath = st.get("sheath", "#7A4E2E")
    pic.shape([(x - 0.035, y), (x + 0.035, y), (x + 0.06, y - 0.55), (x + 0.02, y - 0.6), (x - 0.005, y - 0.55)],
              pic.soft(sheath), width=3.5, tension=0.4)
    pic.shape([(x - 0.09, y + 0.03), (x + 0.09, y + 0.03), (x + 0.09, y - 0.01), (x - 0.09, y - 0.01)],
              pic.soft(st.get("guard", "#C9CED6")), width=3, smooth=False)
    pic.shape([(x - 0.025, y + 0.03), (x + 0.025, y + 0.03), (x + 0.02, y + 0.16), (x - 0.02, y + 0.16)],
              pic.soft("#8A5A36"), width=3, smooth=False)
    pic.circle(x, y + 0.18, 0.035, pic.glow(st.get("pommel", "#F4C95D")), width=3)
    return pic


def earrings(f, color="#F4C95D"):
    pic = Pic("earrings")
    for side in (-1, 1):
        pic.circle(side * (f.head_rx - 0.02), f.ear_y - 0.16, 0.035, pic.glow(color), width=2.5)
    return pic


def shadow():
    """The soft contact shadow under a standing character."""
    pic = Pic("shadow")
    pic.ellipse(0, 0.02, 0.62, 0.12, pic.fade("#3A2418", 0.32), outline=False)
    return pic
