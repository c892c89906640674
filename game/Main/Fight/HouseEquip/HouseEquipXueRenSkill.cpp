/*
 * Runs the snowman turret from set-up to the hit of a snowball. Set-up checks the projectile
 * template, the skeleton and its animations, and arms the turret only when all are present. Each
 * cooldown then picks a target, plays the attack and starts a coroutine that launches the balls
 * through TurretParts. A ball deals its damage first and slows the unit afterwards.
 */
#include "Main/Fight/HouseEquip/HouseEquipXueRenSkill.h"

#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"

namespace GM {

void HouseEquipXueRenQiu::OnSetHouseEquipInst(HouseEquipInst& equip) { SetDamageFactor(equip.ParamPct(0)); }

void HouseEquipXueRenQiu::OnCauseDamage(HealtherController& healtherController) {
    // The handle and the position are taken before the damage, because the base call may kill or
    // remove the unit. Afterwards the raw reference is no longer used: the handle tells whether
    // the unit is still there, and the spark falls back to the saved position when it is not.
    eng::Handle<HealtherController> unit(&healtherController);
    const eng::Vector3 at = healtherController.GetTransform().Position();
    HouseEquipSkillBulletBase::OnCauseDamage(healtherController);
    HealtherController* hit = unit.Get();
    if (hit && hit->healther && !hit->healther->IsDead && _houseEquipInst)
        hit->AddEffect(SlowKey, _houseEquipInst->ParamPct(1),
                       std::make_shared<Main::Fight::EffectReduceSpeedModifier>(SlowPct));
    Main::Fight::EffectShouJi2::Create(Spark, hit ? hit->GetTransform().Position() : at);
}

void HouseEquipXueRenSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    if (!eng::Templates::Load(BallPath))
        return TurretParts::Broken(*this, TemplatePath, std::string("no projectile \"") + BallPath + "\"");
    SetCoolDown(equip.Data().ShootSpeed);
    auto* skeleton = GetGameObject()->GetComponent<eng::SkeletonAnimation>();
    if (!skeleton || !skeleton->Valid())
        return TurretParts::Broken(*this, TemplatePath, "no skeletal animation on the turret");
    for (const char* name : Animations)
        if (!skeleton->HasAnimation(name))
            return TurretParts::Broken(*this, TemplatePath, std::string("no animation \"") + name + "\"");
    // Reached only when every check above has passed. After an early return the flag stays false
    // and the handle unset, which is what OnCoolDownTrigger tests.
    _qiuTemplate = true;
    _skeletonAnimation = eng::Handle<eng::SkeletonAnimation>(skeleton);
    if (_isLeft) GetTransform().SetLocalScale({-1, 1, 0});
    skeleton->SetAnimation(0, "daiji", true);
}

eng::Vector3 HouseEquipXueRenSkill::LaunchPoint() const {
    return GetTransform().Position() + eng::Vector3{0, ThrowHeight, 0};
}

void HouseEquipXueRenSkill::OnCoolDownTrigger() {
    eng::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton || !_qiuTemplate) return;
    HealtherPtr target = RandomTarget();
    eng::Vector3 at;
    // Returns before any animation starts, so the snowman does not play a throw with nobody to aim
    // at.
    if (!target || !TurretParts::TargetPosition(target, at)) return;
    skeleton->SetAnimation(0, "gongji", false);
    // Queued behind the attack on the same track, so the idle loop resumes when the single throw
    // ends.
    skeleton->AddAnimation(0, "daiji", true, 0);
    const eng::Vector3 m = LaunchPoint();
    const eng::Vector3 aim = FixTargetPos(at, m.Y);
    StartCoroutine(Throw(target, m, TurretParts::Direction(m, aim)));
}

// The arguments are held by value because the coroutine outlives the call that started it. The
// weak pointer lets the target's record go during the waits; lock() then yields null and the
// remaining balls fly without a lock.
eng::Routine HouseEquipXueRenSkill::Throw(std::weak_ptr<Healther> target, eng::Vector3 m, eng::Vector3 d) {
    Base::Util::AudioManager::PlayAudioEffect("雪人攻击瞬间");
    for (int i = 0; i < BallCount; ++i) {
        // No wait before the first ball, so the three leave at 0, 0.2 and 0.4 seconds.
        if (i > 0) co_await eng::WaitForSeconds{BallInterval};
        TurretParts::Launch(*this, BallPath, m, d, _colliderRadius, target.lock());
    }
}

}  // namespace GM
