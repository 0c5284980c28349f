#!/usr/bin/env python3
"""Renders character previews to PNG: skeletons posed from their JSON (setup pose, animations
at chosen times, IK), their parts composed as SVG images and rendered with rsvg-convert.

    python3 tools/characters/preview_characters.py OUTDIR [--scale PX_PER_UNIT]

Writes people.png (the 24 village people), outfits.png (outfits 1..40), expressions.png,
faces_a.png and faces_b.png (expressions close up), faces_panel.png (the expression panel's faces),
poses.png (sitting, standing, holding, eating, asleep), editor.png (made-up people) and
dwarves.png (the dwarves beside humans). Needs rsvg-convert (Debian librsvg2-bin).
"""

import argparse
import base64
import json
import math
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
sys.path.insert(0, HERE)

import expressions  # noqa: E402
from people import PEOPLE, SKIN_COLORS  # noqa: E402

EDITOR_SKIN_COLORS = ["#EBD0BF", "#FFD6BA", "#E4B6A0", "#F8C26D", "#C57830", "#DA904A", "#FFB682", "#FFA463",
                      "#FFBB63", "#C38760", "#B15F39", "#964B28", "#774128", "#AD6A57", "#633818", "#EBD0BF",
                      "#D29370", "#CDA489", "#F4AF7E", "#DA9555", "#D7BFB0", "#8E4B25"]
HAIR_COLORS = ["#F19149", "#483A39", "#E6CEC4", "#E9C0AD", "#4A271F", "#7D6965", "#242424", "#D9D9D9", "#29110F",
               "#1F253F", "#F0B978", "#D2C2B5", "#774A3F", "#333F43", "#33363F", "#3A2828", "#E2BE98", "#E7C460",
               "#0086AB", "#CFB7DB", "#963652", "#FFBFCF", "#2B5058", "#58325B", "#DE9958"]
DWARF_COLORS = ["#FFCEB3", "#FFCEAF", "#FFDACD", "#FFD8C0", "#FBB7A5", "#FFCBA9", "#FFDCC7"]
AIREN_ZUHE = [[10, 10, -1, 10, 10], [11, 11, 11, 11, 11], [12, 12, 12, 12, 12], [13, 13, 13, -1, 13],
              [14, 14, -1, 14, 14], [15, 15, 15, 15, 15], [16, 16, 16, 16, 16]]


def load(name):
    with open(os.path.join(CONTENT, "characters", name + ".json")) as fh:
        text = "\n".join(line for line in fh if not line.lstrip().startswith("//"))
    return json.loads(text)


# --- posing ------------------------------------------------------------------------------------------

def _value(keys, t, fields, setup):
    def get(k):
        return [k.get(f, s) for f, s in zip(fields, setup)]
    if t <= keys[0].get("time", 0):
        return get(keys[0])
    for a, b in zip(keys, keys[1:]):
        ta, tb = a.get("time", 0), b.get("time", 0)
        if ta <= t <= tb:
            if a.get("curve") == "stepped" or tb == ta:
                return get(a)
            u = (t - ta) / (tb - ta)
            if isinstance(a.get("curve"), list):
                u = u * u * (3 - 2 * u)
            va, vb = get(a), get(b)
            return [x + (y - x) * u for x, y in zip(va, vb)]
    return get(keys[-1])


