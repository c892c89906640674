"""The reward screens the level tab's feature buttons open: the sign-in and task modals, the growth fund
(a second panel) with its rows, the piggy bank, the first-purchase gift, the top-up event panel (a second
panel with its two tabs and their rows), the achievement modal with its rows, and the achievement icons
"IconAchieve/<id>".

Laid out on the 1080 x 2340 reference screen (y up).

prefabs()   template path -> template document
sprites()   sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
"""

from fightpanel import button, filled, image, label, node, rect, text

SIGN = "Prefabs/UIPanel/SignModal"
TASK = "Prefabs/UIPanel/TaskModal"
TASK_ITEM = "Prefabs/UIMain/Task/TaskItem"
JIJIN = "Prefabs/UIPanel/JiJinPanel"
JIJIN_ITEM = "Prefabs/UIMain/JiJin/RewardItem"
QIANGUAN = "Prefabs/UIPanel/QianGuanModal"
SHOUCONG = "Prefabs/UIPanel/ShouCongModal"
HUODONG = "Prefabs/UIPanel/HuoDongPanel"
HUODONG_DAY_ITEM = "Prefabs/UIMain/HuoDong/HuoDongDayItem"
HUODONG_DAY_TOTAL = "Prefabs/UIMain/HuoDong/DayTotalRewardItem"
HUODONG_TOTAL_ITEM = "Prefabs/UIMain/HuoDong/HuoDongTotalItem"
ACHIEVE = "Prefabs/UIPanel/AchieveModal"
ACHIEVE_ITEM = "Prefabs/UIMain/Achieve/AchieveItem"

ACHIEVEMENT_IDS = range(1, 18)
# The event panel's tab buttons (below the main screen's top bar) and the tabs' contents under them.
TAB_Y = 930
CONTENT_Y = -100
CONTENT_HEIGHT = 1560
ACHIEVEMENT_COLOURS = ["#E0A040", "#5FA8E8", "#7BC96F", "#C86FD8", "#E86F6F", "#6FD8C8"]


def stretch():
    return rect(stretch=True, size=(0, 0))


def i18n(text_id="", prefix=None, suffix=None):
    c = {"Type": "I18NTextMeshProUGUI"}
    if text_id:
        c["ID"] = text_id
    if prefix:
        c["Prefix"] = prefix
    if suffix:
        c["Suffix"] = suffix
    return c


def sprite_image(path, raycast=True):
    return image("#FFFFFF", sprite=path, raycast=raycast)


def animator(clip="Wobble"):
    # Plays while its tile is claimable; the screens switch it on and off.
    return {"Type": "Animator", "Enabled": False, "Clip": clip, "UnscaledTime": True}


def action_button(name, pos, size, colour, caption, active=True, caption_id=None):
    caption_node = node("Text", stretch(), label(caption_id, 38) if caption_id else [text(caption, 38)])
    return node(name, rect(pos, size), [image(colour), button()], [caption_node], active=active)


def close_button(pos):
    return node("Close", rect(pos, (90, 90)), [image("#8A3030"), button()], [
        node("Text", stretch(), [text("X", 40)]),
    ])


def ad_button(pos, goods, size=(320, 110)):
    return node("AdProgressBtn", rect(pos, size), [image("#2E9E5B"), {"Type": "AdProgressBtn", "GoodsId": goods}], [
        node("Icon", rect((-size[0] / 2 + 40, 0), (50, 40)), [image("#F2F2F2", raycast=False)]),
        node("Text", rect((25, 0), (size[0] - 80, size[1])), [text("0/0", 40)]),
    ])


