"""Burning shell 1000 and freezing missile 2000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

from skills._common import animator, circle_trigger, skill_object, sprite

SPRITES = {
    "Fight/Skill/SkillZsd": ((44, 44), "#FF6A1E", "star"),
    "Fight/Skill/SkillZsd_hw": ((22, 22), "#FFB050", "star"),
    "Fight/Skill/SkillZsdSmall": ((28, 28), "#FF8C3C", "star"),
    "Fight/Skill/SkillDjfd": ((26, 64), "#BFEFFF", "triangle"),
    "Fight/Skill/SkillDjfd_baodian": ((90, 90), "#DFF7FFB0", "star"),
    "Fight/Skill/SkillBb_explosion": ((200, 200), "#BFEFFF90", "ring"),
}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {
        "Prefabs/Fight/Skill/SkillZsd": skill_object("SkillZsd", [
            {"Type": "SkillZsd"}, sprite("Fight/Skill/SkillZsd", (0.44, 0.44), 30), circle_trigger(0.22)]),
        "Prefabs/Fight/Skill/SkillZsd_hw": skill_object("SkillZsd_hw", [
            {"Type": "SkillZsdHw"}, sprite("Fight/Skill/SkillZsd_hw", (0.22, 0.22), 30), circle_trigger(0.11)]),
        "Prefabs/Fight/Skill/SkillZsdSmall": skill_object("SkillZsdSmall", [
            {"Type": "SkillZsdSmall"}, sprite("Fight/Skill/SkillZsdSmall", (0.28, 0.28), 30), circle_trigger(0.14)]),
        # Every creator adds SkillDjfd or SkillDjfd2012 itself.
        "Prefabs/Fight/Skill/SkillDjfd": skill_object("SkillDjfd", [
            sprite("Fight/Skill/SkillDjfd", (0.26, 0.64), 30), circle_trigger(0.16)]),
        "Prefabs/Fight/Skill/SkillDjfd_baodian": {"Name": "SkillDjfd_baodian", "Components": [
            sprite("Fight/Skill/SkillDjfd_baodian", (0.9, 0.9), 40), animator([("ShouJi", 0.3, False)])]},
        # The icy explosion (also the ice storm's shatter).
        "Prefabs/Fight/Skill/SkillBb_explosion": {"Name": "SkillBb_explosion", "Components": [
            {"Type": "EffectExplosion"}, sprite("Fight/Skill/SkillBb_explosion", (2, 2), 50),
            animator([("Explosion", 0.5, False)])]},
    }
