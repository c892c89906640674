#pragma once
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

// The fighting-unit controller of a mercenary.
class YongBingController : public HealtherController {
protected:
    // Freed from a stop: a ready attack component checks for a target at once.
    void OnResumeAttack() override;
    // Leaves the battle's mercenary list, shows the death puff and destroys the unit.
    void OnDead(DamageContext& damageContext) override;
};

}  // namespace Main::Fight
