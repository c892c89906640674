/*
 * Raises the damage value it is handed by a fixed amount, whatever the unit.
 */
#include "Main/Fight/Skill/SkillDccdPoFangEffect.h"

#include "Base/Util/FloatNumeric.h"

namespace Main::Fight {

void SkillDccdPoFangEffect::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::FinalPctAdd, DamagePct);
}

}  // namespace Main::Fight
