/*
 * Moves a mercenary's shot, decides what its contacts do and ends it. A flight finishes in
 * OnMoveFinish, and a used-up pierce or bounce count in OnTriggerFinish; both destroy the object
 * by default. Contacts either hit at once or, after SetDamageInterval, just enrol the unit for
 * FixedUpdate to hit repeatedly. Hits are built from the shooter's record, so SetFrom has to come
 * before flights or contacts that should do damage. A hit may end this object or its target, which
 * is why handles and Gone are tested again along the way.
 */
#include "Main/Fight/YongBing/YongBingSkill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Gen/CfgYongBing.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;

HealtherController* ControllerOf(eng::Collider2D& collider) {
    eng::GameObject* object = collider.GetGameObject();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}
}  // namespace

YongBingSkill* YongBingSkill::SetFrom(YongBingHealtherPtr from) {
    _yongBingHealther = std::move(from);
    return this;
}

bool YongBingSkill::Gone() const { return IsDestroying() || !GetGameObject() || GetGameObject()->IsDestroying(); }

// Shots of one mercenary kind share a key on the unit they hit, so two overlapping ones also share
// one interval. Id 3 gives 130003; without a shooter the bare base is used.
int YongBingSkill::DamageTimeKey() const {
    return DamageTimeKeyBase + (_yongBingHealther ? _yongBingHealther->ConfigDataId() : 0);
}

DamageContext YongBingSkill::Damage(float factor) const {
    if (_yongBingHealther) return _yongBingHealther->Damage(factor);
    return DamageContext(0, nullptr, 0);
}

// 12 units at speed 6 take 2 seconds. A speed of 0 is raised to 0.01, which gives a very long
// flight instead of a division by zero.
float YongBingSkill::FlightTime(float distance) { return distance / std::max(MoveSpeed(), MinMoveSpeed); }

eng::TweenPtr YongBingSkill::FlyTo(const eng::Vector3& worldPos, float seconds, eng::Ease ease) {
    // The callback holds a handle, not this, because the component may be gone by the time the
    // move completes.
    eng::Handle<YongBingSkill> self(this);
    eng::TweenPtr move = eng::Tweens::Move(GetGameObject(), worldPos, seconds);
    move->SetEase(ease)->OnComplete([self] {
        if (YongBingSkill* s = self.Get(); s && !s->Gone()) s->OnMoveFinish();
    });
    _moves.push_back(move);
    return move;
}

// ---- Flights ----

void YongBingSkill::OnSetTarget(const AttackTarget& target, float range) {
    const eng::Vector3 from = GetTransform().Position();
    eng::Vector3 dir = target.Position - from;
    dir.Z = 0;
    const float length = dir.Magnitude();
    // The target's spot sets just the direction: with range 20 a target 3 units away is overflown
    // by 17. A target on the same spot gives a zero direction, so the object waits in place for
    // the flight time and then finishes.
    dir = length < 1e-5f ? eng::Vector3{} : dir / length;
    FlyTo(from + dir * range, FlightTime(range), eng::Ease::Linear);
}

void YongBingSkill::OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease) {
    FlyTo(GetTransform().Position() + dir * range, FlightTime(range), ease);
}

void YongBingSkill::SetTrackMove(const AttackTarget& target, bool bRotate) {
    _lockTarget = target.Healther;
    // Kept apart from the weak pointer so that the lock outlives its target: once the target
    // expires, lock() yields null, which matches no unit that has a record, and the shot passes
    // through the others.
    _hasLockTarget = true;
    eng::Transform& self = GetTransform();
    const eng::Vector3 start = self.LocalPosition();
    eng::Transform* parent = self.Parent();
    // The curve is written with SetLocalPosition, so the target's world position must first be
    // brought into the parent's space.
    eng::Vector3 end = parent ? parent->InverseTransformPoint(target.Position) : target.Position;
    end.Z = 0;
    eng::Random& random = BattleState::CurrentRandom();
    const int side = random.Range(0, 2);
    const float dx = side == 1 ? random.Range(3.0f, 5.0f) : random.Range(-5.0f, -3.0f);
    const float dy = random.Range(3.0f, 6.0f);
    const eng::Vector3 control = start + eng::Vector3{dx, dy, 0};
    _prevPos = start;
    // An earlier curve is stopped first, or two tweens would both write the position.
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    const float planar = eng::Vector2{end.X - start.X, end.Y - start.Y}.Magnitude();
    eng::Handle<YongBingSkill> handle(this);
    const eng::Vector2 p0{start.X, start.Y}, p1{control.X, control.Y}, p2{end.X, end.Y};
    _tweenerDestoryKill =
        eng::Tweens::Value(0.0f, 1.0f, FlightTime(planar + 2.0f), [handle, p0, p1, p2, bRotate](float t) {
            YongBingSkill* s = handle.Get();
            if (!s || s->Gone()) return;
            const eng::Vector2 b = GM::GameUtils::Bezier(t, p0, p1, p2);
            const eng::Vector3 p{b.X, b.Y, 0};
            eng::Transform& tr = s->GetTransform();
            tr.SetLocalPosition(p);
            const eng::Vector3 moved = p - s->_prevPos;
            // Tiny steps give no dependable heading, so they turn nothing and leave _prevPos
            // alone, letting them add up. The -90 aligns the up axis: a step to the right has
            // angle 0 and sets the rotation to -90.
            if (moved.Magnitude() > 0.001f) {
                if (bRotate) tr.SetLocalRotation(std::atan2(moved.Y, moved.X) * Rad2Deg - 90.0f);
                s->_prevPos = p;
            }
        });
    _tweenerDestoryKill->SetEase(eng::Ease::Linear)->SetLink(GetGameObject())->OnComplete([handle] {
        if (YongBingSkill* s = handle.Get(); s && !s->Gone()) s->OnMoveFinish();
    });
}

