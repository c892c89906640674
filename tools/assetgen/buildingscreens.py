"""The fortress buildings' screens: the build list, the bomb workshop and flower modals, the generator, the
barracks with the mercenary detail and replace modals, the skill centre with its detail, the zombie archive
with its detail, their list items, and their pictures (mercenary skill icons "SkillYb/<id>_<i>", the boss
placeholders "ZombieBoss/<k>").

Laid out on the 1080 x 2340 reference screen (y up). Second panels (generator, barracks, skill centre,
archive) fill the screen and end in the back bar above the main screen's bottom bar; modals are a panel in
the middle over the shared mask.

prefabs()   template path -> template document
sprites()   sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
"""

from fightpanel import button, image, label, node, rect, text
from housescreens import close_button, material_cost, modal_root, prefixed, scroll_list, sprite_image, stretch

UIPANEL = "Prefabs/UIPanel/"
BUILD_KINDS = (1, 2, 3, 5, 6, 7, 8, 9, 10)
BUILD_NAMES = {1: "兵营", 2: "发电机", 3: "试炼大厅", 5: "技能中心", 6: "档案馆", 7: "核弹工坊", 8: "金花",
               9: "排行榜", 10: "公会"}
YONGBING_SKELETON = "Spine/YongBing/炸弹人/佣兵_SkeletonData"
HERO_SKELETON = "Spine/Hero/Hero_SkeletonData"
ZOMBIE_SKELETON = "Spine/Zombie/1/女僵尸拆分_SkeletonData"
# Boss placeholders: enough to fill the boss filter's two pages after its listed bosses.
BOSS_PLACEHOLDERS = 13
SKILL_COUNT = 6
QUALITY_STAR_COLORS = ("#6A6E88", "#3AA05A", "#3A7BD5", "#9A5AC8", "#D5803A", "#C83A3A")


def skeleton(data, animation="daiji"):
    return {"Type": "SkeletonGraphic", "SkeletonData": data, "Animation": animation, "UnscaledTime": True}


def btn(name, pos, size, caption, color="#3A7BD5", active=True, children=()):
    return node(name, rect(pos, size), [image(color), button()],
                [node("Text", rect((0, 0), (size[0] - 20, size[1] - 20)), [text(caption, 40)])] + list(children),
                active=active)


def countdown(name="Value", size=(260, 50), font=34):
    return node(name, rect((0, 0), size), [text("0:00:00", font), {"Type": "HmsTimeCountDown"}])


def back_bar():
    # Above the main screen's bottom bar, which stays over second panels.
    return node("Bottom", rect((0, 175), (0, 140), pivot=(0.5, 0)) | {"AnchorMin": [0, 0], "AnchorMax": [1, 0]},
                [image("#161A28"), {"Type": "BottomBackUI"}], [
        node("Back", rect((80, 0), (220, 120), anchor=(0, 0.5), pivot=(0, 0.5)), [image("#6A6E88"), button()], [
            node("Text", stretch(), [text("返回", 44)]),
        ]),
    ])


def title(caption, y=910):
    return node("Title", rect((0, y), (800, 100)), [text(caption, 60)])


def second_panel(name, children):
    return node(name, stretch(), [image("#1B1F2EF2"), {"Type": name}], list(children) + [back_bar()])


