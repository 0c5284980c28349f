"""Small SVG drawing kit for taletown's storybook art.

Everything is drawn in "picture pixels": 100 px per world unit, with the world's y axis
flipped (svg y = -100 * world y), so art made for one place of a room can be cut into tiles
that line up exactly. A Sheet collects drawn elements with their bounding boxes and writes
any rectangle of itself as a stand-alone SVG that carries only the elements and gradients it
needs.
"""

import math
import os
import re

PX = 100.0  # picture pixels per world unit at the reference 1080-pixel height
OUT = "#4A3226"  # outline brown
INNER = "#6E4B3A"  # inner detail lines

STYLE = (
    "<style>"
    ".o{stroke:#4A3226;stroke-width:4;stroke-linejoin:round;stroke-linecap:round}"
    ".t{stroke:#4A3226;stroke-width:3;stroke-linejoin:round;stroke-linecap:round}"
    ".i{stroke:#6E4B3A;stroke-width:2;fill:none;stroke-linejoin:round;stroke-linecap:round}"
    ".n{fill:none}"
    ".c{stroke:#9A8570;stroke-width:2.5}"
    ".s{fill:none;stroke-width:2;stroke-linecap:round}"
    "</style>"
)


def svg(w, h, body, defs=""):
    """A whole picture of w by h pixels in the house style."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s<defs>%s</defs>%s'
            '</svg>\n' % (n(w), n(h), n(w), n(h), STYLE, defs, body))


def vertical(gid, top, bottom):
    """A top-to-bottom gradient from `top` to `bottom`."""
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def shown(v, scale):
    """Format a picture's shown size: as drawn, or scaled with up to two decimals."""
    if scale == 1.0:
        return n(v)
    return ("%.2f" % (v * scale)).rstrip("0").rstrip(".")


def n(v):
    """Format a coordinate with one decimal, without trailing zeros."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def X(x):
    """World x to picture pixels."""
    return x * PX


def Y(y):
    """World y to picture pixels (svg y grows downwards)."""
    return -y * PX


def pts(points):
    return " ".join(n(x) + "," + n(y) for x, y in points)


def poly_d(points, close=True):
    d = "M" + " L".join(n(x) + "," + n(y) for x, y in points)
    return d + ("Z" if close else "")


def smooth_d(points, close=True, tension=1.0):
    """A smooth Catmull-Rom curve through the points, as cubic Bezier path data."""
    p = list(points)
    count = len(p)
    if count < 3:
        return poly_d(p, close)
    d = "M" + n(p[0][0]) + "," + n(p[0][1])
    last = count if close else count - 1
    for i in range(last):
        p0 = p[(i - 1) % count] if (close or i > 0) else p[i]
        p1 = p[i]
        p2 = p[(i + 1) % count]
        p3 = p[(i + 2) % count] if (close or i + 2 < count) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s,%s %s,%s %s,%s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    return d + ("Z" if close else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        "M%s,%sH%sA%s,%s 0 0 1 %s,%sV%sA%s,%s 0 0 1 %s,%sH%sA%s,%s 0 0 1 %s,%sV%sA%s,%s 0 0 1 %s,%sZ"
        % (
            n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r),
            n(x + w - r), n(y + h), n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r),
            n(x + r), n(y),
        )
    )


def bbox_of(points, pad=4.0):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(lerp(a[i], b[i], t)) for i in range(3))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#3A2418", t)


class Sheet:
    """Drawn elements in picture pixels, each with its bounding box, plus shared gradients."""

    def __init__(self):
        self.items = []  # (svg, (x0, y0, x1, y1))
        self.defs = {}

    def add(self, svg, bb):
        self.items.append((svg, bb))

    def extend(self, other):
        self.items.extend(other.items)
        self.defs.update(other.defs)

    # --- gradients -------------------------------------------------------------------------
    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Register a linear gradient; stops are (offset, colour[, opacity])."""
        if gid not in self.defs:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            body = "".join(_stop(s) for s in stops)
            self.defs[gid] = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
                gid, n(x1) if user else x1, n(y1) if user else y1, n(x2) if user else x2,
                n(y2) if user else y2, units, body)
        return "url(#%s)" % gid

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        if gid not in self.defs:
            fxy = ""
            if fx is not None:
                fxy = ' fx="%s" fy="%s"' % (fx, fy)
            body = "".join(_stop(s) for s in stops)
            self.defs[gid] = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
                gid, cx, cy, r, fxy, body)
        return "url(#%s)" % gid

    def filter(self, fid, svg):
        if fid not in self.defs:
            self.defs[fid] = svg
        return "url(#%s)" % fid

    # --- writing ---------------------------------------------------------------------------
    def bounds(self, x0=None, x1=None):
        """Union bounding box of the elements touching the x range (all when no range)."""
        boxes = [bb for _, bb in self.items if x0 is None or (bb[2] > x0 and bb[0] < x1)]
        if not boxes:
            return None
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                max(b[3] for b in boxes))

    def write(self, path, box, scale=1.0):
        """Write the elements overlapping box (px: x0, y0, x1, y1) as an SVG of exactly that view,
        shown `scale` times its drawn size."""
        x0, y0, x1, y1 = box
        body = [s for s, bb in self.items if bb[2] > x0 and bb[0] < x1 and bb[3] > y0 and bb[1] < y1]
        text = "".join(body)
        used = set(re.findall(r"url\(#([\w-]+)\)", text))
        # gradients may refer to others through href
        defs = []
        for gid, d in self.defs.items():
            if gid in used:
                defs.append(d)
        w = x1 - x0
        h = y1 - y0
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
            % (shown(w, scale), shown(h, scale), n(x0), n(y0), n(w), n(h))
            + STYLE
            + ("<defs>" + "".join(defs) + "</defs>" if defs else "")
            + text
            + "</svg>\n"
        )
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(svg)
        return len(svg)


