"""Storybook interiors: walls of wood, plaster and stone, floor boards, beams, round windows with a
view, lanterns and boards with a visible top surface.

Works in picture pixels (100 px per world unit, svg y down) like svgkit. Functions take px
coordinates unless they say world units; nothing here knows about one particular room, so the
witch's house can use the same pieces.
"""

import math

from svgkit import (INNER, OUT, Sheet, blob, circle, darken, ellipse, group, lighten, line_path, n, path,
                    poly_d, rrect_d, smooth_d)
from scenery_kit import clip, dgrad, uid, vgrad

WOOD_DARK = "#9C6B3F"
WOOD = "#C28A55"
WOOD_LIGHT = "#E2B07A"
BEAM = "#8E5E37"
CEILING = "#6F4A2E"
MORTAR = "#B9AFA0"
STONES = ["#D8CFC0", "#CFC6B8", "#C7BCAE", "#DDD3C2", "#D3C6B2"]
GLOW = [(0, "#FFF1B8", 0.62), (0.35, "#FFE39A", 0.3), (1, "#FFE39A", 0)]


# --- composing -----------------------------------------------------------------------------


def clipped(sheet, sub, d, bb):
    """Adds everything drawn on sub as one group clipped to the path d (bb: its px box)."""
    sheet.defs.update(sub.defs)
    sheet.add(group([s for s, _ in sub.items], clip(sheet, d)), bb)


def glow(sheet, cx, cy, r, gid="warmglow", stops=None):
    """A soft warm light halo (no outline)."""
    fill = sheet.radial(gid, stops or GLOW)
    sheet.add(circle(cx, cy, r, fill), (cx - r, cy - r, cx + r, cy + r))


def grain(x0, y0, x1, y1, rng, count, vertical=True):
    """Path data for a few soft wood-grain strokes inside a box."""
    d = ""
    for _ in range(count):
        if vertical:
            gx = rng.uniform(x0 + 4, x1 - 4)
            ga = rng.uniform(y0 + 6, y1 - 30)
            gl = rng.uniform(20, max(24, (y1 - y0) * 0.5))
            d += "M%s,%sq%s,%s 0,%s" % (n(gx), n(ga), n(rng.uniform(-5, 5)), n(gl / 2), n(min(gl, y1 - ga - 4)))
        else:
            gy = rng.uniform(y0 + 4, y1 - 4)
            ga = rng.uniform(x0 + 6, x1 - 30)
            gl = rng.uniform(20, max(24, (x1 - x0) * 0.4))
            d += "M%s,%sq%s,%s %s,0" % (n(ga), n(gy), n(gl / 2), n(rng.uniform(-4, 4)), n(min(gl, x1 - ga - 4)))
    return d


# --- timber ------------------------------------------------------------------------------------


def beam(sheet, x0, y0, x1, y1, rng, col=BEAM):
    """A horizontal timber beam: light top edge, shade underneath, a little grain."""
    parts = [path(rrect_d(x0, y0, x1 - x0, y1 - y0, 6), dgrad(sheet, lighten(col, 0.22), col), "o"),
             line_path("M%s,%sH%s" % (n(x0 + 8), n(y0 + 6), n(x1 - 8)), lighten(col, 0.45), 3),
             line_path("M%s,%sH%s" % (n(x0 + 8), n(y1 - 6), n(x1 - 8)), darken(col, 0.25), 3)]
    g = grain(x0, y0 + 8, x1, y1 - 8, rng, int((x1 - x0) / 160) + 1, vertical=False)
    if g:
        parts.append(line_path(g, darken(col, 0.3), 2))
    sheet.add(group(parts), (x0 - 4, y0 - 4, x1 + 4, y1 + 4))


