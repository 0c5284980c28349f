"""Pictures for character parts, drawn in world units (y up) and written as small SVGs.

A Pic collects shapes in its own part space (world units, y up). When written, its SVG covers
exactly the shapes' bounding box at 100 px per unit, and the Pic reports where that box sits
in part space, so the generator can turn it into a region attachment.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import svgkit  # noqa: E402  (shared number formatting, curves and colour mixing)

PX = svgkit.PX
OUT = svgkit.OUT
INNER = svgkit.INNER
mix = svgkit.mix
lighten = svgkit.lighten
darken = svgkit.darken

STYLE = (
    "<style>.o{stroke:#4A3226;stroke-width:4;stroke-linejoin:round;stroke-linecap:round}"
    ".i{fill:none;stroke:#6E4B3A;stroke-width:2;stroke-linejoin:round;stroke-linecap:round}"
    ".l{fill:none;stroke:#4A3226;stroke-width:4;stroke-linejoin:round;stroke-linecap:round}</style>"
)


def P(x, y):
    """Part-space point (world units, y up) to picture pixels (y down)."""
    return (x * PX, -y * PX)


def fmt(v):
    return svgkit.n(v)


def rotate(points, deg, cx=0.0, cy=0.0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def mirror(points):
    return [(-x, y) for x, y in points]


def ellipse_pts(cx, cy, rx, ry, count=16, start=90.0, squash=None):
    """Points around an ellipse, counter-clockwise from `start` degrees."""
    out = []
    for i in range(count):
        a = math.radians(start + 360.0 * i / count)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


class Pic:
    """Shapes in part space with their bounding box; written as one stand-alone SVG."""

    def __init__(self, name):
        self.name = name
        self.items = []
        self.defs = {}
        self.box = None  # px: x0, y0, x1, y1

    # --- bookkeeping ---------------------------------------------------------------------
    def _grow(self, pts_px, pad):
        xs = [p[0] for p in pts_px]
        ys = [p[1] for p in pts_px]
        b = (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)
        if self.box is None:
            self.box = b
        else:
            self.box = (min(self.box[0], b[0]), min(self.box[1], b[1]), max(self.box[2], b[2]),
                        max(self.box[3], b[3]))

    def empty(self):
        return not self.items

    # --- fills -----------------------------------------------------------------------------
    def soft(self, base, light=None, shade=None, angle="tl"):
        """A gentle gradient: lighter at the top left, a soft shade away from the light."""
        light = light or lighten(base, 0.35)
        shade = shade or mix(base, "#5A3A2A", 0.16)
        gid = "g%s%s%s%s" % (angle, base[1:], light[1:], shade[1:])
        x2, y2 = (1, 1) if angle == "tl" else (0, 1)
        if gid not in self.defs:
            self.defs[gid] = (
                '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
                '<stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, x2, y2, light, base, shade))
        return "url(#%s)" % gid

    def glow(self, base, edge=None):
        """A radial fill, brightest up and left of the centre (balls, eyes, cheeks)."""
        edge = edge or mix(base, "#5A3A2A", 0.2)
        gid = "r%s%s" % (base[1:], edge[1:])
        if gid not in self.defs:
            self.defs[gid] = (
                '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.6" fx="0.35" fy="0.3">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, lighten(base, 0.4), base, edge))
        return "url(#%s)" % gid

    def fade(self, color, opacity=0.5):
        """A radial blush that fades to nothing at its edge."""
        gid = "f%s%s" % (color[1:], int(opacity * 100))
        if gid not in self.defs:
            self.defs[gid] = (
                '<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                % (gid, color, opacity, color))
        return "url(#%s)" % gid

    # --- shapes (part-space coordinates) -------------------------------------------------------
    def shape(self, points, fill, outline=True, smooth=True, width=4, opacity=None, close=True,
              stroke=None, tension=1.0):
        px = [P(x, y) for x, y in points]
        d = svgkit.smooth_d(px, close, tension) if smooth else svgkit.poly_d(px, close)
        attrs = ""
        if outline:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke or OUT, fmt(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt(opacity) if opacity >= 0.1 else ' opacity="%.2f"' % opacity
        self.items.append('<path d="%s" fill="%s"%s/>' % (d, fill, attrs))
        self._grow(px, (width / 2 + 2 if outline else 2) + (6 if smooth else 0))

    def line(self, points, color=INNER, width=2, smooth=True, opacity=None, close=False):
        px = [P(x, y) for x, y in points]
        d = svgkit.smooth_d(px, close) if smooth and len(px) > 2 else svgkit.poly_d(px, close)
        op = ' stroke-opacity="%.2f"' % opacity if opacity is not None else ""
        self.items.append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, color, fmt(width), op))
        self._grow(px, width / 2 + 3)

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=4, opacity=None, rot=0.0, stroke=None):
        x, y = P(cx, cy)
        attrs = ""
        if outline:
            attrs += ' stroke="%s" stroke-width="%s"' % (stroke or OUT, fmt(width))
        if opacity is not None:
            attrs += ' opacity="%.2f"' % opacity
        if rot:
            attrs += ' transform="rotate(%s %s %s)"' % (fmt(-rot), fmt(x), fmt(y))
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (
            fmt(x), fmt(y), fmt(rx * PX), fmt(ry * PX), fill, attrs))
        r = max(rx, ry) * PX
        pad = (width / 2 if outline else 0) + 1
        if rot:
            self._grow([(x - r, y - r), (x + r, y + r)], pad)
        else:
            self._grow([(x - rx * PX, y - ry * PX), (x + rx * PX, y + ry * PX)], pad)

    def circle(self, cx, cy, r, fill, outline=True, width=4, opacity=None, stroke=None):
        self.ellipse(cx, cy, r, r, fill, outline, width, opacity, stroke=stroke)

    def raw(self, svg, pts_world, pad=4):
        """Adds ready-made svg text; pts_world bound it."""
        self.items.append(svg)
        self._grow([P(x, y) for x, y in pts_world], pad)

    def add(self, other, opacity=None):
        """Draws another Pic's shapes on top of this one."""
        if other.empty():
            return
        body = "".join(other.items)
        if opacity is not None:
            body = '<g opacity="%.2f">%s</g>' % (opacity, body)
        self.items.append(body)
        self.defs.update(other.defs)
        x0, y0, x1, y1 = other.box
        self._grow([(x0, y0), (x1, y1)], 0)

    # --- writing ---------------------------------------------------------------------------
    def svg_text(self):
        x0, y0, x1, y1 = [round(v) for v in self.box]
        w, h = x1 - x0, y1 - y0
        defs = "<defs>" + "".join(self.defs[k] for k in sorted(self.defs)) + "</defs>" if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">'
                % (w, h, x0, y0, w, h) + defs + "".join(self.items) + "</svg>\n")

    def rect(self):
        """Centre and size of the written picture, in part space: (cx, cy, w, h)."""
        x0, y0, x1, y1 = [round(v) for v in self.box]
        return ((x0 + x1) / 2 / PX, -(y0 + y1) / 2 / PX, (x1 - x0) / PX, (y1 - y0) / PX)
