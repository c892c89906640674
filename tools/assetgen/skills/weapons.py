"""The weapons' own skills: the chicken of weapon 5, the poison mark of weapon 3, the rocket puff of the
shell, the projectiles, grounds, sparks and explosions of weapons 6 to 11, every template under
"Prefabs/Fight/SkillWeapon/" (see skills/__init__.py), and the plain burning ground "Prefabs/Fight/HuoYan"
(weapon 10's missiles and other users add their own component to it in code).

Weapon 4's ghost bullet is the weapon's own bullet ("Prefabs/Fight/Bullet4", from the shared generator).
"""

from skills import _common

SPRITES = {
    "Fight/SkillWeapon/Ji": ((84, 72), "#FFF2A8", "ellipse"),
    "Fight/SkillWeapon/JiTou": ((32, 26), "#E8402E", "triangle"),
    "Fight/Effect/ZhongDu": ((60, 60), "#62D94AC8", "ring"),
    "Fight/SkillWeapon/HuoKen": ((180, 120), "#FF6A2080", "ellipse"),
    "Fight/SkillWeapon/HuoYan": ((180, 180), "#FF8A2880", "ellipse"),
    "Fight/SkillWeapon/TianXingZhe": ((14, 44), "#7AE8FF", "box"),
    "Fight/SkillWeapon/TianXingZhe_fire": ((40, 40), "#C8F4FFD0", "star"),
    "Fight/SkillWeapon/TianXingZhe_shouji": ((50, 50), "#9AEFFFC0", "star"),
    "Fight/SkillWeapon/ShenLuo": ((30, 110), "#F0E060", "triangle"),
    "Fight/SkillWeapon/ShenLuo_shouji": ((60, 60), "#FFF2A0C0", "star"),
    "Fight/SkillWeapon/LeiYun": ((50, 50), "#9A7AFF", "hexagon"),
    "Fight/SkillWeapon/YiFuLiTe": ((24, 60), "#E85A3A", "triangle"),
    "Fight/SkillWeapon/YiFuLiTeShouJi": ((70, 70), "#FFB070C0", "star"),
    "Fight/SkillWeapon/EffectExplosionCfz": ((200, 200), "#FF8040A0", "star"),
    "Fight/SkillWeapon/EffectExplosionYflt": ((200, 200), "#FF5A30A0", "star"),
}
# Weapon 11's beam: one tall body drawn up from the drone's mount; the hit falls before the animation ends.
SKELETONS = {
    "Spine/SkillWeapon/SiXing_SkeletonData": {"Animations": {"sixing": 1.0}, "Size": [90, 2000],
                                              "Look": ("box", "#40FFB050"), "Core": ((14, 2000), "#D0FFE8FF")},
}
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


def ground(name, sprite, size, radius):
    """A burning ground: its picture and a trigger circle; its component is added in code."""
    return _common.skill_object(name, [_common.sprite(sprite, size, 6), _common.circle_trigger(radius)])


def projectile(name, sprite, size, trigger, component=None, order=9):
    components = [_common.sprite(sprite, size, order), trigger]
    if component:
        components.append({"Type": component})
    return _common.skill_object(name, components)


def spark(name, sprite, size, seconds=0.3):
    return {"Name": name, "Components": [_common.sprite(sprite, size, 31), _common.animator([("shouji", seconds, False)])]}


def explosion(name, sprite):
    return {"Name": name, "Components": [
        {"Type": "EffectExplosion"},
        _common.sprite(sprite, [2, 2], 50),
        _common.animator([("Explosion", 0.5, False)]),
    ]}


def laser():
    return _common.skill_object("SiXing", [
        _common.skeleton_animation("Spine/SkillWeapon/SiXing_SkeletonData", "sixing", 30, loop=False),
        _common.box_trigger([0.9, 20], [0, 10]),
    ])


def prefabs():
    w = "Prefabs/Fight/SkillWeapon/"
    return {
        w + "Ji": chicken(),
        w + "EffectHuoJianYanWu": rocket_puff(),
        "Prefabs/Fight/EffectZhongDu": poison_mark(),
        w + "HuoKen": ground("HuoKen", "Fight/SkillWeapon/HuoKen", [1.8, 1.2], 0.8),
        "Prefabs/Fight/HuoYan": ground("HuoYan", "Fight/SkillWeapon/HuoYan", [1.8, 1.8], 0.9),
        w + "TianXingZhe": projectile("TianXingZhe", "Fight/SkillWeapon/TianXingZhe", [0.14, 0.44],
                                      _common.box_trigger([0.2, 0.44]), "WeaponTianXingZheSkillBullet"),
        # The drone gun's muzzle flash: its last clip's length is how long it stays.
        w + "TianXingZhe_fire": {"Name": "TianXingZhe_fire", "Components": [
            _common.sprite("Fight/SkillWeapon/TianXingZhe_fire", [0.4, 0.4], 10),
            _common.animator([("fire", 0.15, False)])]},
        w + "TianXingZhe_shouji": spark("TianXingZhe_shouji", "Fight/SkillWeapon/TianXingZhe_shouji", [0.5, 0.5]),
        w + "ShenLuo": projectile("ShenLuo", "Fight/SkillWeapon/ShenLuo", [0.3, 1.1], _common.box_trigger([0.3, 1.1]),
                                  "WeaponShenLuoMono"),
        w + "ShenLuo_shouji": spark("ShenLuo_shouji", "Fight/SkillWeapon/ShenLuo_shouji", [0.6, 0.6]),
        w + "LeiYun": projectile("LeiYun", "Fight/SkillWeapon/LeiYun", [0.5, 0.5], _common.circle_trigger(0.25),
                                 "WeaponLeiYunMono"),
        w + "YiFuLiTe": projectile("YiFuLiTe", "Fight/SkillWeapon/YiFuLiTe", [0.24, 0.6], _common.box_trigger([0.24, 0.6])),
        w + "YiFuLiTeShouJi": spark("YiFuLiTeShouJi", "Fight/SkillWeapon/YiFuLiTeShouJi", [0.7, 0.7]),
        w + "SiXing": laser(),
        "Prefabs/Fight/EffectExplosionCfz": explosion("EffectExplosionCfz", "Fight/SkillWeapon/EffectExplosionCfz"),
        "Prefabs/Fight/EffectExplosionYflt": explosion("EffectExplosionYflt", "Fight/SkillWeapon/EffectExplosionYflt"),
    }