def _stop(s):
    if len(s) == 3:
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % s
    return '<stop offset="%s" stop-color="%s"/>' % s


# --- primitive elements (return svg text; the caller adds with a bounding box) -------------


def path(d, fill, cls="o", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, c, extra)


def line_path(d, color=INNER, width=2, opacity=None, extra=""):
    op = ' stroke-opacity="%s"' % opacity if opacity is not None else ""
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s%s/>' % (
        d, color, n(width), op, extra)


def circle(cx, cy, r, fill, cls=None, extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (n(cx), n(cy), n(r), fill, c, extra)


def ellipse(cx, cy, rx, ry, fill, cls=None, extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        n(cx), n(cy), n(rx), n(ry), fill, c, extra)


def group(children, extra=""):
    return "<g%s>%s</g>" % (extra, "".join(children))


def shadow(sheet, cx, cy, rx, ry, strength=0.32):
    """Soft contact shadow ellipse under a standing thing (cx, cy in px)."""
    fill = sheet.radial("shadow", [(0, "#3A2418", strength), (0.6, "#3A2418", strength * 0.55),
                                   (1, "#3A2418", 0)])
    sheet.add(ellipse(cx, cy, rx, ry, fill), (cx - rx, cy - ry, cx + rx, cy + ry))


def blob(sheet, circles, dark, mid, light, detail=None, rng=None, outline=OUT, ow=4):
    """A rounded lump (tree crown, bush, cloud) made of circles (cx, cy, r in px).

    Drawn as one outlined union with a shade on the bottom right and light on the top left.
    """
    x0 = min(c[0] - c[2] for c in circles) - 4
    x1 = max(c[0] + c[2] for c in circles) + 4
    y0 = min(c[1] - c[2] for c in circles) - 4
    y1 = max(c[1] + c[2] for c in circles) + 4
    parts = [circle(cx, cy, r + ow / 2, outline) for cx, cy, r in circles]
    parts += [circle(cx, cy, r - ow / 2, dark) for cx, cy, r in circles]
    parts += [circle(cx - r * 0.13, cy - r * 0.13, r * 0.8, mid) for cx, cy, r in circles]
    parts += [circle(cx - r * 0.32, cy - r * 0.34, r * 0.4, light) for cx, cy, r in circles
              if cy - r < (y0 + y1) / 2 + 10]
    if detail and rng:
        for cx, cy, r in circles:
            if r < 18:
                continue
            if rng.random() < 0.45:
                continue
            for _ in range(1):
                a = rng.uniform(0.4, 2.4)
                rr = r * rng.uniform(0.45, 0.75)
                px = cx + math.cos(a) * rr
                py = cy + math.sin(a) * rr * 0.8
                s = r * 0.18
                parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(px - s), n(py), n(px), n(py + s * 0.7),
                                                               n(px + s), n(py)), detail, 2.5))
    sheet.add(group(parts), (x0, y0, x1, y1))
