"""War chariot 4000 and fighter plane 10000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

from skills._common import box_trigger, circle_trigger, skeleton_animation, skill_object, sprite

ZC_SKELETON = "Spine/Skill/SkillZc_SkeletonData"
ZJ_SKELETON = "Spine/Skill/SkillZj_SkeletonData"
ZJ_DAN_SKELETON = "Spine/Skill/SkillZj_Dan_SkeletonData"
# Bomb groups of the plane: bombs per pass.
DAN_GROUPS = [1, 3, 11]

SPRITES = {
    "Fight/Skill/SkillZc_chilun": ((60, 60), "#B8B8C0", "star"),
    "Fight/Skill/SkillZc_hj": ((120, 20), "#3A2E24A0", "box"),
    "Fight/Skill/SkillZj_dk": ((160, 100), "#E0501EB0", "ellipse"),
}

SKELETONS = {
    # The chariot is 2 units tall: it ends when 1 unit of it is past the field's top.
    ZC_SKELETON: {"Animations": {"animation": 0.6, "2": 0.6, "3": 0.6}, "Size": [140, 200], "Look": ("box", "#6A7A4AFF"),
                  "Core": ((40, 120), "#3A4428FF")},
    ZJ_SKELETON: {"Animations": {"jinchang-1ge": 1.0, "feizou-1ge": 1.0}, "Size": [240, 120],
                  "Look": ("triangle", "#8A96A8FF"), "Core": ((200, 20), "#5A6270FF")},
    ZJ_DAN_SKELETON: {"Animations": {"touzhi": 0.6}, "Size": [30, 50], "Look": ("ellipse", "#303030FF")},
}

SOUNDS = {}


def chariot():
    # It meets skill objects too: the bomb catcher's area is one (other skill objects leave it alone).
    trigger = box_trigger([1.4, 1.8])
    trigger["ExcludeLayers"].remove("Skill")
    return skill_object("SkillZc", [
        skeleton_animation(ZC_SKELETON, "animation", 6),
        trigger,
        {"Type": "SkillZc"},
    ])


def disc():
    return skill_object("SkillZc_chilun", [
        sprite("Fight/Skill/SkillZc_chilun", [0.6, 0.6], 7),
        circle_trigger(0.3),
        {"Type": "SkillZcChiLun"},
    ])


def wheel_track():
    return {"Name": "SkillZc_hj", "Components": [sprite("Fight/Skill/SkillZc_hj", [1.2, 0.2], 3),
                                                 {"Type": "SkillZcHj"}]}


def bomb_group(n):
    # Bombs side by side under the plane's belly.
    bombs = [{"Name": "Dan%d" % i, "Position": [round((i - (n - 1) / 2) * 0.2, 2), -0.4, 0],
              "Components": [{"Type": "SkeletonAnimation", "SkeletonData": ZJ_DAN_SKELETON, "Loop": False,
                              "SortingOrder": 9}]}
             for i in range(n)]
    return {"Name": "DanGroup%d" % n, "Children": bombs}


def plane():
    return {"Name": "SkillZj", "Components": [skeleton_animation(ZJ_SKELETON, "jinchang-1ge", 10), {"Type": "SkillZj"}],
            "Children": [bomb_group(n) for n in DAN_GROUPS]}


def crater():
    return skill_object("SkillZj_dk", [
        sprite("Fight/Skill/SkillZj_dk", [1.6, 1.0], 2),
        box_trigger([1.6, 1.0]),
        {"Type": "SkillZjHuoYan"},
    ])


def prefabs():
    return {
        "Prefabs/Fight/Skill/SkillZc": chariot(),
        "Prefabs/Fight/Skill/SkillZc_chilun": disc(),
        "Prefabs/Fight/Skill/SkillZc_hj": wheel_track(),
        "Prefabs/Fight/Skill/SkillZj": plane(),
        "Prefabs/Fight/Skill/SkillZj_dk": crater(),
    }
