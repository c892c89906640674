#pragma once
// The energy eater (49, 56): every energy hit (laser) makes it grow by a tenth while below maxScale, adds
// 5 % attack and a fifth of its maximum health, and heals addHealthPct of the new maximum.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie49SkillHandler : public ISkillHandler {
public:
    static constexpr float GrowSeconds = 0.3f;

    Zombie49SkillHandler(float addHealthPct, float maxScale) : _addHealthPct(addHealthPct), _maxScale(maxScale) {}

    void OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) override;
    bool OnPrevDefeat(HealtherController&) override { return true; }

    float _addHealthPct;
    float _maxScale;
};

}  // namespace Main::Fight
