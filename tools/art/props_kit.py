"""Storybook props to scale: kitchenware, food, books, toys, clothes and lights.

Each function returns a Prop drawn around its foot: picture pixels with (0, 0) at the middle of the
line it stands on (or, for hanging things, any fixed point; the hang point is recorded), y down.
"""

import math

from svgkit import INNER, OUT, Sheet, circle, darken, ellipse, group, lighten, line_path, n, path, poly_d, rrect_d, shadow
from scenery_kit import dgrad
import interior_kit as kit
from interior_kit import WOOD, WOOD_LIGHT

HIGHLIGHT = "#FFFFFF"


class Prop:
    """One prop picture being drawn; surfaces, hang point and rim in picture pixels."""

    def __init__(self, kind, standing=True):
        self.kind = kind
        self.s = Sheet()
        self.cover = None  # a Sheet drawn over what the prop holds, same picture box
        self.surfaces = []
        self.hang = None
        self.rim = None
        self.standing = standing

    def surface(self, name, y, x0, x1):
        self.surfaces.append((name, y, x0, x1))


def shine(x, y, length, width=4, angle=-60):
    """A short white highlight stroke on the lit (upper left) side."""
    a = math.radians(angle)
    return line_path("M%s,%sl%s,%s" % (n(x), n(y), n(math.cos(a) * length), n(math.sin(a) * length)), HIGHLIGHT, width,
                     0.8)


def contact(p, rx, ry=7, strength=0.3):
    shadow(p.s, 3, 0, rx, ry, strength)


# --- kitchen -------------------------------------------------------------------------------

COPPER_LIGHT, COPPER, COPPER_DARK = "#F4B886", "#D98A4E", "#A8602F"


def pot():
    """A round copper pot about 1.2 wide with a bail handle; the body is a cover over its contents."""
    p = Prop("pot")
    w, h = 120, 74
    rim_y = -h
    contact(p, 62)
    back = []
    back.append(path("M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 6), n(rim_y), n(rim_y - 88), n(w / 2 - 6), n(rim_y)), "none", "o",
                     ' stroke-width="9"'))
    back.append(path("M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 6), n(rim_y), n(rim_y - 88), n(w / 2 - 6), n(rim_y)), "none", None,
                     ' stroke="#6F6258" stroke-width="4"'))
    back.append(ellipse(0, rim_y, w / 2, 13, "#7A4A2A", "o"))
    back.append(ellipse(0, rim_y + 3, w / 2 - 8, 8, "#5A3420"))
    p.s.add(group(back), (-w / 2 - 6, rim_y - 54, w / 2 + 6, rim_y + 16))
    c = Sheet()
    body = "M%s,%sC%s,%s %s,%s 0,0C%s,%s %s,%s %s,%sZ" % (n(-w / 2), n(rim_y), n(-w / 2 - 4), n(-20), n(-34), n(0), n(34), n(0),
                                                         n(w / 2 + 4), n(-20), n(w / 2), n(rim_y))
    parts = [path(body, c.linear("potbody", [(0, COPPER_LIGHT), (0.45, COPPER), (1, COPPER_DARK)], 0, 0, 1, 0.4), "o")]
    for side in (-1, 1):
        parts.append(path(rrect_d(side * (w / 2 + 4) - 10, rim_y + 10, 20, 14, 6), COPPER_DARK, "t"))
    parts.append(path("M%s,%sA%s,13 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", "o",
                      ' stroke-width="9"'))
    parts.append(path("M%s,%sA%s,13 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", None,
                      ' stroke="%s" stroke-width="4"' % COPPER_LIGHT))
    parts.append(line_path("M%s,%sQ%s,%s %s,%s" % (n(-w / 2 + 16), n(rim_y + 22), n(-w / 2 + 14), n(-22), n(-20), n(-10)),
                           "#FBD6B4", 5, 0.9))
    parts.append(line_path("M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 10), n(rim_y + 34), n(rim_y + 46), n(w / 2 - 10), n(rim_y + 34)),
                           COPPER_DARK, 2.5))
    c.add(group(parts), (-w / 2 - 14, rim_y - 18, w / 2 + 14, 4))
    p.cover = c
    p.rim = rim_y
    p.hang = (0, rim_y - 44)
    p.surface("inside", rim_y + 24, -w / 2 + 14, w / 2 - 14)
    return p


def pot_lid():
    p = Prop("lid")
    w = 126
    parts = [path("M%s,0Q%s,-36 0,-40Q%s,-36 %s,0Z" % (n(-w / 2), n(-w / 2 + 10), n(w / 2 - 10), n(w / 2)),
                  p.s.linear("lid", [(0, COPPER_LIGHT), (0.5, COPPER), (1, COPPER_DARK)], 0, 0, 1, 0.5), "o"),
             path(rrect_d(-w / 2 - 4, -8, w + 8, 12, 6), COPPER_DARK, "o"),
             path(rrect_d(-14, -58, 28, 20, 9), "#5B5048", "o"),
             line_path("M%s,-10Q%s,-30 -16,-34" % (n(-w / 2 + 14), n(-w / 2 + 20)), "#FBD6B4", 5, 0.9)]
    p.s.add(group(parts), (-w / 2 - 8, -62, w / 2 + 8, 8))
    return p


