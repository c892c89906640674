#pragma once
// The self-healer (17, 40): each time a hit leaves it below 30 % it stands still for 5 s and heals
// treatPct of its maximum at once and every second, at most triggerNum times; it re-arms only after a hit
// finds it above 30 % again. Ignite lasts twice as long on it.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie17SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs17";
    static constexpr float PauseSeconds = 5.0f;

    Zombie17SkillHandler(float treatPct, int triggerNum) : _treatPct(treatPct), _triggerNum(triggerNum) {}

    bool OnPrevDefeat(HealtherController&) override { return true; }
    void OnReduceHealth(HealtherController& healtherController, DamageContext& damageContext) override;
    void OnModifyIgnitionTime(HealtherController& healtherController, FloatNumeric& value) override;

    float _treatPct;
    int _triggerNum;
    int _triggerCnt = 0;
};

// Ends the self-healer's pause: 5 s after Set it releases the stop flag "zs17" and destroys its object.
class Zombie17SkillAddBloodMono : public eng::Component {
public:
    void Set(HealtherController& healtherController);
    void OnFinish();

private:
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
