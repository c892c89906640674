/*
 * Starts a limited number of healing pauses as the unit loses health. OnReduceHealth decides when,
 * using a flag on the unit and a count in the handler; it then stops the unit, adds the heal and
 * leaves a timer component to lift the stop.
 */
#include "Main/Fight/ZombieSkill/Zombie17SkillHandler.h"

#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"

namespace Main::Fight {

void Zombie17SkillHandler::OnModifyIgnitionTime(HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, 100.0f);
}

void Zombie17SkillHandler::OnReduceHealth(HealtherController& healtherController, DamageContext&) {
    const HealtherPtr unit = healtherController.healther;
    if (!unit) return;
    // With a maximum of 1000 the threshold is 300: health 299 starts a pause, 300 does not, and
    // re-arming needs at least 301.
    const int threshold = RoundHalfEven(0.3 * static_cast<double>(unit->HealthMax));
    // Taken by reference, so the assignments below change the unit's own flag.
    bool& healMode = unit->KeyToBoolValues[ZombieSkillKeys::SelfHealMode];
    if (healMode) {
        // The hit that re-arms returns as well; a later one has to start the next pause.
        if (unit->Health > threshold) healMode = false;
        return;
    }
    if (_triggerCnt >= _triggerNum || healtherController.HasEffectObject(Key)) return;
    // The killing hit starts nothing: the heal would undo the kill.
    if (unit->Health < 1 || unit->Health >= threshold) return;
    ++_triggerCnt;
    healMode = true;
    healtherController.SetStopMove(Key, true);
    healtherController.AddEffect(Key, PauseSeconds, std::make_shared<EffectAddHealthModifier>(_treatPct, true));
    if (auto* mono = healtherController.AddEffectComponent<Zombie17SkillAddBloodMono>(Key))
        mono->Set(healtherController);
}

void Zombie17SkillAddBloodMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Calling Set again restarts the full pause instead of leaving an earlier finish pending.
    CancelInvoke("OnFinish");
    Invoke("OnFinish", Zombie17SkillHandler::PauseSeconds, [this] { OnFinish(); });
}

void Zombie17SkillAddBloodMono::OnFinish() {
    // The unit may have gone during the pause; the timer's object is destroyed either way.
    if (HealtherController* c = _healtherController.Get()) c->SetStopMove(Zombie17SkillHandler::Key, false);
    eng::Object::Destroy(GetGameObject());
}

}  // namespace Main::Fight
