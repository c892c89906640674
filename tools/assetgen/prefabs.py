"""Battle unit templates: zombies, their projectiles and muzzles, the hero's bullets, map obstacles, the drone."""

import skeletons

# Ranged kinds; their projectile is "Prefabs/Fight/ZombieSkill/<id>", their muzzle "<id>_fire".
REMOTE_KINDS = [3, 13, 21, 26, 36, 44, 48, 55, 64, 66, 67]
# Kinds that fire through a muzzle effect instead of their own attack animation.
MUZZLE_KINDS = [13, 36]
BULLET_WEAPONS = list(range(1, 15))
HEALTH_LAYERS = 10


def sprite(path, size, order, color=None):
    c = {"Type": "SpriteRenderer", "Sprite": path, "Size": size, "SortingOrder": order}
    if color:
        c["Color"] = color
    return c


def health_bar(width):
    layers = [{"Name": "Value%d" % i, "Position": [0, 0, 0],
               "Components": [sprite("Fight/Health/Value", [width, 0.28], 11 + i)]}
              for i in range(1, HEALTH_LAYERS + 1)]
    layers.append({"Name": "Num", "Position": [width / 2 + 0.35, 0, 0],
                   "Components": [{"Type": "WorldText", "Text": "X10", "FontSize": 4, "SortingOrder": 22}]})
    return {"Name": "Health", "Position": [0, 2.4, 0], "Children": [
        {"Name": "Bg", "Components": [sprite("Fight/Health/Bg", [width + 0.14, 0.36], 11)], "Children": layers}]}


