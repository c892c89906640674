"""Figures: what the window draws of a skeleton, added to the frame the battle reads.

The battle reads a skeleton's bones, slots, animations and its bounds (the box round every attachment
shown), so a figure only adds bones, slots and attachments (with "Shape" and "Color") inside that box,
and colours or outlines the frame's own attachments; `keep_bounds` checks it for every skin.
"""

import math


def _bone_affines(doc):
    out = {}
    for b in doc["Bones"]:
        r = math.radians(b.get("Rotation", 0))
        sx, sy = b.get("ScaleX", 1), b.get("ScaleY", 1)
        local = (math.cos(r) * sx, -math.sin(r) * sy, math.sin(r) * sx, math.cos(r) * sy, b.get("X", 0), b.get("Y", 0))
        if "Parent" in b:
            pa, pb, pc, pd, px, py = out[b["Parent"]]
            la, lb, lc, ld, lx, ly = local
            local = (pa * la + pb * lc, pa * lb + pb * ld, pc * la + pd * lc, pc * lb + pd * ld,
                     pa * lx + pb * ly + px, pc * lx + pd * ly + py)
        out[b["Name"]] = local
    return out


def bounds(doc, skin):
    """The box round every attachment shown in the set-up pose under skin (as the engine finds it)."""
    bones = _bone_affines(doc)
    skins = doc.get("Skins", {})
    box = None
    for slot in doc["Slots"]:
        name = slot.get("Attachment", "")
        if not name:
            continue
        a = skins.get(skin, {}).get(slot["Name"], {}).get(name) or skins.get("default", {}).get(slot["Name"], {}).get(name)
        if not a or "Size" not in a or a["Size"][0] <= 0 or a["Size"][1] <= 0:
            continue
        hw, hh = a["Size"][0] / 200.0, a["Size"][1] / 200.0
        r = math.radians(a.get("Rotation", 0))
        ba, bb, bc, bd, bx, by = bones[slot["Bone"]]
        for sx in (-1, 1):
            for sy in (-1, 1):
                x = a.get("X", 0) + math.cos(r) * sx * hw - math.sin(r) * sy * hh
                y = a.get("Y", 0) + math.sin(r) * sx * hw + math.cos(r) * sy * hh
                p = (ba * x + bb * y + bx, bc * x + bd * y + by)
                box = [p[0], p[1], p[0], p[1]] if box is None else [min(box[0], p[0]), min(box[1], p[1]),
                                                                     max(box[2], p[0]), max(box[3], p[1])]
    return box


def keep_bounds(path, frame, figure):
    # A skin the figure adds (an elite's crest) is measured against the frame's default skin.
    for skin in ["default"] + sorted(figure.get("Skins", {})):
        old, new = bounds(frame, skin if skin in frame.get("Skins", {}) else "default"), bounds(figure, skin)
        if old != new and (old is None or new is None or any(abs(a - b) > 1e-9 for a, b in zip(old, new))):
            raise SystemExit("assetgen: the figure of %s changes its bounds in skin %r: %s -> %s" % (path, skin, old, new))


def part(size, shape, color, x=0.0, y=0.0, rotation=0):
    a = {"Size": [int(round(size[0])), int(round(size[1]))]}
    if x:
        a["X"] = round(x, 3)
    if y:
        a["Y"] = round(y, 3)
    if rotation:
        a["Rotation"] = rotation
    a["Shape"] = shape
    a["Color"] = color
    return a


class Dresser:
    """Adds bones, slots and attachments to a copy of a frame."""

    def __init__(self, frame):
        self.doc = {"Bones": [dict(b) for b in frame["Bones"]], "Slots": [dict(s) for s in frame["Slots"]],
                    "Skins": {k: {sl: dict(v) for sl, v in sk.items()} for k, sk in frame.get("Skins", {}).items()},
                    "Animations": dict(frame["Animations"])}

    def bone(self, name, parent, x=0.0, y=0.0, rotation=0):
        b = {"Name": name, "Parent": parent}
        if x:
            b["X"] = round(x, 3)
        if y:
            b["Y"] = round(y, 3)
        if rotation:
            b["Rotation"] = rotation
        self.doc["Bones"].append(b)

    def restyle(self, slot, attachment, shape, color, skin="default"):
        a = dict(self.doc["Skins"][skin][slot][attachment])
        a["Shape"] = shape
        a["Color"] = color
        self.doc["Skins"][skin][slot][attachment] = a

    def slot(self, name, bone, attachment, before=None, skin="default"):
        """A slot showing attachment (a part()), drawn before the slot named `before` (else last)."""
        s = {"Name": name, "Bone": bone, "Attachment": name}
        slots = self.doc["Slots"]
        if not any(x["Name"] == name for x in slots):
            at = next((i for i, x in enumerate(slots) if x["Name"] == before), len(slots)) if before else len(slots)
            slots.insert(at, s)
        self.doc["Skins"].setdefault(skin, {})[name] = {name: attachment}
