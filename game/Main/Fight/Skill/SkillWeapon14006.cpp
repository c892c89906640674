/*
 * Deals the hero's skill damage to a unit and shows a spark where it stood. Without a battle, a
 * hero or a skill, neither happens.
 */
#include "Main/Fight/Skill/SkillWeapon14006.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"

namespace Main::Fight {

void SkillWeapon14006::OnCauseDamage(HealtherController& healtherController) {
    auto* battle = BattleState::Current();
    auto hero = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!hero || !HasSkill()) return;
    // Taken before the damage, so the spark does not depend on the unit's state after the hit.
    const eng::Vector3 at = healtherController.GetTransform().Position();
    DamageContext hit = hero->SkillDamage(Skill());
    Damage(healtherController, hit);
    EffectShouJi2::Create(SparkPath, at);
}

}  // namespace Main::Fight
