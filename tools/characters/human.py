"""The human character skeleton: one rig for the 24 village people in rooms and for the
character editor's made-up people."""

import math

import accessories as acc
import bodies
import expressions
import faces
import hair
import motions
from frames import HUMAN as F
from people import OUTFITS, PEOPLE
from rig import Rig

SKIN_NAMES = [p["name"] for p in PEOPLE]
EYES = [p["eye"] for p in PEOPLE]
MOUTHS = [p["mouth"] for p in PEOPLE if p["mouth"] is not None]
ALL_TOUS = sorted(EYES)
BACK_HAIRS = [19, 20, 21, 27, 35, 36, 40]

# Outfit slots, their attachment prefixes and the bone side they hang on.
OUTFIT_SLOTS = [("yifu1", "yifu"), ("zuoxie2", "zuoxie"), ("youxie2", "youxie"), ("zuokuzi11", "zuokuzi"),
                ("youkuzi11", "youkuzi"), ("youxiuzi1", "youxiuzi"), ("zuoxiuzi1", "zuoxiuzi"), ("tousha36", "tousha"),
                ("pifeng27", "pifeng")]
ROOM_HATS = ["maozi1", "maozi30", "huangguan", "huangguanshuijing", "maozi3", "maozi4", "maozi2"]
EDITOR_EXTRAS = ["1han", "7han", "6han", "5han", "4han", "3han", "2han", "4xing", "3xing", "2xing", "1xing", "xin3",
                 "xin2", "xin1", "bianse1", "texiao"]


def build_bones(rig):
    f = F
    rig.bone("root", None, 0, 0, 0)
    rig.bone("bone", "root", 0, f.hip_y, 90)
    rig.bone("bone2", "bone", 0, f.hip_y + 0.05, 90, f.torso_top - f.hip_y)
    rig.bone("bone3", "bone2", 0, f.neck_y, 90, 1.2)
    rig.bone("bone4", "bone3", 0, f.head_cy - 0.12, 90)
    rig.bone("bone5", "bone4", 0, f.eye_y, 0)
    rig.bone("bone9", "bone4", 0, f.mouth_y - 0.02, 0)
    for side, chain in ((-1, ("bone6", "bone7", "bone8")), (1, ("bone10", "bone11", "bone12"))):
        sx, sy, deg = f.arm_at(side)
        ang = 270 + deg
        rig.bone(chain[0], "bone2", sx, sy, ang, f.arm_len)
        for name, t in ((chain[1], f.arm_len - 0.1), (chain[2], f.arm_len)):
            bx, by = _along(sx, sy, ang, t)
            rig.bone(name, chain[0] if name == chain[1] else chain[1], bx, by, ang)
    for side, (leg, foot) in ((-1, ("bone13", "bone14")), (1, ("bone15", "bone16"))):
        lx, ly, _ = f.leg_at(side)
        rig.bone(leg, "bone", lx, ly, 270, f.leg_len)
        rig.bone(foot, leg, lx, ly - f.leg_len + 0.12, 270)
    # IK targets sit where the hands and feet rest, so a full mix on an unanimated target keeps the
    # rest pose
    for name, parent, bone in (("zuoshoumubiao", "bone2", "bone8"), ("youshoumubiao", "bone2", "bone12"),
                               ("zuotuimubiao", "bone", "bone14"), ("youtuimubiao", "bone", "bone16")):
        b = rig.by_name[bone]
        rig.bone(name, parent, b.wx, b.wy, 0)
    expressions.add_bones(rig, F, "human")


def _along(x, y, deg, t):
    a = math.radians(deg)
    return x + t * math.cos(a), y + t * math.sin(a)