def plate(col="#3E63B6"):
    p = Prop("plate")
    w = 104
    contact(p, 54, 6)
    parts = [ellipse(0, -12, w / 2, 14, darken("#F2ECE2", 0.08), "o"),
             ellipse(0, -16, w / 2 - 2, 12, "#FFFDF8", None),
             ellipse(0, -15, w / 2 - 18, 7, "#F1EBE0", None, ' stroke="%s" stroke-width="2"' % INNER),
             path("M%s,-14A%s,12 0 0 0 %s,-14" % (n(-w / 2 + 6), n(w / 2 - 6), n(w / 2 - 6)), "none", None,
                  ' stroke="%s" stroke-width="4"' % col),
             line_path("M%s,-22q12,-4 26,-5" % n(-w / 2 + 14), HIGHLIGHT, 3, 0.9)]
    p.s.add(group(parts), (-w / 2 - 6, -32, w / 2 + 6, 6))
    p.surface("top", -15, -w / 2 + 16, w / 2 - 16)
    return p


def cup(col):
    p = Prop("cup")
    w, h = 50, 56
    contact(p, 30, 6)
    body = "M%s,%sL%s,-8Q%s,0 0,0Q%s,0 %s,-8L%s,%sZ" % (n(-w / 2), n(-h), n(-w / 2 + 4), n(-w / 2 + 6), n(w / 2 - 6),
                                                       n(w / 2 - 4), n(w / 2), n(-h))
    parts = [path("M%s,%sq22,0 22,18q0,18 -24,18" % (n(w / 2 - 4), n(-h + 12)), "none", "o", ' stroke-width="12"'),
             path("M%s,%sq22,0 22,18q0,18 -24,18" % (n(w / 2 - 4), n(-h + 12)), "none", None,
                  ' stroke="%s" stroke-width="5"' % col),
             path(body, dgrad(p.s, lighten(col, 0.35), col), "o"),
             ellipse(0, -h, w / 2, 8, lighten(col, 0.5), "t"),
             ellipse(0, -h + 1, w / 2 - 6, 5, darken(col, 0.3)),
             shine(-w / 2 + 10, -14, 26, 4, -80)]
    for k in range(3):
        parts.append(circle(-12 + k * 12, -h * 0.42, 4.5, "#FFF6E6"))
    p.s.add(group(parts), (-w / 2 - 6, -h - 12, w / 2 + 28, 6))
    p.rim = -h
    p.surface("inside", -h + 2, -w / 2 + 8, w / 2 - 8)
    return p


def bowl(col):
    p = Prop("bowl")
    w, h = 92, 42
    contact(p, 44, 6)
    body = "M%s,%sQ%s,0 0,0Q%s,0 %s,%sZ" % (n(-w / 2), n(-h), n(-w / 2 + 6), n(w / 2 - 6), n(w / 2), n(-h))
    parts = [ellipse(0, -3, 22, 5, darken(col, 0.2), "t"),
             path(body, dgrad(p.s, lighten(col, 0.35), col), "o"),
             ellipse(0, -h, w / 2, 11, "#FFF6E6", "t"),
             ellipse(0, -h + 2, w / 2 - 8, 7, "#EDE3D2"),
             path("M%s,%sQ0,%s %s,%s" % (n(-w / 2 + 10), n(-h + 16), n(-4), n(w / 2 - 10), n(-h + 16)), "none", None,
                  ' stroke="#FFF6E6" stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round"'),
             shine(-w / 2 + 14, -h + 14, 16, 4, 40)]
    p.s.add(group(parts), (-w / 2 - 6, -h - 14, w / 2 + 6, 6))
    p.rim = -h
    p.surface("inside", -h + 2, -w / 2 + 12, w / 2 - 12)
    return p


def jug():
    p = Prop("jug")
    col = "#3E63B6"
    contact(p, 36, 7)
    body = ("M-24,-84Q-26,-70 -34,-56Q-44,-30 -32,-8Q-26,0 0,0Q26,0 32,-8Q44,-30 34,-56Q26,-70 24,-84Z")
    parts = [path("M30,-74q34,-2 32,28q-2,26 -30,30", "none", "o", ' stroke-width="14"'),
             path("M30,-74q34,-2 32,28q-2,26 -30,30", "none", None, ' stroke="%s" stroke-width="6"' % col),
             path(body, dgrad(p.s, lighten(col, 0.35), col), "o"),
             path("M-28,-84Q-36,-92 -44,-96Q-30,-98 -20,-94L24,-92Q30,-90 28,-84Z", lighten(col, 0.2), "o"),
             ellipse(4, -88, 22, 5, darken(col, 0.35))]
    for x, y in ((-18, -50), (6, -60), (20, -36), (-6, -26), (-24, -28), (14, -14), (26, -56)):
        parts.append(circle(x, y, 4.5, "#FFF6E6"))
    parts.append(shine(-26, -30, 24, 4, -75))
    p.s.add(group(parts), (-50, -104, 70, 6))
    p.rim = -88
    return p


