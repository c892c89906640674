#include "Main/Fight/Skill/SkillIntervalDamageMono.h"

#include <algorithm>

#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void SkillIntervalDamageMono::Set(HealtherController& healtherController, float interval) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    CancelInvoke("OnCauseDamage");
    auto tick = [this] {
        // A component or unit on its way out acts no more.
        if (IsDestroying() || GetGameObject()->IsDestroying() || !_healtherController) return;
        OnCauseDamage();
    };
    // Delay 0: the first call on the next pass of delayed calls, never re-entrantly inside Set.
    InvokeRepeating("OnCauseDamage", 0.0f, std::max(interval, MinInterval), tick);
}

}  // namespace Main::Fight