def vertical_list(name, pos, size, spacing=16, padding=(0, 0, 12, 12)):
    content = node("Content", rect((0, 0), (0, size[1]), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                   [{"Type": "VerticalLayoutGroup", "Spacing": spacing, "ChildAlignment": "UpperCenter",
                     "Padding": list(padding)},
                    {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}])
    viewport = node("Viewport", stretch(), [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [content])
    return node(name, rect(pos, size), [image("#1E2233"), {"Type": "ScrollRect", "Viewport": "Viewport",
                                                           "Content": "Viewport/Content", "Horizontal": False,
                                                           "Vertical": True}], [viewport])


def bar(name, pos, size, colour="#3AA05A", text_size=30):
    # A bar whose "Value" scales along x from its left edge, with its "Text" (no text with text_size 0).
    children = [node("Value", rect((0, 0), (0, 0), pivot=(0, 0.5)) | {"AnchorMin": [0, 0], "AnchorMax": [1, 1]},
                     [image(colour, raycast=False)])]
    if text_size:
        children.append(node("Text", stretch(), [text("0/0", text_size)]))
    return node(name, rect(pos, size), [image("#0E1120", raycast=False)], children)


def reward_tile(name, pos, size=120, extra=(), anim=False, raycast=True):
    # A "RewardItem" tile: the material's icon and "x" + count.
    components = [image("#353A55", raycast=raycast), {"Type": "RewardItem"}]
    if anim:
        components.append(animator())
    return node(name, rect(pos, (size, size)), components, [
        node("Icon", rect((0, 8), (95, 95)), [image("#FFFFFF", raycast=False)]),
        node("Num", rect((0, -size / 2 + 14), (size + 40, 34)), [text("", 28)]),
    ] + list(extra))


def material_tile(name, pos, size=130, anim=True, active=True):
    # A "RewardMaterialItem" tile: quality background, icon and count.
    components = [{"Type": "RewardMaterialItem"}]
    if anim:
        components.append(animator())
    return node(name, rect(pos, (size, size)), components, [
        node("Bg", stretch(), [image("#FFFFFF")]),
        node("Icon", rect((0, 8), (size - 40, size - 40)), [image("#FFFFFF", raycast=False)]),
        node("Num", rect((0, -size / 2 + 16), (size + 20, 34)), [text("", 28)]),
    ], active=active)


def marker(name, colour="#3AA05A", caption="✓", size=(70, 70), pos=(35, 35), active=False):
    return node(name, rect(pos, size), [image(colour, raycast=False)], [
        node("Text", stretch(), [text(caption, 36)]),
    ], active=active)


def modal(name, kind, content, close=True, colour="#000000A0"):
    components = [image(colour), {"Type": kind}]
    if close:
        components.append({"Type": "ModalCloseUI"})
    return node(name, stretch(), components, [content])


def second_panel_bottom():
    # Above the main screen's bottom bar, which stays over second panels.
    return node("Bottom", rect((0, 175), (0, 140), pivot=(0.5, 0)) | {"AnchorMin": [0, 0], "AnchorMax": [1, 0]},
                [image("#161A28"), {"Type": "BottomBackUI"}], [
        node("Back", rect((80, 0), (220, 120), anchor=(0, 0.5), pivot=(0, 0.5)), [image("#6A6E88"), button()], [
            node("Text", stretch(), [text("返回", 44)]),
        ]),
    ])


# ---- sign-in ----

def sign_card(index):
    # Cards 0 to 5 in two columns, the seventh across the bottom.
    col, row = index % 2, index // 2
    pos = (-225 + 450 * col, 480 - 300 * row) if index < 6 else (0, -420)
    size = (430, 280) if index < 6 else (880, 280)
    lock = node("Lock", rect((0, 0), (60, 60)), [image("#000000A0", raycast=False)], [
        node("Text", stretch(), [text("锁", 30)]),
    ])
    return node(str(index + 1), rect(pos, size), [image("#353A55")], [
        node("Name", rect((0, 110), (400, 50)), [text("", 36)] + [i18n()]),
        node("Image", rect((size[0] / 4, -20), (size[0] / 2 - 20, 190)), [image("#4A3F6B", raycast=False)]),
        reward_tile("Reward1", (-size[0] / 4, -20), extra=[marker("Received")], anim=True),
        reward_tile("Reward2", (size[0] / 4, -20), extra=[marker("Received"), lock], anim=True),
        node("Now", rect((0, 0), (size[0], size[1])), [image("#FFD34A30", raycast=False)], [
            node("Text", rect((-size[0] / 2 + 50, 110), (90, 40)), [text("今天", 28, color="#FFD34A")]),
        ], active=False),
        node("Mark", rect((-size[0] / 4, -20), (size[0] / 2, 200)), [image("#00000090", raycast=False)], [
            node("Text", stretch(), [text("已签到", 36, color="#62D96B")]),
        ], active=False),
    ])


def sign_modal():
    content = node("Content", rect((0, 40), (960, 1640)), [image("#2B2F45")], [
        node("Title", rect((0, 760), (700, 90)), [text("七日签到", 56)]),
        close_button((430, 770)),
        node("UnLocked", rect((0, 660), (700, 70)), [text("高级签到已解锁", 38, color="#FFD34A")], active=False),
        ad_button((0, 660), "AdvancedSignIn", (420, 100)),
        node("List", rect((0, -100), (920, 1200)), [], [sign_card(i) for i in range(7)]),
    ])
    return node("SignModal", stretch(), [image("#000000A0"), {"Type": "SignModal"}], [content])


# ---- tasks ----

def task_item():
    return node("TaskItem", rect((0, 0), (880, 250)), [image("#353A55", raycast=False)], [
        node("Name", rect((-130, 90), (580, 56)), [text("", 36, "Left"), i18n()]),
        node("RewardList", rect((-130, -5), (580, 120)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 12, "ChildAlignment": "MiddleLeft"}]),
        bar("Progress", (-130, -100), (580, 30), text_size=24),
        action_button("GoBtn", (320, 0), (200, 100), "#3A7BD5", "前往"),
        action_button("ReceiveBtn", (320, 0), (200, 100), "#3AA05A", "领取", active=False),
        node("Finish", rect((320, 0), (200, 100)), [image("#00000000", raycast=False)], [
            node("Text", stretch(), [text("已完成", 36, color="#62D96B")]),
        ], active=False),
    ])


def task_modal():
    content = node("Content", rect((0, 40), (960, 1600)), [image("#2B2F45")], [
        node("Title", rect((0, 730), (700, 90)), [text("每日任务", 56)]),
        close_button((430, 740)),
        vertical_list("List", (0, -40), (920, 1440)),
    ])
    return modal("TaskModal", "TaskModal", content)


# ---- growth fund ----

def fund_tile(name, x, lock):
    icon = "Material/1" if name == "Free" else "Material/2"
    children = [
        node("Image", rect((0, 8), (90, 90)), [sprite_image(icon, raycast=False)]),
        node("Num", rect((0, -52), (180, 36)), [text("x0", 30)]),
        marker("Received", pos=(45, 45), size=(60, 60)),
    ]
    if lock:
        children.append(node("Lock", rect((0, 0), (70, 70)), [image("#202330", raycast=False)], [
            node("Text", stretch(), [text("锁", 30)]),
        ]))
    return node(name, rect((x, 0), (180, 150)), [image("#4A5070"), animator()], children)


def fund_item():
    return node("RewardItem", rect((0, 0), (1000, 170)), [image("#2B2F45", raycast=False)], [
        node("Line2", rect((-420, 60), (12, 50)), [image("#8A8EA8", raycast=False)]),
        node("Line", rect((-420, -60), (12, 50)), [image("#8A8EA8", raycast=False)]),
        node("Level", rect((-420, 0), (110, 110)), [image("#3A7BD5", raycast=False)], [
            node("Value", stretch(), [text("1", 44)]),
        ]),
        node("LevelLine", rect((0, -82), (1000, 6)), [image("#FFD34A", raycast=False)], active=False),
        fund_tile("Free", -180, False),
        fund_tile("Mid", 80, True),
        fund_tile("Right", 340, True),
    ])


def fund_head_column(name, x, title, goods):
    children = [node("Title", rect((0, 60), (260, 50)), [text(title, 36)])]
    if goods:
        children.append(node("Tip", rect((0, -30), (260, 60)), [text("已解锁", 34, color="#62D96B")], active=False))
        children.append(ad_button((0, -30), goods, (250, 90)))
    return node(name, rect((x, 0), (260, 200)), [], children)


def fund_panel():
    # Below the main screen's top bar.
    head = node("Head", rect((0, 860), (1000, 220)), [image("#161A28C0")], [
        node("Level", rect((-420, 0), (140, 60)), [text("等级", 36)]),
        fund_head_column("Left", -180, "免费", None),
        fund_head_column("Mid", 80, "初级基金", "JuniorFund"),
        fund_head_column("Right", 340, "高级基金", "AdvancedFund"),
    ])
    # Down to the second panels' bottom bar.
    fund_list = vertical_list("List", (0, -62), (1020, 1580), spacing=0)
    return node("JiJinPanel", stretch(), [image("#1B1F2EF2"), {"Type": "JiJinPanel"}],
                [head, fund_list, second_panel_bottom()])


# ---- piggy bank and first-purchase gift ----

def diamond_value(name, pos, size=40, value="0"):
    return node(name, rect(pos, (240, 60)), [], [
        node("Icon", rect((-70, 0), (50, 50)), [sprite_image("Material/2", raycast=False)]),
        node("Value", rect((40, 0), (160, 60)), [text(value, size, "Left")]),
    ])


def qianguan_modal():
    content = node("Content", rect((0, 0), (900, 1000)), [image("#2B2F45")], [
        node("Title", rect((0, 420), (700, 90)), [text("存钱罐", 56)]),
        node("Pig", rect((0, 170), (320, 300)), [sprite_image("QianGuan/pig", raycast=False)]),
        node("TipStatus", rect((0, -40), (760, 80)), [image("#00000000", raycast=False)], [
            node("Text", rect((-100, 0), (420, 70)), [text("存钱罐已满", 38, color="#FFD34A")]),
            diamond_value("ZuanShi", (230, 0)),
        ]),
        bar("Progress", (-60, -150), (560, 44), text_size=0),
        diamond_value("ZuanShi", (350, -150), 36, "600"),
        node("DisableBtn", rect((0, -330), (420, 120)), [image("#6A6E88"), button()], [
            node("Text", stretch(), [text("未存满", 40)]),
        ]),
        ad_button((0, -330), "PiggyBank", (420, 120)),
    ])
    return node("QianGuanModal", stretch(), [image("#000000A0"), {"Type": "QianGuanModal"}], [content])


def shoucong_modal():
    weapon = node("1", rect((-260, 0), (180, 180)), [image("#EC42E5")], [
        node("Icon", rect((0, 0), (160, 100)), [sprite_image("Weapon/4big", raycast=False)]),
        node("Num", rect((0, -70), (200, 36)), [text("x1", 30)]),
    ])
    content = node("Content", rect((0, 0), (900, 1200)), [image("#2B2F45")], [
        node("Guang", rect((0, 0), (460, 460)), [sprite_image("ShouCong/guang", raycast=False)]),
        node("Icon", rect((0, -100), (420, 240)), [sprite_image("Weapon/4big", raycast=False)]),
        node("Title", rect((0, 520), (700, 90)), [text("首充礼包", 56)]),
        node("List", rect((0, -375), (800, 200)), [], [
            weapon,
            reward_tile("2", (0, 0), 160),
            reward_tile("3", (260, 0), 160),
        ]),
        node("Buyed", rect((0, -525), (420, 110)), [image("#00000000", raycast=False)], [
            node("Text", stretch(), [text("已领取", 44, color="#62D96B")]),
        ], active=False),
        ad_button((0, -525), "FirstPurchase", (420, 120)),
    ])
    return node("ShouCongModal", stretch(), [image("#000000A0"), {"Type": "ShouCongModal"}], [content])


# ---- top-up events ----

def price_button(name="PriceBtn", pos=(330, -40), active=True):
    return action_button(name, pos, (200, 90), "#3A7BD5", "去充值", active=active)


def huodong_item(name, not_open):
    # A day row (with its "NotOpen" label) or a total row: the name and threshold, two reward tiles, the bar
    # and the buttons; a row not yet due shows its price button.
    children = [
        node("NameLayout", rect((-220, 70), (500, 56)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 8, "ChildAlignment": "MiddleLeft"}], [
            node("Name", rect((0, 0), (300, 56)), [text("", 36, "Left")]),
            node("Value", rect((0, 0), (140, 56)), [text("0", 36, "Left", color="#FFD34A")]),
        ]),
        material_tile("RewardItem1", (-380, -30)),
        material_tile("RewardItem2", (-230, -30)),
        bar("Progress", (60, -30), (260, 34), text_size=24),
        node("Finish", rect((330, -40), (200, 90)), [image("#00000000", raycast=False)], [
            node("Text", stretch(), [text("已领取", 36, color="#62D96B")]),
        ], active=False),
        price_button(),
        action_button("ReceiveBtn", (330, -40), (200, 90), "#3AA05A", "领取", active=False),
    ]
    if not_open:
        children.append(node("NotOpen", rect((60, 20), (260, 50)), [image("#00000000", raycast=False)], [
            node("Text", stretch(), [text("未开启", 30, color="#8A8EA8")]),
        ], active=False))
    return node(name, rect((0, 0), (980, 220)), [image("#353A55", raycast=False)], children)


