"""Little witchy things drawn the same way in the backdrop, the furniture and the props: jars, bottles,
candles, flames, label pictures and mushrooms.

Functions take picture pixels (svg y down) and a size factor k (1 = prop size), and return svg text;
nothing here knows where it is drawn.
"""

import math

from svgkit import OUT, circle, ellipse, lighten, line_path, n, path, poly_d, rrect_d
from scenery_kit import dgrad

GLASS = "#DDEFF2"  # empty glass
GLOW_STOPS = [(0, "#FFF1B8", 0.62), (0.35, "#FFE39A", 0.3), (1, "#FFE39A", 0)]


def icon_d(kind, cx, cy, r):
    """Path data of a tiny picture for a label, a painted decoration or a gem: star, moon, heart, leaf, drop
    or dot, about r around (cx, cy)."""
    if kind == "star":
        return poly_d([(cx + math.cos(-math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45),
                        cy + math.sin(-math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45)) for k in range(10)])
    if kind == "moon":
        # a plump crescent: the outer circle's left side and a shallower inner arc
        tx, ty = cx + r * 0.35, r * 0.94
        return "M%s,%sA%s,%s 0 1 0 %s,%sA%s,%s 0 0 1 %s,%sZ" % (n(tx), n(cy - ty), n(r), n(r), n(tx), n(cy + ty), n(r * 1.05),
                                                              n(r * 1.05), n(tx), n(cy - ty))
    if kind == "heart":
        return "M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ" % (
            n(cx), n(cy + r), n(cx - r * 1.35), n(cy + r * 0.05), n(cx - r * 0.85), n(cy - r * 1.05), n(cx), n(cy - r * 0.45),
            n(cx + r * 0.85), n(cy - r * 1.05), n(cx + r * 1.35), n(cy + r * 0.05), n(cx), n(cy + r))
    if kind == "leaf":
        return "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (n(cx - r), n(cy + r * 0.6), n(cx - r * 0.6), n(cy - r), n(cx + r),
                                                   n(cy - r * 0.6), n(cx + r * 0.6), n(cy + r), n(cx - r), n(cy + r * 0.6))
    if kind == "drop":
        return "M%s,%sQ%s,%s %s,%sA%s,%s 0 1 1 %s,%sQ%s,%s %s,%sZ" % (
            n(cx), n(cy - r), n(cx + r * 0.2), n(cy - r * 0.4), n(cx + r * 0.62), n(cy + r * 0.1), n(r * 0.64), n(r * 0.64),
            n(cx - r * 0.62), n(cy + r * 0.1), n(cx - r * 0.2), n(cy - r * 0.4), n(cx), n(cy - r))
    d = r * 0.6
    return "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - d), n(cy), n(d), n(d), n(2 * d), n(d), n(d), n(-2 * d))


def icon(kind, cx, cy, r, col="#F4C95D", cls=None):
    """The icon_d picture filled with col."""
    return path(icon_d(kind, cx, cy, r), col, cls)


def moon(cx, cy, r, fill, cls="t"):
    """A plump crescent moon, horns to the right."""
    return path(icon_d("moon", cx, cy, r), fill, cls)


def flame(cx, by, k=1.0):
    """A small friendly candle flame standing on (cx, by)."""
    return (path("M%s,%sq%s,%s %s,%sq%s,%s %s,%sq%s,%s %s,%sq%s,%s %s,%sZ" % (
        n(cx), n(by - 30 * k), n(-12 * k), n(14 * k), n(-8 * k), n(22 * k), n(4 * k), n(6 * k), n(8 * k), n(6 * k),
        n(4 * k), n(0), n(8 * k), n(-6 * k), n(4 * k), n(-16 * k), n(-8 * k), n(-28 * k)), "#F4B942", "t") +
        path("M%s,%sq%s,%s %s,%sq%s,%s %s,%sq%s,%s %s,%sZ" % (
            n(cx), n(by - 18 * k), n(-5 * k), n(8 * k), n(-3 * k), n(12 * k), n(3 * k), n(3 * k), n(3 * k), n(3 * k),
            n(3 * k), n(-3 * k), n(-3 * k), n(-15 * k)), "#FFF6D0", None))