def post(sheet, cx, y0, y1, w, rng, col=BEAM, plinth=True):
    """An upright timber post on a little stone plinth, lit from the left."""
    parts = [path(rrect_d(cx - w / 2, y0, w, y1 - y0, 5), sheet.linear(
        "post" + col[1:], [(0, lighten(col, 0.3)), (0.35, col), (1, darken(col, 0.18))], 0, 0, 1, 0), "o"),
        line_path("M%s,%sV%s" % (n(cx - w / 2 + 7), n(y0 + 10), n(y1 - 10)), lighten(col, 0.5), 3)]
    g = grain(cx - w / 2 + 8, y0, cx + w / 2 - 6, y1, rng, int((y1 - y0) / 150) + 1)
    parts.append(line_path(g, darken(col, 0.3), 2))
    if plinth:
        parts.append(path(rrect_d(cx - w / 2 - 10, y1 - 34, w + 20, 38, 8), "#CFC6B8", "o"))
        parts.append(line_path("M%s,%sh%s" % (n(cx - w / 2 - 2), n(y1 - 26), n(w * 0.6)), "#EEE8DE", 3))
    sheet.add(group(parts), (cx - w / 2 - 14, y0 - 4, cx + w / 2 + 14, y1 + 6))


def knee_brace(sheet, cx, top, w, size, side, col=BEAM):
    """A curved corner brace between a post (centre cx, width w) and the beam whose underside is at top:
    the wall's corner filled with timber and rounded off, like a low arch."""
    x = cx + side * w / 2 - side * 2
    s = side
    sweep = 1 if s > 0 else 0
    d = "M%s,%sL%s,%sA%s,%s 0 0 %d %s,%sZ" % (n(x), n(top - 2), n(x), n(top + size), n(size), n(size), sweep,
                                              n(x + s * size), n(top - 2))
    inner = "M%s,%sA%s,%s 0 0 %d %s,%s" % (n(x + s * 8), n(top + size - 22), n(size - 20), n(size - 20), sweep,
                                          n(x + s * (size - 22)), n(top + 8))
    parts = [path(d, vgrad(sheet, lighten(col, 0.18), col), "o"), line_path(inner, darken(col, 0.28), 2)]
    sheet.add(group(parts), (min(x, x + s * size) - 6, top - 6, max(x, x + s * size) + 6, top + size + 6))


def plank_panel(sheet, x0, y0, x1, y1, rng, col=WOOD, plank=46, rail=True):
    """Wainscot of upright planks with a rail moulding on top and a skirting board below."""
    parts = [path(poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), vgrad(sheet, lighten(col, 0.12), darken(col, 0.08)),
                  None)]
    seams = ""
    hi = ""
    x = x0 + rng.uniform(0, plank)
    tones = []
    while x < x1:
        w = plank * rng.uniform(0.85, 1.15)
        if rng.random() < 0.35:
            tones.append(path(poly_d([(x + 2, y0), (min(x + w, x1) - 2, y0), (min(x + w, x1) - 2, y1), (x + 2, y1)]),
                              lighten(col, 0.12) if rng.random() < 0.5 else darken(col, 0.06), None))
        seams += "M%s,%sV%s" % (n(x), n(y0 + 2), n(y1))
        hi += "M%s,%sV%s" % (n(x + 4), n(y0 + 20), n(y1 - 26))
        if rng.random() < 0.25:
            kx, ky = x + w * rng.uniform(0.3, 0.7), rng.uniform(y0 + 40, y1 - 40)
            tones.append(ellipse(kx, ky, 5, 9, darken(col, 0.2)))
            tones.append(line_path("M%s,%sq-9,%s 0,%s" % (n(kx - 4), n(ky - 24), n(24), n(48)), darken(col, 0.18), 2))
        x += w
    parts += tones
    parts.append(line_path(seams, darken(col, 0.35), 2.5))
    parts.append(line_path(hi, lighten(col, 0.22), 2))
    if rail:
        parts.append(path(rrect_d(x0, y0 - 14, x1 - x0, 26, 6), dgrad(sheet, WOOD_LIGHT, WOOD), "o"))
        parts.append(line_path("M%s,%sH%s" % (n(x0 + 4), n(y0 - 7), n(x1 - 4)), "#F4D3A4", 3))
    parts.append(path(rrect_d(x0, y1 - 26, x1 - x0, 30, 4), dgrad(sheet, WOOD, WOOD_DARK), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(x0 + 4), n(y1 - 19), n(x1 - 4)), lighten(WOOD, 0.3), 2.5))
    sheet.add(group(parts), (x0 - 4, y0 - 18, x1 + 4, y1 + 6))