def cake():
    p = Prop("cake")
    contact(p, 64, 8)
    parts = [ellipse(0, -6, 66, 12, "#F6F0E6", "o"),
             path("M-54,-78V-14Q-54,-2 0,-2Q54,-2 54,-14V-78Z", dgrad(p.s, "#F7D9A8", "#E3B06A"), "o"),
             path("M-54,-48Q0,-38 54,-48V-42Q0,-32 -54,-42Z", "#E98BA6", None),
             ellipse(0, -78, 54, 14, "#FFF8F0", "o")]
    drip = "M-54,-78"
    for k in range(6):
        x = -54 + k * 18
        drip += "Q%s,%s %s,-70" % (n(x + 9), n(-54 if k % 2 else -62), n(x + 18))
    drip += "V-78Z"
    parts.append(path(drip + "M-54,-78Q0,-92 54,-78Z", "#FFF8F0", None))
    parts.append(path("M-54,-78" + "".join("Q%s,%s %s,-70" % (n(-54 + k * 18 + 9), n(-54 if k % 2 else -62), n(-54 + k * 18 + 18))
                                           for k in range(6)), "none", None, ' stroke="%s" stroke-width="2.5"' % INNER))
    for x in (-30, 0, 30):
        parts.append(path("M%s,-80q-12,-2 -10,-14q4,-10 10,-8q6,-2 10,8q2,12 -10,14Z" % n(x), "#D9483B", "t"))
        parts.append(path("M%s,-100l-6,-6m6,6l6,-6" % n(x), "none", None, ' stroke="#4F7A3A" stroke-width="3" stroke-linecap="round"'))
        parts.append(circle(x - 3, -88, 2, "#F4C95D") + circle(x + 3, -84, 2, "#F4C95D"))
    parts.append(shine(-46, -24, 30, 5, -80))
    p.s.add(group(parts), (-72, -112, 72, 12))
    return p


def bread():
    p = Prop("bread")
    contact(p, 52, 7)
    parts = [path("M-52,-6Q-60,-44 -24,-56Q0,-62 24,-56Q60,-44 52,-6Q40,2 0,2Q-40,2 -52,-6Z", dgrad(p.s, "#EFC283", "#C98A45"), "o")]
    for x in (-26, 0, 26):
        parts.append(line_path("M%s,-46q8,-2 14,-12" % n(x - 6), "#A8672E", 4))
        parts.append(line_path("M%s,-44q8,-2 14,-12" % n(x - 4), "#F7DDB0", 2.5))
    parts.append(ellipse(-24, -40, 12, 5, "#F8DDB0", None))
    p.s.add(group(parts), (-62, -64, 62, 8))
    return p


def apple():
    p = Prop("apple")
    contact(p, 28, 5)
    parts = [path("M0,-52C-14,-60 -34,-54 -34,-30C-34,-10 -18,0 -8,0Q0,-2 8,0C18,0 34,-10 34,-30C34,-54 14,-60 0,-52Z",
                  dgrad(p.s, "#F08A7E", "#D9483B"), "o"),
             line_path("M0,-50q2,-10 6,-16", OUT, 5),
             path("M6,-62q14,-12 24,-4q-10,10 -24,4Z", "#7FAF55", "t"),
             ellipse(-16, -34, 6, 10, "#FBC8C0", None, ' transform="rotate(20 -16 -34)"')]
    p.s.add(group(parts), (-40, -72, 40, 6))
    return p


def pear():
    p = Prop("pear")
    contact(p, 28, 5)
    parts = [path("M0,-74C-12,-74 -14,-60 -14,-50C-16,-40 -34,-32 -32,-16C-30,-2 -14,0 0,0C14,0 30,-2 32,-16C34,-32 16,-40 14,-50"
                  "C14,-60 12,-74 0,-74Z", dgrad(p.s, "#E5EE9A", "#B5C94E"), "o"),
             line_path("M0,-72q0,-10 4,-14", OUT, 5),
             path("M4,-82q-16,-10 -22,0q10,8 22,0Z", "#7FAF55", "t"),
             ellipse(-16, -22, 6, 9, "#F6F8D6", None),
             circle(14, -14, 2.5, "#8E9A3A"), circle(8, -30, 2, "#8E9A3A")]
    p.s.add(group(parts), (-40, -92, 40, 6))
    return p


def cheese():
    p = Prop("cheese")
    contact(p, 44, 6)
    parts = [path("M-44,-2V-34L30,-58L44,-40V-2Z", dgrad(p.s, "#FBE08A", "#F4C95D"), "o"),
             path("M-44,-34L30,-58L44,-40L-30,-18Z", "#FDEBA8", "o"),
             path("M-30,-18L44,-40", "none", None, ' stroke="%s" stroke-width="2"' % INNER)]
    for x, y, r in ((-24, -8, 6), (4, -14, 8), (26, -6, 5), (32, -24, 4), (-10, -2, 3)):
        parts.append(circle(x, y - 4, r, "#E0A93B", None, ' stroke="%s" stroke-width="2"' % INNER))
    for x, y, r in ((-6, -34, 5), (14, -42, 4)):
        parts.append(ellipse(x, y, r * 1.4, r * 0.6, "#E8B84A"))
    p.s.add(group(parts), (-50, -64, 50, 6))
    return p


