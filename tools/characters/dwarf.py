"""The dwarf skeleton: seven dwarves built from numbered face parts, outfits as skins ("0".."6",
and "13".."16" that the track's dwarves wear), gloves, worn hats, beards and masks, and the default
expressions."""

import math

import accessories as acc
import bodies
import editor_items as ed
import expressions
import faces
import hair
import motions
from frames import DWARF as F
from paint import Pic
from rig import Rig

SKIN_COLORS = ["#FFCEB3", "#FFCEAF", "#FFDACD", "#FFD8C0", "#FBB7A5", "#FFCBA9", "#FFDCC7"]

# Face parts by dwarf number (the numbers are those of the rig's face table; None = none).
DWARVES = [
    {"eyes": {"shape": "bead", "r": 0.12, "iris": "#3A2A22"}, "glasses": True,
     "beard": ("long", "#F1EDE8"), "moustache": "#F1EDE8", "brows": {"color": "#E8E2DC", "bushy": True},
     "nose": {"kind": "round", "size": 1.3}, "mouth": None, "ears": 1.0,
     "hair": {"fringe": "bald", "color": "#F1EDE8"}},
    {"eyes": {"shape": "round", "r": 0.12, "iris": "#5B3A29"}, "beard": ("short", "#8A5632"),
     "brows": {"color": "#6A3A1E", "thick": 6, "arch": 0.04}, "nose": {"kind": "round", "size": 1.4},
     "mouth": {"kind": "beam", "w": 0.11}, "ears": 1.0, "hair": {"fringe": "tuft", "color": "#8A5632"}},
    {"eyes": {"shape": "sleepy", "r": 0.12, "iris": "#4A5A7A", "lid": "#F6C8B4"}, "beard": ("full", "#BDB6B0"),
     "brows": {"color": "#A8A09A", "arch": 0.02}, "nose": {"kind": "round", "size": 1.2},
     "mouth": {"kind": "small", "w": 0.1}, "ears": 1.2, "hair": {"fringe": "bald", "color": "#BDB6B0"}},
    {"eyes": {"shape": "round", "r": 0.13, "iris": "#3F8A5A", "lashes": 1}, "beard": ("short", "#D0763A"),
     "brows": {"color": "#B0582A", "arch": 0.05, "angle": 0.03}, "nose": {"kind": "button", "size": 1.3},
     "mouth": {"kind": "cat", "w": 0.08}, "ears": None, "blush": True,
     "hair": {"fringe": "curly", "sides": "jaw", "color": "#D0763A"}},
    {"eyes": {"shape": "wide", "r": 0.11, "iris": "#5B3A29"}, "beard": ("chin", "#3B2A2A"), "moustache": "#3B2A2A",
     "brows": {"color": "#3B2A2A", "bushy": True, "angle": -0.02}, "nose": {"kind": "round", "size": 1.6},
     "mouth": None, "ears": 1.0, "hair": {"fringe": "spiky", "color": "#3B2A2A"}},
    {"eyes": {"shape": "round", "r": 0.135, "iris": "#3C6FB0", "lashes": 0}, "beard": None,
     "brows": {"color": "#9A6A3A", "arch": 0.05, "thick": 5}, "nose": {"kind": "button", "size": 1.2},
     "mouth": {"kind": "tooth", "w": 0.11}, "ears": 1.35, "freckles": True,
     "hair": {"fringe": "bangs", "color": "#C8903E"}},
    {"eyes": {"shape": "almond", "r": 0.11, "iris": "#6A4A2A"}, "beard": ("full", "#7D6965"),
     "brows": {"color": "#4A3A38", "bushy": True, "angle": -0.045}, "nose": {"kind": "long", "size": 1.2},
     "mouth": {"kind": "smile", "w": 0.09}, "ears": 1.1, "hair": {"fringe": "side", "color": "#7D6965"}},
]