class Posed:
    def __init__(self, data):
        self.data = data
        self.bones = data["bones"]
        self.index = {b["name"]: i for i, b in enumerate(self.bones)}
        self.local = [[b.get("x", 0), b.get("y", 0), b.get("rotation", 0), b.get("scaleX", 1), b.get("scaleY", 1)]
                      for b in self.bones]
        self.ik_mix = {c["name"]: c.get("mix", 1) for c in data["ik"]}
        self.slot_alpha = {}

    def apply(self, anim, t):
        a = self.data["animations"][anim]
        for bone, tls in a.get("bones", {}).items():
            L = self.local[self.index[bone]]
            b = self.bones[self.index[bone]]
            if "translate" in tls:
                L[0], L[1] = _value(tls["translate"], t, ("x", "y"), (b.get("x", 0), b.get("y", 0)))
            if "rotate" in tls:
                L[2] = _value(tls["rotate"], t, ("angle",), (0,))[0]
            if "scale" in tls:
                L[3], L[4] = _value(tls["scale"], t, ("x", "y"), (1, 1))
        for slot, tls in a.get("slots", {}).items():
            if "color" in tls:
                keys = [dict(k, a=int(k["color"][7:9] or "ff", 16) / 255.0 if len(k["color"]) > 7 else 1.0) for k in tls["color"]]
                self.slot_alpha[slot] = _value(keys, t, ("a",), (1,))[0]

    def solve(self):
        rot = [L[2] for L in self.local]
        self._world(rot)
        for c in self.data["ik"]:
            mix = self.ik_mix.get(c["name"], 0)
            if mix <= 0:
                continue
            bi = self.index[c["bones"][0]]
            tx, ty = self.pos[self.index[c["target"]]]
            parent = self.bones[bi].get("parent")
            px, py = self._to_local(self.index[parent], tx, ty)
            L = self.local[bi]
            ang = math.degrees(math.atan2(py - L[1], px - L[0]))
            d = (ang - rot[bi] + 180) % 360 - 180
            rot[bi] = rot[bi] + d * mix
            self._world(rot)

    def _world(self, rot):
        self.mat, self.pos = [], []
        for i, b in enumerate(self.bones):
            x, y, _, sx, sy = self.local[i]
            r = math.radians(rot[i])
            m = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy)  # columns (a,b) (c,d)
            if "parent" in b:
                p = self.index[b["parent"]]
                pm, pp = self.mat[p], self.pos[p]
            else:
                pm, pp = (1, 0, 0, 1), (0, 0)
            self.mat.append(_mul(pm, m))
            self.pos.append((pm[0] * x + pm[2] * y + pp[0], pm[1] * x + pm[3] * y + pp[1]))

    def _to_local(self, i, x, y):
        a, b, c, d = self.mat[i]
        det = a * d - b * c
        dx, dy = x - self.pos[i][0], y - self.pos[i][1]
        return ((d * dx - c * dy) / det, (-b * dx + a * dy) / det)


def _mul(p, m):
    a, b, c, d = p
    e, f, g, h = m
    return (a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h)


# --- looks -------------------------------------------------------------------------------------------

class Look:
    """Which attachment each slot shows and with which tint, following the rigs' rules."""

    def __init__(self, data):
        self.data = data
        self.skin = None
        self.show = {}
        self.tint = {}
        for s in data["slots"]:
            if s.get("attachment") and self.find(s["name"], s["attachment"]):
                self.show[s["name"]] = s["attachment"]

    def find(self, slot, name):
        for skin in (self.skin, "default"):
            if skin and name in self.data["skins"].get(skin, {}).get(slot, {}):
                return self.data["skins"][skin][slot][name]
        return None

    def set_skin(self, name):
        old = self.data["skins"].get(self.skin, {}) if self.skin else {}
        for slot, att in list(self.show.items()):
            if att in old.get(slot, {}):
                del self.show[slot]
        self.skin = name
        new = self.data["skins"][name]
        for s in self.data["slots"]:
            if s.get("attachment") and s["attachment"] in new.get(s["name"], {}):
                self.show[s["name"]] = s["attachment"]

    def set(self, slot, name):
        if name is None:
            self.show.pop(slot, None)
        elif self.find(slot, name):
            self.show[slot] = name
        else:
            raise KeyError("%s / %s" % (slot, name))

    def numbered(self, slot, prefix, n):
        if n == -1:
            self.show.pop(slot, None)
        elif self.find(slot, prefix + str(n)):
            self.show[slot] = prefix + str(n)


