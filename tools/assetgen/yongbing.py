"""Mercenary units, their projectiles, muzzle flashes and kind 2's arc (sprites and templates).

Unit "Prefabs/Fight/YongBing/<id>": on layer "YongBing" (only zombies reach it) a circle trigger whose
radius is the attack range; children "Skin" (the kind's skeleton, with "Talk" for its bubbles), "Effect", "TouDing", "Range" (hidden;
"Circle" the range picture) and "Click" (a touchable box with YongBingClick). Projectiles
"Prefabs/Fight/YongBingSkill/<id>" are plain pictures with a trigger on layer "Skill" (kind 1's throws
have none: they burst where they land); "fire<id>" the muzzle flash of the gun-arm kinds; "2_dian" kind
2's arc, drawn from its left end along x.
"""

import skeletons

KINDS = range(1, 13)
# Attack range (world units) by kind.
RANGES = {1: 20, 2: 19, 3: 22, 4: 18, 5: 18, 6: 19, 7: 21, 8: 21, 9: 12, 10: 16, 11: 22, 12: 12}
GUN_KINDS = [3, 7, 8, 11]
# Projectile picture by kind: (pixels, colour, outline).
SHOTS = {
    1: ((36, 36), "#4A5A2A", "ellipse"), 2: ((20, 44), "#8AE0FF", "diamond"), 3: ((18, 40), "#FFB040", "triangle"),
    4: ((30, 30), "#C0C0C0", "hexagon"), 5: ((34, 34), "#E070FF", "ring"), 6: ((38, 38), "#806030", "ellipse"),
    7: ((20, 44), "#B8F0FF", "triangle"), 8: ((20, 44), "#A0FF80", "triangle"), 9: ((40, 16), "#60FFC0", "zigzag"),
    10: ((48, 48), "#FFFFFF", "star"), 11: ((28, 60), "#FF9A30", "triangle"), 12: ((44, 44), "#C8F4FF", "cross"),
}
ARC_SIZE = (1.0, 0.3)

SPRITES = {"Fight/YongBingSkill/%d" % k: SHOTS[k] for k in KINDS}
SPRITES["Fight/YongBingSkill/2_dian"] = ((100, 30), "#F8F040C0", "zigzag")

SKILL_EXCLUDES = ["House", "Player", "PlayerBody", "Bullet", "BulletToPlayer", "Skill", "YongBing"]


def sprite(path, size, order, pivot=None):
    c = {"Type": "SpriteRenderer", "Sprite": path, "Size": list(size), "SortingOrder": order}
    if pivot:
        c["Pivot"] = list(pivot)
    return c


def unit(kind):
    skin = {"Type": "SkeletonAnimation", "SkeletonData": skeletons.yongbing_path(kind),
            "Animation": skeletons.YONGBING_ANIMS[kind][0], "SortingOrder": 5}
    return {"Name": "YongBing%d" % kind, "Layer": "YongBing",
            "Components": [{"Type": "CircleCollider2D", "IsTrigger": True, "Radius": RANGES[kind]}],
            "Children": [
                {"Name": "Skin", "Components": [skin], "Children": [{"Name": "Talk", "Scale": [0.01, 0.01]}]},
                {"Name": "Effect"},
                {"Name": "TouDing", "Position": [0, 1.8, 0]},
                {"Name": "Range", "Active": False,
                 "Children": [{"Name": "Circle", "Components": [
                    {"Type": "SpriteRenderer", "Sprite": "Fight/Range/Circle", "SortingOrder": 3}]}]},
                {"Name": "Click", "Layer": "YongBing", "Components": [
                    {"Type": "YongBingClick"},
                    {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [1.2, 1.6], "Offset": [0, 0.8],
                     "ExcludeLayers": ["Zombie"]}]},
            ]}


def shot(kind):
    (w, h), _colour, _outline = SHOTS[kind]
    size = (w / 100, h / 100)
    components = [sprite("Fight/YongBingSkill/%d" % kind, size, 30)]
    if kind != 1:
        components.append({"Type": "CircleCollider2D", "IsTrigger": True, "Radius": round(max(size) / 2, 3),
                           "ExcludeLayers": list(SKILL_EXCLUDES)})
    return {"Name": "YongBingSkill%d" % kind, "Layer": "Skill", "Components": components}


def fire(kind):
    return {"Name": "fire%d" % kind,
            "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/WeaponFire_SkeletonData",
                            "Animation": "animation", "SortingOrder": 9}]}


def arc():
    w, h = ARC_SIZE
    return {"Name": "2_dian", "Layer": "Skill", "Components": [
        sprite("Fight/YongBingSkill/2_dian", ARC_SIZE, 29, pivot=(0, 0.5)),
        {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [w, h], "Offset": [w / 2, 0],
         "ExcludeLayers": list(SKILL_EXCLUDES)}]}


def prefabs():
    out = {}
    for k in KINDS:
        out["Prefabs/Fight/YongBing/%d" % k] = unit(k)
        out["Prefabs/Fight/YongBingSkill/%d" % k] = shot(k)
    for k in GUN_KINDS:
        out["Prefabs/Fight/YongBingSkill/fire%d" % k] = fire(k)
    out["Prefabs/Fight/YongBingSkill/2_dian"] = arc()
    return out


def sprites():
    out = {}
    for path, entry in SPRITES.items():
        out[path] = {"Size": list(entry[0]), "Color": entry[1]}
        if len(entry) > 2:
            out[path]["Shape"] = entry[2]
    return out