void YongBingSkill::OnMoveFinish() { eng::GameObject::Destroy(GetGameObject()); }

void YongBingSkill::OnTriggerFinish() { eng::GameObject::Destroy(GetGameObject()); }

void YongBingSkill::OnDestroy() {
    for (auto& move : _moves)
        if (move) move->Kill();
    _moves.clear();
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    _tweenerDestoryKill.reset();
    // Also stops tweens on the object that no member keeps, such as the endless one from Spin.
    eng::Tweens::Kill(GetGameObject());
}

// ---- Contact ----

void YongBingSkill::OnTriggerEnter2D(eng::Collider2D& other) {
    if (Gone()) return;
    if (HealtherController* unit = ControllerOf(other)) {
        // A zombie dead or on its way out is never hit and costs no pierce.
        if (!unit->healther || unit->healther->IsDead || unit->IsDestroying()) return;
        // In repeated mode a contact does no damage itself and costs no pierce; the next physics
        // step does the hitting.
        if (_continueDamageHealthers) {
            AddContinueDamageHealther(*unit);
            return;
        }
        if (_hasLockTarget && _lockTarget.lock() != unit->healther) return;
        OnCauseDamage(*unit);
        // -1 means unlimited pierce. Otherwise the count is the number of units passed through: 0
        // ends the shot on its first hit, 2 on its third.
        if (Gone() || _punture == -1) return;
        --_punture;
        if (_punture < 0) OnTriggerFinish();
        return;
    }
    eng::GameObject* object = other.GetGameObject();
    if (!object || !object->CompareTag(ObstacleTag)) return;
    // With a bounce count of 1 the first obstacle leaves 0 and sends the shot at a random zombie;
    // the second leaves -1 and ends it. It also ends when no zombie is found.
    --_bounce;
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = _bounce >= 0 && fm ? fm->RandomZombie() : nullptr;
    // The running flight goes on: whichever of the two ends first ends the projectile.
    if (zombie)
        OnSetTarget(AttackTarget(zombie), ReboundRange);
    else
        OnTriggerFinish();
}

void YongBingSkill::OnTriggerExit2D(eng::Collider2D& other) {
    if (HealtherController* unit = ControllerOf(other)) RemoveContinueDamageHealther(*unit);
}

void YongBingSkill::OnCauseDamage(HealtherController& unit) {
    const float factor = _yongBingHealther ? _yongBingHealther->Inst.Data().Skill1DamageFactor : 0.0f;
    DamageContext hit = Damage(factor);
    OnCauseDamage(unit, hit);
}

void YongBingSkill::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    unit.Damage(damageContext);
}

// ---- Repeated damage ----

void YongBingSkill::SetDamageInterval(float interval) {
    _damageInterval = interval;
    // The map's existence is the switch for repeated mode. A second call changes the interval and
    // keeps the units already enrolled.
    if (!_continueDamageHealthers)
        _continueDamageHealthers = std::make_unique<std::map<std::string, eng::Handle<HealtherController>>>();
}

void YongBingSkill::SaveDamageTime(HealtherController& unit) {
    unit.SetSkillFloatValue(DamageTimeKey(), static_cast<float>(eng::Time::ScaledTime()));
}

