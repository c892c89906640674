"""The fortress tab: its content on the main screen and the fortress map it makes in the world, and their
pictures.

The map (world units, 100 pixels a unit, the camera's view x -5.4..5.4 and y -11.7..11.7 on the 1080 x 2340
reference screen): the ground "Bg" (the walkers' box and the navigation surface over it), the house at the
bottom of it with its device previews under "HouseEquips" (the device modifiers place them against the
house line 16 above that object), the band where buildings may stand between the walls "Boundry/Bottom"
and "Boundry/Top" (y -4.5..7.5) and inside "Boundry/Left" and "Boundry/Right", the nine buildings at their
default places, and the walkers. Buildings stand on their placement marker's centre: the picture, its tap
area, the name plate and the construction sign rise above it.

Layers: the tap areas and the house are on "YaoSai" (what the walkers go around), the placement markers
and the band's walls on "YaoSaiMove" (they touch only each other).

prefabs()   template path -> template document
sprites()   sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
"""

from fightpanel import button, image, label, node, rect, text

MAP = "Prefabs/UIMain/YaoSai/YaoSai"
TAB = "Prefabs/UIMain/YaoSai/YaoSaiTab"

# Kind -> (object name, default place, name text id or fixed name, picture colour).
BUILDS = [
    (1, "YongBing", (0, 4), "1024", "#7A6A4A"),
    (2, "FaDian", (0, 1), "1025", "#4A6E8A"),
    (3, "Challenge", (-3, 5), "1026", "#8A4A4A"),
    (5, "Skill", (3, 5), "1028", "#5A4A8A"),
    (6, "Zombie", (-3.5, 1), "1029", "#4A7A4A"),
    (7, "HeDan", (3.5, 1), None, "#8A7A3A"),
    (8, "Hua", (-3.5, -3), None, "#C05A8A"),
    (9, "PaiHangBang", (0, -3), None, "#3A7A7A"),
    (10, "GongHui", (3.5, -3), None, "#6A5A3A"),
]
# The fixed names of the kinds without a name text.
FIXED_NAMES = {"HeDan": "核弹工坊", "Hua": "金币花", "PaiHangBang": "排行榜", "GongHui": "公会"}

HOUSE_Y = -7.0
# The turrets stand 1.1 above the house's centre; their previews sit 16 - 7.3 above "HouseEquips".
HOUSE_EQUIPS_Y = HOUSE_Y + 1.1 - (16 - 7.3)
GROUND = (0, 1, 9.5, 13.4)  # centre x, y and size
BAND = (-4.5, 7.5)          # bottom and top of the band
PICTURE_Y = 0.7             # the picture's centre above the marker's
LABEL_Y = 1.7               # the name plate's centre above the marker's
CANVAS_SCALE = 0.01


def world(name, pos=(0, 0), components=(), children=(), active=True, layer=None, scale=None):
    n = {"Name": name}
    if not active:
        n["Active"] = False
    n["Position"] = [pos[0], pos[1]]
    if scale is not None:
        n["Scale"] = [scale[0], scale[1], 1]
    if layer is not None:
        n["Layer"] = layer
    if components:
        n["Components"] = list(components)
    if children:
        n["Children"] = list(children)
    return n


def sprite(path, order, color=None):
    c = {"Type": "SpriteRenderer", "Sprite": path, "SortingOrder": order}
    if color:
        c["Color"] = color
    return c


def box(size, offset=(0, 0), trigger=True):
    c = {"Type": "BoxCollider2D", "Size": list(size)}
    if offset != (0, 0):
        c["Offset"] = list(offset)
    if trigger:
        c["IsTrigger"] = True
    return c


def name_plate(name, text_id):
    if text_id:
        caption = node("Text", rect(size=(280, 56)), label(text_id, 30))
    else:
        caption = node("Text", rect(size=(280, 56)), [text(FIXED_NAMES[name], 30)])
    return node("TextBg", rect((0, 0), (290, 56)), [image("#1E2233C0", raycast=False)], [
        caption,
        node("Tip", rect((139, 22), (30, 30)), [image("#E8503A", sprite="YaoSai/dot", raycast=False)], active=False),
    ])


def construction_sign(text_id):
    # The sign takes the name plate's text id, or its fixed name.
    caption = label("", 30) if text_id else [text("", 30)]
    return node("Building", rect((0, -10), (290, 120)), [image("#2B2F45E0", raycast=False)], [
        node("TextBg", rect((0, 30), (280, 50)), [image("#00000000", raycast=False)], [
            node("Text", rect(size=(280, 50)), caption),
        ]),
        node("Time", rect((0, -25), (220, 50)), [text("0:00:00", 32, color="#F2B51C"), {"Type": "HmsTimeCountDown"}]),
    ], active=False)


def coins():
    out = []
    for i in range(1, 11):
        col, row = (i - 1) % 5, (i - 1) // 5
        out.append(node("JinBi%d" % i, rect((-100 + 50 * col, 60 + 44 * row), (40, 40)),
                        [image("#FFFFFF", sprite="YaoSai/coin", raycast=False)], active=False))
    return out


