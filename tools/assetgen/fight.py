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
    "Fight/ZombieSkill/MaBiShot": ((60, 60), "#F8F040"),
    "Fight/ZombieSkill/BoShi": ((400, 400), "#6EC8FF"),
    "Fight/ZombieSkill/ZhiLiaoBig": ((600, 600), "#40E060"),
    "Fight/Bullet/Bullet": ((24, 64), "#FFE070"),
    "Fight/Role/WuRenJi": ((120, 80), "#A0A8B0"),
    "Fight/Map/Obslacle": ((140, 100), "#6E5A44"),
    "Fight/Health/Bg": ((480, 36), "#202020"),
    "Fight/Health/Value": ((466, 28), "#D83030"),
    "Fight/Role/Reload": ((120, 120), "#F0F0F0"),
    "Fight/Zombie/Tou": ((60, 60), "#7A9A5A"),
    # The bosses' beams, send-away ring and nuke.
    "Fight/ZombieSkill/JiGuang": ((70, 2200), "#FF3030"),
    "Fight/ZombieSkill/ChuanSong": ((200, 200), "#B070FF"),
    "Fight/ZombieSkill/HeDan": ((110, 150), "#D8C030"),
    # Status overlays on a fighter.
    "Fight/Effect/Froze": ((240, 300), "#BFEFFF"),
    "Fight/Effect/Vertigo": ((90, 50), "#FFE040"),
    "Fight/Effect/MaBi": ((70, 120), "#F8F040"),
    "Fight/Effect/YinRan": ((60, 70), "#FF6A1E"),
    "Fight/Effect/LiuXue": ((30, 40), "#D01818"),
    "Fight/Effect/ZhiMang": ((110, 24), "#202028"),
    "Fight/Effect/Invincible": ((200, 240), "#FFD700"),
    "Fight/Effect/ZhiLiao": ((70, 70), "#40E060"),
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
    # Boss 67's beam lives as long as this animation.
    "Spine/Effect/ZombieJiGuang_SkeletonData": {"animation": 4.0},
}


def sprites():
    out = {}
    for path, (size, color) in SPRITES.items():
        out[path] = {"Size": list(size), "Color": color}
        if path in SPRITE_LOOKS:
            out[path]["Shape"], out[path]["Color"] = SPRITE_LOOKS[path]
    return out


# How the window draws them: skeleton path -> (outline, colour with alpha).
LOOKS = {
    "Spine/Effect/EffectDead_SkeletonData": ("ellipse", "#B8B0A080"),
    "Spine/Effect/HeDan_SkeletonData": ("star", "#FFB030E0"),
    "Spine/Effect/PoDun_SkeletonData": ("ring", "#6EC8FFC0"),
    "Spine/Effect/JiaSu_SkeletonData": ("triangle", "#F0E04AB0"),
    "Spine/Effect/YanWu_SkeletonData": ("ellipse", "#A0A0A060"),
    "Spine/Effect/ZombieFire_SkeletonData": ("star", "#B04AE8C0"),
    "Spine/Effect/WeaponFire_SkeletonData": ("star", "#FFE070D0"),
    "Spine/Effect/WeaponShouJi_SkeletonData": ("star", "#FFFFFFA0"),
    "Spine/Effect/ZombieJiGuang_SkeletonData": ("box", "#FF303060"),
}
# Attachments other than the 160 x 160 one at the root: path -> (size in pixels, y offset in units).
ATTACHMENTS = {"Spine/Effect/ZombieJiGuang_SkeletonData": ([70, 2200], -11.0)}
# Effect sprites drawn see-through and in their own outlines: path -> (outline, colour with alpha).
SPRITE_LOOKS = {
    "Fight/EffectExplosion": ("star", "#FF8A1EA0"),
    "Fight/Range/Circle": ("ring", "#4AB0E880"),
    "Fight/Drop/JinBi": ("ellipse", "#F5D142"),
    "Fight/Drop/ZuanShi": ("diamond", "#4AD8F0"),
    "Fight/ZombieSkill/Dun": ("ring", "#6EC8FFB0"),
    "Fight/ZombieSkill/Shot": ("ellipse", "#B04AE8"),
    "Fight/ZombieSkill/MaBiShot": ("zigzag", "#F8F040E0"),
    "Fight/ZombieSkill/BoShi": ("ring", "#6EC8FF50"),
    "Fight/ZombieSkill/ZhiLiaoBig": ("ring", "#40E06050"),
    "Fight/Bullet/Bullet": ("ellipse", "#FFE070"),
    "Fight/Zombie/Tou": ("ellipse", "#7A9A5A"),
    "Fight/ZombieSkill/JiGuang": ("box", "#FF3030E0"),
    "Fight/ZombieSkill/ChuanSong": ("ring", "#B070FFC0"),
    "Fight/ZombieSkill/HeDan": ("ellipse", "#D8C030"),
    "Fight/Effect/Froze": ("hexagon", "#BFEFFF90"),
    "Fight/Effect/Vertigo": ("star", "#FFE040E0"),
    "Fight/Effect/MaBi": ("zigzag", "#F8F040E0"),
    "Fight/Effect/YinRan": ("triangle", "#FF6A1ED0"),
    "Fight/Effect/LiuXue": ("diamond", "#D01818E0"),
    "Fight/Effect/ZhiMang": ("box", "#202028E0"),
    "Fight/Effect/Invincible": ("ring", "#FFD700A0"),
    "Fight/Effect/ZhiLiao": ("star", "#40E060C0"),
}


def skeleton(path, animations):
    attachment = {"Size": [160, 160]}
    if path in ATTACHMENTS:
        attachment["Size"], attachment["Y"] = ATTACHMENTS[path]
    if path in LOOKS:
        attachment["Shape"], attachment["Color"] = LOOKS[path]
    return {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"}],
        "Skins": {"default": {"body": {"body": attachment}}},
        "Animations": dict(animations),
    }


def skeletons():
    return {path: skeleton(path, anims) for path, anims in SKELETONS.items()}
