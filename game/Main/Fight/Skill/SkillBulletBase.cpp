/*
 * Moves a bullet and decides what each contact does to it. It flies either straight, on a tween of
 * fixed length, or homing, on a curve re-aimed every step that turns into a straight flight when
 * the target is lost. A contact deals damage first and then uses up pierces, then ejections, and
 * with neither left the bullet ends or goes on harmlessly. Both flights write the local position,
 * so the old tween has to be killed before the other kind starts.
 */
#include "Main/Fight/Skill/SkillBulletBase.h"

#include <cmath>
#include <exception>

#include "Base/Util/FloatNumeric.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;

// Rotation 0 points up: direction (0, 1) gives 0 and (1, 0) gives -90.
float UpAngle(const eng::Vector3& direction) { return std::atan2(direction.Y, direction.X) * Rad2Deg - 90.0f; }

HealtherController* ControllerOf(eng::Collider2D& collider) {
    return collider.GetGameObject() ? collider.GetGameObject()->GetComponent<HealtherController>() : nullptr;
}
}  // namespace

void SkillBulletBase::Awake() {
    SkillBehaviour::Awake();
    // -1 means unlimited piercing and must stay exactly -1, so it skips the modifiers below.
    if (_skill->Puncture == -1) {
        _puncture = -1;
        return;
    }
    int base = _skill->Puncture;
    if (_skill->Id == _skill->MainId) base = _skillChooseInfo->Punture();
    _puncture = base;
    // The combine groups can only change a pierce count that is already above 0; they cannot give
    // piercing to a bullet without it.
    if (base <= 0) return;
    FloatNumeric number(static_cast<float>(base));
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) group->JingShiModifier->OnModifyPuncture(*group, *_skill, number);
    _puncture = RoundHalfEven(static_cast<double>(number.Update()));
}

void SkillBulletBase::SetLockTarget(const HealtherPtr& lockTarget) {
    _lockTarget = lockTarget;
    // Kept apart from the weak pointer so that a lock whose target has expired still counts as a
    // lock, and the bullet does not start hitting others by itself.
    _hasLockTarget = lockTarget != nullptr;
}

// Starts with an empty exclusion set, so units hit before this call can be chosen again.
void SkillBulletBase::SetEjection(int value) {
    _ejection = value;
    _ejectionExcludeHealtherIds = std::make_unique<std::set<std::string>>();
}

void SkillBulletBase::SetSaveTriggerHealthers() {
    _triggerHealtherControllers = std::make_unique<std::map<std::string, eng::Handle<HealtherController>>>();
}

// The direction is stored before OnPreMove so that the hook can read it, and OnStartMove runs once
// the tween exists.
void SkillBulletBase::SetLineMove(const eng::Vector3& direction, eng::Ease ease, bool bOnlyLeftRight) {
    _direction = direction;
    OnPreMove();
    SetDirection(direction, ease, bOnlyLeftRight);
    OnStartMove(direction);
}

// Expects a unit direction: the duration is length over speed, so 20 units at speed 10 take 2 s,
// and a longer vector would stretch the path but not the time.
void SkillBulletBase::SetDirection(const eng::Vector3& direction, eng::Ease ease, bool bOnlyLeftRight) {
    _direction = direction;
    eng::Transform& t = GetTransform();
    if (!bOnlyLeftRight) {
        t.SetLocalRotation(UpAngle(direction));
    } else if (direction.X < 0) {
        // Mirrored about the vertical axis.
        const eng::Vector3 s = t.LocalScale();
        t.SetLocalRotation(0);
        // The absolute value keeps a bullet that is already mirrored facing left when this runs
        // again.
        t.SetLocalScale({-std::fabs(s.X), s.Y, s.Z});
    }
    if (_lineMove) _lineMove->Kill();
    const eng::Vector3 from = t.LocalPosition();
    const eng::Vector3 to = from + direction * _lineMoveLength;
    eng::Handle<SkillBulletBase> self(this);
    _lineMove = eng::Tweens::LocalMove(GetGameObject(), to, _lineMoveLength / std::max(MoveSpeed(), MinMoveSpeed));
    _lineMove->SetEase(ease)->OnComplete([self] {
        if (SkillBulletBase* b = self.Get(); b && !b->IsDestroying()) b->OnMoveFinish();
    });
}

// A homing bullet is not stopped by obstacles. OnStartMove is given straight up, whatever the
// target's position.
void SkillBulletBase::SetTrackMove(const HealtherPtr& target) {
    _destoryWhenTriggerEnterObslacle = false;
    SetTrackTarget(target);
    OnStartMove({0, 1, 0});
}

