/*
 * Keeps a stack count on the target and turns it into a defence cut. OnCauseDamage raises the
 * count, and OnModifyTargetDefense reads it back under the same key, so the handler itself holds
 * no state.
 */
#include "Main/Fight/ZombieSkill/Zombie21SkillHandler.h"

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"

namespace Main::Fight {

namespace {
HealtherController* ControllerOf(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}
}  // namespace

void Zombie21SkillHandler::OnCauseDamage(HealtherController&, DamageContext& damageContext) {
    HealtherController* target = damageContext.ToController.Get();
    HealtherPtr record = damageContext.To.lock();
    // The context may carry only the target's record; its controller is then looked up through the
    // transform.
    if (!target && record) target = ControllerOf(*record);
    if (!target || !target->healther || target->healther->Defense <= 0) return;
    // Checked before adding, so the count stops at MaxStacks.
    if (target->SkillIntValue(ZombieSkillKeys::DefenseShredStacks) < MaxStacks)
        target->AddSkillIntValue(ZombieSkillKeys::DefenseShredStacks, 1);
}

void Zombie21SkillHandler::OnModifyTargetDefense(HealtherController&, Healther& target, FloatNumeric& defense) {
    HealtherController* controller = ControllerOf(target);
    const int n = controller ? controller->SkillIntValue(ZombieSkillKeys::DefenseShredStacks) : 0;
    // 5 stacks give -15 percent, the full 20 give -60. A target without a controller counts as 0.
    if (n > 0) defense.AddModifier(ModifierType::PctAdd, -PctPerStack * static_cast<float>(n));
}

}  // namespace Main::Fight
