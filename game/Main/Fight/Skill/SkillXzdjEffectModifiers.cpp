/*
 * Each hook adds a fixed percentage modifier to the damage value it is handed, whatever the state
 * of the effect or unit.
 */
#include "Main/Fight/Skill/SkillXzdjEffectModifiers.h"

#include "Base/Util/FloatNumeric.h"

namespace Main::Fight {

void SkillXzdj13009EffectModifier::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, 35.0f);
}

void SkillXzdjLevel18EffectModifier::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, 30.0f);
}

}  // namespace Main::Fight
