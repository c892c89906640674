"""Pulse laser 5000 and continuous laser 15000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

from skills import _common

SPRITES = {
    "Fight/Skill/JjjgLine": ((30, 100), "#FF3A3AE0", "box"),
    "Fight/Skill/JjjgZsLine": ((16, 100), "#FF8A8AE0", "box"),
    "Fight/Skill/JjjgShouJi": ((60, 60), "#FFE0E0C0", "star"),
    "Fight/Skill/JjjgKaiHuo": ((50, 50), "#FFF2A0C0", "star"),
    "Fight/Skill/JiguangJi": ((80, 50), "#8A8A9A", "hexagon"),
    "Fight/Skill/EffectExplosionJiGuang": ((200, 200), "#C060FFA0", "star"),
}

# Beams are drawn as one tall body; the hit falls before the animation ends.
SKELETONS = {
    "Spine/Skill/SkillJiguang_SkeletonData": {"Animations": {"1": 1.0}, "Size": [100, 2000],
                                              "Look": ("box", "#FF303050"), "Core": ((16, 2000), "#FFE0E0FF")},
    "Spine/Skill/SkillJiguang_zj_SkeletonData": {"Animations": {"animation": 1.5}, "Size": [100, 2000],
                                                 "Look": ("box", "#FF603050"), "Core": ((20, 2000), "#FFF0D0FF")},
    "Spine/Skill/SkillJiguang_zs_SkeletonData": {"Animations": {"1": 1.0}, "Size": [60, 1200],
                                                 "Look": ("box", "#FF808050"), "Core": ((10, 1200), "#FFE8E8FF")},
    "Spine/Skill/SkillJiguang_zgx_SkeletonData": {"Animations": {"1": 1.0}, "Size": [80, 2000],
                                                  "Look": ("box", "#B040FF50"), "Core": ((14, 2000), "#F0D0FFFF")},
    "Spine/Skill/SkillJiguangJi_SkeletonData": {"Animations": {"animation": 1.5}, "Size": [100, 2000],
                                                "Look": ("box", "#FF303050"), "Core": ((16, 2000), "#FFE0E0FF")},
}

SOUNDS = {}

BEAM_LENGTH = 20


def beam(name, skeleton, animation, component, width, length=BEAM_LENGTH):
    """A beam drawn up from its origin: skeleton, a trigger over its length, its component (if any)."""
    components = [_common.skeleton_animation(skeleton, animation, 30, loop=False),
                  _common.box_trigger([width, length], [0, length / 2])]
    if component:
        components.append({"Type": component})
    return _common.skill_object(name, components)


def line(name, sprite, width, component):
    """A stretched line from its origin with the hit spark "shouji" at its far end; length 0 until held."""
    return _common.skill_object(name, [
        dict(_common.sprite(sprite, [width, 0], 30), Pivot=[0.5, 0]),
        _common.box_trigger([width, 0]),
        {"Type": component},
    ], children=[{"Name": "shouji", "Components": [_common.sprite("Fight/Skill/JjjgShouJi", [0.6, 0.6], 31)]}])


def explosion(name, sprite):
    return {"Name": name, "Components": [
        {"Type": "EffectExplosion"},
        _common.sprite(sprite, [2, 2], 50),
        _common.animator([("Explosion", 0.5, False)]),
    ]}


def prefabs():
    out = {
        "Prefabs/Fight/Skill/SkillJiguang": beam("SkillJiguang", "Spine/Skill/SkillJiguang_SkeletonData", "1",
                                                 "SkillJiguang", 1.0),
        "Prefabs/Fight/Skill/SkillJiguang_zj": beam("SkillJiguang_zj", "Spine/Skill/SkillJiguang_zj_SkeletonData",
                                                    "animation", "SkillJiguang", 1.0),
        "Prefabs/Fight/Skill/SkillJiguang_zs": beam("SkillJiguang_zs", "Spine/Skill/SkillJiguang_zs_SkeletonData",
                                                    "1", "SkillJiguangZheShe", 0.6, 12),
        # The purple beam's component sits on a child; the root is what moves and turns.
        "Prefabs/Fight/Skill/SkillJiguang_zgx": {"Name": "SkillJiguang_zgx", "Children": [
            dict(beam("JiGuang", "Spine/Skill/SkillJiguang_zgx_SkeletonData", "1", "SkillJiguangZiGuangXian", 0.8),
                 Name="JiGuang")]},
        # The ground beam's stand; its component is added to "JiGuang" when it is raised.
        "Prefabs/Fight/Skill/SkillJiguangJi": {"Name": "SkillJiguangJi", "Components": [
            _common.sprite("Fight/Skill/JiguangJi", [0.8, 0.5], 29)], "Children": [
            beam("JiGuang", "Spine/Skill/SkillJiguangJi_SkeletonData", "animation", None, 1.0)]},
        "Prefabs/Fight/Skill/SkillJjjg": line("SkillJjjg", "Fight/Skill/JjjgLine", 0.3, "SkillJjjg"),
        "Prefabs/Fight/Skill/SkillJjjgOrigin": line("SkillJjjgOrigin", "Fight/Skill/JjjgLine", 0.3, "SkillJjjgOrigin"),
        "Prefabs/Fight/Skill/SkillJjjg_zs": line("SkillJjjg_zs", "Fight/Skill/JjjgZsLine", 0.16, "SkillJjjgZsLine"),
        "Prefabs/Fight/Skill/SkillJjjg_kaihuo": {"Name": "SkillJjjg_kaihuo", "Components": [
            _common.sprite("Fight/Skill/JjjgKaiHuo", [0.5, 0.5], 31)]},
        "Prefabs/Fight/EffectExplosionJiGuang": explosion("EffectExplosionJiGuang", "Fight/Skill/EffectExplosionJiGuang"),
    }
    return out
