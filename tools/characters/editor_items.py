"""The character editor's numbered items: eyes 1..33, noses 1..32, mouths 1..29, eyebrows
1..24, hair styles 1..41, hats 1..16, masks 1..9, glasses 1..7 and mouth covers 1..4, plus the
hats that worn props show in the rooms. Hair is near-white: the editor tints it."""

import accessories as acc

IRIS = ["#5B3A29", "#3C6FB0", "#3F8A5A", "#7A5230", "#2B1B14", "#6B4A8A", "#3A78C8", "#8A5A2A", "#4A4A5A", "#A0522D",
        "#2F7F79"]
SHAPES = ["round", "oval", "almond", "bead", "sleepy", "wide"]

EYES = []
for i in range(33):
    shape = SHAPES[i % len(SHAPES)]
    EYES.append({"shape": shape, "r": 0.105 + 0.01 * ((i * 7) % 4), "iris": IRIS[(i * 5) % len(IRIS)],
                 "lashes": (i // 6) % 4 if shape != "bead" else 0, "tilt": (0, 6, -4)[(i // 11) % 3],
                 "dx": 0.23 + 0.01 * ((i * 3) % 4)})

NOSE_KINDS = ["arc", "dot", "button", "round", "hook", "long", "snub", "triangle"]
NOSES = [{"kind": NOSE_KINDS[i % 8], "size": (0.85, 1.0, 1.15, 1.3)[i // 8]} for i in range(32)]

MOUTH_KINDS = ["smile", "open", "grin", "small", "cat", "o", "smirk", "tooth", "lips", "flat", "wide", "beam"]
LIPS = ["#D6404B", "#E06A88", "#B8436A", "#C8324A", "#D86A7A"]
MOUTHS = [{"kind": MOUTH_KINDS[i % 12], "w": (0.1, 0.085, 0.115)[i // 12], "lip": LIPS[i % 5]} for i in range(29)]

BROW_COLORS = ["#5A3A2C", "#3B2A2A", "#8A5A3A", "#B98A3A", "#6E4B3A", "#2A1A14"]
BROWS = []
for i in range(24):
    BROWS.append({"color": BROW_COLORS[i % 6], "arch": (0.04, 0.02, 0.055, 0.0)[i % 4],
                  "angle": (0.0, 0.03, -0.025)[(i // 4) % 3], "thick": (5, 4, 7)[(i // 3) % 3],
                  "len": (0.17, 0.15, 0.2)[(i // 8) % 3], "bushy": i in (11, 19, 23)})

FRINGES = ["bangs", "side", "part", "spiky", "high", "swoop", "curly", "tuft"]
SIDES = ["ear", "jaw", "ear", "chin", "ear", "shoulder"]
BACKS = {19: "long", 20: "waves", 21: "ponytail", 27: "bob", 35: "braids", 36: "pigtails", 40: "shoulder"}
EXTRAS = {3: ["ahoge"], 8: ["bun"], 12: ["curl"], 16: ["topknot"], 24: ["bowtop"], 29: ["puffs"], 33: ["bun"]}

HAIRS = []
for n in range(1, 42):
    st = {"fringe": FRINGES[(n - 1) % 8], "sides": SIDES[(n * 5) % 6], "volume": (1.0, 1.08, 1.15)[(n // 8) % 3]}
    if n in BACKS:
        st["back"] = BACKS[n]
        st["sides"] = "jaw" if n != 21 else "ear"
    if n in (10, 30):
        st["fringe"] = "bald"
    if n in EXTRAS:
        st["extras"] = EXTRAS[n]
    HAIRS.append(st)

HAT_KINDS = [("crown", "#F2C14E"), ("cap", "#3E63B6"), ("party", "#F4A6B8"), ("straw", "#E9C77A"),
             ("tophat", "#5A4A6A"), ("beanie", "#D9483B"), ("chef", "#FFFDF8"), ("witch_cone", "#4A3A6A"),
             ("bow_hat", "#B99AD6"), ("helmet", "#C9CED6"), ("hunter", "#5E8C45"), ("flat", "#8A7A68"),
             ("pointy", "#2F7F79"), ("tiara", "#F2C14E"), ("maid", "#FFFDF8"), ("herald", "#7B4B94")]


def _hat(kind, color):
    if kind in ("crown", "tiara"):
        return lambda f: acc.crown(f, kind)
    if kind == "witch_cone":
        def witch(f):
            pic = acc.hat(f, "witch_cone", color)
            pic.add(acc.hat(f, "witch_brim", color))
            return pic
        return witch
    return lambda f: acc.hat(f, kind, color)


HATS = [_hat(k, c) for k, c in HAT_KINDS]

ROOM_HATS = {
    "maozi30": lambda f: acc.hat(f, "pointy", "#D9483B", "#F6E7C8"),
    "huangguan": lambda f: acc.crown(f, "huangguan"),
    "huangguanshuijing": lambda f: acc.crown(f, "huangguanshuijing"),
}

MASKS = [lambda f, k=k, c=c: acc.mask(f, k, c) for k, c in
         (("plain", "#3E63B6"), ("cat", "#4A3A3A"), ("star", "#7B4B94"), ("feather", "#2F7F79"), ("dots", "#D9483B"),
          ("plain", "#F4C95D"), ("cat", "#F4A6B8"), ("star", "#4F7A3A"), ("feather", "#E08A3C"))]

GLASSES = [lambda f, k=k, c=c: acc.glasses(f, k, c) for k, c in
           (("round", "#6E4B3A"), ("big", "#D9483B"), ("small", "#C9A24A"), ("square", "#3E63B6"),
            ("star", "#F4C95D"), ("heart", "#E46F8A"), ("sun", "#3A3A4A"))]

KOUZHAO = [lambda f, k=k, c=c: acc.kouzhao(f, k, c) for k, c in
           (("plain", "#DCEFF8"), ("smile", "#FFFDF8"), ("cat", "#F8E0E8"), ("dots", "#E8F4D8"))]
