"""The ground devices 1 to 6 of the trap slot: mine and freeze-trap rows, spike groups, the tower pair, the
trigger zone, the grinder and the bulldozer; and a test template carrying the spike wave variants.

SPRITES, SKELETONS (path -> {animation: seconds} or {"Animations": ..., "Size": ..., "Look": ...}) and
prefabs(), merged by house.py.
"""

from skills import _common

SPRITES = {
    "Fight/SkillHouse/BingDongXianJing": {"Size": [70, 70], "Color": "#9FE8FF", "Shape": "diamond"},
    "Fight/SkillHouse/DianTa": {"Size": [60, 120], "Color": "#E0D050", "Shape": "box"},
    "Fight/SkillHouse/DianTaBeam": {"Size": [1000, 12], "Color": "#FFF27AA0", "Shape": "box"},
}

SKELETONS = {
    "Spine/Fight/SkillHouse/DiLei_SkeletonData": {"Animations": {"animation": 1.0}, "Size": [60, 40],
                                                  "Look": ("ellipse", "#D04A3AFF")},
    "Spine/Fight/SkillHouse/DiCi_SkeletonData": {"Animations": {"chu xian": 0.4, "xiaoshi": 0.4}, "Size": [60, 80],
                                                 "Look": ("triangle", "#C8C8D8FF")},
    "Spine/Fight/SkillHouse/JiaoRouJi_SkeletonData": {"Animations": {"animation": 0.6}, "Size": [360, 200],
                                                      "Look": ("hexagon", "#8A8A98FF")},
    "Spine/Fight/SkillHouse/TuiChan_SkeletonData": {"Animations": {"animation": 0.8}, "Size": [400, 220],
                                                    "Look": ("box", "#E0A020FF")},
}

# Where the device sits on its row or group, in field units.
MINE_XS = [-4.32, -2.16, 0.0, 2.16, 4.32]
SPIKE_XS = [-0.6, 0.0, 0.6]


def skeleton(path, animation=None, order=2, loop=True):
    c = {"Type": "SkeletonAnimation", "SkeletonData": path, "SortingOrder": order}
    if animation:
        c["Animation"], c["Loop"] = animation, loop
    return c


def trap_row(name, component, look, radius):
    children = [{"Name": "%s%d" % (name, i), "Layer": "Skill", "Position": [x, 0, 0],
                 "Components": [{"Type": component}, _common.circle_trigger(radius), look]}
                for i, x in enumerate(MINE_XS)]
    return {"Name": "Skill%sGroup" % name, "Layer": "Skill", "Children": children}


def spike(name, x, component, extra=()):
    return {"Name": name, "Layer": "Skill", "Position": [x, 0, 0],
            "Components": [{"Type": component}] + list(extra) +
            [skeleton("Spine/Fight/SkillHouse/DiCi_SkeletonData", order=2)]}


def spike_group():
    # The area's radius comes from the row's Range.
    return _common.skill_object("SkillDiCiGroup2", [{"Type": "HouseEquipDiCiSkillGroup2"}, _common.circle_trigger(1.0)],
                                [spike("DiCi%d" % i, x, "HouseEquipDiCiSkill2") for i, x in enumerate(SPIKE_XS)])


def tower_pair():
    # Two towers at the field's edges and the beam between them, which zombies cross.
    return _common.skill_object("SkillShuangZiDianTa", [
        {"Type": "HouseEquipShuangZiDianTaSkill"},
        _common.box_trigger([10.8, 0.4]),
    ], [
        {"Name": "Beam", "Components": [_common.sprite("Fight/SkillHouse/DianTaBeam", [10.0, 0.12], 2)]},
        {"Name": "Left", "Position": [-5.0, 0, 0], "Components": [_common.sprite("Fight/SkillHouse/DianTa", [0.6, 1.2], 3)]},
        {"Name": "Right", "Position": [5.0, 0, 0], "Components": [_common.sprite("Fight/SkillHouse/DianTa", [0.6, 1.2], 3)]},
    ])


def zone():
    # Invisible: from the wall's top up to 3.6 units in front of it (placed at y -7).
    return _common.skill_object("SkillTrigger", [_common.box_trigger([10.8, 3.6])])


def machine(name, component, skeleton_path, animation, offset):
    # The circle's radius comes from the row's Range; offset lifts it from the machine's place in the wall.
    return _common.skill_object(name, [{"Type": component}, _common.circle_trigger(1.0, offset),
                                       skeleton(skeleton_path, animation, order=3)])


def test_spike_wave():
    # The wave variants, as a template may carry them: rows of damaging spikes under a wave.
    rows = [{"Name": "Row%d" % r, "Position": [0, r * 0.8, 0],
             "Children": [spike("DiCi%d" % i, x, "HouseEquipDiCiSkill", [_common.circle_trigger(0.3)])
                          for i, x in enumerate(SPIKE_XS[:n])]}
            for r, n in enumerate([3, 2])]
    return _common.skill_object("TestDiCiWave", [{"Type": "HouseEquipDiCiSkillGroup"}, _common.circle_trigger(1.0)], rows)


def prefabs():
    mine_look = skeleton("Spine/Fight/SkillHouse/DiLei_SkeletonData", "animation", order=2)
    trap_look = _common.sprite("Fight/SkillHouse/BingDongXianJing", [0.7, 0.7], 2)
    folder = "Prefabs/Fight/SkillHouse/"
    return {
        folder + "SkillGaoBaoDiLeiGroup": trap_row("GaoBaoDiLei", "HouseEquipGaoBaoDiLeiSkill", mine_look, 0.35),
        folder + "SkillBingDongXianJingGroup": trap_row("BingDongXianJing", "HouseEquipBingDongXianJingSkill",
                                                        trap_look, 0.35),
        folder + "SkillDiCiGroup2": spike_group(),
        folder + "SkillShuangZiDianTa": tower_pair(),
        folder + "SkillTrigger": zone(),
        folder + "SkillJiaoRouJi": machine("SkillJiaoRouJi", "HouseEquipJiaoRouJiSkill",
                                           "Spine/Fight/SkillHouse/JiaoRouJi_SkeletonData", "animation", (0, 1.0)),
        folder + "SkillTuiChan": machine("SkillTuiChan", "HouseEquipTuiChanSkill",
                                         "Spine/Fight/SkillHouse/TuiChan_SkeletonData", None, (0, 1.2)),
        folder + "TestDiCiWave": test_spike_wave(),
        # A mine row whose second child lacks its mine.
        folder + "TestBrokenMineRow": {"Name": "TestBrokenMineRow", "Layer": "Skill", "Children": [
            trap_row("GaoBaoDiLei", "HouseEquipGaoBaoDiLeiSkill", mine_look, 0.35)["Children"][0],
            {"Name": "Plain", "Position": [2.16, 0, 0]}]},
    }
