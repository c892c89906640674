"""House devices: the battlement, and the small test devices the device bases are tried on.

SPRITES    sprite path -> {"Size": [w, h] pixels, "Color": "#RRGGBB[AA]"[, "Shape": outline]}
prefabs()  template path ("Prefabs/Fight/SkillHouse/<name>") -> template document
"""

from skills import _common
import turrets

SPRITES = {
    "Fight/SkillHouse/JianCiChengGu": {"Size": [1000, 50], "Color": "#B8B8C8", "Shape": "zigzag"},
    "Fight/SkillHouse/TestTurret": {"Size": [100, 100], "Color": "#6C88A8", "Shape": "hexagon"},
    "Fight/SkillHouse/TestArea": {"Size": [100, 100], "Color": "#D0704A80", "Shape": "ring"},
    "Fight/SkillHouse/TestBullet": {"Size": [30, 30], "Color": "#F0E070", "Shape": "ellipse"},
}
SPRITES.update(turrets.SPRITES)


def battlement():
    # Kept at its own world place under the battle (which sits at the origin): spikes along the wall's top.
    return {"Name": "SkillJianCiChengGu", "Position": [0, -6.85, 0], "Components": [
        _common.sprite("Fight/SkillHouse/JianCiChengGu", [10.0, 0.5], 6)]}


def test_turret():
    # A turret on the right of the wall with a 1-unit trigger area (the row's Range sets the radius).
    return _common.skill_object("TestTurret", [
        {"Type": "HouseEquipSkillColliderTrigger"},
        {"Type": "HouseEquipClickShowRange"},
        _common.circle_trigger(1.0),
    ], [{"Name": "Body", "Components": [_common.sprite("Fight/SkillHouse/TestTurret", [1.0, 1.0], 6)]}])


def test_area():
    doc = _common.skill_object("TestArea", [
        {"Type": "HouseEquipSkillColliderTrigger"},
        _common.circle_trigger(1.0),
        _common.sprite("Fight/SkillHouse/TestArea", [2.0, 2.0], 2),
    ])
    return doc


def test_bullet():
    return _common.skill_object("TestBullet", [
        {"Type": "HouseEquipSkillBulletBase"},
        _common.circle_trigger(0.15),
        _common.sprite("Fight/SkillHouse/TestBullet", [0.3, 0.3], 6),
    ])


def skeletons():
    return turrets.skeletons()


def prefabs():
    turret = test_turret()
    turret["Position"] = [2.5, -7.4, 0]
    return {
        "Prefabs/Fight/SkillHouse/SkillJianCiChengGu": battlement(),
        "Prefabs/Fight/SkillHouse/TestTurret": turret,
        "Prefabs/Fight/SkillHouse/TestArea": test_area(),
        "Prefabs/Fight/SkillHouse/TestBullet": test_bullet(),
        **turrets.prefabs(),
    }