def huodong_day_total():
    return node("DayTotalRewardItem", rect((0, 0), (150, 180), anchor=(0, 1)), [image("#00000001")], [
        material_tile("RewardItem", (0, 20), 120),
        node("Day", rect((0, -70), (200, 40)), [text("", 28)]),
    ])


def threshold_toggle(name, x, caption):
    return node(name, rect((x, 0), (260, 80)), [image("#353A55"), {"Type": "Toggle", "IsOn": name == "One",
                                                                     "InGroup": True, "Graphic": "On"}], [
        node("On", stretch(), [image("#3A7BD5", raycast=False)]),
        node("Text", stretch(), [text(caption, 36)]),
    ])


def huodong_day_tab():
    return node("Content", rect((0, CONTENT_Y), (1040, CONTENT_HEIGHT)), [image("#1B1F2E", raycast=False),
                                                                       {"Type": "HuoDongDayTab"}], [
        node("Dang", rect((0, 720), (560, 90)), [{"Type": "ToggleGroup", "AllowSwitchOff": False}], [
            threshold_toggle("One", -140, "每日60"),
            threshold_toggle("Two", 140, "每日300"),
        ]),
        node("RemainTime", rect((0, 640), (800, 50)), [], [
            node("Value", stretch(), [text("", 32, color="#C8CCE0"), i18n()]),
        ]),
        node("TotalDay", rect((-440, 540), (100, 60)), [text("0", 48, color="#FFD34A")]),
        node("TotalDayTip", rect((-440, 480), (160, 40)), [text("", 26)]),
        node("TotalProgressBg", rect((30, 560), (800, 24)), [image("#0E1120", raycast=False)], [
            node("TotalProgress", stretch(), [filled("#3AA05A", "Horizontal")]),
        ]),
        node("TotalRewardList", rect((30, 470), (900, 180)), []),
        vertical_list("List", (0, -205), (1000, 1150)),
    ])


