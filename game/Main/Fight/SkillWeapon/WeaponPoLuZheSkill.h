#pragma once
// Weapon 2: gun hits knock back 0.5 to 1; skill 1 adds 15 to the critical chance; skill 2 makes hits while
// the magazine is empty critical, and skill 3 kills such a hit's zombie outright at a draw of 20 or less.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponPoLuZheSkill final : public WeaponSkill {
public:
    static constexpr float MinKnockBack = 0.5f, MaxKnockBack = 1.0f;
    static constexpr float BaojiAdd = 15;
    static constexpr int DirectKillMaxDraw = 20;  // of 0..99

    void OnModifyDefeat(SkillChooseInfo&, FloatNumeric& value) override;
    void OnModifyBaoJi(FloatNumeric& value) override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;
};

}  // namespace Main::Fight
