/*
 * Counts shots and at every full count launches a separate bullet object that explodes over an
 * area. OnAttack spawns it from a template that must already carry a WeaponLeiYunMono and gives it
 * its direction. OnCauseDamage and OnFinish both lead to Explosion, the first with the unit met
 * and the second with none, and _exploded limits the bullet to one burst.
 */
#include "Main/Fight/SkillWeapon/WeaponLeiYunSkill.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

void WeaponLeiYunSkill::OnAttack(HealtherController& hero, const eng::Vector2& direction) {
    if (!IsSkillUnlock(1)) return;
    const int shots = hero.AddSkillIntValue(ShotCounterKey, 1);
    if (shots < ShotsPerBullet) return;
    // Takes off one full count and keeps any surplus: 20 leaves 0, 21 would leave 1.
    hero.SetSkillIntValue(ShotCounterKey, shots - ShotsPerBullet);
    eng::GameObject* object = SkillBehaviour::Instantiate(BulletTemplate, hero.GetTransform().LocalPosition());
    if (!object) return;  // the loader named the template
    if (auto* bullet = object->GetComponent<WeaponLeiYunMono>()) {
        bullet->SetDirection(direction, Speed);
    } else {
        eng::Log::Error(std::string("WeaponLeiYunSkill: the template \"") + BulletTemplate +
                        "\" carries no WeaponLeiYunMono");
        // Without the component nothing here could set the object moving, so it is removed instead
        // of being left on the field.
        eng::Object::Destroy(object);
    }
}

void WeaponLeiYunMono::OnCauseDamage(HealtherController& unit) {
    // The burst comes before the bullet's object is given up for destruction.
    Explosion(&unit);
    eng::Object::Destroy(GetGameObject());
}

void WeaponLeiYunMono::OnFinish() {
    Explosion(nullptr);
    // The base's own finish comes last, after the burst has read the bullet's position.
    WeaponSkillBulletBase::OnFinish();
}

void WeaponLeiYunMono::Explosion(HealtherController* zombie) {
    if (_exploded) return;
    // Set before any damage is dealt, so a call nested in that damage cannot start a second burst.
    _exploded = true;
    const eng::Vector3 center = zombie ? zombie->GetTransform().Position() : GetTransform().Position();
    if (zombie && zombie->healther && WeaponSkill::IsSkillUnlock(3)) SkillCdj::Trigger(zombie->healther);
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(center, ExplosionName, ExplosionSound))
        explosion->Show(ExplosionShow);
    Main::UI::Common::CameraShake::TriggerMain();
    auto hero = SkillShot::Hero();
    if (!hero) return;
    // Taken from the query before anyone is hit.
    for (const auto& handle : SkillShot::ZombiesWithin(center, Radius)) {
        HealtherController* unit = handle.Get();
        if (!unit || !unit->healther || unit->healther->IsDead) continue;
        // Keeps the unit's state readable after Damage, which may remove the controller; the
        // handle is then asked again before the paralysis is added.
        const HealtherPtr target = unit->healther;
        // Built anew for each zombie, so changes made to one hit while it is dealt do not carry
        // over to the next.
        DamageContext hit = hero->WeaponSkillDamage(DamageTypeEnum::Dian, 1);
        unit->Damage(hit);
        if (HealtherController* live = handle.Get(); live && !target->IsDead && WeaponSkill::IsSkillUnlock(2))
            live->AddEffect(ParalysisKey, ParalysisSeconds, std::make_shared<EffectMaBiModifier>());
    }
}

}  // namespace Main::Fight
