"""Expressions: the face pieces each expression shows, the bones that move them and the looping
animations on the expression track. Shared by the human and the dwarf rig.

Expressions (each readable at a glance):
  jinbi        star-struck: golden star eyes, a big smile, twinkling sparkles
  shangxin     sad: shut crying eyes, a frown, tears running down
  daizhi       stunned: blank round eyes, a flat wobbly mouth, little zaps around the head
  hongyaowan1  in love: heart eyes, a sweet smile, hearts floating up
  hongyaowan2  too hot: squeezed eyes, a red face, a panting mouth, sweat flying off
  biezui       about to cry: big wet eyes, a trembling pout, worried sweat drops
  xuanyun      dizzy: spinning spiral eyes, a wavy mouth, stars circling the head
  paopao       blowing a bubble: round lips and a pink bubble that grows and pops

The expression panel's faces (human only, one per button):
  xiao         smiling: happy closed eyes, a laughing open mouth, rosy cheeks
  xingxingyan  star eyes: big shining star eyes, a "wow" mouth, twinkles popping around them
  chan         yummy, drooling: big longing eyes, the tongue out at one corner, drool at the other
  jingkong     frightened: wide eyes with tiny pupils, a shaking scream, blue lines, cold sweat
  ku           crying loudly: eyes squeezed shut, a wailing mouth, streams and splashes of tears
  shengqi      angry: glaring eyes under slanted brows, clenched teeth, a red face, a popping
               vein and steam puffing out
  nanshou      unwell: droopy tired eyes, a queasy wavy mouth, a green face, a sweat drop
"""

import math

import accessories as acc
import faces
from paint import OUT, Pic, lighten, mix

TEAR = "#8FD3F4"
TEETH_LINE = "#B09A90"
HEART = "#F0566E"
STAR = "#F6C945"


def _fx_bones(f):
    """Expression bones (world rotation 0, so their keys read in world directions)."""
    top = f.head_cy + f.head_ry
    rx, ry = f.head_rx, f.head_ry
    b = {
        "fx_yan": (0, f.eye_y), "fx_yanz": (-f.eye_dx, f.eye_y), "fx_yany": (f.eye_dx, f.eye_y),
        "fx_zui": (0, f.mouth_y), "fx_mian": (0, f.head_cy - 0.12), "fx_quan": (0, top + 0.12),
        "fx_pao": (0.16, f.mouth_y - 0.02),
    }
    for i, a in enumerate((150, 112, 68, 30, 196, -16), 1):
        b["fx_xing%d" % i] = (rx * 1.12 * math.cos(math.radians(a)), f.head_cy + ry * 1.1 * math.sin(math.radians(a)))
    for i in range(8):
        side = -1 if i < 4 else 1
        k = i % 4
        b["fx_lei%d" % (i + 1)] = (side * (f.eye_dx + 0.03), f.eye_y - 0.12 - k * 0.11)
    for i, a in enumerate((160, 125, 90, 55, 20), 1):
        b["fx_bili%d" % i] = (rx * 1.15 * math.cos(math.radians(a)), f.head_cy + ry * 1.05 * math.sin(math.radians(a)))
    for i, (x, y) in enumerate(((0.55, 0.55), (0.8, 0.25), (-0.7, 0.45)), 1):
        b["fx_xin%d" % i] = (rx * x * 1.1, f.head_cy + ry * y * 1.3)
    for i, a in enumerate((150, 120, 60, 30, 175, 5), 1):
        b["fx_han%d" % i] = (rx * 1.02 * math.cos(math.radians(a)), f.head_cy + ry * 0.95 * math.sin(math.radians(a)))
    return b


def _panel_bones(f):
    """The bones of the panel's faces that no other expression has."""
    y, dx, my = f.eye_y, f.eye_dx, f.mouth_y
    b = {"fx_kou": (-0.115, my - 0.005), "fx_e": (0, f.brow_y + 0.15), "fx_nu": (0.34, f.brow_y + 0.19)}
    for i, side in enumerate((-1, 1), 1):
        b["fx_nie%d" % i] = (side * 0.54, y + 0.16)
        b["fx_liu%d" % i] = (side * dx, y - 0.075)
        b["fx_qi%d" % i] = (side * (f.head_rx + 0.06), f.ear_y + 0.24)
    for i, (x, yy) in enumerate(((-0.48, y + 0.18), (0.49, y + 0.16), (-0.02, y + 0.16), (0.45, y - 0.17)), 1):
        b["fx_shan%d" % i] = (x, yy)
    for i, (side, oy) in enumerate(((-1, 0.02), (-1, -0.07), (1, 0.02), (1, -0.07)), 1):
        b["fx_fei%d" % i] = (side * (dx + 0.15), y + oy)
    return b


def add_bones(rig, f, kind):
    bones = dict(_fx_bones(f))
    if kind == "human":
        bones.update(_panel_bones(f))
    for name, (x, y) in bones.items():
        rig.bone(name, "bone4", x, y, 0)


# --- what goes where --------------------------------------------------------------------------------
# attachment name -> (bone, picture key)

def _atts():
    a = {
        "jinbiyan": ("fx_yan", "stars2"), "jinbiyany-1": ("fx_yany", "star_r"), "jinbiyanz-1": ("fx_yanz", "star_l"),
        "jinbizui": ("fx_zui", "bigsmile"),
        "shangxinzui": ("fx_zui", "frown"), "shangxinyanjing": ("fx_yan", "cry2"),
        "shangxinyanjingy-1": ("fx_yany", "cry_r"), "shangxinyanjingz-1": ("fx_yanz", "cry_l"),
        "muguangdaizhizui": ("fx_zui", "flatwobble"), "muguangdaizhiyanqiu": ("fx_yan", "blank2"),
        "muguangdaizhiyanqiu-1": ("fx_yanz", "blank_l"), "muguangdaizhiyanqiu1-1": ("fx_yany", "blank_r"),
        "hongyaowanyanjing": ("fx_yan", "hearts2"), "hongyaowanyanjingy-1": ("fx_yany", "heart_r"),
        "hongyaowanyanjingz-1": ("fx_yanz", "heart_l"), "hongyaowanzui": ("fx_zui", "sweetsmile"),
        "hongyaowan": ("fx_mian", "hotface"), "hongyaowany2-1": ("fx_yany", "squeeze_r"),
        "hongyaowanz2-1": ("fx_yanz", "squeeze_l"), "hongyaowanzui2-1": ("fx_mian", "hotmouth"),
        "biezui": ("fx_zui", "pout"), "biezuiyanlei": ("fx_yan", "welling2"), "biezuiyanleiy-1": ("fx_yany", "welling_r"),
        "biezuiyanleiz-1": ("fx_yanz", "welling_l"), "biezuiyanjing": ("fx_yan", "wet2"),
        "biezuiyanjingy-1": ("fx_yany", "wet_r"), "biezuiyanjingz-1": ("fx_yanz", "wet_l"),
        "xuanyun": ("fx_quan", "ring"), "xuanyunyanjing": ("fx_yanz", "spiral_l"), "xuanyunyanjing1": ("fx_yany", "spiral_r"),
        "xuanyunzui": ("fx_zui", "wavy"), "paopao": ("fx_pao", "bubble"), "paopaozui": ("fx_zui", "blow"),
    }
    for i in range(1, 7):
        a["jinbixingxing%d" % i] = ("fx_xing%d" % i, "sparkle%d" % i)
        a["hongyaowanhan%d" % i] = ("fx_han%d" % i, "sweat%d" % i)
        a["biezuihan%d" % i] = ("fx_han%d" % i, "drop%d" % i)
    for i in range(1, 9):
        a["shangxin%d" % i] = ("fx_lei%d" % i, "tear%d" % i)
    for i in range(1, 6):
        a["bili%d" % i] = ("fx_bili%d" % i, "zap%d" % i)
    for i in range(1, 4):
        a["hongyaowan%d" % i] = ("fx_xin%d" % i, "heart%d" % i)
    return a


