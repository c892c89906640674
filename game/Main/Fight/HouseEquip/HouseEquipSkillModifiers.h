#pragma once
// The device affixes; v is the affix's value at the device's quality (HouseEquipInst::SkillParam).
//   1: device hits +v x 100 %       2: device cooldown -v x 100 %     3: nothing (left unregistered)
//   4: hero's total attack +v x 100 %   5: house health +v   6: house defence +v
//   7: every non-zombie hit slows its target by 50 % for v seconds ("hes7")
#include "Main/Fight/HouseEquip/HouseEquipSkillModifier.h"

namespace GM {

using Main::Fight::DamageContext;
using Main::Fight::FloatNumeric;

class HouseEquipSkill1Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyInheritAttack(HouseEquipInst& equip, int skillId, FloatNumeric& value) override;
};

class HouseEquipSkill2Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyCoolDown(HouseEquipInst& equip, int skillId, FloatNumeric& value) override;
};

class HouseEquipSkill3Modifier final : public Main::Fight::HouseEquipSkillModifier {};

class HouseEquipSkill4Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyAttack(HouseEquipInst& equip, int skillId, FloatNumeric& value) override;
};

class HouseEquipSkill5Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyHealth(HouseEquipInst& equip, int skillId, FloatNumeric& value) override;
};

class HouseEquipSkill6Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyDefense(HouseEquipInst& equip, int skillId, FloatNumeric& value) override;
};

class HouseEquipSkill7Modifier final : public Main::Fight::HouseEquipSkillModifier {
public:
    static constexpr const char* EffectKey = "hes7";
    static constexpr int SlowPct = 50;
    void OnHit(HouseEquipInst& equip, int skillId, DamageContext& hit) override;
};

}  // namespace GM
