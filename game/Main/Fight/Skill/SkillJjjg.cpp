/*
 * Runs the continuous laser from launch to teardown. Launch() picks a target, finds a drone and
 * creates the beam; SetTarget() then takes hold of the drone, sets the damage interval, builds the
 * refraction lines and schedules Finish(). From then on FixedUpdate() aims and stretches the line,
 * replaces a lost target through CheckTarget() and deals the main hit when it is due, while the
 * trigger callbacks register units that cross the line for continuous damage. Finish() and
 * OnDestroy() both let go of the drone and the mark, so either may come first.
 */
#include "Main/Fight/Skill/SkillJjjg.h"

#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectPctAddDamageModifier.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillJiguang.h"
#include "Main/Fight/Skill/SkillJjjgModifier.h"
#include "Main/Fight/Skill/SkillJjjgOrigin.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

HealtherController* ControllerOf(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

// Also demands a live scene object: callers go on to use Transform.Get() without another check.
bool IsAlive(const HealtherPtr& unit) { return unit && !unit->IsDead && unit->Transform.Get(); }

}  // namespace

bool SkillJjjg::Launch(float rangeMaxY) {
    BattleState* fm = BattleState::Current();
    if (!fm) return false;
    ZombieInstPtr target = fm->RandomJingYingBossMaxY(rangeMaxY);
    if (!target) target = fm->NearlyestZombieMaxY(rangeMaxY);
    if (!target) return false;
    RoleJiGuangQi* drone = BattleDrone();
    // A drone already in battle is reused; otherwise one is brought in. If neither works, the beam
    // hangs on the battle's own transform and runs without a drone.
    if (!drone)
        if (eng::GameObject* o = fm->ShowWuRenJi()) drone = o->GetComponent<RoleJiGuangQi>();
    eng::Transform* mount = drone ? drone->JiGuangParent() : nullptr;
    eng::GameObject* beam = eng::Templates::Instantiate(TemplatePath, mount ? mount : &fm->GetTransform());
    auto* jjjg = beam ? beam->GetComponent<SkillJjjg>() : nullptr;
    if (!jjjg) return false;
    jjjg->SetTarget(target, rangeMaxY);
    return true;
}

void SkillJjjg::Awake() {
    SkillBehaviour::Awake();
    const int level = _skillChooseInfo->SkillInst()->Level;
    // Strict comparisons, so the perks start at exactly 18, 22 and 31. They are read once here; a
    // later level change does not reach a running beam.
    _isUnlockLevel18 = level > 17;
    _isUnlockLevel22 = level > 21;
    _isUnlockLevel31 = level > 30;
    _lineSpriteRenderer = eng::Handle<eng::SpriteRenderer>(GetComponent<eng::SpriteRenderer>());
    _lineBoxCollider = eng::Handle<eng::BoxCollider2D>(GetComponent<eng::BoxCollider2D>());
    if (eng::Transform* spark = GetTransform().TryFind(ShouJiChild))
        _shouJi = eng::Handle<eng::GameObject>(spark->GetGameObject());
}

float SkillJjjg::LineLength() const {
    eng::SpriteRenderer* sprite = _lineSpriteRenderer.Get();
    return sprite ? sprite->Size().Y : 0.0f;
}

void SkillJjjg::SetLineLength(float y) {
    SkillJjjgZheSheInfo::SetLineLength(_lineSpriteRenderer.Get(), _lineBoxCollider.Get(), y);
}

