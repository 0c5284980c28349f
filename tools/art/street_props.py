"""The long street's props: stall goods, garden things, toys, a post box, benches and carts.

Each function returns a Prop drawn around its foot, like props_kit: picture pixels with (0, 0) at
the middle of the line it stands on, y down. Things that hold others record their surfaces; carts,
buckets and the post box draw their front as a cover over what is put in.
"""

import math

from svgkit import INNER, OUT, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d
from scenery_kit import dgrad
import interior_kit as kit
from interior_kit import WOOD, WOOD_DARK, WOOD_LIGHT
from props_kit import Prop, contact, shine
import street_scenery as scenery

TERRACOTTA = "#C4623F"


# --- furniture and carts ---------------------------------------------------------------------


def stump():
    """A sawn tree stump about 0.8 high: a little table by the witch's door or the woodpile."""
    p = Prop("stump")
    w, h = 120, 78
    contact(p, 72, 9)
    side = ("M%s,%sL%s,-14Q%s,-4 %s,0H%sQ%s,-4 %s,-14L%s,%sZ" %
            (n(-w / 2), n(-h), n(-w / 2 + 2), n(-w / 2 - 6), n(-w / 2 - 16), n(w / 2 + 16), n(w / 2 + 6), n(w / 2 - 2),
             n(w / 2), n(-h)))
    parts = [path(side, dgrad(p.s, "#B98256", "#8E5E37"), "o"),
             line_path("M-30,%sq-4,30 2,%sM10,%sq4,26 -2,%sM38,%sq-2,20 4,%s" %
                       (n(-h + 16), n(h - 22), n(-h + 20), n(h - 26), n(-h + 14), n(h - 30)), "#6F4A2E", 2.5),
             ellipse(0, -h, w / 2, 16, dgrad(p.s, "#F3D3A4", WOOD_LIGHT), "o"),
             ellipse(0, -h, w / 2 - 14, 10, "none", None, ' stroke="%s" stroke-width="2"' % WOOD),
             ellipse(0, -h, w / 2 - 30, 6, "none", None, ' stroke="%s" stroke-width="2"' % WOOD),
             circle(0, -h, 3, WOOD_DARK),
             path("M%s,%sq-14,4 -18,-8q10,-8 18,-4Z" % (n(-w / 2 + 8), n(-h + 30)), "#7FAF55", "t")]
    p.s.add(group(parts), (-w / 2 - 20, -h - 20, w / 2 + 20, 6))
    p.surface("top", -h, -w / 2 + 10, w / 2 - 10)
    return p


def potting_bench():
    """A garden table about 1.2 high with a shelf below for pots."""
    p = Prop("potting_bench")
    w, top, shelf = 220, 160, 44
    contact(p, 120, 9)
    parts = []
    for x in (-w / 2 + 12, w / 2 - 30):
        parts.append(path(rrect_d(x, -top + 10, 18, top - 10, 5), WOOD_DARK, "o"))
    parts.append(path(rrect_d(-w / 2 + 6, -shelf - 8, w - 12, 14, 5), dgrad(p.s, WOOD_LIGHT, WOOD), "o"))
    parts.append(path(rrect_d(-w / 2, -top - 14, w, 24, 6), dgrad(p.s, "#F0C999", WOOD_LIGHT), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(-w / 2 + 8), n(-top - 4), n(w / 2 - 8)), "#E8C696", 3))
    parts.append(line_path("M%s,%sH%sM%s,%sH%s" % (n(-w / 2 + 40), n(-top + 4), n(-w / 2 + 90), n(w / 2 - 80),
                                                   n(-top + 4), n(w / 2 - 50)), WOOD_DARK, 2))
    p.s.add(group(parts), (-w / 2 - 6, -top - 20, w / 2 + 6, 6))
    p.surface("top", -top - 10, -w / 2 + 10, w / 2 - 10)
    p.surface("shelf", -shelf - 6, -w / 2 + 34, w / 2 - 34)
    return p


