/*
 * Runs the hammer throw and a leap cycle that keeps itself going through named timers.
 * TriggerSkill2 stops normal attacks and tweens the unit to the wall, Arrive leaves a whirlwind
 * there and parks the unit far off the map, and Skill2Finish brings it back and arms the next
 * leap. _leavePos carries the old position across those steps. The whirlwind runs on its own
 * timers, but its life comes from the same AwayTimeOf as the unit's absence, so the two end at
 * about the same moment.
 */
#include "Main/Fight/YongBing/YongBing12Attack.h"

#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr const char* HitSound = "拳击音效";
constexpr eng::Vector3 Up{0, 1, 0};

// Used by both the unit and the whirlwind, so a change here moves both ends together. With P2 = 5
// the result is 5 s, or 8 s with skill 4; without a record it is 0.
float AwayTimeOf(const YongBingHealtherPtr& record) {
    if (!record) return 0;
    return record->Inst.Data().Skill2Param2 + (record->IsSkill4Unlock ? 3.0f : 0.0f);
}
}  // namespace

void YongBing12Attack::Awake() {
    YongBingAttack::Awake();
    // Arrive invokes Skill2Finish by this name, so the string here and the one there must stay the
    // same.
    Bind("Skill2Finish", [this] { Skill2Finish(); });
}

void YongBing12Attack::Start() {
    YongBingAttack::Start();
    if (const cfg::CfgYongBing* row = Row(); row && Skill(2)) Invoke("TriggerSkill2", row->Skill2Param0);
}

float YongBing12Attack::AwayTime() const { return AwayTimeOf(_yongBingHealther); }

void YongBing12Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect("油桶佣兵扔油桶瞬间", true);
    if (auto* hammer = MakeShot<YongBing12Skill1>(GetTransform().Position())) hammer->SetTarget(target, Range());
}

void YongBing12Attack::TriggerSkill2() {
    const cfg::CfgYongBing* row = Row();
    HealtherController* controller = Controller();
    if (!row || !controller) return;
    // Something else may be holding the unit's attack; the leap is then put off by a full P0, not
    // dropped.
    if (controller->IsStopAttack()) {
        Invoke("TriggerSkill2", row->Skill2Param0);
        return;
    }
    controller->SetStopAttack(StopKey, true);
    controller->PlayTempAnim(LeapAnim);
    // Must be saved before the tween starts, because both the leap and the parking overwrite the
    // position.
    _leavePos = GetTransform().Position();
    // The leap outlasts this call, so the callback goes through a handle and does nothing if the
    // unit has gone by then.
    eng::Handle<YongBing12Attack> self(this);
    eng::Tweens::Move(GetGameObject(), {0, static_cast<float>(FightManager::ZombieMoveTargetY) + 2, 0}, LeapTime)
        ->SetLink(GetGameObject())
        ->OnComplete([self] {
            if (YongBing12Attack* a = self.Get(); a && !a->IsDestroying()) a->Arrive();
        });
}

void YongBing12Attack::Arrive() {
    // The whirlwind takes the unit's current position, so it has to be made before the unit is
    // parked.
    MakeShot<YongBing12Skill2>(LoadSkillTemplate(WhirlwindTemplate), GetTransform().Position());
    // The unit is only moved, not destroyed or switched off, so that its own timer can still bring
    // it back.
    GetTransform().SetPosition({ParkX, ParkY, 0});
    Invoke("Skill2Finish", AwayTime());
}

void YongBing12Attack::Skill2Finish() {
    HealtherController* controller = Controller();
    if (!controller) return;
    if (eng::SkeletonAnimation* skin = controller->Skin(); skin && skin->HasAnimation(idleAnimName))
        skin->SetAnimation(0, idleAnimName, true);
    // The hammer starts from the unit's position, so the unit is put back before its attack is
    // released.
    GetTransform().SetPosition(_leavePos);
    controller->SetStopAttack(StopKey, false);
    // P0 counts from the return, not from the last leap. With P0 = 10 and P2 = 5, leaps start 0.5
    // + 5 + 10 = 15.5 s apart.
    if (const cfg::CfgYongBing* row = Row()) Invoke("TriggerSkill2", row->Skill2Param0);
}

// ---- Hammer ----

void YongBing12Skill1::OnSetTarget(const AttackTarget& target, float range) {
    YongBingSkill::OnSetTarget(target, range);
    Spin(0.3f);
}

void YongBing12Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    Base::Util::AudioManager::PlayAudioEffect(HitSound, true);
    // The damage may kill the unit, so the knock-back reaches it through a handle that is checked
    // again afterwards.
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(damageContext);
    if (IsAlive(held)) held.Get()->Defeat(Up, 0.2f, 0.5f);
}

// ---- Whirlwind ----

void YongBing12Skill2::Awake() {
    YongBingSkill::Awake();
    SetDamageInterval(1);
}

void YongBing12Skill2::Start() {
    YongBingSkill::Start();
    InvokeRepeating("MoveToZombie", 0, 1, [this] { MoveToZombie(); });
    eng::GameObject::Destroy(GetGameObject(), AwayTimeOf(_yongBingHealther));
}

void YongBing12Skill2::MoveToZombie() {
    BattleState* fm = BattleState::Current();
    // With no zombie on the map this tick does nothing, and the next one a second later tries
    // again.
    ZombieInstPtr zombie = fm && !Gone() ? fm->RandomZombie() : nullptr;
    eng::GameObject* object = zombie ? zombie->Transform.Get() : nullptr;
    if (!object) return;
    const eng::Vector3 to = object->GetTransform().Position();
    // The time grows with the distance to keep the speed at 6: a zombie 3 units away is reached in
    // 0.5 s. The spot is read once, so a walking zombie is not followed.
    const float seconds = eng::Vector3::Distance(GetTransform().Position(), to) / MoveSpeedPerSecond;
    eng::Tweens::Move(GetGameObject(), to, seconds)->SetLink(GetGameObject());
}

void YongBing12Skill2::OnCauseDamage(HealtherController& unit) {
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    Base::Util::AudioManager::PlayAudioEffect(HitSound, true);
    DamageContext hit = Damage(row->Skill2Param1);
    if (Skill(5)) hit.Damage.AddModifier(ModifierType::PctAdd, 30);
    hit.IsGround = true;
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(hit);
    if (!IsAlive(held)) return;
    held.Get()->Defeat(Up, 0.1f, 0.5f);
    // Range leaves out its upper end for whole numbers, so 0 to 50 are 51 of 100 outcomes. The
    // roll is drawn only with skill 3, and life is checked again because Defeat has run since the
    // last check.
    if (Skill(3) && BattleState::CurrentRandom().Range(0, 100) <= 50 && IsAlive(held))
        held.Get()->AddEffect("ybs12", Skill(6) ? 4.0f : 2.0f, std::make_shared<EffectFrozeModifier>());
}

}  // namespace Main::Fight
