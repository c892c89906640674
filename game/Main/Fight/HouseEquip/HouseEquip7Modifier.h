#pragma once
// The spiked battlement "HouseEquip7" (template "Prefabs/Fight/SkillHouse/SkillJianCiChengGu", under the
// battle): a living zombie that strikes the wall takes a device hit of factor ParamPct(0); the battlement
// sinks while the house is at 20 % or less.
#include "Main/Fight/HouseEquip/HouseEquipModifier.h"

namespace GM {

class HouseEquip7Modifier final : public Main::Fight::HouseEquipModifier {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillJianCiChengGu";
    static constexpr float Y = -6.85f, LowY = -7.65f;
    static constexpr int PreviewSortingOrder = -2;

    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
    void OnHouseDamage(HouseEquipInst& equipInst, Main::Fight::DamageContext& damageContext) override;
    void OnHouseStateChange(HouseEquipInst& equipInst, Main::Fight::HouseStateEnum state) override;
};

}  // namespace GM
