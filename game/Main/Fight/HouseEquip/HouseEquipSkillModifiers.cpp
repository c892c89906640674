/*
 * Turns each affix's configured value into a change to a number or, for one of them, an effect on
 * the unit hit. The classes hold no state: equipment and affix id arrive with each call, and Value
 * looks up the amount. Percentage affixes store fractions, flat ones are added to the base.
 */
#include "Main/Fight/HouseEquip/HouseEquipSkillModifiers.h"

#include <exception>
#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Save/HouseEquipInst.h"
#include "engine/log/Log.h"

namespace GM {

using Base::Util::ModifierType;

namespace {

// The affix's value at the device's quality; 0 (logged) when its row or field is missing.
float Value(const HouseEquipInst& equip, int skillId) {
    // The exception stops here, so a bad row costs only its bonus: 0 adds nothing to a percentage
    // or a base.
    try {
        return equip.SkillParam(skillId);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("house device affix: ") + e.what());
        return 0;
    }
}

}  // namespace

void HouseEquipSkill1Modifier::OnModifyInheritAttack(HouseEquipInst& equip, int skillId, FloatNumeric& value) {
    // A value of 0.15 becomes 15, as PctAdd counts in percent.
    value.AddModifier(ModifierType::PctAdd, Value(equip, skillId) * 100);
}

void HouseEquipSkill2Modifier::OnModifyCoolDown(HouseEquipInst& equip, int skillId, FloatNumeric& value) {
    // Negated so that a larger value shortens the cooldown: 0.1 is added as -10.
    value.AddModifier(ModifierType::PctAdd, -Value(equip, skillId) * 100);
}

void HouseEquipSkill4Modifier::OnModifyAttack(HouseEquipInst& equip, int skillId, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, Value(equip, skillId) * 100);
}

void HouseEquipSkill5Modifier::OnModifyHealth(HouseEquipInst& equip, int skillId, FloatNumeric& value) {
    value.AddBase(Value(equip, skillId));
}

void HouseEquipSkill6Modifier::OnModifyDefense(HouseEquipInst& equip, int skillId, FloatNumeric& value) {
    value.AddBase(Value(equip, skillId));
}

void HouseEquipSkill7Modifier::OnHit(HouseEquipInst& equip, int skillId, DamageContext& hit) {
    Main::Fight::HealtherController* target = hit.ToController.Get();
    if (!target || target->IsDestroying()) return;
    // Here the value is the slow's duration in seconds; its strength is the fixed SlowPct.
    target->AddEffect(EffectKey, Value(equip, skillId),
                      std::make_shared<Main::Fight::EffectReduceSpeedModifier>(SlowPct));
}

}  // namespace GM
