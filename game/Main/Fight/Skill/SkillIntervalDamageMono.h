#pragma once
// Base of a component that acts on one unit at a fixed interval: the first call at once (delay 0: the
// next pass of delayed calls), then every interval (scaled seconds) until the component or its object is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class HealtherController;

class SkillIntervalDamageMono : public eng::Component {
public:
    static constexpr float MinInterval = 0.01f;  // a repeat never spins

    void Set(HealtherController& healtherController, float interval);
    HealtherController* Unit() const { return _healtherController.Get(); }

protected:
    // Called at every interval while the unit exists; the base does nothing.
    virtual void OnCauseDamage() {}

    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