def drip_candle(s, cx, by, w, h, col="#F6EEDC", lit=True, k=1.0):
    """A chunky candle with wax drips standing on (cx, by); returns svg text (no glow)."""
    body = rrect_d(cx - w / 2, by - h, w, h, 4 * k)
    drips = "M%s,%s" % (n(cx - w / 2), n(by - h + 8 * k))
    steps = 4
    for j in range(steps):
        x = cx - w / 2 + (j + 1) * w / steps
        drop = (14 + (j % 2) * 16) * k
        drips += "Q%s,%s %s,%s" % (n(x - w / steps / 2), n(by - h + drop + 8 * k), n(x), n(by - h + 8 * k))
    drips += "V%sH%sZ" % (n(by - h), n(cx - w / 2))
    parts = [path(body, dgrad(s, lighten(col, 0.5), col), "t"),
             path(drips, lighten(col, 0.35), None),
             ellipse(cx, by - h, w / 2, 4 * k, lighten(col, 0.25), "t"),
             line_path("M%s,%sv%s" % (n(cx - w / 2 + 6 * k), n(by - h + 16 * k), n(h * 0.5)), "#FFFFFF", 3 * k, 0.7),
             line_path("M%s,%sv%s" % (n(cx), n(by - h), n(-8 * k)), OUT, 2.5 * k)]
    if lit:
        parts.append(flame(cx, by - h - 6 * k, k))
    else:
        parts.append(line_path("M%s,%sq%s,%s 0,%sq%s,%s %s,%s" % (n(cx), n(by - h - 10 * k), n(6 * k), n(-8 * k), n(-16 * k),
                                                                 n(-6 * k), n(-8 * k), n(2 * k), n(-16 * k)), "#C9C2B6", 3, 0.8))
    return "".join(parts)


def jar(s, cx, by, w, h, content, lid="#9A6BB0", label=None, fill=0.72, shape="round", k=1.0, see_through=False):
    """A glass jar with something in it standing on (cx, by): content is a colour (or None for an empty
    jar); label is (colour, icon kind) or None; a see-through jar shows what was drawn before it.
    Returns svg text."""
    parts = []
    if shape == "round":
        body = "M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - w * 0.34), n(by - h), n(cx - w / 2 - 2 * k), n(by - h * 0.78), n(cx - w / 2), n(by - h * 0.42),
            n(cx - w / 2), n(by), n(cx), n(by), n(cx + w / 2), n(by), n(cx + w / 2), n(by - h * 0.42),
            n(cx + w / 2 + 2 * k), n(by - h * 0.78), n(cx + w * 0.34), n(by - h))
    else:
        body = rrect_d(cx - w / 2, by - h, w, h, 8 * k)
    parts.append(path(body, GLASS, "t", ' fill-opacity="%s"' % ("0.35" if see_through else "0.95")))
    if content:
        ty = by - h * fill
        parts.append(path("M%s,%sQ%s,%s %s,%sV%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - w / 2 + 4 * k), n(ty), n(cx), n(ty + 6 * k), n(cx + w / 2 - 4 * k), n(ty), n(by - 10 * k), n(cx + w / 2 - 4 * k),
            n(by - 3 * k), n(cx), n(by - 3 * k), n(cx - w / 2 + 4 * k), n(by - 3 * k), n(cx - w / 2 + 4 * k), n(ty)),
            dgrad(s, lighten(content, 0.3), content), None))
        parts.append(ellipse(cx, ty + 1, w / 2 - 5 * k, 3.5 * k, lighten(content, 0.45)))
    parts.append(path(body, "none", "t"))
    parts.append(line_path("M%s,%sq%s,%s 0,%s" % (n(cx - w / 2 + 7 * k), n(by - h * 0.78), n(-3 * k), n(h * 0.25), n(h * 0.52)),
                           "#FFFFFF", 3.5 * k, 0.85))
    if label:
        col, kind = label
        lw, lh = w * 0.56, h * 0.3
        parts.append(path(rrect_d(cx - lw / 2, by - h * 0.5 - lh / 2, lw, lh, 3 * k), "#FFF6E6", "t", ' stroke-width="2"'))
        parts.append(icon(kind, cx, by - h * 0.5, min(lw, lh) * 0.34, col))
    lw = w * 0.76
    parts.append(path(rrect_d(cx - lw / 2, by - h - 10 * k, lw, 14 * k, 4 * k), dgrad(s, lighten(lid, 0.3), lid), "t"))
    parts.append(line_path("M%s,%sh%s" % (n(cx - lw / 2 + 5 * k), n(by - h - 5 * k), n(lw * 0.4)), lighten(lid, 0.55), 2.5 * k))
    return "".join(parts)


