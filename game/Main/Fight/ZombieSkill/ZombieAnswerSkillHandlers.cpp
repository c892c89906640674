/*
 * Two hooks that write a value instead of answering yes or no: one lengthens burning, the other
 * sets starting armour when a record exists.
 */
#include "Main/Fight/ZombieSkill/ZombieAnswerSkillHandlers.h"

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void Zombie5SkillHandler::OnModifyIgnitionTime(HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, 100.0f);
}

void Zombie16SkillHandler::OnInit(HealtherController& healtherController) {
    if (healtherController.healther) healtherController.healther->Armor = _armorNum;
}

}  // namespace Main::Fight