def build_slots(rig):
    s = rig.slot
    s("yingzi", "root", "yingzi")
    s("pifeng27", "bone2", "pifeng")
    s("maozihoumian28", "bone3", "maozihoumian28")
    s("toufahoumian", "bone3", "toufahoumian")
    for leg, foot, side in (("bone13", "bone14", "zuo"), ("bone15", "bone16", "you")):
        s(side + "tui", leg, side + "tui24")
        s(side + "kuzi11", leg, side + "kuzi")
        s(side + "xie2", foot, side + "xie")
    s("shenti", "bone2", "shenti")
    s("yifu1", "bone2", "yifu")
    s("jian1", "bone2")
    s("xianglian1", "bone2", "xianglian1")
    s("zuoshou", "bone6", "zuoshou24")
    s("zuoxiuzi1", "bone6", "zuoxiuzi")
    s("youshou", "bone10", "youshou24")
    s("youxiuzi1", "bone10", "youxiuzi")
    s("zuodoupeng", "bone2", "zuodoupeng")
    s("youdoupeng", "bone2", "youdoupeng")
    s("tou", "bone3")
    for e in ALL_TOUS:
        s("tou%d" % e, "bone3", "tou%d" % e)
    s("erhuan36", "bone3", "erhuan36")
    s("biaoqing9", "bone4", "biaoqing9")
    s("biaoqing35", "bone4", "biaoqing35")
    s("bizi", "bone4", "bizi")
    s("meimao", "bone4", "meimao")
    s("yanjing", "bone5")
    for e in ALL_TOUS:
        s("yanjing%d" % e, "bone5", "yanjing%d" % e)
        s("yanqiu%d" % e, "bone5", "yanqiu%d" % e)
    s("yanjiemao19", "bone5", "yanjiemao19")
    s("yanjiemao23", "bone5", "yanjiemao23")
    s("zui2", "bone9")
    for m in sorted(MOUTHS):
        s("zui%d" % m, "bone9", "zui%d" % m)
    s("chidongxi", "bone9")
    s("huzi", "bone4", "huzi")
    for i in range(1, 5):
        s("huzi%d" % i, "bone4")
    s("biaoqing1", "bone4")
    s("mianmo1", "bone4")
    s("mianmo2", "bone4")
    s("kouzhao1", "bone4")
    s("toufa1", "bone3", "toufa")
    s("maozi25", "bone3", "maozi25")
    s("toushi", "bone3", "toushi")
    # the hair bow of a person who wears one (none does now; the room rig still binds the slot)
    s("hudiejie2", "bone3", "hudiejie2" if any(p.get("bow") for p in PEOPLE) else None)
    s("hudeijie", "bone3")
    s("maozi40", "bone3")
    s("maozi32", "bone3", "maozi31")
    s("tousha36", "bone3", "tousha")
    s("wangguan36", "bone3", "wangguan")
    s("mianju1", "bone4")
    s("glasses1", "bone4")
    s("toutao1", "bone3")
    s("maozi1", "bone3")
    s("maozi3", "bone3")
    expressions.add_slots(rig, "human")
    for name in EDITOR_EXTRAS:
        s(name, "bone4")


def add_body(rig):
    f = F
    rig.attach("default", "yingzi", "yingzi", "body", bodies.shadow())
    rig.attach("default", "shenti", "shenti", "body", bodies.torso_skin(f))
    for side, pre in ((-1, "zuo"), (1, "you")):
        rig.attach("default", pre + "shou", pre + "shou24", "body", bodies.arm_skin(f, side), f.arm_at(side))
        rig.attach("default", pre + "tui", pre + "tui24", "body", bodies.leg_skin(f, side), f.leg_at(side))


# --- outfits ----------------------------------------------------------------------------------------

def outfit_pieces(f, o):
    """(slot prefix, side or None, picture) for every piece of outfit description `o`."""
    pieces = []
    top = dict(o["top"])
    pic = bodies.top(f, top)
    if o.get("bodice"):
        b = bodies.top(f, dict(top, style="shirt", color=o["bodice"]["color"], pattern=None, second=None))
        pic.add(b)
    if o.get("vest"):
        pic.add(_vest(f, o["vest"]))
    if o.get("bowtie"):
        pic.add(bodies.bowtie(f, o["bowtie"]))
    pieces.append(("yifu", None, pic))
    for side, pre in ((-1, "zuo"), (1, "you")):
        if o.get("sleeves"):
            pieces.append((pre + "xiuzi", side, bodies.sleeve(f, side, o["sleeves"])))
        if o.get("legs"):
            pieces.append((pre + "kuzi", side, bodies.trouser(f, side, o["legs"])))
        if o.get("shoes"):
            pieces.append((pre + "xie", side, bodies.shoe(f, side, o["shoes"])))
    if o.get("cape") or o.get("wings"):
        from paint import Pic
        c = Pic("cape")
        if o.get("wings"):
            c.add(_wings(f))
        if o.get("cape"):
            c.add(bodies.cape(f, o["cape"]))
        pieces.append(("pifeng", None, c))
    if o.get("veil"):
        pieces.append(("tousha", None, acc.veil(f, o["veil"])))
    return pieces


def _vest(f, color):
    from paint import Pic
    pic = Pic("vest")
    wt = f.torso_wt / 2 + 0.04
    for side in (-1, 1):
        pts = [(side * 0.1, f.torso_top + 0.01), (side * wt, f.torso_top - 0.06), (side * (wt + 0.02), f.torso_top - 0.35),
               (side * (f.torso_wb / 2 + 0.03), f.torso_bottom + 0.02), (side * 0.06, f.torso_bottom + 0.0), (side * 0.04, f.torso_top - 0.3)]
        pic.shape(pts, pic.soft(color), tension=0.5)
        pic.circle(side * 0.09, f.waist_y - 0.05, 0.025, "#F2C14E", width=2)
    return pic


