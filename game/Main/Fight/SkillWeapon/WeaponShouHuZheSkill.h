#pragma once
// Weapon 1: every 10th zombie death heals the wall 3 (skill 1); every 20 whole percents of wall health lost
// make the wall invincible for 4 s (skill 2), 7 s with skill 3.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponShouHuZheSkill final : public WeaponSkill {
public:
    static constexpr int DeathCounterKey = 50000;    // on the hero
    static constexpr int PercentCounterKey = 50001;  // on the wall
    static constexpr int DeathsPerHeal = 10;
    static constexpr int Heal = 3;
    static constexpr int PercentsPerShield = 20;
    static constexpr float ShieldSeconds = 4, LongShieldSeconds = 7;

    void OnZombieDead(SkillChooseInfo&, DamageContext&) override;
    void OnHouseReducePctHealth(HealtherController& house, int pct) override;
};

}  // namespace Main::Fight
