"""The turrets 8 to 15: their sprites, the snowman's and crossbow's skeletons, and their templates
("Prefabs/Fight/SkillHouse/..."), with the children, bones and animations their classes bind.

A turret stands on the right of the wall (the mounting mirrors it on the left); its own circle trigger
is its area (the row's Range sets the radius) and carries the press that shows the range.
"""

from skills import _common

SPRITES = {
    "Fight/SkillHouse/TurretBase": {"Size": [100, 100], "Color": "#5C6C80", "Shape": "hexagon"},
    "Fight/SkillHouse/LiuXingChuiLine": {"Size": [16, 100], "Color": "#9A9AA8", "Shape": "box"},
    "Fight/SkillHouse/LiuXingChuiQiu": {"Size": [60, 60], "Color": "#6A6A78", "Shape": "star"},
    "Fight/SkillHouse/QuanTaoTan": {"Size": [24, 100], "Color": "#C8C8C8", "Shape": "zigzag"},
    "Fight/SkillHouse/QuanTaoQuan": {"Size": [70, 70], "Color": "#D83A3A", "Shape": "ellipse"},
    "Fight/SkillHouse/Qiang": {"Size": [30, 80], "Color": "#404858", "Shape": "box"},
    "Fight/SkillHouse/PenHuoFire": {"Size": [100, 300], "Color": "#FF8A2AB0", "Shape": "triangle"},
    "Fight/SkillHouse/JiGuangGuang": {"Size": [40, 2000], "Color": "#FF40E0A0", "Shape": "box"},
    "Fight/SkillHouse/Flash": {"Size": [50, 50], "Color": "#FFF0A0D0", "Shape": "star"},
    "Fight/SkillHouse/DianCiPaoQiu": {"Size": [60, 60], "Color": "#70C8FFE0", "Shape": "ellipse"},
    "Fight/SkillHouse/ShuangGuanPaoBullet": {"Size": [16, 30], "Color": "#F0D060", "Shape": "box"},
    "Fight/SkillHouse/XueRenQiu": {"Size": [30, 30], "Color": "#F0F8FF", "Shape": "ellipse"},
    "Fight/SkillHouse/XueRenShouji": {"Size": [60, 60], "Color": "#C8E8FFC0", "Shape": "star"},
    "Fight/SkillHouse/FengNuPaoJian": {"Size": [12, 60], "Color": "#8A6A3A", "Shape": "triangle"},
    "Fight/SkillHouse/FengNuPaoShouji": {"Size": [60, 60], "Color": "#FFE0A0C0", "Shape": "star"},
}

XUEREN_SKELETON = "Spine/HouseEquip/XueRen_SkeletonData"
FENGNUPAO_SKELETON = "Spine/HouseEquip/FengNuPao_SkeletonData"

# Where a turret stands (the right slot); the left slot takes the same place mirrored.
PLACE = [2.6, -7.3, 0]
ORDER = 6


def skeletons():
    snowman = _common.skeleton({"Animations": {"daiji": 1.0, "gongji": 0.6}, "Size": [100, 130],
                                "Look": ("ellipse", "#F4F8FFFF")})
    # The bow lies along bone2, which points up in the set-up pose (90 degrees).
    crossbow = {
        "Bones": [{"Name": "root"}, {"Name": "bone2", "Parent": "root", "Y": 0.2, "Rotation": 90}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"},
                  {"Name": "bow", "Bone": "bone2", "Attachment": "bow"}],
        "Skins": {"default": {"body": {"body": {"Size": [100, 80], "Shape": "hexagon", "Color": "#6A5A48FF"}},
                              "bow": {"bow": {"Size": [30, 110], "X": 0.1, "Rotation": 90, "Shape": "box",
                                              "Color": "#8A6A3AFF"}}}},
        "Animations": {"animation": 0.6},
    }
    return {XUEREN_SKELETON: snowman, FENGNUPAO_SKELETON: crossbow}


def child(name, components=None, children=None, position=None, layer=None):
    doc = {"Name": name}
    if layer:
        doc["Layer"] = layer
    if components:
        doc["Components"] = list(components)
    if children:
        doc["Children"] = list(children)
    if position:
        doc["Position"] = list(position)
    return doc


def turret(name, device, radius, children=None, body=None):
    components = [{"Type": device}, {"Type": "HouseEquipClickShowRange"}, _common.circle_trigger(radius)]
    components.append(body or _common.sprite("Fight/SkillHouse/TurretBase", [1.0, 1.0], ORDER))
    doc = _common.skill_object(name, components, children)
    doc["Position"] = list(PLACE)
    return doc


def barrel(children, position=(0, 0.1, 0)):
    sprite = dict(_common.sprite("Fight/SkillHouse/Qiang", [0.3, 0.8], ORDER + 1), Pivot=[0.5, 0])
    return child("Qiang", [sprite], children, position)


def flash(y):
    return child("Effect", [_common.sprite("Fight/SkillHouse/Flash", [0.5, 0.5], ORDER + 2)], position=[0, y, 0])


def projectile(name, device, sprite, size, radius):
    return _common.skill_object(name, [{"Type": device}, _common.circle_trigger(radius),
                                       _common.sprite(sprite, size, ORDER + 3)])


