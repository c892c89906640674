#pragma once
// Weapon 14: with skill 1 every gun hit adds a wind hit of a fifth of its settled damage, dealt inside the
// gun hit before its own damage is taken. Skill 2 does nothing in battle; skill 3 is read by the devices.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponJianZuiNiaoSkill final : public WeaponSkill {
public:
    static constexpr float WindFactor = 0.2f;

    void OnCauseDamageAfter(SkillChooseInfo&, DamageContext& hit, int damage) override;
};

}  // namespace Main::Fight