void SkillBulletBase::SetTrackTarget(const HealtherPtr& target) {
    HealtherPtr chosen = target;
    // Each group sees the choice of the one before it, so the last change wins. The result is also
    // the lock, so the bullet passes through everyone else on the way.
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier)
            chosen = group->JingShiModifier->OnModifySkillTarget(*group, *_skillChooseInfo, chosen);
    SetLockTarget(chosen);
    _trackTarget = chosen;
    _trackStart = GetTransform().LocalPosition();
    _prevPos = _trackStart;
    eng::Random& random = BattleState::Current() ? BattleState::Current()->Random() : eng::Random::Shared();
    const bool right = random.Range(0, 2) == 0;
    // The curve's control point lies at least 3 units to a random side and at least 3 up, which
    // makes the bullet swing out before it closes in.
    const int dx = right ? random.Range(3, 5) : random.Range(-5, -3);
    const int dy = random.Range(3, 5);
    _trackControl = _trackStart + eng::Vector3{static_cast<float>(dx), static_cast<float>(dy), 0};
    float distance = 0;
    if (chosen && chosen->Transform)
        distance = eng::Vector3::Distance(GetTransform().Position(), chosen->Transform->GetTransform().Position());
    // The extra 2 units allow for the curve and keep the duration above 0 at point-blank range: a
    // distance of 8 at speed 5 takes 2 s.
    const float duration = (distance + 2.0f) / std::max(MoveSpeed(), MinMoveSpeed);
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    eng::Handle<SkillBulletBase> self(this);
    _tweenerDestoryKill = eng::Tweens::Value(0.0f, 1.0f, duration, [self](float t) {
        if (SkillBulletBase* b = self.Get()) b->StepTrack(t);
    });
    _tweenerDestoryKill->SetEase(eng::Ease::Linear)->SetLink(GetGameObject());
}

void SkillBulletBase::StepTrack(float t) {
    if (IsDestroying()) return;
    try {
        HealtherPtr target = _trackTarget.lock();
        HealtherController* unit =
            target && target->Transform ? target->Transform->GetComponent<HealtherController>() : nullptr;
        // With the target gone the lock is dropped as well, otherwise the straight flight that
        // follows could hit nobody.
        if (!target || target->IsDead || !unit || unit->IsDestroying()) {
            _lockTarget.reset();
            _hasLockTarget = false;
            TrackLine(_direction);
            return;
        }
        eng::Transform& self = GetTransform();
        eng::Transform* parent = self.Parent();
        const eng::Vector3 world = unit->GetTransform().Position();
        // Start and control point are in the parent's space, so the target's world position is
        // brought there too.
        eng::Vector3 end = parent ? parent->InverseTransformPoint(world) : world;
        end.Z = 0;
        const float u = 1.0f - t;
        // A quadratic Bezier curve: halfway, at t = 0.5, the weights are 0.25 for the start, 0.5
        // for the control point and 0.25 for the end. The end is read anew each step, so the curve
        // still finishes on a moving target.
        eng::Vector3 p = _trackStart * (u * u) + _trackControl * (2.0f * u * t) + end * (t * t);
        p.Z = 0;
        self.SetLocalPosition(p);
        const eng::Vector3 toTarget = end - p;
        // Remembers the way to the target for the straight flight. Very short vectors are skipped
        // here and below, since they give no usable direction; the last one stays.
        if (toTarget.Magnitude() > 0.001f) _direction = toTarget.Normalized();
        const eng::Vector3 moved = p - _prevPos;
        if (moved.Magnitude() > 0.001f) self.SetLocalRotation(UpAngle(moved));
        _prevPos = p;
    } catch (const std::exception& e) {
        // A failing step ends the bullet, so the error is not repeated on every step of the tween.
        eng::Log::Error(std::string("SkillBulletBase: homing step failed: ") + e.what());
        eng::GameObject::Destroy(GetGameObject());
    }
}

// Takes over from homing. The end of this flight destroys the object directly, without going
// through OnMoveFinish.
void SkillBulletBase::TrackLine(const eng::Vector3& direction) {
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    _tweenerDestoryKill.reset();
    eng::Transform& t = GetTransform();
    t.SetLocalRotation(UpAngle(direction));
    if (_lineMove) _lineMove->Kill();
    const eng::Vector3 to = t.LocalPosition() + _direction * _lineMoveLength;
    eng::GameObject* object = GetGameObject();
    eng::Handle<eng::GameObject> handle(object);
    _lineMove = eng::Tweens::LocalMove(object, to, _lineMoveLength / std::max(MoveSpeed(), MinMoveSpeed));
    _lineMove->OnComplete([handle] {
        if (eng::GameObject* o = handle.Get()) eng::GameObject::Destroy(o);
    });
}

