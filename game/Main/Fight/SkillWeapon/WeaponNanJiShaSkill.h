#pragma once
// Weapon 12: gun hits knock back 0.5 to 1; skill 1 freezes gun hits 2 s at a 20 % chance (a zombie killed
// by such a hit stays 2 s); skill 2 makes it 40 %, doubles the knock-back and adds 10 to the critical
// chance; with skill 3 the bullets of the shot that empties the magazine always freeze.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponNanJiShaSkill final : public WeaponSkill {
public:
    static constexpr int Marker = 12;
    static constexpr float MinKnockBack = 0.5f, MaxKnockBack = 1.0f;
    static constexpr float KnockBackPct = 100;
    static constexpr float BaojiAdd = 10;
    static constexpr const char* FrozeKey = "ws12";
    static constexpr float FrozeSeconds = 2;
    static constexpr float Chance = 0.2f, BetterChance = 0.4f;
    static constexpr float DelayDestorySeconds = 2;

    void OnModifyDefeat(SkillChooseInfo&, FloatNumeric& value) override;
    void OnModifyBaoJi(FloatNumeric& value) override;
    void OnInterceptBullet(HealtherController& hero, WeaponBullet& bullet, int index) override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;
};

}  // namespace Main::Fight
