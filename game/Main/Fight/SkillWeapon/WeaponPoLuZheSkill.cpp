/*
 * Adjusts gun hits through hooks that keep no state of their own and read the unlock flags and the
 * magazine afresh when called.
 */
#include "Main/Fight/SkillWeapon/WeaponPoLuZheSkill.h"

#include "Main/Fight/DamageContext.h"

namespace Main::Fight {

void WeaponPoLuZheSkill::OnModifyDefeat(SkillChooseInfo&, FloatNumeric& value) {
    value.AddBase(Random().Range(MinKnockBack, MaxKnockBack));
}

void WeaponPoLuZheSkill::OnModifyBaoJi(FloatNumeric& value) {
    if (IsSkillUnlock(1)) value.AddBase(BaojiAdd);
}

void WeaponPoLuZheSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    // Skill 3 has no effect without skill 2, since this return comes first.
    if (!IsSkillUnlock(2) || !IsMagazineEmpty()) return;
    hit.IsBaoji = true;
    if (IsSkillUnlock(3) && Random().Range(0, 100) <= DirectKillMaxDraw) hit.SetDirectKill();
}

}  // namespace Main::Fight
