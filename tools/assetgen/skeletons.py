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


def yongbing_path(kind):
    for path, kinds in YONGBING_SPINES.items():
        if kind in kinds:
            return path
    raise SystemExit("assetgen: mercenary %d has no skeleton" % kind)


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


# ---- Figures (see figures.py): what the window draws; the frames above are what the battle reads. ----

import figures  # noqa: E402

HIDDEN = "#00000000"
# Zombie folder -> (skin colour, clothes colour, extra parts).
ZOMBIE_LOOKS = {
    0: ("#B0A0B8", "#504060", ["hair", "muscles"]),  # the fallback of kinds without a folder
    1: ("#9C86C8", "#4A3A6A", ["wings"]),             # flying head
    2: ("#8DB873", "#B04A7A", ["hair"]),              # woman
    3: ("#A8B878", "#7A5A3A", ["bottle"]),            # drunkard
    4: ("#7FA860", "#5A6A7A", []),                    # plain walker
    5: ("#C8A070", "#D04040", ["muscles"]),           # gym
    6: ("#8A7A6A", "#5A4A3A", ["quad", "tail"]),      # dog
    7: ("#E0A0A8", "#B07078", ["quad", "snout"]),     # pig
    8: ("#8AA070", "#C87020", ["saw"]),               # chainsaw
    9: ("#90B070", "#6A5AA0", ["twohead"]),           # two heads
    10: ("#A0B890", "#E8E8F0", ["coat", "hat"]),      # doctor
    11: ("#B0C098", "#F0D0E0", ["coat", "hat"]),      # nurse
    12: ("#6F9858", "#3A5A3A", ["muscles"]),          # brute
    13: ("#5AA0B8", "#2A5070", ["antenna", "tail"]),  # electric eel
    14: ("#A8E0F8", "#5A90C0", ["ice"]),              # ice head
    15: ("#E07030", "#6A2A1A", ["lava"]),             # lava
    16: ("#8A9A80", "#8C96A8", ["shield", "helmet"]), # plate armour
    17: ("#98B070", "#8A3A8A", ["parasite"]),         # parasite head
    18: ("#A8C080", "#C08A50", ["fat"]),              # fat boy
    19: ("#C0A8C8", "#B070C0", ["fat", "hair"]),      # landlady
    20: ("#70C060", "#3A7A3A", ["hair"]),             # green hair
    21: ("#5AA848", "#2A6A2A", ["hair", "muscles"]),  # strong green hair
    22: ("#A09070", "#6A5A40", ["drill"]),            # digger
    47: ("#90A878", "#A0A040", ["detector"]),         # mine sweeper
    48: ("#80A0A8", "#404A60", ["antenna"]),          # jammer
    49: ("#9A80C0", "#5A2A8A", ["ice"]),              # energy drainer
    50: ("#6A8A50", "#4A6A30", ["quad", "shell"]),    # turtle
    51: ("#D8C8A0", "#B8A880", ["stripes"]),          # mummy
    52: ("#A0A860", "#7A4A7A", ["hair"]),             # odd walker
    53: ("#8A70C8", "#3A2A6A", ["horns"]),            # teleporter
    61: ("#5A5A60", "#3A3A40", ["muscles", "crest"]),                 # gorilla
    62: ("#5A9A48", "#C8A050", ["spikes", "muscles", "crest"]),       # cactus wrestler
    63: ("#5A7A40", "#3A5A28", ["quad", "shell", "crest"]),           # great turtle
    64: ("#7A8A60", "#D8C030", ["nuke", "crest"]),                    # nuke
    65: ("#C890E0", "#8A50C0", ["jelly", "crest"]),                   # mutant jellyfish
    66: ("#8090A0", "#2A2A3A", ["hat", "strings", "crest"]),          # puppeteer
    67: ("#E0D8A0", "#A08850", ["bighand", "crest"]),                 # beam hand
    68: ("#F0F0F8", "#C8B040", ["horns", "halo", "crest"]),           # fifth apostle
}


def _shade(color, f):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c * f)))) for c in (r, g, b))