def vertical_list(name, pos, size, spacing=16):
    return node(name, rect(pos, size), [image("#1E2233"), {"Type": "ScrollRect", "Viewport": "Viewport",
                                                          "Content": "Viewport/Content", "Horizontal": False,
                                                          "Vertical": True}], [
        node("Viewport", stretch(), [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [
            node("Content", rect((0, 0), (0, size[1]), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                 [{"Type": "VerticalLayoutGroup", "Spacing": spacing, "ChildAlignment": "UpperCenter",
                   "Padding": [10, 10, 14, 14]},
                  {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}]),
        ]),
    ])


# ---- the build list ----

def build_row(kind):
    return node(str(kind), rect((0, 0), (900, 170)), [image("#2B2F45")], [
        node("Name", rect((-250, 45), (380, 60)), [text(BUILD_NAMES[kind], 42, "Left")]),
        node("Desc", rect((-170, -30), (540, 90)), [text("", 30, "Left", color="#C8CCE0", rich=True),
                                                   {"Type": "I18NTextMeshProUGUI"}]),
        node("Lock", rect((300, 0), (260, 120)), [image("#454A60", raycast=False)], [
            node("Desc", rect((0, 0), (250, 110)), [text("", 30, rich=True)]),
        ], active=False),
        node("BuildBtn", rect((300, 0), (260, 120)), [image("#3AA05A"), button()], [
            node("Text", rect((0, 25), (240, 50)), [text("建造", 38)]),
            node("Cost", rect((0, -28), (240, 50)), [], [
                node("Icon", rect((-50, 0), (44, 44)), [sprite_image("Material/49", raycast=False)]),
                node("Num", rect((40, 0), (120, 50)), [text("0", 32, "Left")]),
            ]),
        ], active=False),
        node("Own", rect((300, 0), (260, 120)), [image("#2E6B44", raycast=False)], [
            node("Text", stretch(), [text("已建造", 38)]),
        ], active=False),
        node("SpeedUpBtn", rect((300, 0), (260, 120)), [image("#D5803A"), button()], [
            node("Text", rect((0, 25), (240, 50)), [text("加速", 38)]),
            node("Time", rect((0, -28), (240, 50)), [], [countdown(size=(240, 50), font=32)]),
        ], active=False),
    ])


def yao_sai_build():
    rows = vertical_list("List", (0, -90), (940, 1250))
    rows["Children"][0]["Children"][0]["Children"] = [build_row(k) for k in BUILD_KINDS]
    content = node("Content", rect((0, 0), (980, 1600)), [image("#20243A")], [
        node("Title", rect((0, 730), (700, 90)), [text("建造", 56)]),
        close_button((440, 740)),
        node("Title2Bg", rect((0, 620), (500, 80)), [image("#353A55"), button()], [
            node("Material", rect((0, 0), (460, 70)), [], [
                node("Icon", rect((-150, 0), (60, 60)), [sprite_image("Material/49", raycast=False)]),
                node("Value", rect((40, 0), (260, 60)), [text("0", 40, "Left")]),
                node("Add", rect((190, 0), (60, 60)), [text("+", 48, color="#62D96B")]),
            ]),
        ]),
        rows,
    ])
    return modal_root("YaoSaiBuildModal", "YaoSaiBuildModal", content)


# ---- bomb workshop and flower ----

def he_dan():
    content = node("Content", rect((0, 0), (900, 1000)), [image("#2B2F45")], [
        node("Title", rect((0, 420), (700, 90)), [text("核弹工坊", 56)]),
        close_button((400, 440)),
        node("Icon", rect((0, 230), (200, 200)), [sprite_image("Material/2", raycast=False)]),
        node("Level", rect((0, 90), (700, 60)), [text("", 44)]),
        node("Damage", rect((0, 20), (700, 60)), prefixed("伤害倍率", 40, "Center")),
        node("Num", rect((0, -50), (700, 60)), [text("", 40), {"Type": "I18NTextMeshProUGUI", "Prefix": "库存"}]),
        node("BuildBtn", rect((-200, -300), (340, 140)), [image("#3AA05A"), button()], [
            node("Text", rect((0, 28), (320, 60)), [text("制造", 44)]),
            node("Cost", rect((0, -34), (320, 50)), [], [
                node("Icon", rect((-50, 0), (44, 44)), [sprite_image("Material/2", raycast=False)]),
                node("Value", rect((40, 0), (120, 50)), [text("200", 34, "Left")]),
            ]),
        ]),
        node("SpeedUpBtn", rect((-200, -300), (340, 140)), [image("#D5803A"), button()], [
            node("Text", rect((0, 28), (320, 60)), [text("加速", 44)]),
            node("Time", rect((0, -34), (320, 50)), [], [countdown(size=(300, 50))]),
        ], active=False),
        node("LevelUpBtn", rect((200, -300), (340, 140)), [image("#3A7BD5"), button()], [
            node("Text", rect((0, 28), (320, 60)), label("1239", 44)),
            node("Cost", rect((0, -34), (320, 50)), [], [
                node("Icon", rect((-50, 0), (44, 44)), [sprite_image("Material/2", raycast=False)]),
                node("Value", rect((40, 0), (120, 50)), [text("1000", 34, "Left")]),
            ]),
            node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False),
        ]),
    ])
    return modal_root("HeDanModal", "HeDanModal", content)


def hua():
    content = node("Content", rect((0, 0), (860, 900)), [image("#2B2F45")], [
        node("Title", rect((0, 370), (700, 90)), [text("金花", 56)]),
        close_button((380, 390)),
        node("Icon", rect((0, 190), (200, 200)), [sprite_image("Material/1", raycast=False)]),
        node("Level", rect((0, 40), (700, 60)), [text("", 44)]),
        node("Num", rect((0, -30), (700, 60)), [text("", 40, color="#F2B51C")]),
        material_cost("Cost", (0, -140), 49),
        btn("LevelUpBtn", (0, -300), (360, 130), "升级"),
    ])
    return modal_root("HuaModal", "HuaModal", content)


# ---- the generator ----

def ti_li_item():
    return node("TiLiItem", rect((0, 0), (240, 260)), [image("#2B2F45")], [
        node("Icon", rect((0, 40), (120, 120)), [sprite_image("Material/46", raycast=False)]),
        node("Num", rect((0, -50), (200, 50)), [text("X5", 38)]),
        node("Time", rect((0, -100), (220, 44)), [text("0:00:00", 30, color="#C8CCE0"), {"Type": "HmsTimeCountDown"}],
             active=False),
        node("WaitReceive", rect((0, -100), (200, 44)), [image("#3AA05A", raycast=False)], [
            node("Text", stretch(), [text("领取", 30)]),
        ], active=False),
        node("BuChong", rect((80, 100), (80, 40)), [image("#D5803A", raycast=False)], [
            node("Text", stretch(), [text("补充", 24)]),
        ], active=False),
    ])


def fa_dian_ji():
    return second_panel("FaDianJiPanel", [
        title("发电机"),
        node("Desc", rect((0, 830), (900, 60)), [text("每天 7:00 12:00 19:00 22:00 产出体力", 34, color="#C8CCE0")]),
        scroll_list("List", (0, 270), (1000, 1000), (240, 260), 4),
        node("Research", rect((0, -420), (900, 120)), [], [
            node("Text", stretch(), [text("体力研发：五天后体力上限+5", 36, color="#C8CCE0")]),
        ]),
        btn("OkBtn", (0, -580), (400, 140), "开始研发", "#3AA05A"),
        node("SpeedUpBtn", rect((0, -580), (400, 140)), [image("#D5803A"), button()], [
            node("Text", rect((0, 28), (380, 60)), [text("加速", 44)]),
            node("Time", rect((0, -34), (380, 50)), [], [countdown(size=(360, 50))]),
        ], active=False),
    ])


# ---- the barracks ----

def figure(name, pos, data, scale=1.6, click=True):
    skin = node("Skin", rect((0, -90), (200, 200)), [skeleton(data)]) | {"Scale": [scale, scale]}
    components = [image("#00000001")] if click else []
    return node(name, rect(pos, (260, 360)), components, [skin])


def yong_bing_panel():
    return second_panel("YongBingPanel", [
        title("兵营"),
        node("Line", rect((0, 620), (1000, 500)), [image("#262B40", raycast=False)]),
        figure("YongBing1", (-300, 620), YONGBING_SKELETON),
        node("Role", rect((0, 530), (200, 200)), [skeleton(HERO_SKELETON)]) | {"Scale": [1.6, 1.6]},
        figure("YongBing2", (300, 620), YONGBING_SKELETON),
        node("List", rect((0, -160), (860, 760)),
             [{"Type": "GridLayoutGroup", "Padding": [10, 10, 10, 10], "CellSize": [220, 280], "Spacing": [60, 110],
               "Constraint": "FixedColumnCount", "ConstraintCount": 3, "ChildAlignment": "UpperCenter"}]),
        btn("PrevBtn", (-480, -160), (100, 160), "<", "#3A3F58"),
        btn("NextBtn", (480, -160), (100, 160), ">", "#3A3F58"),
    ])


def yong_bing_skill_item():
    return node("SkillItem", rect((0, 0), (120, 120)), [sprite_image("SkillYb/1_1")], [
        node("Lock", rect((0, 0), (120, 120)), [image("#000000A0", raycast=False)], [
            node("Icon", rect((0, 0), (50, 50)), [sprite_image("HouseBuild/lock", raycast=False)]),
        ], active=False),
    ])


def yong_bing_det():
    def row(name, y, prefix):
        return node(name, rect((160, y), (520, 56)), prefixed(prefix, 38))

    content = node("Content", rect((0, 40), (980, 1640)), [image("#2B2F45")], [
        close_button((440, 770)),
        {"Name": "YongBing", "Template": "Prefabs/UIMain/YongBing/YongBingItem",
         "Rect": {"AnchoredPosition": [-270, 560], "SizeDelta": [220, 280]}},
        row("Level", 630, "等级"),
        row("Attack", 560, "攻击"),
        row("RealAttack", 490, "继承英雄攻击"),
        node("SkillList", rect((0, 250), (900, 150)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 24, "ChildAlignment": "MiddleCenter"}]),
        material_cost("LevelUpCost", (-230, -200), 30),
        material_cost("StageUpCost", (230, -200), 32),
        node("LevelUpBtn", rect((-230, -380), (380, 150)), [image("#3A7BD5"), button()], [
            node("Text", rect((0, 30), (360, 60)), label("647", 44)),
            node("JinBi", rect((0, -36), (360, 50)), [], [
                node("Icon", rect((-60, 0), (44, 44)), [sprite_image("Material/1", raycast=False)]),
                node("Num", rect((50, 0), (180, 50)), [text("0", 34, "Left", color="#F2B51C")]),
            ]),
            node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False),
        ]),
        node("StageUpBtn", rect((230, -380), (380, 150)), [image("#9A5AC8"), button()], [
            node("Text", rect((0, 0), (360, 60)), label("648", 44)),
            node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False),
        ]),
        material_cost("UnlockCost", (0, -200), 32),
        btn("UnlockBtn", (0, -380), (400, 150), "解锁", "#3AA05A"),
        node("AdProgressBtn", rect((0, -560), (400, 130)), [image("#D5803A"), {"Type": "AdProgressBtn"}], [
            node("Text", rect((0, 0), (380, 110)), [text("0/30", 40)]),
        ], active=False),
        node("SkillDesc", rect((0, 60), (820, 300)), [image("#161A28F0")], [
            node("Icon", rect((-320, 60), (120, 120)), [sprite_image("SkillYb/1_1", raycast=False)]),
            node("Name", rect((60, 90), (600, 60)), [text("", 40, "Left"), {"Type": "I18NTextMeshProUGUI"}]),
            node("Desc", rect((0, -60), (760, 160)), [text("", 32, "Left", color="#C8CCE0", rich=True),
                                                     {"Type": "I18NTextMeshProUGUI"}]),
        ], active=False),
    ])
    return modal_root("YongBingDetModal", "YongBingDetModal", content)