def _wings(f):
    from paint import Pic
    pic = Pic("wings")
    for side in (-1, 1):
        for k, (dy, s) in enumerate(((0.25, 1.0), (-0.1, 0.7))):
            cx, cy = side * 0.62 * s, f.torso_top - 0.2 + dy
            pic.ellipse(cx, cy, 0.34 * s, 0.24 * s, pic.soft("#DDF0FF", "#FFFFFF", "#B9D8F0"), width=3.5, rot=side * (25 - 40 * k),
                        opacity=0.9)
    return pic


def _file_outfit(rig, skin, f, o, n, editor):
    """Files outfit `o` as number n in the default skin (room outfit pieces) and/or as the
    editor skin "fushi" + n (pieces under the outfit slots' setup names)."""
    slot_of = dict((pre, slot) for slot, pre in OUTFIT_SLOTS)
    for pre, side, pic in outfit_pieces(f, o):
        slot = slot_of[pre]
        at = f.arm_at(side) if "xiuzi" in pre else f.leg_at(side) if pre.endswith(("kuzi", "xie")) else (0, 0, 0)
        fname = pre + str(n) if skin in ("default", None) else "%s_%s" % (skin, pre)
        if skin is not None:
            rig.attach(skin, slot, pre + str(n), "outfits", pic, at, file_name=fname)
        if editor:
            rig.attach("fushi%d" % n, slot, pre, "outfits", pic, at, file_name=fname)
    if o.get("crown") and editor is not None:
        c = acc.crown(f, "c%d" % o["crown"])
        if skin == "default":
            rig.attach("default", "wangguan36", "wangguan%d" % o["crown"], "crowns", c)
        if editor:
            rig.attach("fushi%d" % n, "wangguan36", "wangguan", "crowns", c, file_name="wangguan%d" % o["crown"])


def add_outfits(rig):
    for n, o in enumerate(OUTFITS):
        if n == 0:
            _file_outfit(rig, None, F, o, 0, True)
        elif n <= 40:
            _file_outfit(rig, "default", F, o, n, True)
        else:
            _file_outfit(rig, None, F, o, n, True)


# --- the 24 people ----------------------------------------------------------------------------------

HEADWEAR = {
    "tiara": lambda f: acc.crown(f, "tiara"), "tiara_blue": lambda f: acc.crown(f, "tiara_blue"),
    "flowers": lambda f: acc.crown(f, "flowers"), "crown": lambda f: acc.crown(f, "crown", lift=-0.02),
    "crown_gems": lambda f: acc.crown(f, "gems", lift=0.02), "crown_tall": lambda f: acc.crown(f, "tall"),
    "crown_small": lambda f: acc.crown(f, "small", scale=0.8, lift=0.03),
    "hunter_cap": lambda f: acc.hat(f, "hunter", "#5E8C45", "#3F6A2E"),
    "kerchief": lambda f: acc.hat(f, "kerchief", "#4F9A5A"), "flat_cap": lambda f: acc.hat(f, "flat", "#8A7A68"),
    "witch_brim": lambda f: acc.hat(f, "witch_brim", "#4A3A6A"), "herald_hat": lambda f: acc.hat(f, "herald", "#3F8A6A"),
}