def sausage():
    p = Prop("sausage")
    contact(p, 50, 6)
    d = "M-48,-14Q-52,-38 -30,-40Q0,-44 30,-40Q52,-38 48,-14Q44,0 30,0Q0,-4 -30,0Q-44,0 -48,-14Z"
    parts = [path(d, dgrad(p.s, "#E5806A", "#B5503C"), "o"),
             line_path("M-52,-26l-10,-4M52,-26l10,-4", OUT, 5),
             line_path("M-34,-30Q0,-36 34,-30", "#F4B4A2", 4, 0.9)]
    for x in (-22, 6, 28):
        parts.append(circle(x, -18, 2.5, "#F6E0C8"))
    p.s.add(group(parts), (-66, -48, 66, 6))
    return p


def fire_log():
    """A split log for the fire: bark along its length, the cut end with its rings toward the viewer."""
    p = Prop("fire_log")
    contact(p, 52, 6)
    bark = "M-50,-8Q-54,-24 -44,-38Q-10,-46 34,-40Q44,-26 40,-6Q0,2 -50,-8Z"
    parts = [path(bark, dgrad(p.s, "#9C6B3F", "#6E4B2A"), "o"),
             line_path("M-36,-30Q-4,-36 24,-32M-40,-18Q-6,-22 20,-16", "#5A3A22", 2.5),
             line_path("M-40,-36Q-10,-42 26,-38", "#C28A55", 3, 0.8),
             ellipse(38, -23, 14, 18, "#E2B07A", "o"),
             ellipse(38, -23, 8, 11, "none", None, ' stroke="#C28A55" stroke-width="2"'),
             ellipse(38, -23, 3, 4, "#C28A55")]
    p.s.add(group(parts), (-58, -48, 56, 6))
    return p


def carrots():
    """A bunch of three carrots tied with string."""
    p = Prop("carrots")
    contact(p, 44, 6)
    parts = []
    for a in (-18, 0, 18):
        tr = ' transform="rotate(%s 0 -56)"' % a
        parts.append(group([line_path("M-2,-80q-10,-20 -16,-30M2,-80q0,-22 2,-34M4,-80q12,-18 20,-26", "#4F7A3A", 7),
                            line_path("M-2,-80q-10,-20 -16,-30M2,-80q0,-22 2,-34M4,-80q12,-18 20,-26", "#7FAF55", 3.5),
                            path("M-14,-78Q0,-84 14,-78Q8,-30 0,0Q-8,-30 -14,-78Z", dgrad(p.s, "#F6A65A", "#E0793A"), "o"),
                            line_path("M-8,-58h6M2,-40h6M-4,-24h5", "#B5582A", 2.5)], tr))
    parts.append(path(rrect_d(-20, -66, 40, 10, 4), "#E8D6B0", "t"))
    p.s.add(group(parts), (-56, -122, 56, 6))
    return p


def candle(lit):
    p = Prop("candle")
    contact(p, 34, 6)
    parts = []
    if lit:
        kit.glow(p.s, 0, -86, 60, "candleglow", [(0, "#FFF1B8", 0.7), (0.5, "#FFE39A", 0.25), (1, "#FFE39A", 0)])
    parts += [ellipse(0, -8, 34, 10, "#D9A93B", "o"),
              path("M-30,-8V-4Q0,6 30,-4V-8", "#B8862E", "t"),
              path("M30,-12q22,-4 22,10q0,10 -14,8", "none", "o", ' stroke-width="9"'),
              path("M30,-12q22,-4 22,10q0,10 -14,8", "none", None, ' stroke="#D9A93B" stroke-width="4"'),
              path(rrect_d(-13, -70, 26, 60, 5), dgrad(p.s, "#FFFDF4", "#F1E4C4"), "o"),
              path("M-13,-66q6,8 4,18", "none", None, ' stroke="#FFFDF4" stroke-width="6" stroke-linecap="round"'),
              line_path("M0,-70v-8", OUT, 3)]
    if lit:
        parts += [path("M0,-100q-12,14 -8,22q4,6 8,6q4,0 8,-6q4,-8 -8,-22Z", "#F4B942", "t"),
                  path("M0,-90q-5,8 -3,12q3,3 3,3q2,0 3,-3q2,-4 -3,-12Z", "#FFF6D0", None)]
    else:
        parts.append(line_path("M0,-80q6,-10 0,-18q-6,-8 2,-16", "#C9C2B6", 3, 0.8))
    parts.append(shine(-20, -12, 10, 3, -20))
    p.s.add(group(parts), (-40, -118, 56, 6))
    p.hang = (45, -8)
    return p