# Outfits by skin number: tunic, trim, trousers, boots, hat.
OUTFITS = [
    ("#D9483B", "#F4C95D", "#7A5A3E", "#5A3E2A", "#F4C95D"),
    ("#4F7A3A", "#F4C95D", "#8A6A48", "#4A3226", "#D9483B"),
    ("#3E63B6", "#F6E7C8", "#6A5444", "#5A3E2A", "#F19149"),
    ("#E9B949", "#7B4B94", "#5B5048", "#4A3226", "#7B4B94"),
    ("#7B4B94", "#B7D77A", "#7A5A3E", "#5A3E2A", "#4F7A3A"),
    ("#F19149", "#3E63B6", "#6A5444", "#4A3226", "#3E63B6"),
    ("#2F7F79", "#E2B07A", "#8A6A48", "#5A3E2A", "#9C6B3F"),
]
# The Sunday best of the four dwarves who start on the track, by skin number.
TRACK_OUTFITS = {
    13: ("#C24D7A", "#F6E7C8", "#5B5048", "#4A3226", "#F4C95D"),
    14: ("#3B8FC4", "#F4C95D", "#7A5A3E", "#5A3E2A", "#D9483B"),
    15: ("#8FB339", "#7B4B94", "#6A5444", "#4A3226", "#7B4B94"),
    16: ("#A0522D", "#B7D77A", "#5B5048", "#5A3E2A", "#2F7F79"),
}
GLOVES = ["#D9483B", "#3E63B6", "#F4C95D", "#4F7A3A", "#7B4B94", "#F4A6B8", "#C28A55"]


def build_bones(rig):
    f = F
    rig.bone("root", None, 0, 0, 0)
    rig.bone("bone", "root", 0, f.hip_y, 90)
    rig.bone("bone2", "bone", 0, f.hip_y + 0.05, 90, f.torso_top - f.hip_y)
    rig.bone("bone3", "bone2", 0, f.neck_y, 90, 1.1)
    rig.bone("bone4", "bone3", 0, f.head_cy - 0.12, 90)
    rig.bone("bone5", "bone4", 0, f.eye_y, 0)
    rig.bone("bone6", "bone4", 0, f.mouth_y - 0.02, 0)
    for side, chain in ((-1, ("bone9", "bone10", "bone11")), (1, ("bone12", "bone13", "bone14"))):
        sx, sy, deg = f.arm_at(side)
        ang = 270 + deg
        rig.bone(chain[0], "bone2", sx, sy, ang, f.arm_len)
        a = math.radians(ang)
        for name, parent, t in ((chain[1], chain[0], f.arm_len - 0.1), (chain[2], chain[1], f.arm_len)):
            rig.bone(name, parent, sx + t * math.cos(a), sy + t * math.sin(a), ang)
    for side, (leg, foot) in ((-1, ("bone15", "bone16")), (1, ("bone17", "bone18"))):
        lx, ly, _ = f.leg_at(side)
        rig.bone(leg, "bone", lx, ly, 270, f.leg_len)
        rig.bone(foot, leg, lx, ly - f.leg_len + 0.12, 270)
    for name, parent, bone in (("zuoshoumubiao", "bone2", "bone11"), ("youshoumubiao", "bone2", "bone14"),
                               ("zuotuimubiao", "bone", "bone16"), ("youtuimubiao", "bone", "bone18")):
        b = rig.by_name[bone]
        rig.bone(name, parent, b.wx, b.wy, 0)
    expressions.add_bones(rig, F, "dwarf")


def build_slots(rig):
    s = rig.slot
    s("yingzi", "root", "yingzi")
    for leg, foot, side in (("bone15", "bone16", "zuo"), ("bone17", "bone18", "you")):
        s(side + "tui1", leg, side + "tui1")
        s(side + "kuzi", leg, side + "kuzi")
        s(side + "xie", foot, side + "xie")
    s("shenti", "bone2", "shenti")
    s("yifu", "bone2", "yifu")
    for arm, hand, side in (("bone9", "bone11", "zuo"), ("bone12", "bone14", "you")):
        s(side + "shou", arm, side + "shou")
        s(side + "xiuzi", arm, side + "xiuzi")
        s(side + "shoutao1", hand)
    s("erduo1", "bone3")
    s("tou", "bone3")
    s("biaoqing10", "bone4")
    s("yanjing1", "bone5")
    s("biyan", "bone5")
    s("zui13", "bone6")
    s("chidongxi", "bone6")
    for i in range(1, 5):
        s("huzi%d" % i, "bone4")
    s("mianmo1", "bone4")
    s("toufa10", "bone3")
    s("maozi", "bone3", "maozi")
    s("toutao1", "bone3")
    s("maozi30", "bone3")
    expressions.add_slots(rig, "dwarf")


