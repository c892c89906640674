"""Lightning strike 8000 and conduction chain 3000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

from skills._common import animator, box_trigger, circle_trigger, skeleton_animation, skill_object, sprite

SPRITES = {
    "Fight/Skill/SkillCdj": ((90, 640), "#F8F040", "zigzag"),
    "Fight/Skill/SkillCdj_jh": ((150, 700), "#FFF870", "zigzag"),
    "Fight/Skill/SkillCdj_dq": ((36, 36), "#F8F060", "star"),
    "Fight/Skill/SkillDccd_xian": ((16, 100), "#F0F060", "zigzag"),
    "Fight/Skill/SkillDccd_dian": ((64, 64), "#F8F080C0", "star"),
    "Fight/Skill/SkillDccd_dian2": ((40, 40), "#FFFFA0C0", "star"),
    "Fight/电爆炸": ((200, 200), "#E8F060A0", "star"),
}
# The magnetic field: a 2 x 2 unit body that SetSkeletonSize scales to the row's size.
SKELETONS = {
    "Spine/Skill/SkillCdj_dcc_SkeletonData": {"Animations": {"animation": 1.0}, "Size": [200, 200],
                                              "Look": ("ring", "#E8E04AA0")},
}
SOUNDS = {
    "落雷瞬间": 0.6,
}


def strike(name, path):
    return skill_object(name, [{"Type": "SkillCdj"}, sprite(path, (0.9, 6.4), 45), animator([("电击", 0.6, False)])])


def prefabs():
    return {
        "Prefabs/Fight/Skill/SkillCdj": strike("SkillCdj", "Fight/Skill/SkillCdj"),
        "Prefabs/Fight/Skill/SkillCdj_jh": strike("SkillCdj_jh", "Fight/Skill/SkillCdj_jh"),
        "Prefabs/Fight/Skill/SkillCdj_dcc": skill_object("SkillCdj_dcc", [
            {"Type": "SkillCdjChiChang"}, circle_trigger(1.0)], [
            {"Name": "Skin", "Components": [skeleton_animation("Spine/Skill/SkillCdj_dcc_SkeletonData", "animation", 3)]}]),
        "Prefabs/Fight/Skill/SkillCdj_dq": skill_object("SkillCdj_dq", [
            {"Type": "SkillCdjDianQiu"}, sprite("Fight/Skill/SkillCdj_dq", (0.36, 0.36), 30), circle_trigger(0.18)]),
        "Prefabs/Fight/Skill/SkillDccd": skill_object("SkillDccd", [{"Type": "SkillDccd"}]),
        # A leg grows from its origin along its up axis; the collider is off unless 3009.
        "Prefabs/Fight/Skill/SkillDccd_xian": skill_object("SkillDccd_xian", [
            {"Type": "SkillDccdXian"}, box_trigger((0.16, 0.01))], [
            {"Name": "Line", "Components": [sprite("Fight/Skill/SkillDccd_xian", (0.16, 0.01), 31)]}]),
        "Prefabs/Fight/Skill/SkillDccd_dian": skill_object("SkillDccd_dian", [
            {"Type": "SkillDccdDian"}, sprite("Fight/Skill/SkillDccd_dian", (0.64, 0.64), 32), circle_trigger(0.3)]),
        "Prefabs/Fight/Skill/SkillDccd_dian2": {"Name": "SkillDccd_dian2", "Components": [
            sprite("Fight/Skill/SkillDccd_dian2", (0.4, 0.4), 32)]},
        # The electric explosion (also the lasers' and the crystals').
        "Prefabs/Fight/电爆炸": {"Name": "电爆炸", "Components": [
            {"Type": "EffectExplosion"}, sprite("Fight/电爆炸", (2, 2), 50), animator([("Explosion", 0.5, False)])]},
    }