def park_bench(col="#3E63B6"):
    """A painted slatted bench, seat about 0.95 high, with cast legs and arm rests."""
    p = Prop("bench")
    w, seat = 250, 95
    contact(p, 135, 9)
    leg = darken(col, 0.45)
    parts = []
    for side in (-1, 1):
        x = side * (w / 2 - 22)
        parts.append(path("M%s,0Q%s,%s %s,%sL%s,%sQ%s,%s %s,0Z" % (
            n(x - 12), n(x - 6), n(-seat / 2), n(x - 6), n(-seat), n(x + 6), n(-seat), n(x + 6), n(-seat / 2), n(x + 12)),
            leg, "o"))
    # back rest: two slats on posts
    for side in (-1, 1):
        parts.append(path(rrect_d(side * (w / 2 - 22) - 6, -seat - 96, 12, 96, 5), leg, "o"))
    for k, y in enumerate((-seat - 90, -seat - 56)):
        parts.append(path(rrect_d(-w / 2 + 6, y, w - 12, 24, 8), dgrad(p.s, lighten(col, 0.35), col), "o"))
        parts.append(line_path("M%s,%sH%s" % (n(-w / 2 + 20), n(y + 7), n(w / 2 - 40)), lighten(col, 0.6), 3, 0.9))
    # seat with a visible top
    parts.append(path(rrect_d(-w / 2, -seat - 14, w, 26, 8), dgrad(p.s, lighten(col, 0.4), col), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(-w / 2 + 10), n(-seat - 4), n(w / 2 - 10)), lighten(col, 0.65), 3))
    for side in (-1, 1):
        x = side * (w / 2 - 22)
        parts.append(path("M%s,%sq%s,-34 %s,-40" % (n(x), n(-seat - 10), n(side * 10), n(side * 22)), "none", "o",
                          ' stroke-width="10"'))
        parts.append(path("M%s,%sq%s,-34 %s,-40" % (n(x), n(-seat - 10), n(side * 10), n(side * 22)), "none", None,
                          ' stroke="%s" stroke-width="4"' % leg))
    p.s.add(group(parts), (-w / 2 - 6, -seat - 100, w / 2 + 6, 6))
    p.surface("seat", -seat - 4, -w / 2 + 34, w / 2 - 34)
    return p


def wheel(cx, cy, r, rim="#9C6B3F", hub="#F4C95D", spokes=6):
    d = ""
    for k in range(spokes):
        a = k * math.pi / spokes
        d += "M%s,%sL%s,%s" % (n(cx - math.cos(a) * (r - 6)), n(cy - math.sin(a) * (r - 6)),
                               n(cx + math.cos(a) * (r - 6)), n(cy + math.sin(a) * (r - 6)))
    return (circle(cx, cy, r, rim, "o") + circle(cx, cy, r - 8, lighten(rim, 0.45), "t") + line_path(d, rim, 4) +
            circle(cx, cy, 7, hub, "t"))


def open_box(p, w, h, y_bottom, fill, sink, slats=3):
    """A box open at the top standing on y_bottom: its inner back on the picture, its front a cover.
    Records the surface inside, `sink` below its rim, so that what is put in shows above the front."""
    rim = y_bottom - h
    p.s.add(group([path(rrect_d(-w / 2, rim - 10, w, 24, 6), darken(fill, 0.35), "o"),
                   path(rrect_d(-w / 2 + 8, rim - 4, w - 16, 12, 4), darken(fill, 0.55))]),
            (-w / 2 - 4, rim - 14, w / 2 + 4, rim + 18))
    c = p.cover or Sheet()
    front = [path(rrect_d(-w / 2, rim, w, h, 8), dgrad(c, lighten(fill, 0.3), fill), "o")]
    d = ""
    for k in range(1, slats):
        d += "M%s,%sH%s" % (n(-w / 2 + 8), n(rim + k * h / slats), n(w / 2 - 8))
    front.append(line_path(d, darken(fill, 0.3), 2.5))
    front.append(line_path("M%s,%sH%s" % (n(-w / 2 + 10), n(rim + 8), n(w / 2 - 30)), lighten(fill, 0.55), 3, 0.9))
    c.add(group(front), (-w / 2 - 4, rim - 4, w / 2 + 4, y_bottom + 4))
    p.cover = c
    p.rim = rim
    p.surface("inside", rim + sink, -w / 2 + 16, w / 2 - 16)
    return c


