#pragma once
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

// The fighting-unit controller of a mercenary; the mercenary family fills its resume and death steps.
class YongBingController : public HealtherController {
protected:
    void OnResumeAttack() override {}
    void OnDead(DamageContext&) override {}
};

}  // namespace Main::Fight