HUMAN_TINTED = ["shenti", "youshou", "zuoshou", "youtui", "zuotui"]
OUTFIT = [("yifu1", "yifu"), ("zuoxie2", "zuoxie"), ("youxie2", "youxie"), ("zuokuzi11", "zuokuzi"), ("youkuzi11", "youkuzi"),
          ("youxiuzi1", "youxiuzi"), ("zuoxiuzi1", "zuoxiuzi"), ("tousha36", "tousha"), ("pifeng27", "pifeng")]


def human_room(data, index, cloth=0, tint=None):
    """A village person as the room rig dresses it."""
    look = Look(data)
    for slot in ("youdoupeng", "zuodoupeng", "maozi1", "toutao1", "huzi1", "xianglian1", "jian1", "erhuan36", "wangguan36",
                 "yanqiu1", "biaoqing1", "toufa1", "tou1", "maozihoumian28", "hudiejie2") + tuple(s for s, _ in OUTFIT):
        look.set(slot, None)
    for slot, _ in expressions._human_slots():
        look.set(slot, None)
    look.set("zui1", "zui1")
    for slot, name in (("shenti", "shenti"), ("youshou", "youshou24"), ("zuoshou", "zuoshou24"), ("zuotui", "zuotui24"),
                       ("youtui", "youtui24")):
        look.set(slot, name)
    for p in PEOPLE:
        look.set("tou%d" % p["eye"], None)
    look.set_skin(PEOPLE[index]["name"])
    for slot, prefix in OUTFIT:
        if slot == "tousha36" and cloth == 40:
            look.set(slot, None)
        elif look.find(slot, prefix + str(cloth)):
            look.set(slot, prefix + str(cloth))
        else:
            look.set(slot, None)
    look.set("wangguan36", "wangguan%d" % cloth if 36 <= cloth <= 39 else None)
    color = tint or SKIN_COLORS[index]
    for slot in HUMAN_TINTED + ["tou%d" % p["eye"] for p in PEOPLE]:
        look.tint[slot] = color
    for slot in ("huzi1", "huzi2", "huzi3", "huzi4", "mianmo1"):
        look.set(slot, None)
    look.set("maozi25", "maozi25" if index in (12, 13, 14) else None)
    if 16 <= index <= 19:
        look.set("maozi32", "maozi31")
        look.set("jian1", "jian1" if index == 19 else "jian2")
    else:
        look.set("jian1", None)
        look.set("maozi32", None)
    if index == 15:
        look.set("maozihoumian28", "maozihoumian28")
    if index == 14:
        look.set("biaoqing9", "biaoqing9")
    if index == 23:
        look.set("biaoqing35", "biaoqing35")
    look.person = index
    look.kind = "human"
    return look


def human_editor(data, rec):
    look = Look(data)
    for slot in ("mianju1", "maozi1", "glasses1", "kouzhao1", "yanjing", "bizi", "zui2", "meimao", "tou", "toufa1",
                 "toufahoumian"):
        look.set(slot, None)
    for slot in ("1han", "7han", "6han", "5han", "4han", "3han", "2han", "4xing", "3xing", "2xing", "1xing", "xin3", "xin2",
                 "xin1", "biaoqing1", "bianse1", "texiao", "zui1"):
        look.set(slot, None)
    for slot, prefix, key in (("mianju1", "mianju", "mianju"), ("maozi1", "maozi", "maozi"), ("glasses1", "glasses", "glasses"),
                              ("kouzhao1", "kouzhao", "kouzhao"), ("yanjing", "yanjing", "yanjing"), ("bizi", "bizi", "bizi"),
                              ("zui2", "zui", "zui"), ("toufa1", "toufa", "toufa"), ("toufahoumian", "toufahoumian", "toufahoumian"),
                              ("meimao", "meimao", "meimao")):
        look.numbered(slot, prefix, rec.get(key, -1))
    for slot in ("tou", "shenti", "youshou", "zuoshou", "youtui", "zuotui"):
        look.tint[slot] = EDITOR_SKIN_COLORS[rec["skinColor"]]
    for slot in ("toufahoumian", "toufa1"):
        look.tint[slot] = HAIR_COLORS[rec["hairColor"]]
    look.set_skin("fushi%d" % rec["skin"])
    look.set("tou", rec["tou"])
    look.set("maozi40", "maozi40" if rec["toufa"] == 40 else None)
    look.set("hudeijie", "hudeijie" if rec["toufa"] == 24 else None)
    look.kind = "editor"
    return look


