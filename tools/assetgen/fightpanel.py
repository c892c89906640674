"""The battle screen's templates: "Prefabs/UIPanel/FightPanel" and its offer card "Prefabs/UIMain/Fight/SkillItem".

Laid out on the 1080 x 2340 reference screen (y up): the top bar, the wall's bar along the bottom edge, the
weapon at the bottom right, the bomb at the bottom left, four skill slots up the right edge, the joystick
(hidden), the walk hint, the offer overlay with its list of cards, the result overlay's children (hidden)
and the mode's plug-in container.
"""

PANEL = "Prefabs/UIPanel/FightPanel"
CARD = "Prefabs/UIMain/Fight/SkillItem"

SLOTS = 4


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None, stretch=False):
    r = {}
    if stretch:
        r["AnchorMin"], r["AnchorMax"] = [0, 0], [1, 1]
    elif anchor is not None:
        r["AnchorMin"] = r["AnchorMax"] = list(anchor)
    if pivot is not None:
        r["Pivot"] = list(pivot)
    r["AnchoredPosition"] = list(pos)
    r["SizeDelta"] = list(size)
    return r


def node(name, r, components=(), children=(), active=True):
    n = {"Name": name}
    if not active:
        n["Active"] = False
    n["Rect"] = r
    if components:
        n["Components"] = list(components)
    if children:
        n["Children"] = list(children)
    return n


def image(color, sprite=None, raycast=True):
    c = {"Type": "Image", "Color": color}
    if sprite:
        c["Sprite"] = sprite
    if not raycast:
        c["RaycastTarget"] = False
    return c


def text(value, size, align="Center", color=None, rich=False):
    c = {"Type": "Text", "Text": value, "FontSize": size, "Alignment": align, "RaycastTarget": False}
    if color:
        c["Color"] = color
    if rich:
        c["RichText"] = True
        c["WordWrap"] = True
    c["OutlineWidth"] = 0.2
    c["OutlineColor"] = "#000000"
    return c


def label(text_id, size, align="Center"):
    return [text("", size, align), {"Type": "I18NTextMeshProUGUI", "ID": text_id}]


def button():
    return {"Type": "Button"}


def filled(color, method, origin=0):
    # A fill drawn over a picture; it takes no pointer.
    return {"Type": "Image", "Color": color, "ImageType": "Filled", "FillMethod": method, "FillAmount": 0,
            "FillOrigin": origin, "RaycastTarget": False}


def top():
    return node("Top", rect((0, -40), (0, 230), pivot=(0.5, 1)) | {"AnchorMin": [0, 1], "AnchorMax": [1, 1]},
                [image("#161A28C0")], [
        node("BoChi", rect((40, 45), (300, 80), anchor=(0, 0.5), pivot=(0, 0.5)), [text("1/25", 56, "Left")]),
        node("Level", rect((40, -50), (220, 60), anchor=(0, 0.5), pivot=(0, 0.5)), [text("Lv.0", 40, "Left")]),
        node("Exp", rect((60, -50), (380, 30), anchor=(0.5, 0.5)), [image("#00000090", raycast=False)], [
            node("Value", rect((0, 0), (0, 0), pivot=(0, 0.5), stretch=True), [image("#62D96B", raycast=False)]),
        ]),
        node("Time", rect((20, 45), (260, 80), anchor=(0.5, 0.5)), [text("00:00", 56)]),
        node("Speed", rect((-300, 0), (150, 120), anchor=(1, 0.5)), [image("#3A7BD5"), button()], [
            node("Text", rect((0, 0), (150, 120)), [text(">>", 52)]),
        ]),
        node("Speed1.5", rect((-240, -60), (110, 56), anchor=(1, 0.5)), [image("#E8A33A", raycast=False)], [
            node("Text", rect((0, 0), (110, 56)), [text("x1.5", 40)]),
        ], active=False),
        node("Speed2", rect((-240, -60), (110, 56), anchor=(1, 0.5)), [image("#E8503A", raycast=False)], [
            node("Text", rect((0, 0), (110, 56)), [text("x2", 40)]),
        ], active=False),
        node("BaoXiang", rect((-110, 0), (140, 120), anchor=(1, 0.5)), [image("#8A6A3A"), button()], [
            node("Text", rect((0, 0), (140, 120)), [text("||", 56)]),
        ]),
    ])


