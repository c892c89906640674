"""The hero tab and the crystal modals: their templates and the socket pips.

prefabs()   template path -> template document
sprites()   sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}

Laid out on the 1080 x 2340 reference screen (y up), between the main screen's top bar (160 high) and its
bottom bar (171 high): the hero figure between two columns of three item slots, the total attack, the
overview, loadout and compose buttons, the type filters with their drop-down, and the crystal bag.
"""

from fightpanel import button, image, label, node, rect, text

TAB = "Prefabs/UIMain/Role/RoleTab"
JINGSHI_ITEM = "Prefabs/UIMain/Role/JingShiItem"
INLAY_ITEM = "Prefabs/UIMain/Role/InLayJingShiItem"
JINGHAI_ITEM = "Prefabs/UIMain/JingHai/JingHaiItem"
COMPOSE = "Prefabs/UIPanel/JingShiComposeModal"
DETAIL = "Prefabs/UIPanel/JingShiDetModal"
INLAY = "Prefabs/UIPanel/JingShiInLayModal"
WASH = "Prefabs/UIPanel/JingShiXiLianModal"
OVERVIEW = "Prefabs/UIPanel/JingShiOverviewModal"

PANEL_COLOR = "#2B2F45"
BUTTON_COLOR = "#3A7BD5"
TYPES = range(1, 7)
# The slot columns: weapon, necklace and gloves on the left; clothes, belt and shoes on the right.
SLOT_POS = {1: (-390, 870), 2: (-390, 600), 3: (-390, 330), 4: (390, 870), 5: (390, 600), 6: (390, 330)}


def sprites(color):
    # Socket pips: one small stone per quality ("JingShi/s1" tinted black marks an empty socket).
    return {"JingShi/s%d" % q: {"Size": [34, 34], "Color": color(q), "Shape": "diamond"} for q in range(1, 8)}


def stretch(components=(), children=(), name="Mask", active=True):
    return node(name, rect((0, 0), (0, 0), stretch=True), components, children, active)


def btn(name, pos, size, caption, color=BUTTON_COLOR, caption_id=None, active=True):
    caption_node = node("Text", rect((0, 0), size), label(caption_id, 40) if caption_id else [text(caption, 40)])
    return node(name, rect(pos, size), [image(color), button()], [caption_node], active)