def spark(name, sprite):
    return {"Name": name, "Components": [_common.sprite(sprite, [0.6, 0.6], 9),
                                         _common.animator([("Explosion", 0.3, False)])]}


def meteor_hammer():
    # The chain is drawn up from the arm's centre at a set height (2.7 at full length) with a box sized
    # to it; the ball sits at its end.
    line = child("Line", [dict(_common.sprite("Fight/SkillHouse/LiuXingChuiLine", [0.16, 2.7], ORDER + 1),
                               Pivot=[0.5, 0]),
                          _common.box_trigger([0.16, 2.7], [0, 1.35]), {"Type": "HouseEquipLiuXingChuiLine"}],
                 layer="Skill")
    ball = child("Qiu", [_common.sprite("Fight/SkillHouse/LiuXingChuiQiu", [0.6, 0.6], ORDER + 2),
                         _common.circle_trigger(0.3), {"Type": "HouseEquipLiuXingChuiQiu"}], layer="Skill")
    return turret("SkillLiuXingChui", "HouseEquipLiuXingChuiSkill", 3.0, [child("Control", children=[line, ball])])


def boxing_glove():
    spring = child("Tan", [dict(_common.sprite("Fight/SkillHouse/QuanTaoTan", [0.24, 0.3], ORDER + 1),
                                Pivot=[0.5, 0])])
    glove = child("Quan", [_common.sprite("Fight/SkillHouse/QuanTaoQuan", [0.7, 0.7], ORDER + 2),
                           _common.circle_trigger(0.35), {"Type": "HouseEquipQuan"}], position=[0, 0.45, 0],
                  layer="Skill")
    return turret("SkillQuanTao", "HouseEquipQuanTaoSkill", 3.5, [child("JiQi", children=[spring, glove])])


def flamethrower():
    # The jet: a box along the barrel, as long as the turret's reach.
    fire = child("Fire", [{"Type": "HouseEquipPenHuo"}, _common.box_trigger([1.0, 3.2], [0, 1.6]),
                          dict(_common.sprite("Fight/SkillHouse/PenHuoFire", [1.0, 3.2], ORDER + 2), Pivot=[0.5, 0])],
                 position=[0, 0.7, 0], layer="Skill")
    return turret("SkillPenHuo", "HouseEquipPenHuoSkill", 3.5, [barrel([fire])])


def laser():
    # No area of its own: the circle only takes presses. The beam reaches the top of the field.
    beam = child("Guang", [{"Type": "HouseEquipJiGuang"}, _common.box_trigger([0.4, 20], [0, 10]),
                           dict(_common.sprite("Fight/SkillHouse/JiGuangGuang", [0.4, 20], ORDER + 2), Pivot=[0.5, 0])],
                 position=[0, 0.8, 0], layer="Skill")
    return turret("SkillJiGuangPao", "HouseEquipJiGuangPaoSkill", 0.5, [barrel([beam])])


def railgun():
    return turret("SkillDianCiPao", "HouseEquipDianCiPaoSkill", 9.0, [barrel([flash(0.9)])])


def twin_cannon():
    return turret("SkillShuangGuanPao", "HouseEquipShuangGuanPaoSkill", 9.0, [barrel([flash(0.85)])])


def snowman():
    return turret("SkillXueRen", "HouseEquipXueRenSkill", 8.0,
                  body=_common.skeleton_animation(XUEREN_SKELETON, "daiji", ORDER))


def crossbow():
    arrow = child("Jian", [_common.sprite("Fight/SkillHouse/FengNuPaoJian", [0.12, 0.6], ORDER + 1)],
                  position=[0, 0.2, 0])
    return turret("SkillFengNuPao", "HouseEquipFengNuPaoSkill", 10.0, [arrow],
                  body=_common.skeleton_animation(FENGNUPAO_SKELETON, "animation", ORDER, loop=False))


def prefabs():
    docs = [
        meteor_hammer(), boxing_glove(), flamethrower(), laser(), railgun(), twin_cannon(), snowman(), crossbow(),
        projectile("SkillDianCiPaoQiu", "HouseEquipDianCiPaoQiu", "Fight/SkillHouse/DianCiPaoQiu", [0.6, 0.6], 0.3),
        projectile("SkillShuangGuanPaoBullet", "HouseEquipShuangGuanPaoBullet", "Fight/SkillHouse/ShuangGuanPaoBullet",
                   [0.16, 0.3], 0.12),
        projectile("SkillXueRenQiu", "HouseEquipXueRenQiu", "Fight/SkillHouse/XueRenQiu", [0.3, 0.3], 0.15),
        projectile("SkillFengNuPaoJian", "HouseEquipFengNuJian", "Fight/SkillHouse/FengNuPaoJian", [0.12, 0.6], 0.1),
        spark("SkillXueRenShouji", "Fight/SkillHouse/XueRenShouji"),
        spark("SkillFengNuPao_shouji", "Fight/SkillHouse/FengNuPaoShouji"),
    ]
    return {"Prefabs/Fight/SkillHouse/" + d["Name"]: d for d in docs}