def market_cart():
    """A wooden hand cart on two big wheels, its box about 1 high, for vegetables."""
    p = Prop("cart")
    w, h, bottom = 210, 62, -54
    contact(p, 130, 9)
    p.s.add(line_path("M%s,%sL%s,%s" % (n(w / 2 - 10), n(bottom - 20), n(w / 2 + 70), n(bottom - 60)), OUT, 12) +
            line_path("M%s,%sL%s,%s" % (n(w / 2 - 10), n(bottom - 20), n(w / 2 + 70), n(bottom - 60)), WOOD_DARK, 6) +
            path(rrect_d(w / 2 + 60, bottom - 72, 30, 16, 7), WOOD_LIGHT, "t") +
            path(rrect_d(-w / 2 + 24, bottom - 6, 14, 60, 4), WOOD_DARK, "o"),
            (w / 2 - 20, bottom - 80, w / 2 + 94, bottom - 10))
    c = open_box(p, w, h, bottom, "#C28A55", 30)
    c.add(wheel(40, -40, 40), (-4, -84, 84, 4))
    c.add(path(rrect_d(-w / 2 + 16, bottom - h + 14, 70, 22, 6), "#F6E7C8", "t") +
          line_path("M%s,%sh40" % (n(-w / 2 + 30), n(bottom - h + 25)), "#D9483B", 3), (-w / 2 + 12, bottom - h + 10,
                                                                                       -w / 2 + 90, bottom - h + 40))
    return p


def mine_cart():
    """The dwarfs' little mine cart on four iron wheels, for gems."""
    p = Prop("mine_cart")
    w, h, bottom = 170, 70, -28
    contact(p, 100, 8)
    c = open_box(p, w, h, bottom, "#8A8F99", 26, slats=2)
    for x in (-w / 2 + 34, w / 2 - 34):
        c.add(circle(x, -18, 18, "#5B5048", "o") + circle(x, -18, 7, "#C9C2B8", "t"), (x - 22, -40, x + 22, 4))
    for x in (-w / 2 + 10, w / 2 - 18):
        c.add(path(rrect_d(x, bottom - h + 6, 8, h - 12, 3), "#5B5048", None), (x, bottom - h, x + 8, bottom))
    return p


def wheelbarrow():
    """A garden wheelbarrow: a tray on one wheel at the front, two legs and handles at the back."""
    p = Prop("wheelbarrow")
    contact(p, 110, 8)
    p.s.add(line_path("M50,-70L118,-96", OUT, 12) + line_path("M50,-70L118,-96", WOOD_DARK, 6) +
            path(rrect_d(106, -104, 30, 14, 6), WOOD_LIGHT, "t") +
            path(rrect_d(36, -48, 12, 48, 4), WOOD_DARK, "o"), (30, -110, 140, 4))
    c = Sheet()
    tray = "M-100,-98H76L56,-40H-72Z"
    c.add(group([path(tray, dgrad(c, "#8FBF6A", "#4F8A3A"), "o"),
                 line_path("M-92,-86H66", "#B7D77A", 3, 0.9),
                 line_path("M-84,-64H58", "#3F6B36", 2.5)]), (-104, -102, 80, -36))
    c.add(wheel(-62, -26, 26, rim="#5B5048", hub="#D9483B", spokes=4), (-92, -56, -32, 4))
    p.s.add(group([path(rrect_d(-104, -108, 184, 20, 6), "#3F6B36", "o"),
                   path(rrect_d(-96, -102, 168, 10, 4), "#2F4E28")]), (-108, -112, 84, -84))
    p.cover = c
    p.rim = -108
    p.surface("inside", -60, -74, 50)
    return p