def stone_courses(sheet, x0, y0, x1, y1, rng, palette=STONES, course=38, mortar=MORTAR, outline=True):
    """A wall of rounded stones in courses filling a box (px)."""
    box = poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    sheet.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(x0), n(y0), n(x1 - x0), n(y1 - y0), mortar),
              (x0, y0, x1, y1))
    y = y0 + 3
    while y < y1:
        h = course * rng.uniform(0.85, 1.1)
        x = x0 - rng.uniform(0, course * 1.2)
        parts = []
        while x < x1:
            w = course * rng.uniform(1.2, 2.2)
            c = rng.choice(palette)
            parts.append(path(rrect_d(x + 2, y + 2, w - 5, h - 5, min(h, w) * 0.38), c, None,
                              ' stroke="%s" stroke-width="2"' % INNER))
            parts.append(path(rrect_d(x + 8, y + 6, (w - 5) * 0.45, 6, 3), lighten(c, 0.5), None))
            if rng.random() < 0.3:
                parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(x + w * 0.4), n(y + h - 6), n(w * 0.2), n(-2),
                                                               n(w * 0.45), n(-h * 0.35)), darken(c, 0.2), 2))
            x += w
        # one clipped group per course, so tiles only carry the courses they show
        sheet.add(group(parts, clip(sheet, box)), (x0, y, x1, min(y1, y + h)))
        y += h
    if outline:
        sheet.add(path(poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), "none", "o"), (x0 - 4, y0 - 4, x1 + 4, y1 + 4))


