#include "Main/Fight/Skill/SkillDccdPoFangEffect.h"

#include "Main/Fight/FloatNumeric.h"

namespace Main::Fight {

void SkillDccdPoFangEffect::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::FinalPctAdd, DamagePct);
}

}  // namespace Main::Fight