def yong_bing_replace():
    content = node("Content", rect((0, 0), (900, 640)), [image("#2B2F45")], [
        node("Title", rect((0, 250), (800, 80)), [text("选择要替换的佣兵", 46)]),
        figure("Left", (-200, -20), YONGBING_SKELETON, 1.3),
        figure("Right", (200, -20), YONGBING_SKELETON, 1.3),
    ])
    return node("YongBingReplaceModal", stretch(), [image("#00000001"), {"Type": "YongBingReplaceModal"}], [content])


# ---- the skill centre ----

def skill_item():
    return node("SkillItem", rect((0, 0), (940, 170)), [image("#2B2F45")], [
        node("Icon", rect((-380, 0), (130, 130)), [sprite_image("Skill/1000", raycast=False)]),
        node("Level", rect((-200, 40), (200, 50)), [text("", 36, "Left")]),
        node("ExpBg", rect((80, -30), (560, 30)), [image("#14182A", raycast=False)]),
        node("Exp", rect((80, -30), (560, 30)), [
            {"Type": "Image", "Color": "#3A7BD5", "ImageType": "Filled", "FillMethod": "Horizontal",
             "FillAmount": 0, "FillOrigin": 0, "RaycastTarget": False}]),
        node("Tip", rect((440, 60), (36, 36)), [image("#E8503A", raycast=False)], active=False),
        node("Lock", stretch(), [image("#000000A0", raycast=False)], [
            node("Desc", rect((100, 0), (600, 60)), [text("", 36, rich=True)]),
        ], active=False),
    ])