def book(col, lying=False, emblem="star"):
    p = Prop("book")
    if lying:
        contact(p, 46, 6)
        parts = [path(rrect_d(-44, -22, 88, 20, 4), "#FFF6E6", "o"),
                 line_path("M-38,-16H38M-38,-10H38", "#E2D6C0", 2),
                 path("M-48,-30L-42,-40H46L48,-30Z", lighten(col, 0.2), "o"),
                 path(rrect_d(-48, -30, 96, 10, 3), col, "o"),
                 path(rrect_d(-48, -4, 96, 8, 3), col, "o"),
                 path(rrect_d(-52, -30, 12, 34, 4), darken(col, 0.15), "o"),
                 line_path("M-52,-22h12M-52,-6h12", "#F4C95D", 2.5)]
        p.s.add(group(parts), (-58, -46, 54, 8))
        p.surface("top", -35, -36, 36)
        return p
    contact(p, 30, 5)
    w, h = 52, 74
    parts = [path(rrect_d(-w / 2 + 6, -h + 4, w - 4, h - 4, 4), "#FFF6E6", "o"),
             line_path("M%s,%sV%s" % (n(w / 2 - 4), n(-h + 10), n(-6)), "#E2D6C0", 2),
             path(rrect_d(-w / 2, -h, w - 6, h, 5), dgrad(p.s, lighten(col, 0.3), col), "o"),
             path(rrect_d(-w / 2, -h, 10, h, 4), darken(col, 0.18), "t"),
             line_path("M%s,%sh%sM%s,%sh%s" % (n(-w / 2 + 14), n(-h + 10), n(w - 26), n(-w / 2 + 14), n(-10), n(w - 26)),
                       "#F4C95D", 2.5)]
    cx, cy = 2, -h / 2
    if emblem == "star":
        from street_buildings import star
        parts.append(star(cx, cy, 12, "#F4C95D"))
    elif emblem == "heart":
        parts.append(path("M%s,%sc-3,-7 -15,-7 -15,3c0,8 10,12 15,16c5,-4 15,-8 15,-16c0,-10 -12,-10 -15,-3Z" % (n(cx), n(cy - 4)),
                          "#F6E7C8", "t"))
    else:
        parts.append(circle(cx, cy, 10, "#F6E7C8", "t") + circle(cx, cy, 4, col))
    p.s.add(group(parts), (-w / 2 - 6, -h - 6, w / 2 + 6, 6))
    return p


def basket():
    """A wicker basket with a handle; its front is a cover over whatever is put in."""
    p = Prop("basket")
    w, h = 104, 50
    rim_y = -h
    contact(p, 54, 7)
    back = [path("M%s,%sQ%s,%s 0,%sQ%s,%s %s,%s" % (n(-w / 2 + 10), n(rim_y), n(-w / 2 + 8), n(rim_y - 66), n(rim_y - 70),
                                                    n(w / 2 - 8), n(rim_y - 66), n(w / 2 - 10), n(rim_y)), "none", "o",
                 ' stroke-width="14"'),
            path("M%s,%sQ%s,%s 0,%sQ%s,%s %s,%s" % (n(-w / 2 + 10), n(rim_y), n(-w / 2 + 8), n(rim_y - 66), n(rim_y - 70),
                                                    n(w / 2 - 8), n(rim_y - 66), n(w / 2 - 10), n(rim_y)), "none", None,
                 ' stroke="#D9A05B" stroke-width="7"'),
            ellipse(0, rim_y, w / 2, 12, "#8E5E37", "o")]
    p.s.add(group(back), (-w / 2 - 6, rim_y - 80, w / 2 + 6, rim_y + 16))
    c = Sheet()
    body = poly_d([(-w / 2, rim_y), (w / 2, rim_y), (w / 2 - 12, 0), (-w / 2 + 12, 0)])
    parts = [path(body, dgrad(c, "#EFC98A", "#C9973E"), "o")]
    weave = ""
    for k in range(1, 4):
        y = rim_y + k * h / 4
        weave += "M%s,%sH%s" % (n(-w / 2 + 2 + k * 3), n(y), n(w / 2 - 2 - k * 3))
    for k in range(1, 8):
        x = -w / 2 + k * w / 8
        weave += "M%s,%sL%s,%s" % (n(x), n(rim_y + 4), n(x * 0.8), n(-4))
    parts.append(line_path(weave, "#A8743A", 2.5))
    parts.append(path("M%s,%sA%s,12 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", "o",
                      ' stroke-width="12"'))
    parts.append(path("M%s,%sA%s,12 0 0 0 %s,%s" % (n(-w / 2), n(rim_y), n(w / 2), n(w / 2), n(rim_y)), "none", None,
                      ' stroke="#D9A05B" stroke-width="6"'))
    parts.append(path(rrect_d(-18, rim_y + 12, 36, 16, 6), kit.gingham(c, "#D9483B"), "t"))
    c.add(group(parts), (-w / 2 - 8, rim_y - 16, w / 2 + 8, 6))
    p.cover = c
    p.rim = rim_y
    p.hang = (0, rim_y - 70)
    p.surface("inside", rim_y + 16, -w / 2 + 16, w / 2 - 16)
    return p