def stone_ring(sheet, cx, cy, r, width, rng, count=None, palette=STONES, arch=False):
    """A ring of stones around a circle, or only its upper half when arch is set."""
    span = math.pi if arch else math.tau
    count = count or max(10, int(span * r / (width * 1.15)))
    parts = []
    for k in range(count + (1 if arch else 0)):
        a = (math.pi + k * span / count) if arch else k * span / count
        sx, sy = cx + math.cos(a) * r, cy + math.sin(a) * r
        parts.append(ellipse(sx, sy, width * 0.62, width * 0.46, rng.choice(palette), "t",
                             ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(sx), n(sy))))
    sheet.add(group(parts), (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


# --- boards with a top surface --------------------------------------------------------------


def board(parts, sheet, x0, x1, top, depth, thick, col=WOOD, inset=None, round_r=6):
    """A board seen from the front and a little above: the top surface band (top .. top+depth) and its
    front face below (thick px). Appends to parts and returns the y of the surface's middle line."""
    inset = depth * 0.4 if inset is None else inset
    top_fill = sheet.linear("top" + col[1:], [(0, lighten(col, 0.42)), (1, lighten(col, 0.2))], 0, 0, 0, 1)
    parts.append(path(poly_d([(x0 + inset, top), (x1 - inset, top), (x1, top + depth), (x0, top + depth)]),
                      top_fill, "o"))
    parts.append(path(rrect_d(x0, top + depth, x1 - x0, thick, min(round_r, thick / 2)),
                      dgrad(sheet, lighten(col, 0.12), col), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(x0 + 8), n(top + depth + 5), n(x1 - 8)), lighten(col, 0.45), 2.5))
    return top + depth / 2


# --- floors -----------------------------------------------------------------------------------


def floor_rows(wall_base, floor_bottom):
    """The board rows (top, bottom, world y) from the wall's foot down past the floor's front edge,
    each a little deeper than the one behind it."""
    rows = []
    y = wall_base
    h = 0.27
    while y > floor_bottom - 0.05:
        rows.append((y, y - h))
        y -= h
        h = min(h * 1.075, 0.62)
    return rows


# --- windows and views ---------------------------------------------------------------------


# What a window's landscape is made of, by time of day: hill line (share of the height) and
# waviness, hill colours (fill, outline), the band the trees stand in, how many are conifers and
# their height range, the three tiers' colours and their outline, the round trees' radius range
# and colours (dark, middle, light, outline), the meadow's colours (fill, outline).
DAY_LANDSCAPE = {
    "hill_y": 0.55, "hill_wave": 0.06, "hills": ("#B9D9B0", "#8DAF8F"), "tree_base": (0.72, 0.8),
    "conifer_share": 0.45, "conifer_height": (0.32, 0.45), "conifers": ("#4E7F47", "#5E8F4E", "#6C9A55"),
    "conifer_outline": "#3F6B36", "round_radius": (0.1, 0.14), "round": ("#5E8A3E", "#7FAF55", "#B7D77A", "#4F7A3A"),
    "meadow": ("#8DBB5C", "#5E8F43"),
}


def hills_trees_meadow(sub, x0, y0, x1, y1, rng, look):
    """Far hills, a line of conifers and round trees, and the meadow right outside, in a window's box
    (px) with the colours and sizes of `look`; returns the meadow's top line y."""
    w, h = x1 - x0, y1 - y0
    hy = y0 + h * look["hill_y"]
    pts = [(x0 - 10 + k * (w + 20) / 12, hy + math.sin(k * 0.9 + rng.uniform(0, 6)) * h * look["hill_wave"])
           for k in range(13)]
    sub.add(path(smooth_d(pts, False) + "L%s,%sL%s,%sZ" % (n(x1 + 10), n(y1 + 10), n(x0 - 10), n(y1 + 10)),
                 look["hills"][0], None, ' stroke="%s" stroke-width="2.5"' % look["hills"][1]), (x0, y0, x1, y1))
    x = x0 - rng.uniform(0, 30)
    while x < x1 + 20:
        base = y0 + h * rng.uniform(*look["tree_base"])
        if rng.random() < look["conifer_share"]:
            th = h * rng.uniform(*look["conifer_height"])
            tw = th * 0.34
            for t in range(3):
                ty = base - th * (0.15 + t * 0.28)
                tww = tw * (1 - t * 0.28)
                sub.add(path(poly_d([(x - tww, ty), (x, ty - th * 0.42), (x + tww, ty)]),
                             look["conifers"][t], None,
                             ' stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % look["conifer_outline"]),
                        (x - tw, base - th * 1.2, x + tw, base))
            x += tw * rng.uniform(1.2, 1.8)
        else:
            r = h * rng.uniform(*look["round_radius"])
            dark, middle, light, outline = look["round"]
            blob(sub, [(x, base - r * 1.3, r), (x - r * 0.7, base - r * 0.7, r * 0.75), (x + r * 0.7, base - r * 0.6, r * 0.8)],
                 dark, middle, light, outline=outline, ow=2.5)
            x += r * rng.uniform(1.6, 2.3)
    gy = y0 + h * 0.8
    pts = [(x0 - 10 + k * (w + 20) / 8, gy + math.sin(k * 1.3 + rng.uniform(0, 3)) * h * 0.02) for k in range(9)]
    sub.add(path(smooth_d(pts, False) + "L%s,%sL%s,%sZ" % (n(x1 + 10), n(y1 + 10), n(x0 - 10), n(y1 + 10)),
                 look["meadow"][0], None, ' stroke="%s" stroke-width="2.5"' % look["meadow"][1]), (x0, y0, x1, y1))
    return gy


def forest_view(sub, x0, y0, x1, y1, rng):
    """Sky, hills and friendly trees filling a box (px); meant to be clipped to a window."""
    w, h = x1 - x0, y1 - y0
    sky = sub.linear(uid("sky"), [(0, "#8CCBEB"), (0.55, "#BFE3F2"), (1, "#EAF4E6")], 0, 0, 0, 1)
    sub.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(x0), n(y0), n(w), n(h), sky),
            (x0, y0, x1, y1))
    # a cloud or two
    for _ in range(rng.randint(1, 2)):
        cx, cy = rng.uniform(x0 + w * 0.15, x1 - w * 0.15), y0 + h * rng.uniform(0.12, 0.3)
        r = h * 0.07
        blob(sub, [(cx, cy, r), (cx + r * 1.2, cy + r * 0.2, r * 0.8), (cx - r * 1.1, cy + r * 0.3, r * 0.7)],
             "#D3E8F4", "#F3FAFD", "#FFFFFF", outline="#8DB4CC", ow=2.5)
    gy = hills_trees_meadow(sub, x0, y0, x1, y1, rng, DAY_LANDSCAPE)
    for _ in range(int(w / 30)):
        fx, fy = rng.uniform(x0, x1), rng.uniform(gy + 8, y1 - 4)
        sub.add(circle(fx, fy, 3.5, rng.choice(["#FFFFFF", "#F4C95D", "#E98BA6"])), (fx - 4, fy - 4, fx + 4, fy + 4))