def face_decor(f, d, n):
    """A dwarf's face decoration (slot "biaoqing10"): beard, moustache, cheeks, nose and brows."""
    pic = Pic("biaoqing%d" % n)
    if d.get("beard"):
        kind, col = d["beard"]
        b = acc.beard(f, kind, col)
        pic.add(b)
    if d.get("moustache"):
        m = acc.beard(f, "moustache", d["moustache"])
        pic.add(m)
    cheeks = faces.cheeks_blush(f, "#FF7C86", 0.75 if d.get("blush") else 0.5)
    pic.add(cheeks)
    if d.get("freckles"):
        for side in (-1, 1):
            for dx, dy in ((-0.05, 0.03), (0.03, 0.05), (0.06, -0.02)):
                pic.circle(side * f.cheek_dx + dx, f.cheek_y + 0.06 + dy, 0.013, "#B0704E", outline=False)
    pic.add(faces.nose(f, d["nose"]))
    pic.add(faces.brows(f, d["brows"]))
    if d.get("glasses"):
        pic.add(acc.glasses(f, "small", "#C9A24A"))
    return pic


def ears(f, scale, color):
    pic = Pic("ears")
    fill = pic.soft(color, faces.lighten_hex(color, 0.4), bodies.shade_of(color, 0.15))
    for side in (-1, 1):
        ex = side * (f.head_rx - 0.02)
        pic.shape([(ex - side * 0.04, f.ear_y + 0.12 * scale), (ex + side * 0.1 * scale, f.ear_y + 0.17 * scale),
                   (ex + side * 0.16 * scale, f.ear_y + 0.02), (ex + side * 0.08 * scale, f.ear_y - 0.13 * scale),
                   (ex - side * 0.04, f.ear_y - 0.1 * scale)], fill, tension=0.9)
        pic.line([(ex + side * 0.03, f.ear_y + 0.08 * scale), (ex + side * 0.09 * scale, f.ear_y),
                  (ex + side * 0.04, f.ear_y - 0.07 * scale)], "#C9826E", 2.5)
    return pic


def add_parts(rig):
    f = F
    rig.attach("default", "yingzi", "yingzi", "body", bodies.shadow())
    rig.attach("default", "shenti", "shenti", "body", bodies.torso_skin(f))
    rig.attach("default", "tou", "tou", "body", faces.head(f, {"jaw": 0.35, "width": 1.0, "cheeks": 0.2}, blush=False,
                                                           ears_on=False))
    for side, pre in ((-1, "zuo"), (1, "you")):
        rig.attach("default", pre + "shou", pre + "shou", "body", bodies.arm_skin(f, side), f.arm_at(side))
        rig.attach("default", pre + "tui1", pre + "tui1", "body", bodies.leg_skin(f, side), f.leg_at(side))
        for n, col in enumerate(GLOVES, 1):
            rig.attach("default", pre + "shoutao1", pre + "shoutao%d" % n, "gloves", bodies.glove(f, side, col), f.arm_at(side))
    for i, d in enumerate(DWARVES):
        n = 10 + i
        rig.attach("default", "yanjing1", "yanjing%d" % n, "faces", faces.eye_full(f, d["eyes"]))
        rig.attach("default", "biaoqing10", "biaoqing%d" % n, "faces", face_decor(f, d, n))
        if d["mouth"]:
            rig.attach("default", "zui13", "zui%d" % n, "faces", faces.mouth(f, d["mouth"]))
        if d["ears"]:
            rig.attach("default", "erduo1", "erduo%d" % n, "faces", ears(f, d["ears"], SKIN_COLORS[i]))
        rig.attach("default", "toufa10", "toufa%d" % n, "faces", hair.front(f, dict(d["hair"], sides=d["hair"].get("sides", "ear"))))
    rig.attach("default", "biyan", "biyan12", "faces", faces.eyes_closed(f, {"r": 0.12}))
    for n, draw in enumerate(ed.HATS[:4], 1):
        rig.attach("default", "maozi30", "maozi%d" % n, "hats", draw(f))
    for name, draw in ed.ROOM_HATS.items():
        rig.attach("default", "maozi30", name, "hats", draw(f))
    for i, (kind, col) in enumerate((("short", "#7A4A2E"), ("curly_moustache", "#3B2A2A"), ("chin", "#B8572E"),
                                     ("long", "#F1EDE8")), 1):
        rig.attach("default", "huzi%d" % i, "huzi%d" % i, "props", acc.beard(f, kind, col))
    rig.attach("default", "mianmo1", "mianmo1", "props", acc.facial(f))
    rig.attach("default", "toutao1", "toutao1", "props", acc.head_cover(f))