# The panel's faces: animation stem, eye picture (drawn as both eyes, or as a left "_l" and a
# right "_r" piece for the skin 6 and 16 variants), mouth picture, and the pieces every skin shows
# as (attachment, bone, picture).
PANEL = {
    "xiao": ("Xiao", "happy", "laugh", [("xiaolian", "fx_mian", "rosy")]),
    "xingxingyan": ("XingXingYan", "bigstar", "wow",
                    [("xingxingyanguang%d" % i, "fx_shan%d" % i, "twinkle%d" % i) for i in range(1, 5)]),
    "chan": ("Chan", "yearn", "lick", [("chankoushui", "fx_kou", "drool")]),
    "jingkong": ("JingKong", "scared", "scream",
                 [("jingkongxian", "fx_e", "fearlines"), ("jingkonghan1", "fx_nie1", "coldsweat1"),
                  ("jingkonghan2", "fx_nie2", "coldsweat2")]),
    "ku": ("Ku", "shut", "wail",
           [("kulei1", "fx_liu1", "stream_l"), ("kulei2", "fx_liu2", "stream_r")] +
           [("kulei%d" % (i + 2), "fx_fei%d" % i, "spray%d" % i) for i in range(1, 5)]),
    "shengqi": ("ShengQi", "glare", "grit",
                [("shengqilian", "fx_mian", "redface"), ("shengqijin", "fx_nu", "vein"),
                 ("shengqiqi1", "fx_qi1", "steam_l"), ("shengqiqi2", "fx_qi2", "steam_r")]),
    "nanshou": ("NanShou", "droopy", "queasy",
                [("nanshoulian", "fx_e", "greenface"), ("nanshouhan", "fx_nie2", "sicksweat")]),
}


def _panel_atts():
    a = {}
    for name, (_, eyes, mouth, extra) in PANEL.items():
        a[name + "yanjing"] = ("fx_yan", eyes + "2")
        a[name + "yanjingz-1"] = ("fx_yanz", eyes + "_l")
        a[name + "yanjingy-1"] = ("fx_yany", eyes + "_r")
        a[name + "zui"] = ("fx_zui", mouth)
        for att, bone, key in extra:
            a[att] = (bone, key)
    return a


ATTS = dict(_atts(), **_panel_atts())


def _rng(a, b):
    return list(range(a, b + 1))


def _pairs(slots, atts):
    return list(zip(slots, atts))


def human_table():
    """(expression, animation per variant, [(slot, attachment)] per variant) in table order."""
    d, s16, s6, all_ = {}, {}, {}, {}
    n = lambda p, r: [p + str(i) for i in r]  # noqa: E731
    d["jinbi"] = [("jinbiyan2", "jinbiyan"), ("jinbizui2", "jinbizui")]
    s16["jinbi"] = [("jinbiyany-2", "jinbiyany-1"), ("jinbiyanz-2", "jinbiyanz-1"), ("jinbizui3", "jinbizui")]
    s6["jinbi"] = [("jinbiyany-1", "jinbiyany-1"), ("jinbiyanz-1", "jinbiyanz-1"), ("jinbizui", "jinbizui")]
    all_["jinbi"] = _pairs(n("jinbixingxing", _rng(7, 12)), n("jinbixingxing", _rng(1, 6)))
    d["shangxin"] = [(x, x) for x in n("shangxin", _rng(1, 8)) + ["shangxinzui", "shangxinyanjing"]]
    s16["shangxin"] = _pairs(n("shangxin", _rng(17, 24)), n("shangxin", _rng(1, 8))) + [
        ("shangxinyanjingy-2", "shangxinyanjingy-1"), ("shangxinyanjingz-2", "shangxinyanjingz-1"), ("shangxinzui3", "shangxinzui")]
    s6["shangxin"] = _pairs(n("shangxin", _rng(9, 16)), n("shangxin", _rng(1, 8))) + [
        ("shangxinyanjingy-1", "shangxinyanjingy-1"), ("shangxinyanjingz-1", "shangxinyanjingz-1"), ("shangxinzui2", "shangxinzui")]
    d["daizhi"] = [("muguangdaizhizui", "muguangdaizhizui"), ("muguangdaizhiyanqiu", "muguangdaizhiyanqiu")]
    s16["daizhi"] = [("muguangdaizhiyanqiu-2", "muguangdaizhiyanqiu-1"), ("muguangdaizhiyanqiu1-2", "muguangdaizhiyanqiu1-1"),
                     ("muguangdaizhizui", "muguangdaizhizui")]
    s6["daizhi"] = [("muguangdaizhiyanqiu-1", "muguangdaizhiyanqiu-1"), ("muguangdaizhiyanqiu1-1", "muguangdaizhiyanqiu1-1"),
                    ("muguangdaizhizui2", "muguangdaizhizui")]
    all_["daizhi"] = [(x, x) for x in n("bili", _rng(1, 5))]
    d["hongyaowan1"] = [(x, x) for x in ["hongyaowanyanjing"] + n("hongyaowan", _rng(1, 3)) + ["hongyaowanzui"]]
    s16["hongyaowan1"] = _pairs(n("hongyaowan", _rng(7, 9)), n("hongyaowan", _rng(1, 3))) + [
        ("hongyaowanyanjingy-2", "hongyaowanyanjingy-1"), ("hongyaowanyanjingz-2", "hongyaowanyanjingz-1"),
        ("hongyaowanzui3", "hongyaowanzui")]
    s6["hongyaowan1"] = _pairs(n("hongyaowan", _rng(4, 6)), n("hongyaowan", _rng(1, 3))) + [
        ("hongyaowanyanjingy-1", "hongyaowanyanjingy-1"), ("hongyaowanyanjingz-1", "hongyaowanyanjingz-1"),
        ("hongyaowanzui2", "hongyaowanzui")]
    d["hongyaowan2"] = [(x, x) for x in n("hongyaowanhan", _rng(1, 6)) + ["hongyaowan"]]
    s16["hongyaowan2"] = _pairs(n("hongyaowanhan", _rng(13, 18)), n("hongyaowanhan", _rng(1, 6))) + [
        ("hongyaowany2-1", "hongyaowany2-1"), ("hongyaowanz2-2", "hongyaowanz2-1"), ("hongyaowanzui2-2", "hongyaowanzui2-1")]
    s6["hongyaowan2"] = _pairs(n("hongyaowanhan", _rng(7, 12)), n("hongyaowanhan", _rng(1, 6))) + [
        ("hongyaowanzui2-1", "hongyaowanzui2-1"), ("hongyaowan2-1", "hongyaowany2-1"), ("hongyaowanz2-1", "hongyaowanz2-1")]
    d["biezui"] = [(x, x) for x in ["biezui"] + n("biezuihan", _rng(1, 5)) + ["biezuiyanlei", "biezuiyanjing"]]
    s16["biezui"] = [("biezui3", "biezui")] + _pairs(n("biezuihan", _rng(13, 18)), n("biezuihan", _rng(1, 6))) + [
        ("biezuiyanjingy-2", "biezuiyanjingy-1"), ("biezuiyanjingz-2", "biezuiyanjingz-1"),
        ("biezuiyanleiy-2", "biezuiyanleiy-1"), ("biezuiyanleiz-2", "biezuiyanleiz-1")]
    s6["biezui"] = [("biezui2", "biezui")] + _pairs(n("biezuihan", _rng(7, 12)), n("biezuihan", _rng(1, 6))) + [
        (x, x) for x in ("biezuiyanjingy-1", "biezuiyanjingz-1", "biezuiyanleiy-1", "biezuiyanleiz-1")]
    d["xuanyun"] = [(x, x) for x in ("xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui")]
    s16["xuanyun"] = [("xuanyun3", "xuanyun"), ("xuanyunyanjing4", "xuanyunyanjing"), ("xuanyunyanjing5", "xuanyunyanjing1"),
                      ("xuanyunzui3", "xuanyunzui")]
    s6["xuanyun"] = [("xuanyunzui2", "xuanyunzui"), ("xuanyunyanjing3", "xuanyunyanjing1"), ("xuanyunyanjing2", "xuanyunyanjing"),
                     ("xuanyun2", "xuanyun")]
    d["paopao"] = [("paopao", "paopao"), ("paopaozui", "paopaozui")]
    s16["paopao"] = list(d["paopao"])
    s6["paopao"] = [("paopao2", "paopao"), ("paopaozui2", "paopaozui")]
    for x, (_, _, _, extra) in PANEL.items():
        d[x] = [(x + "yanjing", x + "yanjing"), (x + "zui", x + "zui")]
        s16[x] = [(x + "yanjingy-2", x + "yanjingy-1"), (x + "yanjingz-2", x + "yanjingz-1"), (x + "zui3", x + "zui")]
        s6[x] = [(x + "yanjingy-1", x + "yanjingy-1"), (x + "yanjingz-1", x + "yanjingz-1"), (x + "zui2", x + "zui")]
        all_[x] = [(att, att) for att, _, _ in extra]
    return d, s16, s6, all_


