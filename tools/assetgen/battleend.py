"""The battle's end: the damage row "Prefabs/UIMain/Fight/SkillDamageItem", the boss draw
"Prefabs/UIPanel/BossRewardModal" with five looping reels, its reel cell "Prefabs/UIMain/Fight/BossRewardCell"
and result item "Prefabs/UIMain/Fight/BossRewardGetItem", the prompts "Prefabs/UIPanel/Tip*Modal" and the
development modals "Prefabs/UIPanel/TestSkillModal" and "TestZombieModal".

Laid out on the 1080 x 2340 reference screen (y up). A reel is 170 x 560: its list view puts an entry every
third of the window (CellInterval 1/3) and the entry before the scroller's position in the middle row
(ScrollOffset 5/6), so a reel stopped at the drawn entry's index + 1 shows that entry in the middle, behind
the frame line.
"""

from fightpanel import node, rect, image, text, button

DAMAGE_ITEM = "Prefabs/UIMain/Fight/SkillDamageItem"
GET_ITEM = "Prefabs/UIMain/Fight/BossRewardGetItem"
REEL_CELL = "Prefabs/UIMain/Fight/BossRewardCell"
BOSS_MODAL = "Prefabs/UIPanel/BossRewardModal"

REELS = 5
REEL_WIDTH, REEL_HEIGHT = 170, 560


def damage_item():
    return node("SkillDamageItem", rect((0, 0), (860, 96)), [image("#00000050", raycast=False)], [
        node("Icon", rect((-370, 0), (84, 84)), [image("#FFFFFF", raycast=False)], [
            node("Level", rect((30, -30), (50, 40)), [text("0", 30)]),
        ]),
        node("Name", rect((-170, 0), (280, 70)), [text("", 36, "Left")]),
        node("Damage", rect((110, 0), (220, 70)), [text("0", 36)]),
        node("DamagePer", rect((320, 0), (200, 70)), [text("0", 36, color="#F0D060")]),
    ])


def get_item():
    return node("BossRewardGetItem", rect((0, 0), (940, 104)), [], [
        node("MaterialBg", rect((0, 0), (0, 0), stretch=True), [image("#3A4E3A", raycast=False)], active=False),
        node("NoUseBg", rect((0, 0), (0, 0), stretch=True), [image("#4E3A3A", raycast=False)], active=False),
        node("Skill", rect((-400, 0), (96, 96)), [image("#4A5A8A", raycast=False)], [
            node("Image", rect((0, 0), (84, 84)), [image("#FFFFFF", raycast=False)]),
        ]),
        node("Weapon", rect((-400, 0), (96, 96)), [], [
            node("Image", rect((0, 0), (96, 96)), [image("#FFFFFF", raycast=False)]),
        ], active=False),
        node("Material", rect((-400, 0), (130, 96)), [], [
            node("Image", rect((0, 0), (96, 96)), [image("#FFFFFF", raycast=False)], [
                node("Num", rect((34, -34), (80, 36)), [image("#00000090", raycast=False)], [
                    node("Value", rect((0, 0), (80, 36)), [text("0", 28)]),
                ]),
            ]),
        ], active=False),
        node("Name", rect((-130, 20), (400, 50)), [text("", 34, "Left")]),
        node("Desc", rect((60, -24), (780, 44)), [text("", 26, "Left", rich=True)]),
    ])


def reel_cell():
    return node("BossRewardCell", rect((0, 0), (160, 160), anchor=(0.5, 1)), [{"Type": "BossRewardCell"}], [
        node("Skill", rect((0, 0), (150, 150)), [image("#4A5A8A", raycast=False)], [
            node("Image", rect((0, 0), (115, 115)), [image("#FFFFFF", raycast=False)]),
        ]),
        node("Material", rect((0, 0), (150, 150)), [image("#5A4A3A", raycast=False)], [
            node("Image", rect((0, 0), (120, 120)), [image("#FFFFFF", raycast=False)]),
            node("Num", rect((40, -52), (90, 40)), [image("#00000090", raycast=False)], [
                node("Text", rect((0, 0), (90, 40)), [text("0", 30)]),
            ]),
        ], active=False),
    ])


