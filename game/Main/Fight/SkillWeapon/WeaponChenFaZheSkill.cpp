/*
 * Turns gun hits into area bursts and, on a shot counter, launches an extra marked bullet whose
 * hit does more. OnInitFight puts the launcher component on the hero, and OnInterceptBullet counts
 * shots and triggers it. The marker written by the delayed coroutine is what OnCauseDamageBefore
 * later looks for in the hit's user data. Splash damage goes through Damage again, so the
 * IsChenFaZhe flag is what ends the chain.
 */
#include "Main/Fight/SkillWeapon/WeaponChenFaZheSkill.h"

#include <memory>
#include <vector>

#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

// ---- The big bullet ----

void WeaponChenFaZheBigBullet::Set(HealtherController& hero) {
    _healtherController = eng::Handle<HealtherController>(&hero);
}

// The direction is fixed here, before the delay, so the chosen zombie may move or die in the
// meantime without changing the shot.
void WeaponChenFaZheBigBullet::Trigger(const std::shared_ptr<const ::WeaponInst>& weapon) {
    BattleState* fm = BattleState::Current();
    HealtherController* hero = _healtherController.Get();
    if (!fm || !hero || !weapon) return;
    ZombieInstPtr zombie = fm->RandomZombie();
    eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
    if (!target) return;
    eng::Vector3 d = target->GetTransform().Position() - hero->GetTransform().Position();
    const eng::Vector2 planar{d.X, d.Y};
    const float length = planar.Magnitude();
    // Normalised in the plane with depth ignored: an offset of (3, 4) has length 5 and gives (0.6,
    // 0.8). A target on top of the hero gives a zero vector instead of a division by zero.
    const eng::Vector2 direction = length > 0.00001f ? eng::Vector2{d.X / length, d.Y / length} : eng::Vector2{0, 0};
    StartCoroutine(TriggerImpl(weapon, direction));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle across the wait.
eng::Routine WeaponChenFaZheBigBullet::TriggerImpl(std::shared_ptr<const ::WeaponInst> weapon, eng::Vector2 direction) {
    co_await eng::WaitForSeconds{Delay};
    // The hero is looked up again, since the handle may have emptied during the wait.
    HealtherController* hero = _healtherController.Get();
    if (!hero || !hero->healther) co_return;
    WeaponBullet* bullet = WeaponBullet::Create(hero->healther, weapon, direction);
    if (!bullet) co_return;
    bullet->SetUserData(BulletMarker::Make(WeaponChenFaZheSkill::BigBulletMarker));
    eng::Transform& t = bullet->GetTransform();
    // Multiplies the scale the bullet already has, so whatever size it was created with still
    // counts.
    t.SetLocalScale(t.LocalScale() * Scale);
}

// ---- The burning ground ----

void WeaponChenFaZheMono::OnCauseDamage(HealtherController& unit) {
    auto hero = SkillShot::Hero();
    if (!hero || !unit.healther) return;
    // A unit with 400 maximum health takes 20 per tick.
    DamageContext hit(Skill(), hero, static_cast<float>(unit.healther->HealthMax) * HealthPct);
    Damage(unit, hit);
}

// ---- The skill ----

void WeaponChenFaZheSkill::OnInitFight(HealtherController& hero) {
    if (auto* launcher = hero.AddEffectComponent<WeaponChenFaZheBigBullet>(ComponentKey)) launcher->Set(hero);
}

void WeaponChenFaZheSkill::OnInterceptBullet(HealtherController& hero, WeaponBullet& bullet, int index) {
    if (index != 0 || !IsSkillUnlock(1)) return;
    const int shots = hero.AddSkillIntValue(ShotCounterKey, 1);
    if (shots < ShotsPerBigBullet) return;
    // Subtracting instead of zeroing keeps a surplus: a count of 6 goes to 0, a count of 7 would
    // leave 1.
    hero.SetSkillIntValue(ShotCounterKey, shots - ShotsPerBigBullet);
    if (auto* launcher = hero.GetEffectComponent<WeaponChenFaZheBigBullet>(ComponentKey))
        launcher->Trigger(bullet.WeaponInst());
}

void WeaponChenFaZheSkill::OnCauseDamageBefore(DamageContext& hit) {
    if (!hit.IsFromWeapon() || hit.IsChenFaZhe) return;
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    const eng::Vector3 at = target->GetTransform().Position();
    Main::UI::Common::CameraShake::TriggerMain();
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, ExplosionName, ExplosionSound))
        explosion->Show(ExplosionShow);

    if (IsBulletMarker(hit.userData, BigBulletMarker) && IsSkillUnlock(2)) {
        // The ground lies lower than the zombie's own position: a target at local y 2 gets it at
        // 1.3.
        const eng::Vector3 local = target->GetTransform().LocalPosition() - eng::Vector3{0, GroundDrop, 0};
        if (eng::GameObject* ground = SkillBehaviour::Instantiate(GroundTemplate, local))
            ground->AddComponent<WeaponChenFaZheMono>();
        else
            eng::Log::Error(std::string("WeaponChenFaZheSkill: no burning ground, missing template \"") +
                            GroundTemplate + "\"");
        if (IsSkillUnlock(3))
            target->AddEffect(IgniteKey, IgniteSeconds, std::make_shared<EffectYinRanModifier>(IgnitePct));
    }

    // Taken from the query before anyone is hit.
    const HealtherPtr from = hit.From.lock();
    // Worked out on a temporary, so the hit's own damage is left as it was and all neighbours
    // share one plain number.
    const float damage = Base::Util::FloatNumeric(hit.Damage).Update();
    // Used only to compare identity. The struck zombie is already taking the hit itself and must
    // not take the splash on top.
    const Healther* struck = target->healther.get();
    for (const auto& handle : SkillShot::ZombiesWithin(at, SplashRadius)) {
        // Each handle is resolved just before use, because an earlier splash may have removed a
        // later zombie.
        HealtherController* unit = handle.Get();
        if (!unit || !unit->healther || unit->healther.get() == struck) continue;
        DamageContext splash(DamageContext::GunSkillId, from, damage);
        // The flag has to be set before Damage is called, as that call can bring this hit back
        // into OnCauseDamageBefore.
        splash.IsChenFaZhe = true;
        splash.SetFromExplosion();
        unit->Damage(splash);
    }
}

}  // namespace Main::Fight