void SkillJjjg::SetTarget(const HealtherPtr& target, float maxY) {
    _target = target;
    _maxY = maxY;
    BattleState* fm = BattleState::Current();
    RoleJiGuangQi* drone = BattleDrone();
    eng::Random& random = BattleState::CurrentRandom();
    for (auto& group : BattleState::CurrentJingShiCombines()) {
        if (!group || group->DataId != SecondBeamJingShiId || !fm) continue;
        // Matching crystals roll separately, so several can give several second beams. A
        // QualityParam of 0.3 lets draws up to 0.3 through.
        if (random.Value() > group->QualityParam()) continue;
        eng::Transform* mount = drone ? drone->JiGuangParent() : GetTransform().Parent();
        eng::GameObject* second = eng::Templates::Instantiate(SkillJjjgOrigin::TemplatePath, mount);
        auto* origin = second ? second->GetComponent<SkillJjjgOrigin>() : nullptr;
        if (!origin) continue;
        eng::Vector3 at = target && target->Transform.Get() ? target->Transform.Get()->GetTransform().LocalPosition()
                                                            : eng::Vector3{};
        HealtherPtr other = fm->NearlyestZombie(at, target.get());
        // With no other zombie to take, both beams share the same target.
        origin->SetTarget(other ? other : target, _maxY);
        _secondJjjg.emplace_back(origin);
    }
    // Raised after the loop above, so second beams get the plain reach. With maxY 8 at level 10
    // this beam holds 10, and CheckTarget() searches up to 11.
    if (_skillChooseInfo->SkillInst()->Level > 9) _maxY += 2;
    if (drone) {
        drone->SetStopMove(true);
        drone->SetCheckChildRotation(&GetTransform());
        _drone = eng::Handle<RoleJiGuangQi>(drone);
        // Records that this beam stopped the drone and must release it; ReleaseDrone() acts on
        // this flag, not on the handle.
        _holdsDrone = true;
    }
    GetTransform().SetLocalPosition({0, 0.5f, 0});
    CheckTarget();
    // The line stays at zero length until the next physics step has aimed it, so it does not flash
    // in a wrong direction.
    SetLineLength(0);
    SetDamageInterval(SkillJjjgModifier::DamageInterval(*_skill));
    if (const int k = _skillChooseInfo->ChooseNum(15003); k > 0) {
        const int n = RoundHalfEven(static_cast<double>(_skillChooseInfo->EffectValue(15003, static_cast<float>(k))));
        // Reads _target instead of the parameter, because CheckTarget() may have replaced a target
        // that died in between.
        if (HealtherPtr held = _target.lock()) SkillJjjgZheSheInfo::CreateLines(GetTransform(), *held, n, _zheSheInfos);
        // The routine is given the addresses of these two members, so it sees later target
        // changes; they must stay in place while it runs.
        StartCoroutine(SkillJjjgZheSheInfo::UpdateZheSheShow(&_zheSheInfos, &_target));
    }
    Invoke("Finish", _skillChooseInfo->Duration(), [this] { Finish(); });
}

// Moves the damage-taken mark to target, which must not be null. The former holder loses it first;
// when the target is unchanged the effect is just added again under the same key.
void SkillJjjg::SetTargetMark(const HealtherPtr& target) {
    // The mark belongs to the held target alone: it moves with the beam.
    if (HealtherPtr old = _markedTarget.lock(); old && old != target)
        if (HealtherController* unit = ControllerOf(*old)) unit->RemoveEffect(MarkKey);
    _markedTarget = target;
    if (HealtherController* unit = ControllerOf(*target))
        unit->AddEffect(MarkKey, 0,
                        std::make_shared<EffectPctAddDamageModifier>(_skillChooseInfo->EffectValue(15007, 0.1f)));
}

// Keeps a living target and otherwise takes the nearest zombie within reach, then brings flash,
// mark, line and spark into line with the result. _target may be empty afterwards, so callers lock
// it again.
void SkillJjjg::CheckTarget() {
    HealtherPtr target = _target.lock();
    if (!IsAlive(target)) {
        BattleState* fm = BattleState::Current();
        target = fm ? fm->NearlyestZombieMaxY(_maxY + 1) : nullptr;
        _target = target;
    }
    RoleJiGuangQi* drone = _drone.Get();
    if (target) {
        if (drone) drone->AddKaiHuoEffect();
        if (_skillChooseInfo->isChoose(15007)) SetTargetMark(target);
    } else {
        if (drone) drone->RemoveKaiHuoEffect();
        SetLineLength(0);
    }
    if (eng::GameObject* spark = _shouJi.Get()) spark->SetActive(target != nullptr);
}

void SkillJjjg::FixedUpdate() {
    // Finish() may have run while the object still gets a physics step; without this the ended
    // beam could hit again or retake a target.
    if (_isFinished) return;
    SkillBehaviour::FixedUpdate();
    HealtherPtr target = _target.lock();
    if (!IsAlive(target)) {
        // Collapsed before the search, so the line does not keep pointing at the place of the lost
        // target.
        SetLineLength(0);
        CheckTarget();
        target = _target.lock();
        if (!target) {
            // The refraction lines are told too that there is no target to start from.
            SkillJjjgZheSheInfo::UpdateZheShePos(_zheSheInfos, nullptr);
            return;
        }
    }
    eng::Transform& t = GetTransform();
    const eng::Vector3 at = target->Transform.Get()->GetTransform().LocalPosition();
    t.SetRotation(RotationZ(at));
    const eng::Vector3 from = t.Position(), to = target->Transform.Get()->GetTransform().Position();
    // Distance in the plane, z ignored: a target 3 across and 4 up gives a line of length 5. It
    // needs the world positions of both ends.
    SetLineLength(std::sqrt((to.X - from.X) * (to.X - from.X) + (to.Y - from.Y) * (to.Y - from.Y)));
    if (eng::GameObject* spark = _shouJi.Get()) spark->GetTransform().SetPosition(to);
    if (HealtherController* unit = ControllerOf(*target); unit && IsDamageDue(*this, *unit)) {
        // Saved before the hit, so the interval counts from this step whatever the hit does to the
        // unit.
        SaveDamageTime(*unit);
        CauseDamageMain(*unit);
    }
    SkillJjjgZheSheInfo::UpdateZheShePos(_zheSheInfos, target.get());
}

