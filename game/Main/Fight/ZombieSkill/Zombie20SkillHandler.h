#pragma once
// The last stand (20, 43): never takes a negative effect; once, when a hit leaves it below 10 % of its
// maximum, it turns invincible and 50 % faster for effectDuration seconds.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie20SkillHandler : public ISkillHandler {
public:
    static constexpr const char* InvincibleKey = "zs20";
    static constexpr const char* SpeedKey = "zs20m";

    explicit Zombie20SkillHandler(float effectDuration) : _effectDuration(effectDuration) {}

    bool OnPrevEffect(HealtherController&, bool isNegative) override { return isNegative; }
    bool OnPrevDefeat(HealtherController&) override { return true; }
    void OnReduceHealth(HealtherController& healtherController, DamageContext& damageContext) override;

    float _effectDuration;
};

}  // namespace Main::Fight