def reel(i):
    x = (i - (REELS - 1) / 2) * (REEL_WIDTH + 16)
    return node("Reel%d" % (i + 1), rect((x, 0), (REEL_WIDTH, REEL_HEIGHT)), [
        image("#1C1826", raycast=False),
        {"Type": "Mask", "ShowMaskGraphic": True},
        {"Type": "Scroller", "MovementType": "Unrestricted", "Snap": False, "Inertia": False, "Draggable": False},
        {"Type": "BossRewardScrollView", "CellPrefab": REEL_CELL, "CellInterval": 1 / 3, "ScrollOffset": 5 / 6,
         "Loop": True},
        {"Type": "AutoLoopScroll"},
    ])


def boss_modal():
    def btn(name, pos, caption, colour, active=True):
        return node(name, rect(pos, (380, 130)), [image(colour), button()],
                    [node("Text", rect((0, 0), (380, 130)), [text(caption, 52)])], active=active)

    return node("BossRewardModal", rect((0, 0), (0, 0), stretch=True),
                [image("#000000B8"), {"Type": "BossRewardModal"}], [
        node("Title", rect((0, 960), (900, 110)), [text("首领奖励", 72, color="#F0D060")]),
        node("Chou", rect((0, 440), (1020, 860)), [image("#3A2B45")], [
            node("Content", rect((0, 60), (REELS * (REEL_WIDTH + 16), REEL_HEIGHT)), [],
                 [reel(i) for i in range(REELS)]),
            node("Line", rect((0, 60), (REELS * (REEL_WIDTH + 16) + 20, 180)),
                 [image("#F0D06040", raycast=False)]),
            btn("StopBtn", (0, -320), "停止", "#D9503A"),
            node("LeaveBtn", rect((0, -320), (380, 130)), [image("#4A4A5A", raycast=False)],
                 [node("Text", rect((0, 0), (380, 130)), [text("抽奖结束", 44)])]),
        ]),
        node("List", rect((0, -420), (980, 600)), [image("#00000060"), {"Type": "Mask", "ShowMaskGraphic": True}], [
            node("Viewport", rect((0, 0), (0, 0), stretch=True), [], [
                node("Content", rect((0, 0), (0, 0), stretch=True),
                     [{"Type": "VerticalLayoutGroup", "Spacing": 10, "Padding": [20, 20, 16, 16],
                       "ChildAlignment": "UpperCenter"}]),
            ]),
        ]),
        btn("Close", (0, -870), "领取", "#3AA55A", active=False),
    ])


def modal(name, size, children, close=True, mask="#000000A0"):
    """A modal's root over the whole screen with its "Content" panel; with close, "Content/Close" and a touch
    outside the panel close it (ModalCloseUI)."""
    components = [image(mask), {"Type": name}]
    if close:
        components.append({"Type": "ModalCloseUI"})
    inner = list(children)
    if close:
        inner.append(node("Close", rect((size[0] / 2 - 50, size[1] / 2 - 50), (90, 90)), [image("#B84A3A"), button()],
                          [node("Text", rect((0, 0), (90, 90)), [text("X", 52)])]))
    return node(name, rect((0, 0), (0, 0), stretch=True), components, [
        node("Content", rect((0, 0), size), [image("#2B2F45")], inner),
    ])


def title(caption, y):
    return node("Title", rect((0, y), (760, 100)), [text(caption, 60, color="#F0D060")])


def ok(caption, y, colour="#3A7BD5"):
    return node("OkBtn", rect((0, y), (360, 120)), [image(colour), button()],
                [node("Text", rect((0, 0), (360, 120)), [text(caption, 48)])])


