"""The level tab and what it opens: the tab "Prefabs/UIMain/Fight/FightTab" (nested as "FightTab" in the game
canvas) with its carousel of cards "Prefabs/UIMain/Fight/LevelCell", the level detail
"Prefabs/UIPanel/LevelDetModal" with its zombie item "Prefabs/UIMain/LevelDet/ZombieItem", the chest preview
"Prefabs/UIMain/Fight/RewardPreviewPop", and their pictures (the share picture "share", the chests
"Level/box1" to "Level/box3", the lock and the perfect mark).

Laid out on the 1080 x 2340 reference screen (y up, positions from its centre): the feature buttons in two
rows under the top bar, the carousel in the middle, the start, challenge and sweep buttons under it and
the two mercenary previews in front of the house.
"""

from battleend import modal
from fightpanel import button, image, label, node, rect, text

TAB = "Prefabs/UIMain/Fight/FightTab"
CELL = "Prefabs/UIMain/Fight/LevelCell"
DETAIL = "Prefabs/UIPanel/LevelDetModal"
ZOMBIE_ITEM = "Prefabs/UIMain/LevelDet/ZombieItem"
PREVIEW_POP = "Prefabs/UIMain/Fight/RewardPreviewPop"
MERCENARY_SKELETON = "Spine/YongBing/炸弹人/佣兵_SkeletonData"

CARD = (500, 600)       # a card's own size
CELL_STEP = 540         # a card's room along the carousel
CAROUSEL_WIDTH = 1080
ROW1, ROW2 = 900, 700   # the feature buttons' two rows
CHEST_COLOURS = {1: "#C98A3E", 2: "#B8C4D6", 3: "#F2C94C"}


def sprites():
    out = {"share": {"Size": [540, 960], "Color": "#2E6FD8"},
           "Level/lock": {"Size": [120, 140], "Color": "#D8D8E0"},
           "Level/perfect": {"Size": [220, 80], "Color": "#F2C94C"}}
    for i, colour in CHEST_COLOURS.items():
        out["Level/box%d" % i] = {"Size": [120, 110], "Color": colour}
    return out


def dot():
    # A reminder dot at a button's top right corner.
    return node("Tip", rect((52, 52), (34, 34)), [image("#E03A3A", raycast=False)], active=False)


def feature(name, pos, caption, tip=True, active=True):
    children = [node("Text", rect((0, -88), (180, 44)), [text(caption, 32)])]
    if tip:
        children.append(dot())
    return node(name, rect(pos, (130, 130)), [image("#3A4160"), button()], children, active)


def big_button(name, pos, size, caption, colour, children=()):
    return node(name, rect(pos, size), [image(colour), button()],
                [node("Label", rect((0, 0), size), [text(caption, 52)])] + list(children))


def chest(i):
    return node(str(i), rect(((i - 2) * 150, -195), (130, 130)), [image("#00000001")], [
        node("Image", rect((0, 0), (120, 110)),
             [image("#FFFFFF", sprite="Level/box%d" % i, raycast=False),
              {"Type": "Animator", "Enabled": False, "Clip": "Wobble", "Amplitude": 8, "Period": 0.8}]),
        node("Finish", rect((0, 0), (130, 130)), [image("#00000080", raycast=False)], active=False),
        node("Get", rect((0, 0), (130, 50)), [text("已领取", 28, color="#9FE870")], active=False),
    ])


def level_cell():
    w, h = CARD
    return node("LevelCell", rect((0, -h / 2), CARD) | {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1]},
                [image("#2B2F45"), {"Type": "LevelCell"}], [
        node("Frame", rect((0, 40), (w - 40, 280)), [image("#46507A", raycast=False)]),
        node("Name", rect((0, 235), (w - 120, 70)), label("", 46)),
        node("Perfect", rect((0, 140), (220, 80)), [image("#FFFFFF", sprite="Level/perfect", raycast=False)], [
            node("Text", rect((0, 0), (220, 80)), [text("完美", 44, color="#5A3A00")]),
        ], active=False),
        node("Blood", rect((0, 60), (w - 80, 56)),
             [text("", 38), {"Type": "I18NTextMeshProUGUI", "Prefix": "城墙"}], active=False),
        node("Time", rect((0, 60), (w - 80, 56)),
             [text("", 38), {"Type": "I18NTextMeshProUGUI", "Prefix": "坚持"}], active=False),
        node("Time2", rect((0, -10), (w - 80, 50)), [text("", 34, color="#C8CCE0")]),
        node("Help", rect((w / 2 - 55, h / 2 - 55), (80, 80)), [image("#F2C94C"), button()], [
            node("Text", rect((0, 0), (80, 80)), [text("?", 52, color="#3A2A00")]),
        ]),
        node("RewardList", rect((0, 0), (w, h)), [], [chest(i) for i in (1, 2, 3)]),
        node("Lock", rect((0, 0), CARD), [image("#000000A8", raycast=False)], [
            node("Icon", rect((0, 60), (120, 140)), [image("#FFFFFF", sprite="Level/lock", raycast=False)]),
        ], active=False),
    ])


def carousel():
    pad = (CAROUSEL_WIDTH - CELL_STEP) / 2
    return node("List", rect((0, 110), (CAROUSEL_WIDTH, CARD[1])), [
        image("#00000001"),
        {"Type": "Scroller", "ScrollDirection": "Horizontal", "MovementType": "Elastic", "Snap": True,
         "SnapDuration": 0.25, "DecelerationRate": 0.1},
        {"Type": "LevelScrollView", "CellPrefab": CELL, "CellSize": CELL_STEP, "PaddingHead": pad,
         "PaddingTail": pad, "ReuseCellMarginCount": 1},
    ])


