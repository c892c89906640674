/*
 * Fires bullets from a turning arm and, as skill 2, throws bombs that release cluster bullets
 * where their flight ends. TriggerSkill2 sends a bomb to each chosen target, the bomb's
 * OnMoveFinish picks new random zombies, and YongBing7Skill3 carries the hit to them. The
 * mercenary's healther is handed on from bomb to cluster bullet, so the damage keeps its source.
 */
#include "Main/Fight/YongBing/YongBing7Attack.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
void Spark(const eng::Vector3& at) { EffectShouJi2::Create(YongBing7Attack::SparkTemplate, at); }

// A missing unit or one whose object is gone gives the world origin, so the caller still has a
// point to aim at.
eng::Vector3 PositionOf(const HealtherPtr& unit) {
    eng::GameObject* object = unit ? unit->Transform.Get() : nullptr;
    return object ? object->GetTransform().Position() : eng::Vector3{};
}
}  // namespace

void YongBing7Attack::Start() {
    YongBingRotateBoneAttack::Start();
    RepeatSkill2(0);
}

void YongBing7Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect("weapon3", true);
    const eng::Vector3 muzzle = RotateShou(target.Position);
    if (auto* bullet = MakeShot<YongBing7Skill1>(muzzle)) bullet->SetTarget(target, Range());
}

void YongBing7Attack::TriggerSkill2() {
    if (IsStopped()) return;
    const std::vector<HealtherPtr> targets = ChooseTargets(Skill(3) ? 3 : 2);
    if (targets.empty()) return;
    auto tpl = LoadSkillTemplate(BombTemplate);
    Base::Util::AudioManager::PlayAudioEffect("灼烧弹瞬间", true);
    // The arm turns once, towards the first target, and the whole volley leaves from that one
    // muzzle position.
    const eng::Vector3 muzzle = RotateShou(PositionOf(targets.front()));
    const eng::Vector3 self = GetTransform().Position();
    for (const auto& target : targets) {
        auto* bomb = MakeShot<YongBing7Skill2>(tpl, muzzle);
        if (!bomb) return;
        const AttackTarget snapshot(target);
        // The range is the distance from the mercenary to the target, not its attack range, so the
        // bomb's flight ends near the target and bursts there. From (0, 0) to (3, 4) it is 5.
        bomb->SetTarget(snapshot, eng::Vector3::Distance(self, snapshot.Position));
    }
}

// ---- Bullet ----

void YongBing7Skill1::OnSetTarget(const AttackTarget& target, float range) {
    GetTransform().SetRotation(GM::MyUtil::RotationUpPic(target.Position, GetTransform().Position()));
    YongBingSkill::OnSetTarget(target, range);
}

void YongBing7Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    // Read before the damage, which may destroy the unit; the spark needs the place afterwards.
    const eng::Vector3 at = unit.GetTransform().Position();
    unit.Damage(damageContext);
    Spark(at);
}

// ---- Bomb ----

void YongBing7Skill2::Start() {
    YongBingSkill::Start();
    if (!_bulletTemplate) _bulletTemplate = YongBingAttack::LoadSkillTemplate(BulletTemplate);
}

void YongBing7Skill2::OnSetTarget(const AttackTarget& target, float range) {
    Spin(0.2f);
    YongBingSkill::OnSetTarget(target, range);
}

void YongBing7Skill2::OnMoveFinish() {
    const eng::Vector3 at = GetTransform().Position();
    if (EffectExplosion* effect = EffectExplosion::CreateEx(at, "Skill/SkillBb_explosion", "")) effect->Show(1);
    // Placed before the checks below, so the bomb disappears even without a battle or a row. Its
    // members are still used further down, so the code counts on the object staying usable until
    // this method returns.
    eng::GameObject::Destroy(GetGameObject());
    BattleState* fm = BattleState::Current();
    const cfg::CfgYongBing* row = Row();
    if (!fm || !row) return;
    // Loads the template here if the flight ended before Start had run.
    if (!_bulletTemplate) _bulletTemplate = YongBingAttack::LoadSkillTemplate(BulletTemplate);
    // The count is rounded half to even, so 4.5 asks for 4 zombies and 5.5 for 6.
    for (const auto& zombie : fm->RandomZombies(RoundHalfEven(static_cast<double>(row->Skill2Param1)))) {
        auto* bullet = YongBingAttack::Shoot<YongBing7Skill3>(_bulletTemplate, at, _yongBingHealther);
        if (!bullet) return;
        bullet->SetTarget(AttackTarget(zombie), ClusterRange);
    }
}

// ---- Cluster bullet ----

void YongBing7Skill3::OnSetTarget(const AttackTarget& target, float range) {
    // Once: a rebound starts a new flight through here.
    if (!_countsSet) {
        // Without this flag a rebound would set _bounce back to 1 on its new flight and the bullet
        // could rebound again and again.
        _countsSet = true;
        if (Skill(5)) _punture = 3;
        if (Skill(6)) _bounce = 1;
    }
    GetTransform().SetRotation(GM::MyUtil::RotationUpPic(target.Position, GetTransform().Position()));
    YongBingSkill::OnSetTarget(target, range);
}

void YongBing7Skill3::OnCauseDamage(HealtherController& unit) {
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    const eng::Vector3 at = unit.GetTransform().Position();
    eng::Handle<HealtherController> held(&unit);
    DamageContext hit = Damage(row->Skill2Param2);
    unit.Damage(hit);
    // The roll is made only with skill 4, and the whole numbers 0 to 50 pass. Survival is checked
    // last, through the handle, because the damage may have destroyed the unit.
    if (Skill(4) && BattleState::CurrentRandom().Range(0, 100) <= 50 && IsAlive(held))
        held.Get()->AddEffect("ybs7", 2, std::make_shared<EffectMaBiModifier>());
    Spark(at);
}

}  // namespace Main::Fight