def zombie_figure(folder, frame):
    s = (1.8 if folder in BOSS_FOLDERS else 1.0) * (0.7 if folder == 1 else 1.0)
    skin, cloth, extras = ZOMBIE_LOOKS[folder]
    d = figures.Dresser(frame)
    P = figures.part
    dark = _shade(skin, 0.7)
    head_y = 0.2  # the head's centre above the "tou" bone
    d.restyle("y", "y", "ellipse", "#FFFFFFFF")
    d.restyle("body", "body", "box", HIDDEN)
    d.restyle("tou", "tou", "ellipse", skin)
    d.restyle("yan", "yan", "ellipse", "#FFFFFFFF")
    for name in ZOMBIE_SKINS.get(folder, {}):
        d.restyle("body", "body", "box", HIDDEN, skin=name)
    quad = "quad" in extras
    if quad:
        # On four legs: a long body low down, the head in front; the upright head and eyes hidden.
        d.restyle("tou", "tou", "ellipse", HIDDEN)
        d.restyle("yan", "yan", "ellipse", HIDDEN)
        d.bone("tui_b", "body", -0.3 * s, -0.45 * s)
        d.bone("tui_f", "body", 0.3 * s, -0.45 * s)
        d.bone("tou2", "body", 0.36 * s, -0.05 * s)
        d.slot("tui_b", "tui_b", P((16 * s, 40 * s), "box", dark, y=-0.16 * s), before="body")
        d.slot("tui_f", "tui_f", P((16 * s, 40 * s), "box", dark, y=-0.16 * s), before="body")
        if "tail" in extras:
            d.slot("wei", "body", P((30 * s, 10 * s), "box", dark, x=-0.4 * s, y=-0.12 * s, rotation=30), before="body")
        torso = P((100 * s, 50 * s), "hexagon" if "shell" in extras else "ellipse", cloth, y=-0.3 * s)
        d.slot("shen", "body", torso, before="tou")
        d.slot("tou2", "tou2", P((40 * s, 34 * s), "ellipse", skin), before="tou")
        d.slot("yan2", "tou2", P((10 * s, 8 * s), "ellipse", "#FF3030FF", x=0.08 * s, y=0.04 * s), before="tou")
        if "snout" in extras:
            d.slot("bizi", "tou2", P((14 * s, 12 * s), "ellipse", _shade(skin, 0.85), x=0.14 * s, y=-0.04 * s))
    else:
        d.bone("tui_l", "body", -0.2 * s, -0.15 * s)
        d.bone("tui_r", "body", 0.2 * s, -0.15 * s)
        d.bone("shou_b", "body", -0.05 * s, 0.55 * s)
        d.bone("shou_f", "body", 0.15 * s, 0.5 * s)
        if "wings" in extras:
            for side, name in ((-1, "chi_l"), (1, "chi_r")):
                d.slot(name, "tou", P((36 * s, 20 * s), "ellipse", "#3A2A4ACC", x=0.3 * s * side, y=head_y), before="body")
        if "jelly" in extras:
            for i, x in enumerate((-0.36, -0.12, 0.12, 0.36)):
                d.slot("chushou%d" % i, "body", P((14 * s, 70 * s), "zigzag", _shade(cloth, 1.2), x=x * s, y=-0.35 * s),
                       before="body")
        else:
            d.slot("tui_l", "tui_l", P((28 * s, 60 * s), "box", dark, y=-0.28 * s), before="body")
            d.slot("tui_r", "tui_r", P((28 * s, 60 * s), "box", dark, y=-0.28 * s), before="body")
        arm = 26 if "muscles" in extras or "bighand" in extras else 18
        d.slot("shou_b", "shou_b", P((46 * s, arm * s), "box", dark, x=0.18 * s), before="body")
        if "nuke" in extras:
            d.slot("hedan", "body", P((30 * s, 60 * s), "ellipse", "#D8C030FF", x=-0.35 * s, y=0.3 * s), before="body")
        if "jelly" in extras:
            torso = P((110 * s, 70 * s), "ellipse", cloth, y=0.35 * s)
        elif "fat" in extras:
            torso = P((112 * s, 90 * s), "ellipse", cloth, y=0.25 * s)
        else:
            torso = P((86 * s, 80 * s), "box", cloth, y=0.25 * s)
        d.slot("shen", "body", torso, before="tou")
        if "coat" in extras:
            d.slot("yifu", "body", P((20 * s, 70 * s), "box", "#C84040FF", y=0.25 * s), before="tou")
        if "stripes" in extras:
            for i, y in enumerate((0.05, 0.3, 0.5)):
                d.slot("bengdai%d" % i, "body", P((86 * s, 6 * s), "box", "#8A7A58FF", y=y * s), before="tou")
        if "spikes" in extras:
            for i, x in enumerate((-0.25, 0.0, 0.25)):
                d.slot("ci%d" % i, "body", P((18 * s, 18 * s), "star", "#E8E0A0FF", x=x * s, y=0.3 * s), before="tou")
        if "shield" in extras:
            d.slot("dun", "body", P((16 * s, 70 * s), "box", "#B8C0D0FF", x=0.42 * s, y=0.2 * s))
        if "bottle" in extras:
            d.slot("ping", "shou_f", P((10 * s, 26 * s), "box", "#40A050FF", x=0.36 * s))
        if "saw" in extras:
            d.slot("ju", "shou_f", P((26 * s, 26 * s), "star", "#C0C0C8FF", x=0.28 * s))
        if "detector" in extras:
            d.slot("tanceqi", "shou_f", P((22 * s, 22 * s), "ring", "#E0E040FF", x=0.3 * s))
        if "bighand" in extras:
            d.slot("zhua", "shou_f", P((30 * s, 30 * s), "star", "#F8F0C0FF", x=0.26 * s))
        if "strings" in extras:
            d.slot("xian", "shou_f", P((4 * s, 60 * s), "box", "#E0E0E0FF", x=0.3 * s, y=0.1 * s))
    if "twohead" in extras:
        d.slot("tou_b", "tou", P((44 * s, 40 * s), "ellipse", _shade(skin, 0.85), x=-0.28 * s, y=0.15), before="tou")
    if "parasite" in extras:
        d.slot("jisheng", "tou", P((30 * s, 24 * s), "ellipse", "#C04080FF", x=0.2 * s, y=head_y + 0.2 * s))
    if not quad:
        if "hair" in extras:
            d.slot("toufa", "tou", P((80 * s, 22 * s), "box", _shade(cloth, 0.8), y=head_y + 0.24 * s))
        if "hat" in extras:
            d.slot("maozi", "tou", P((60 * s, 16 * s), "box", "#F0F0F0FF" if folder != 66 else "#202028FF",
                                         y=head_y + 0.25 * s))
        if "helmet" in extras:
            d.slot("toukui", "tou", P((80 * s, 24 * s), "box", "#8C96A8FF", y=head_y + 0.22 * s))
        if "ice" in extras:
            d.slot("bingjing", "tou", P((36 * s, 24 * s), "triangle", "#E8F8FFFF", y=head_y + 0.22 * s))
        if "lava" in extras:
            d.slot("huo", "tou", P((40 * s, 24 * s), "triangle", "#FFB030FF", y=head_y + 0.22 * s))
        if "drill" in extras:
            d.slot("zuantou", "tou", P((30 * s, 24 * s), "triangle", "#B0B0B8FF", y=head_y + 0.22 * s))
        if "antenna" in extras:
            d.slot("tianxian", "tou", P((6 * s, 26 * s), "box", "#E0E040FF", x=0.15 * s, y=head_y + 0.21 * s))
        if "horns" in extras:
            for side, name in ((-1, "jiao_l"), (1, "jiao_r")):
                d.slot(name, "tou", P((14 * s, 16 * s), "triangle", "#F0E8D0FF", x=0.22 * s * side, y=head_y + 0.26 * s))
        if "halo" in extras:
            d.slot("guanghuan", "tou", P((60 * s, 14 * s), "ring", "#FFF080FF", y=head_y + 0.27 * s))
        d.slot("shou_f", "shou_f", P((46 * s, arm * s), "box", skin, x=0.18 * s))
    if "crest" in extras:
        d.slot("guan", "tou", P((30 * s, 20 * s), "star", "#FFD700FF", y=head_y + 0.24 * s))
    else:
        # Elites wear a gold crest and a red sash: the same frame, their own skin.
        d.slot("guan", "tou", P((30 * s, 20 * s), "triangle", "#FFD700FF", y=head_y + 0.24 * s), skin="elite")
        d.slot("dai", "body", P((86 * s if not quad else 60 * s, 10 * s), "box", "#D02828FF",
                                y=(0.3 if not quad else -0.3) * s), skin="elite")
    return d.doc