def huodong_total_tab():
    return node("Content", rect((0, CONTENT_Y), (1040, CONTENT_HEIGHT)), [image("#1B1F2E", raycast=False),
                                                                       {"Type": "HuoDongTotalTab"}], [
        node("TipTime", rect((0, 720), (800, 50)), [], [
            node("Text", stretch(), [text("", 32, color="#C8CCE0"), i18n()]),
        ]),
        vertical_list("List", (0, -50), (1000, 1460)),
    ])


def huodong_tab(name, x, caption, content, on):
    # A tab button whose "Content" shows while it is on; the contents sit below the buttons.
    return node(name, rect((x, TAB_Y), (320, 100)), [
        image("#353A55"), {"Type": "Toggle", "IsOn": on, "InGroup": True, "Graphic": "On"},
        {"Type": "ToggleOnHide", "Show": "Content"}], [
        node("On", stretch(), [image("#3A7BD5", raycast=False)]),
        node("Text", stretch(), [text(caption, 40)]),
        content | {"Rect": rect((-x, CONTENT_Y - TAB_Y), (1040, CONTENT_HEIGHT))},
    ])


def huodong_panel():
    tabs = node("Tabs", stretch(), [{"Type": "ToggleGroup", "AllowSwitchOff": False}], [
        huodong_tab("DayTab", -170, "每日充值", huodong_day_tab(), True),
        huodong_tab("TotalTab", 170, "累计充值", huodong_total_tab(), False),
    ])
    return node("HuoDongPanel", stretch(), [image("#1B1F2EF2")], [tabs, second_panel_bottom()])


