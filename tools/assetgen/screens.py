"""Pictures of the item screens: weapon quality frames and skill locks, equipment pieces, the small weapon
icons of the reset modal, and the forging success effect.

sprites(weapons, equips, color)  sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
skeletons()                      skeleton path -> skeleton document
"""

SUCCESS_EFFECT = "Spine/UI/DuanZhaoSuccess_SkeletonData"
# The success effect's two animations: the burst once, then the glow looping.
SUCCESS_ANIMATIONS = {"kaishi": 0.9, "chixu": 1.2}


def sprites(weapons, equips, color):
    out = {}
    for q in range(1, 8):
        out["Weapon/quality%dbg" % q] = {"Size": [380, 230], "Color": color(q) + "90"}
        out["Weapon/lock%d" % q] = {"Size": [36, 36], "Color": color(q), "Shape": "diamond"}
    for row in weapons:
        out["Weapon/%d" % row["id"]] = {"Size": [120, 68], "Color": color(row["quality"])}
    for row in equips:
        out["Equip/%d" % row["id"]] = {"Size": [150, 150], "Color": "#C8C8D2", "Shape": "hexagon"}
    return out


def skeletons():
    return {SUCCESS_EFFECT: {
        "Bones": [{"Name": "root"}],
        "Slots": [{"Name": "body", "Bone": "root", "Attachment": "body"}],
        "Skins": {"default": {"body": {"body": {"Size": [640, 640], "Shape": "star", "Color": "#FFD34A70"}}}},
        "Animations": dict(SUCCESS_ANIMATIONS),
    }}