def post_box():
    """A red pillar post box about 1.4 high with a slot in its domed top: letters go in there."""
    p = Prop("post_box")
    w, h = 84, 130
    contact(p, 56, 8)

    def box(sheet):
        parts = [path(rrect_d(-w / 2 - 6, -16, w + 12, 16, 4), darken("#D9483B", 0.25), "o"),
                 path("M%s,-14V%sQ%s,%s 0,%sQ%s,%s %s,%sV-14Z" % (
                     n(-w / 2), n(-h + 26), n(-w / 2), n(-h - 6), n(-h - 6), n(w / 2), n(-h - 6), n(w / 2), n(-h + 26)),
                     dgrad(sheet, "#F08A7E", "#D9483B"), "o"),
                 path(rrect_d(-w / 2 - 4, -h + 20, w + 8, 12, 5), darken("#D9483B", 0.2), "t"),
                 path(rrect_d(-26, -h - 10, 52, 9, 4), "#3A2418", "t"),
                 path(rrect_d(-22, -h + 46, 44, 30, 6), "#FFF6E8", "t"),
                 line_path("M-14,%sl14,10l14,-10M-14,%sh28v16h-28Z" % (n(-h + 54), n(-h + 54)), "#D9483B", 2.5),
                 circle(0, -h + 96, 6, "#F4C95D", "t"),
                 shine(-w / 2 + 12, -40, 60, 5, -90)]
        sheet.add(group(parts), (-w / 2 - 10, -h - 14, w / 2 + 10, 4))

    box(p.s)
    p.cover = Sheet()
    box(p.cover)
    p.rim = -h - 6
    p.surface("slot", -h + 24, -22, 22)
    return p


def sandpit():
    """A low wooden frame of sand, 4 wide, seen from a little above: toys stay where they are put."""
    p = Prop("sandpit")
    w, depth, rim = 400, 70, 26
    contact(p, 210, 10, 0.2)
    back = -depth - rim
    sand = poly_d([(-w / 2 + 30, back), (w / 2 - 30, back), (w / 2, -rim), (-w / 2, -rim)])
    parts = [path(poly_d([(-w / 2 + 24, back - 10), (w / 2 - 24, back - 10), (w / 2 - 30, back + 4),
                          (-w / 2 + 30, back + 4)]), WOOD_DARK, "o"),
             path(sand, p.s.linear("sand", [(0, "#F7E2AE"), (1, "#EBC98A")], 0, 0, 0, 1), "o")]
    for x, y, r in ((-120, -60, 10), (60, -74, 8), (140, -50, 12), (-40, -44, 6)):
        parts.append(ellipse(x, y, r * 1.6, r * 0.6, "#E0BA78"))
    parts.append(path(rrect_d(-w / 2 - 6, -rim - 6, w + 12, rim + 6, 6), dgrad(p.s, WOOD_LIGHT, WOOD), "o"))
    parts.append(line_path("M%s,%sH%s" % (n(-w / 2 + 10), n(-rim + 2), n(w / 2 - 10)), "#E8C696", 3))
    for x in (-w / 2 + 60, 0, w / 2 - 60):
        parts.append(line_path("M%s,%sv%s" % (n(x), n(-rim - 4), n(rim)), WOOD_DARK, 2))
    p.s.add(group(parts), (-w / 2 - 10, back - 14, w / 2 + 10, 4))
    p.surface("sand", -rim - 4, -w / 2 + 20, w / 2 - 20)
    return p


# --- stall goods ------------------------------------------------------------------------------


def orange():
    p = Prop("orange")
    contact(p, 28, 5)
    parts = [circle(0, -30, 30, dgrad(p.s, "#FFC27A", "#F2932E"), "o"),
             line_path("M0,-58q2,-8 6,-10", OUT, 4),
             path("M6,-66q16,-10 24,0q-12,8 -24,0Z", "#4F8A3A", "t"),
             ellipse(-12, -40, 6, 8, "#FFE1B8", None, ' transform="rotate(30 -12 -40)"')]
    for x, y in ((10, -22), (16, -34), (4, -12), (-6, -24)):
        parts.append(circle(x, y, 1.8, "#D9782A"))
    p.s.add(group(parts), (-36, -74, 36, 6))
    return p


