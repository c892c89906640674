"""Helpers for the skill family modules: skeleton bodies and template parts."""


def skeleton(shape):
    """A one-bone skeleton: shape is {animation: seconds}, or {"Animations": {...}, "Size": [w, h]}."""
    if "Animations" in shape:
        animations, body = shape["Animations"], shape.get("Size", [160, 160])
    else:
        animations, body = shape, [160, 160]
    attachment = {"Size": list(body)}
    if "Look" in shape:
        attachment["Shape"], attachment["Color"] = shape["Look"]
    doc = {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"}],
        "Skins": {"default": {"body": {"body": attachment}}},
        "Animations": dict(animations),
    }
    if "Core" in shape:
        (w, h), color = shape["Core"]
        doc["Slots"].append({"Name": "core", "Bone": "root", "Attachment": "core"})
        doc["Skins"]["default"]["core"] = {"core": {"Size": [w, h], "Shape": "box", "Color": color}}
    return doc


def sprite(path, size, order, color=None):
    c = {"Type": "SpriteRenderer", "Sprite": path, "Size": list(size), "SortingOrder": order}
    if color:
        c["Color"] = color
    return c


def skeleton_animation(path, animation, order, loop=True):
    return {"Type": "SkeletonAnimation", "SkeletonData": path, "Animation": animation, "Loop": loop,
            "SortingOrder": order}


def animator(clips, default=None, triggers=None):
    """clips: [(name, seconds, loop)]."""
    c = {"Type": "SpriteAnimator", "Clips": [{"Name": n, "Length": l, "Loop": loop} for n, l, loop in clips]}
    if default:
        c["Default"] = default
    if triggers:
        c["Triggers"] = dict(triggers)
    return c


# What a skill object's trigger never meets: the wall, the hero, and other shots and skill objects.
# Zombies and obstacles (tag "Obslacle") are left to it.
NOT_TOUCHED = ["House", "Player", "PlayerBody", "Bullet", "BulletToPlayer", "Skill"]


def circle_trigger(radius, offset=(0, 0)):
    return {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": radius, "Offset": list(offset),
            "ExcludeLayers": list(NOT_TOUCHED)}


def box_trigger(size, offset=(0, 0)):
    return {"Type": "BoxCollider2D", "IsTrigger": True, "Size": list(size), "Offset": list(offset),
            "ExcludeLayers": list(NOT_TOUCHED)}


def skill_object(name, components, children=None, layer="Skill"):
    doc = {"Name": name, "Layer": layer, "Components": list(components)}
    if children:
        doc["Children"] = list(children)
    return doc