def gingham(sheet, col, gid=None):
    """A soft checked cloth pattern fill."""
    gid = gid or "ging" + col[1:]
    if gid not in sheet.defs:
        sheet.defs[gid] = (
            '<pattern id="%s" width="28" height="28" patternUnits="userSpaceOnUse">'
            '<rect width="28" height="28" fill="#FFF6E6"/>'
            '<rect width="14" height="28" fill="%s" opacity="0.55"/>'
            '<rect width="28" height="14" fill="%s" opacity="0.55"/></pattern>' % (gid, col, col))
    return "url(#%s)" % gid


def curtains(sheet, cx, top, w, h, col, rng=None):
    """Two tied-back checked curtains on a rod, framing an opening w px wide from top to top+h."""
    fill = gingham(sheet, col)
    parts = []
    for s in (-1, 1):
        ox = cx + s * (w / 2 + 30)
        ix = cx + s * (w / 2 - w * 0.12)
        tie = top + h * 0.62
        d = ("M%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sL%s,%sQ%s,%s %s,%sZ" % (
            n(ox), n(top), n(ix), n(top), n(ix - s * w * 0.02), n(top + h * 0.4), n(ox - s * 20), n(tie),
            n(ox - s * 6), n(tie + h * 0.2), n(ox - s * 4), n(top + h * 1.02), n(ox + s * 36), n(top + h * 1.02),
            n(ox + s * 26), n(tie), n(ox), n(top)))
        parts.append(path(d, fill, "o"))
        folds = "M%s,%sQ%s,%s %s,%s" % (n((ox + ix) / 2), n(top + 8), n((ox + ix) / 2 - s * 4), n(top + h * 0.35),
                                        n(ox - s * 8), n(tie - 6))
        folds += "M%s,%sq%s,%s %s,%s" % (n(ox + s * 12), n(tie + 14), n(-s * 4), n(h * 0.15), n(0), n(h * 0.3))
        parts.append(line_path(folds, darken(col, 0.1), 2.5, 0.7))
        parts.append(path(rrect_d(ox - 22 + s * 4, tie - 9, 44, 18, 8), darken(col, 0.05), "t"))
    parts.append(path(rrect_d(cx - w / 2 - 66, top - 12, w + 132, 14, 7), WOOD_DARK, "t"))
    parts.append(circle(cx - w / 2 - 66, top - 5, 11, WOOD_LIGHT, "t") + circle(cx + w / 2 + 66, top - 5, 11, WOOD_LIGHT, "t"))
    sheet.add(group(parts), (cx - w / 2 - 90, top - 24, cx + w / 2 + 90, top + h * 1.05 + 6))