def zombie(row):
    children = [
        {"Name": "Skin", "Components": [{"Type": "SkeletonAnimation", "SkeletonData": skeletons.zombie_path(row["Id"]),
                                          "Animation": "yidong", "SortingOrder": 4}],
         "Children": [{"Name": "Talk", "Scale": [0.01, 0.01]}]},
        {"Name": "Effect"},
        {"Name": "TouDing", "Position": [0, 1.8, 0]},
    ]
    if row["type"] == "2":
        children.append(health_bar(4.66))
    elif row["type"] == "3":
        children.append(health_bar(6.66))
    return {"Name": "Zombie%d" % row["Id"], "Layer": "Zombie",
            "Components": [{"Type": "ZombieController"},
                           {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": 0.5, "Offset": [0, 0.3]}],
            "Children": children}


def zombie_shot(kind):
    return {"Name": "ZombieShot%d" % kind, "Layer": "BulletToPlayer",
            "Components": [sprite("Fight/ZombieSkill/Shot", [0.4, 0.4], 8),
                           # Long downwards: the flight ends at y -8, above the wall's top edge.
                           {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [0.4, 2.6], "Offset": [0, -1.1],
                            "ExcludeLayers": ["Player", "PlayerBody", "Skill"]}]}


def role_shot(name):
    # An ability's shot at the hero's side; the shot's component sets its layer and masks when thrown.
    return {"Name": name, "Layer": "BulletToPlayer",
            "Components": [sprite("Fight/ZombieSkill/MaBiShot", [0.5, 0.5], 8),
                           {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": 0.3}]}


def aura(name, sprite_path, radius):
    # An aura's look around its zombie, as wide as its area.
    return {"Name": name, "Components": [sprite(sprite_path, [radius * 2, radius * 2], 3)]}


def zombie_fire(kind):
    return {"Name": "ZombieFire%d" % kind,
            "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/ZombieFire_SkeletonData",
                            "Animation": "animation", "SortingOrder": 9}]}


def bullet(name):
    # The look-ahead ray reads the include filter: zombies and obstacles; the wall only after a rebound.
    return {"Name": name, "Layer": "Bullet",
            "Components": [sprite("Fight/Bullet/Bullet", [0.16, 0.42], 8),
                           {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [0.16, 0.42],
                            "IncludeLayers": ["Zombie", "Obstacle"], "ExcludeLayers": ["House"]}]}


BEAM_LENGTH = 22


def beam_collider():
    # Reaches from its top down BEAM_LENGTH units; reports only the hero's side.
    return {"Type": "BoxCollider2D", "IsTrigger": True, "Size": [0.6, BEAM_LENGTH], "Offset": [0, -BEAM_LENGTH / 2],
            "IncludeLayers": ["PlayerBody"],
            "ExcludeLayers": ["Default", "Zombie", "House", "Player", "Skill", "Bullet", "BulletToPlayer", "Obstacle"]}


def boss_prefabs():
    """The bosses' nuke, shots, beams and send-away look."""
    out = {}
    out["Prefabs/Fight/Zombie/64_2"] = {
        "Name": "HeDan64", "Layer": "Zombie",
        "Components": [{"Type": "ZombieController"},
                       {"Type": "CircleCollider2D", "IsTrigger": True, "Radius": 0.5, "Offset": [0, 0.5]}],
        "Children": [{"Name": "Skin", "Components": [sprite("Fight/ZombieSkill/HeDan", [1.1, 1.5], 4)],
                      "Children": [{"Name": "Talk", "Scale": [0.01, 0.01]}]},
                     {"Name": "Effect"}, {"Name": "TouDing", "Position": [0, 1.6, 0]}, health_bar(2.4)]}
    out["Prefabs/Fight/ZombieSkill/65"] = zombie_shot(65)
    out["Prefabs/Fight/ZombieSkill/66_chuansong"] = {
        "Name": "66_chuansong", "Components": [sprite("Fight/ZombieSkill/ChuanSong", [2.0, 2.0], 9)]}
    out["Prefabs/Fight/ZombieSkill/66_2"] = role_shot("ZombieSkill66_2")
    out["Prefabs/Fight/ZombieSkill/67_jg"] = {
        "Name": "67_jg", "Layer": "BulletToPlayer",
        "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/ZombieJiGuang_SkeletonData",
                        "Animation": "animation", "Loop": False, "SortingOrder": 9}, beam_collider()]}
    out["Prefabs/Fight/ZombieSkill/69"] = zombie_shot(69)
    beam = sprite("Fight/ZombieSkill/JiGuang", [0.7, BEAM_LENGTH], 9)
    beam["Pivot"] = [0.5, 1]
    out["Prefabs/Fight/ZombieSkill/71"] = {"Name": "71", "Layer": "BulletToPlayer",
                                           "Components": [beam, beam_collider()]}
    return out


def obstacle(i, x, y):
    return {"Name": "Obslacle%d" % i, "Layer": "Obstacle", "Tag": "Obslacle", "Position": [x, y, 0],
            "Components": [sprite("Fight/Map/Obslacle", [1.2, 0.8], 2),
                           {"Type": "BoxCollider2D", "Size": [1.2, 0.8]}]}


def drone():
    return {"Name": "WuRenJi", "Components": [{"Type": "RoleJiGuangQi"}],
            "Children": [{"Name": "Ji", "Components": [sprite("Fight/Role/WuRenJi", [0.9, 0.6], 7)]}]}


def weapon_fire(wid):
    return {"Name": "fire%d" % wid,
            "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/WeaponFire_SkeletonData",
                            "Animation": "animation", "SortingOrder": 9}]}


def zombie_shouji(kind):
    return {"Name": "%d_shouji" % kind,
            "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/WeaponShouJi_SkeletonData",
                            "Animation": "animation", "SortingOrder": 9}]}


def weapon_shouji(wid):
    return {"Name": "shouji%d" % wid,
            "Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/WeaponShouJi_SkeletonData",
                            "Animation": "animation", "SortingOrder": 9}]}