def bun():
    """A round bread roll with a cross cut."""
    p = Prop("bun")
    contact(p, 36, 6)
    parts = [path("M-38,-4Q-42,-48 0,-50Q42,-48 38,-4Q30,2 0,2Q-30,2 -38,-4Z", dgrad(p.s, "#F2C98C", "#D08F48"), "o"),
             line_path("M-16,-30l30,-6M-2,-44l6,22", "#A8672E", 4),
             ellipse(-18, -34, 9, 5, "#F8DDB0", None)]
    for x, y in ((-24, -18), (20, -14), (8, -40)):
        parts.append(ellipse(x, y, 2.5, 1.5, "#FFF6E0"))
    p.s.add(group(parts), (-44, -56, 44, 8))
    return p


def pretzel():
    p = Prop("pretzel")
    contact(p, 40, 6)
    scenery.pretzel(p.s, 0, -40, 0.55)
    return p


def cabbage():
    p = Prop("cabbage")
    contact(p, 40, 6)
    parts = [circle(0, -34, 36, dgrad(p.s, "#B7D77A", "#6E9F4C"), "o"),
             path("M-36,-30Q-30,-66 0,-68Q-20,-50 -14,-12Q-30,-10 -36,-30Z", "#9CC76A", "t"),
             path("M36,-30Q30,-66 0,-68Q22,-48 14,-10Q30,-12 36,-30Z", "#8DBF5E", "t"),
             line_path("M0,-64Q-6,-36 0,-6M-22,-46q8,10 10,24M22,-46q-8,10 -10,24", "#4F7A3A", 2.5),
             ellipse(-14, -50, 7, 4, "#DDEFB0", None)]
    p.s.add(group(parts), (-42, -74, 42, 6))
    return p


def flower_pot(col):
    p = Prop("flower_pot")
    contact(p, 30, 5)
    kit.flower_pot(p.s, 0, 0, col, None)
    return p


# The can's rose (where the water comes out): drawn on the left, so that the can tipped forward
# while it is held pours from it.
WATERING_CAN_ROSE = (-84, -82)


def watering_can():
    p = Prop("watering_can")
    contact(p, 50, 6)
    col = "#8FA8E8"
    parts = [line_path("M-24,-44L-68,-74", OUT, 14), line_path("M-24,-44L-68,-74", col, 8),
             path("M-62,-84l-18,-6l-6,14l16,8Z", darken(col, 0.2), "t"),
             path("M30,-72Q16,-96 -16,-72", "none", "o", ' stroke-width="12"'),
             path("M30,-72Q16,-96 -16,-72", "none", None, ' stroke="%s" stroke-width="5"' % darken(col, 0.15)),
             path(rrect_d(-30, -70, 70, 70, 12), dgrad(p.s, lighten(col, 0.4), col), "o"),
             ellipse(5, -70, 35, 8, lighten(col, 0.5), "t"),
             line_path("M-30,-22H40", darken(col, 0.2), 2.5),
             shine(-20, -16, 40, 5, -90)]
    p.s.add(group(parts), (-92, -100, 46, 6))
    return p


# --- toys and things ----------------------------------------------------------------------------


def pumpkin():
    p = Prop("pumpkin")
    contact(p, 44, 6)
    col = "#F2A04A"
    parts = [line_path("M0,-62q4,-14 12,-18", OUT, 9), line_path("M0,-62q4,-14 12,-18", "#7FAF55", 4)]
    for dx, rx in ((-22, 24), (22, 24), (0, 26)):
        parts.append(ellipse(dx, -31, rx, 31, dgrad(p.s, "#FFC27A", col), "o"))
    parts.append(path("M14,-78q18,-12 26,0q-14,8 -26,0Z", "#7FAF55", "t"))
    parts.append(ellipse(-10, -44, 6, 10, "#FFE1B8", None))
    p.s.add(group(parts), (-50, -88, 50, 6))
    return p


def toadstool(cap="#D9483B"):
    p = Prop("toadstool")
    contact(p, 30, 5)
    parts = [path("M-12,0Q-16,-30 -10,-40H10Q16,-30 12,0Z", dgrad(p.s, "#FFFDF4", "#EFE3CC"), "o"),
             path("M-40,-38Q-40,-84 0,-84Q40,-84 40,-38Q0,-30 -40,-38Z", dgrad(p.s, lighten(cap, 0.35), cap), "o")]
    for x, y, r in ((-20, -60, 6), (6, -72, 5), (22, -52, 6), (-4, -50, 4)):
        parts.append(circle(x, y, r, "#FFF6E8"))
    p.s.add(group(parts), (-46, -90, 46, 6))
    return p


