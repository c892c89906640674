"""The house build screen and the house-device modals: their templates, the device tile and affix row, the
house object of the "Game" scene and their pictures.

Laid out on the 1080 x 2340 reference screen (y up, 100 pixels a world unit): the wall's numbers and buttons
at the top, the house in the world below them (the "HouseBuild" object: its previews sit where the device
modifiers put them against the house line 10.31 above the object), the four part slots over those places,
the type toggles and compose button, and the device list at the bottom above the back bar.

prefabs()   template path -> template document
sprites()   sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
"""

from fightpanel import button, image, label, node, rect, text

PANEL = "Prefabs/UIPanel/HouseBuildPanel"
DETAIL = "Prefabs/UIPanel/HouseEquipDetModal"
COMPOSE = "Prefabs/UIPanel/HouseEquipComposeModal"
REPLACE = "Prefabs/UIPanel/HouseEquipReplaceModal"
RESET = "Prefabs/UIPanel/HouseEquipResetModal"
RESET_SKILL = "Prefabs/UIPanel/HouseEquipResetSkillModal"
SKILL_ITEM = "Prefabs/UIMain/House/SkillItem"
SMALL_ITEM = "Prefabs/UIMain/House/EquipItemSmall"
HOUSE_BUILD = "Prefabs/Scene/HouseBuild"

# World y of the HouseBuild object, and the house picture's y on it (just under the turrets).
HOUSE_BUILD_Y = -1.25
HOUSE_Y = 1.9
PIXELS = 100
# Where the device modifiers place each part's preview under the object (x, y world units).
PART_PLACES = {"LeftPaoTa": (-2.6, 3.01), "RightPaoTa": (2.6, 3.01), "HeXin": (0, 2.91), "JiGuan": (0, 4.5)}
DEVICE_TYPES = (0, 1, 2, 3)
TYPE_NAMES = {0: "全部", 1: "机关", 2: "炮塔", 3: "核心"}


def stretch():
    return rect(stretch=True, size=(0, 0))


def sprite_image(path, color="#FFFFFF", raycast=True):
    return image(color, sprite=path, raycast=raycast)


def close_button(pos):
    return node("Close", rect(pos, (90, 90)), [image("#8A3030"), button()], [
        node("Text", stretch(), [text("X", 40)]),
    ])


def modal_root(name, kind, content, extra=(), close=True):
    components = [image("#00000001"), {"Type": kind}]
    if close:
        components.append({"Type": "ModalCloseUI"})
    return node(name, stretch(), components, [content] + list(extra))


def prefixed(prefix, size, align="Left"):
    return [text("", size, align), {"Type": "I18NTextMeshProUGUI", "Prefix": prefix}]


def material_cost(name, pos, material_id, size=(360, 80)):
    return node(name, rect(pos, size), [image("#353A55"), {"Type": "MaterialCost"}, button()], [
        node("Icon", rect((-size[0] / 2 + 45, 0), (70, 70)), [sprite_image("Material/%d" % material_id, raycast=False)]),
        node("Num", rect((40, 0), (size[0] - 110, 64)), [text("0/0", 36, "Left")]),
    ])


