#pragma once
// The anti-heal zombies (48: house heals -50 %, 55: -60 %). Their weakenings share one key of which only
// the largest counts. All zombies 48 share one subscription, kept from the first one's start until the
// last one counted is destroyed; each 55 has its own.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie48SkillHandler : public ISkillHandler {
public:
    static constexpr const char* ModifierKey = "zs48";
    static constexpr float Pct = -50;

    void OnInit(HealtherController& healtherController) override;
    void OnDeadDestory(HealtherController& healtherController) override;
    static void OnHealtherAddHealth(HealtherController& healtherController, FloatNumeric& value);

private:
    bool _counted = false;
};

class Zombie55SkillHandler : public ISkillHandler {
public:
    static constexpr float Pct = -60;

    void OnInit(HealtherController& healtherController) override;
    void OnDeadDestory(HealtherController& healtherController) override;
    static void OnHealtherAddHealth(HealtherController& healtherController, FloatNumeric& value);

private:
    int _subscription = 0;
};

}  // namespace Main::Fight