def dwarf_room(data, index, cloth):
    look = Look(data)
    for slot in ("zuoshoutao1", "youshoutao1", "yanjing1", "zui13", "biaoqing10", "biyan", "chidongxi"):
        look.set(slot, None)
    for slot, _ in expressions.dwarf_slots():
        look.set(slot, None)
    row = AIREN_ZUHE[index]
    look.numbered("toufa10", "toufa", row[4])
    look.numbered("erduo1", "erduo", row[3])
    look.numbered("yanjing1", "yanjing", row[0])
    look.numbered("zui13", "zui", row[2])
    look.numbered("biaoqing10", "biaoqing", row[1])
    look.set("tou", "tou")
    look.set_skin(str(cloth))
    for slot in ("shenti", "youshou", "zuoshou", "youtui1", "zuotui1", "tou"):
        look.tint[slot] = DWARF_COLORS[index]
    for slot in ("mianmo1", "huzi1", "huzi2", "huzi3", "huzi4", "toutao1"):
        look.set(slot, None)
    look.kind = "dwarf"
    look.row = row
    return look


def express(look, name):
    """The face pieces of an expression (the default variant, or skin 6 / skin 16)."""
    if look.kind == "dwarf":
        look.set("yanjing1", None if name != "paopao" else look.show.get("yanjing1"))
        look.set("zui13", None)
        for piece in expressions.DWARF_TABLE[name]:
            look.set(piece, piece)
        return expressions.ANIMS[name][0]
    p = PEOPLE[look.person]
    if name != "paopao":
        look.set("yanjing%d" % p["eye"], None)
        look.set("yanqiu%d" % p["eye"], None)
    for q in PEOPLE:
        if q["mouth"] is not None:
            look.set("zui%d" % q["mouth"], None)
    d, s16, s6, all_ = expressions.human_table()
    table = s16 if look.person == 16 else s6 if look.person == 6 else d
    for slot, att in table[name] + all_.get(name, []):
        look.set(slot, att)
    return expressions.ANIMS[name][1 if look.person == 16 else 2 if look.person == 6 else 0]


def open_mouth(look):
    if look.kind == "dwarf":
        look.set("zui13", None)
        look.set("chidongxi", "chidongxi")
        return
    for q in PEOPLE:
        if q["mouth"] is not None:
            look.set("zui%d" % q["mouth"], None)
    if look.person == 6:
        look.set("zui21", "chidongxi")
    else:
        look.set("chidongxi", "chidongxi")


def close_eyes(look):
    if look.kind == "dwarf":
        look.set("yanjing1", None)
        look.set("biyan", "biyan12")
        return
    e = PEOPLE[look.person]["eye"]
    look.set("yanqiu%d" % e, None)
    look.set("yanjing%d" % e, "biyan%d" % e)


# --- drawing -----------------------------------------------------------------------------------------

_PICS = {}


def _href(path):
    if path not in _PICS:
        with open(os.path.join(CONTENT, path), "rb") as fh:
            _PICS[path] = "data:image/svg+xml;base64," + base64.b64encode(fh.read()).decode()
    return _PICS[path]