def add_outfits(rig):
    f = F
    for n, (tunic, trim, trousers, boots, hat) in list(enumerate(OUTFITS)) + list(TRACK_OUTFITS.items()):
        skin = str(n)
        top = bodies.top(f, {"style": "tunic", "color": tunic, "belt": "#6A4A2E", "second": trim})
        top.add(_tunic_trim(f, trim))
        rig.attach(skin, "yifu", "yifu", "outfits", top, file_name="yifu%d" % n)
        for side, pre in ((-1, "zuo"), (1, "you")):
            rig.attach(skin, pre + "xiuzi", pre + "xiuzi", "outfits",
                       bodies.sleeve(f, side, {"length": "long", "color": tunic, "cuff": trim}), f.arm_at(side),
                       file_name="%sxiuzi%d" % (pre, n))
            rig.attach(skin, pre + "kuzi", pre + "kuzi", "outfits", bodies.trouser(f, side, {"color": trousers}),
                       f.leg_at(side), file_name="%skuzi%d" % (pre, n))
            rig.attach(skin, pre + "xie", pre + "xie", "outfits", bodies.shoe(f, side, {"color": boots, "kind": "boot"}),
                       f.leg_at(side), file_name="%sxie%d" % (pre, n))
        rig.attach(skin, "maozi", "maozi", "outfits", acc.hat(f, "pointy", hat, "#F6E7C8", lift=0.0), file_name="maozi%d" % n)


def _tunic_trim(f, trim):
    pic = Pic("trim")
    wb = f.torso_wb / 2 + 0.03
    y = f.torso_bottom - 0.12
    pic.line([(-wb - 0.06, y + 0.03), (0, y - 0.02), (wb + 0.06, y + 0.03)], trim, 7)
    return pic


def build(pictures):
    rig = Rig(pictures)
    build_bones(rig)
    build_slots(rig)
    add_parts(rig)
    add_outfits(rig)
    expressions.add_pieces(rig, F, "dwarf")
    expressions.add_open_mouth(rig, F, "dwarf")
    arms = {-1: ("bone9", "bone11", "zuoshoumubiao"), 1: ("bone12", "bone14", "youshoumubiao")}
    legs = {-1: ("bone15", "bone16", "zuotuimubiao"), 1: ("bone17", "bone18", "youtuimubiao")}
    for name, bone, target in (("zuoshoukongzhi", "bone9", "zuoshoumubiao"), ("youshoukongzhi", "bone12", "youshoumubiao"),
                               ("zuotuikongzhi", "bone15", "zuotuimubiao"), ("youtuikongzhi", "bone17", "youtuimubiao")):
        rig.ik_one(name, bone, target)
    motions.add(rig, F, arms, legs, "bone5", "bone6")
    expressions.add_animations(rig, F, "dwarf")
    return rig
