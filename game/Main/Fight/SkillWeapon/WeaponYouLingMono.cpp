/*
 * Deals the skill row's damage to whatever the ghost bullet strikes, then paralyses the unit if it
 * lived through the hit.
 */
#include "Main/Fight/SkillWeapon/WeaponYouLingMono.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"

namespace Main::Fight {

void WeaponYouLingMono::OnCauseDamage(HealtherController& unit) {
    auto* battle = BattleState::Current();
    auto hero = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!hero || !HasSkill()) return;
    const HealtherPtr target = unit.healther;
    // Damage may destroy the unit, so its health record and a handle are kept beforehand; touching
    // the reference afterwards could reach a dead object.
    eng::Handle<HealtherController> handle(&unit);
    DamageContext hit = hero->SkillDamage(Skill());
    Damage(unit, hit);
    if (auto* live = handle.Get(); live && target && !target->IsDead)
        live->AddEffect(ParalysisKey, ParalysisSeconds, std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
