"""Gun upgrade line 14000: sprites, skeletons, sounds and templates (see skills/__init__.py).

The line's split and corpse bullets are the hero's own bullets ("Prefabs/Fight/Bullet<weapon id>", from the
shared generator); only the finale missile of 14006 has a template of its own.
"""

from skills import _common

SPRITES = {
    "Fight/Skill/SkillWeapon_fd": ((36, 84), "#FF7A3C", "triangle"),
}
SKELETONS = {}
SOUNDS = {}


def missile():
    return _common.skill_object("SkillWeapon_fd", [
        {"Type": "SkillWeapon14006"},
        _common.sprite("Fight/Skill/SkillWeapon_fd", [0.3, 0.7], 8),
        _common.circle_trigger(0.25),
    ])


def prefabs():
    return {"Prefabs/Fight/Skill/SkillWeapon_fd": missile()}