def add_person(rig, p):
    f = F
    skin = p["name"]
    e, m = p["eye"], p["mouth"]
    rig.attach(skin, "tou%d" % e, "tou%d" % e, "heads", faces.head(f, p["head"], freckles=p.get("freckles", False)))
    eyes = p["eyes"]
    rig.attach(skin, "yanjing%d" % e, "yanjing%d" % e, "eyes", faces.eye_white(f, eyes))
    rig.attach(skin, "yanjing%d" % e, "biyan%d" % e, "eyes", faces.eyes_closed(f, eyes))
    rig.attach(skin, "yanqiu%d" % e, "yanqiu%d" % e, "eyes", faces.eye_balls(f, eyes))
    if m is not None:
        rig.attach(skin, "zui%d" % m, "zui%d" % m, "mouths", faces.mouth(f, p["mouth_st"]))
    rig.attach(skin, "meimao", "meimao", "people", faces.brows(f, p["brows"]), file_name=skin + "_meimao")
    rig.attach(skin, "bizi", "bizi", "people", faces.nose(f, p["nose"]), file_name=skin + "_bizi")
    hs = p["hair"]
    rig.attach(skin, "toufa1", "toufa", "people", hair.front(f, hs), file_name=skin + "_toufa")
    back = hair.back(f, hs)
    if back is not None:
        rig.attach(skin, "toufahoumian", "toufahoumian", "people", back, file_name=skin + "_toufahoumian")
    if p.get("beard"):
        b = p["beard"]
        rig.attach(skin, "huzi", "huzi", "people", acc.beard(f, b["kind"], b["color"]), file_name=skin + "_huzi")
    elif p.get("stubble"):
        rig.attach(skin, "huzi", "huzi", "people", acc.beard(f, "stubble", "#8A5A3A"), file_name=skin + "_huzi")
    if p.get("headwear"):
        rig.attach(skin, "toushi", "toushi", "people", HEADWEAR[p["headwear"]](f), file_name=skin + "_toushi")
    if p.get("bow"):
        rig.attach(skin, "hudiejie2", "hudiejie2", "people", acc.hair_bow(f, p["bow"], x=f.head_rx * 0.45), file_name=skin + "_bow")
    if p.get("necklace"):
        rig.attach(skin, "xianglian1", "xianglian1", "people", bodies.necklace(f, p["necklace"]), file_name=skin + "_necklace")
    if p.get("earrings"):
        rig.attach(skin, "erhuan36", "erhuan36", "people", bodies.earrings(f, p["earrings"]), file_name=skin + "_earrings")
    o = p["outfit"]
    if o.get("mantle"):
        for side, pre in ((-1, "zuo"), (1, "you")):
            rig.attach(skin, pre + "doupeng", pre + "doupeng", "people", bodies.mantle(f, side, o["mantle"]),
                       file_name="%s_%sdoupeng" % (skin, pre))
    _file_outfit(rig, skin, f, o, 0, False)
    # pieces only some people show
    if p.get("cap"):
        rig.attach(skin, "maozi25", "maozi25", "people", acc.hat(f, "maid", p["cap"]), file_name=skin + "_maozi25")
    if p.get("guard"):
        rig.attach(skin, "maozi32", "maozi31", "people", acc.hat(f, "helmet", "#C9CED6", "#9AA2AE"), file_name="helmet")
        rig.attach(skin, "jian1", "jian1" if p.get("captain") else "jian2", "people",
                   bodies.sword(f, {"pommel": "#F2C14E" if p.get("captain") else "#C9CED6",
                                    "guard": "#F2C14E" if p.get("captain") else "#C9CED6"}),
                   file_name="sword_captain" if p.get("captain") else "sword")
    if skin == "nvwu":
        rig.attach(skin, "maozihoumian28", "maozihoumian28", "people", acc.hat_back(f, "witch", "#4A3A6A"),
                   file_name="witch_hat_back")
        rig.attach(skin, "yanjiemao23", "yanjiemao23", "eyes", _lashes(f, eyes))
    if p.get("lashes_piece"):
        rig.attach(skin, "yanjiemao19", "yanjiemao19", "eyes", _lashes(f, eyes))
    if p.get("cheeks_piece"):
        rig.attach(skin, "biaoqing9", "biaoqing9", "people", faces.cheeks_blush(f, "#FF6F8A", 0.75), file_name=skin + "_cheeks")
    if p.get("sparkle"):
        rig.attach(skin, "biaoqing35", "biaoqing35", "people", _sparkle(f), file_name=skin + "_sparkle")


def _lashes(f, eyes):
    from paint import OUT, Pic
    pic = Pic("lashes")
    rx = eyes.get("r", 0.12) * 1.1
    dx = eyes.get("dx", f.eye_dx)
    for side in (-1, 1):
        cx = side * dx
        pic.line([(cx - rx * 1.05, f.eye_y + rx * 0.4), (cx, f.eye_y + rx * 1.15), (cx + rx * 1.05, f.eye_y + rx * 0.5)], OUT, 4.5)
        for k in range(3):
            ox = cx + side * rx * (0.55 + 0.22 * k)
            oy = f.eye_y + rx * (0.95 - 0.3 * k)
            pic.line([(ox, oy), (ox + side * 0.06, oy + 0.05)], OUT, 3.5)
    return pic


def _sparkle(f):
    from paint import Pic
    pic = Pic("sparkle")
    for x, y, r in ((f.head_rx * 0.72, f.eye_y + 0.3, 0.06), (f.head_rx * 0.85, f.eye_y + 0.12, 0.035)):
        acc._star(pic, x, y, r, "#FFF2B0", points=4, width=2.5)
    pic.add(faces.cheeks_blush(f, "#FF8C9A", 0.55))
    return pic


