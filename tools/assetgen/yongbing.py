"""Mercenary units, their projectiles, muzzle flashes and kind 2's arc (sprites and templates).

Unit "Prefabs/Fight/YongBing/<id>": on layer "YongBing" (only zombies reach it) a circle trigger whose
radius is the attack range; children "Skin" (the kind's skeleton, with "Talk" for its bubbles), "Effect", "TouDing", "Range" (hidden;
"Circle" the range picture) and "Click" (a touchable box with YongBingClick). Projectiles
"Prefabs/Fight/YongBingSkill/<id>" are plain pictures with a trigger on layer "Skill" (kind 1's throws
have none: they burst where they land; kind 11's shells neither: they blast where they land, after their
launch animations "kaihuo1"/"kaihuo2"); "fire<id>" the muzzle flash of the gun-arm kinds; "2_dian" kind
2's arc, drawn from its left end along x; the skill shots of kinds 4 to 12 ("4_xiuli" the repair hammer,
"6_2" the rolling drum, "7_2" the bomb, "7_3" its cluster bullet, "8_2" the beam with animations "1" to
"5", drawn and touching along its up axis, "shouji7" a hit spark, "10_2" the ice wave, "11_baozha1"/
"11_baozha2" the shells' blasts, "12_2" the whirlwind) and the skeletons of the beam and the shells
("Spine/YongBingSkill/...").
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
# Skill shots of kinds 4 to 12 that carry a picture and a trigger circle: name -> (pixels, colour, outline).
SKILL_SHOTS = {
    "6_2": ((56, 56), "#806030", "ellipse"), "7_2": ((40, 40), "#303840", "ring"),
    "7_3": ((14, 30), "#B8F0FF", "triangle"), "10_2": ((120, 44), "#A8E8FFC0", "zigzag"),
    "12_2": ((170, 170), "#C8F4FF90", "ring"),
}
for _name, _entry in SKILL_SHOTS.items():
    SPRITES["Fight/YongBingSkill/" + _name] = _entry
SPRITES["Fight/YongBingSkill/4_xiuli"] = ((44, 70), "#A0A0A8", "cross")
SPRITES["Fight/YongBingSkill/11_baozha"] = ((120, 120), "#FF9A30A0", "star")
# Skeletons: path -> (animations, attachment size in pixels, y offset in units, outline, colour).
BEAM_SKELETON = "Spine/YongBingSkill/8_2_SkeletonData"
SHELL_SKELETON = "Spine/YongBingSkill/11_SkeletonData"
SKELETONS = {
    BEAM_SKELETON: ({str(i): round(0.25 + 0.05 * i, 2) for i in range(1, 6)}, [36, 2600], 13.0, "box", "#A0FF80A0"),
    SHELL_SKELETON: ({"kaihuo1": 0.2, "kaihuo2": 0.25}, [20, 20], 0.0, "ellipse", "#00000000"),
}
BEAM_LENGTH = 26.0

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
    if kind == 11:
        components.append({"Type": "SkeletonAnimation", "SkeletonData": SHELL_SKELETON, "SortingOrder": 29})
    elif kind != 1:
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


def trigger_shot(name):
    (w, h), _colour, _outline = SKILL_SHOTS[name]
    size = (w / 100, h / 100)
    return {"Name": name, "Layer": "Skill", "Components": [
        sprite("Fight/YongBingSkill/" + name, size, 30),
        {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": round(max(size) / 2, 3),
         "ExcludeLayers": list(SKILL_EXCLUDES)}]}


def beam():
    return {"Name": "8_2", "Layer": "Skill", "Components": [
        {"Type": "SkeletonAnimation", "SkeletonData": BEAM_SKELETON, "SortingOrder": 28},
        {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [0.36, BEAM_LENGTH], "Offset": [0, BEAM_LENGTH / 2],
         "ExcludeLayers": list(SKILL_EXCLUDES)}]}


def blast(name):
    return {"Name": name, "Components": [
        {"Type": "EffectExplosion"},
        {"Type": "SpriteRenderer", "Sprite": "Fight/YongBingSkill/11_baozha", "SortingOrder": 50},
        {"Type": "SpriteAnimator", "Clips": [{"Name": "Explosion", "Length": 0.5, "Loop": False}]}]}


def skill_prefabs():
    out = {"Prefabs/Fight/YongBingSkill/" + name: trigger_shot(name) for name in SKILL_SHOTS}
    out["Prefabs/Fight/YongBingSkill/4_xiuli"] = {"Name": "4_xiuli", "Components": [
        sprite("Fight/YongBingSkill/4_xiuli", (0.44, 0.7), 40), {"Type": "YongBing4XiuLiAnim"}]}
    out["Prefabs/Fight/YongBingSkill/8_2"] = beam()
    out["Prefabs/Fight/YongBingSkill/shouji7"] = {"Name": "shouji7", "Components": [
        {"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/WeaponShouJi_SkeletonData",
         "Animation": "animation", "SortingOrder": 9}]}
    for name in ("11_baozha1", "11_baozha2"):
        out["Prefabs/Fight/YongBingSkill/" + name] = blast(name)
    return out


def skill_skeletons():
    out = {}
    for path, (animations, size, y, shape, colour) in SKELETONS.items():
        attachment = {"Size": list(size), "Shape": shape, "Color": colour}
        if y:
            attachment["Y"] = y
        out[path] = {"Bones": [{"Name": "root"}],
                     "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"}],
                     "Skins": {"default": {"body": {"body": attachment}}},
                     "Animations": dict(animations)}
    return out


def prefabs():
    out = skill_prefabs()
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
