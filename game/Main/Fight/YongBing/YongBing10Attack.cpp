/*
 * Drives a mercenary that throws piercing blades and ice waves. Start loads the wave template and
 * sets up the timers for the skills the unit has. A basic attack makes its blade directly, while
 * both wave skills pass through IceWaves, which makes the shots at the attack's key frame. Each
 * shot turns itself in OnSetTarget before the base class takes over, and the wave replaces the
 * damage step with its own.
 */
#include "Main/Fight/YongBing/YongBing10Attack.h"

#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {
constexpr const char* SwingSound = "疾风战士普攻和技能音效";

// Straight on, its up axis towards the target, passing through every unit.
void TurnedAndPiercing(YongBingSkill& shot, const AttackTarget& target) {
    shot.SetPunture(-1);
    shot.GetTransform().SetRotation(GM::MyUtil::RotationUpPic(target.Position, shot.GetTransform().Position()));
}
}  // namespace

void YongBing10Attack::Awake() {
    YongBingAttack::Awake();
    // InvokeRepeating in Start finds the method by this name, so the two strings must match.
    Bind("TriggerSkill4", [this] { TriggerSkill4(); });
}

void YongBing10Attack::Start() {
    YongBingAttack::Start();
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    if (Skill(2)) {
        _skill2Template = LoadSkillTemplate(WaveTemplate);
        RepeatSkill2(0);
    }
    if (Skill(4)) InvokeRepeating("TriggerSkill4", Skill4Interval, Skill4Interval);
}

void YongBing10Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect(SwingSound, true);
    if (auto* blade = MakeShot<YongBing10Skill1>(GetTransform().Position())) blade->SetTarget(target, Range());
}

void YongBing10Attack::TriggerSkill2() {
    if (IsStopped()) return;
    HealtherPtr target = ChooseTarget();
    if (!target) return;
    IceWaves({AttackTarget(target)});
}

// Has no IsStopped test, unlike TriggerSkill2, which is what lets these waves come during a stun.
// ChooseTargets may find fewer than two, and then fewer waves fly.
void YongBing10Attack::TriggerSkill4() {
    std::vector<AttackTarget> snapshots;
    for (const auto& target : ChooseTargets(2)) snapshots.emplace_back(target);
    if (!snapshots.empty()) IceWaves(std::move(snapshots));
}

void YongBing10Attack::IceWaves(std::vector<AttackTarget> targets) {
    Base::Util::AudioManager::PlayAudioEffect(SwingSound, true);
    // A unit with skill 4 but not skill 2 gets here without a template, as Start loads it only for
    // skill 2.
    if (!_skill2Template) _skill2Template = LoadSkillTemplate(WaveTemplate);
    // The lambda owns the list, because this call has returned by the time a later key frame runs
    // it.
    RequestAttackKeyFrame([this, targets = std::move(targets)] {
        for (const AttackTarget& target : targets) {
            auto* wave = MakeShot<YongBing10Skill2>(_skill2Template, GetTransform().Position());
            if (!wave) return;
            wave->SetTarget(target, WaveRange);
        }
    });
}

// ---- Blade ----

void YongBing10Skill1::OnSetTarget(const AttackTarget& target, float range) {
    TurnedAndPiercing(*this, target);
    YongBingSkill::OnSetTarget(target, range);
}

// ---- Ice wave ----

void YongBing10Skill2::OnSetTarget(const AttackTarget& target, float range) {
    TurnedAndPiercing(*this, target);
    YongBingSkill::OnSetTarget(target, range);
}

void YongBing10Skill2::OnCauseDamage(HealtherController& unit) {
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    Base::Util::AudioManager::PlayAudioEffect("疾风战士普攻和技能命中敌人瞬间", true);
    DamageContext hit = Damage(row->Skill2Param1);
    hit.DamageType = DamageTypeEnum::Bing;
    // Skill 3 adds 25 percent, so 200 becomes 250; it has to be in place before the hit is dealt.
    if (Skill(3)) hit.Damage.AddModifier(ModifierType::PctAdd, 25);
    // The hit can kill the unit and the knock-back may end it too, so it is held by handle and
    // checked again before each further step.
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(hit);
    if (!IsAlive(held)) return;
    held.Get()->DefeatForce({0, 1, 0}, 0.4f, 0.5f, false);
    // Skill 6 only lengthens the freeze, from 2 to 4; without skill 5 it has no effect here.
    if (Skill(5) && IsAlive(held))
        held.Get()->AddEffect("ybs10", Skill(6) ? 4.0f : 2.0f, std::make_shared<EffectFrozeModifier>());
}

}  // namespace Main::Fight