# --- toys ----------------------------------------------------------------------------------


def horse():
    """A wooden horse on a wheeled board."""
    p = Prop("horse")
    contact(p, 56, 7)
    body_col = "#F6E7C8"
    parts = [path(rrect_d(-50, -30, 100, 14, 6), WOOD, "o")]
    for x in (-36, 36):
        parts.append(circle(x, -12, 12, "#D9483B", "o") + circle(x, -12, 4, "#F4C95D"))
    for x in (-28, -14, 16, 30):
        parts.append(path(rrect_d(x - 6, -62, 12, 36, 5), body_col, "o"))
    parts.append(path("M-38,-60Q-42,-84 -20,-84H20Q34,-84 36,-70L40,-60Q10,-52 -38,-60Z", dgrad(p.s, "#FFFBF0", body_col), "o"))
    parts.append(path("M20,-80L28,-118Q32,-128 44,-124L62,-108Q66,-100 58,-96L40,-94L36,-70Z", dgrad(p.s, "#FFFBF0", body_col), "o"))
    parts.append(path("M26,-116Q14,-112 12,-96Q16,-90 22,-86L30,-112Z", "#9C6B3F", "t"))
    parts.append(path("M34,-126l2,-12l8,10Z", body_col, "t"))
    parts.append(circle(46, -112, 3.5, OUT))
    parts.append(path("M-38,-74q-18,6 -16,32q10,-8 16,-22Z", "#9C6B3F", "t"))
    parts.append(path("M-16,-84h30v10h-30Z", "#3E63B6", "t"))
    for x in (-24, -8, 8):
        parts.append(circle(x, -72, 4, "#D9483B"))
    p.s.add(group(parts), (-62, -142, 72, 6))
    return p


def ball():
    """A striped beach ball about 0.7 across."""
    p = Prop("ball")
    contact(p, 36, 6)
    r = 36
    cy = -r
    parts = [circle(0, cy, r, "#D9483B", "o"),
             ellipse(0, cy, r * 0.66, r - 2, "#FFF6E6"),
             ellipse(0, cy, r * 0.4, r - 2, "#3E63B6"),
             ellipse(0, cy, r * 0.16, r - 2, "#F4C95D"),
             path("M0,%sA%s,%s 0 0 0 0,%s" % (n(cy - r + 2), n(r * 0.66), n(r - 2), n(cy + r - 2)), "none", None,
                  ' stroke="%s" stroke-width="2"' % INNER),
             path("M0,%sA%s,%s 0 0 1 0,%s" % (n(cy - r + 2), n(r * 0.66), n(r - 2), n(cy + r - 2)), "none", None,
                  ' stroke="%s" stroke-width="2"' % INNER),
             circle(0, cy, r, "none", "o"),
             circle(0, cy - r + 7, 6, "#FFFFFF", "t"),
             path("M%s,%sa%s,%s 0 0 1 14,-16" % (n(-r * 0.72), n(cy - 2), n(r), n(r)), "none", None,
                  ' stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.75"')]
    p.s.add(group(parts), (-r - 6, -2 * r - 6, r + 6, 6))
    return p


def spinning_top():
    p = Prop("top")
    contact(p, 30, 5)
    parts = [path("M0,0L-38,-40Q-40,-60 0,-62Q40,-60 38,-40Z", dgrad(p.s, "#B995D1", "#7B4B94"), "o"),
             path("M-36,-44Q0,-36 36,-44L32,-36Q0,-28 -32,-36Z", "#F4C95D", None),
             path("M-20,-22Q0,-18 20,-22L14,-14Q0,-12 -14,-14Z", "#D9483B", None),
             path(rrect_d(-6, -84, 12, 26, 5), WOOD, "o"),
             circle(0, -86, 8, WOOD_LIGHT, "t"),
             path("M0,0L-38,-40Q-40,-60 0,-62Q40,-60 38,-40Z", "none", "o"),
             shine(-26, -46, 16, 4, -20)]
    p.s.add(group(parts), (-46, -98, 46, 6))
    return p


def teddy():
    p = Prop("teddy")
    fur, light = "#C28A55", "#E8C79C"
    contact(p, 40, 6)
    parts = []
    for x in (-22, 22):
        parts.append(ellipse(x, -14, 16, 14, fur, "o") + ellipse(x, -12, 8, 7, light))
    parts.append(ellipse(0, -40, 30, 30, fur, "o"))
    parts.append(ellipse(0, -34, 17, 18, light))
    for x, a in ((-30, -30), (30, 30)):
        parts.append(ellipse(x, -46, 10, 18, fur, "o", ' transform="rotate(%s %s -46)"' % (a, x)))
    for x in (-20, 20):
        parts.append(circle(x, -104, 12, fur, "o") + circle(x, -104, 6, light))
    parts.append(circle(0, -84, 26, fur, "o"))
    parts.append(ellipse(0, -76, 12, 9, light, "t"))
    parts.append(ellipse(0, -80, 5, 3.5, OUT))
    parts.append(line_path("M0,-77v4m-5,1q5,4 10,0", OUT, 2.5))
    parts.append(circle(-10, -90, 3.5, OUT) + circle(10, -90, 3.5, OUT))
    parts.append(path("M-14,-58l14,6l14,-6l-4,10l-10,-4l-10,4Z", "#D9483B", "t"))
    p.s.add(group(parts), (-46, -122, 46, 6))
    return p


