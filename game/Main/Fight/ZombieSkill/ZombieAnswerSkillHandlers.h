#pragma once
// The zombie abilities that only answer hooks: immunities, armour, no knock-back, no bounce.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

// 5, 28: no knock-back, never stunned, burns twice as long.
class Zombie5SkillHandler : public ISkillHandler {
public:
    bool OnPrevDefeat(HealtherController&) override { return true; }
    bool OnPrevVertigo(HealtherController&) override { return true; }
    void OnModifyIgnitionTime(HealtherController&, FloatNumeric& value) override;
};

// 13: never paralysed.
class Zombie13SkillHandler : public ISkillHandler {
public:
    bool OnPrevMaBi(HealtherController&) override { return true; }
};

// 14, 37: never frozen.
class Zombie14SkillHandler : public ISkillHandler {
public:
    bool OnPrevFroze(HealtherController&) override { return true; }
};

// 15, 38: never ignited, no knock-back.
class Zombie15SkillHandler : public ISkillHandler {
public:
    bool OnPrevYinRan(HealtherController&) override { return true; }
    bool OnPrevDefeat(HealtherController&) override { return true; }
};

// 16, 39: starts with armour (one point per whole hit or status effect), no knock-back.
class Zombie16SkillHandler : public ISkillHandler {
public:
    explicit Zombie16SkillHandler(int armorNum) : _armorNum(armorNum) {}
    void OnInit(HealtherController& healtherController) override;
    bool OnPrevDefeat(HealtherController&) override { return true; }

    int _armorNum;
};

// 18: bounces stop at it, no knock-back.
class Zombie18SkillHandler : public ISkillHandler {
public:
    bool OnPrevEjection(HealtherController&) override { return true; }
    bool OnPrevDefeat(HealtherController&) override { return true; }
};

// 41: answers as 18 does, a kind of its own.
class Zombie41SkillHandler : public ISkillHandler {
public:
    bool OnPrevEjection(HealtherController&) override { return true; }
    bool OnPrevDefeat(HealtherController&) override { return true; }
};

// 50, 57: no knock-back.
class Zombie50SkillHandler : public ISkillHandler {
public:
    bool OnPrevDefeat(HealtherController&) override { return true; }
};

}  // namespace Main::Fight
