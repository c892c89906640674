/*
 * Runs a mercenary that throws one blade per basic attack and sends two waves of slashes on a
 * repeating timer. The timer set up in Start calls TriggerSkill2, which waits for the key frame of
 * the attack animation before Skill2 starts the waves. Each wave picks its own targets, and each
 * target gets its own short random delay. The two shot classes at the end deal the damage.
 */
#include "Main/Fight/YongBing/YongBing9Attack.h"

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

namespace {
constexpr const char* SwingSound = "疾风战士普攻和技能音效";
constexpr const char* HitSound = "疾风战士普攻和技能命中敌人瞬间";
}  // namespace

void YongBing9Attack::Start() {
    YongBingAttack::Start();
    RepeatSkill2(0);
}

void YongBing9Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect(SwingSound, true);
    if (auto* blade = MakeShot<YongBing9Skill1>(GetTransform().Position())) blade->SetTarget(target, Range());
}

int YongBing9Attack::TargetNum() const {
    const cfg::CfgYongBing* row = Row();
    if (!row) return 0;
    // Half-even rounding takes 2.5 to 2 and 3.5 to 4; with skills 3 and 5 a parameter of 2.5 gives
    // 2 + 3 + 3 = 8.
    return RoundHalfEven(static_cast<double>(row->Skill2Param1)) + (Skill(3) ? 3 : 0) + (Skill(5) ? 3 : 0);
}

void YongBing9Attack::TriggerSkill2() {
    if (IsStopped()) return;
    // The count is fixed here, but the zombies are chosen only when a wave runs.
    const int targetNum = TargetNum();
    RequestAttackKeyFrame([this, targetNum] { Skill2(targetNum); });
}

void YongBing9Attack::Skill2(int targetNum) {
    Wave(targetNum);
    Invoke("Skill2", WaveInterval, [this, targetNum] { Wave(targetNum); });
}

void YongBing9Attack::Wave(int targetNum) {
    for (const auto& zombie : ChooseTargets(targetNum)) Skill2Target(AttackTarget(zombie));
}

void YongBing9Attack::Skill2Target(const AttackTarget& attackTarget) {
    // Slashes of the second wave therefore appear 0.6 to 0.8 s after the key frame.
    const float delay = BattleState::CurrentRandom().Range(MinDelay, MaxDelay);
    Invoke("Skill2Target", delay, [this, attackTarget] {
        if (auto* slash = MakeShot<YongBing9Skill2>(attackTarget.Position)) slash->SetTarget(attackTarget, Range());
    });
}

// ---- Blade ----

void YongBing9Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    unit.Damage(damageContext);
    Base::Util::AudioManager::PlayAudioEffect(HitSound, true);
}

// ---- Slash ----

void YongBing9Skill2::OnSetTarget(const AttackTarget&, float) {
    const eng::Vector3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({s.X * 2, s.Y * 2, s.Z});
    eng::GameObject::Destroy(GetGameObject(), LifeTime);
}

void YongBing9Skill2::OnCauseDamage(HealtherController& unit) {
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    Base::Util::AudioManager::PlayAudioEffect(HitSound, true);
    DamageContext hit = Damage(row->Skill2Param2);
    if (Skill(4)) hit.Damage.AddModifier(ModifierType::PctAdd, 30);
    // The roll is made only with skill 6 and a negative effect; the whole numbers 0 to 40 pass,
    // which is 41 of 100.
    if (Skill(6) && unit.HasNegativeEffect() && BattleState::CurrentRandom().Range(0, 100) <= DirectKillChance) {
        hit.SetDirectKill();
        eng::Log::Info("风影战士直接斩杀:" + (unit.healther ? unit.healther->Id : std::string()));
    }
    unit.Damage(hit);
}

}  // namespace Main::Fight