def building(name, pos, text_id, color):
    canvas_children = [name_plate(name, text_id), construction_sign(text_id)]
    if name == "Hua":
        canvas_children += coins()
    canvas = {"Name": "Canvas", "Rect": rect((0, LABEL_Y), (300, 200)), "Scale": [CANVAS_SCALE, CANVAS_SCALE, 1],
              "Components": [{"Type": "Canvas", "RenderMode": "WorldSpace", "SortingOrder": 20}],
              "Children": canvas_children}
    return world(name, pos, children=[
        world("Shadow", (0, 0), [sprite("YaoSai/Shadow", 1)]),
        world("Move", (0, 0), [sprite("YaoSai/Move", 2),
                               {"Type": "PolygonCollider2D", "IsTrigger": True,
                                "Points": [[-0.85, 0], [0, 0.45], [0.85, 0], [0, -0.45]]},
                               {"Type": "BuildMove"}],
              [world("No", (0, 0), [sprite("YaoSai/MoveNo", 3)], active=False)], active=False, layer="YaoSaiMove"),
        world("Image", (0, PICTURE_Y), [sprite("YaoSai/" + name, 4)]),
        world("Click", (0, 0), [box((1.6, 1.5), (0, PICTURE_Y))], layer="YaoSai"),
        canvas,
    ], active=False)


def walker(name, skeleton, anim, role=False, walk=None, active=True):
    fields = {"Type": "YaoSaiRole"}
    if role:
        fields["IsRole"] = True
    if walk:
        fields["WalkAnim"] = walk
    return world(name, (0, 0), [
        {"Type": "SkeletonAnimation", "SkeletonData": skeleton, "Animation": anim, "SortingOrder": 6},
        {"Type": "NavAgent2D", "Speed": 1.6},
        fields,
    ], active=active, scale=(0.7, 0.7))


def fortress_map():
    gx, gy, gw, gh = GROUND
    return world("YaoSai", (0, 0), [{"Type": "YaoSai"}], [
        world("Bg", (gx, gy), [sprite("YaoSai/Bg", -20), box((gw, gh)),
                               {"Type": "NavSurface2D", "Size": [gw, gh], "CellSize": 0.2,
                                "ObstacleLayers": ["YaoSai"], "CollectFromColliders": True}], layer="YaoSai"),
        world("Left", (-5.4, 1), [sprite("YaoSai/Side", -19)]),
        world("Right", (5.4, 1), [sprite("YaoSai/Side", -19)]),
        world("Boundry", (0, 0), children=[
            world("Top", (0, BAND[1] + 1), [box((12, 2), trigger=False)], layer="YaoSaiMove"),
            world("Bottom", (0, BAND[0] - 1), [box((12, 2), trigger=False)], layer="YaoSaiMove"),
            world("Left", (-5.25, 0), [box((0.3, 30), trigger=False)], layer="YaoSaiMove"),
            world("Right", (5.25, 0), [box((0.3, 30), trigger=False)], layer="YaoSaiMove"),
        ]),
        world("House", (0, HOUSE_Y), [sprite("YaoSai/House", -5), box((3.2, 2.2))], layer="YaoSai"),
        world("HouseEquips", (0, HOUSE_EQUIPS_Y)),
        world("Builds", (0, 0), children=[building(name, pos, text_id, color)
                                           for _kind, name, pos, text_id, color in BUILDS]),
        walker("YongBing1", "Spine/YongBing/电磁专家/佣兵_SkeletonData", "daiji", active=False),
        walker("YongBing2", "Spine/YongBing/电磁专家/佣兵_SkeletonData", "daiji", active=False),
        walker("Role", "Spine/Hero/Hero_SkeletonData", "daiji", role=True, walk="yidong.tui"),
    ])


def tab():
    def big_button(name, pos, caption):
        return node(name, rect(pos, (220, 110)), [image("#3A7BD5"), button()], [
            node("Text", rect(size=(200, 90)), [text(caption, 40)]),
        ])

    return node("Content", rect(stretch=True, size=(0, 0)), [{"Type": "YaoSaiTabPanel"}], [
        node("DragMask", rect(stretch=True, size=(0, 0)), [image("#00000001")], active=False),
        node("HouseName", rect((0, -880), (300, 70)), [image("#1E2233D0"), button()], [
            node("Text", rect(size=(280, 60)), [text("房屋", 36)]),
            node("Tip", rect((140, 28), (30, 30)), [image("#E8503A", sprite="YaoSai/dot", raycast=False)],
                 active=False),
        ]),
        big_button("BuildBtn", (-390, -880), "建造"),
        big_button("MoveBtn", (390, -880), "移动"),
        node("Help", rect((190, -820), (80, 80)), [image("#FFD34A", sprite="HouseBuild/help", raycast=False)],
             active=False),
    ])


def prefabs():
    return {MAP: fortress_map(), TAB: tab()}


def sprites():
    out = {
        "YaoSai/Bg": {"Size": [950, 1340], "Color": "#5B6B45"},
        "YaoSai/Side": {"Size": [60, 1600], "Color": "#3B4530"},
        "YaoSai/House": {"Size": [320, 220], "Color": "#9C8A6E"},
        "YaoSai/Shadow": {"Size": [170, 60], "Color": "#00000050", "Shape": "ellipse"},
        "YaoSai/Move": {"Size": [200, 120], "Color": "#3AD56A80", "Shape": "diamond"},
        "YaoSai/MoveNo": {"Size": [200, 120], "Color": "#E8503AA0", "Shape": "diamond"},
        "YaoSai/dot": {"Size": [30, 30], "Color": "#E8503A", "Shape": "ellipse"},
        "YaoSai/coin": {"Size": [40, 40], "Color": "#F2B51C", "Shape": "ellipse"},
    }
    for _kind, name, _pos, _text_id, color in BUILDS:
        out["YaoSai/" + name] = {"Size": [160, 150], "Color": color, "Shape": "hexagon" if name == "Hua" else "box"}
    return out