def draw(data, look, posed, ox, oy, scale, flip=False):
    """SVG elements for one character whose feet stand at world (ox, oy); output px = world * scale."""
    out = []
    filters = {}
    for s in data["slots"]:
        name = s["name"]
        att_name = look.show.get(name)
        if not att_name:
            continue
        att = look.find(name, att_name)
        alpha = posed.slot_alpha.get(name, 1.0)
        if att.get("color", "").endswith("00") or alpha <= 0.01:
            continue
        bi = posed.index[s["bone"]]
        bm, bp = posed.mat[bi], posed.pos[bi]
        r = math.radians(att.get("rotation", 0))
        am = (math.cos(r) * att.get("scaleX", 1), math.sin(r) * att.get("scaleX", 1),
              -math.sin(r) * att.get("scaleY", 1), math.cos(r) * att.get("scaleY", 1))
        m = _mul(bm, am)
        tx = bm[0] * att["x"] + bm[2] * att["y"] + bp[0]
        ty = bm[1] * att["x"] + bm[3] * att["y"] + bp[1]
        # image coords (u right, v down) -> attachment (u, -v) -> world -> output (x, -y)
        a, b, c, d = m[0], m[1], -m[2], -m[3]
        fx = -1 if flip else 1
        A, B, C, D = a * scale * fx, -b * scale, c * scale * fx, -d * scale
        E, Fv = (ox + fx * tx) * scale, -(oy + ty) * scale
        w, h = att["width"], att["height"]
        tint = look.tint.get(name)
        extra = ""
        if tint and tint.upper() != "#FFFFFF":
            fid = "t" + tint[1:]
            rr, gg, bb = (int(tint[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
            filters[fid] = ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                            'values="%.3f 0 0 0 0 0 %.3f 0 0 0 0 0 %.3f 0 0 0 0 0 1 0"/></filter>' % (fid, rr, gg, bb))
            extra = ' filter="url(#%s)"' % fid
        op = ' opacity="%.2f"' % alpha if alpha < 0.99 else ""
        out.append('<g transform="matrix(%.4f %.4f %.4f %.4f %.2f %.2f)"%s%s><image href="%s" x="%.4f" y="%.4f" '
                   'width="%.4f" height="%.4f" preserveAspectRatio="none"/></g>'
                   % (A, B, C, D, E, Fv, extra, op, _href(att["picture"]), -w / 2, -h / 2, w, h))
    return out, filters


class Scene:
    def __init__(self, width, height, scale, background="#F6E7C8", bottom=0.0):
        self.w, self.h, self.scale = width, height, scale
        self.bottom = int(bottom * scale)
        self.items, self.filters = [], {}
        self.background = background

    def add(self, data, look, posed, x, y, flip=False):
        items, filters = draw(data, look, posed, x, y, self.scale, flip)
        self.items += items
        self.filters.update(filters)

    def chair(self, x, y):
        s = self.scale
        self.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#C28A55" stroke="#4A3226" '
                          'stroke-width="%.1f"/>' % ((x - 0.7) * s, -(y + 1.0) * s, 1.4 * s, 0.16 * s, 0.05 * s, 0.04 * s))
        for dx in (-0.6, 0.5):
            self.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#9C6B3F" stroke="#4A3226" '
                              'stroke-width="%.1f"/>' % ((x + dx) * s, -(y + 0.86) * s, 0.1 * s, 0.86 * s, 0.04 * s))

    def write(self, path):
        top = -self.h - self.bottom
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 %d %d %d">'
               '<defs>%s</defs><rect x="0" y="%d" width="%d" height="%d" fill="%s"/>%s</svg>'
               % (self.w, self.h, top, self.w, self.h, "".join(self.filters.values()), top, self.w, self.h,
                  self.background, "".join(self.items)))
        src = path[:-4] + ".svg"
        with open(src, "w") as fh:
            fh.write(svg)
        subprocess.run(["rsvg-convert", "-o", path, src], check=True)
        os.remove(src)
        print(path)


def posed(data, anims=(), ik=None):
    p = Posed(data)
    for name, t in anims:
        p.apply(name, t)
    if ik:
        p.ik_mix.update(ik)
    p.solve()
    return p


