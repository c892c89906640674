"""Ice storm 7000, hurricane 11000, whirlwind 9000 and spinning blade 13000: sprites, skeletons, sounds and templates (see skills/__init__.py).

The storm's shatter "Prefabs/Fight/Skill/SkillBb_explosion" is shared with the freezing missile and comes from shell_missile.py.
"""

from skills._common import animator, circle_trigger, skeleton_animation, skill_object, sprite

SPRITES = {
    "Fight/Skill/SkillBb_bd": ((40, 90), "#BFEFFF", "diamond"),
    "Fight/Skill/SkillBb_jf": ((120, 120), "#9ED8F0B0", "ring"),
    "Fight/Skill/SkillJuFeng": ((200, 240), "#C8D0D8A0", "ring"),
    "Fight/Skill/SkillJuFeng_xiao": ((70, 80), "#B0BAC4A0", "ring"),
    "Fight/Skill/SkillXf": ((100, 120), "#A8F0C8B0", "ring"),
    "Fight/Skill/SkillXfSmall": ((60, 70), "#A8F0C8B0", "ring"),
    "Fight/Skill/EffectExplosionXf": ((200, 200), "#E0F0E890", "ring"),
    "Fight/Skill/EffectExplosionXfHuo": ((200, 200), "#FF7A30A0", "star"),
    "Fight/Skill/EffectExplosionXfBing": ((200, 200), "#8ED8FFA0", "star"),
    "Fight/Skill/EffectExplosionXfDian": ((200, 200), "#F0E040A0", "star"),
    "Fight/Skill/SkillXzdj": ((120, 120), "#D8D8E8", "cross"),
    "Fight/Skill/SkillXzdj_qiren": ((50, 50), "#C8C8D8", "cross"),
    "Fight/Skill/SkillXzdj_liren": ((70, 70), "#B8B8C8", "cross"),
}

SKELETONS = {
    "Spine/Skill/SkillBb_SkeletonData": {"Animations": {"bing": 0.3, "jieshu": 0.4}, "Look": ("star", "#CFF4FFB0")},
}

SOUNDS = {}

# Skill objects of this family meet zombies and obstacles; the hurricane and the blade also turn at the
# wall and at the field's enclosing colliders, and the hurricane meets whirlwinds that look for it.
NEVER = ["Player", "PlayerBody", "Bullet", "BulletToPlayer"]


def trigger_box(size, exclude):
    return {"Type": "BoxCollider2D", "IsTrigger": True, "Size": list(size), "ExcludeLayers": list(exclude)}


def trigger_circle(radius, exclude):
    return {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": radius, "ExcludeLayers": list(exclude)}


def explosion(name, sprite_path, seconds):
    return {"Name": name, "Components": [
        {"Type": "EffectExplosion"},
        sprite(sprite_path, (2, 2), 50),
        animator([("Explosion", seconds, False)]),
    ]}


def whirlwind(name, kind, size):
    clips = [("xuanfeng", 0.4, True), ("huo", 0.4, True), ("bing", 0.4, True), ("dian", 0.4, True)]
    return skill_object(name, [
        {"Type": kind},
        sprite("Fight/Skill/" + name, size, 9),
        animator(clips, default="xuanfeng", triggers={"Huo": "huo", "Bing": "bing", "Dian": "dian"}),
        # Meets hurricanes ("Skill") only once the whirlwind widens its collider.
        circle_trigger(size[1] / 2),
    ])


def prefabs():
    skill = "Prefabs/Fight/Skill/"
    return {
        skill + "SkillBb": skill_object("SkillBb", [
            {"Type": "SkillBb"},
            # Its width is the storm's size before scaling.
            trigger_box((2, 2), NEVER + ["House", "Skill"]),
            skeleton_animation("Spine/Skill/SkillBb_SkeletonData", "bing", 9, loop=False),
        ]),
        skill + "SkillBb_bd": skill_object("SkillBb_bd", [
            {"Type": "SkillBbBinDan"}, sprite("Fight/Skill/SkillBb_bd", (0.2, 0.45), 9),
            circle_trigger(0.2)]),
        skill + "SkillBb_jf": skill_object("SkillBb_jf", [
            {"Type": "SkillBbJuFeng"}, sprite("Fight/Skill/SkillBb_jf", (1.2, 1.2), 10),
            circle_trigger(0.6)]),
        skill + "SkillJuFeng": skill_object("SkillJuFeng", [
            {"Type": "SkillJuFeng"}, sprite("Fight/Skill/SkillJuFeng", (2, 2.4), 6),
            trigger_box((2, 2.4), NEVER)]),
        skill + "SkillJuFeng_xiao": skill_object("SkillJuFeng_xiao", [
            {"Type": "SkillJuFengXiao"}, sprite("Fight/Skill/SkillJuFeng_xiao", (0.7, 0.8), 9),
            circle_trigger(0.35)]),
        skill + "SkillXf": whirlwind("SkillXf", "SkillXf", (1.0, 1.2)),
        skill + "SkillXfSmall": whirlwind("SkillXfSmall", "SkillXfSmall", (0.6, 0.7)),
        "Prefabs/Fight/EffectExplosionXf": explosion("EffectExplosionXf", "Fight/Skill/EffectExplosionXf", 0.5),
        "Prefabs/Fight/EffectExplosionXfHuo": explosion("EffectExplosionXfHuo", "Fight/Skill/EffectExplosionXfHuo", 0.5),
        "Prefabs/Fight/EffectExplosionXfBing": explosion("EffectExplosionXfBing", "Fight/Skill/EffectExplosionXfBing", 0.5),
        "Prefabs/Fight/EffectExplosionXfDian": explosion("EffectExplosionXfDian", "Fight/Skill/EffectExplosionXfDian", 0.5),
        skill + "SkillXzdj": skill_object("SkillXzdj", [
            {"Type": "SkillXzdj"}, sprite("Fight/Skill/SkillXzdj", (1.2, 1.2), 9),
            # Meets the wall and the enclosing colliders: each starts a new run.
            trigger_circle(0.6, NEVER + ["Skill"])]),
        skill + "SkillXzdj_qiren": skill_object("SkillXzdj_qiren", [
            {"Type": "SkillXzdjQiRen"}, sprite("Fight/Skill/SkillXzdj_qiren", (0.5, 0.5), 9),
            circle_trigger(0.25)]),
        skill + "SkillXzdj_liren": liren(),
    }




def liren():
    doc = skill_object("SkillXzdj_liren", [
        {"Type": "SkillXzdjLiRen"}, sprite("Fight/Skill/SkillXzdj_liren", (0.7, 0.7), 9), circle_trigger(0.35)])
    doc["Scale"] = [0.8, 0.8]
    return doc