ANIMS = {
    "jinbi": ("JinBi", "JinBi", "JinBi"), "shangxin": ("ShangXin", "ShangXinShiWei", "ShangXinLieRen"),
    "daizhi": ("DaiZhi", "DaiZhi", "DaiZhi"), "hongyaowan1": ("HongYaoWan1", "HongYaoWanShiWei", "HongYaoWanLieRen"),
    "hongyaowan2": ("HongYaoWan2", "HongYaoWan2ShiWei", "HongYaoWan2LieRen"),
    "biezui": ("BieZui", "BieZuiShiWei", "BieZuiLieRen"), "xuanyun": ("XuanYun", "XuanYunShiWei", "XuanYunLieRen"),
    "paopao": ("Paopao", "Paopao", "PaoPaoLieRen"),
}
ANIMS.update({name: (stem, stem + "ShiWei", stem + "LieRen") for name, (stem, _, _, _) in PANEL.items()})

# The default variant's slot controls that hold no table piece of their own.
HUMAN_CONTROL_SLOTS = ["yanqiu1", "biaoqing1", "zui1", "chidongxi"]


def _human_slots():
    d, s16, s6, all_ = human_table()
    order = []
    seen = set()
    for table in (d, all_, s16, s6):
        for expr in ANIMS:
            for slot, att in table.get(expr, []):
                if slot not in seen:
                    seen.add(slot)
                    order.append((slot, att))
    return order


def dwarf_slots():
    order = []
    for expr in ("jinbi", "shangxin", "daizhi", "hongyaowan1", "hongyaowan2", "biezui", "xuanyun", "paopao"):
        for name in DWARF_TABLE[expr]:
            order.append((name, name))
    return order


DWARF_TABLE = {
    "jinbi": ["jinbixingxing%d" % i for i in range(1, 7)] + ["jinbiyan", "jinbizui"],
    "shangxin": ["shangxin%d" % i for i in range(1, 9)] + ["shangxinzui", "shangxinyanjing"],
    "daizhi": ["bili%d" % i for i in range(1, 6)] + ["muguangdaizhizui", "muguangdaizhiyanqiu"],
    "hongyaowan1": ["hongyaowanyanjing", "hongyaowan1", "hongyaowan2", "hongyaowan3", "hongyaowanzui"],
    "hongyaowan2": ["hongyaowanhan%d" % i for i in range(1, 7)] + ["hongyaowan"],
    "biezui": ["biezui"] + ["biezuihan%d" % i for i in range(1, 6)] + ["biezuiyanlei", "biezuiyanjing"],
    "xuanyun": ["xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui"],
    "paopao": ["paopao", "paopaozui"],
}


def add_slots(rig, kind):
    order = _human_slots() if kind == "human" else dwarf_slots()
    for slot, att in order:
        if slot in rig.slot_bone:
            continue
        rig.slot(slot, ATTS[att][0])


def add_pieces(rig, f, kind):
    order = _human_slots() if kind == "human" else dwarf_slots()
    pics = {}
    for slot, att in order:
        bone, key = ATTS[att]
        if key not in pics:
            pics[key] = draw(f, key)
        rig.attach("default", slot, att, "expressions", pics[key], file_name=att)


def add_open_mouth(rig, f, kind):
    pic = faces.open_mouth(f)
    rig.attach("default", "chidongxi", "chidongxi", "mouths", pic)
    if kind == "human":
        rig.attach("default", "zui21", "chidongxi", "mouths", pic)


# --- pictures --------------------------------------------------------------------------------------

def _star_eye(pic, f, side):
    acc._star(pic, side * f.eye_dx, f.eye_y, 0.15, STAR, width=4)
    pic.circle(side * f.eye_dx - 0.04, f.eye_y + 0.04, 0.025, "#FFFFFF", outline=False)


def _drop(pic, x, y, s=1.0, color=TEAR, angle=0.0):
    pts = [(0, 0.09), (0.045, 0.0), (0.045, -0.035), (0, -0.06), (-0.045, -0.035), (-0.045, 0.0)]
    a = math.radians(angle)
    pts = [(x + s * (px * math.cos(a) - py * math.sin(a)), y + s * (px * math.sin(a) + py * math.cos(a))) for px, py in pts]
    pic.shape(pts, pic.soft(color, "#FFFFFF", mix(color, "#3A6A9A", 0.2)), width=3, tension=0.7)
    pic.circle(x - 0.013 * s, y - 0.01 * s, 0.012 * s, "#FFFFFF", outline=False)


def _heart(pic, cx, cy, r, color=HEART, width=3.5):
    pts = [(cx, cy - r), (cx - r * 0.95, cy + r * 0.05), (cx - r * 0.85, cy + r * 0.65), (cx - r * 0.4, cy + r * 0.8),
           (cx, cy + r * 0.45), (cx + r * 0.4, cy + r * 0.8), (cx + r * 0.85, cy + r * 0.65), (cx + r * 0.95, cy + r * 0.05)]
    pic.shape(pts, pic.soft(color, lighten(color, 0.45), mix(color, "#7A2030", 0.25)), width=width, tension=0.75)
    pic.ellipse(cx - r * 0.45, cy + r * 0.42, r * 0.18, r * 0.1, "#FFFFFF", outline=False, opacity=0.8, rot=30)


