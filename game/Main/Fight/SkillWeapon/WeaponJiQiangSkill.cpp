/*
 * Gives the shot that empties the magazine special bullets and lets their hits do more. Size and
 * marker are both decided while the magazine reads as empty. OnModifyDamageEx relies on the marker
 * alone, since the magazine may have been refilled by the time the bullet lands.
 */
#include "Main/Fight/SkillWeapon/WeaponJiQiangSkill.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/log/Log.h"

namespace Main::Fight {

void WeaponJiQiangSkill::OnInterceptBullet(HealtherController&, WeaponBullet& bullet, int) {
    if (IsSkillUnlock(1) && IsMagazineEmpty()) bullet.SetUserData(BulletMarker::Make(Marker));
}

void WeaponJiQiangSkill::OnModifySize(SkillChooseInfo&, FloatNumeric& value) {
    // With no other modifiers, a size of 2 becomes 3.5.
    if (IsSkillUnlock(1) && IsMagazineEmpty()) value.AddModifier(ModifierType::PctAdd, SizePct);
}

void WeaponJiQiangSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    if (!IsBulletMarker(hit.userData, Marker)) return;
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    if (IsSkillUnlock(2)) target->AddEffect(StunKey, StunSeconds, std::make_shared<EffectVertigoModifier>());
    if (IsSkillUnlock(3) && !SkillBehaviour::Instantiate(ChickenTemplate, target->GetTransform().LocalPosition()))
        eng::Log::Error(std::string("WeaponJiQiangSkill: no chicken, missing template \"") + ChickenTemplate + "\"");
}

}  // namespace Main::Fight
