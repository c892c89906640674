/*
 * Gives a unit a recurring burst of speed through a timer that sets itself again after each
 * firing, with a new random delay each time.
 */
#include "Main/Fight/ZombieSkill/Zombie6SkillHandler.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void Zombie6SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie6SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie6SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Drops a pending timer first, so a second Set cannot leave two chains running side by side.
    CancelInvoke("OnTriggerSkill");
    Schedule();
}

void Zombie6SkillMono::Schedule() {
    // The integer Range leaves out its upper bound, so the + 1 makes 5 possible: the delay is 3, 4
    // or 5.
    const int seconds = BattleState::CurrentRandom().Range(MinSeconds, MaxSeconds + 1);
    Invoke("OnTriggerSkill", static_cast<float>(seconds), [this] { OnTriggerSkill(); });
}

void Zombie6SkillMono::OnTriggerSkill() {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    // The effect lasts 2 s and the shortest delay is 3 s, so one burst ends before the next
    // begins.
    if (HealtherController* unit = _healtherController.Get())
        unit->AddEffect(EffectKey, EffectSeconds, std::make_shared<EffectReduceSpeedModifier>(SpeedPct));
    Schedule();
}

}  // namespace Main::Fight
