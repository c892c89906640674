/*
 * Strengthens the unit from inside the damage callback when the hit is of type NengLiang; other
 * hits change nothing. The damage context is only read, so the hit itself is not altered here.
 */
#include "Main/Fight/ZombieSkill/Zombie49SkillHandler.h"

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void Zombie49SkillHandler::OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) {
    const HealtherPtr unit = healtherController.healther;
    if (!unit || damageContext.DamageType != DamageTypeEnum::NengLiang) return;
    const eng::Vector3 scale = healtherController.GetTransform().LocalScale();
    // The limit is tested before growing, so the last step may pass it: with a limit of 1.5, a
    // scale of 1.45 still grows to 1.595.
    if (scale.X < _maxScale)
        healtherController.ManageTween(eng::Tweens::Scale(
            healtherController.GetGameObject(), eng::Vector3{scale.X * 1.1f, scale.Y * 1.1f, scale.Z}, GrowSeconds));
    unit->Attack += unit->Attack * 0.05f;
    // The maximum is raised before the heal, which is a share of the new value: 1000 becomes 1200,
    // and a share of 0.1 then heals 120.
    healtherController.AddInitHealth(RoundHalfEven(0.2 * static_cast<double>(unit->HealthMax)));
    healtherController.AddHealth(
        RoundHalfEven(static_cast<double>(_addHealthPct) * static_cast<double>(unit->HealthMax)));
}

}  // namespace Main::Fight
