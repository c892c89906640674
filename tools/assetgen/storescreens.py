"""The store tab, the chests and the gold and diamond pack lists: their templates and the chest skeleton.

prefabs()     template path -> template document
skeletons()   skeleton path -> skeleton document

Laid out on the 1080 x 2340 reference screen (y up). The store tab ("Prefabs/UIMain/Store/StoreTab", nested as
"StoreTab/Content" in the game canvas) is one vertical scroll list between the top bar and the bottom bar: the
two month cards, the crystal chests 1 and 2, the device chest, the level gift pack with its arrows, the day's
resource offers, then the gold and diamond packs (the pack lists are templates of their own, nested in the
store and in the gold and diamond modals).
"""

from fightpanel import button, image, label, node, rect, text

TAB = "Prefabs/UIMain/Store/StoreTab"
CHEST_ROW = "Prefabs/UIMain/Store/BaoXiangItem"
LIBAO = "Prefabs/UIMain/Store/LevelLiBao"
ZIYUAN = "Prefabs/UIMain/Store/ZiYuanItem"
DESC_ITEM = "Prefabs/UIMain/Store/BaoXiangDescItem"
JINBI_LAYOUT = "Prefabs/UIMain/Store/JinBiLayout"
ZUANSHI_LAYOUT = "Prefabs/UIMain/Store/ZuanShiLayout"
OPEN_MODAL = "Prefabs/UIPanel/BaoXiangOpenModal"
ODDS_MODAL = "Prefabs/UIPanel/BaoXiangModal"
BUY_JINBI = "Prefabs/UIPanel/BuyJinBiModal"
BUY_ZUANSHI = "Prefabs/UIPanel/BuyZuanShiModal"
CHEST_SKELETON = "Spine/UI/BaoXiang_SkeletonData"

# The chest's three opening animations (seconds).
CHEST_ANIMATIONS = {"putong": 1.2, "cui can": 1.2, "cheng qiang": 1.2}
# Children of the pack lists: one per gold row; the diamond list one more than its three rows.
JINBI_ROWS = 3
ZUANSHI_ROWS = 4
CHEST_TIP_ID = "1851"
YUEKA_TITLES = {1: "1852", 2: "1853"}
GOLD_NAME_ID = "651"
DIAMOND_NAME_ID = "17001"

PANEL_COLOR = "#2B2F45"
ROW_COLOR = "#353A55"
BUTTON_COLOR = "#3A7BD5"
AD_COLOR = "#2E9E5B"
KEY_COLOR = "#C48A2C"


def stretch():
    return rect(stretch=True, size=(0, 0))


def caption(value, size=36, color=None):
    return node("Text", stretch(), [text(value, size, color=color)])


def btn(name, pos, size, value, color=BUTTON_COLOR, active=True, children=()):
    return node(name, rect(pos, size), [image(color), button()], [caption(value)] + list(children), active)


def translated(text_id, size, align="Center", prefix=None, rich=False):
    c = {"Type": "I18NTextMeshProUGUI", "ID": text_id}
    if prefix is not None:
        c["Prefix"] = prefix
    return [text("", size, align, rich=rich), c]