def health():
    return node("Health", rect((0, 36), (640, 44), anchor=(0.5, 0), pivot=(0.5, 0)), [image("#000000A0")], [
        node("Value", rect((0, 0), (0, 0), pivot=(0, 0.5), stretch=True), [image("#D94A3A", raycast=False)]),
        node("Num", rect((0, 0), (640, 44)), [text("0", 36)]),
    ])


def weapon():
    return node("Weapon", rect((-30, 110), (190, 190), anchor=(1, 0), pivot=(1, 0)),
                [image("#FFFFFF", sprite="Weapon/1fight")], [
        node("CoolDown", rect((0, 0), (0, 0), stretch=True), [filled("#000000A8", "Radial360", 2)]),
        node("Level", rect((0, 70), (190, 50)), [text("Lv.0", 36)]),
        node("Bullet", rect((0, -70), (190, 50)), [text("0/0", 40)]),
    ])


def he_dan():
    return node("HeDan", rect((30, 110), (170, 170), anchor=(0, 0), pivot=(0, 0)), [image("#B8433A"), button()], [
        node("Icon", rect((0, 10), (110, 110)), [image("#2B2B2B", raycast=False)]),
        node("Num", rect((0, -60), (170, 50)), [text("x0", 40)]),
    ])


def slot(i):
    return node("Slot%d" % (i + 1), rect((0, -150 * i), (130, 130), anchor=(0.5, 1), pivot=(0.5, 1)),
                [image("#00000060")], [
        node("Image", rect((0, 0), (118, 118)), [image("#FFFFFF", raycast=False)], [
            node("Value", rect((0, 0), (0, 0), stretch=True), [filled("#000000B0", "Radial360", 2)]),
        ], active=False),
        node("Level", rect((40, -44), (60, 44)), [text("0", 34)], active=False),
        node("Duration", rect((0, -72), (118, 14), anchor=(0.5, 0.5)), [image("#00000090", raycast=False)], [
            node("Value", rect((0, 0), (0, 0), stretch=True), [filled("#58C8F0", "Horizontal")]),
        ], active=False),
    ])


def choose_skill_list():
    return node("ChooseSkillList", rect((-20, -330), (140, 150 * SLOTS), anchor=(1, 1), pivot=(1, 1)), [],
                [slot(i) for i in range(SLOTS)])


def touch():
    return node("Touch", rect((540, 600), (300, 300), anchor=(0, 0)), [image("#FFFFFF40", raycast=False)], [
        node("Value", rect((0, 0), (130, 130)), [image("#FFFFFFA0", raycast=False)]),
    ], active=False)


def touch_tip():
    return node("TouchTip", rect((0, 700), (900, 120), anchor=(0.5, 0)), [image("#00000080", raycast=False)], [
        node("Text", rect((0, 0), (900, 120)), label("1091", 52)),
    ], active=False)


def skill():
    return node("Skill", rect((0, 0), (0, 0), stretch=True), [image("#000000B0")], [
        node("Title", rect((0, 560), (900, 100)), label("1088", 64)),
        node("List", rect((0, 120), (1040, 560)),
             [{"Type": "HorizontalLayoutGroup", "Spacing": 20, "ChildAlignment": "MiddleCenter"}]),
        node("RemainTip", rect((0, -280), (700, 70)), label("1090", 42)),
        node("AdBtn", rect((0, -400), (360, 120)), [image("#3AA55A"), button()], [
            node("Text", rect((0, 0), (360, 120)), [text("AD", 48)]),
        ]),
    ], active=False)


