/*
 * Adds random knockback and freezes zombies, either by chance or through a marked bullet.
 * OnInterceptBullet marks bullets fired with the magazine empty under skill 3. OnModifyDamageEx
 * tests that marker first, so those bullets freeze without a roll, while the others need skill 1
 * and a lucky draw.
 */
#include "Main/Fight/SkillWeapon/WeaponNanJiShaSkill.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/WeaponBullet.h"

namespace Main::Fight {

void WeaponNanJiShaSkill::OnModifyDefeat(SkillChooseInfo&, FloatNumeric& value) {
    // Drawn anew on each call, so the knockback varies from one query to the next.
    value.AddBase(Random().Range(MinKnockBack, MaxKnockBack));
    if (IsSkillUnlock(2)) value.AddModifier(ModifierType::PctAdd, KnockBackPct);
}

void WeaponNanJiShaSkill::OnModifyBaoJi(FloatNumeric& value) {
    if (IsSkillUnlock(2)) value.AddBase(BaojiAdd);
}

void WeaponNanJiShaSkill::OnInterceptBullet(HealtherController&, WeaponBullet& bullet, int) {
    if (IsSkillUnlock(3) && IsMagazineEmpty()) bullet.SetUserData(BulletMarker::Make(Marker));
}

void WeaponNanJiShaSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    if (IsBulletMarker(hit.userData, Marker)) {
        target->AddEffect(FrozeKey, FrozeSeconds, std::make_shared<EffectFrozeModifier>());
        return;
    }
    if (!IsSkillUnlock(1)) return;
    const float chance = IsSkillUnlock(2) ? BetterChance : Chance;
    // A draw above the chance fails: if the chance were 0.3, a draw of 0.2 would freeze and 0.5
    // would not.
    if (Random().Value() > chance) return;
    // Only a freeze won by chance sets this delay; the marked bullet's branch has already
    // returned.
    hit.SetDelayDestoryTime(DelayDestorySeconds);
    target->AddEffect(FrozeKey, FrozeSeconds, std::make_shared<EffectFrozeModifier>());
}

}  // namespace Main::Fight