# --- clothes -------------------------------------------------------------------------------


def shirt_shape(col, w=90, h=100):
    """Path data of a flat shirt with short sleeves hanging from its shoulders at y = 0."""
    return ("M%s,0Q0,8 %s,0L%s,%sL%s,%sL%s,%sL%s,%sQ0,%s %s,%sL%s,%sL%s,%sL%s,%sZ" % (
        n(-w * 0.18), n(w * 0.18), n(w * 0.5), n(h * 0.12), n(w * 0.62), n(h * 0.42), n(w * 0.38), n(h * 0.45),
        n(w * 0.36), n(h), n(h * 1.04), n(-w * 0.36), n(h), n(-w * 0.38), n(h * 0.45), n(-w * 0.62), n(h * 0.42),
        n(-w * 0.5), n(h * 0.12)))


def shirt_details(s, col, w=90, h=100, top=0):
    parts = [path(shirt_shape(col, w, h), dgrad(s, lighten(col, 0.3), col), "o", ' transform="translate(0,%s)"' % n(top))]
    t = ' transform="translate(0,%s)"' % n(top)
    parts.append(path("M%s,0L0,%sL%s,0Q0,8 %s,0Z" % (n(-w * 0.18), n(h * 0.16), n(w * 0.18), n(-w * 0.18)), "#FFF6E6", "t", t))
    parts.append(line_path("M0,%sV%s" % (n(h * 0.16), n(h * 0.98)), darken(col, 0.25), 2.5, None, t))
    for k in range(3):
        parts.append(circle(0, top + h * 0.3 + k * h * 0.22, 3.5, "#FFF6E6", "t"))
    parts.append(path(rrect_d(w * 0.12, h * 0.5, w * 0.18, h * 0.16, 4), lighten(col, 0.2), None,
                      ' stroke="%s" stroke-width="2"%s' % (darken(col, 0.3), t)))
    parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(-w * 0.3), n(h * 0.2), n(-2), n(h * 0.3), n(2), n(h * 0.6)),
                           lighten(col, 0.5), 4, 0.8, t))
    return parts


def dress_shape(w=100, h=120):
    """Path data of a flat dress with puffed sleeves and a wide skirt, hanging from y = 0."""
    right = [("Q", (0.3, -2 / h), (0.42, 0.06)), ("Q", (0.6, 0.14), (0.5, 0.3)), ("L", (0.3, 0.26)), ("L", (0.24, 0.4)),
             ("Q", (0.34, 0.6), (0.56, 1.0))]
    d = "M%s,0Q0,10 %s,0" % (n(-w * 0.16), n(w * 0.16))
    for cmd, *pts_ in right:
        d += cmd + " ".join("%s,%s" % (n(x * w), n(y * h)) for x, y in pts_)
    d += "Q0,%s %s,%s" % (n(h * 1.08), n(-w * 0.56), n(h))
    left = [("Q", (-0.34, 0.6), (-0.24, 0.4)), ("L", (-0.3, 0.26)), ("L", (-0.5, 0.3)), ("Q", (-0.6, 0.14), (-0.42, 0.06)),
            ("Q", (-0.3, -2 / h), (-0.16, 0))]
    for cmd, *pts_ in left:
        d += cmd + " ".join("%s,%s" % (n(x * w), n(y * h)) for x, y in pts_)
    return d + "Z"


def dress_details(s, col, w=100, h=120, top=0):
    t = ' transform="translate(0,%s)"' % n(top)
    parts = [path(dress_shape(w, h), dgrad(s, lighten(col, 0.3), col), "o", t)]
    parts.append(path("M%s,0Q0,%s %s,0Q0,10 %s,0Z" % (n(-w * 0.16), n(h * 0.12), n(w * 0.16), n(-w * 0.16)), "#FFF6E6", "t", t))
    parts.append(path("M%s,%sQ0,%s %s,%sL%s,%sQ0,%s %s,%sZ" % (n(-w * 0.25), n(h * 0.36), n(h * 0.4), n(w * 0.25), n(h * 0.36),
                                                           n(w * 0.26), n(h * 0.44), n(h * 0.48), n(-w * 0.26), n(h * 0.44)),
                      "#FFF6E6", "t", t))
    hem = "M%s,%s" % (n(-w * 0.54), n(h * 0.93))
    for k in range(6):
        x = -w * 0.54 + (k + 1) * w * 0.18
        hem += "Q%s,%s %s,%s" % (n(x - w * 0.09), n(h * 1.02), n(x), n(h * 0.93 + (0.03 * h if k in (2, 3) else 0)))
    parts.append(path(hem, "none", None, ' stroke="#FFF6E6" stroke-width="5" stroke-linecap="round"' + t))
    for x, y in ((-0.22, 0.62), (0.12, 0.7), (-0.05, 0.84), (0.3, 0.86), (-0.34, 0.86), (0.2, 0.56)):
        parts.append(circle(x * w, top + y * h, 4, "#FFF6E6"))
    parts.append(line_path("M%s,%sq%s,%s %s,%s" % (n(-w * 0.18), n(h * 0.5), n(-w * 0.1), n(h * 0.2), n(-w * 0.24), n(h * 0.4)),
                           lighten(col, 0.5), 4, 0.8, t))
    return parts


