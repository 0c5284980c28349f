"""Builds skeleton files (engine/skeleton/FORMAT.md) out of drawn sheets.

Every region is written as its own SVG and hung on a bone. Bones that carry pictures keep a
setup rotation of 0 and a scale of 1, so a picture's centre in the bone's space is simply its
centre in the picture minus the bone's place (all in world units, y up, 100 px per unit).
"""

import os

from svgkit import PX

EASE = [0.42, 0, 0.58, 1]  # gentle in and out
EASE_OUT = [0.2, 0.7, 0.4, 1]  # fast start, soft landing
EASE_IN = [0.6, 0, 0.9, 0.4]
BOUNCE = [0.3, 1.6, 0.6, 1]  # overshoots a little before settling


def r4(v):
    v = round(v, 4)
    return 0.0 if v == 0 else v


class Anim:
    """One animation being written; values are given relative to the setup pose."""

    def __init__(self, rig, duration):
        self.rig = rig
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, kind):
        if bone not in self.rig.bone_index:
            raise KeyError("animation keys unknown bone %r" % bone)
        return self.bones.setdefault(bone, {}).setdefault(kind, [])

    @staticmethod
    def _key(t, curve, **values):
        key = {"time": r4(t)}
        key.update({k: r4(v) for k, v in values.items()})
        if curve is not None and curve != "linear":
            key["curve"] = curve
        return key

    def move(self, bone, keys):
        """keys: (time, dx, dy[, curve]) offsets from the bone's setup place, world units."""
        b = self.rig.bones[self.rig.bone_index[bone]]
        line = self._bone(bone, "translate")
        for k in keys:
            t, dx, dy = k[:3]
            line.append(self._key(t, k[3] if len(k) > 3 else None, x=b.get("x", 0) + dx, y=b.get("y", 0) + dy))
        return self

    def turn(self, bone, keys):
        """keys: (time, degrees added to the setup rotation[, curve])."""
        b = self.rig.bones[self.rig.bone_index[bone]]
        line = self._bone(bone, "rotate")
        for k in keys:
            line.append(self._key(k[0], k[2] if len(k) > 2 else None, angle=b.get("rotation", 0) + k[1]))
        return self

    def size(self, bone, keys):
        """keys: (time, scale x, scale y[, curve])."""
        line = self._bone(bone, "scale")
        for k in keys:
            line.append(self._key(k[0], k[3] if len(k) > 3 else None, x=k[1], y=k[2]))
        return self

    def show(self, slot, keys):
        """keys: (time, attachment name or None)."""
        line = self.slots.setdefault(slot, {}).setdefault("attachment", [])
        for t, name in keys:
            line.append({"time": r4(t), "name": name})
        return self

    def to_json(self):
        out = {"duration": r4(self.duration)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


class Rig:
    """A skeleton being built; pictures go to content/<pic_dir>/."""

    def __init__(self, content_root, pic_dir):
        self.content_root = content_root
        self.pic_dir = pic_dir
        self.bones = []
        self.bone_index = {}
        self.world = {}
        self.slots = []
        self.slot_index = {}
        self.skin = {}
        self.animations = {}
        self.files = []

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
        """Add a bone at (x, y) world units in its parent's space."""
        if name in self.bone_index:
            raise ValueError("bone %r twice" % name)
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for key, v, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", sx, 1),
                                ("scaleY", sy, 1)):
            if v != default:
                b[key] = r4(v)
        self.bone_index[name] = len(self.bones)
        self.bones.append(b)
        px, py = self.world[parent] if parent else (0.0, 0.0)
        self.world[name] = (px + x, py + y)
        return name

    def at(self, bone):
        """The bone's setup place in the skeleton's space (world units)."""
        return self.world[bone]

    def region(self, slot, bone, sheet, box, file, name=None, shown=True, color=None):
        """Write the picture of sheet inside box (px, y down) and hang it on bone in slot.

        With no sheet the picture is one written elsewhere; box then only places it.
        """
        if sheet is not None:
            sheet.write(os.path.join(self.content_root, self.pic_dir, file), box)
            self.files.append(file)
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1) / 2 / PX, -(y0 + y1) / 2 / PX
        bx, by = self.world[bone]
        name = name or file.rsplit(".", 1)[0]
        if slot not in self.slot_index:
            s = {"name": slot, "bone": bone}
            if color:
                s["color"] = color
            if shown:
                s["attachment"] = name
            self.slot_index[slot] = len(self.slots)
            self.slots.append(s)
        elif self.slots[self.slot_index[slot]]["bone"] != bone:
            raise ValueError("slot %r hangs on one bone only" % slot)
        self.skin.setdefault(slot, {})[name] = {
            "picture": "%s/%s" % (self.pic_dir, file),
            "x": r4(cx - bx), "y": r4(cy - by),
            "width": r4((x1 - x0) / PX), "height": r4((y1 - y0) / PX),
        }
        return name

    def animation(self, name, duration):
        a = Anim(self, duration)
        self.animations[name] = a
        return a

    def to_json(self):
        return {
            "bones": self.bones,
            "slots": self.slots,
            "skins": {"default": self.skin},
            "animations": {name: a.to_json() for name, a in self.animations.items()},
        }