# Status overlays the fighters' controllers attach: template path -> (sprite, size in units, pivot).
# Frozen zombies are tinted all over; the others sit where the controller places them.
OVERLAYS = {
    "Prefabs/Fight/EffectFroze": ("Fight/Effect/Froze", [2.4, 3.0], [0.5, 0.05]),
    "Prefabs/Fight/Vertigo": ("Fight/Effect/Vertigo", [0.9, 0.5], None),
    "Prefabs/Fight/MaBi": ("Fight/Effect/MaBi", [0.7, 1.2], None),
    "Prefabs/Fight/YinRan": ("Fight/Effect/YinRan", [0.6, 0.7], None),
    "Prefabs/Fight/LiuXue": ("Fight/Effect/LiuXue", [0.3, 0.4], None),
    "Prefabs/Fight/ZhiMang": ("Fight/Effect/ZhiMang", [1.1, 0.24], None),
    "Prefabs/Fight/ZombieSkill/Invincible": ("Fight/Effect/Invincible", [2.0, 2.4], [0.5, 0.1]),
    "Prefabs/Fight/ZombieSkill/ZhiLiao": ("Fight/Effect/ZhiLiao", [0.7, 0.7], None),
}


def overlay(path, sprite_path, size, pivot):
    s = sprite(sprite_path, size, 20)
    if pivot:
        s["Pivot"] = pivot
    return {"Name": path.rsplit("/", 1)[1], "Components": [s]}


def prefabs(zombie_rows):
    out = {}
    for row in zombie_rows:
        out["Prefabs/Fight/Zombie/%d" % row["Id"]] = zombie(row)
    for kind in REMOTE_KINDS:
        out["Prefabs/Fight/ZombieSkill/%d" % kind] = zombie_shot(kind)
    # Ability shots: the fan and the thrower at the hero, the teleporter's shots at the wall; aura looks.
    for name in ("36_2", "62"):
        out["Prefabs/Fight/ZombieSkill/" + name] = role_shot("ZombieSkill" + name)
    out["Prefabs/Fight/ZombieSkill/53"] = zombie_shot(53)
    out["Prefabs/Fight/ZombieSkill/BoShi"] = aura("BoShi", "Fight/ZombieSkill/BoShi", 2)
    out["Prefabs/Fight/ZombieSkill/ZhiLiaoBig"] = aura("ZhiLiaoBig", "Fight/ZombieSkill/ZhiLiaoBig", 3)
    for kind in MUZZLE_KINDS:
        out["Prefabs/Fight/ZombieSkill/%d_fire" % kind] = zombie_fire(kind)
    for wid in BULLET_WEAPONS:
        out["Prefabs/Fight/Bullet%d" % wid] = bullet("Bullet%d" % wid)
    out["Prefabs/Fight/Bullet4_1"] = bullet("Bullet4_1")
    for wid in BULLET_WEAPONS:
        out["Prefabs/Fight/Weapon/fire%d" % wid] = weapon_fire(wid)
        out["Prefabs/Fight/Weapon/shouji%d" % wid] = weapon_shouji(wid)
    out["Prefabs/Fight/Map/Obslacles"] = {"Name": "Obslacles", "Children": [
        obstacle(1, -3.2, 3.0), obstacle(2, 2.8, 5.5), obstacle(3, -0.4, 8.2)]}
    out["Prefabs/Fight/Role/WuRenJi"] = drone()
    # Kind 2's flying head on a headless walk; the hit sparks of the shots of kinds 48 and 62.
    out["Prefabs/Fight/Zombie/2_tou"] = {"Name": "2_tou", "Components": [sprite("Fight/Zombie/Tou", [0.6, 0.6], 6)]}
    for kind in (48, 62):
        out["Prefabs/Fight/ZombieSkill/%d_shouji" % kind] = zombie_shouji(kind)
    for path, (sprite_path, size, pivot) in OVERLAYS.items():
        out[path] = overlay(path, sprite_path, size, pivot)
    out.update(boss_prefabs())
    # Elites and bosses wear their skeleton's "elite" skin (a crest), where it has one.
    for row in zombie_rows:
        if row["type"] in ("2", "3"):
            skin = out["Prefabs/Fight/Zombie/%d" % row["Id"]]["Children"][0]["Components"][0]
            if skeletons.zombie_folder(row["Id"]) not in skeletons.BOSS_FOLDERS:
                skin["Skin"] = "elite"
    return out