def garment_held(kind, col):
    """The garment itself, hanging from the fingers by its shoulders (hang point at the collar)."""
    p = Prop(kind + "_held", standing=False)
    parts = shirt_details(p.s, col) if kind == "shirt" else dress_details(p.s, col)
    p.s.add(group(parts), (-70, -8, 70, 140))
    p.hang = (0, 2)
    return p


def garment_hanging(kind, col):
    """The garment on a wooden coat hanger (hang point at the top of the hook)."""
    p = Prop(kind + "_hanging", standing=False)
    parts = [line_path("M0,-2v-18q0,-14 12,-14q12,0 12,12", OUT, 8),
             line_path("M0,-2v-18q0,-14 12,-14q12,0 12,12", "#B8C0C8", 3.5)]
    parts += shirt_details(p.s, col, 90, 96, 8) if kind == "shirt" else dress_details(p.s, col, 100, 118, 8)
    parts.append(path("M-58,18Q0,-8 58,18L54,24Q0,2 -54,24Z", dgrad(p.s, WOOD_LIGHT, WOOD), "o"))
    p.s.add(group(parts), (-70, -40, 70, 140))
    p.hang = (12, -34)
    return p


def garment_folded(kind, col):
    """A small neat folded stack."""
    p = Prop(kind + "_folded")
    contact(p, 44, 6)
    w = 80
    parts = []
    for k, (h, c) in enumerate(((14, darken(col, 0.1)), (14, col), (16, lighten(col, 0.15)))):
        y = -k * 14
        parts.append(path(rrect_d(-w / 2 + k * 2, y - h, w - k * 4, h, 6), c, "o"))
    top = -42
    parts.append(path("M%s,%sQ0,%s %s,%sL%s,%sL%s,%sZ" % (n(-w / 2 + 4), n(top), n(top - 8), n(w / 2 - 4), n(top), n(w / 2 - 8),
                                                        n(top + 8), n(-w / 2 + 8), n(top + 8)), lighten(col, 0.25), "t"))
    if kind == "shirt":
        parts.append(path("M-16,%sL0,%sL16,%sZ" % (n(top - 2), n(top + 12), n(top - 2)), "#FFF6E6", "t"))
        parts.append(circle(0, top + 20, 3, "#FFF6E6", "t"))
    else:
        parts.append(path("M-14,%sQ0,%s 14,%sQ0,%s -14,%sZ" % (n(top - 2), n(top + 12), n(top - 2), n(top + 2), n(top - 2)), "#FFF6E6", "t"))
        for x in (-24, 4, 26):
            parts.append(circle(x, top + 22, 3, "#FFF6E6"))
    parts.append(line_path("M%s,%sh%s" % (n(-w / 2 + 10), n(-6), n(w * 0.4)), lighten(col, 0.45), 3, 0.8))
    p.s.add(group(parts), (-w / 2 - 6, top - 14, w / 2 + 6, 6))
    p.surface("top", top - 2, -w / 2 + 8, w / 2 - 8)
    return p


def hat(col="#D9483B"):
    """A dwarf's pointed cap with a fur brim; it hangs by its tip loop."""
    p = Prop("hat")
    contact(p, 40, 6)
    parts = [path("M-36,-16Q-34,-60 -6,-82Q14,-100 40,-92Q20,-84 18,-60Q20,-34 34,-16Z", dgrad(p.s, lighten(col, 0.3), col), "o"),
             line_path("M-20,-30q2,-30 18,-48", lighten(col, 0.5), 4, 0.8),
             path(rrect_d(-42, -22, 84, 22, 11), "#FFF6E6", "o"),
             line_path("M-32,-12h8M-14,-8h8M4,-12h8M22,-8h8", "#E2D6C0", 3),
             circle(44, -94, 10, "#FFF6E6", "t")]
    p.s.add(group(parts), (-48, -108, 58, 6))
    p.hang = (42, -96)
    return p


def lantern(lit):
    p = Prop("lantern")
    contact(p, 30, 6)
    if lit:
        kit.glow(p.s, 0, -44, 70, "propglow", [(0, "#FFF1B8", 0.6), (0.5, "#FFE39A", 0.22), (1, "#FFE39A", 0)])
    p.s.add(kit.lantern_body(p.s, 0, -40, 0.95, lit), (-34, -114, 34, 6))
    p.hang = (0, -95)
    return p