def gem(col, shape="round"):
    p = Prop("gem")
    contact(p, 26, 5)
    if shape == "round":
        outline = [(-26, -30), (-14, -48), (14, -48), (26, -30), (0, 0)]
    else:
        outline = [(-20, -26), (0, -54), (20, -26), (0, 0)]
    facets = "M%s,%sL0,0M%s,%sL0,0M%s,%sH%s" % (n(outline[1][0]), n(outline[1][1]), n(outline[-2][0]), n(outline[-2][1]),
                                                 n(outline[0][0]), n(outline[0][1]), n(outline[-2][0]))
    parts = [path(poly_d(outline), dgrad(p.s, lighten(col, 0.55), col), "o"),
             line_path(facets, lighten(col, 0.7), 2.5),
             path(poly_d([(outline[0][0] + 8, outline[0][1] - 2), (outline[1][0] + 4, outline[1][1] + 6),
                          (outline[1][0] + 12, outline[1][1] + 6)]), "#FFFFFF", None, ' opacity="0.8"')]
    p.s.add(group(parts), (-32, -60, 32, 6))
    return p


def letter():
    """An envelope with a heart seal, standing on its edge."""
    p = Prop("letter")
    w, h = 72, 48
    parts = [path(rrect_d(-w / 2, -h, w, h, 4), dgrad(p.s, "#FFFDF6", "#F1E6CF"), "o"),
             line_path("M%s,%sL0,%sL%s,%s" % (n(-w / 2 + 4), n(-h + 4), n(-h / 2), n(w / 2 - 4), n(-h + 4)), INNER, 2.5),
             path("M0,%sc-6,-8 -14,-2 -8,4l8,7l8,-7c6,-6 -2,-12 -8,-4Z" % n(-h / 2 - 4), "#D9483B", "t"),
             path(rrect_d(w / 2 - 20, -h + 6, 12, 14, 2), "#7FAF55", None)]
    p.s.add(group(parts), (-w / 2 - 4, -h - 4, w / 2 + 4, 4))
    return p


def rubber_duck():
    p = Prop("duck")
    contact(p, 34, 5)
    col = "#F4C95D"
    parts = [path("M-34,-22Q-36,0 0,0Q34,0 36,-26Q26,-20 16,-26Q4,-34 -12,-30Q-28,-34 -34,-22Z",
                  dgrad(p.s, "#FFE7A0", col), "o"),
             circle(10, -44, 20, dgrad(p.s, "#FFE7A0", col), "o"),
             path("M26,-44q16,-2 18,6q-8,6 -18,2Z", "#F2932E", "t"),
             circle(14, -50, 4, OUT), circle(13, -51, 1.5, "#FFFFFF"),
             path("M-20,-20q10,-12 24,-4q-8,10 -24,4Z", "#E9B340", "t")]
    p.s.add(group(parts), (-40, -68, 48, 6))
    return p


def toy_boat():
    p = Prop("boat")
    contact(p, 50, 6)
    parts = [line_path("M0,-30V-108", OUT, 7), line_path("M0,-30V-108", WOOD_DARK, 3),
             path("M4,-104Q40,-70 44,-38H4Z", "#FFF6E8", "o"),
             path("M-4,-96Q-30,-66 -34,-40H-4Z", "#F4C95D", "o"),
             path("M2,-110l22,6l-22,6Z", "#D9483B", "t"),
             path("M-50,-32H52L36,0H-36Z", dgrad(p.s, "#F08A7E", "#D9483B"), "o"),
             line_path("M-42,-20H44", "#FFF6E8", 4),
             circle(-18, -20, 4, "#3E63B6"), circle(0, -20, 4, "#3E63B6"), circle(18, -20, 4, "#3E63B6")]
    p.s.add(group(parts), (-56, -114, 56, 6))
    return p