def attr_item():
    return node("AttrItem", rect((0, 0), (860, 48)), [], [
        node("Name", rect((-250, 0), (320, 48)), [text("", 32, "Left", color="#C8CCE0"), {"Type": "I18NTextMeshProUGUI"}]),
        node("Value", rect((80, 0), (240, 48)), [text("0", 34, "Left")]),
        node("Add", rect((320, 0), (200, 48)), [text("", 32, "Left", color="#62D96B")]),
    ])


def effect_item():
    return node("EffectItem", rect((0, 0), (860, 80)), [image("#353A55", raycast=False)], [
        node("Level", rect((-340, 0), (160, 60)), [text("", 34, "Left", color="#F9BD32")]),
        node("Desc", rect((90, 0), (660, 76)), [text("", 30, "Left", rich=True), {"Type": "I18NTextMeshProUGUI"}]),
        node("Lock", stretch(), [image("#00000090", raycast=False)], active=False),
    ])


def skill_panel():
    return second_panel("SkillPanel", [title("技能中心"), vertical_list("List", (0, 40), (980, 1600), 14)])


def skill_det():
    content = node("Content", rect((0, 40), (980, 1700)), [image("#2B2F45")], [
        close_button((440, 800)),
        node("Icon", rect((-330, 640), (180, 180)), [image("#20243A", raycast=False)], [
            node("Image", rect((0, 0), (150, 150)), [sprite_image("Skill/1000", raycast=False)]),
        ]),
        node("Name", rect((80, 690), (560, 70)), [text("", 46, "Left", rich=True), {"Type": "I18NTextMeshProUGUI"}]),
        node("Desc", rect((80, 590), (600, 120)), [text("", 30, "Left", color="#C8CCE0", rich=True),
                                                  {"Type": "I18NTextMeshProUGUI"}]),
        node("Attr", rect((0, 230), (900, 560)), [image("#1E2233", raycast=False),
                                                 {"Type": "VerticalLayoutGroup", "Spacing": 0,
                                                  "ChildAlignment": "UpperCenter", "Padding": [10, 10, 10, 10]}]),
        vertical_list("EffectList", (0, -300), (900, 400), 8),
        material_cost("TuZhi", (-230, -570), 14),
        material_cost("JinBi", (230, -570), 1),
        node("OkBtn", rect((0, -730), (400, 140)), [image("#3A7BD5"), button()], [
            node("Text", rect((0, 0), (380, 60)), label("647", 44)),
            node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False),
        ]),
    ])
    return modal_root("SkillDetModal", "SkillDetModal", content)


