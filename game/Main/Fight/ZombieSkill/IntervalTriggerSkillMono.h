#pragma once
// Base of a timed zombie ability: OnTriggerSkill at a fixed period, or after a random time drawn afresh
// from the battle's generator before every call. Times are scaled seconds (time scale 0 holds them); the
// calls end with the component's object. Lives under the unit's "Effect" child (AddEffectComponent).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class HealtherController;

class IntervalTriggerSkillMono : public eng::Component {
public:
    static constexpr float MinInterval = 0.01f;  // a repeat never spins

    // First call after interval seconds, then every interval seconds.
    void Set(HealtherController& healtherController, float interval);
    // Each call after a time drawn uniformly from [minInterval, maxInterval] since Set or the last call.
    void Set(HealtherController& healtherController, float minInterval, float maxInterval);
    // Calls OnTriggerSkill, then schedules itself after a fresh random time.
    void TriggerSkill();

    HealtherController* Unit() const { return _healtherController.Get(); }

protected:
    virtual void OnTriggerSkill() {}

    eng::Handle<HealtherController> _healtherController;
    float _minInterval = 0.0f;
    float _maxInterval = 0.0f;

private:
    bool CanTrigger() const;
    void ScheduleRandom();
};

}  // namespace Main::Fight
