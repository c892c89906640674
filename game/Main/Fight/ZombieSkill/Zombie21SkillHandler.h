#pragma once
// The defence shredder (21): each of its hits on a target with defence adds a stack on the target (at
// most 20); every stack takes 3 % off the target's defence against its hits. The stacks stay on the target
// for the battle and every shredder shares them. It cannot be knocked back.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie21SkillHandler : public ISkillHandler {
public:
    static constexpr int MaxStacks = 20;
    static constexpr float PctPerStack = 3;

    bool OnPrevDefeat(HealtherController&) override { return true; }
    void OnCauseDamage(HealtherController& attacker, DamageContext& damageContext) override;
    void OnModifyTargetDefense(HealtherController& attacker, Healther& target, FloatNumeric& defense) override;
};

}  // namespace Main::Fight
