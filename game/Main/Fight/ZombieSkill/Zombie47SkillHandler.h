#pragma once
// The mine defuser (47, 54): a mine it steps on is cleared without going off; it stops to defuse while its
// "gongji" animation plays (no stop when the skeleton lacks it).
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie47SkillHandler : public ISkillHandler {
public:
    static constexpr const char* DefuseFlag = "pl";

    bool OnPrevDiLeiExplosion(HealtherController& healtherController) override;
    bool OnPrevDefeat(HealtherController&) override { return true; }
};

}  // namespace Main::Fight
