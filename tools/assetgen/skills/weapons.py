"""The weapons' own skills: the chicken of weapon 5, the poison mark of weapon 3 and the rocket puff of
the shell, every template under "Prefabs/Fight/SkillWeapon/" (see skills/__init__.py).

Weapon 4's ghost bullet is the weapon's own bullet ("Prefabs/Fight/Bullet4", from the shared generator).
"""

from skills import _common

SPRITES = {
    "Fight/SkillWeapon/Ji": ((84, 72), "#FFF2A8", "ellipse"),
    "Fight/SkillWeapon/JiTou": ((32, 26), "#E8402E", "triangle"),
    "Fight/Effect/ZhongDu": ((60, 60), "#62D94AC8", "ring"),
}
SKELETONS = {}
SOUNDS = {}


def chicken():
    return _common.skill_object("Ji", [
        {"Type": "WeaponJiMono"},
        _common.sprite("Fight/SkillWeapon/Ji", [0.84, 0.72], 9),
    ], children=[
        {"Name": "Tou", "Position": [-0.34, 0.26, 0], "Components": [
            _common.sprite("Fight/SkillWeapon/JiTou", [0.32, 0.26], 10)]},
    ])


def poison_mark():
    return {"Name": "EffectZhongDu", "Components": [_common.sprite("Fight/Effect/ZhongDu", [0.6, 0.6], 21)]}


def rocket_puff():
    return {"Name": "EffectHuoJianYanWu", "Components": [
        {"Type": "EffectYanWu"},
        _common.skeleton_animation("Spine/Effect/YanWu_SkeletonData", "animation", 30, loop=False),
    ]}


def prefabs():
    return {
        "Prefabs/Fight/SkillWeapon/Ji": chicken(),
        "Prefabs/Fight/SkillWeapon/EffectHuoJianYanWu": rocket_puff(),
        "Prefabs/Fight/EffectZhongDu": poison_mark(),
    }
