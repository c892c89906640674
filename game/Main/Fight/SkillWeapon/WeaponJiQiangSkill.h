#pragma once
// Weapon 5: with skill 1 the bullets of the shot that empties the magazine are 75 % larger and marked 5;
// their hits stun 5 s with skill 2 and release a chicken (WeaponJiMono) with skill 3.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponJiQiangSkill final : public WeaponSkill {
public:
    static constexpr int Marker = 5;
    static constexpr float SizePct = 75;
    static constexpr const char* StunKey = "weapon5";
    static constexpr float StunSeconds = 5;
    static constexpr const char* ChickenTemplate = "Prefabs/Fight/SkillWeapon/Ji";

    void OnInterceptBullet(HealtherController& hero, WeaponBullet& bullet, int index) override;
    void OnModifySize(SkillChooseInfo&, FloatNumeric& value) override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;
};

}  // namespace Main::Fight
