"""The trials' assets: the trial hall "Prefabs/UIPanel/LiLianPanel" with its item and reward templates
("Prefabs/UIMain/LiLian/LiLianItem", "LiLian/RewardItem"), the explanation and advert modals
("Prefabs/UIPanel/LiLianTipModal", "LiLianAdModal"), the duel plug-in "Prefabs/UIMain/Fight/FightLunPan"
with the thrown revolver "Prefabs/UIMain/Fight/WeaponZuoLun", the aiming indicator
"Prefabs/Fight/Role/Indicator", the trial pictures "IconLiLian/<id>" and the duel opponent's skeleton
(slot "zuolun", animations "qiang" and "qiang2").

Laid out on the 1080 x 2340 reference screen (y up).
"""

from fightpanel import image, node, rect, text

PANEL = "Prefabs/UIPanel/LiLianPanel"
ITEM = "Prefabs/UIMain/LiLian/LiLianItem"
REWARD = "Prefabs/UIMain/LiLian/RewardItem"
TIP = "Prefabs/UIPanel/LiLianTipModal"
AD = "Prefabs/UIPanel/LiLianAdModal"
DUEL = "Prefabs/UIMain/Fight/FightLunPan"
REVOLVER = "Prefabs/UIMain/Fight/WeaponZuoLun"
INDICATOR = "Prefabs/Fight/Role/Indicator"
ENEMY_SKELETON = "Spine/UI/LiLianEnemy_SkeletonData"

PICTURE_COLOURS = {1: "#C9783E", 2: "#8E5BC4", 3: "#3E9AC9", 4: "#4F5B66"}


def sprites():
    out = {}
    for i, colour in PICTURE_COLOURS.items():
        out["IconLiLian/%d" % i] = {"Size": [300, 240], "Color": colour}
    out["LiLian/lock"] = {"Size": [80, 96], "Color": "#D8D8E0"}
    out["LiLian/help"] = {"Size": [64, 64], "Color": "#F2C94C"}
    out["LiLian/arrow"] = {"Size": [60, 70], "Color": "#FFD23F"}
    out["LiLian/kongju"] = {"Size": [70, 70], "Color": "#7FD1FF"}
    out["LiLian/zuolun"] = {"Size": [120, 60], "Color": "#5A5A66"}
    out["Fight/Role/indicator"] = {"Size": [300, 12], "Color": "#FFFFFF90"}
    return out


def skeletons():
    return {ENEMY_SKELETON: {
        "Bones": [
            {"Name": "root"},
            {"Name": "body", "Parent": "root", "Y": 1.5},
            {"Name": "arm", "Parent": "body", "X": -0.6, "Y": 0.4},
            {"Name": "zuolun", "Parent": "arm", "X": -0.5},
        ],
        "Slots": [
            {"Name": "body", "Bone": "body", "Attachment": "body"},
            {"Name": "zuolun", "Bone": "zuolun", "Attachment": "zuolun"},
        ],
        "Skins": {"default": {
            "body": {"body": {"Size": [180, 300], "Color": "#6B8E4EFF"}},
            "zuolun": {"zuolun": {"Size": [110, 44], "Color": "#3A3A42FF"}},
        }},
        "Animations": {"daiji": 1.0, "qiang": 1.0, "qiang2": 1.0},
    }}


def i18n(text_id, prefix=None):
    c = {"Type": "I18NTextMeshProUGUI", "ID": text_id}
    if prefix:
        c["Prefix"] = prefix
    return c


def stretch():
    return rect(stretch=True, size=(0, 0))


def hall():
    content = node("Content", rect(anchor=(0.5, 1), pivot=(0.5, 1), size=(1000, 1600)), [
        {"Type": "VerticalLayoutGroup", "Spacing": 30, "ChildAlignment": "UpperCenter",
         "Padding": [0, 0, 20, 20]},
        {"Type": "ContentSizeFitter", "VerticalFit": "PreferredSize"},
    ])
    viewport = node("Viewport", stretch(), [image("#FFFFFF01"), {"Type": "Mask"}], [content])
    scroll = node("List", rect(pos=(0, 20), size=(1000, 1760)), [
        {"Type": "ScrollRect", "Viewport": "Viewport", "Content": "Viewport/Content", "Horizontal": False,
         "Vertical": True}], [viewport])
    title = node("Title", rect(pos=(0, 960), size=(800, 100)), [text("", 60), i18n("1026")])
    # The second panels' bottom bar: "Back" closes the hall.
    bottom = node("Bottom", rect(anchor=(0.5, 0), pivot=(0.5, 0), size=(1080, 160)),
                  [image("#14182A"), {"Type": "BottomBackUI"}], [
                      node("Back", rect(pos=(-400, 0), size=(200, 120)), [image("#3A3F58"), {"Type": "Button"}],
                           [node("Text", rect(size=(180, 100)), [text("<", 60)])])])
    return node("LiLianPanel", stretch(), [image("#1B1F2EF2"), {"Type": "LiLianPanel"}], [title, scroll, bottom])