def hero_figure(frame):
    d = figures.Dresser(frame)
    P = figures.part
    for a in frame["Skins"]["default"]["qiang"]:
        d.restyle("qiang", a, "box", "#3A3A42FF")
    d.bone("tui_l", "body", -0.18, -0.2)
    d.bone("tui_r", "body", 0.18, -0.2)
    d.bone("tou", "body", 0, 0.58)
    looks = {"Mossbeard": ("#E8C8A0", "#4A6A9A", "#6FA86B"), "no.2": ("#D8B090", "#8A3A3A", "#6B8FD1")}
    for skin, (face, cloth, mark) in looks.items():
        d.restyle("body", "body", "box", HIDDEN, skin=skin)
        d.slot("tui_l", "tui_l", P((28, 60), "box", "#2A2A34FF", y=-0.28), before="body", skin=skin)
        d.slot("tui_r", "tui_r", P((28, 60), "box", "#2A2A34FF", y=-0.28), before="body", skin=skin)
        d.slot("shen", "body", P((84, 70), "box", cloth), before="qiang", skin=skin)
        d.slot("tou", "tou", P((46, 40), "ellipse", face), before="qiang", skin=skin)
        d.slot("huzi", "tou", P((40, 16), "triangle", mark, y=-0.1, rotation=180), before="qiang", skin=skin)
        d.slot("maozi", "tou", P((54, 14), "box", mark, y=0.14), before="qiang", skin=skin)
        d.slot("shou", "arm", P((34, 16), "box", face, x=0.12), before="qiang", skin=skin)
    return d.doc