def sweep_button():
    size = (230, 150)
    return big_button("SaoDangBtn", (350, -300), size, "", "#3A7BD5", [
        node("Text", rect((0, 20), (230, 60)), [text("扫荡", 44)]),
        node("CostTiLi", rect((0, -38), (230, 44)), [text("体力 -15", 30, color="#FFE08A")]),
        node("CostAd", rect((0, -38), (230, 44)), [text("看视频", 30, color="#FFE08A")], active=False),
        node("Tip", rect((100, 60), (34, 34)), [image("#E03A3A", raycast=False)], active=False),
    ])


def fight_tab():
    shows = [{"Type": "ToggleOnHide", "Show": child} for child in ("Content", "Buttons", "Tip", "LunTan")]
    content = node("Content", rect((0, 0), (0, 0), stretch=True), [], [
        carousel(),
        big_button("StartBtn", (0, -300), (380, 160), "开始", "#3AA55A", [
            node("Cost", rect((0, -100), (380, 44)), [text("体力 -5", 30, color="#FFE08A")]),
        ]),
        big_button("ChallengeBtn", (-350, -300), (230, 150), "挑战", "#8E5BC4"),
        sweep_button(),
    ])
    first = [("Setup", "设置", False), ("Sign", "签到", True), ("Task", "任务", True), ("QianGuan", "存钱罐", True),
             ("JiJin", "基金", True), ("ShouChong", "首充", True)]
    buttons = [feature(n, (-450 + 180 * i, ROW1), c, t) for i, (n, c, t) in enumerate(first)]
    buttons += [feature("HuoDong", (-450, ROW2), "活动", False), feature("Achieve", (-270, ROW2), "成就"),
                feature("Share", (270, ROW2), "分享", True, active=False)]
    mercenary = {"Type": "SkeletonGraphic", "SkeletonData": MERCENARY_SKELETON, "UnscaledTime": True}
    return node("FightTab", rect((0, 0), (0, 0), stretch=True), [
        {"Type": "Toggle", "IsOn": True, "InGroup": True}] + shows + [{"Type": "FightTabPanel"}], [
        node("YongBing1", rect((-250, -700), (160, 200)) | {"Pivot": [0.5, 0]}, [mercenary], active=False),
        node("YongBing2", rect((250, -700), (160, 200)) | {"Pivot": [0.5, 0]}, [mercenary], active=False),
        content,
        node("Buttons", rect((0, 0), (0, 0), stretch=True), [], buttons),
        feature("LunTan", (450, ROW2), "论坛", True, active=False),
        node("Tip", rect((0, ROW2), (130, 130)), [image("#C9783E"), button()], [
            node("Text", rect((0, -88), (180, 44)), [text("变强", 32)]),
        ]),
    ])


def zombie_item():
    # The icon's feet stand 100 below the item's centre (the detail sets that height).
    return node("ZombieItem", rect((0, 0), (200, 370)), [image("#20243A")], [
        node("Icon", rect((0, 0), (180, 180)) | {"Pivot": [0.5, 0]},
             [{"Type": "SkeletonGraphic", "SkeletonData": "Spine/Zombie/1/女僵尸拆分_SkeletonData",
               "UnscaledTime": True}]),
        node("Name", rect((0, -155), (200, 44)), label("", 30)),
    ])


def scroll_list(name, pos, size, cell, spacing=16):
    content = node("Content", rect((0, 0), (0, 0), pivot=(0, 0.5)) | {"AnchorMin": [0, 0], "AnchorMax": [0, 1]},
                   [{"Type": "HorizontalLayoutGroup", "Spacing": spacing, "Padding": [16, 16, 10, 10],
                     "ChildAlignment": "MiddleLeft", "ChildControlWidth": False, "ChildControlHeight": False,
                     "ChildForceExpandWidth": False, "ChildForceExpandHeight": False},
                    {"Type": "ContentSizeFitter", "HorizontalFit": "PreferredSize"}])
    return node(name, rect(pos, size), [image("#00000030"), {"Type": "ScrollRect", "Viewport": "Viewport",
                                                             "Content": "Viewport/Content", "Horizontal": True,
                                                             "Vertical": False}], [
        node("Viewport", rect((0, 0), (0, 0), stretch=True),
             [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [content]),
    ])


def level_detail():
    return modal("LevelDetModal", (960, 1100), [
        node("Title", rect((0, 470), (800, 80)), [text("", 54)]),
        node("ZombieCaption", rect((0, 380), (800, 50)), [text("出现的僵尸", 36, color="#C8CCE0")]),
        scroll_list("ZombieList", (0, 150), (900, 400), (200, 370)),
        node("RewardCaption", rect((0, -85), (800, 50)), [text("通关奖励", 36, color="#C8CCE0")]),
        scroll_list("RewardList", (0, -270), (900, 240), (150, 150)),
    ])


def preview_pop():
    return node("RewardPreviewPop", rect((0, 0), (540, 190)), [
        image("#1E2233E8"), {"Type": "FightRewardPreviewPop"},
        {"Type": "HorizontalLayoutGroup", "Spacing": 16, "Padding": [20, 20, 20, 20],
         "ChildAlignment": "MiddleCenter", "ChildControlWidth": False, "ChildControlHeight": False,
         "ChildForceExpandWidth": False, "ChildForceExpandHeight": False}])


def prefabs():
    return {TAB: fight_tab(), CELL: level_cell(), DETAIL: level_detail(), ZOMBIE_ITEM: zombie_item(),
            PREVIEW_POP: preview_pop()}