def round_window(sheet, cx, cy, r, rng, frame="#D9483B", curtain=None, sill=True, pot=None):
    """A deep round window in a thick wall: stone ring, red frame with a cross, a view of the forest."""
    stone_ring(sheet, cx, cy, r + 30, 40, rng)
    sheet.add(circle(cx, cy, r + 12, "#A8998A", "o"), (cx - r - 16, cy - r - 16, cx + r + 16, cy + r + 16))
    # sunlit reveal: darker on the upper left where the wall's thickness shades it
    reveal = sheet.linear("reveal", [(0, "#8E8275"), (0.5, "#C8BDAE"), (1, "#E6DDD0")], 0, 0, 1, 1)
    sheet.add(circle(cx, cy, r + 8, reveal), (cx - r - 10, cy - r - 10, cx + r + 10, cy + r + 10))
    glass_r = r - 16
    view = Sheet()
    forest_view(view, cx - glass_r, cy - glass_r, cx + glass_r, cy + glass_r, rng)
    d = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - glass_r), n(cy), n(glass_r), n(glass_r), n(2 * glass_r),
                                                        n(glass_r), n(glass_r), n(-2 * glass_r))
    clipped(sheet, view, d, (cx - glass_r, cy - glass_r, cx + glass_r, cy + glass_r))
    # the frame
    ring = ("M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0Z" % (n(cx - r), n(cy), n(r), n(r), n(2 * r), n(r), n(r), n(-2 * r))
            + "M%s,%sa%s,%s 0 1 1 %s,0a%s,%s 0 1 1 %s,0Z" % (n(cx - glass_r), n(cy), n(glass_r), n(glass_r), n(2 * glass_r),
                                                            n(glass_r), n(glass_r), n(-2 * glass_r)))
    parts = [path(ring, dgrad(sheet, lighten(frame, 0.3), frame), "o", ' fill-rule="evenodd"'),
             line_path("M%s,%sV%sM%s,%sH%s" % (n(cx), n(cy - glass_r), n(cy + glass_r), n(cx - glass_r), n(cy),
                                               n(cx + glass_r)), OUT, 14),
             line_path("M%s,%sV%sM%s,%sH%s" % (n(cx), n(cy - glass_r), n(cy + glass_r), n(cx - glass_r), n(cy),
                                               n(cx + glass_r)), frame, 8),
             line_path("M%s,%sA%s,%s 0 0 1 %s,%s" % (n(cx - r + 8), n(cy - 10), n(r - 8), n(r - 8), n(cx - 10), n(cy - r + 8)),
                       lighten(frame, 0.5), 4),
             line_path("M%s,%sq%s,%s %s,%s" % (n(cx - glass_r * 0.7), n(cy - glass_r * 0.2), n(glass_r * 0.1),
                                               n(-glass_r * 0.35), n(glass_r * 0.45), n(-glass_r * 0.5)),
                       "#FFFFFF", 5, 0.75)]
    sheet.add(group(parts), (cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6))
    if curtain:
        curtains(sheet, cx, cy - r - 40, 2 * r, 2 * r + 40, curtain, rng)
    if sill:
        sy = cy + r + 26
        parts = []
        surface = board(parts, sheet, cx - r - 50, cx + r + 50, sy, 16, 22, WOOD)
        sheet.add(group(parts), (cx - r - 56, sy - 6, cx + r + 56, sy + 44))
        if pot:
            flower_pot(sheet, cx + r * 0.45, surface + 2, pot, rng)
        return surface
    return None


def flower_pot(sheet, cx, by, col, rng, scale=1.0):
    """A little terracotta pot with a flowering plant, standing at (cx, by)."""
    k = scale
    parts = []
    for a in (-0.9, -0.4, 0.1, 0.55, 0.95):
        lx, ly = cx + math.sin(a) * 34 * k, by - 40 * k - math.cos(a) * 30 * k
        parts.append(ellipse(lx, ly, 13 * k, 8 * k, "#6E9F4C", "t",
                             ' transform="rotate(%s %s %s)"' % (n(math.degrees(a) - 90), n(lx), n(ly))))
    for dx, dy in ((-14, -66), (12, -74), (26, -56), (-28, -52), (0, -58)):
        fx, fy = cx + dx * k, by + dy * k
        parts += [circle(fx + math.cos(j * 1.2566) * 6 * k, fy + math.sin(j * 1.2566) * 6 * k, 5.5 * k, col, None,
                         ' stroke="%s" stroke-width="1.8"' % OUT) for j in range(5)]
        parts.append(circle(fx, fy, 3.5 * k, "#F4B942"))
    parts.append(path(poly_d([(cx - 24 * k, by - 36 * k), (cx + 24 * k, by - 36 * k), (cx + 18 * k, by), (cx - 18 * k, by)]),
                      dgrad(sheet, "#E58C66", "#C4623F"), "t"))
    parts.append(path(rrect_d(cx - 28 * k, by - 42 * k, 56 * k, 12 * k, 4 * k), "#D9774F", "t"))
    sheet.add(group(parts), (cx - 50 * k, by - 90 * k, cx + 50 * k, by + 4))


