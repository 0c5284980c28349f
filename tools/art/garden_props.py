"""The garden's props: seed spots, seed packets, sprouts and the vegetables they grow into.

Each function returns a props_kit.Prop drawn around its foot, in picture pixels (y down).
"""

from svgkit import circle, darken, ellipse, group, lighten, line_path, path, rrect_d
from scenery_kit import dgrad
from props_kit import Prop, contact, shine

SOIL, SOIL_DARK, SOIL_LIGHT = "#8A5A3A", "#5E3B26", "#B07A52"
LEAF, LEAF_DARK, LEAF_LIGHT = "#7FAF55", "#4F7A3A", "#B7D77A"
CARROT, CARROT_LIGHT = "#E0793A", "#F6A65A"
SWEET_POTATO, SWEET_POTATO_LIGHT = "#B5524A", "#D9847A"
CORN, CORN_LIGHT = "#F4C95D", "#FFE59A"

# Where the cobs hang on the corn plant (picture pixels from its foot), bottom up.
CORN_COBS = ((-26, -150), (28, -196), (-24, -240))


def seed_spot(covered):
    """A spot dug in the bed: an open hole, or the soil patted over it."""
    p = Prop("seed_spot")
    parts = [ellipse(0, -8, 46, 14, dgrad(p.s, SOIL_LIGHT, SOIL), "o")]
    if covered:
        parts += [path("M-40,-10Q-30,-40 0,-42Q30,-40 40,-10Q0,-2 -40,-10Z", dgrad(p.s, SOIL_LIGHT, SOIL), "o"),
                  line_path("M-20,-26q8,-6 16,-2M6,-32q8,-2 14,4", darken(SOIL, 0.25), 2.5),
                  shine(-22, -18, 14, 4, -50)]
    else:
        parts += [ellipse(0, -9, 28, 7, SOIL_DARK, "t")]
    p.s.add(group(parts), (-50, -46, 50, 0))
    p.surface("hole", -9, -24, 24)
    return p


def seed_packet(vegetable, opened=False):
    """A paper seed packet with the vegetable it grows drawn on its front; opened, as it is held,
    its top is torn off and seeds peep out."""
    p = Prop("seed_packet")
    contact(p, 26, 5)
    parts = []
    if opened:
        parts += [ellipse(x, -60, 5, 4, SOIL_LIGHT, "t") for x in (-10, 0, 10)]
        parts += [path("M-24,-56L-16,-60L-8,-56L0,-60L8,-56L16,-60L24,-56V0H-24Z", dgrad(p.s, "#FFF6E0", "#F1DDB0"), "o")]
    else:
        parts += [path(rrect_d(-24, -62, 48, 62, 5), dgrad(p.s, "#FFF6E0", "#F1DDB0"), "o"),
                  path("M-24,-52H24", "none", None, ' stroke="#6E4B3A" stroke-width="2"')]
    if vegetable == "carrot":
        parts += [line_path("M0,-40q-6,-8 -10,-12M0,-40q0,-10 2,-14M0,-40q8,-6 12,-10", LEAF_DARK, 4),
                  path("M-8,-40Q0,-44 8,-40Q4,-16 0,-8Q-4,-16 -8,-40Z", CARROT, "t")]
    elif vegetable == "corn":
        parts += [path("M-4,-8Q-10,-40 -2,-30Z", LEAF_DARK, None),
                  ellipse(0, -26, 8, 16, CORN, "t"), line_path("M-4,-8q-10,-18 -4,-36", LEAF_DARK, 3)]
    else:
        parts += [line_path("M4,-38q4,-10 12,-12", LEAF_DARK, 4),
                  ellipse(0, -26, 14, 10, SWEET_POTATO, "t")]
    p.s.add(group(parts), (-28, -66, 28, 4))
    return p