# ---- achievements ----

def achieve_item():
    return node("AchieveItem", rect((0, 0), (880, 200)), [image("#353A55", raycast=False)], [
        node("Icon", rect((-360, 0), (130, 130)), [sprite_image("IconAchieve/1", raycast=False)]),
        node("Name", rect((-50, 60), (460, 50)), [text("", 36, "Left"), i18n()]),
        node("Desc", rect((-50, 5), (460, 44)), [text("", 28, "Left", color="#C8CCE0"), i18n()]),
        node("Progress", rect((-50, -55), (460, 32)), [image("#0E1120", raycast=False), {"Type": "ProgressUI"}], [
            node("Value", rect((0, 0), (0, 0), pivot=(0, 0.5)) | {"AnchorMin": [0, 0], "AnchorMax": [1, 1]},
                 [image("#3AA05A", raycast=False)]),
            node("Text", stretch(), [text("0/0", 24)]),
        ]),
        action_button("GoBtn", (330, 0), (190, 100), "#3A7BD5", "前往"),
        node("ReceiveBtn", rect((330, 0), (190, 100)), [image("#3AA05A"), button()], [
            node("Text", rect((0, 22), (180, 50)), [text("领取", 34)]),
            diamond_value("Reward", (10, -24), 28, "x0"),
        ], active=False),
        node("Received", rect((330, 0), (190, 100)), [image("#00000000", raycast=False)], [
            node("Text", stretch(), [text("已领取", 36, color="#62D96B")]),
        ], active=False),
    ])