def item():
    rewards = node("RewardList", rect(pos=(170, -100), size=(520, 90)), [
        {"Type": "HorizontalLayoutGroup", "Spacing": 14, "ChildAlignment": "MiddleLeft"}])
    children = [
        node("Image", rect(pos=(-300, 0), size=(300, 240)), [image("#FFFFFF", "IconLiLian/1", raycast=False)]),
        node("Name", rect(pos=(170, 110), size=(520, 70)), [text("", 48, "Left"), i18n("18400")]),
        node("Desc", rect(pos=(170, 30), size=(520, 60)), [text("", 34, "Left", "#C8D0E0"), i18n("1116")]),
        rewards,
        node("Help", rect(pos=(420, 120), size=(64, 64)), [image("#FFFFFF", "LiLian/help")]),
        node("Lock", stretch(), [image("#000000A8")], [
            node("Icon", rect(size=(80, 96)), [image("#FFFFFF", "LiLian/lock", raycast=False)])]),
    ]
    return node("LiLianItem", rect(size=(960, 320)), [image("#2B2F45")], children)


def reward_item():
    return node("RewardItem", rect(size=(84, 84)), [image("#3A3F58")], [
        node("Icon", rect(size=(70, 70)), [image("#FFFFFF", raycast=False)])])


def modal(name, kind, children):
    components = [image("#00000090")]
    if kind:
        components.append({"Type": kind})
    components.append({"Type": "ModalCloseUI"})
    return node(name, stretch(), components, [node("Content", rect(size=(880, 900)), [image("#2B2F45")], children)])


def tip_modal():
    return modal("LiLianTipModal", None, [
        node("Title", rect(pos=(0, 360), size=(800, 90)), [text("", 52), i18n("18400")]),
        node("Desc", rect(pos=(0, -40), size=(780, 600)), [text("", 36, "TopLeft", rich=True), i18n("18450")]),
        node("Close", rect(pos=(390, 400), size=(80, 80)), [image("#C84B4B")]),
    ])


def ad_modal():
    return modal("LiLianAdModal", "LiLianAdModal", [
        node("Title", rect(pos=(0, 330), size=(800, 90)), [text("", 52), i18n("1116")]),
        node("AdBtn", rect(pos=(0, -250), size=(420, 140)), [image("#4BAE4F"), {"Type": "Button"}], [
            node("Text", rect(size=(400, 120)), [text("+1", 48)])]),
        node("Close", rect(pos=(390, 400), size=(80, 80)), [image("#C84B4B")]),
    ])


def duel():
    children = [
        node("TitleBg", rect(pos=(0, 700), size=(640, 120)), [image("#000000C0", raycast=False)], [
            node("Text", rect(size=(600, 100)), [text("", 56)])]),
        node("Tip", rect(pos=(0, 520), size=(800, 80)), [text("", 44, color="#FFE066")]),
        node("Enemy", rect(pos=(260, -300), size=(300, 420)),
             [{"Type": "SkeletonGraphic", "SkeletonData": ENEMY_SKELETON, "Animation": "daiji"}]),
        node("SelfArrow", rect(pos=(-260, 300), size=(60, 70)), [image("#FFFFFF", "LiLian/arrow", raycast=False)],
             active=False),
        node("EnemyArrow", rect(pos=(260, 300), size=(60, 70)), [image("#FFFFFF", "LiLian/arrow", raycast=False)],
             active=False),
        node("SelfKongJu", rect(pos=(-160, 120), size=(70, 70)), [image("#FFFFFF", "LiLian/kongju", raycast=False)],
             active=False),
        node("EnemyKongJu", rect(pos=(160, 120), size=(70, 70)), [image("#FFFFFF", "LiLian/kongju", raycast=False)],
             active=False),
    ]
    return node("FightLunPan", stretch(), [image("#00000001"), {"Type": "LiLian2FightUI"}], children)


def revolver():
    return node("WeaponZuoLun", rect(size=(120, 60)), [image("#FFFFFF", "LiLian/zuolun", raycast=False)])


def indicator():
    # A line pointing along +x from the muzzle, drawn in the world.
    return {"Name": "Indicator", "Components": [{"Type": "SpriteRenderer", "Sprite": "Fight/Role/indicator",
                                                 "Size": [3.0, 0.12], "Pivot": [0, 0.5], "SortingOrder": 20}]}


def prefabs():
    return {
        PANEL: hall(),
        ITEM: item(),
        REWARD: reward_item(),
        TIP: tip_modal(),
        AD: ad_modal(),
        DUEL: duel(),
        REVOLVER: revolver(),
        INDICATOR: indicator(),
    }