def sprout(size):
    """Young leaves out of the soil: size 1 a shoot, 2 a few leaves, 3 a bushy top."""
    p = Prop("sprout")
    h = 16 + 18 * size
    parts = [line_path("M0,0V-%d" % h, LEAF_DARK, 5)]
    for k in range(size * 2):
        side = -1 if k % 2 == 0 else 1
        y = -h + 6 + 10 * (k // 2)
        parts.append(path("M0,%dq%d,-18 %d,-6q-%d,10 -%d,6Z" % (y, side * 22, side * 30, side * 12, side * 30),
                          dgrad(p.s, LEAF_LIGHT, LEAF), "t"))
    p.s.add(group(parts), (-34, -h - 12, 34, 0))
    return p


def grown(vegetable):
    """The ripe vegetable still in the ground: its top peeps out of the patted soil under a head of
    leaves. Drawn tall, so that standing in its spot its foot is in front of the spot's."""
    p = Prop("grown_" + vegetable)
    parts = [path("M-44,-6Q-34,-40 0,-42Q34,-40 44,-6Q0,4 -44,-6Z", dgrad(p.s, SOIL_LIGHT, SOIL), "o")]
    if vegetable == "carrot":
        stems = "M0,-54q-18,-26 -30,-40M0,-54q0,-32 4,-50M2,-54q20,-22 30,-34"
        parts += [line_path(stems, LEAF_DARK, 8), line_path(stems, LEAF, 4),
                  path("M-18,-50Q0,-60 18,-50Q16,-34 0,-30Q-16,-34 -18,-50Z", dgrad(p.s, CARROT_LIGHT, CARROT), "o")]
    else:
        for dx, dy in ((-24, -70), (0, -88), (24, -70)):
            parts.append(path("M0,-48Q%d,%d %d,%dQ%d,%d 0,-48Z" % (dx - 16, dy, dx, dy - 8, dx + 16, dy),
                              dgrad(p.s, LEAF_LIGHT, LEAF_DARK), "o"))
        parts.append(ellipse(0, -42, 26, 13, dgrad(p.s, SWEET_POTATO_LIGHT, SWEET_POTATO), "o"))
    parts.append(line_path("M-22,-18q8,-6 16,-2M8,-22q8,-2 14,4", darken(SOIL, 0.25), 2.5))
    p.s.add(group(parts), (-48, -108, 48, 2))
    return p


def harvested(vegetable):
    """The vegetable pulled out of the ground, leaves and all."""
    p = Prop("harvested_" + vegetable)
    contact(p, 36, 6)
    if vegetable == "carrot":
        parts = [line_path("M-26,-18q-12,-10 -22,-26M-26,-18q-4,-16 -2,-30", LEAF_DARK, 7),
                 line_path("M-26,-18q-12,-10 -22,-26M-26,-18q-4,-16 -2,-30", LEAF, 3.5),
                 path("M-30,-26Q-26,-8 -18,-6L40,-12Q-10,-28 -30,-26Z", dgrad(p.s, CARROT_LIGHT, CARROT), "o"),
                 line_path("M-8,-16h6M10,-14h6", darken(CARROT, 0.25), 2.5)]
        p.s.add(group(parts), (-52, -52, 44, 0))
    else:
        parts = [line_path("M-30,-26q-8,-14 -4,-26", LEAF_DARK, 6),
                 path("M-36,-18Q-30,-40 2,-38Q36,-34 40,-16Q30,0 -4,-2Q-34,-2 -36,-18Z",
                      dgrad(p.s, SWEET_POTATO_LIGHT, SWEET_POTATO), "o"),
                 line_path("M-14,-24q4,4 10,2M12,-20q4,4 10,0", darken(SWEET_POTATO, 0.25), 2.5),
                 shine(-24, -26, 14, 4, -30)]
        p.s.add(group(parts), (-42, -56, 44, 0))
    return p


def corn_plant():
    """A tall corn stalk with long leaves, in its patted soil; the cobs are hung on it apart."""
    p = Prop("corn_plant")
    parts = [path("M-44,-6Q-34,-40 0,-42Q34,-40 44,-6Q0,4 -44,-6Z", dgrad(p.s, SOIL_LIGHT, SOIL), "o"),
             line_path("M0,-30Q-4,-180 2,-330", LEAF_DARK, 14), line_path("M0,-30Q-4,-180 2,-330", LEAF, 8)]
    for y, side in ((-90, -1), (-120, 1), (-170, -1), (-215, 1), (-260, -1), (-290, 1)):
        tip = side * 58
        parts.append(path("M0,%dQ%d,%d %d,%dQ%d,%d 0,%dZ" % (y, side * 30, y - 36, tip, y + 8, side * 24, y - 6, y - 10),
                          dgrad(p.s, LEAF_LIGHT, LEAF), "o"))
    parts += [line_path("M2,-330l-10,-10M2,-330l0,-14M2,-330l10,-10", "#D9A93B", 4)]
    p.s.add(group(parts), (-62, -346, 62, 2))
    return p


def corn_cob():
    """A ripe cob in its green husk."""
    p = Prop("corn_cob")
    contact(p, 20, 4)
    parts = [path("M-14,-10Q-20,-40 0,-68Q20,-40 14,-10Q0,0 -14,-10Z", dgrad(p.s, CORN_LIGHT, CORN), "o"),
             line_path("M-8,-24h16M-10,-38h20M-8,-52h16", darken(CORN, 0.2), 2),
             line_path("M0,-8V-62", darken(CORN, 0.2), 2),
             path("M-16,-4Q-30,-30 -10,-56Q-14,-30 -2,-6Z", dgrad(p.s, LEAF_LIGHT, LEAF), "o"),
             path("M16,-4Q30,-30 10,-56Q14,-30 2,-6Z", dgrad(p.s, LEAF_LIGHT, LEAF), "o")]
    p.s.add(group(parts), (-32, -72, 32, 4))
    return p



TERRACOTTA, TERRACOTTA_LIGHT = "#C8683F", "#E58E62"
PETAL, PETAL_LIGHT = "#D9483B", "#F08A7E"


def potted_plant_pot():
    """The big flower pot of the potted plant; the plant's stages are drawn apart, in its box."""
    p = Prop("potted_plant")
    contact(p, 52, 7)
    parts = [path("M-40,-70L-32,0H32L40,-70Z", dgrad(p.s, TERRACOTTA_LIGHT, TERRACOTTA), "o"),
             path(rrect_d(-50, -84, 100, 20, 6), dgrad(p.s, TERRACOTTA_LIGHT, TERRACOTTA), "o"),
             ellipse(0, -84, 44, 6, SOIL_DARK, "t"),
             shine(-30, -20, 30, 5, -80)]
    p.s.add(group(parts), (-54, -196, 54, 8))
    return p


def plant_stage(stage):
    """The potted plant at its stage 0 (a shoot) to 3 (in flower), standing in the pot's soil."""
    p = Prop("plant_stage")
    top = -96 - 18 * stage
    parts = [line_path("M0,-84V%d" % top, LEAF_DARK, 6)]
    for k in range(stage + 1):
        y = -92 - 16 * k
        for side in (-1, 1):
            parts.append(path("M0,%dq%d,-22 %d,-8q-%d,12 -%d,8Z" % (y, side * 28, side * 40, side * 16, side * 40),
                              dgrad(p.s, LEAF_LIGHT, LEAF), "t"))
    if stage >= 2:
        parts.append(ellipse(0, top - 6, 10, 14, dgrad(p.s, LEAF_LIGHT, LEAF_DARK), "t"))
    if stage == 3:
        for a in range(0, 360, 60):
            parts.append(ellipse(0, top - 26, 10, 18, dgrad(p.s, PETAL_LIGHT, PETAL), "t",
                                 ' transform="rotate(%d 0 %d)"' % (a, top - 10)))
        parts.append(circle(0, top - 10, 10, "#F4C95D", "o"))
    p.s.add(group(parts), (-54, -196, 54, 8))
    return p



def planter():
    """The planter: a small hand trowel lying on its side, its green blade to the left."""
    p = Prop("planter")
    contact(p, 40, 5)
    parts = [path(rrect_d(6, -22, 56, 16, 8), dgrad(p.s, "#E2B07A", "#9C6B3F"), "o"),
             path("M8,-18L-6,-16L-48,-14Q-60,-12 -48,-6L-6,-8L8,-8Z", dgrad(p.s, "#B7D77A", "#4F8A3A"), "o"),
             line_path("M-40,-11H-10", darken("#4F8A3A", 0.2), 2),
             shine(14, -18, 30, 3, 0)]
    p.s.add(group(parts), (-60, -26, 66, 4))
    return p


# The planter's working tip (picture pixels from its foot).
PLANTER_TIP = (-56, -10)


WOOD, WOOD_LIGHT = "#9C6B3F", "#E2B07A"


def seed_box():
    """A wooden box of carrot seed packets, two standing up in it."""
    p = Prop("seed_box")
    contact(p, 56, 7)
    parts = []
    for x in (-22, 22):
        parts += [path(rrect_d(x - 20, -96, 40, 52, 4), dgrad(p.s, "#FFF6E0", "#F1DDB0"), "o"),
                  path("M%d,-82Q%d,-86 %d,-82Q%d,-62 %d,-56Q%d,-62 %d,-82Z" % (x - 6, x, x + 6, x + 3, x, x - 3, x - 6),
                       CARROT, "t")]
    parts += [path(rrect_d(-56, -56, 112, 56, 6), dgrad(p.s, WOOD_LIGHT, WOOD), "o"),
              line_path("M-50,-28H50", darken(WOOD, 0.25), 2.5),
              shine(-44, -46, 30, 4, 0)]
    p.s.add(group(parts), (-60, -100, 60, 6))
    return p


# Where the box's two packets stand (picture pixels from its foot).
SEED_BOX_SLOTS = ((-22, -70), (22, -70))


def seed_sack():
    """A plump sack of seeds, tied at the neck, a few seeds spilt in front."""
    p = Prop("seed_sack")
    contact(p, 50, 7)
    parts = [path("M-44,-6Q-56,-60 -20,-96L20,-96Q56,-60 44,-6Q0,4 -44,-6Z", dgrad(p.s, "#EAD3A2", "#C9A86B"), "o"),
             path("M-22,-96Q-30,-118 -10,-112Q0,-124 10,-112Q30,-118 22,-96Z", dgrad(p.s, "#EAD3A2", "#C9A86B"), "o"),
             line_path("M-22,-96Q0,-88 22,-96", darken("#C9A86B", 0.3), 5),
             ellipse(0, -44, 20, 14, CORN, "t"), ellipse(0, -44, 8, 6, SWEET_POTATO, None),
             shine(-32, -60, 30, 5, -70)]
    for x in (-30, 34, 46):
        parts.append(ellipse(x, -2, 5, 3, CORN, None))
    p.s.add(group(parts), (-60, -126, 60, 6))
    return p


def sunflower(open_):
    """A young sunflower on the bed's end: a green bud, or open for a moment when tapped."""
    p = Prop("sunflower")
    parts = [line_path("M0,0Q-6,-70 0,-140", LEAF_DARK, 9), line_path("M0,0Q-6,-70 0,-140", LEAF, 5),
             path("M-2,-60Q-40,-80 -46,-56Q-24,-48 -2,-60Z", dgrad(p.s, LEAF_LIGHT, LEAF), "o"),
             path("M0,-90Q38,-110 44,-86Q22,-78 0,-90Z", dgrad(p.s, LEAF_LIGHT, LEAF), "o")]
    if open_:
        for a in range(0, 360, 30):
            parts.append(ellipse(0, -176, 9, 22, dgrad(p.s, CORN_LIGHT, CORN), "o",
                                 ' transform="rotate(%d 0 -152)"' % a))
        parts.append(circle(0, -152, 18, dgrad(p.s, "#9C6B3F", "#5E3B26"), "o"))
    else:
        parts.append(path("M-18,-140Q0,-186 18,-140Q0,-128 -18,-140Z", dgrad(p.s, LEAF_LIGHT, LEAF_DARK), "o"))
    p.s.add(group(parts), (-60, -204, 60, 2))
    return p


def garden_tap():
    """A brass tap on a post over a little puddle, dripping."""
    p = Prop("garden_tap")
    parts = [ellipse(18, -4, 30, 6, "#8CCBEB", None),
             path(rrect_d(-34, -120, 20, 120, 4), dgrad(p.s, WOOD_LIGHT, WOOD), "o"),
             path("M-14,-100H14Q26,-100 26,-88V-76H14V-86H-14Z", dgrad(p.s, "#F4D77A", "#C9A23B"), "o"),
             path(rrect_d(-6, -116, 12, 16, 3), dgrad(p.s, "#F4D77A", "#C9A23B"), "o"),
             path("M20,-66Q14,-56 20,-52Q26,-56 20,-66Z", "#8CCBEB", "t")]
    p.s.add(group(parts), (-40, -124, 52, 4))
    return p


def butterfly():
    """A butterfly over the bed, wings open."""
    p = Prop("butterfly", standing=False)
    parts = [path("M0,-4Q-30,-34 -34,-10Q-30,8 0,0Z", dgrad(p.s, "#F4C95D", "#E0793A"), "o"),
             path("M0,-4Q30,-34 34,-10Q30,8 0,0Z", dgrad(p.s, "#F4C95D", "#E0793A"), "o"),
             path("M0,0Q-20,22 -12,26Q-2,22 0,4Z", dgrad(p.s, "#F6A65A", "#D9483B"), "o"),
             path("M0,0Q20,22 12,26Q2,22 0,4Z", dgrad(p.s, "#F6A65A", "#D9483B"), "o"),
             ellipse(0, 2, 4, 14, "#4A3226", None),
             line_path("M-2,-10q-6,-12 -10,-14M2,-10q6,-12 10,-14", "#4A3226", 2)]
    p.s.add(group(parts), (-38, -28, 38, 30))
    return p


def firefly():
    """A firefly's soft glow."""
    p = Prop("firefly", standing=False)
    parts = [circle(0, 0, 16, "#FFF1B8", None, ' opacity="0.5"'), circle(0, 0, 7, "#FFE39A", "t")]
    p.s.add(group(parts), (-18, -18, 18, 18))
    return p


def tulips(colour):
    """Three tulips of one colour at the bed's end; a tap changes their colour."""
    p = Prop("tulips")
    parts = []
    for x, h in ((-24, 96), (0, 112), (24, 90)):
        parts += [line_path("M%d,0Q%d,-%d %d,-%d" % (x, x - 4, h // 2, x, h), LEAF_DARK, 6),
                  path("M%d,-20Q%d,-60 %d,-70Q%d,-40 %d,-20Z" % (x, x - 22, x - 10, x - 4, x), dgrad(p.s, LEAF_LIGHT, LEAF), "t"),
                  path("M%d,-%dQ%d,-%d %d,-%dL%d,-%dL%d,-%dL%d,-%dQ%d,-%d %d,-%dZ" % (
                      x - 14, h, x - 16, h - 26, x, h - 28, x + 16, h - 26, x + 14, h, x + 6, h + 8, x, h - 4, x, h),
                      dgrad(p.s, lighten(colour, 0.35), colour), "o")]
    p.s.add(group(parts), (-44, -124, 44, 2))
    return p


def water_drop():
    """A drop of water, for the tap's running water."""
    p = Prop("water_drop", standing=False)
    p.s.add(path("M0,-14Q-10,0 -8,6Q-4,12 0,12Q4,12 8,6Q10,0 0,-14Z", "#8CCBEB", "t"), (-10, -16, 10, 14))
    return p