// Asks for the current target at each call, so a unit the beam has left counts again as one that
// merely crosses it. Without a target nobody is skipped.
bool SkillJjjg::IsContinueDamageSkipped(const HealtherController& unit) const {
    HealtherPtr target = _target.lock();
    return target && unit.healther == target;
}

void SkillJjjg::CauseDamageMain(HealtherController& zombie) {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->RoleHealtherInst || !zombie.healther) return;
    DamageContext hit = fm->RoleHealtherInst->SkillDamage(*_skill);
    // Goes into the hit before Damage() uses it; as the sole percentage it turns 100 into 300.
    if (_skillChooseInfo->isChoose(15002)) hit.Damage.AddModifier(ModifierType::PctAdd, 200);
    if (_skillChooseInfo->isChoose(15005)) SkillCdj::Trigger(zombie.healther);
    if (_skillChooseInfo->isChoose(15006))
        EffectExplosion::Create(zombie.GetTransform().LocalPosition(), 15006, "电爆炸", "爆炸通用音效1");
    // The effects above run before the main damage, so the target may already be dead here; a dead
    // one gets neither the effect nor the push.
    if (_isUnlockLevel18 && !zombie.healther->IsDead)
        zombie.AddEffect(std::to_string(Id) + "yr", 2, std::make_shared<EffectYinRanModifier>(0.01f));
    if (_isUnlockLevel22 && !zombie.healther->IsDead) zombie.Defeat({0, 1, 0}, 0.5f, 0.5f);
    Damage(zombie, hit);
}

void SkillJjjg::ReleaseDrone() {
    if (!_holdsDrone) return;
    // Cleared first, so the second call, from OnDestroy() after Finish(), does nothing and cannot
    // release a drone that another beam has since stopped.
    _holdsDrone = false;
    RoleJiGuangQi* drone = _drone.Get();
    if (!drone) return;
    drone->SetStopMove(false);
    drone->RemoveCheckChildRotation(&GetTransform());
    // The muzzle flash stays while another continuous beam still fires.
    if (!drone->CheckChildRotation()) drone->RemoveKaiHuoEffect();
}

void SkillJjjg::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    ReleaseDrone();
    if (HealtherPtr target = _target.lock(); IsAlive(target))
        if (HealtherController* unit = ControllerOf(*target)) unit->RemoveEffect(MarkKey);
    // Leaves OnDestroy() no mark to take off a second time.
    _markedTarget.reset();
    if (_isUnlockLevel31)
        if (RoleJiGuangQi* drone = _drone.Get())
            if (eng::GameObject* pulse =
                    eng::Templates::Instantiate(SkillJiguang::TemplatePath, &drone->GetTransform()))
                pulse->GetTransform().SetRotation(GetTransform().Rotation());
    // Second beams schedule no end of their own; they last as long as this one.
    for (auto& second : _secondJjjg)
        if (SkillJjjgOrigin* origin = second.Get()) eng::Object::Destroy(origin->GetGameObject());
    eng::Object::Destroy(GetGameObject());
}

void SkillJjjg::OnDestroy() {
    // Ended with the battle or its owner: nothing it holds stays behind.
    ReleaseDrone();
    if (HealtherPtr marked = _markedTarget.lock())
        if (HealtherController* unit = ControllerOf(*marked)) unit->RemoveEffect(MarkKey);
    SkillBehaviour::OnDestroy();
}

void SkillJjjg::OnTriggerEnter2D(eng::Collider2D& other) {
    // Colliders that belong to no unit are ignored. The exit callback is the counterpart that
    // takes the unit off again.
    if (HealtherController* unit = HealtherControllerOf(other)) AddContinueDamageHealther(*unit);
}

void SkillJjjg::OnTriggerExit2D(eng::Collider2D& other) {
    if (HealtherController* unit = HealtherControllerOf(other)) RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
