#pragma once
// The ground devices 1 to 6 of the trap slot (mines, freeze traps, spike groups, electric towers, grinder,
// bulldozer), registered by id; each mounts its device under parent, shifted up by disY.
#include "Main/Fight/HouseEquip/HouseEquipModifier.h"

namespace GM {

// Lays the mine rows: at once and every Cooldown in a battle, once in a preview.
class HouseEquip1Modifier final : public Main::Fight::HouseEquipModifier {
public:
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};
// Lays the freeze-trap rows, like the mines.
class HouseEquip2Modifier final : public Main::Fight::HouseEquipModifier {
public:
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};
// Element 0 spike groups, rows of up to three from disY - 6.5 upwards, 2 apart.
class HouseEquip3Modifier final : public Main::Fight::HouseEquipModifier {
public:
    static constexpr const char* GroupPath = "Prefabs/Fight/SkillHouse/SkillDiCiGroup2";
    static constexpr float FirstRowY = -6.5f, RowGap = 2, FieldWidth = 10.8f;
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};
// Element 0 towers: from disY - 4.6 with seeded gaps of 1.5 to 3 in a battle, all at disY - 5.6 in a preview.
class HouseEquip4Modifier final : public Main::Fight::HouseEquipModifier {
public:
    static constexpr const char* TowerPath = "Prefabs/Fight/SkillHouse/SkillShuangZiDianTa";
    static constexpr float FirstY = -4.6f, PreviewY = -5.6f, GapMin = 1.5f, GapMax = 3;
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};
// The grinder's zone at disY - 7 in a battle; its still picture at disY - 8.2 in a preview.
class HouseEquip5Modifier final : public Main::Fight::HouseEquipModifier {
public:
    static constexpr float ZoneY = -7, PreviewY = -8.2f;
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};
// The bulldozer's zone at disY - 7 in a battle; its still picture at disY - 8.1 in a preview.
class HouseEquip6Modifier final : public Main::Fight::HouseEquipModifier {
public:
    static constexpr float ZoneY = -7, PreviewY = -8.1f;
    void OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};

// The zone template both zones use, and the sorting order of the still pictures.
inline constexpr const char* HouseEquipZonePath = "Prefabs/Fight/SkillHouse/SkillTrigger";
inline constexpr int HouseEquipPreviewSortingOrder = -2;

// The ground devices' component kinds, for templates.
void RegisterGroundDeviceComponents();

}  // namespace GM
