/*
 * Runs an automatic gun on the drone as a loop of timers. Start prepares the muzzle flash and the
 * interval and makes the first CheckAttack, which either fires and schedules OnAttackReady or
 * schedules another look for a target. OnAttackReady leads back to CheckAttack, which keeps the
 * loop going. The bullet works out its damage only on contact, from the hero's state at that
 * moment.
 */
#include "Main/Fight/SkillWeapon/WeaponTianXingZheSkill.h"

#include "Gen/CfgWeapon.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Save/WeaponInst.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void WeaponTianXingZheSkill::OnInitFight(HealtherController&) {
    // The flag is read only at battle set-up, so an unlock during the battle would not add the
    // gun.
    if (!IsSkillUnlock(1)) return;
    BattleState* fm = BattleState::Current();
    if (eng::GameObject* drone = fm ? fm->ShowWuRenJi() : nullptr) drone->AddComponent<WeaponTianXingZheSkillMono>();
}

// ---- The drone's gun ----

void WeaponTianXingZheSkillMono::Start() {
    if (eng::GameObject* fire = eng::Templates::Instantiate(FireTemplate, &GetTransform())) {
        fire->GetTransform().SetPosition({0, 0, 0});
        fire->GetTransform().SetRotation(90);
        // One flash object is made, hidden, and reused for every shot.
        fire->SetActive(false);
        // With several clips the last one's length is kept; without an animator or clips the
        // duration stays 0.
        if (auto* animator = fire->GetComponentInChildren<eng::SpriteAnimator>(true))
            for (const eng::AnimationClip& clip : animator->Clips) _fireEffectDuration = clip.Length;
        _fireEffect = eng::Handle<eng::GameObject>(fire);
    } else {
        eng::Log::Error(std::string("WeaponTianXingZheSkillMono: no muzzle flash, missing template \"") + FireTemplate +
                        "\"");
    }
    // The interval is chosen once, so unlocking skill 2 after this point does not speed up the
    // gun.
    _attackSpeed = WeaponSkill::IsSkillUnlock(2) ? AttackSecondsSkill2 : AttackSeconds;
    CheckAttack();
}

void WeaponTianXingZheSkillMono::CheckAttack() {
    // Guards the cooldown: a call between shots neither fires nor schedules a second timer.
    if (!_isAttackReady) return;
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
    if (!zombie || !zombie->Transform.Get()) {
        // The ready flag stays set, so the next look can fire as soon as a zombie is there.
        Invoke("CheckAttack", RetrySeconds, [this] { CheckAttack(); });
        return;
    }
    Attack(zombie);
    // The cooldown starts even if the bullet could not be created, so a missing template is tried
    // again only after the full interval.
    _isAttackReady = false;
    Invoke("OnAttackReady", _attackSpeed, [this] { OnAttackReady(); });
}

void WeaponTianXingZheSkillMono::OnAttackReady() {
    _isAttackReady = true;
    CheckAttack();
}

void WeaponTianXingZheSkillMono::Attack(const ZombieInstPtr& zombie) {
    eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
    if (!target) return;
    Base::Util::AudioManager::PlayAudioEffect(Sound);
    const eng::Vector3 drone = GetTransform().Position();
    const eng::Vector3 from = drone + eng::Vector3{0, BulletRise, 0};
    if (eng::GameObject* object = SkillBehaviour::Instantiate(BulletTemplate, {})) {
        object->GetTransform().SetPosition(from);
        if (auto* bullet = object->GetComponent<WeaponTianXingZheSkillBullet>()) {
            eng::Vector3 d = target->GetTransform().LocalPosition() - from;
            // Depth is dropped so that the heading depends only on the planar offset from the
            // raised muzzle point.
            d.Z = 0;
            bullet->SetLineMove(SkillShot::Heading(d), eng::Ease::Linear, false);
        } else {
            eng::Log::Error(std::string("WeaponTianXingZheSkillMono: the template \"") + BulletTemplate +
                            "\" carries no WeaponTianXingZheSkillBullet");
            eng::Object::Destroy(object);
        }
    }
    if (eng::GameObject* fire = _fireEffect.Get()) {
        fire->GetTransform().SetPosition(drone + eng::Vector3{0, FireRise, 0});
        fire->SetActive(true);
        // A hide still pending from the last shot would cut this flash short: with a clip of 1 s
        // and shots every 0.7 s it would come 0.3 s into the new flash.
        CancelInvoke("HideFireEffect");
        Invoke("HideFireEffect", _fireEffectDuration, [this] { HideFireEffect(); });
    }
}

void WeaponTianXingZheSkillMono::HideFireEffect() {
    if (eng::GameObject* fire = _fireEffect.Get()) fire->SetActive(false);
}

// ---- Its bullet ----

void WeaponTianXingZheSkillBullet::Awake() {
    SkillBulletBase::Awake();
    // Set after the base Awake, so the base's own set-up cannot overwrite it.
    _puncture = Pierce;
}

void WeaponTianXingZheSkillBullet::OnCauseDamage(HealtherController& unit) {
    auto hero = SkillShot::Hero();
    if (!hero) return;
    auto weapon = hero->WeaponInst();
    // Without a weapon record the rate falls back to 1.
    DamageContext hit = hero->WeaponSkillDamage(DamageTypeEnum::NengLiang, weapon ? weapon->Weapon().DamageRate : 1.0f);
    BattleState* battle = BattleState::Current();
    // Tested on contact, so a laser learned while the bullet is in flight already counts.
    if (WeaponSkill::IsSkillUnlock(3) && battle && battle->SkillChooseInfo(5000) && battle->SkillChooseInfo(15000))
        hit.Damage.AddModifier(ModifierType::PctAdd, BothLasersPct);
    // The spark takes the bullet's position before the hit is dealt, so it does not depend on what
    // the hit does to the bullet.
    EffectShouJi2::Create(SparkTemplate, GetTransform().Position());
    Damage(unit, hit);
}

}  // namespace Main::Fight