def scroll_list(name, pos, size, cell, columns):
    return node(name, rect(pos, size), [image("#1E2233"), {"Type": "ScrollRect", "Viewport": "Viewport",
                                                          "Content": "Viewport/Content", "Horizontal": False,
                                                          "Vertical": True}], [
        node("Viewport", stretch(), [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [
            node("Content", rect((0, 0), (0, size[1]), anchor=None, pivot=(0.5, 1)) | {"AnchorMin": [0, 1],
                                                                                     "AnchorMax": [1, 1]},
                 [{"Type": "GridLayoutGroup", "Padding": [10, 10, 10, 10], "CellSize": list(cell), "Spacing": [14, 14],
                   "Constraint": "FixedColumnCount", "ConstraintCount": columns, "ChildAlignment": "UpperCenter"},
                  {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}]),
        ]),
    ])


# ---- the tiles ----

def small_item():
    return node("EquipItemSmall", rect((0, 0), (150, 150)),
                [sprite_image("Material/bg1"), {"Type": "HouseEquipItemSmall"}], [
        node("Icon", rect((0, 0), (110, 110)), [sprite_image("IconHE/9", raycast=False)]),
        node("Type", rect((-48, 48), (40, 40)), [sprite_image("IconHE/type0", raycast=False)]),
        node("New", rect((50, 55), (60, 34)), [image("#E8503A", raycast=False)], [
            node("Text", stretch(), [text("New", 24)]),
        ], active=False),
    ])


def skill_item():
    return node("SkillItem", rect((0, 0), (860, 90)), [image("#353A55", raycast=False)], [
        node("Icon", rect((-380, 0), (48, 48)), [sprite_image("IconHE/skillType0", raycast=False)]),
        node("Desc", rect((-20, 0), (620, 80)), [text("", 34, "Left", rich=True),
                                                 {"Type": "I18NTextMeshProUGUI"}]),
        node("ResetBtn", rect((350, 0), (140, 70)), [image("#3A7BD5"), button()], [
            node("Text", stretch(), [text("洗练", 32)]),
        ]),
    ])


def equip_item(name, pos, size=160):
    return node(name, rect(pos, (size, size)), [sprite_image("Equip/bg1"), {"Type": "HouseEquipItem"}], [
        node("Icon", rect((0, 0), (110, 110)), [sprite_image("IconHE/9", raycast=False)]),
    ])


# ---- the detail modal ----

def detail():
    def row(name, y, prefix, active=True):
        return node(name, rect((130, y), (560, 56)), prefixed(prefix, 38), active=active)

    content = node("Content", rect((0, 60), (960, 1500)), [image("#2B2F45")], [
        node("Name", rect((0, 680), (800, 80)), label("", 52)),
        close_button((430, 700)),
        equip_item("EquipItem", (-300, 470), 220),
        row("Level", 540, "等级"),
        row("Health", 470, "生命"),
        row("Attack", 470, "攻击"),
        row("RealAttack", 400, "继承攻击"),
        node("Desc", rect((0, 250), (880, 160)), [text("", 34, "Left", color="#C8CCE0", rich=True),
                                                  {"Type": "I18NTextMeshProUGUI"}]),
        node("SkillList", rect((0, -20), (900, 320)), [image("#1E2233")], [
            node("NoTip", rect((0, 0), (800, 60)), [text("该装置没有词条", 34, color="#8A8EA8")], active=False),
            node("Viewport", stretch(), [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [
                node("Content", rect((0, -10), (0, 300), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                     [{"Type": "VerticalLayoutGroup", "Spacing": 10, "ChildAlignment": "UpperCenter",
                       "Padding": [20, 20, 10, 10]}]),
            ]),
        ]),
        material_cost("HaoCai", (-230, -300), 29),
        node("Reset", rect((230, -300), (360, 80)), [image("#8A6A3A"), button()], [
            node("Text", stretch(), [text("重置", 38)]),
        ]),
        node("UpBtn", rect((-230, -470), (360, 140)), [image("#3AA05A"), button()], [
            node("Text", stretch(), [text("安装", 44)]),
        ]),
        node("DownBtn", rect((-230, -470), (360, 140)), [image("#A05A3A"), button()], [
            node("Text", stretch(), [text("卸下", 44)]),
        ], active=False),
        node("LevelUpBtn", rect((230, -470), (360, 140)), [image("#3A7BD5"), button()], [
            node("Text", rect((0, 28), (340, 60)), label("1239", 44)),
            node("JinBi", rect((0, -34), (340, 50)), [], [
                node("Icon", rect((-60, 0), (44, 44)), [sprite_image("Material/1", raycast=False)]),
                node("Num", rect((50, 0), (180, 50)), [text("0", 34, "Left", color="#F2B51C")]),
            ]),
            node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False),
        ]),
    ])
    help_layer = node("Help", stretch(), [image("#00000040", raycast=False)], [
        node("Text", rect((-230, -300), (500, 80)), [text("点击安装装置", 40, color="#FFD34A")]),
    ], active=False)
    return modal_root("HouseEquipDetModal", "HouseEquipDetModal", content, [help_layer])


# ---- compose, replace, reset, re-roll ----

def ok_cancel(ok="合成", cancel="取消", y=-380):
    return [
        node("OkBtn", rect((200, y), (320, 120)), [image("#3AA05A"), button()], [node("Text", stretch(), [text(ok, 44)])]),
        node("CancelBtn", rect((-200, y), (320, 120)), [image("#6A6E88"), button()],
             [node("Text", stretch(), [text(cancel, 44)])]),
    ]


def compose():
    content = node("Content", rect((0, 0), (960, 1000)), [image("#2B2F45")], [
        node("Title", rect((0, 420), (800, 90)), [text("一键合成", 52)]),
        node("Desc", rect((0, 340), (880, 60)), [text("三个同品质的同种装置合成为高一品质", 32, color="#C8CCE0")]),
        close_button((430, 450)),
        scroll_list("List", (0, 40), (900, 520), (150, 150), 5),
    ] + ok_cancel())
    return modal_root("HouseEquipComposeModal", "HouseEquipComposeModal", content)


def replace():
    content = node("Content", rect((0, 0), (900, 560)), [image("#2B2F45")], [
        node("Title", rect((0, 210), (800, 80)), [text("选择要替换的炮塔", 46)]),
        equip_item("Left", (-200, -20), 220),
        equip_item("Right", (200, -20), 220),
        node("LeftText", rect((-200, -180), (300, 50)), [text("左炮塔", 34)]),
        node("RightText", rect((200, -180), (300, 50)), [text("右炮塔", 34)]),
    ])
    return node("HouseEquipReplaceModal", stretch(), [image("#00000001"), {"Type": "HouseEquipReplaceModal"}],
                [content])


def reward_tile(name, pos, reward):
    components = [sprite_image("Material/bg3", raycast=reward)]
    if reward:
        components.append({"Type": "RewardItem"})
    return node(name, rect(pos, (150, 150)), components, [
        node("Icon", rect((0, 0), (120, 120)), [image("#FFFFFF", raycast=False)]),
        node("Num", rect((0, -100), (200, 50)), [text("", 32)]),
    ])


def reset():
    content = node("Content", rect((0, 0), (900, 1040)), [image("#2B2F45")], [
        node("Title", rect((0, 450), (700, 90)), [text("重置装置", 52)]),
        close_button((400, 470)),
        node("Desc", rect((0, 370), (820, 60)), [text("装置回到0级，返还升级消耗的材料", 30, color="#C8CCE0")]),
        reward_tile("Equip", (0, 200), False),
        node("Arrow", rect((0, 60), (300, 60)), [text("↓", 48)]),
        node("ReturnList", rect((0, -110), (860, 200)), [], [
            reward_tile("1", (-210, 0), False),
            reward_tile("2", (0, 0), True),
            reward_tile("3", (210, 0), True),
        ]),
        node("OkBtn", rect((0, -380), (380, 130)), [image("#3AA05A"), button()], [
            node("Text", rect((0, 25), (360, 60)), [text("重置", 44)]),
            node("Cost", rect((0, -30), (360, 50)), [], [
                node("Icon", rect((-50, 0), (44, 44)), [sprite_image("Material/2", raycast=False)]),
                node("Value", rect((40, 0), (120, 50)), [text("50", 34, "Left")]),
            ]),
        ]),
    ])
    return modal_root("HouseEquipResetModal", "HouseEquipResetModal", content)


def reset_skill():
    content = node("Content", rect((0, 0), (860, 620)), [image("#2B2F45")], [
        node("Title", rect((0, 240), (700, 80)), [text("词条洗练", 50)]),
        close_button((380, 260)),
        node("Desc", rect((0, 80), (760, 140)), [text("随机更换这条词条，可能洗出相同的词条", 34, color="#C8CCE0")]),
        node("OkBtn", rect((0, -170), (380, 130)), [image("#3AA05A"), button()], [
            node("Text", rect((0, 25), (360, 60)), [text("洗练", 44)]),
            node("Cost", rect((0, -30), (360, 50)), [], [
                node("Icon", rect((-50, 0), (44, 44)), [sprite_image("Material/2", raycast=False)]),
                node("Value", rect((40, 0), (120, 50)), [text("50", 34, "Left")]),
            ]),
        ]),
    ])
    return modal_root("HouseEquipResetSkillModal", "HouseEquipResetSkillModal", content)


# ---- the house build screen ----

def part_slot(name):
    x, y = PART_PLACES[name]
    pos = (x * PIXELS, (HOUSE_BUILD_Y + y) * PIXELS)
    return [
        node(name, rect(pos, (140, 140)), [sprite_image("HouseBuild/slot")], [
            node("Lock", rect((0, 0), (64, 64)), [sprite_image("HouseBuild/lock", raycast=False)], active=False),
        ]),
        node(name + "Click", rect(pos, (170, 170)), [image("#00000001")]),
    ]


def number_row(name, y, prefix):
    return node(name, rect((0, y), (700, 60)), [], [
        node("Title", rect((-220, 0), (220, 60)), [text(prefix, 38, "Left", color="#C8CCE0")]),
        node("Value", rect((40, 0), (260, 60)), [text("0", 40, "Left")]),
        node("Add", rect((250, 0), (200, 60)), [text("", 38, "Left", color="#62D96B")]),
    ])


def type_toggle(t, x):
    return node(str(t), rect((x, 0), (150, 80)), [image("#353A55"), {"Type": "Toggle", "IsOn": False,
                                                                       "InGroup": True, "Graphic": "On"}], [
        node("On", stretch(), [image("#3A7BD5", raycast=False)]),
        node("Text", stretch(), [text(TYPE_NAMES[t], 36)]),
    ])


def panel():
    house = node("House", rect((0, 0), (0, 0), stretch=True), [],
                 [n for part in ("LeftPaoTa", "RightPaoTa", "HeXin", "JiGuan") for n in part_slot(part)])
    top = node("Top", rect((0, 810), (900, 300)), [image("#161A28C0")], [
        node("Level", rect((0, 100), (600, 70)), [text("Lv.1", 52)]),
        number_row("Health", 20, "城墙生命"),
        number_row("Defense", -60, "城墙防御"),
    ])

    def up_button(name, color, text_node, active=True):
        return node(name, rect((0, 560), (460, 170)), [image(color), button()], [
            text_node,
            material_cost("Cost", (0, -45), 27 if name == "LevelUpBtn" else 28, (380, 64)),
        ] + ([node("Disable", stretch(), [image("#000000A0", raycast=False)], active=False)]
             if name == "LevelUpBtn" else []), active=active)

    level_up = up_button("LevelUpBtn", "#3A7BD5", node("Text", rect((0, 40), (440, 60)), label("1239", 46)))
    stage_up = up_button("StageUpBtn", "#8A5AC8", node("Text", rect((0, 40), (440, 60)), [text("进阶", 46)]),
                         active=False)
    center = node("Center", rect((0, -330), (1040, 100)), [], [
        node("TypeList", rect((-170, 0), (680, 90)), [{"Type": "ToggleGroup", "AllowSwitchOff": True}],
             [type_toggle(t, -255 + 170 * i) for i, t in enumerate(DEVICE_TYPES)]),
        node("CombineBtn", rect((380, 0), (240, 90)), [image("#3AA05A"), button()], [
            node("Text", stretch(), [text("一键合成", 38)]),
        ]),
    ])
    equip_list = scroll_list("EquipList", (0, -610), (1040, 420), (150, 150), 6)
    # Above the main screen's bottom bar, which stays over second panels.
    bottom = node("Bottom", rect((0, 175), (0, 140), pivot=(0.5, 0)) | {"AnchorMin": [0, 0], "AnchorMax": [1, 0]},
                  [image("#161A28"), {"Type": "BottomBackUI"}], [
        node("Back", rect((80, 0), (220, 120), anchor=(0, 0.5), pivot=(0, 0.5)), [image("#6A6E88"), button()], [
            node("Text", stretch(), [text("返回", 44)]),
        ]),
    ])
    help_layer = node("Help", stretch(), [image("#00000070", raycast=False)], [
        node("Image", rect((0, 0), (90, 90)), [sprite_image("HouseBuild/help", raycast=False)]),
        node("Text", rect((0, -180), (700, 60)), [text("点击装置查看详情", 40, color="#FFD34A")]),
    ], active=False)
    return node("HouseBuildPanel", stretch(), [{"Type": "HouseBuildPanel"}],
                [top, level_up, stage_up, house, center, equip_list, bottom, help_layer])


def house_build():
    def picture(name, sprite, y, order):
        return {"Name": name, "Position": [0, y],
                "Components": [{"Type": "SpriteRenderer", "Sprite": sprite, "SortingOrder": order}]}

    return {"Name": "HouseBuild", "Active": False, "Position": [0, HOUSE_BUILD_Y],
            "Components": [{"Type": "HouseBuild"}],
            "Children": [picture("Bg", "HouseBuild/Bg", -HOUSE_BUILD_Y, -9),
                         picture("Bg2", "HouseBuild/Bg2", HOUSE_Y - 4.8, -8),
                         picture("House", "HouseBuild/House", HOUSE_Y, -7)]}


def prefabs():
    return {PANEL: panel(), DETAIL: detail(), COMPOSE: compose(), REPLACE: replace(), RESET: reset(),
            RESET_SKILL: reset_skill(), SKILL_ITEM: skill_item(), SMALL_ITEM: small_item(),
            HOUSE_BUILD: house_build()}


def sprites():
    out = {
        "HouseBuild/Bg": {"Size": [1080, 2340], "Color": "#3E4A5E"},
        "HouseBuild/Bg2": {"Size": [1080, 700], "Color": "#4F5B3E"},
        "HouseBuild/House": {"Size": [1080, 260], "Color": "#9C8A6E"},
        "HouseBuild/slot": {"Size": [140, 140], "Color": "#FFFFFF50", "Shape": "hexagon"},
        "HouseBuild/lock": {"Size": [64, 64], "Color": "#D0D0D0", "Shape": "diamond"},
        "HouseBuild/help": {"Size": [90, 90], "Color": "#FFD34A", "Shape": "star"},
    }
    for t in DEVICE_TYPES:
        out["IconHE/skillType%d" % t] = {"Size": [48, 48], "Color": "#C8C8D2", "Shape": "diamond"}
    return out