def bucket(col="#3E63B6"):
    """A toy sand bucket with a handle; its front is a cover over what is put in."""
    p = Prop("bucket")
    w, h = 64, 60
    contact(p, 36, 6)
    p.s.add(path("M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 4), n(-h + 4), n(-h - 40), n(w / 2 - 4), n(-h + 4)), "none", "o",
                 ' stroke-width="7"') + ellipse(0, -h, w / 2, 9, darken(col, 0.4), "o"), (-w / 2 - 6, -h - 30, w / 2 + 6, -h + 12))
    c = Sheet()
    c.add(group([path("M%s,%sL%s,0H%sL%s,%sZ" % (n(-w / 2), n(-h), n(-w / 2 + 8), n(w / 2 - 8), n(w / 2), n(-h)),
                      dgrad(c, lighten(col, 0.4), col), "o"),
                 path("M%s,%sA%s,9 0 0 0 %s,%s" % (n(-w / 2), n(-h), n(w / 2), n(w / 2), n(-h)), "none", "o",
                      ' stroke-width="8"'),
                 path("M%s,%sA%s,9 0 0 0 %s,%s" % (n(-w / 2), n(-h), n(w / 2), n(w / 2), n(-h)), "none", None,
                      ' stroke="%s" stroke-width="4"' % lighten(col, 0.5)),
                 path("M-10,-34l4,-10l6,8l8,-4l-2,10l8,6l-10,2l-2,10l-6,-8l-8,4l2,-10l-8,-6Z", "#F4C95D", None),
                 shine(-w / 2 + 10, -10, 34, 4, -84)]), (-w / 2 - 6, -h - 12, w / 2 + 6, 6))
    p.cover = c
    p.rim = -h
    p.surface("inside", -18, -w / 2 + 14, w / 2 - 14)
    return p


def spade(col="#D9483B"):
    p = Prop("spade")
    contact(p, 22, 4)
    parts = [path(rrect_d(-5, -96, 10, 60, 4), WOOD_LIGHT, "o"),
             path(rrect_d(-14, -104, 28, 12, 5), col, "t"),
             path("M-18,-40H18V-18Q18,0 0,0Q-18,0 -18,-18Z", dgrad(p.s, lighten(col, 0.4), col), "o"),
             shine(-10, -12, 18, 4, -90)]
    p.s.add(group(parts), (-24, -110, 24, 6))
    return p


def toy_car(col="#3E63B6"):
    p = Prop("car")
    contact(p, 52, 6)
    parts = [path("M-52,-18V-34Q-50,-40 -40,-40L-26,-64Q-22,-68 -14,-68H16Q24,-68 28,-62L40,-42Q52,-40 54,-30V-18Z",
                  dgrad(p.s, lighten(col, 0.35), col), "o"),
             path("M-20,-60H-2V-42H-30Z", "#CFEFF8", "t"), path("M4,-60H18L30,-42H4Z", "#CFEFF8", "t"),
             circle(48, -30, 4, "#F4C95D", "t")]
    for x in (-30, 32):
        parts.append(circle(x, -16, 15, "#5B5048", "o") + circle(x, -16, 6, "#E8E4DA", "t"))
    p.s.add(group(parts), (-58, -74, 60, 6))
    return p


def pinwheel():
    """A small toy windmill on a stick, to hold and blow."""
    p = Prop("pinwheel")
    contact(p, 18, 4)
    parts = [line_path("M0,0V-74", OUT, 8), line_path("M0,0V-74", WOOD_LIGHT, 4)]
    for k, col in enumerate(("#D9483B", "#F4C95D", "#3E63B6", "#7FAF55")):
        a = math.radians(k * 90)
        tip = (math.cos(a) * 34, -90 + math.sin(a) * 34)
        side = (math.cos(a + 1.2) * 20, -90 + math.sin(a + 1.2) * 20)
        parts.append(path(poly_d([(0, -90), tip, side]), col, "t"))
    parts.append(circle(0, -90, 5, "#FFF6E8", "t"))
    p.s.add(group(parts), (-40, -130, 40, 6))
    return p
