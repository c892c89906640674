/*
 * Fires a volley of tracking bullets shared out over random targets. OnCheckAttack picks the
 * targets, OnVolley turns the unit and its arm and takes snapshots, and the bullets are made
 * later, at the attack key frame, from the muzzle position stored then. Each bullet deals its own
 * hit, shows a burst and may ignite the unit it struck.
 */
#include "Main/Fight/YongBing/YongBing3Attack.h"

#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {
// Only shows an effect; the bullet's damage is dealt separately in OnCauseDamage.
void SmallBurst(const eng::Vector3& at) {
    if (EffectExplosion* effect = EffectExplosion::CreateEx(at, "EffectExplosion", "")) effect->Show(0.5f);
}
}  // namespace

int YongBing3Attack::BulletNum() const {
    if (!_yongBingHealther) return 5;
    // The unlock flags add up as 0 or 1, so the count is 5, 7, 9 or 11.
    return 5 + 2 * (_yongBingHealther->IsSkill3Unlock + _yongBingHealther->IsSkill5Unlock +
                    _yongBingHealther->IsSkill6Unlock);
}

void YongBing3Attack::OnCheckAttack() { AttackAll(RandomTargets(BulletNum())); }

void YongBing3Attack::OnVolley(const std::vector<HealtherPtr>& targets) {
    HealtherController* controller = Controller();
    if (!controller || targets.empty() || !targets.front()) return;
    eng::GameObject* first = targets.front()->Transform.Get();
    if (!first) return;
    const eng::Vector3 firstPos = first->GetTransform().Position();
    // The facing is set before the arm is aimed, so the muzzle point belongs to the final pose.
    if (firstPos.X < GetTransform().Position().X) controller->SetRotate(RotatePriority::Attack, true);
    const eng::Vector3 muzzle = RotateShou(firstPos);
    std::vector<AttackTarget> snapshots;
    for (const auto& t : targets) snapshots.emplace_back(t);
    const int count = BulletNum();
    // Everything is captured by value, as the targets may be dead when the key frame comes.
    RequestAttackKeyFrame([this, muzzle, snapshots, count] {
        Base::Util::AudioManager::PlayAudioEffect("枪械技能华丽谢幕", true);
        for (int i = 0; i < count; ++i) {
            eng::GameObject* object = CreateRemote(muzzle);
            // A failed creation ends the rest of the volley, not just this bullet.
            if (!object) return;
            auto* bullet = object->AddComponent<YongBing3Skill1>();
            bullet->SetFrom(_yongBingHealther);
            // Fewer targets than bullets are used in turn: with 3 targets, bullets 0 to 4 go to 0,
            // 1, 2, 0, 1. The early return above rules out an empty list.
            bullet->SetTrackMove(snapshots[static_cast<size_t>(i) % snapshots.size()], true);
        }
    });
}

// ---- Bullet ----

void YongBing3Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    eng::Handle<HealtherController> held(&unit);
    // Read before the damage, which may destroy the unit; the burst still needs the place.
    const eng::Vector3 at = unit.GetTransform().Position();
    unit.Damage(damageContext);
    SmallBurst(at);
    HealtherController* alive = held.Get();
    if (!alive || !_yongBingHealther || !_yongBingHealther->IsSkill2Unlock) return;
    if (!alive->healther || alive->healther->IsDead) return;
    const cfg::CfgYongBing& row = _yongBingHealther->Inst.Data();
    // With P1 = 3 the ignition lasts 3 s, or 8 s with skill 4.
    const float seconds = row.Skill2Param1 + (_yongBingHealther->IsSkill4Unlock ? 5.0f : 0.0f);
    alive->AddEffect("ybs3", seconds, std::make_shared<EffectYinRanModifier>(row.Skill2Param0, 0));
}

void YongBing3Skill1::OnMoveFinish() {
    // Comes before the base call, which may end the bullet.
    SmallBurst(GetTransform().Position());
    YongBingSkill::OnMoveFinish();
}

}  // namespace Main::Fight