void SkillBulletBase::KillMoves() {
    if (_lineMove) _lineMove->Kill();
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    _tweenerDestoryKill.reset();
}

void SkillBulletBase::OnMoveFinish() { eng::GameObject::Destroy(GetGameObject()); }

void SkillBulletBase::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* unit = ControllerOf(other);
    if (!unit) {
        if (_destoryWhenTriggerEnterObslacle && other.GetGameObject() && other.GetGameObject()->CompareTag(ObstacleTag))
            eng::GameObject::Destroy(GetGameObject());
        return;
    }
    if (!unit->healther || _isNoDamage || GetTransform().Position().Y > MaxHitY) return;
    // A locked bullet ignores all other units, and they use up neither pierces nor ejections.
    if (_hasLockTarget && _lockTarget.lock() != unit->healther) return;
    if (_triggerHealtherControllers)
        (*_triggerHealtherControllers)[unit->healther->Id] = eng::Handle<HealtherController>(unit);
    if (_damageInterval > 0) {
        AddContinueDamageHealther(*unit);
        // The contact itself is the first hit, so the repeated damage waits a full interval
        // instead of striking again on the next physics step.
        SaveDamageTime(*unit);
    }
    eng::Handle<HealtherController> held(unit);
    OnTriggerCauseDamage(*unit);
    // The hit may have ended the bullet or removed the unit, so both are checked before the pierce
    // is counted.
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    unit = held.Get();
    if (!unit) return;
    if (_puncture == -1) return;
    if (_puncture > 0) {
        // An armoured unit ends the pierce whatever is left of it; the bullet goes on only if an
        // ejection remains.
        if (unit->healther && unit->healther->Armor > 0) {
            // Armour stops the pierce.
            --_ejection;
            if (_ejection < 0)
                OnMoveFinish();
            else
                CheckEjection(*unit);
            return;
        }
        // A locked bullet would ignore whatever it met next, so each pierce gives it a new target
        // other than the unit just hit.
        if (_hasLockTarget) {
            BattleState* fm = BattleState::Current();
            const HealtherPtr hit = unit->healther;
            ZombieInstPtr next =
                fm ? fm->RandomZombie([hit](const ZombieInst& z) { return &z != hit.get(); }) : nullptr;
            if (next)
                SetTrackTarget(next);
            else
                OnMoveFinish();
        }
        // The count is the number of units passed through: with 2, the first two hits leave 1 and
        // 0 and the bullet flies on, and the third finds 0 and ends the piercing, so three hits in
        // all.
        --_puncture;
        if (_puncture >= 0) return;
    }
    PunctureFinish(*unit);
}

// With 1 ejection the first call leaves 0 and redirects the bullet, the second leaves -1 and ends
// it. A bullet that is to last until its move finishes flies on without dealing damage.
void SkillBulletBase::PunctureFinish(HealtherController& healtherController) {
    --_ejection;
    if (_ejection >= 0)
        CheckEjection(healtherController);
    else if (!_isDestoryByMoveFinish)
        OnMoveFinish();
    else
        _isNoDamage = true;
}

// The unit just hit joins the exclusion set, so later ejections do not return to it. Without a set
// nobody is excluded, not even that unit.
void SkillBulletBase::CheckEjection(HealtherController& healtherController) {
    if (_ejectionExcludeHealtherIds && healtherController.healther)
        _ejectionExcludeHealtherIds->insert(healtherController.healther->Id);
    BattleState* fm = BattleState::Current();
    const std::set<std::string>* exclude = _ejectionExcludeHealtherIds.get();
    ZombieInstPtr next =
        fm ? fm->NearlyestZombieWhere(GetTransform().Position(),
                                      [exclude](const ZombieInst& z) { return !exclude || exclude->count(z.Id) == 0; })
           : nullptr;
    if (!next || !next->Transform) {
        OnMoveFinish();
        return;
    }
    // Stops homing too, which SetDirection would leave running against the new straight flight.
    KillMoves();
    eng::Vector3 d = next->Transform->GetTransform().Position() - GetTransform().Position();
    d.Z = 0;
    SetDirection(d.Normalized(), eng::Ease::Linear, false);
}

// Leaving matters only with repeated damage on. Otherwise units stay in the saved trigger list
// after they leave.
void SkillBulletBase::OnTriggerExit2D(eng::Collider2D& other) {
    if (!(_damageInterval > 0)) return;
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther) return;
    if (_triggerHealtherControllers) _triggerHealtherControllers->erase(unit->healther->Id);
    RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