# Mercenary skeleton -> (clothes, skin, mark colour, what the hand holds).
YONGBING_LOOKS = {
    "Spine/YongBing/电磁专家/佣兵_SkeletonData": ("#2A6AB8", "#E0C0A0", "#8AE0FF", None),
    "Spine/YongBing/炸弹人/佣兵_SkeletonData": ("#C8701E", "#D8B090", "#303030", "bomb"),
}
YONGBING_GUN_COLOURS = {"diancishou": "#60D0FFFF", "liudanpaoshou": "#7A8A3AFF", "bingbaoqiangshou": "#B8F0FFFF",
                        "guidaopaoshou": "#FF9A30FF"}


def yongbing_figure(path, frame):
    d = figures.Dresser(frame)
    P = figures.part
    cloth, face, mark, held = YONGBING_LOOKS[path]
    d.restyle("body", "body", "box", HIDDEN)
    for slot in ("diancishou", "guidaopaoshou"):
        for a in frame["Skins"]["default"].get(slot, {}):
            d.restyle(slot, a, "box", YONGBING_GUN_COLOURS[a])
    d.bone("tui_l", "body", -0.17, -0.15)
    d.bone("tui_r", "body", 0.17, -0.15)
    d.bone("tou", "body", 0, 0.52)
    d.bone("shou_f", "body", 0.12, 0.35)
    d.slot("tui_l", "tui_l", P((26, 58), "box", "#30303AFF", y=-0.28), before="body")
    d.slot("tui_r", "tui_r", P((26, 58), "box", "#30303AFF", y=-0.28), before="body")
    d.slot("shen", "body", P((80, 72), "box", cloth, y=0.1))
    d.slot("tou", "tou", P((44, 40), "ellipse", face))
    d.slot("toukui", "tou", P((50, 14), "box", mark, y=0.16))
    d.slot("shou_f", "shou_f", P((36, 16), "box", face, x=0.16))
    if held == "bomb":
        d.slot("zhadan", "shou_f", P((24, 24), "ellipse", "#202020FF", x=0.28))
    return d.doc


def weapon9_figure(frame):
    d = figures.Dresser(frame)
    d.restyle("yun", "yun", "ellipse", "#8A90A8E0")
    d.slot("shandian", "root", figures.part((30, 50), "zigzag", "#F8F060FF", y=-0.2))
    return d.doc


def all_figures(zombie_rows, weapon_ids):
    frames = all_skeletons(zombie_rows, weapon_ids)
    out = {}
    for path, frame in frames.items():
        if path.startswith("Spine/Zombie/"):
            folder = 0 if path == ZOMBIE_FALLBACK else int(path.split("/")[2])
            doc = zombie_figure(folder, frame)
        elif path in YONGBING_LOOKS:
            doc = yongbing_figure(path, frame)
        elif path == HERO_SPINE:
            doc = hero_figure(frame)
        else:
            doc = weapon9_figure(frame)
        figures.keep_bounds(path, frame, doc)
        out[path] = doc
    return out
