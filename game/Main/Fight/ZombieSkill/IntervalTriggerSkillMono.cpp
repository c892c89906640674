/*
 * Drives OnTriggerSkill through one named delayed call. The fixed form of Set starts a repeating
 * call, while the range form schedules a single one that TriggerSkill renews after each run. Both
 * share the name, so setting a new timing replaces the old.
 */
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

#include <algorithm>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

namespace {
constexpr const char* TriggerName = "TriggerSkill";
}

bool IntervalTriggerSkillMono::CanTrigger() const { return !IsDestroying() && !GetGameObject()->IsDestroying(); }

void IntervalTriggerSkillMono::Set(HealtherController& healtherController, float interval) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    _minInterval = _maxInterval = interval;
    // Without this, a second Set would leave the earlier timer running beside the new one.
    CancelInvoke(TriggerName);
    const float period = std::max(interval, MinInterval);
    InvokeRepeating(TriggerName, period, period, [this] {
        if (CanTrigger()) OnTriggerSkill();
    });
}

void IntervalTriggerSkillMono::Set(HealtherController& healtherController, float minInterval, float maxInterval) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Swapped bounds are put in order, so 5 and 3 draw from 3 to 5.
    _minInterval = std::min(minInterval, maxInterval);
    _maxInterval = std::max(minInterval, maxInterval);
    CancelInvoke(TriggerName);
    ScheduleRandom();
}

void IntervalTriggerSkillMono::TriggerSkill() {
    if (!CanTrigger()) return;
    OnTriggerSkill();
    // OnTriggerSkill may have set a new timing or ended the object.
    if (CanTrigger() && !IsInvoking(TriggerName)) ScheduleRandom();
}

void IntervalTriggerSkillMono::ScheduleRandom() {
    // The floor applies after the draw, so a range of 0 to 0 still waits 0.01 s.
    const float delay = std::max(BattleState::CurrentRandom().Range(_minInterval, _maxInterval), MinInterval);
    Invoke(TriggerName, delay, [this] { TriggerSkill(); });
}

}  // namespace Main::Fight