def layout(kind, spacing, align="UpperCenter", padding=(0, 0, 0, 0)):
    return {"Type": kind, "Spacing": spacing, "ChildAlignment": align, "Padding": list(padding),
            "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False}


def grid(cell, columns, spacing=16):
    return {"Type": "GridLayoutGroup", "Padding": [10, 10, 10, 10], "CellSize": list(cell),
            "Spacing": [spacing, spacing], "Constraint": "FixedColumnCount", "ConstraintCount": columns,
            "ChildAlignment": "UpperCenter"}


def nested(name, template, pos, size, active=True):
    n = {"Name": name}
    if not active:
        n["Active"] = False
    n["Rect"] = rect(pos, size)
    n["Template"] = template
    return n


# ---- the chest row, its odds line and the two modals ----

def chest_row():
    # One chest: its name, the odds button, the pity tip and the diamond, advert and key buttons.
    return node("BaoXiangItem", rect((0, 0), (980, 200)), [image(ROW_COLOR), {"Type": "BaoXiangItem"}], [
        node("Icon", rect((-400, 0), (140, 140)), [image("#B07A3A", raycast=False)]),
        node("Name", rect((-70, 50), (440, 56)), translated("", 40, "Left")),
        node("Help", rect((170, 50), (60, 60)), [image("#4A5070"), button()], [caption("?", 36)]),
        node("Tip", rect((-70, -30), (440, 70)), translated(CHEST_TIP_ID, 28, "Left", rich=True)),
        node("Btns", rect((350, 0), (260, 190)), [], [
            btn("PriceBtn", (0, 42), (240, 76), "0", children=[
                node("Icon", rect((-90, 0), (40, 40)), [image("#6FD3FF", raycast=False)])]),
            btn("AdFreeBtn", (0, -45), (240, 76), "免费", color=AD_COLOR),
            btn("YaoShiBtn", (0, 42), (240, 76), "0/1", color=KEY_COLOR, active=False),
        ]),
    ])


def desc_item():
    return node("BaoXiangDescItem", rect((0, 0), (760, 64)), [text("", 38, "Left", rich=True)])


def odds_modal():
    content = node("Content", rect((0, 0), (900, 1000)), [image(PANEL_COLOR)], [
        node("Image1", rect((0, 340), (220, 220)), [image("#8A6A3A", raycast=False)]),
        node("Image2", rect((0, 340), (220, 220)), [image("#9A5BD0", raycast=False)], active=False),
        node("Image3", rect((0, 340), (220, 220)), [image("#3A8A6A", raycast=False)], active=False),
        node("Title", rect((0, 190), (800, 70)), translated("", 48)),
        node("DescList", rect((0, -170), (780, 560)), [layout("VerticalLayoutGroup", 10)]),
        node("Close", rect((390, 440), (90, 90)), [image("#8A3030"), button()], [caption("X", 40)]),
    ])
    return node("BaoXiangModal", stretch(), [image("#00000001"), {"Type": "BaoXiangModal"},
                                            {"Type": "ModalCloseUI"}], [content])


def open_modal():
    # The opening screen: the chest, the result grid and the further openings; a press elsewhere ends it.
    def open_btn(name, pos, value, color):
        return node(name, rect(pos, (380, 130)), [image(color), button()], [
            node("Text", rect((0, 20), (360, 60)), [text(value, 40)]),
            node("Cost", rect((0, -30), (300, 50)), [], [
                node("Icon", rect((-60, 0), (44, 44)), [image("#6FD3FF", raycast=False)]),
                node("Value", rect((30, 0), (160, 50)), [text("0", 36, "Left")]),
            ]),
        ])

    def key_btn(name, pos, value):
        return node(name, rect(pos, (380, 130)), [image(KEY_COLOR), button()], [
            node("Text", rect((0, 20), (360, 60)), [text(value, 40)]),
            node("Count", rect((0, -30), (300, 50)), [text("0/1", 36)]),
        ], active=False)

    content = node("Content", rect((0, 0), (0, 0), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                   [grid((150, 150), 5, 20)])
    return node("BaoXiangOpenModal", stretch(), [image("#101320F8"), {"Type": "BaoXiangOpenModal"}], [
        node("Anim", rect((0, 620), (400, 400)),
             [{"Type": "SkeletonGraphic", "SkeletonData": CHEST_SKELETON, "Animation": "putong", "Loop": False}]),
        node("List", rect((0, -60), (900, 760)), [], [
            node("Viewport", stretch(), [], [content]),
        ]),
        open_btn("OneBtn", (-220, -720), "开1次", BUTTON_COLOR),
        open_btn("TenBtn", (220, -720), "开10次", "#9A5BD0"),
        key_btn("OneYaoShiBtn", (-220, -720), "开1次"),
        key_btn("TenYaoShiBtn", (220, -720), "开10次"),
        node("Hint", rect((0, -880), (900, 60)), [text("点击空白处关闭", 32, color="#A0A4C0")]),
    ])


# ---- the store's other items ----

def yueka_item(k):
    children = [
        node("Tip", rect((0, 150), (440, 56)), translated(YUEKA_TITLES[k], 40)),
        node("TimeBg", rect((0, 100), (300, 44)), [image("#00000080", raycast=False)], [
            node("Text", stretch(), [text("", 28)]),
        ], active=False),
        node("NoBuy", rect((0, 100), (300, 44)), [text("未激活", 28, color="#A0A4C0")]),
        node("Buyed", rect((0, -140), (280, 70)), [text("已激活", 34, color="#3FD24A")], active=False),
        node("BuyedImage", rect((190, 150), (50, 50)), [image("#3FD24A", raycast=False)], active=False),
        node("AdProgressBtn", rect((0, -140), (280, 70)),
             [image(AD_COLOR), {"Type": "AdProgressBtn", "GoodsId": "ResourceCard1" if k == 1 else "PrivilegeCard1"}],
             [node("Text", stretch(), [text("0/0", 36)])]),
    ]
    if k == 1:
        children.append(node("RewardList", rect((0, -10), (440, 120)), [grid((80, 80), 4, 16)]))
    else:
        def tip(name, pos, value, extra=()):
            return node(name, rect(pos, (440, 40)), [text(value, 26, "Left")], list(extra))
        children += [
            node("Android", rect((0, -10), (440, 170)), [], [
                tip("Tip2", (0, 60), "体力上限+20"),
                tip("Tip3", (0, 20), "扫荡次数+3"),
                tip("TipFree1", (0, -20), "基础免广告", [
                    node("Help", rect((190, 0), (40, 40)), [image("#4A5070"), button()], [caption("?", 26)]),
                ]),
                tip("TipFree2", (0, -60), "完全免广告"),
            ]),
            node("IOS", rect((0, -10), (440, 170)), [text("", 26)], active=False),
        ]
    return node("YueKaItem%d" % k, rect((-250 + 500 * (k - 1), 0), (490, 370)), [image(ROW_COLOR), {"Type": "YueKaItem"}],
                children)


def libao():
    return node("LevelLiBao", rect((0, 0), (980, 300)), [image(ROW_COLOR), {"Type": "LevelLiBaoItem"}], [
        node("Name", rect((0, 120), (700, 50)), translated("", 38)),
        node("RewardList", rect((0, 15), (760, 150)), [layout("HorizontalLayoutGroup", 14, "MiddleCenter")]),
        btn("PriceBtn", (0, -105), (260, 70), "0", children=[
            node("Icon", rect((-95, 0), (40, 40)), [image("#6FD3FF", raycast=False)])]),
        node("Buyed", rect((0, -105), (260, 70)), [text("已购买", 36, color="#3FD24A")], active=False),
        node("UnlockTip", rect((0, -105), (700, 70)), [text("", 32)], active=False),
        btn("LeftBtn", (-440, 15), (70, 130), "<", color="#4A5070"),
        btn("RightBtn", (440, 15), (70, 130), ">", color="#4A5070"),
    ])


def ziyuan_item():
    return node("ZiYuanItem", rect((0, 0), (155, 230)), [image(ROW_COLOR)], [
        node("Name", rect((0, 92), (150, 36)), translated("", 24)),
        node("IconBg", rect((0, 10), (120, 120)), [image("#FFFFFF", sprite="Material/bg1"), button()], [
            node("Icon", rect((0, 0), (98, 98)), [image("#FFFFFF", raycast=False)]),
            node("Num", rect((10, -45), (100, 30)), [text("", 24, "Right")]),
        ]),
        btn("PriceBtn", (0, -85), (140, 52), "0"),
    ])


# ---- the pack lists ----

def jinbi_layout():
    def row(i):
        return node(str(i), rect((0, 0), (320, 210)), [image(ROW_COLOR)], [
            node("Icon", rect((0, 20), (90, 90)), [image("#E8C46A", raycast=False)]),
            node("Name", rect((0, 80), (300, 40)), translated(GOLD_NAME_ID, 30)),
            btn("PriceBtn", (0, -65), (220, 64), "0", children=[
                node("Icon", rect((-80, 0), (36, 36)), [image("#6FD3FF", raycast=False)])]),
            btn("AdFreeBtn", (0, -65), (220, 64), "免费", color=AD_COLOR, active=False, children=[
                node("Tip", rect((100, 35), (30, 30)), [image("#EC3838", raycast=False)]),
            ]),
        ])

    return node("JinBiLayout", rect((0, 0), (1000, 220)), [grid((320, 210), 3, 10) | {"Padding": [0, 0, 5, 5]}, {"Type": "JinBiLayout"}],
                [row(i) for i in range(1, JINBI_ROWS + 1)])


def zuanshi_layout():
    def row(i):
        return node(str(i), rect((0, 0), (320, 210)), [image(ROW_COLOR)], [
            node("Icon", rect((0, 20), (90, 90)), [image("#6FD3FF", raycast=False)]),
            node("Name", rect((0, 80), (300, 40)), translated(DIAMOND_NAME_ID, 30)),
            node("First", rect((-100, 30), (110, 44)), [image("#EC3838", raycast=False)], [
                node("Value", stretch(), [text("", 26)]),
            ], active=False),
            node("AdProgressBtn", rect((0, -65), (220, 64)), [image(AD_COLOR), {"Type": "AdProgressBtn"}], [
                node("Text", stretch(), [text("0/0", 30)]),
            ]),
        ])

    return node("ZuanShiLayout", rect((0, 0), (1000, 220)), [grid((320, 210), 3, 10) | {"Padding": [0, 0, 5, 5]}, {"Type": "ZuanShiLayout"}],
                [row(i) for i in range(1, ZUANSHI_ROWS + 1)])


def buy_modal(name, title, pack_list):
    # The gold or diamond modal: a click on its own object (not on a pack) closes it.
    return node(name, stretch(), [image("#00000001"), {"Type": name}], [
        node("Content", rect((0, 0), (1040, 520)), [image(PANEL_COLOR)], [
            node("Title", rect((0, 200), (860, 90)), [text(title, 52)]),
            nested("List", pack_list, (0, -10), (1000, 220)),
            node("Tip", rect((0, -210), (860, 60)), [text("点击空白处关闭", 32)]),
        ]),
    ])


# ---- the tab ----

def store_tab():
    # Sized so that every section fits the space between the bars; the list still scrolls.
    sections = [
        node("YueKaLayoutItem", rect((0, 0), (1000, 380)), [], [yueka_item(1), yueka_item(2)]),
        node("BaoXiangLayoutItem", rect((0, 0), (1000, 410)), [layout("VerticalLayoutGroup", 10)],
             [nested(str(i), CHEST_ROW, (0, 0), (980, 200)) for i in (1, 2)]),
        nested("BaoXiangHouseEquip", CHEST_ROW, (0, 0), (980, 200)),
        node("LevelLiBaoLayout", rect((0, 0), (1000, 300)), []),
        node("ZiYuanLayoutItem", rect((0, 0), (1000, 240)),
             [grid((155, 230), 6, 8) | {"Padding": [0, 0, 5, 5]}]),
        nested("JinBiGroup", JINBI_LAYOUT, (0, 0), (1000, 220)),
        nested("ZuanShiGroup", ZUANSHI_LAYOUT, (0, 0), (1000, 220)),
    ]
    content = node("Content", rect((0, 0), (0, 0), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                   [layout("VerticalLayoutGroup", 4),
                    {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}], sections)
    scroll = node("List", rect((0, 5), (1040, 2000)),
                  [{"Type": "ScrollRect", "Viewport": "Viewport", "Content": "Viewport/Content", "Horizontal": False,
                    "Vertical": True}], [
        node("Viewport", stretch(), [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [content]),
    ])
    return node("Content", stretch(), [{"Type": "StoreTabPanel"}], [scroll])


def skeletons():
    return {CHEST_SKELETON: {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"},
                  {"Name": "lid", "Bone": "root", "Attachment": "lid"}],
        "Skins": {"default": {
            "body": {"body": {"Size": [300, 200], "Color": "#B07A3A"}},
            "lid": {"lid": {"Size": [320, 90], "Color": "#E8C46A"}},
        }},
        "Animations": dict(CHEST_ANIMATIONS),
    }}


def prefabs():
    return {TAB: store_tab(), CHEST_ROW: chest_row(), LIBAO: libao(), ZIYUAN: ziyuan_item(),
            DESC_ITEM: desc_item(), JINBI_LAYOUT: jinbi_layout(), ZUANSHI_LAYOUT: zuanshi_layout(),
            OPEN_MODAL: open_modal(), ODDS_MODAL: odds_modal(),
            BUY_JINBI: buy_modal("BuyJinBiModal", "金币商店", JINBI_LAYOUT),
            BUY_ZUANSHI: buy_modal("BuyZuanShiModal", "钻石商店", ZUANSHI_LAYOUT)}
