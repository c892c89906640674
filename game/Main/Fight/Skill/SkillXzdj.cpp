/*
 * Drives a spinning blade that runs across the field and damages the units inside its collider at
 * an interval. Contact with anything that is not such a unit sends it on a new random run. Timers
 * set in Start end this phase: Finish destroys the blade or, with 13007, turns it into a big one
 * that sweeps the screen once, or there and back with 13008. _isBig separates the two phases and
 * switches off runs, small blades and a second Finish, and _tweenerDestoryKill holds the current
 * movement, which is killed before a new phase begins.
 */
#include "Main/Fight/Skill/SkillXzdj.h"

#include <algorithm>
#include <memory>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillXzdjEffectModifiers.h"
#include "Main/Fight/Skill/SkillXzdjRen.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
eng::Vector3 UnitDir(eng::Vector2 v) { return v.Magnitude() < 1e-5f ? eng::Vector3{} : eng::Vector3(v.Normalized()); }
// Uniform in [a, b]; the middle when the range is inverted (a body wider than the field).
float RandomBetween(eng::Random& random, float a, float b) { return a <= b ? random.Range(a, b) : (a + b) * 0.5f; }
// The interval is stored as text in the row; text that does not parse gives 0.
float Interval(const cfg::CfgSkill& row) {
    return static_cast<float>(cfg::NumberText::ParseNumber(row.DamageInterval).value_or(0.0));
}
// The world y of a random zombie in the field, 0 when there is none.
float RandomZombieY() {
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
    eng::GameObject* object = zombie ? zombie->Transform.Get() : nullptr;
    return object ? object->GetTransform().Position().Y : 0.0f;
}
// The length of one run's tween, not a distance meant to be completed: contact normally cuts it
// short.
constexpr float RunLength = 100;
constexpr float RunMinY = FightManager::FieldMinY + 5;  // the lowest 5 units are left out
}  // namespace

int SkillXzdj::Level() const { return ChooseInfo().SkillInst()->Level; }

// Only one spin may run, so the old one is killed first. Each loop continues from where the last
// ended, and the sign of degrees sets the direction.
void SkillXzdj::Spin(float degrees) {
    if (_rotateTweener) _rotateTweener->Kill();
    _rotateTweener = eng::Tweens::LocalRotate(GetGameObject(), GetTransform().LocalRotation() + degrees, SpinTime,
                                              eng::RotateMode::FastBeyond360)
                         ->SetEase(eng::Ease::Linear)
                         ->SetLoops(-1, eng::LoopType::Incremental);
}

void SkillXzdj::Start() {
    const int level = Level();
    _isUnlockLevel6 = level > 5;
    _isUnlockLevel18 = level > 17;
    _isUnlockLevel22 = level > 21;
    _isUnlockLevel26 = level > 25;
    Spin(360);
    SetDamageInterval(Interval(Skill()));
    // From level 22 on Stay comes between the run and Finish and puts the end off by StayTime.
    if (_isUnlockLevel22)
        Invoke("Stay", ChooseInfo().Duration(), [this] { Stay(); });
    else
        Invoke("Finish", ChooseInfo().Duration(), [this] { Finish(); });
    if (level > 13) InvokeRepeating("TriggerQiRen", 1, 1, [this] { TriggerQiRen(); });
    // _isRunning is still false here, so the first run earns none of the bonuses given for a turn.
    RandomTarget();
}

float SkillXzdj::FinalMoveSpeed() { return MoveSpeed() * (1 + _moveSpeedAddPct); }

