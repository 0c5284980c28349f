"""A character rig under construction: bones placed in the setup pose's world space, slots in
draw order, skins of region attachments placed from pictures, IK constraints and animations,
written as our skeleton JSON (engine/skeleton/FORMAT.md).
"""

import json
import math
import os


def r4(v):
    v = round(v, 4)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


class Bone:
    def __init__(self, name, parent, x, y, rotation, length, wx, wy, wrot):
        self.name, self.parent = name, parent
        self.x, self.y, self.rotation, self.length = x, y, rotation, length
        self.wx, self.wy, self.wrot = wx, wy, wrot  # setup world transform (no scale in setup)

    def to_local(self, x, y):
        a = math.radians(-self.wrot)
        dx, dy = x - self.wx, y - self.wy
        return dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)

    def to_world(self, x, y):
        a = math.radians(self.wrot)
        return (self.wx + x * math.cos(a) - y * math.sin(a), self.wy + x * math.sin(a) + y * math.cos(a))


class Pictures:
    """Writes each distinct picture once under content/<folder>/ and names it by content path."""

    def __init__(self, content_dir, folder):
        self.content_dir = content_dir
        self.folder = folder
        self.written = {}  # content path -> svg text
        self.sizes = 0

    def put(self, family, name, pic):
        path = "%s/%s/%s.svg" % (self.folder, family, name)
        text = pic.svg_text()
        if path in self.written:
            if self.written[path] != text:
                raise ValueError("two different pictures for " + path)
            return path
        full = os.path.join(self.content_dir, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as fh:
            fh.write(text)
        self.written[path] = text
        self.sizes += len(text)
        return path

    def prune(self):
        """Removes pictures under the folder that this run did not write."""
        root = os.path.join(self.content_dir, self.folder)
        keep = {os.path.normpath(os.path.join(self.content_dir, p)) for p in self.written}
        for dirpath, _, files in os.walk(root):
            for f in files:
                full = os.path.normpath(os.path.join(dirpath, f))
                if f.endswith(".svg") and full not in keep:
                    os.remove(full)


class Rig:
    def __init__(self, pictures):
        self.pictures = pictures
        self.bones = []
        self.by_name = {}
        self.slots = []
        self.slot_bone = {}
        self.skins = {"default": {}}
        self.ik = []
        self.animations = {}

    # --- bones -----------------------------------------------------------------------------
    def bone(self, name, parent, wx, wy, wrot, length=0.0):
        """Adds a bone whose setup world position is (wx, wy) and world rotation wrot."""
        if parent is None:
            b = Bone(name, None, wx, wy, wrot, length, wx, wy, wrot)
        else:
            p = self.by_name[parent]
            lx, ly = p.to_local(wx, wy)
            b = Bone(name, parent, lx, ly, wrot - p.wrot, length, wx, wy, wrot)
        self.bones.append(b)
        self.by_name[name] = b
        return b

    def world(self, name):
        b = self.by_name[name]
        return b.wx, b.wy, b.wrot

    # --- slots and attachments -----------------------------------------------------------------
    def slot(self, name, bone, attachment=None, color=None):
        if name in self.slot_bone:
            raise ValueError("slot twice: " + name)
        s = {"name": name, "bone": bone}
        if color:
            s["color"] = color
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)
        self.slot_bone[name] = bone

    def attach(self, skin, slot, name, family, pic, at=(0.0, 0.0, 0.0), file_name=None):
        """Files `pic` as attachment `name` of `slot` in `skin`.

        The picture is drawn in its own part space; `at` = (x, y, degrees) places that space
        in the setup pose's world space."""
        if pic is None or pic.empty():
            raise ValueError("empty picture for %s/%s" % (slot, name))
        path = self.pictures.put(family, file_name or name, pic)
        cx, cy, w, h = pic.rect()
        ox, oy, odeg = at
        a = math.radians(odeg)
        wx = ox + cx * math.cos(a) - cy * math.sin(a)
        wy = oy + cx * math.sin(a) + cy * math.cos(a)
        bone = self.by_name[self.slot_bone[slot]]
        lx, ly = bone.to_local(wx, wy)
        att = {"picture": path, "x": r4(lx), "y": r4(ly), "width": r4(w), "height": r4(h)}
        rot = r4(((odeg - bone.wrot + 180) % 360) - 180)
        if rot:
            att["rotation"] = rot
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = att
        return att

    def alias(self, skin, slot, name, source_slot, source_name, source_skin="default"):
        """Files the picture of another attachment under a new slot/name, at the same world place."""
        src = self.skins[source_skin][source_slot][source_name]
        sb = self.by_name[self.slot_bone[source_slot]]
        wx, wy = sb.to_world(src["x"], src["y"])
        wrot = sb.wrot + src.get("rotation", 0)
        db = self.by_name[self.slot_bone[slot]]
        lx, ly = db.to_local(wx, wy)
        att = dict(src)
        att["x"], att["y"] = r4(lx), r4(ly)
        rot = r4(((wrot - db.wrot + 180) % 360) - 180)
        att.pop("rotation", None)
        if rot:
            att["rotation"] = rot
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = att

    def has(self, skin, slot, name):
        return name in self.skins.get(skin, {}).get(slot, {})

    # --- constraints and animations ------------------------------------------------------------
    def ik_one(self, name, bone, target, mix=0):
        self.ik.append({"name": name, "bones": [bone], "target": target, "mix": mix})

    def local(self, name):
        b = self.by_name[name]
        return b.x, b.y, b.rotation

    def animation(self, name, duration, bones=None, slots=None):
        for group in (bones or {}, slots or {}):
            for target, timelines in group.items():
                for kind, keys in timelines.items():
                    times = [k.get("time", 0) for k in keys]
                    if times != sorted(times) or times[-1] > duration + 1e-6:
                        raise ValueError("%s: %s %s keys out of order or past the end" % (name, target, kind))
        a = {"duration": r4(duration)}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        self.animations[name] = a

    # --- writing ---------------------------------------------------------------------------
    def to_json(self, header):
        bones = []
        for b in self.bones:
            d = {"name": b.name}
            if b.parent:
                d["parent"] = b.parent
            for k, v in (("x", b.x), ("y", b.y), ("rotation", b.rotation), ("length", b.length)):
                if r4(v) != 0:
                    d[k] = r4(v)
            bones.append(d)
        doc = {"bones": bones, "slots": self.slots, "skins": self.skins, "ik": self.ik,
               "animations": self.animations}
        return "// " + header + "\n" + compact_json(doc) + "\n"


