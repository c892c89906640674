"""Skeleton data of the zombies, mercenaries, hero and the weapon-9 cloud, by resource path."""

# Zombie skeleton file per folder; a kind maps to a folder (see zombie_folder).
ZOMBIE_FILES = {
    1: "飞头僵尸", 2: "女僵尸拆分", 3: "酒鬼僵尸", 4: "未标题-1", 5: "健身僵尸", 6: "僵尸狗", 7: "僵尸猪",
    8: "电锯僵尸", 9: "双头僵尸", 10: "僵尸博士", 11: "护士僵尸", 12: "未标题-1", 13: "电鳗僵尸",
    14: "冰头僵尸", 15: "熔岩僵尸", 16: "板甲僵尸", 17: "寄生头僵尸", 18: "胖仔僵尸", 19: "包租婆僵尸",
    20: "绿毛僵尸", 21: "怪力绿毛僵尸", 22: "钻地僵尸", 47: "扫雷僵尸", 48: "电子干扰僵尸", 49: "吸能僵尸",
    50: "龟", 51: "木乃伊僵尸", 52: "奇行僵尸", 53: "瞬移僵尸", 61: "猩猩僵尸", 62: "仙人掌摔跤手", 63: "龟",
    64: "核弹僵尸", 65: "变异水母", 66: "操控者", 67: "光束巨手", 68: "第五使徒0",
}
ZOMBIE_FALLBACK = "Spine/Zombie/1/女僵尸拆分_SkeletonData"
BOSS_FOLDERS = range(61, 69)

# Every animation the zombie behaviours play; each zombie skeleton carries them all.
ZOMBIE_ANIMATIONS = {
    "daiji": 1.0, "yidong": 1.2, "gongji": 0.9, "yidong pen xue": 1.2,
    "chuxian": 0.8, "yidong2": 1.0, "touyidong": 1.0, "tougongji": 0.8, "fuhuo": 1.2,
    "suo tou": 0.5, "huixue": 1.5, "shen tou": 0.5,
    "jineng": 1.5, "jineng2": 2.0, "ji neng dong zuo": 1.6, "dixia yidong": 1.0, "jin tu": 0.7, "chu tu": 0.7,
    "xiaoshi": 0.6, "xiaoshi2": 0.6, "yuancheng": 0.9,
}
# Extra skins by folder, drawn in other colours.
ZOMBIE_SKINS = {7: {"僵尸猪": "#E8A0A0"}, 19: {"baozupo": "#B070C0"}}

# Mercenary skeletons and the kinds drawn with each.
YONGBING_SPINES = {
    "Spine/YongBing/电磁专家/佣兵_SkeletonData": [3, 7, 8, 11],
    "Spine/YongBing/炸弹人/佣兵_SkeletonData": [1, 2, 4, 5, 6, 9, 10, 12],
}
YONGBING_ANIMS = {
    1: ["tou dan shou/daiji 1", "tou dan shou/yidong", "tou dan shou/gongji", "tou dan shou/gongji2"],
    2: ["dian biao shou/daiji", "dian biao shou/yidong", "dian biao shou/gongji"],
    3: ["daiji", "yidong", "gongji"], 7: ["daiji", "yidong", "gongji"], 8: ["daiji", "yidong", "gongji"],
    4: ["gong cheng shi/daiji", "gong cheng shi/yidong", "gong cheng shi/gongji", "gong cheng shi/xiuli"],
    5: ["ji ta shou/daiji", "ji ta shou/yidong2", "ji ta shou/gongji"],
    6: ["youtongtouzhishou/daiji3", "youtongtouzhishou/yidong3", "youtongtouzhishou/gongji"],
    9: ["feng ying ci ke/daiji", "feng ying ci ke/yidong", "feng ying ci ke/gongji"],
    10: ["jifengzhanshi/daiji4", "jifengzhanshi/yidong4", "jifengzhanshi/gongji"],
    11: ["gui dao pao shou/daiji2", "gui dao pao shou/yidong2", "gui dao pao shou/gongji2"],
    12: ["bing chui zhan shi/daiji5", "bing chui zhan shi/yidong5", "bing chui zhan shi/gongji3", "tiao"],
}
# Slot whose attachment shows the gun arm of kinds 3, 7 and 8; kind 11 turns its own slot.
YONGBING_GUN_ATTACHMENTS = ["diancishou", "liudanpaoshou", "bingbaoqiangshou"]

HERO_SPINE = "Spine/Hero/Hero_SkeletonData"
HERO_SKINS = {"Mossbeard": "#6FA86B", "no.2": "#6B8FD1"}
HERO_ANIMATIONS = {"daiji": 1.0, "yidong.tui": 0.8, "yidong.gongji": 0.3, "yidong.huandan": 1.2,
                   "beijisha": 0.6}
WEAPON9_SPINE = "Spine/Weapon/雷云/电电云_SkeletonData"


def zombie_folder(zid):
    if 1 <= zid <= 22 or 47 <= zid <= 53 or 61 <= zid <= 68:
        return zid
    if zid in (23, 46):
        return 9
    if 24 <= zid <= 45:
        return zid - 23
    if 54 <= zid <= 60:
        return zid - 7
    return 0