def tip_modals():
    link = dict(text("", 34, color="#58C8F0"))
    link["RaycastTarget"] = True
    address = dict(link, Text="https://www.taptap.cn/")
    return {
        "Prefabs/UIPanel/TipUnlockHouseEquipModal": modal("TipUnlockHouseEquipModal", (860, 640), [
            title("解锁新装置", 230),
            node("IconBg", rect((0, 10), (220, 220)), [image("#1E2233")], [
                node("Icon", rect((0, 0), (170, 170)), [image("#FFFFFF")]),
            ]),
            node("Desc", rect((0, -200), (760, 60)), [text("点击查看详情", 36)]),
        ]),
        "Prefabs/UIPanel/TipUnlockWeaponModal": modal("TipUnlockWeaponModal", (860, 640), [
            title("解锁新武器", 230),
            node("Icon", rect((0, 10), (360, 200)), [image("#FFFFFF")]),
            node("Desc", rect((0, -200), (760, 60)), [text("点击查看详情", 36)]),
        ]),
        "Prefabs/UIPanel/TipUnlockSkillModal": modal("TipUnlockSkillModal", (860, 600), [
            title("解锁新技能", 210),
            node("Icon", rect((0, 0), (200, 200)), [image("#FFFFFF", raycast=False)]),
        ]),
        "Prefabs/UIPanel/TipPingLunModal": modal("TipPingLunModal", (860, 700), [
            title("喜欢这个游戏吗？", 260),
            node("Desc", rect((0, 60), (760, 200)), [text("给我们一个好评吧！", 40, rich=True)]),
            node("Reward", rect((0, -90), (300, 90)), [image("#00000060", raycast=False)], [
                node("Text", rect((0, 0), (300, 90)), [text("x50", 40)]),
            ]),
            ok("去评价", -240, "#3AA55A"),
        ]),
        "Prefabs/UIPanel/TipBianQiangModal": modal("TipBianQiangModal", (900, 980), [
            title("如何变强", 400),
            node("List", rect((0, -20), (820, 700)), [image("#00000040", raycast=False)], [
                node("DescTap1", rect((0, 250), (780, 120)),
                     [text("升级武器和装备，提升伤害与城墙血量", 36, "Left", rich=True)]),
                node("DescTap3", rect((0, 90), (780, 120)),
                     [text("建造并升级房屋装置，镶嵌晶石", 36, "Left", rich=True)]),
                node("DescTap4", rect((0, -70), (780, 120)),
                     [text("每局选择技能时，优先强化同一技能", 36, "Left", rich=True)]),
                node("DescTap2", rect((0, -240), (780, 100)), [dict(link, Text="加入玩家交流群，获取更多攻略")]),
            ]),
        ]),
        "Prefabs/UIPanel/TipTapBuyModal": modal("TipTapBuyModal", (860, 560), [
            title("购买提示", 190),
            node("Desc", rect((0, -20), (760, 260)), [], [
                node("Text1", rect((0, 60), (760, 80)), [text("请前往以下地址购买：", 36)]),
                node("Text2", rect((0, -40), (760, 80)), [address]),
            ]),
        ]),
    }


def test_modal(name, caption):
    return modal(name, (860, 620), [
        title(caption, 220),
        node("Input", rect((0, 40), (600, 110)), [image("#1E2233"), {"Type": "InputField"}], [
            node("Text", rect((0, 0), (580, 110)), [text("", 48)]),
        ]),
        ok("确定", -180),
    ])


def prefabs():
    out = {
        DAMAGE_ITEM: damage_item(),
        GET_ITEM: get_item(),
        REEL_CELL: reel_cell(),
        BOSS_MODAL: boss_modal(),
        "Prefabs/UIPanel/TestSkillModal": test_modal("TestSkillModal", "技能编号"),
        "Prefabs/UIPanel/TestZombieModal": test_modal("TestZombieModal", "僵尸编号"),
    }
    out.update(tip_modals())
    return out