def compact_json(doc):
    """JSON with one line per bone, slot, attachment and key, so diffs stay readable."""
    def dump(v):
        return json.dumps(v, separators=(", ", ": "))

    out = ["{"]
    out.append('  "bones": [\n' + ",\n".join("    " + dump(b) for b in doc["bones"]) + "\n  ],")
    out.append('  "slots": [\n' + ",\n".join("    " + dump(s) for s in doc["slots"]) + "\n  ],")
    skins = []
    for skin, slots in doc["skins"].items():
        body = []
        for slot, atts in slots.items():
            lines = ",\n".join("        %s: %s" % (json.dumps(k), dump(v)) for k, v in atts.items())
            body.append("      %s: {\n%s\n      }" % (json.dumps(slot), lines))
        skins.append("    %s: {\n%s\n    }" % (json.dumps(skin), ",\n".join(body)))
    out.append('  "skins": {\n' + ",\n".join(skins) + "\n  },")
    out.append('  "ik": [\n' + ",\n".join("    " + dump(i) for i in doc["ik"]) + "\n  ],")
    anims = []
    for name, a in doc["animations"].items():
        parts = ['"duration": %s' % dump(a["duration"])]
        for group in ("bones", "slots"):
            if group not in a:
                continue
            tl = []
            for target, lines in a[group].items():
                tl.append("        %s: %s" % (json.dumps(target), dump(lines)))
            parts.append('"%s": {\n%s\n      }' % (group, ",\n".join(tl)))
        anims.append("    %s: {\n      %s\n    }" % (json.dumps(name), ",\n      ".join(parts)))
    out.append('  "animations": {\n' + ",\n".join(anims) + "\n  }")
    out.append("}")
    return "\n".join(out)