ARMS = {"LeftHandRaise": "zuoshoukongzhi", "RightHandRaise": "youshoukongzhi"}
LEGS = {"zuotuikongzhi": 1, "youtuikongzhi": 1}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=60)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    s = args.scale
    H = load("human")
    D = load("dwarf") if os.path.exists(os.path.join(CONTENT, "characters", "dwarf.json")) else None
    stand = posed(H)

    # the 24 village people in their own clothes
    sc = Scene(int(8 * 2.0 * s), int(3 * 3.7 * s), s)
    for i in range(24):
        col, row = i % 8, i // 8
        sc.add(H, human_room(H, i), stand, 1.0 + col * 2.0, (2 - row) * 3.7 + 0.15)
    sc.write(os.path.join(args.out, "people.png"))

    # outfits 1..40 on one person
    sc = Scene(int(10 * 1.9 * s), int(4 * 3.7 * s), s)
    for n in range(1, 41):
        col, row = (n - 1) % 10, (n - 1) // 10
        sc.add(H, human_room(H, 8, cloth=n), stand, 0.95 + col * 1.9, (3 - row) * 3.7 + 0.15)
    sc.write(os.path.join(args.out, "outfits.png"))

    # expressions, eating and sleeping for three people (the default and both own variants)
    names = [n for n in expressions.ANIMS if n not in expressions.PANEL]
    sc = Scene(int((len(names) + 2) * 1.9 * s), int(3 * 3.7 * s), s)
    for row, person in enumerate((1, 16, 6)):
        for col, name in enumerate(names + ["eat", "sleep"]):
            look = human_room(H, person)
            if name == "eat":
                open_mouth(look)
                p = posed(H, [("Eat", 0.22)])
            elif name == "sleep":
                close_eyes(look)
                p = posed(H, [("Sleep", 1.0)])
            else:
                anim = express(look, name)
                p = posed(H, [(anim, 0.35)])
            sc.add(H, look, p, 0.95 + col * 1.9, (2 - row) * 3.7 + 0.15)
    sc.write(os.path.join(args.out, "expressions.png"))

    # faces close up: expressions of a princess and a dwarf, at three times the scale
    cs = s * 2.5
    for part, chosen in (("a", names[:4]), ("b", names[4:])):
        sc = Scene(int(4 * 1.6 * cs), int(2 * 1.5 * cs), cs, bottom=1.75)
        for col, name in enumerate(chosen):
            look = human_room(H, (1, 10, 21, 23)[col])
            p = posed(H, [(express(look, name), 0.35)])
            sc.add(H, look, p, 0.8 + col * 1.6, 1.5)
            if D:
                look = dwarf_room(D, col + (3 if part == "b" else 0), col)
                p = posed(D, [(express(look, name), 0.35)])
                sc.add(D, look, p, 0.8 + col * 1.6, 1.5 + 1.75 - 2.6 - 0.15 - 0.1)
        sc.write(os.path.join(args.out, "faces_%s.png" % part))

    # the panel's faces close up, in button order, on a villager and on the skin 16 and 6 people
    panel = list(expressions.PANEL)
    cs = s * 2.5
    sc = Scene(int(len(panel) * 1.6 * cs), int(3 * 1.9 * cs), cs, bottom=1.75)
    for row, person in enumerate((8, 16, 6)):
        for col, name in enumerate(panel):
            look = human_room(H, person)
            p = posed(H, [(express(look, name), 0.35)])
            sc.add(H, look, p, 0.8 + col * 1.6, 4.1 - 1.9 * row)
    sc.write(os.path.join(args.out, "faces_panel.png"))

    # poses: standing, sitting on chairs, holding up a hand, both hands, sitting and holding
    sc = Scene(int(12 * s), int(4 * s), s, "#EAF4F8")
    poses = [
        ([], {}), ([("Sit", 0.5)], LEGS), ([("LeftHandRaise", 0.5)], {"zuoshoukongzhi": 1}),
        ([("RightHandRaise", 0.5)], {"youshoukongzhi": 1}),
        ([("Sit", 0.5), ("LeftHandRaise", 0.5), ("RightHandRaise", 0.5)], dict(LEGS, zuoshoukongzhi=1, youshoukongzhi=1)),
        ([("Sit", 0.5)], LEGS),
    ]
    for i, (anims, ik) in enumerate(poses):
        p = posed(H, anims, ik)
        x = 1.0 + i * 2.0
        sitting = any(a == "Sit" for a, _ in anims)
        y = 0.3
        if sitting:
            sc.chair(x, y)
            y += 1.0 - p.pos[p.index["bone"]][1] + 0.08
        sc.add(H, human_room(H, (0, 10, 4, 21, 23, 15)[i]), p, x, y)
    sc.write(os.path.join(args.out, "poses.png"))

    # made-up people from the editor's items
    rnd = random.Random(7)
    sc = Scene(int(10 * 1.9 * s), int(2 * 3.7 * s), s, "#F4EEF8")
    for i in range(20):
        rec = {"yanjing": rnd.randint(1, 33), "bizi": rnd.randint(1, 32), "zui": rnd.randint(1, 29),
               "meimao": rnd.randint(1, 24), "toufa": rnd.randint(1, 41), "hairColor": rnd.randint(0, 24),
               "skinColor": rnd.randint(0, 21), "skin": rnd.randint(0, 41), "tou": rnd.choice(["tou", "tou2"]),
               "mianju": -1, "maozi": rnd.choice([-1, -1, rnd.randint(1, 16)]),
               "glasses": rnd.choice([-1, -1, -1, rnd.randint(1, 7)]), "kouzhao": -1}
        if i == 0:
            rec.update(toufa=24)
        if i == 1:
            rec.update(toufa=40)
        if i == 2:
            rec.update(mianju=3, kouzhao=-1)
        if i == 3:
            rec.update(kouzhao=2, maozi=-1)
        rec["toufahoumian"] = rec["toufa"] if rec["toufa"] in (19, 20, 21, 27, 35, 36, 40) else -1
        sc.add(H, human_editor(H, rec), stand, 0.95 + (i % 10) * 1.9, (1 - i // 10) * 3.7 + 0.15)
    sc.write(os.path.join(args.out, "editor.png"))

    # every editor hair style (heads only), each with another eye, nose, mouth and hair colour
    cs = s * 1.3
    sc = Scene(int(11 * 1.5 * cs), int(4 * 1.45 * cs), cs, "#F4EEF8", bottom=1.85)
    for n in range(1, 42):
        col, row = (n - 1) % 11, (n - 1) // 11
        rec = {"yanjing": (n - 1) % 33 + 1, "bizi": (n - 1) % 32 + 1, "zui": (n - 1) % 29 + 1, "meimao": (n - 1) % 24 + 1,
               "toufa": n, "hairColor": (n * 7) % 25, "skinColor": (n * 5) % 22, "skin": n % 42,
               "tou": "tou2" if n % 2 else "tou", "toufahoumian": n if n in (19, 20, 21, 27, 35, 36, 40) else -1}
        sc.add(H, human_editor(H, rec), stand, 0.75 + col * 1.5, (3 - row) * 1.45 + 0.0)
    sc.write(os.path.join(args.out, "hair.png"))

    if D:
        dstand = posed(D)
        sc = Scene(int(11 * 1.8 * s), int(2 * 3.7 * s), s, "#EEF6E6")
        for i in range(7):
            sc.add(D, dwarf_room(D, i, i), dstand, 0.95 + i * 1.8, 3.85)
        for j, person in enumerate((4, 11, 20, 23)):
            sc.add(H, human_room(H, person), stand, 0.95 + (7 + j) * 1.8, 3.85)
        for col, name in enumerate(names + ["eat", "sleep", "sit"]):
            look = dwarf_room(D, col % 7, (col + 3) % 7)
            if name == "eat":
                open_mouth(look)
                p = posed(D, [("Eat", 0.22)])
            elif name == "sleep":
                close_eyes(look)
                p = posed(D, [("Sleep", 1.0)])
            elif name == "sit":
                p = posed(D, [("Sit", 0.5), ("LeftHandRaise", 0.5)], dict(LEGS, zuoshoukongzhi=1))
            else:
                anim = express(look, name)
                p = posed(D, [(anim, 0.35)])
            sc.add(D, look, p, 0.95 + col * 1.8, 0.15)
        sc.write(os.path.join(args.out, "dwarves.png"))


if __name__ == "__main__":
    main()