def _spiral(pic, cx, cy, r, turns=2.5):
    pts = []
    steps = int(turns * 12)
    for i in range(steps + 1):
        t = i / steps
        a = 2 * math.pi * turns * t
        rr = r * (0.12 + 0.88 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pic.circle(cx, cy, r * 1.08, "#FFFFFF", width=3.5)
    pic.line(pts, OUT, 4)


# --- the panel's faces: one picture function per eye kind (one eye, side -1 left / +1 right) ---

def _happy_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    pic.line([(cx - 0.12, y - 0.035), (cx - 0.06, y + 0.045), (cx, y + 0.065), (cx + 0.06, y + 0.045), (cx + 0.12, y - 0.035)],
             OUT, 6)


def _big_star_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    for k in range(5):  # short rays between the star's points
        c, sn = math.cos(math.radians(126 + 72 * k)), math.sin(math.radians(126 + 72 * k))
        pic.line([(cx + 0.15 * c, y + 0.15 * sn), (cx + 0.21 * c, y + 0.21 * sn)], "#FFB830", 4, smooth=False)
    acc._star(pic, cx, y, 0.19, "#FFD23F", width=4.5)
    acc._star(pic, cx, y + 0.005, 0.085, "#FFF6C8", width=0.01)
    pic.circle(cx - 0.05, y + 0.06, 0.03, "#FFFFFF", outline=False)


def _yearn_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    pic.ellipse(cx, y, 0.14, 0.155, "#FFFFFF", width=4)
    pic.ellipse(cx + side * 0.01, y + 0.025, 0.105, 0.115, pic.glow("#6B4632", "#2B1B14"), width=2.5, stroke="#2E1E16")
    pic.circle(cx - 0.035, y + 0.07, 0.042, "#FFFFFF", outline=False)
    pic.circle(cx + 0.045, y - 0.015, 0.022, "#FFFFFF", outline=False)
    pic.circle(cx - 0.05, y - 0.03, 0.012, "#FFFFFF", outline=False, opacity=0.9)


def _scared_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    pic.ellipse(cx, y + 0.01, 0.135, 0.165, "#FFFFFF", width=4.5)
    pic.circle(cx, y - 0.005, 0.032, "#2B1B14", outline=False)
    pic.circle(cx - 0.01, y + 0.005, 0.009, "#FFFFFF", outline=False)
    # brows lifted at the inner end
    pic.line([(cx + side * 0.13, y + 0.2), (cx - side * 0.1, y + 0.25)], OUT, 5.5)


def _shut_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    pic.line([(cx - side * 0.13, y + 0.05), (cx + side * 0.02, y + 0.0), (cx + side * 0.13, y - 0.02)], OUT, 6, smooth=False)
    pic.line([(cx - side * 0.13, y - 0.05), (cx + side * 0.02, y - 0.01)], OUT, 5, smooth=False)


def _glare_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    outer, inner = cx + side * 0.13, cx - side * 0.12
    pic.shape([(outer, y + 0.055), (inner, y - 0.005), (cx - side * 0.09, y - 0.07), (cx, y - 0.1),
               (cx + side * 0.1, y - 0.065)], "#FFFFFF", width=4, tension=0.55)
    pic.circle(cx - side * 0.015, y - 0.045, 0.042, "#2B1B14", outline=False)
    pic.circle(cx - side * 0.03, y - 0.03, 0.011, "#FFFFFF", outline=False)
    # thick brows slanting down to the nose
    pic.shape([(outer + side * 0.02, y + 0.27), (inner - side * 0.01, y + 0.09), (inner + side * 0.01, y + 0.15),
               (outer + side * 0.03, y + 0.33)], "#4A3226", width=3, smooth=False)


def _droopy_eye(pic, f, side):
    cx, y = side * f.eye_dx, f.eye_y
    # only the lower half of the eye shows under the lid
    pts = [(cx - 0.12, y + 0.0)] + [(cx + 0.12 * math.cos(math.radians(a)), y + 0.1 * math.sin(math.radians(a)))
                                    for a in (200, 240, 270, 300, 340)] + [(cx + 0.12, y + 0.0)]
    pic.shape(pts, "#FFFFFF", width=3.5, tension=0.8)
    pic.circle(cx, y - 0.04, 0.045, "#4A3226", outline=False)
    # a heavy lid, lower at the outer corner
    pic.line([(cx - side * 0.13, y + 0.015), (cx + side * 0.13, y - 0.02)], OUT, 6, smooth=False)
    pic.line([(cx - 0.08, y - 0.145), (cx, y - 0.165), (cx + 0.08, y - 0.145)], "#9C86B8", 3.5)


PANEL_EYES = {"happy": _happy_eye, "bigstar": _big_star_eye, "yearn": _yearn_eye, "scared": _scared_eye,
              "shut": _shut_eye, "glare": _glare_eye, "droopy": _droopy_eye}


def _open_mouth(pic, pts, my, tongue=None, teeth=None):
    pic.shape(pts, faces.MOUTH_IN, width=4)
    if tongue:
        tx, ty, trx, try_ = tongue
        pic.ellipse(tx, my + ty, trx, try_, faces.TONGUE, outline=False)
    if teeth:
        pic.shape(teeth, "#FFFFFF", outline=False, smooth=False)


def _tear_stream(pic, f, side):
    x, y = _panel_bones(f)["fx_liu%d" % (1 if side < 0 else 2)]
    pts = [(x - 0.035, y), (x + 0.035, y), (x + 0.045 + side * 0.01, y - 0.14), (x + 0.04 + side * 0.02, y - 0.26),
           (x + 0.06 + side * 0.02, y - 0.33), (x + side * 0.02, y - 0.37), (x - 0.05 + side * 0.02, y - 0.33),
           (x - 0.035 + side * 0.02, y - 0.26), (x - 0.045 + side * 0.01, y - 0.14)]
    pic.shape(pts, pic.soft(TEAR, "#E6F6FF", "#6FB6E6", angle="v"), width=3, stroke="#3E7FB0", tension=0.6)
    pic.line([(x - 0.012, y - 0.03), (x - 0.015 + side * 0.01, y - 0.2)], "#FFFFFF", 3, opacity=0.85)


def _steam(pic, f, side):
    x, y = _panel_bones(f)["fx_qi%d" % (1 if side < 0 else 2)]
    for ox, oy, r in ((0, 0, 0.075), (side * 0.08, 0.06, 0.06), (side * 0.02, 0.1, 0.05), (side * 0.13, 0.13, 0.045)):
        pic.circle(x + ox, y + oy, r, pic.soft("#FFFFFF", "#FFFFFF", "#DCE3EA"), width=3, stroke="#8D97A3")


def _vein(pic, f):
    """The popping anger mark: four brackets around a point, each bulging away from it."""
    x, y = _panel_bones(f)["fx_nu"]
    arm = [(0.03, 0.085), (0.04, 0.04), (0.085, 0.03)]
    for k in range(4):
        c, sn = math.cos(math.radians(90 * k)), math.sin(math.radians(90 * k))
        pts = [(x + px * c - py * sn, y + px * sn + py * c) for px, py in arm]
        pic.line(pts, "#FFFFFF", 11)
        pic.line(pts, "#E53935", 6)


def _draw_panel(pic, f, key):
    """Draws one of the panel faces' pictures; False when `key` is none of them."""
    y, dx, my = f.eye_y, f.eye_dx, f.mouth_y
    bones = _panel_bones(f)
    for kind, eye in PANEL_EYES.items():
        if key in (kind + "2", kind + "_l", kind + "_r"):
            for side in {"2": (-1, 1), "l": (-1,), "r": (1,)}[key[-1]]:
                eye(pic, f, side)
            return True
    if key == "laugh":
        _open_mouth(pic, [(-0.15, my + 0.04), (0.15, my + 0.04), (0.12, my - 0.06), (0, my - 0.13), (-0.12, my - 0.06)], my,
                    tongue=(0, -0.09, 0.065, 0.03),
                    teeth=[(-0.12, my + 0.033), (0.12, my + 0.033), (0.105, my + 0.0), (-0.105, my + 0.0)])
    elif key == "rosy":
        for side in (-1, 1):
            pic.ellipse(side * f.cheek_dx, f.cheek_y, 0.14, 0.085, pic.fade("#FF5E7A", 0.85), outline=False)
            for k in range(3):
                x0 = side * (f.cheek_dx - 0.07 + k * 0.055)
                pic.line([(x0 + 0.02, f.cheek_y + 0.035), (x0 - 0.015, f.cheek_y - 0.03)], "#F0607A", 2.5, smooth=False)
    elif key == "wow":
        _open_mouth(pic, [(-0.1, my + 0.03), (0.1, my + 0.03), (0.08, my - 0.06), (0, my - 0.11), (-0.08, my - 0.06)], my,
                    tongue=(0, -0.075, 0.05, 0.025))
    elif key.startswith("twinkle"):
        i = int(key[-1])
        x, yy = bones["fx_shan%d" % i]
        acc._star(pic, x, yy, (0.085, 0.07, 0.06, 0.065)[i - 1], ("#FFF4C0", "#FFE27A", "#FFFFFF", "#FFE27A")[i - 1],
                  points=4, width=3)
    elif key == "lick":
        pic.line([(-0.13, my + 0.03), (-0.06, my - 0.025), (0.02, my - 0.035), (0.13, my + 0.03)], faces.LINE, 5)
        pic.shape([(0.02, my - 0.03), (0.1, my - 0.01), (0.13, my - 0.07), (0.1, my - 0.12), (0.05, my - 0.1)],
                  pic.soft(faces.TONGUE, "#FFB3BA"), width=3.5, tension=0.8)
        pic.line([(0.065, my - 0.035), (0.085, my - 0.085)], "#C0505A", 2.5)
    elif key == "drool":
        x, yy = bones["fx_kou"]
        pic.line([(x, yy), (x - 0.01, yy - 0.08), (x, yy - 0.14)], "#3E7FB0", 9)
        pic.line([(x, yy), (x - 0.01, yy - 0.08), (x, yy - 0.14)], "#BFE6FA", 5)
        _drop(pic, x, yy - 0.18, 1.05)
    elif key == "scream":
        pts = []
        for i in range(18):
            a = 2 * math.pi * i / 18
            r = 1 + 0.07 * math.sin(5 * a)
            pts.append((0.08 * r * math.cos(a), my - 0.04 + 0.11 * r * math.sin(a)))
        _open_mouth(pic, pts, my, tongue=(0, -0.11, 0.045, 0.025),
                    teeth=[(-0.055, my + 0.05), (0.055, my + 0.05), (0.045, my + 0.025), (-0.045, my + 0.025)])
    elif key == "fearlines":
        x, yy = bones["fx_e"]
        pic.ellipse(x, yy - 0.02, 0.36, 0.14, pic.fade("#6F8FE0", 0.6), outline=False)
        for k in range(5):
            lx = x - 0.24 + k * 0.12
            top = yy + 0.08 - abs(k - 2) * 0.025
            pic.line([(lx, top), (lx, top - 0.17 + abs(k - 2) * 0.03)], "#5B7FD6", 4, smooth=False)
    elif key.startswith("coldsweat") or key == "sicksweat":
        x, yy = bones["fx_nie%d" % (2 if key == "sicksweat" else int(key[-1]))]
        _drop(pic, x, yy, 1.25 if key == "sicksweat" else 1.05, "#A8DDF6")
    elif key == "wail":
        _open_mouth(pic, [(-0.16, my - 0.1), (-0.12, my + 0.0), (0, my + 0.04), (0.12, my + 0.0), (0.16, my - 0.1),
                          (0, my - 0.12)], my, tongue=(0, -0.085, 0.08, 0.03),
                    teeth=[(-0.09, my + 0.02), (0.09, my + 0.02), (0.07, my - 0.005), (-0.07, my - 0.005)])
    elif key in ("stream_l", "stream_r"):
        _tear_stream(pic, f, -1 if key.endswith("l") else 1)
    elif key.startswith("spray"):
        i = int(key[-1])
        x, yy = bones["fx_fei%d" % i]
        side = -1 if i <= 2 else 1
        _drop(pic, x, yy, 0.7 if i % 2 else 0.55, TEAR, side * -60)
    elif key == "grit":
        pts = [(-0.14, my - 0.065), (-0.1, my + 0.015), (0, my + 0.04), (0.1, my + 0.015), (0.14, my - 0.065), (0, my - 0.05)]
        pic.shape(pts, "#FFFFFF", width=4.5, tension=0.6)
        pic.line([(-0.12, my - 0.02), (0, my - 0.005), (0.12, my - 0.02)], TEETH_LINE, 2.5)
        for x in (-0.065, 0, 0.065):
            pic.line([(x, my + 0.03 - abs(x) * 0.3), (x, my - 0.045 + abs(x) * 0.1)], TEETH_LINE, 2.5, smooth=False)
    elif key == "redface":
        for side in (-1, 1):
            pic.ellipse(side * f.cheek_dx, f.cheek_y + 0.01, 0.19, 0.11, pic.fade("#FF2E2E", 0.7), outline=False)
    elif key == "vein":
        _vein(pic, f)
    elif key in ("steam_l", "steam_r"):
        _steam(pic, f, -1 if key.endswith("l") else 1)
    elif key == "queasy":
        pic.line([(-0.14, my - 0.01), (-0.09, my + 0.025), (-0.035, my - 0.02), (0.025, my + 0.025), (0.08, my - 0.02),
                  (0.14, my + 0.015)], faces.LINE, 5)
        # a thermometer held in the corner of the mouth
        a = math.radians(-28)
        c, sn = math.cos(a), math.sin(a)
        x0, y0 = 0.07, my - 0.005
        along = lambda t, o: (x0 + t * c - o * sn, y0 + t * sn + o * c)  # noqa: E731
        pic.shape([along(0, 0.026), along(0.3, 0.026), along(0.32, 0), along(0.3, -0.026), along(0, -0.026)],
                  pic.soft("#FFFFFF", "#FFFFFF", "#D6E4EE"), width=3.5, tension=0.4)
        pic.line([along(0.02, 0), along(0.2, 0)], "#E53935", 5, smooth=False)
        for t in (0.1, 0.15, 0.2, 0.25):
            pic.line([along(t, 0.026), along(t, 0.01)], "#8AA0B0", 2, smooth=False)
        pic.circle(*along(0.01, 0), 0.03, "#E53935", width=3)
    elif key == "greenface":
        x, yy = bones["fx_e"]
        pic.ellipse(x, yy - 0.08, 0.5, 0.24, pic.fade("#3FAE4A", 0.8), outline=False)
        for k in range(3):
            lx = x - 0.14 + k * 0.14
            pic.line([(lx, yy + 0.05), (lx + 0.02, yy), (lx - 0.02, yy - 0.05), (lx, yy - 0.1)], "#3E9A4C", 3.5)
    else:
        return False
    return True


def draw(f, key):
    pic = Pic(key)
    if _draw_panel(pic, f, key):
        return pic
    y, dx = f.eye_y, f.eye_dx
    my = f.mouth_y
    sides = {"2": (-1, 1), "l": (-1,), "r": (1,)}
    if key.startswith("star"):
        for s in sides["2" if key == "stars2" else key[-1]]:
            _star_eye(pic, f, s)
    elif key == "bigsmile":
        pic.add(faces.mouth(f, {"kind": "beam", "w": 0.13}))
    elif key.startswith("sparkle"):
        i = int(key[-1])
        r = (0.12, 0.085, 0.11, 0.075, 0.09, 0.08)[i - 1]
        x, yy = _fx_bones(f)["fx_xing%d" % i]
        acc._star(pic, x, yy, r, ("#FFE27A", "#FFFFFF", "#FFD05A", "#FFF4C0", "#FFE27A", "#FFFFFF")[i - 1], points=4, width=3)
    elif key.startswith("cry"):
        for s in sides["2" if key == "cry2" else key[-1]]:
            cx = s * dx
            pic.line([(cx - 0.12, y - 0.01), (cx, y + 0.06), (cx + 0.12, y - 0.01)], OUT, 5)
            pic.line([(cx - s * 0.1, y + 0.16), (cx + s * 0.08, y + 0.12)], OUT, 4, smooth=False)
    elif key.startswith("tear"):
        i = int(key[4:])
        x, yy = _fx_bones(f)["fx_lei%d" % i]
        _drop(pic, x, yy, 0.85 + 0.1 * ((i - 1) % 4 == 0))
    elif key == "frown":
        pic.line([(-0.12, my - 0.04), (-0.06, my + 0.01), (0, my + 0.02), (0.06, my + 0.01), (0.12, my - 0.04)], "#5A3A2C", 5)
    elif key == "flatwobble":
        pic.line([(-0.12, my), (-0.06, my + 0.02), (0, my - 0.005), (0.06, my + 0.02), (0.12, my)], "#5A3A2C", 4.5)
    elif key.startswith("blank"):
        for s in sides["2" if key == "blank2" else key[-1]]:
            cx = s * dx
            pic.circle(cx, y, 0.13, "#FFFFFF", width=4)
            pic.circle(cx, y, 0.025, "#2B1B14", outline=False)
    elif key.startswith("zap"):
        i = int(key[-1])
        x, yy = _fx_bones(f)["fx_bili%d" % i]
        a = math.atan2(yy - f.head_cy, x)
        ca, sa = math.cos(a), math.sin(a)
        pts = [(0, 0), (0.07, 0.05), (0.06, 0.0), (0.14, 0.045)]
        w = [(x + px * ca * 1.3 - py * sa, yy + px * sa * 1.3 + py * ca) for px, py in pts]
        pic.line(w, OUT, 10, smooth=False)
        pic.line(w, "#FFE066", 5, smooth=False)
    elif key.startswith("hearts2") or key in ("heart_l", "heart_r"):
        for s in sides["2" if key == "hearts2" else key[-1]]:
            _heart(pic, s * dx, y, 0.14)
    elif key.startswith("heart"):
        i = int(key[-1])
        x, yy = _fx_bones(f)["fx_xin%d" % i]
        _heart(pic, x, yy, (0.11, 0.08, 0.09)[i - 1], ("#F0566E", "#F48AA0", "#E8405A")[i - 1])
    elif key == "sweetsmile":
        pic.add(faces.mouth(f, {"kind": "cat", "w": 0.1}))
        pic.add(faces.cheeks_blush(f, "#FF6F8A", 0.8))
    elif key in ("hotface", "hotmouth", "squeeze_l", "squeeze_r"):
        if key in ("hotface", "hotmouth"):
            for s in (-1, 1):
                pic.ellipse(s * f.cheek_dx * 0.95, f.cheek_y + 0.02, 0.2, 0.12, pic.fade("#FF3B3B", 0.75), outline=False)
                for k in range(3):
                    pic.line([(s * (f.cheek_dx - 0.12 + k * 0.07), f.cheek_y + 0.06), (s * (f.cheek_dx - 0.16 + k * 0.07), f.cheek_y - 0.02)],
                             "#D9483B", 3, smooth=False)
            pts = [(-0.12, my + 0.04), (0.12, my + 0.04), (0.1, my - 0.08), (0, my - 0.12), (-0.1, my - 0.08)]
            pic.shape(pts, faces.MOUTH_IN, width=3.5)
            pic.shape([(-0.06, my - 0.04), (0.06, my - 0.04), (0.07, my - 0.2), (0, my - 0.25), (-0.07, my - 0.2)],
                      pic.soft(faces.TONGUE), width=3, tension=0.7)
        if key != "hotmouth":
            ss = (-1, 1) if key == "hotface" else ((-1,) if key == "squeeze_l" else (1,))
            for s in ss:
                cx = s * dx
                pic.line([(cx - s * 0.1, y + 0.07), (cx + s * 0.06, y), (cx - s * 0.1, y - 0.07)], OUT, 5, smooth=False)
    elif key.startswith("sweat") or key.startswith("drop"):
        i = int(key[-1])
        x, yy = _fx_bones(f)["fx_han%d" % i]
        a = math.degrees(math.atan2(yy - f.head_cy, x)) - 90
        _drop(pic, x, yy, 0.9 if key.startswith("sweat") else 0.75, "#A8DDF6", a)
    elif key == "pout":
        pic.line([(-0.13, my - 0.03), (-0.08, my + 0.02), (-0.03, my - 0.005), (0.03, my + 0.02), (0.08, my - 0.005),
                  (0.13, my - 0.04)], "#5A3A2C", 5)
    elif key.startswith("welling"):
        for s in sides["2" if key == "welling2" else key[-1]]:
            cx = s * dx
            pic.shape([(cx - 0.13, y - 0.06), (cx - 0.06, y - 0.1), (cx + 0.06, y - 0.1), (cx + 0.13, y - 0.06), (cx, y - 0.13)],
                      TEAR, outline=False, opacity=0.8, tension=0.8)
            _drop(pic, cx + s * 0.1, y - 0.14, 0.7)
    elif key.startswith("wet"):
        for s in sides["2" if key == "wet2" else key[-1]]:
            cx = s * dx
            pic.ellipse(cx, y, 0.14, 0.15, "#FFFFFF", width=4)
            pic.ellipse(cx, y - 0.01, 0.11, 0.12, pic.glow("#5B3A29", "#2B1B14"), width=2.5, stroke="#2E1E16")
            for ox, oy, r in ((-0.04, 0.04, 0.035), (0.04, -0.045, 0.02), (0.05, 0.05, 0.012), (-0.05, -0.03, 0.012)):
                pic.circle(cx + ox, y + oy, r, "#FFFFFF", outline=False)
            pic.line([(cx - s * 0.1, y + 0.19), (cx + s * 0.1, y + 0.23)], OUT, 4, smooth=False)
    elif key == "ring":
        ty = f.head_cy + f.head_ry + 0.12
        pic.ellipse(0, ty, 0.52, 0.13, "none", width=7, stroke="#FFFFFF", opacity=0.8)
        pic.ellipse(0, ty, 0.52, 0.13, "none", width=3, stroke="#F6C945")
        for x, yy, r in ((-0.42, ty - 0.06, 0.09), (0.1, ty - 0.12, 0.1), (0.46, ty + 0.04, 0.08)):
            acc._star(pic, x, yy, r, STAR, width=3)
    elif key.startswith("spiral"):
        s = -1 if key.endswith("l") else 1
        _spiral(pic, s * dx, y, 0.13)
    elif key == "wavy":
        pic.line([(-0.13, my), (-0.07, my + 0.03), (0, my - 0.01), (0.07, my + 0.03), (0.13, my)], "#5A3A2C", 4.5)
        pic.ellipse(0, my - 0.03, 0.05, 0.035, faces.MOUTH_IN, width=3)
    elif key == "bubble":
        x, yy = _fx_bones(f)["fx_pao"]
        pic.circle(x + 0.12, yy, 0.17, pic.glow("#FFB3D1", "#F07FAE"), width=4)
        pic.ellipse(x + 0.06, yy + 0.07, 0.05, 0.03, "#FFFFFF", outline=False, opacity=0.85, rot=30)
    elif key == "blow":
        pic.ellipse(0.04, my, 0.06, 0.055, pic.soft("#E46F8A"), width=4)
        pic.ellipse(0.04, my, 0.025, 0.022, faces.MOUTH_IN, outline=False)
    else:
        raise ValueError("no expression picture " + key)
    return pic


def editor_extra(f, name):
    """Small effect pictures the editor keeps hidden (sweat drops, stars, hearts, a flush and
    a sparkle), placed around the head."""
    pic = Pic(name)
    top = f.head_cy + f.head_ry
    if name.endswith("han"):
        i = int(name[0])
        a = math.radians(170 - i * 22)
        _drop(pic, f.head_rx * 1.05 * math.cos(a), f.head_cy + f.head_ry * math.sin(a), 0.8, "#A8DDF6")
    elif name.endswith("xing"):
        i = int(name[0])
        a = math.radians(160 - i * 35)
        acc._star(pic, f.head_rx * 1.1 * math.cos(a), f.head_cy + f.head_ry * 1.1 * math.sin(a), 0.08, STAR, width=3)
    elif name.startswith("xin"):
        i = int(name[-1])
        _heart(pic, (i - 2) * 0.45, top + 0.15 + 0.06 * (i % 2), 0.09)
    elif name == "bianse1":
        pic.add(faces.cheeks_blush(f, "#FF5A6A", 0.7))
    else:
        for x, yy, r in ((-0.6, top - 0.05, 0.08), (0.62, top + 0.05, 0.1), (0.1, top + 0.25, 0.06)):
            acc._star(pic, x, yy, r, "#FFF4C0", points=4, width=2.5)
    return pic


# --- animations ------------------------------------------------------------------------------------

def _loc(rig, bone):
    b = rig.by_name[bone]
    return b.x, b.y


def _tr(rig, bone, keys):
    """Translate keys from (time, dx, dy) offsets of the setup position (the bone's axes are the
    world's: expression bones have world rotation 0 and no setup scale)."""
    x, y = _loc(rig, bone)
    return [{"time": round(t, 4), "x": round(x + dx, 4), "y": round(y + dy, 4)} for t, dx, dy in keys]


def _sc(keys):
    return [{"time": round(t, 4), "x": round(sx, 4), "y": round(sy, 4)} for t, sx, sy in keys]


def _ro(keys, base=-90.0):
    """Rotate keys as turns from the setup pose (expression bones sit at local -90 under the
    face bone, which points up)."""
    return [{"time": round(t, 4), "angle": round(base + a, 3)} for t, a in keys]


def _still(rig, bone):
    return {"translate": _tr(rig, bone, [(0, 0, 0)]), "scale": _sc([(0, 1, 1)]), "rotate": _ro([(0, 0)])}


def _keys(rig, bone, translate=((0, 0, 0),), scale=((0, 1, 1),), rotate=((0, 0),)):
    return {"translate": _tr(rig, bone, translate), "scale": _sc(scale), "rotate": _ro(rotate)}


def _shake(d, step, amp):
    """A quick tremble: offsets that jump about by `amp` every `step` seconds, back home at `d`."""
    pattern = ((1, 0), (-1, 0.5), (0.8, -0.4), (-0.8, 0), (1, 0.4), (-1, -0.3))
    keys = [(0, 0, 0)]
    n = int(round(d / step))
    for i in range(1, n):
        px, py = pattern[(i - 1) % len(pattern)]
        keys.append((i * step, px * amp, py * amp))
    keys.append((d, 0, 0))
    return keys


def _panel_motion(rig, expr):
    """Bone timelines of one of the panel's faces (every bone it uses keys all three channels)."""
    b = {}
    eyes = ("fx_yan", "fx_yanz", "fx_yany")
    if expr == "xiao":
        d = 1.0
        for eye in eyes:  # a chuckle: the eyes bob, the mouth opens and closes
            b[eye] = _keys(rig, eye, [(0, 0, 0), (0.25, 0, 0.015), (0.5, 0, 0), (0.75, 0, 0.015), (1.0, 0, 0)],
                           [(0, 1, 1), (0.25, 1.05, 0.9), (0.5, 1, 1), (0.75, 1.05, 0.9), (1.0, 1, 1)])
        b["fx_zui"] = _keys(rig, "fx_zui", [(0, 0, 0), (0.25, 0, -0.01), (0.5, 0, 0), (0.75, 0, -0.01), (1.0, 0, 0)],
                            [(0, 1, 1), (0.25, 1.06, 1.22), (0.5, 1, 0.92), (0.75, 1.06, 1.22), (1.0, 1, 1)])
        b["fx_mian"] = _keys(rig, "fx_mian", scale=[(0, 1, 1), (0.5, 1.06, 1.06), (1.0, 1, 1)])
    elif expr == "xingxingyan":
        d = 1.2
        for eye in eyes:  # the stars throb and rock; twinkles pop one after another
            turn = 10 if eye == "fx_yany" else -10 if eye == "fx_yanz" else 0
            b[eye] = _keys(rig, eye, scale=[(0, 1, 1), (0.3, 1.2, 1.2), (0.6, 1, 1), (0.9, 1.2, 1.2), (1.2, 1, 1)],
                           rotate=[(0, 0), (0.6, turn), (1.2, 0)])
        for i in range(1, 5):
            t = 0.05 + (i - 1) * 0.22
            b["fx_shan%d" % i] = _keys(rig, "fx_shan%d" % i, scale=[(0, 0.3, 0.3), (t, 0.3, 0.3), (t + 0.2, 1.3, 1.3),
                                                                   (t + 0.45, 0.3, 0.3), (1.2, 0.3, 0.3)],
                                       rotate=[(0, 0), (1.2, 90)])
        b["fx_zui"] = _keys(rig, "fx_zui", scale=[(0, 1, 1), (0.6, 1.05, 1.12), (1.2, 1, 1)])
    elif expr == "chan":
        d = 1.6
        for eye in eyes:  # longing eyes, a licking tongue, drool that stretches and drips
            b[eye] = _keys(rig, eye, [(0, 0, 0), (0.8, 0, 0.012), (1.6, 0, 0)], [(0, 1, 1), (0.8, 1.06, 1.06), (1.6, 1, 1)])
        b["fx_zui"] = _keys(rig, "fx_zui", [(0, 0, 0), (0.4, 0.01, 0), (0.8, 0, 0), (1.2, -0.01, 0), (1.6, 0, 0)],
                            rotate=[(0, 0), (0.4, 5), (0.8, 0), (1.2, -5), (1.6, 0)])
        b["fx_kou"] = _keys(rig, "fx_kou", scale=[(0, 1, 0.55), (1.2, 1, 1.35), (1.35, 0.9, 1.5), (1.4, 1, 0.4), (1.6, 1, 0.55)])
    elif expr == "jingkong":
        d = 0.8
        for bone in eyes + ("fx_zui", "fx_e"):  # shaking all over; cold sweat runs down
            b[bone] = _keys(rig, bone, _shake(d, 0.05, 0.012 if bone != "fx_e" else 0.006),
                            [(0, 1, 1), (0.4, 0.96, 1.06), (0.8, 1, 1)] if bone == "fx_zui" else [(0, 1, 1)])
        for i in (1, 2):
            b["fx_nie%d" % i] = _keys(rig, "fx_nie%d" % i, [(0, 0, 0.02), (0.6, 0, -0.06), (0.8, 0, 0.02)],
                                      [(0, 0.7, 0.7), (0.2, 1, 1), (0.6, 1, 1), (0.7, 0.2, 0.2), (0.8, 0.7, 0.7)])
    elif expr == "ku":
        d = 0.8
        for eye in eyes:  # sobbing: the mouth bawls, tears stream and splash out
            b[eye] = _keys(rig, eye, scale=[(0, 1, 1), (0.4, 1.04, 0.88), (0.8, 1, 1)])
        b["fx_zui"] = _keys(rig, "fx_zui", [(0, 0, 0), (0.4, 0, -0.012), (0.8, 0, 0)],
                            [(0, 1, 1), (0.4, 1.08, 1.18), (0.8, 1, 1)])
        for i, side in ((1, -1), (2, 1)):
            b["fx_liu%d" % i] = _keys(rig, "fx_liu%d" % i, [(0, 0, 0), (0.2, side * 0.008, 0), (0.4, 0, 0), (0.6, -side * 0.008, 0),
                                                            (0.8, 0, 0)],
                                      [(0, 1, 0.9), (0.2, 1.06, 1.1), (0.4, 1, 0.95), (0.6, 1.06, 1.12), (0.8, 1, 0.9)])
        for i in range(1, 5):
            side = -1 if i <= 2 else 1
            t = 0.0 if i in (1, 4) else 0.35  # two drops splash at a time, one from each eye
            wait = [(t, 0, 0)] if t else []
            fly = [(t + 0.2, side * 0.13, 0.05), (t + 0.4, side * 0.24, -0.03)]
            home = [(t + 0.45, 0, 0)] if t + 0.45 < d else []
            b["fx_fei%d" % i] = _keys(rig, "fx_fei%d" % i, [(0, 0, 0)] + wait + fly + home + [(d, 0, 0)],
                                      [(0, 0.3, 0.3)] + [(k, 0.3, 0.3) for k, _, _ in wait] +
                                      [(t + 0.1, 1, 1), (t + 0.4, 0.2, 0.2), (d, 0.3, 0.3)])
    elif expr == "shengqi":
        d = 1.2
        for bone in eyes + ("fx_zui",):  # fuming: a throbbing vein, puffs of steam, a tight jaw
            b[bone] = _keys(rig, bone, _shake(0.6, 0.1, 0.006) + [(1.2, 0, 0)],
                            [(0, 1, 1), (0.3, 1.05, 0.94), (0.6, 1, 1), (1.2, 1, 1)])
        b["fx_nu"] = _keys(rig, "fx_nu", scale=[(0, 1, 1), (0.15, 1.35, 1.35), (0.3, 1, 1), (0.45, 1.35, 1.35), (0.6, 1, 1), (1.2, 1, 1)])
        b["fx_mian"] = _keys(rig, "fx_mian", scale=[(0, 1, 1), (0.6, 1.08, 1.05), (1.2, 1, 1)])
        for i, side in ((1, -1), (2, 1)):
            b["fx_qi%d" % i] = _keys(rig, "fx_qi%d" % i, [(0, 0, -0.04), (1.0, side * 0.14, 0.22), (1.2, 0, -0.04)],
                                     [(0, 0.3, 0.3), (0.35, 1, 1), (0.9, 1.25, 1.25), (1.0, 0.1, 0.1), (1.2, 0.3, 0.3)])
    elif expr == "nanshou":
        d = 2.0
        for eye in eyes:  # woozy: everything sways slowly, the mouth churns, a sweat drop slides
            b[eye] = _keys(rig, eye, [(0, 0, 0), (1.0, 0, -0.015), (2.0, 0, 0)], rotate=[(0, -2), (1.0, 2), (2.0, -2)])
        b["fx_zui"] = _keys(rig, "fx_zui", scale=[(0, 1, 1), (0.5, 1.06, 0.92), (1.0, 1, 1), (1.5, 1.06, 0.92), (2.0, 1, 1)],
                            rotate=[(0, -4), (1.0, 4), (2.0, -4)])
        b["fx_e"] = _keys(rig, "fx_e", scale=[(0, 1, 1), (1.0, 1.05, 1.12), (2.0, 1, 1)])
        b["fx_nie2"] = _keys(rig, "fx_nie2", [(0, 0, 0), (1.6, 0, -0.12), (1.8, 0, -0.12), (2.0, 0, 0)],
                             [(0, 0.6, 0.6), (0.3, 1, 1), (1.6, 1, 1), (1.8, 0.1, 0.1), (2.0, 0.6, 0.6)])
    return d, b


def _motion(rig, expr):
    """Bone timelines of one expression (every bone it uses keys all three channels)."""
    if expr in PANEL:
        return _panel_motion(rig, expr)
    b = {}
    if expr == "jinbi":
        d = 1.2
        b["fx_yan"] = {"translate": _tr(rig, "fx_yan", [(0, 0, 0)]), "rotate": _ro([(0, 0)]),
                       "scale": _sc([(0, 1, 1), (0.3, 1.15, 1.15), (0.6, 1, 1), (0.9, 1.15, 1.15), (1.2, 1, 1)])}
        for eye in ("fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0)]), "rotate": _ro([(0, 0), (0.6, 12 if eye == "fx_yany" else -12), (1.2, 0)]),
                      "scale": _sc([(0, 1, 1), (0.3, 1.15, 1.15), (0.6, 1, 1), (0.9, 1.15, 1.15), (1.2, 1, 1)])}
        for i in range(1, 7):
            off = (i - 1) * 0.2
            b["fx_xing%d" % i] = {"translate": _tr(rig, "fx_xing%d" % i, [(0, 0, 0), (0.6, 0, 0.04), (1.2, 0, 0)]),
                                  "rotate": _ro([(0, 0), (1.2, 90)]),
                                  "scale": _sc([(0, 1, 1), (off % 1.2 / 2 + 0.1, 0.4, 0.4), (0.9, 1.2, 1.2), (1.2, 1, 1)])}
        b["fx_zui"] = _still(rig, "fx_zui")
    elif expr == "shangxin":
        d = 1.2
        for i in range(1, 9):
            k = (i - 1) % 4
            b["fx_lei%d" % i] = {"translate": _tr(rig, "fx_lei%d" % i, [(0, 0, 0.06 * k), (1.2, 0, -0.3 + 0.06 * k)]),
                                 "scale": _sc([(0, 0.7, 0.7), (0.3, 1, 1), (1.0, 1, 1), (1.2, 0.3, 0.3)]), "rotate": _ro([(0, 0)])}
        b["fx_zui"] = {"translate": _tr(rig, "fx_zui", [(0, 0, 0), (0.3, 0, -0.01), (0.6, 0, 0), (0.9, 0, -0.01), (1.2, 0, 0)]),
                       "scale": _sc([(0, 1, 1), (0.3, 0.95, 1.08), (0.6, 1, 1), (0.9, 0.95, 1.08), (1.2, 1, 1)]), "rotate": _ro([(0, 0)])}
        for eye in ("fx_yan", "fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0), (0.6, 0, -0.015), (1.2, 0, 0)]), "scale": _sc([(0, 1, 1)]),
                      "rotate": _ro([(0, 0)])}
    elif expr == "daizhi":
        d = 1.6
        for eye in ("fx_yan", "fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0), (0.4, -0.02, 0), (0.8, 0, 0), (1.2, 0.02, 0), (1.6, 0, 0)]),
                      "scale": _sc([(0, 1, 1), (0.8, 1.05, 0.95), (1.6, 1, 1)]), "rotate": _ro([(0, 0)])}
        b["fx_zui"] = {"translate": _tr(rig, "fx_zui", [(0, 0, 0), (0.4, 0.02, 0), (0.8, 0, 0), (1.2, -0.02, 0), (1.6, 0, 0)]),
                       "scale": _sc([(0, 1, 1)]), "rotate": _ro([(0, 0), (0.4, 4), (1.2, -4), (1.6, 0)])}
        for i in range(1, 6):
            ph = (i - 1) * 0.3
            b["fx_bili%d" % i] = {"translate": _tr(rig, "fx_bili%d" % i, [(0, 0, 0)]),
                                  "scale": _sc([(0, 1, 1), (0.2 + ph % 0.8, 0.4, 0.4), (0.4 + ph % 0.8, 1.2, 1.2), (1.6, 1, 1)]),
                                  "rotate": _ro([(0, 0), (0.4, 15), (0.8, -15), (1.2, 15), (1.6, 0)])}
    elif expr == "hongyaowan1":
        d = 1.5
        for eye in ("fx_yan", "fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0)]), "rotate": _ro([(0, 0)]),
                      "scale": _sc([(0, 1, 1), (0.2, 1.2, 1.2), (0.4, 1, 1), (0.6, 1.15, 1.15), (0.9, 1, 1), (1.5, 1, 1)])}
        for i in range(1, 4):
            t0 = (i - 1) * 0.5
            b["fx_xin%d" % i] = {"translate": _tr(rig, "fx_xin%d" % i, [(0, 0, -0.1), (1.5, 0.04 * (1 - 2 * (i % 2)), 0.3)]),
                                 "scale": _sc([(0, 0.3, 0.3), (0.3 + t0 * 0.2, 1, 1), (1.2, 1, 1), (1.5, 0.2, 0.2)]),
                                 "rotate": _ro([(0, -8), (0.75, 8), (1.5, -8)])}
        b["fx_zui"] = _still(rig, "fx_zui")
    elif expr == "hongyaowan2":
        d = 1.0
        b["fx_mian"] = {"translate": _tr(rig, "fx_mian", [(0, 0, 0), (0.25, 0, 0.01), (0.5, 0, 0), (0.75, 0, 0.01), (1.0, 0, 0)]),
                        "scale": _sc([(0, 1, 1), (0.25, 1.03, 1.04), (0.5, 1, 1), (0.75, 1.03, 1.04), (1.0, 1, 1)]),
                        "rotate": _ro([(0, 0)])}
        for eye in ("fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0)]), "rotate": _ro([(0, 0)]),
                      "scale": _sc([(0, 1, 1), (0.5, 1.1, 0.85), (1.0, 1, 1)])}
        for i in range(1, 7):
            x, y = _fx_bones_from(rig, "fx_han%d" % i)
            hx, hy = x - 0.0, y - rig.by_name["bone4"].wy
            n = math.hypot(hx, hy) or 1
            ox, oy = hx / n * 0.25, hy / n * 0.25
            ph = ((i * 0.37) % 1.0)
            b["fx_han%d" % i] = {"translate": _tr(rig, "fx_han%d" % i, [(0, 0, 0), (ph * 0.5 + 0.4, ox, oy - 0.05), (1.0, ox * 1.2, oy - 0.1)]),
                                 "scale": _sc([(0, 0.4, 0.4), (0.3, 1, 1), (0.8, 1, 1), (1.0, 0.2, 0.2)]), "rotate": _ro([(0, 0)])}
    elif expr == "biezui":
        d = 0.8
        b["fx_zui"] = {"translate": _tr(rig, "fx_zui", [(0, 0, 0), (0.1, 0.01, 0), (0.2, -0.01, 0), (0.3, 0.01, 0), (0.4, 0, 0), (0.8, 0, 0)]),
                       "scale": _sc([(0, 1, 1), (0.4, 0.92, 1.1), (0.8, 1, 1)]), "rotate": _ro([(0, 0)])}
        for eye in ("fx_yan", "fx_yanz", "fx_yany"):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0)]), "rotate": _ro([(0, 0)]),
                      "scale": _sc([(0, 1, 1), (0.4, 1.05, 1.06), (0.8, 1, 1)])}
        for i in range(1, 7):
            ph = (i - 1) * 0.08
            b["fx_han%d" % i] = {"translate": _tr(rig, "fx_han%d" % i, [(0, 0, 0), (0.8, 0, -0.08)]),
                                 "scale": _sc([(0, 0.6, 0.6), (0.2 + ph, 1, 1), (0.8, 0.6, 0.6)]), "rotate": _ro([(0, 0)])}
    elif expr == "xuanyun":
        d = 1.0
        b["fx_quan"] = {"translate": _tr(rig, "fx_quan", [(0, 0, 0), (0.25, 0.04, 0.02), (0.5, 0, 0), (0.75, -0.04, 0.02), (1.0, 0, 0)]),
                        "rotate": _ro([(0, -6), (0.5, 6), (1.0, -6)]), "scale": _sc([(0, 1, 1), (0.5, 0.92, 1.1), (1.0, 1, 1)])}
        for eye, sign in (("fx_yanz", 1), ("fx_yany", -1)):
            b[eye] = {"translate": _tr(rig, eye, [(0, 0, 0)]), "scale": _sc([(0, 1, 1)]),
                      "rotate": _ro([(0, 0), (0.5, sign * 180), (1.0, sign * 360)])}
        b["fx_zui"] = {"translate": _tr(rig, "fx_zui", [(0, 0, 0), (0.5, 0.02, 0), (1.0, 0, 0)]), "scale": _sc([(0, 1, 1)]),
                       "rotate": _ro([(0, -5), (0.5, 5), (1.0, -5)])}
    elif expr == "paopao":
        d = 2.0
        b["fx_pao"] = {"translate": _tr(rig, "fx_pao", [(0, 0, 0), (1.5, 0.05, 0.02), (2.0, 0, 0)]),
                       "scale": _sc([(0, 0.15, 0.15), (1.4, 1.25, 1.2), (1.5, 1.4, 1.35), (1.52, 0.05, 0.05), (2.0, 0.15, 0.15)]),
                       "rotate": _ro([(0, 0)])}
        b["fx_zui"] = {"translate": _tr(rig, "fx_zui", [(0, 0, 0)]), "rotate": _ro([(0, 0)]),
                       "scale": _sc([(0, 1, 1), (0.7, 1.1, 0.92), (1.4, 1, 1), (2.0, 1, 1)])}
    return d, b


def _fx_bones_from(rig, name):
    b = rig.by_name[name]
    return b.wx, b.wy


def add_animations(rig, f, kind):
    done = set()
    for expr, names in ANIMS.items():
        if kind != "human" and expr not in DWARF_TABLE:
            continue
        for name in (names if kind == "human" else names[:1]):
            if name in done:
                continue
            done.add(name)
            d, bones = _motion(rig, expr)
            rig.animation(name, d, bones=bones)
