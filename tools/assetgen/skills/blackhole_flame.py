"""Black hole 6000 and flame 12000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

from skills import _common

HOLE = "Spine/Skill/SkillHeiDong_SkeletonData"
HOLE_SMALL = "Spine/Skill/SkillHeiDongSmall_SkeletonData"
PATCH = "Spine/Skill/SkillPenHuo_SkeletonData"
MINE = "Spine/Skill/SkillPenHuo_dl_SkeletonData"

SPRITES = {
    "Fight/Skill/EffectExplosionHeiDong": ((200, 200), "#5A1CA0B0", "ring"),
}
# The hole's skeleton is its own local space: the swallow spiral runs inside its bounds (5 x 4 units).
SKELETONS = {
    HOLE: {"Animations": {"animation": 1.0}, "Size": [500, 400], "Look": ("ellipse", "#140824D8"),
           "Core": ((160, 130), "#6A2AC0FF")},
    HOLE_SMALL: {"Animations": {"animation": 1.0}, "Size": [300, 300], "Look": ("ellipse", "#140824D8"),
                 "Core": ((90, 90), "#6A2AC0FF")},
    PATCH: {"Animations": {"animation": 1.2}, "Size": [200, 200], "Look": ("star", "#FF7A1EB0")},
    MINE: {"Animations": {"animation": 0.8}, "Size": [80, 80], "Look": ("diamond", "#C8401EFF")},
}
SOUNDS = {}


def prefabs():
    return {
        # Trigger radius half the skeleton's width, so the area is as wide as the hole looks.
        "Prefabs/Fight/Skill/SkillHeiDong": _common.skill_object("SkillHeiDong", [
            {"Type": "SkillHeiDong"},
            _common.skeleton_animation(HOLE, "animation", 6),
            _common.circle_trigger(2.5),
        ]),
        "Prefabs/Fight/Skill/SkillHeiDongSmall": _common.skill_object("SkillHeiDongSmall", [
            {"Type": "SkillHeiDongSmall"},
            _common.skeleton_animation(HOLE_SMALL, "animation", 6),
            _common.circle_trigger(1.5),
        ]),
        "Prefabs/Fight/Skill/SkillPenHuo": _common.skill_object("SkillPenHuo", [
            {"Type": "SkillPenHuo"},
            _common.skeleton_animation(PATCH, "animation", 6, loop=False),
            _common.circle_trigger(1.0),
        ]),
        "Prefabs/Fight/Skill/SkillPenHuo_dl": _common.skill_object("SkillPenHuo_dl", [
            {"Type": "SkillPenHuoDiLei"},
            _common.skeleton_animation(MINE, "animation", 5),
            _common.box_trigger([0.8, 0.8]),
        ]),
        "Prefabs/Fight/EffectExplosionHeiDong": {"Name": "EffectExplosionHeiDong", "Components": [
            {"Type": "EffectExplosion"},
            _common.sprite("Fight/Skill/EffectExplosionHeiDong", (200, 200), 50),
            _common.animator([("Explosion", 0.5, False)]),
        ]},
    }