void SkillXzdj::RandomTarget() {
    if (_isBig || IsDestroying()) return;
    if (_isRunning) {
        if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
        // Each turn adds a tenth of the base speed: after three turns FinalMoveSpeed is 1.3 times
        // MoveSpeed.
        if (_isUnlockLevel26) _moveSpeedAddPct += 0.1f;
        for (const auto& group : BattleState::CurrentJingShiCombines())
            if (group && group->DataId == JingShiDamageAdd)
                _damageAddPct = std::min(_damageAddPct + group->QualityParamEx(0), group->QualityParamEx(1));
    }
    _isRunning = true;
    auto* collider = GetGameObject()->GetComponent<eng::Collider2D>();
    const eng::Vector3 e = collider ? collider->GetBounds().Extents : eng::Vector3{};
    eng::Random& random = BattleState::CurrentRandom();
    // Twice the half-width keeps the target point a full body width from the edge: with an extent
    // of 1 it stays 2 units inside.
    const float x = RandomBetween(random, FightManager::FieldMinX + 2 * e.X, FightManager::FieldMaxX - 2 * e.X);
    const float y = RandomBetween(random, RunMinY + 2 * e.Y, FightManager::FieldMaxY - 2 * e.Y);
    const eng::Vector3 heading = UnitDir((eng::Vector3{x, y, 0} - GetTransform().LocalPosition()).XY());
    // The floor keeps the run's duration finite; at speed 5 the 100 units take 20 seconds.
    const float speed = std::max(FinalMoveSpeed(), MinMoveSpeed);
    _tweenerDestoryKill =
        eng::Tweens::Move(GetGameObject(), GetTransform().Position() + heading * RunLength, RunLength / speed);
}

void SkillXzdj::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    // Houses have a HealtherController too but must turn the blade like a wall, so they are
    // excluded here and again on exit.
    if (unit && unit->healther && !dynamic_cast<HouseController*>(unit)) {
        if (!unit->IsDestroying()) AddContinueDamageHealther(*unit);
        return;
    }
    RandomTarget();
}

void SkillXzdj::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (unit && unit->healther && !dynamic_cast<HouseController*>(unit)) RemoveContinueDamageHealther(*unit);
}

void SkillXzdj::OnCauseDamage(HealtherController& healtherController) {
    BattleState* battle = BattleState::Current();
    auto role = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!role) return;
    // The big blade takes its factor from row 13007, while the hit itself is still built from the
    // blade's own row.
    const float factor = role->SkillDamageFactor(_isBig ? ChooseInfo().SubSkill(13007) : Skill());
    DamageContext hit = role->SkillDamage(Skill(), factor);
    // The fraction becomes percent points, 0.3 to 30. The big blade does not inherit what the runs
    // have earned.
    if (!_isBig && _damageAddPct > 0) hit.Damage.AddModifier(ModifierType::PctAdd, _damageAddPct * 100);
    // Damage can remove the unit, so it is looked up again and only survivors get the effects.
    eng::Handle<HealtherController> handle(&healtherController);
    Damage(healtherController, hit);
    HealtherController* unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    if (ChooseInfo().isChoose(13009)) unit->AddEffect("13009", 6, std::make_shared<SkillXzdj13009EffectModifier>());
    if (_isUnlockLevel6) unit->AddEffect("13000js", 1, std::make_shared<EffectReduceSpeedModifier>(80));
    if (_isUnlockLevel18) unit->AddEffect("13000pf", 5, std::make_shared<SkillXzdjLevel18EffectModifier>());
}

void SkillXzdj::Stay() {
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    Invoke("Finish", StayTime, [this] { Finish(); });
}

void SkillXzdj::Finish() {
    if (IsDestroying() || _isBig) return;
    // Released before the blade changes or vanishes, as the new blades start from its present
    // position.
    if (ChooseInfo().isChoose(13003)) TriggerLiRen();
    if (ChooseInfo().isChoose(13007) && _canGenerateBig) {
        CancelInvoke("TriggerQiRen");
        ToBig();
        return;
    }
    eng::Object::Destroy(GetGameObject());
}