# ---- the zombie archive ----

def zombie_item():
    # The figures stand on the cell's floor and are clipped to the cell.
    return node("ZombieItem", rect((0, 0), (280, 320)), [image("#2B2F45"), {"Type": "Mask", "ShowMaskGraphic": True}], [
        node("Icon", rect((0, -150), (200, 200)), [skeleton(ZOMBIE_SKELETON)]),
        node("Lock", stretch(), [image("#14182A", raycast=False)], [
            node("Icon", rect((0, -150), (200, 200)), [skeleton(ZOMBIE_SKELETON)]),
            node("Boss", rect((0, 10), (200, 200)), [sprite_image("ZombieBoss/1", raycast=False)], active=False),
        ], active=False),
        node("Name", rect((0, 130), (260, 50)), [text("", 32)]),
        node("Reward", rect((100, 120), (60, 60)), [sprite_image("Material/2", raycast=False)], active=False),
    ])


def page_button(i):
    return node("Page%d" % i, rect((-330 + 220 * (i - 1), 0), (200, 90)), [image("#353A55"), button()], [
        node("Select", stretch(), [image("#3A7BD5", raycast=False)], active=False),
        node("Text", stretch(), [text(str(i), 40)]),
    ])


def type_toggle(t, x, caption, on):
    return node(t, rect((x, 0), (240, 90)), [image("#353A55"), {"Type": "Toggle", "IsOn": on, "InGroup": True,
                                                               "Graphic": "On"}], [
        node("On", stretch(), [image("#3A7BD5", raycast=False)]),
        node("Text", stretch(), [text(caption, 38)]),
    ])