# --- lights -----------------------------------------------------------------------------------


def chain(x, y0, y1):
    """A hanging chain of small links, as svg text."""
    links = []
    y = y0
    k = 0
    while y < y1 - 4:
        links.append(ellipse(x, y + 7, 4 if k % 2 else 2.5, 7, "none", None, ' stroke="%s" stroke-width="3"' % OUT))
        y += 11
        k += 1
    return "".join(links)


def lantern_body(sheet, cx, cy, k=1.0, lit=True, metal="#5B5048"):
    """A little hexagonal lantern centred near (cx, cy); returns svg text."""
    glass = sheet.linear("lanternlit" if lit else "lanterndark",
                         [(0, "#FFF8D8"), (0.6, "#FFE08A"), (1, "#F4B942")] if lit else
                         [(0, "#E8EEF0"), (1, "#B8C4C8")], 0, 0, 0.4, 1)
    w, h = 46 * k, 62 * k
    parts = [path(poly_d([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2 + 4 * k, cy + h / 2),
                          (cx - w / 2 - 4 * k, cy + h / 2)]), glass, "o")]
    if lit:
        parts.append(path("M%s,%sq%s,%s 0,%sq%s,%s 0,%sZ" % (n(cx), n(cy - 14 * k), n(-10 * k), n(12 * k), n(26 * k),
                                                         n(10 * k), n(-12 * k), n(-26 * k)), "#F49A3B", None))
        parts.append(ellipse(cx, cy + 4 * k, 4 * k, 8 * k, "#FFF6D0"))
    parts.append(line_path("M%s,%sV%s" % (n(cx - w * 0.17), n(cy - h / 2), n(cy + h / 2)), metal, 3))
    parts.append(line_path("M%s,%sV%s" % (n(cx + w * 0.17), n(cy - h / 2), n(cy + h / 2)), metal, 3))
    parts.append(path(poly_d([(cx - w / 2 - 10 * k, cy - h / 2 + 2), (cx + w / 2 + 10 * k, cy - h / 2 + 2),
                              (cx + 8 * k, cy - h / 2 - 26 * k), (cx - 8 * k, cy - h / 2 - 26 * k)]), metal, "o"))
    parts.append(circle(cx, cy - h / 2 - 32 * k, 8 * k, "none", None, ' stroke="%s" stroke-width="4"' % OUT))
    parts.append(path(rrect_d(cx - w / 2 - 8 * k, cy + h / 2 - 4, w + 16 * k, 14 * k, 5 * k), metal, "o"))
    parts.append(line_path("M%s,%sl%s,%s" % (n(cx - w * 0.35), n(cy - h * 0.3), n(0), n(h * 0.5)), "#FFFFFF", 3, 0.7))
    return "".join(parts)


def hanging_lantern(sheet, cx, top, drop, k=1.0, lit=True):
    """A lantern hanging on a chain from a beam underside at top (px), its body drop px lower."""
    cy = top + drop
    if lit:
        glow(sheet, cx, cy, 190 * k)
    sheet.add(chain(cx, top, cy - 62 * k / 2 - 38 * k) + lantern_body(sheet, cx, cy, k, lit),
              (cx - 40 * k, top - 4, cx + 40 * k, cy + 50 * k))


def wall_sconce(sheet, cx, cy, lit=True):
    """A lantern on an iron bracket fixed to the wall."""
    if lit:
        glow(sheet, cx + 30, cy, 150)
    parts = [path(rrect_d(cx - 14, cy - 70, 28, 60, 8), "#5B5048", "o"),
             line_path("M%s,%sh38q14,0 14,14v10" % (n(cx), n(cy - 52)), OUT, 9),
             line_path("M%s,%sh38q14,0 14,14v10" % (n(cx), n(cy - 52)), "#6F6258", 4),
             lantern_body(sheet, cx + 52, cy + 6, 0.8, lit)]
    sheet.add(group(parts), (cx - 20, cy - 80, cx + 90, cy + 50))
