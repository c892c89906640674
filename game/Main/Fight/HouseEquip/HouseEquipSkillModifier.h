#pragma once
// Hooks of a house-device affix; every default does nothing.
#include "Base/Util/FloatNumeric.h"

class HouseEquipInst;

namespace Main::Fight {

class DamageContext;

class HouseEquipSkillModifier {
public:
    virtual ~HouseEquipSkillModifier() = default;

    // The hero's total-attack value.
    virtual void OnModifyAttack(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // The house's final health and defence.
    virtual void OnModifyHealth(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    virtual void OnModifyDefense(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // Share of the hero's attack a device's hit inherits.
    virtual void OnModifyInheritAttack(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // Every non-zombie hit, before the loss is applied.
    virtual void OnHit(HouseEquipInst&, int /*skillId*/, DamageContext&) {}
};

}  // namespace Main::Fight