def zombie_path(zid):
    folder = zombie_folder(zid)
    if folder == 0:
        return ZOMBIE_FALLBACK
    return "Spine/Zombie/%d/%s_SkeletonData" % (folder, ZOMBIE_FILES[folder])


def weapon_attachment(wid):
    fixed = {1: "6", 2: "2", 3: "1", 4: "3", 5: "4", 6: "5", 7: "7", 9: None, 11: "13", 12: "qiang9.1",
             13: "11", 14: "12"}
    return fixed[wid] if wid in fixed else str(wid)


def size(w, h, scale=1.0):
    return [int(round(w * scale)), int(round(h * scale))]


def zombie_skeleton(folder):
    boss = folder in BOSS_FOLDERS
    s = (1.8 if boss else 1.0) * (0.7 if folder == 1 else 1.0)
    skins = {"default": {
        "body": {"body": {"Size": size(116, 150, s)}},
        "tou": {"tou": {"Size": size(80, 70, s), "Y": 0.2}},
        "yan": {"yan": {"Size": size(40, 12, s)}},
        "y": {"y": {"Size": size(100, 24, s)}},
    }}
    for name, _color in ZOMBIE_SKINS.get(folder, {}).items():
        skins[name] = {"body": {"body": {"Size": size(124, 156, s)}}}
    return {
        "Bones": [
            {"Name": "root"},
            {"Name": "body", "Parent": "root", "Y": round(0.75 * s, 3)},
            {"Name": "tou", "Parent": "body", "Y": round(0.75 * s, 3)},
        ],
        "Slots": [
            {"Name": "y", "Bone": "root", "Attachment": "y", "Color": "#00000080"},
            {"Name": "body", "Bone": "body", "Attachment": "body"},
            {"Name": "tou", "Bone": "tou", "Attachment": "tou"},
            {"Name": "yan", "Bone": "tou", "Attachment": "yan", "Color": "#FF3030FF"},
        ],
        "Skins": skins,
        "Animations": dict(ZOMBIE_ANIMATIONS),
    }


def yongbing_skeleton(kinds):
    anims = {}
    for k in kinds:
        for name in YONGBING_ANIMS[k]:
            anims[name] = 0.9 if "gongji" in name else (0.5 if name in ("tiao",) else 1.0)
    if "daiji" not in anims:
        anims["daiji"] = 1.0  # kinds without animations of their own
    default = {"body": {"body": {"Size": [110, 150]}}}
    slots = [{"Name": "body", "Bone": "body", "Attachment": "body"}]
    bones = [{"Name": "root"}, {"Name": "body", "Parent": "root", "Y": 0.75}]
    if 3 in kinds:
        bones.append({"Name": "shou", "Parent": "body", "X": 0.2, "Y": 0.2})
        bones.append({"Name": "guidaopao", "Parent": "body", "X": 0.1, "Y": 0.4})
        slots.append({"Name": "diancishou", "Bone": "shou", "Attachment": "diancishou"})
        slots.append({"Name": "guidaopaoshou", "Bone": "guidaopao", "Attachment": "guidaopaoshou"})
        default["diancishou"] = {a: {"Size": [90, 36], "X": 0.35} for a in YONGBING_GUN_ATTACHMENTS}
        default["guidaopaoshou"] = {"guidaopaoshou": {"Size": [120, 40], "X": 0.45}}
    return {"Bones": bones, "Slots": slots, "Skins": {"default": default},
            "Animations": {k: anims[k] for k in sorted(anims)}}


def hero_skeleton(weapon_ids):
    guns = {}
    for wid in weapon_ids:
        a = weapon_attachment(wid)
        if a is not None:
            guns[a] = {"Size": [100 + 4 * wid, 30], "X": 0.4}
    guns["14"] = {"Size": [70, 28], "X": 0.3}  # the revolver of the duel
    skins = {"default": {"qiang": {k: guns[k] for k in sorted(guns)}}}
    for name in HERO_SKINS:
        skins[name] = {"body": {"body": {"Size": [116, 160]}}}
    first = weapon_attachment(1)
    return {
        "Bones": [
            {"Name": "root"},
            {"Name": "body", "Parent": "root", "Y": 0.8},
            {"Name": "arm", "Parent": "body", "X": 0.2, "Y": 0.25},
            {"Name": "gun", "Parent": "arm", "X": 0.3},
        ],
        "Slots": [
            {"Name": "body", "Bone": "body", "Attachment": "body"},
            {"Name": "qiang", "Bone": "gun", "Attachment": first},
        ],
        "Skins": skins,
        "Animations": dict(HERO_ANIMATIONS),
    }


def weapon9_skeleton():
    return {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "yun", "Bone": "root", "Attachment": "yun"}],
        "Skins": {"default": {"yun": {"yun": {"Size": [140, 90]}}}},
        "Animations": {"daiji": 1.0, "kai qiang": 0.4},
    }


def all_skeletons(zombie_rows, weapon_ids):
    out = {}
    for row in zombie_rows:
        path = zombie_path(row["Id"])
        if path not in out:
            folder = zombie_folder(row["Id"])
            out[path] = zombie_skeleton(folder if folder else 2)
    for path, kinds in YONGBING_SPINES.items():
        out[path] = yongbing_skeleton(kinds)
    out[HERO_SPINE] = hero_skeleton(weapon_ids)
    out[WEAPON9_SPINE] = weapon9_skeleton()
    return out