def scroll(name, pos, size, cell, columns, spacing=16):
    content = node("Content", rect((0, 0), (0, 0), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                   [{"Type": "GridLayoutGroup", "Padding": [10, 10, 10, 10], "CellSize": list(cell),
                     "Spacing": [spacing, spacing], "Constraint": "FixedColumnCount", "ConstraintCount": columns,
                     "ChildAlignment": "UpperCenter"},
                    {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"}])
    return node(name, rect(pos, size), [image("#00000030"), {"Type": "ScrollRect", "Viewport": "Viewport",
                                                             "Content": "Viewport/Content", "Horizontal": False,
                                                             "Vertical": True}], [
        node("Viewport", rect((0, 0), (0, 0), stretch=True),
             [image("#00000001"), {"Type": "Mask", "ShowMaskGraphic": False}], [content]),
    ])


def modal_root(name, kind, content, close=True, extra_before=(), root_color="#00000001"):
    components = [image(root_color), {"Type": kind}]
    if close:
        components.append({"Type": "ModalCloseUI"})
    return node(name, rect((0, 0), (0, 0), stretch=True), components, list(extra_before) + [content])


def close_button(width, height):
    return node("Close", rect((width // 2 - 60, height // 2 - 60), (90, 90)), [image("#8A3030"), button()],
                [node("Text", rect((0, 0), (90, 90)), [text("X", 44)])])


# ---- list items ----

def jingshi_item():
    # A bag crystal: its quality picture, the item type it fits, the marks and the group's count.
    return node("JingShiItem", rect((0, 0), (150, 150)), [image("#FFFFFF", sprite="JingShi/1")], [
        node("Type", rect((-45, -45), (50, 50)), [image("#FFFFFF", sprite="JingShi/equip1", raycast=False)]),
        node("Lock", rect((-50, 50), (40, 40)), [image("#C8C8D2", raycast=False)], active=False),
        node("Mask", rect((0, 0), (0, 0), stretch=True), [image("#000000A0", raycast=False)], active=False),
        node("Tip", rect((50, -5), (36, 50)), [image("#3FD24A", raycast=False)], [
            node("Text", rect((0, 0), (36, 50)), [text("^", 36)]),
        ], active=False),
        node("New", rect((55, 55), (36, 36)), [image("#EC3838", raycast=False)], active=False),
        node("Num", rect((42, -52), (66, 40)), [image("#000000B0", raycast=False)], [
            node("Value", rect((0, 0), (66, 40)), [text("", 30)]),
        ], active=False),
    ])


def inlay_item():
    # One socket of the inlay modal: empty, or the socketed crystal's picture and description.
    return node("InLayJingShiItem", rect((0, 0), (880, 110)), [image("#353A55")], [
        node("Empty", rect((0, 0), (880, 110)), [text("—", 40)]),
        node("Icon", rect((-380, 0), (90, 90)), [image("#FFFFFF", raycast=False)], active=False),
        node("Desc", rect((60, 0), (740, 100)), [text("", 32, "Left", rich=True)], active=False),
        node("Blink", rect((0, 0), (0, 0), stretch=True), [image("#FFE14A60", raycast=False)], active=False),
    ])


def jinghai_item():
    # One merged crystal effect of the overview.
    return node("JingHaiItem", rect((0, 0), (900, 100)), [image("#353A55")], [
        node("Empty", rect((0, 0), (900, 100)), [text("—", 40)], active=False),
        node("Desc", rect((0, 0), (860, 96)), [text("", 34, "Left", rich=True)]),
    ])


def jingshi_det(name="JingShiDet", pos=(0, 0)):
    # The crystal detail block (its JingShiDet fills it).
    return node(name, rect(pos, (520, 300)), [image("#FFFFFF", sprite="JingShi/xq1"), {"Type": "JingShiDet"}], [
        node("JingShi", rect((-170, 40), (150, 150)), [image("#FFFFFF", raycast=False)], [
            node("Type", rect((-50, -50), (50, 50)), [image("#FFFFFF", raycast=False)]),
        ]),
        node("Quality", rect((-170, -80), (200, 50)), [text("", 34)]),
        node("Desc", rect((90, 30), (320, 200)), [text("", 30, "TopLeft", rich=True)]),
        node("EffectSkillList", rect((90, -110), (320, 60)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 8, "ChildAlignment": "MiddleLeft"}]),
        node("EffectSkillTip", rect((90, -70), (320, 30)), [text("", 24, "Left")], active=False),
    ])


# ---- the hero tab ----

def slot(t):
    children = []
    if t == 1:
        children.append(node("Icon", rect((0, 10), (120, 68)), [image("#FFFFFF", sprite="Weapon/1", raycast=False)]))
    else:
        children.append(node("Type", rect((0, 10), (110, 110)),
                             [image("#FFFFFF", sprite="JingShi/equip%d" % t, raycast=False)]))
    children += [
        node("Up", rect((80, 80), (44, 54)), [image("#3FD24A", raycast=False)], [
            node("Text", rect((0, 0), (44, 54)), [text("^", 40)]),
        ], active=False),
        node("Level", rect((0, -72), (200, 46)), [text("Lv.0", 34)]),
        node("List", rect((0, -132), (220, 40)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 6, "ChildAlignment": "MiddleCenter",
               "ChildControlWidth": False, "ChildControlHeight": False,
               "ChildForceExpandWidth": False, "ChildForceExpandHeight": False}]),
    ]
    return node("Equip%d" % t, rect(SLOT_POS[t], (200, 200)), [image("#FFFFFF", sprite="Equip/bg1"), button()],
                children)


def toggle(name, pos, size, caption, on=False, caption_id=None):
    # A toggle of its parent's group; its "Checked" mark shows while it is on.
    caption_node = label(caption_id, 34) if caption_id else [text(caption, 34)]
    return node(name, rect(pos, size),
                [image("#353A55"), {"Type": "Toggle", "IsOn": on, "InGroup": True, "Graphic": "Checked"}], [
        node("Checked", rect((0, 0), (0, 0), stretch=True), [image("#3A7BD5", raycast=False)]),
        node("Text", rect((0, 0), size), caption_node),
    ])


TYPE_NAMES = {0: "全部", 1: "武器", 2: "项链", 3: "手套", 4: "衣服", 5: "腰带", 6: "鞋子"}


def type_list():
    return node("TypeList", rect((-90, -20), (880, 90)),
                [{"Type": "ToggleGroup"}, {"Type": "HorizontalLayoutGroup", "Spacing": 6,
                                           "ChildAlignment": "MiddleCenter", "ChildControlWidth": False,
                                           "ChildControlHeight": False, "ChildForceExpandWidth": False,
                                           "ChildForceExpandHeight": False}],
                [toggle(str(t), (0, 0), (120, 84), TYPE_NAMES[t], on=t == 0) for t in range(0, 7)])


def equip_type():
    # The filter drop-down: the button, and under it the list of type toggles.
    items = [toggle(str(t), (0, -70 - 80 * t), (180, 74), TYPE_NAMES[t], on=t == 0) for t in range(0, 7)]
    return node("EquipType", rect((440, -20), (160, 84)), [image("#4A5070"), button()], [
        node("Text", rect((0, 0), (160, 84)), [text("▼", 40)]),
        node("List", rect((0, -40), (190, 0), pivot=(0.5, 1)), [image("#20243A"), {"Type": "ToggleGroup"}],
             items, active=False),
    ])


def role_tab():
    return node("Content", rect((0, 0), (0, 0), stretch=True), [{"Type": "ToggleGroup"}, {"Type": "RoleTabPanel"}], [
        node("Icon", rect((0, 330), (240, 200)) | {"Pivot": [0.5, 0]},
             [{"Type": "SkeletonGraphic", "SkeletonData": "Spine/Hero/Hero_SkeletonData", "Animation": "daiji",
               "UnscaledTime": True}]) | {"Scale": [2.0, 2.0]},
        node("Attack", rect((0, 240), (520, 70)), [image("#00000060", raycast=False)], [
            node("Value", rect((0, 0), (520, 70)),
                 [text("", 44) | {"RichText": True}, {"Type": "I18NTextMeshProUGUI", "Prefix": "攻击力"}]),
        ]),
    ] + [slot(t) for t in TYPES] + [
        btn("JingHaiBtn", (-390, 90), (240, 100), "晶海"),
        btn("CombineBtn", (390, 90), (240, 100), "合成", color="#9A5BD0"),
    ] + [
        # The loadout toggles join the tab's own group.
        toggle("SwitchJsBtn%d" % k, (-140 + 140 * (k - 1), 90), (130, 96), str(k), on=k == 1) for k in (1, 2, 3)
    ] + [
        type_list(),
        scroll("EquipList", (0, -555), (1040, 860), (150, 150), 6),
        node("EquipTypeMask", rect((0, 0), (0, 0), stretch=True), [image("#00000060")], active=False),
        equip_type(),
    ])


# ---- the modals ----

def compose_modal():
    return modal_root("JingShiComposeModal", "JingShiComposeModal", node("Content", rect((0, 0), (1000, 1200)),
                                                                          [image(PANEL_COLOR)], [
        node("Title", rect((0, 520), (900, 90)), [text("合成", 56)]),
        node("Tip", rect((0, 440), (900, 60)), [text("5 → 1", 38, color="#C8CCE0")]),
        scroll("List", (0, 20), (940, 760), (150, 150), 5),
        btn("CancelBtn", (-230, -490), (360, 130), "X", color="#6A6F88"),
        btn("OkBtn", (230, -490), (360, 130), "OK"),
    ]), close=False)


def detail_modal():
    return modal_root("JingShiDetModal", "JingShiDetModal", node("Content", rect((0, 0), (600, 380)),
                                                                  [image(PANEL_COLOR)], [jingshi_det()]),
                      close=False)


def inlay_modal():
    content = node("Content", rect((0, -100), (1000, 1300)), [image(PANEL_COLOR)], [
        node("Bg", rect((0, 440), (940, 360)), [image("#353A55")], [jingshi_det()]),
        node("Lock", rect((400, 560), (110, 110)), [image("#C8C8D2"), button()], [
            node("Text", rect((0, 0), (110, 110)), [text("锁", 44)]),
        ], active=False),
        node("Unlock", rect((400, 560), (110, 110)), [image("#555A70"), button()], [
            node("Text", rect((0, 0), (110, 110)), [text("开", 44)]),
        ], active=False),
        node("ReplaceTip", rect((0, 220), (900, 70)), [image("#E8A33A40", raycast=False)], [
            node("Text", rect((0, 0), (900, 70)), [text("替换", 40)]),
        ], active=False),
        node("JingShiList", rect((0, -110), (900, 600)),
             [{"Type": "VerticalLayoutGroup", "Spacing": 10, "ChildAlignment": "UpperCenter",
               "ChildControlWidth": False, "ChildControlHeight": False,
               "ChildForceExpandWidth": False, "ChildForceExpandHeight": False}]),
        node("Btns", rect((0, -540), (900, 140)), [], [
            btn("XiLianBtn", (-230, 0), (360, 130), "洗练", color="#9A5BD0", active=False),
            btn("OkBtn", (230, 0), (360, 130), "OK"),
        ]),
    ])
    # Its own dimming mask: opened without the shared one.
    return modal_root("JingShiInLayModal", "JingShiInLayModal", content, close=False,
                      extra_before=[stretch([image("#000000B3")], name="Mask")], root_color="#00000000")


def wash_modal():
    return modal_root("JingShiXiLianModal", "JingShiXiLianModal", node("Content", rect((0, 0), (1000, 900)),
                                                                        [image(PANEL_COLOR)], [
        node("Title", rect((0, 370), (900, 90)), [text("洗练", 56)]),
        node("Icon", rect((0, 200), (170, 170)), [image("#FFFFFF", sprite="JingShi/5", raycast=False)], [
            node("Type", rect((-55, -55), (60, 60)), [image("#FFFFFF", raycast=False)]),
            node("New", rect((65, 65), (36, 36)), [image("#EC3838", raycast=False)], active=False),
        ]),
        node("Desc", rect((0, -10), (880, 180)), [text("", 36, rich=True)]),
        node("Cost", rect((0, -190), (400, 90)), [image("#353A55"), {"Type": "MaterialCost"}], [
            node("Icon", rect((-140, 0), (80, 80)), [image("#FFFFFF", sprite="Material/45", raycast=False)]),
            node("Num", rect((50, 0), (260, 70)), [text("0/0", 40)]),
        ]),
        btn("OkBtn", (0, -340), (400, 130), "洗练"),
        close_button(1000, 900),
    ]))


def overview_modal():
    return modal_root("JingShiOverviewModal", "JingShiOverviewModal", node("Content", rect((0, 0), (1000, 1500)),
                                                                            [image(PANEL_COLOR)], [
        node("Title", rect((0, 660), (900, 90)), [text("晶海", 56)]),
        scroll("List", (0, -40), (960, 1300), (920, 100), 1, spacing=10),
        close_button(1000, 1500),
    ]))


def prefabs():
    return {TAB: role_tab(), JINGSHI_ITEM: jingshi_item(), INLAY_ITEM: inlay_item(), JINGHAI_ITEM: jinghai_item(),
            COMPOSE: compose_modal(), DETAIL: detail_modal(), INLAY: inlay_modal(), WASH: wash_modal(),
            OVERVIEW: overview_modal()}
