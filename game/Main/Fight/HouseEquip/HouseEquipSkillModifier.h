#pragma once
// Hooks of a house-device affix; every default does nothing. skillId is the affix id the hook is asked for.
#include "Base/Util/FloatNumeric.h"

class HouseEquipInst;

namespace Main::Fight {

class DamageContext;

class HouseEquipSkillModifier {
public:
    virtual ~HouseEquipSkillModifier() = default;

    // The base of one device hit (the hero's attack times the inherited share).
    virtual void OnModifyInheritAttack(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // A device's cooldown, taken once when the device is set up (seconds).
    virtual void OnModifyCoolDown(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // The hero's total-attack value.
    virtual void OnModifyAttack(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // The house's final health and defence.
    virtual void OnModifyHealth(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    virtual void OnModifyDefense(HouseEquipInst&, int /*skillId*/, FloatNumeric&) {}
    // Every non-zombie hit, before the loss is applied.
    virtual void OnHit(HouseEquipInst&, int /*skillId*/, DamageContext&) {}
};

}  // namespace Main::Fight