def finish():
    def btn(name, pos, caption):
        return node(name, rect(pos, (320, 120)), [image("#3A7BD5"), button()],
                    [node("Text", rect((0, 0), (320, 120)), [text(caption, 48)])])

    def scroll(name, pos, size, layout):
        return node(name, rect(pos, size), [image("#00000040"), {"Type": "Mask", "ShowMaskGraphic": True}], [
            node("Viewport", rect((0, 0), (0, 0), stretch=True), [], [
                node("Content", rect((0, 0), (0, 0), stretch=True), [layout]),
            ]),
        ])

    tiles = {"Type": "GridLayoutGroup", "CellSize": [150, 150], "Spacing": [18, 18], "Padding": [20, 20, 20, 20],
             "ChildAlignment": "UpperCenter"}
    rows = {"Type": "VerticalLayoutGroup", "Spacing": 8, "Padding": [10, 10, 10, 10], "ChildAlignment": "UpperCenter"}
    return node("Finish", rect((0, 0), (0, 0), stretch=True), [], [
        node("Mask", rect((0, 0), (0, 0), stretch=True), [image("#000000C0")]),
        node("Content", rect((0, 0), (960, 1500)), [image("#2B2F45")], [
            node("Success", rect((0, 640), (800, 120)), [text("胜利", 80, color="#F0D060")], active=False),
            node("Fail", rect((0, 640), (800, 120)), [text("失败", 80, color="#D9503A")], active=False),
            node("Perfect", rect((0, 640), (800, 120)), [text("完美胜利", 80, color="#F0D060")], active=False),
            node("Pause", rect((0, 0), (0, 0), stretch=True), [], [
                node("Title", rect((0, 640), (800, 120)), [text("暂停", 80)]),
                btn("ExitBtn", (-200, -620), "放弃"),
                btn("OkBtn", (200, -620), "继续"),
            ], active=False),
            node("RewardTitle", rect((0, 520), (800, 60)), [text("奖励", 44)]),
            scroll("RewardList", (0, 300), (880, 360), tiles),
            node("DamageTitle", rect((0, 90), (800, 60)), [text("技能伤害 / 每秒", 44)]),
            scroll("DamageList", (0, -160), (880, 420), rows),
            node("QianGuan", rect((0, -450), (880, 120)), [], [
                node("Progress", rect((40, 0), (560, 44)), [image("#00000090"), {"Type": "ProgressAnim"}], [
                    node("Value", rect((0, 0), (0, 0), pivot=(0, 0.5), stretch=True), [image("#E8C23A")]),
                    node("Text", rect((0, 0), (560, 44)), [text("", 32)]),
                ]),
                node("Get", rect((390, 0), (120, 60)), [text("", 36, color="#58C8F0")]),
                node("Zhu", rect((-360, 0), (110, 110)), [image("#E87A9A")]),
            ]),
            node("AdBtn", rect((-200, -620), (320, 120)), [image("#3AA55A"), button()], [
                node("Text", rect((0, 10), (320, 70)), [text("双倍领取", 44)]),
                node("Remain", rect((0, -36), (320, 44)), label("", 30)),
            ]),
            btn("OkBtn", (200, -620), "确定"),
        ]),
    ], active=False)


def panel():
    return node("FightPanel", rect((0, 0), (0, 0), stretch=True),
                [image("#00000000"), {"Type": "FightPanel"}], [
        # A mode's plug-in lies under the top bar, so its taps never cover the pause button.
        node("Plugin", rect((0, 0), (0, 0), stretch=True), []),
        top(),
        health(),
        weapon(),
        he_dan(),
        choose_skill_list(),
        touch_tip(),
        touch(),
        skill(),
        finish(),
    ])


def card():
    return node("SkillItem", rect((0, 0), (320, 520)), [image("#2B3A5A"), button()], [
        node("Weapon", rect((0, 110), (240, 240)), [image("#00000040", raycast=False)], [
            node("Icon", rect((0, 0), (220, 220)), [image("#FFFFFF", raycast=False)]),
        ], active=False),
        node("Skill", rect((0, 110), (240, 240)), [image("#00000040", raycast=False)], [
            node("Icon", rect((0, 0), (220, 220)), [image("#FFFFFF", raycast=False)]),
        ]),
        node("New", rect((-110, 230), (110, 56)), [image("#E8503A", raycast=False)], [
            node("Text", rect((0, 0), (110, 56)), [text("NEW", 34)]),
        ], active=False),
        node("Name", rect((0, -50), (300, 64)), label("", 44)),
        node("Desc", rect((0, -170), (300, 170)), [text("", 32, "Top", rich=True)]),
    ])


def prefabs():
    return {PANEL: panel(), CARD: card()}
