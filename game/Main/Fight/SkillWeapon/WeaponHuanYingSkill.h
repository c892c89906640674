#pragma once
// Weapon 13: with skill 1 a gun kill fires a shadow bullet (a gun bullet marked 13) from the victim at a
// random living zombie; it pierces without limit with skill 2 and bounces once with skill 3. Kills by a
// shadow bullet fire none.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponHuanYingSkill final : public WeaponSkill {
public:
    static constexpr int Marker = 13;
    static constexpr int UnlimitedPuncture = -1;  // WeaponBullet's "any number"

    void OnKill(SkillChooseInfo*, DamageContext& hit) override;
};

}  // namespace Main::Fight
