"""Skill objects, family by family.

Every module in this package (one per skill family, e.g. gun.py) is found by name, in name order; a
module whose name starts with "_" is a helper, not a family. A family module may define any of:

    SPRITES    sprite path -> ((width, height) in pixels, "#RRGGBB[AA]"[, outline]) (outlines: engine/res/Shape.h)
    SKELETONS  skeleton path ("Spine/Skill/<name>_SkeletonData") -> {animation name: seconds}
               (optionally {"Animations": {...}, "Size": [w, h]} for a body other than 160 x 160 pixels,
               "Look": (outline, "#RRGGBBAA") for how the window draws it, "Core": ((w, h), "#RRGGBBAA") for
               a bright line inside it)
    SOUNDS     sound id (without "Audio/") -> seconds
    prefabs()  template path ("Prefabs/Fight/Skill/<name>") -> template document; animator clips
               ("SpriteAnimator" "Clips") live in the templates (helpers in _common.py)

A path or id given by two modules, or also by the shared generator files, is an error.
"""

import importlib
import os
import pkgutil

HERE = os.path.dirname(os.path.abspath(__file__))


def families():
    names = sorted(m.name for m in pkgutil.iter_modules([HERE]) if not m.name.startswith("_"))
    return [importlib.import_module("skills." + n) for n in names]


def _merge(what, pick, taken=None):
    out = {}
    owner = {}
    for module in families():
        for key, value in pick(module).items():
            if key in owner or (taken is not None and key in taken):
                first = owner.get(key, "the shared generator files")
                raise SystemExit("assetgen: %s %r given by %s and %s" % (what, key, first, module.__name__))
            owner[key] = module.__name__
            out[key] = value
    return out


def sprites(taken):
    entries = _merge("sprite", lambda m: getattr(m, "SPRITES", {}), taken)
    out = {}
    for path, entry in entries.items():
        out[path] = {"Size": list(entry[0]), "Color": entry[1]}
        if len(entry) > 2:
            out[path]["Shape"] = entry[2]
    return out


def sounds(taken):
    entries = _merge("sound", lambda m: {"Audio/" + k: v for k, v in getattr(m, "SOUNDS", {}).items()}, taken)
    return {path: {"Length": length} for path, length in entries.items()}


def skeletons(taken):
    entries = _merge("skeleton", lambda m: getattr(m, "SKELETONS", {}), taken)
    from skills import _common
    return {path: _common.skeleton(shape) for path, shape in entries.items()}


def prefabs(taken):
    return _merge("template", lambda m: m.prefabs() if hasattr(m, "prefabs") else {}, taken)