void YongBingSkill::AddContinueDamageHealther(HealtherController& unit) {
    // Keyed by the record's id, so a unit entering again replaces its entry and isn't hit twice
    // per step.
    if (_continueDamageHealthers && unit.healther)
        (*_continueDamageHealthers)[unit.healther->Id] = eng::Handle<HealtherController>(&unit);
}

void YongBingSkill::RemoveContinueDamageHealther(HealtherController& unit) {
    if (_continueDamageHealthers && unit.healther) _continueDamageHealthers->erase(unit.healther->Id);
}

void YongBingSkill::FixedUpdate() {
    if (!_continueDamageHealthers || Gone()) return;
    std::vector<eng::Handle<HealtherController>> units;
    units.reserve(_continueDamageHealthers->size());
    // Works on a copy, because a hit can make units leave and erase themselves from the map during
    // the loop.
    for (auto& [id, unit] : *_continueDamageHealthers) units.push_back(unit);
    const float interval = std::max(_damageInterval, MinDamageInterval);
    const int key = DamageTimeKey();
    for (auto& handle : units) {
        HealtherController* unit = handle.Get();
        if (Gone()) return;
        if (!unit || unit->IsDestroying()) continue;
        // Never hit by this kind: due at once (an absent value, not time 0).
        const double now = eng::Time::ScaledTime();
        // With an interval of 0.5, a unit last hit at 10.0 is skipped at 10.25 and due at 10.5.
        if (unit->HasSkillFloatValue(key) && now - unit->SkillFloatValue(key) < interval) continue;
        // The time is stored before the hit, since the unit may not outlive it.
        SaveDamageTime(*unit);
        OnCauseDamage(*unit);
    }
}

// ---- Area blast ----

HealtherController* YongBingSkill::UnitOf(eng::Collider2D& collider) { return ControllerOf(collider); }

HealtherController* YongBingSkill::UnitOf(const HealtherPtr& unit) {
    eng::GameObject* object = unit ? unit->Transform.Get() : nullptr;
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

bool IsAlive(const eng::Handle<HealtherController>& handle) {
    HealtherController* unit = handle.Get();
    return unit && !unit->IsDestroying() && unit->healther && !unit->healther->IsDead;
}

const cfg::CfgYongBing* YongBingSkill::Row() const {
    return _yongBingHealther ? &_yongBingHealther->Inst.Data() : nullptr;
}

void YongBingSkill::Spin(float secondsPerTurn) {
    eng::Tweens::LocalRotate(GetGameObject(), 360, secondsPerTurn, eng::RotateMode::FastBeyond360)
        ->SetLoops(-1, eng::LoopType::Restart)
        ->SetEase(eng::Ease::Linear);
}

std::vector<eng::Handle<HealtherController>> YongBingSkill::ZombiesWithin(float radius) const {
    const eng::Vector3 at = GetTransform().Position();
    std::array<eng::Collider2D*, EffectExplosion::MaxHits> slots{};
    const int n = eng::Physics2D::OverlapCircle({at.X, at.Y}, radius, slots, eng::Layers::GetMask({"Zombie"}));
    std::vector<eng::Handle<HealtherController>> victims;
    for (int i = 0; i < n; ++i)
        if (eng::Collider2D* c = slots[static_cast<size_t>(i)])
            if (HealtherController* unit = ControllerOf(*c)) victims.emplace_back(unit);
    return victims;
}

void YongBingSkill::BlastZombies(float radius, float factor, float pct) {
    for (auto& handle : ZombiesWithin(radius)) {
        HealtherController* unit = handle.Get();
        // An earlier hit in this loop may have removed a later unit, so each handle is resolved
        // just before its own hit.
        if (!unit || unit->IsDestroying()) continue;
        DamageContext hit = Damage(factor);
        hit.SetFromExplosion();
        if (pct != 0) hit.Damage.AddModifier(ModifierType::PctAdd, pct);
        OnCauseDamage(*unit, hit);
    }
}

void YongBingSkill::Explosion(float diameter, float damageFactor, bool bCameraShake, const std::string& audioName) {
    // A second call while the object is on its way out does nothing, so one shot blasts once. A
    // diameter of 4 hits within radius 2.
    if (Gone()) return;
    if (bCameraShake) Main::UI::Common::CameraShake::TriggerMain();
    const eng::Vector3 at = GetTransform().Position();
    if (EffectExplosion* effect = EffectExplosion::CreateEx(at, "EffectExplosion", audioName)) effect->Show(diameter);
    BlastZombies(diameter * 0.5f, damageFactor, 0);
    eng::GameObject::Destroy(GetGameObject());
}

}  // namespace Main::Fight
