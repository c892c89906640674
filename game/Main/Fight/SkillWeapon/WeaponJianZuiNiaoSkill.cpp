/*
 * Answers a settled gun hit with a second, smaller hit of another damage type on the same target:
 * 50 settled damage gives a wind hit of 10.
 */
#include "Main/Fight/SkillWeapon/WeaponJianZuiNiaoSkill.h"

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void WeaponJianZuiNiaoSkill::OnCauseDamageAfter(SkillChooseInfo&, DamageContext& hit, int damage) {
    if (!IsSkillUnlock(1)) return;
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    DamageContext wind(0, hit.From.lock(), static_cast<float>(damage) * WindFactor);
    wind.DamageType = DamageTypeEnum::Feng;
    target->Damage(wind);
}

}  // namespace Main::Fight
