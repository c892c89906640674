#pragma once
// The reflector (19, 42): a hero bullet that reaches it is turned back at the wall when a draw of 0..99
// is at most reboundProb; the turned bullet is the zombie's and hits only the wall.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie19SkillHandler : public ISkillHandler {
public:
    explicit Zombie19SkillHandler(int reboundProb) : _reboundProb(reboundProb) {}

    bool OnPrevDefeat(HealtherController&) override { return true; }
    bool OnPrevDamageFromBullet(HealtherController& healtherController, WeaponBullet& weaponBullet) override;

    int _reboundProb;
};

}  // namespace Main::Fight
