/*
 * Drives the second beam that a crystal splits off the continuous laser. SetTarget() prepares it,
 * then FixedUpdate() aims, stretches and hits in the same way as the main beam, but without
 * holding a drone or scheduling an end: the main beam destroys it in its Finish(). A lost target
 * is replaced by the zombie nearest to where that target last stood.
 */
#include "Main/Fight/Skill/SkillJjjgOrigin.h"

#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillJjjgModifier.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {

// This beam has a row of its own, yet takes its damage interval and damage factor from the main
// skill's row.
const cfg::CfgSkill& MainRow() { return Base::Util::TablesUtil::Tables().TbSkill().Get(SkillJjjgModifier::SkillId); }

bool IsAlive(const HealtherPtr& unit) { return unit && !unit->IsDead && unit->Transform.Get(); }

}  // namespace

void SkillJjjgOrigin::Awake() {
    SkillBehaviour::Awake();
    _lineSpriteRenderer = eng::Handle<eng::SpriteRenderer>(GetComponent<eng::SpriteRenderer>());
    _lineBoxCollider = eng::Handle<eng::BoxCollider2D>(GetComponent<eng::BoxCollider2D>());
    if (eng::Transform* spark = GetTransform().TryFind(SkillJjjgZheSheInfo::ShouJiChild))
        _shouJi = eng::Handle<eng::GameObject>(spark->GetGameObject());
}

float SkillJjjgOrigin::LineLength() const {
    eng::SpriteRenderer* sprite = _lineSpriteRenderer.Get();
    return sprite ? sprite->Size().Y : 0.0f;
}

void SkillJjjgOrigin::SetLineLength(float y) {
    SkillJjjgZheSheInfo::SetLineLength(_lineSpriteRenderer.Get(), _lineBoxCollider.Get(), y);
}

void SkillJjjgOrigin::SetTarget(const HealtherPtr& target, float maxY) {
    _maxY = maxY;
    _target = target;
    // Set before CheckTarget(), which searches from this spot if the target is lost. A target
    // already dead leaves the spot as it was.
    if (IsAlive(target)) _targetPos = target->Transform.Get()->GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({0, 0.5f, 0});
    CheckTarget();
    SetLineLength(0);
    SetDamageInterval(SkillJjjgModifier::DamageInterval(MainRow()));
    if (const int k = _skillChooseInfo->ChooseNum(15003); k > 0) {
        const int n = RoundHalfEven(static_cast<double>(_skillChooseInfo->EffectValue(15003, static_cast<float>(k))));
        // CheckTarget() may have found another target or none, so the held one is locked afresh;
        // without one no lines are created, though the routine below still starts.
        if (HealtherPtr held = _target.lock()) SkillJjjgZheSheInfo::CreateLines(GetTransform(), *held, n, _zheSheInfos);
        StartCoroutine(SkillJjjgZheSheInfo::UpdateZheSheShow(&_zheSheInfos, &_target));
    }
}

void SkillJjjgOrigin::CheckTarget() {
    HealtherPtr target = _target.lock();
    if (!IsAlive(target)) {
        BattleState* fm = BattleState::Current();
        // No unit is excluded and no reach applies: the search goes out from the last known spot,
        // so the beam jumps to a neighbour of the zombie it lost.
        target = fm ? fm->NearlyestZombie(_targetPos, nullptr) : nullptr;
        _target = target;
    }
    if (!target) SetLineLength(0);
    if (eng::GameObject* spark = _shouJi.Get()) spark->SetActive(target != nullptr);
}

void SkillJjjgOrigin::FixedUpdate() {
    SkillBehaviour::FixedUpdate();
    HealtherPtr target = _target.lock();
    if (!IsAlive(target)) {
        SetLineLength(0);
        CheckTarget();
        // CheckTarget() reports through _target, hence the second lock; still empty means the step
        // ends with the line at zero length.
        target = _target.lock();
        if (!target) {
            SkillJjjgZheSheInfo::UpdateZheShePos(_zheSheInfos, nullptr);
            return;
        }
    }
    eng::Transform& t = GetTransform();
    // Refreshed while the target lives, so that after its death the last spot is left for the
    // search in CheckTarget().
    _targetPos = target->Transform.Get()->GetTransform().LocalPosition();
    t.SetRotation(RotationZ(_targetPos));
    const eng::Vector3 from = t.Position(), to = target->Transform.Get()->GetTransform().Position();
    SetLineLength(std::sqrt((to.X - from.X) * (to.X - from.X) + (to.Y - from.Y) * (to.Y - from.Y)));
    if (eng::GameObject* spark = _shouJi.Get()) spark->GetTransform().SetPosition(to);
    if (HealtherController* unit = target->Transform.Get()->GetComponent<HealtherController>();
        unit && IsDamageDue(*this, *unit)) {
        // Saved before the hit, so the next one is due a full interval from this step.
        SaveDamageTime(*unit);
        OnCauseDamage(*unit);
    }
    SkillJjjgZheSheInfo::UpdateZheShePos(_zheSheInfos, target.get());
}

void SkillJjjgOrigin::OnCauseDamage(HealtherController& healtherController) {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->RoleHealtherInst) return;
    // The hit is built from this beam's own row but scaled by the main row's factor, so what
    // strengthens the main row's factor carries over. The main beam's extras, such as the 15002
    // bonus, are not applied here.
    DamageContext hit = fm->RoleHealtherInst->SkillDamage(*_skill, fm->RoleHealtherInst->SkillDamageFactor(MainRow()));
    Damage(healtherController, hit);
}

void SkillJjjgOrigin::OnTriggerEnter2D(eng::Collider2D& other) {
    if (HealtherController* unit = HealtherControllerOf(other)) AddContinueDamageHealther(*unit);
}

void SkillJjjgOrigin::OnTriggerExit2D(eng::Collider2D& other) {
    if (HealtherController* unit = HealtherControllerOf(other)) RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
