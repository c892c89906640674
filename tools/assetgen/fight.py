"""Placeholder sprites and effect skeletons of the battle scene and its effects."""

# Sprite path -> (width, height) in pixels, colour.
SPRITES = {
    "Fight/Map/Background": ((1080, 2340), "#5B6B4A"),
    "Fight/House/100": ((1080, 260), "#9C8A6E"),
    "Fight/House/80": ((1080, 260), "#8E7B60"),
    "Fight/House/50": ((1080, 260), "#7A6650"),
    "Fight/House/20": ((1080, 260), "#634F3E"),
    "Fight/House/0": ((1080, 260), "#3E3028"),
    "Fight/House/Range": ((1080, 8), "#E8D24A"),
    "Fight/Range/Circle": ((200, 200), "#4AB0E8"),
    "Fight/EffectExplosion": ((200, 200), "#FF8A1E"),
    "Fight/BossWarning": ((1080, 300), "#D82828"),
    "Fight/Talk/Bubble": ((220, 120), "#FFFFFF"),
    "Fight/Drop/JinBi": ((48, 48), "#F5D142"),
    "Fight/Drop/ZuanShi": ((48, 48), "#4AD8F0"),
    "Fight/ZombieSkill/Dun": ((160, 160), "#6EC8FF"),
    "Fight/ZombieSkill/Shot": ((60, 60), "#B04AE8"),
    "Fight/Bullet/Bullet": ((24, 64), "#FFE070"),
    "Fight/Role/WuRenJi": ((120, 80), "#A0A8B0"),
    "Fight/Map/Obslacle": ((140, 100), "#6E5A44"),
    "Fight/Health/Bg": ((480, 36), "#202020"),
    "Fight/Health/Value": ((466, 28), "#D83030"),
    "Fight/Role/Reload": ((120, 120), "#F0F0F0"),
    "Fight/Zombie/Tou": ((60, 60), "#7A9A5A"),
}

# Skeleton path -> animations (name -> seconds).
SKELETONS = {
    "Spine/Effect/EffectDead_SkeletonData": {"animation": 0.5},
    "Spine/Effect/HeDan_SkeletonData": {"animation": 2.0},
    "Spine/Effect/PoDun_SkeletonData": {"animation": 0.5},
    "Spine/Effect/JiaSu_SkeletonData": {"tanchu": 0.3, "xunhuan": 0.6},
    "Spine/Effect/YanWu_SkeletonData": {"animation": 0.4},
    "Spine/Effect/ZombieFire_SkeletonData": {"animation": 0.5},
    "Spine/Effect/WeaponFire_SkeletonData": {"animation": 0.1},
    "Spine/Effect/WeaponShouJi_SkeletonData": {"animation": 0.3},
}


def sprites():
    return {path: {"Size": list(size), "Color": color} for path, (size, color) in SPRITES.items()}


def skeleton(animations):
    return {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"}],
        "Skins": {"default": {"body": {"body": {"Size": [160, 160]}}}},
        "Animations": dict(animations),
    }


def skeletons():
    return {path: skeleton(anims) for path, anims in SKELETONS.items()}