# --- the editor's item families --------------------------------------------------------------------

def add_editor_items(rig):
    import editor_items as ed
    f = F
    rig.attach("default", "tou", "tou", "heads", faces.head(f, {"jaw": 0.55, "width": 1.0}, blush=True))
    rig.attach("default", "tou", "tou2", "heads", faces.head(f, {"jaw": 0.0, "width": 1.02, "cheeks": 0.12}, blush=True))
    for n, st in enumerate(ed.EYES, 1):
        rig.attach("default", "yanjing", "yanjing%d" % n, "editor/yanjing", faces.eye_full(f, st))
        # the same eyes closed, for a made character asleep in a room
        rig.attach("default", "yanjing", "biyan%d" % n, "editor/yanjing", faces.eyes_closed(f, st))
    for n, st in enumerate(ed.NOSES, 1):
        rig.attach("default", "bizi", "bizi%d" % n, "editor/bizi", faces.nose(f, st))
    for n, st in enumerate(ed.MOUTHS, 1):
        rig.attach("default", "zui2", "zui%d" % n, "editor/zui", faces.mouth(f, st))
    for n, st in enumerate(ed.BROWS, 1):
        rig.attach("default", "meimao", "meimao%d" % n, "editor/meimao", faces.brows(f, st))
    for n, st in enumerate(ed.HAIRS, 1):
        rig.attach("default", "toufa1", "toufa%d" % n, "editor/toufa", hair.front(f, st))
        if n in BACK_HAIRS:
            rig.attach("default", "toufahoumian", "toufahoumian%d" % n, "editor/toufa", hair.back(f, st))
    rig.attach("default", "maozi40", "maozi40", "editor/toufa", acc.hat(f, "beanie", "#F4F1EE", "#E4E0DC"))
    rig.attach("default", "hudeijie", "hudeijie", "editor/toufa", acc.hair_bow(f, "#E5566A", x=0.0, y=f.head_cy + f.head_ry * 1.05, scale=1.2))
    for n, draw in enumerate(ed.HATS, 1):
        rig.attach("default", "maozi1", "maozi%d" % n, "editor/maozi", draw(f))
    for name, draw in ed.ROOM_HATS.items():
        if not rig.has("default", "maozi1", name):
            rig.attach("default", "maozi1", name, "editor/maozi", draw(f))
    for name in ROOM_HATS:
        rig.alias("default", "maozi3", name, "maozi1", name)
    for n, draw in enumerate(ed.MASKS, 1):
        rig.attach("default", "mianju1", "mianju%d" % n, "editor/mianju", draw(f))
    for n, draw in enumerate(ed.GLASSES, 1):
        rig.attach("default", "glasses1", "glasses%d" % n, "editor/glasses", draw(f))
    for n, draw in enumerate(ed.KOUZHAO, 1):
        rig.attach("default", "kouzhao1", "kouzhao%d" % n, "editor/kouzhao", draw(f))
    # worn props shown by the skeleton: beards, face masks, the bear hood
    for i, (kind, col) in enumerate((("short", "#7A4A2E"), ("curly_moustache", "#3B2A2A"), ("chin", "#B8572E"),
                                     ("long", "#F1EDE8")), 1):
        rig.attach("default", "huzi%d" % i, "huzi%d" % i, "props", acc.beard(f, kind, col))
    rig.attach("default", "mianmo1", "mianmo3", "props", acc.facial(f))
    rig.attach("default", "mianmo2", "mianmo2", "props", acc.facial(f, "#F6D0DC"))
    rig.attach("default", "toutao1", "toutao1", "props", acc.head_cover(f))
    for name in EDITOR_EXTRAS:
        rig.attach("default", name, name, "effects", expressions.editor_extra(F, name))


def build(pictures):
    rig = Rig(pictures)
    build_bones(rig)
    build_slots(rig)
    add_body(rig)
    add_editor_items(rig)
    add_outfits(rig)
    for p in PEOPLE:
        add_person(rig, p)
    # the start-up mouth: skin 0 shows its own, everyone else an invisible stand-in
    zui1 = rig.skins["baixuegongzhu"]["zui1"]["zui1"]
    rig.skins["default"].setdefault("zui1", {})["zui1"] = dict(zui1, color="#ffffff00")
    expressions.add_pieces(rig, F, "human")
    expressions.add_open_mouth(rig, F, "human")
    motions.add_human(rig, F)
    expressions.add_animations(rig, F, "human")
    order = ["default"] + SKIN_NAMES + ["fushi%d" % n for n in range(42)]
    rig.skins = {name: rig.skins.get(name, {}) for name in order}
    return rig