void SkillXzdj::ToBig() {
    // Set first, so that contacts and timers from here on leave the sweep alone.
    _isBig = true;
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    if (_rotateTweener) _rotateTweener->Kill();
    // The blade is set upright before its bounds are read below, since a turned collider can have
    // a box of another width.
    GetTransform().SetLocalRotation(0);
    Spin(-360);
    SetDamageInterval(Interval(Skill()));
    // The blade is made as wide as half the field; a collider without width keeps its scale.
    auto* collider = GetGameObject()->GetComponent<eng::Collider2D>();
    const float current = collider ? collider->GetBounds().Size().X : 0.0f;
    float width = BigWidth;
    if (current > 0) {
        const float k = BigWidth / current;
        GetTransform().SetLocalScale({k, k, 1});
        width = current * k;
    }
    const float height = RandomZombieY();
    const float leftX = GM::MyUtil::ScreenLeftBottomWorldPoint().X;
    const float rightX = GM::MyUtil::ScreenRightTopWorldPoint().X;
    // Starts and ends wholly off screen: with edges at -5 and 5 and a width of 4 it goes from -7
    // to 7, and 14 units at speed 7 take 2 seconds.
    GetTransform().SetLocalPosition({leftX - width / 2, height, 0});
    const eng::Vector3 to{rightX + width / 2, height, 0};
    const float duration =
        eng::Vector3::Distance(GetTransform().LocalPosition(), to) / std::max(MoveSpeed(), MinMoveSpeed);
    // The callback holds a handle, not this, because the blade may be gone by the time the tween
    // completes.
    eng::Handle<SkillXzdj> self(this);
    _tweenerDestoryKill = eng::Tweens::LocalMove(GetGameObject(), to, duration)
                              ->SetEase(eng::Ease::Linear)
                              ->OnComplete([self, duration, width, leftX] {
                                  SkillXzdj* blade = self.Get();
                                  if (!blade || blade->IsDestroying()) return;
                                  if (blade->ChooseInfo().isChoose(13008))
                                      blade->SweepBack(duration, width, leftX);
                                  else
                                      eng::Object::Destroy(blade->GetGameObject());
                              });
}

// Returns to the point where the first sweep began. The distance is the same, so the duration can
// be reused. The spin is reversed and the height drawn anew, while x stays at the off-screen end.
void SkillXzdj::SweepBack(float duration, float width, float leftX) {
    if (_rotateTweener) _rotateTweener->Kill();
    GetTransform().SetLocalRotation(0);
    Spin(360);
    const float y = RandomZombieY();
    GetTransform().SetLocalPosition({GetTransform().LocalPosition().X, y, 0});
    eng::Handle<SkillXzdj> self(this);
    _tweenerDestoryKill = eng::Tweens::LocalMove(GetGameObject(), {leftX - width / 2, y, 0}, duration)
                              ->SetEase(eng::Ease::Linear)
                              ->OnComplete([self] {
                                  if (SkillXzdj* blade = self.Get()) eng::Object::Destroy(blade->GetGameObject());
                              });
}

// Called every second from level 14 on; the small blade leaves in a random direction, not towards
// a zombie.
void SkillXzdj::TriggerQiRen() {
    if (_isBig || IsDestroying()) return;
    eng::GameObject* object = Instantiate(QiRenTemplatePath, GetTransform().LocalPosition());
    if (auto* blade = object ? object->GetComponent<SkillXzdjQiRen>() : nullptr)
        blade->SetLineMove(UnitDir(BattleState::CurrentRandom().InsideUnitCircle()), eng::Ease::Linear, false);
}

void SkillXzdj::TriggerLiRen() {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const eng::Vector3 at = GetTransform().LocalPosition();
    // At most two blades; a zombie whose object is gone is passed over without a replacement.
    for (const ZombieInstPtr& zombie : fm->RandomZombies(2)) {
        eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
        if (!target) continue;
        eng::GameObject* object = Instantiate(LiRenTemplatePath, at);
        if (auto* blade = object ? object->GetComponent<SkillXzdjLiRen>() : nullptr)
            blade->SetLineMove(UnitDir((target->GetTransform().LocalPosition() - at).XY()), eng::Ease::Linear, false);
    }
}

}  // namespace Main::Fight
