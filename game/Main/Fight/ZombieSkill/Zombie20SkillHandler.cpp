/*
 * Watches health losses and fires one timed pair of effects. The fired mark is kept on the unit
 * through its skill values, not in this handler.
 */
#include "Main/Fight/ZombieSkill/Zombie20SkillHandler.h"

#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/Effect/EffectInvincibleModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"

namespace Main::Fight {

void Zombie20SkillHandler::OnReduceHealth(HealtherController& healtherController, DamageContext&) {
    const HealtherPtr unit = healtherController.healther;
    if (!unit || healtherController.SkillIntValue(ZombieSkillKeys::LastStandFired) != 0) return;
    // With a maximum of 1000 the limit is 100: health 99 fires, 100 does not.
    if (unit->Health >= RoundHalfEven(0.1 * static_cast<double>(unit->HealthMax))) return;
    // Marked before the effects start, so a health loss during them cannot fire again.
    healtherController.SetSkillIntValue(ZombieSkillKeys::LastStandFired, 1);
    healtherController.AddEffect(InvincibleKey, _effectDuration, std::make_shared<EffectInvincibleModifier>(true));
    healtherController.AddEffect(SpeedKey, _effectDuration, std::make_shared<EffectReduceSpeedModifier>(-50));
}

}  // namespace Main::Fight
