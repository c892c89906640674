/*
 * Raises a hit's percentage damage bonus by the crystal's P1 when the hit's source skill is
 * SkillId().
 */
#include "Main/Fight/JingShi/JingShiSkillDamageModifierBase.h"

#include "Main/Fight/JingShi/JingShiHookMath.h"

namespace Main::Fight {

void JingShiSkillDamageModifierBase::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == SkillId()) JingShiHookMath::AddPct(hit, JingShiHookMath::P1(group));
}

}  // namespace Main::Fight