def zombie_panel():
    return second_panel("ZombiePanel", [
        title("档案馆"),
        node("TypeList", rect((0, 790), (800, 100)), [{"Type": "ToggleGroup", "AllowSwitchOff": False}], [
            type_toggle("1", -260, "普通", True), type_toggle("2", 0, "精英", False),
            type_toggle("3", 260, "首领", False)]),
        scroll_list("List", (0, 130), (980, 1100), (280, 320), 3),
        node("PageList", rect((0, -500), (900, 100)), [], [page_button(i) for i in range(1, 5)]),
        btn("OkBtn", (0, -660), (420, 130), "一键领取", "#3AA05A"),
    ])


def zombie_det():
    content = node("Content", rect((0, 0), (900, 1100)), [image("#2B2F45")], [
        close_button((400, 490)),
        node("Name", rect((0, 450), (700, 80)), [text("", 50), {"Type": "I18NTextMeshProUGUI"}]),
        node("Icon", rect((0, 0), (300, 300)), [skeleton(ZOMBIE_SKELETON)]) | {"Scale": [1.5, 1.5]},
        node("Desc", rect((0, -380), (820, 220)), [image("#1E2233", raycast=False)], [
            node("Text", rect((0, 0), (780, 200)), [text("", 32, "Left", color="#C8CCE0", rich=True),
                                                    {"Type": "I18NTextMeshProUGUI"}]),
        ]),
    ])
    return modal_root("ZombieDetModal", "ZombieDetModal", content)


def prefabs():
    return {
        UIPANEL + "YaoSaiBuildModal": yao_sai_build(),
        UIPANEL + "HeDanModal": he_dan(),
        UIPANEL + "HuaModal": hua(),
        UIPANEL + "FaDianJiPanel": fa_dian_ji(),
        "Prefabs/UIMain/FaDianJi/TiLiItem": ti_li_item(),
        UIPANEL + "YongBingPanel": yong_bing_panel(),
        UIPANEL + "YongBingDetModal": yong_bing_det(),
        UIPANEL + "YongBingReplaceModal": yong_bing_replace(),
        "Prefabs/UIMain/YongBing/SkillItem": yong_bing_skill_item(),
        UIPANEL + "SkillPanel": skill_panel(),
        UIPANEL + "SkillDetModal": skill_det(),
        "Prefabs/UIMain/Skill/SkillItem": skill_item(),
        "Prefabs/UIMain/Skill/AttrItem": attr_item(),
        "Prefabs/UIMain/Skill/EffectItem": effect_item(),
        UIPANEL + "ZombiePanel": zombie_panel(),
        UIPANEL + "ZombieDetModal": zombie_det(),
        "Prefabs/UIMain/Zombie/ZombieItem": zombie_item(),
    }


def sprites(yong_bing_ids):
    out = {}
    for merc in yong_bing_ids:
        for i in range(1, SKILL_COUNT + 1):
            out["SkillYb/%d_%d" % (merc, i)] = {"Size": [120, 120], "Color": QUALITY_STAR_COLORS[i - 1],
                                                "Shape": "hexagon"}
    for k in range(1, BOSS_PLACEHOLDERS + 1):
        out["ZombieBoss/%d" % k] = {"Size": [180, 200], "Color": "#101010", "Shape": "diamond"}
    return out