def toadstool(s, cx, by, r, cap="#D9483B", k=1.0):
    """A round-capped toadstool with white spots standing on (cx, by); r is the cap's half width."""
    stem_h = r * 1.0
    parts = [path("M%s,%sQ%s,%s %s,%sH%sQ%s,%s %s,%sZ" % (
        n(cx - r * 0.32), n(by), n(cx - r * 0.22), n(by - stem_h * 0.6), n(cx - r * 0.26), n(by - stem_h), n(cx + r * 0.26),
        n(cx + r * 0.22), n(by - stem_h * 0.6), n(cx + r * 0.32), n(by)), "#F6EBD8", "t"),
        path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
            n(cx - r), n(by - stem_h + r * 0.1), n(cx - r * 0.95), n(by - stem_h - r * 0.9), n(cx), n(by - stem_h - r * 0.92),
            n(cx + r * 0.95), n(by - stem_h - r * 0.9), n(cx + r), n(by - stem_h + r * 0.1), n(cx), n(by - stem_h + r * 0.3),
            n(cx - r), n(by - stem_h + r * 0.1)), dgrad(s, lighten(cap, 0.3), cap), "t")]
    for dx, dy, rr in ((-0.5, -0.45, 0.16), (0.05, -0.7, 0.13), (0.5, -0.4, 0.15), (-0.15, -0.25, 0.1)):
        parts.append(circle(cx + dx * r, by - stem_h + dy * r, rr * r, "#FFF6E8"))
    parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(cx - r * 0.7), n(by - stem_h - r * 0.3), n(r * 0.1), n(-r * 0.35),
                                                   n(r * 0.45), n(-r * 0.5)), lighten(cap, 0.5), 3 * k, 0.8))
    return "".join(parts)


def curl(x, y, r, side=1):
    """Path data of a small spiral curl (iron work, vine tips)."""
    return "M%s,%sq%s,%s %s,%sq%s,%s %s,%sq%s,%s %s,%s" % (
        n(x), n(y), n(side * r), n(-r * 0.2), n(side * r * 1.1), n(-r), n(0), n(-r * 0.8), n(-side * r * 0.7), n(-r * 0.5),
        n(-side * r * 0.3), n(r * 0.3), n(side * r * 0.1), n(r * 0.45))


def sparkle(cx, cy, r, col="#FFFFFF"):
    """A four-pointed twinkle."""
    return path("M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ" % (
        n(cx), n(cy - r), n(cx + r * 0.15), n(cy - r * 0.15), n(cx + r), n(cy), n(cx + r * 0.15), n(cy + r * 0.15), n(cx), n(cy + r),
        n(cx - r * 0.15), n(cy + r * 0.15), n(cx - r), n(cy), n(cx - r * 0.15), n(cy - r * 0.15), n(cx), n(cy - r)), col, None)


def angle_pts(cx, cy, r, count, start=0.0):
    return [(cx + math.cos(start + k * math.tau / count) * r, cy + math.sin(start + k * math.tau / count) * r)
            for k in range(count)]