def achieve_modal():
    content = node("Content", rect((0, 40), (960, 1640)), [image("#2B2F45")], [
        node("Title", rect((0, 750), (700, 90)), [text("成就", 56)]),
        close_button((430, 760)),
        vertical_list("List", (0, -40), (920, 1480)),
    ])
    return modal("AchieveModal", "AchievementModal", content)


def prefabs():
    return {
        SIGN: sign_modal(),
        TASK: task_modal(),
        TASK_ITEM: task_item(),
        JIJIN: fund_panel(),
        JIJIN_ITEM: fund_item(),
        QIANGUAN: qianguan_modal(),
        SHOUCONG: shoucong_modal(),
        HUODONG: huodong_panel(),
        HUODONG_DAY_ITEM: huodong_item("HuoDongDayItem", True),
        HUODONG_DAY_TOTAL: huodong_day_total(),
        HUODONG_TOTAL_ITEM: huodong_item("HuoDongTotalItem", False),
        ACHIEVE: achieve_modal(),
        ACHIEVE_ITEM: achieve_item(),
    }


def sprites():
    out = {"IconAchieve/%d" % i: {"Size": [130, 130], "Color": ACHIEVEMENT_COLOURS[i % len(ACHIEVEMENT_COLOURS)],
                                  "Shape": "star" if i % 2 else "hexagon"}
           for i in ACHIEVEMENT_IDS}
    out["QianGuan/pig"] = {"Size": [320, 300], "Color": "#F29AB8"}
    out["ShouCong/guang"] = {"Size": [560, 560], "Color": "#FFD34A40", "Shape": "star"}
    return out
