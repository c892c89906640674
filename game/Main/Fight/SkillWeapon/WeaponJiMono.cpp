/*
 * Drives a summoned runner that alternates between chasing a zombie and wandering until its
 * lifetime ends. Start picks the first target, and from then on a finished move starts the next.
 * RunTo tweens a progress value that StepRun turns into a position, RunEnd deals the hit and
 * chooses again, and WalkToRandomPoint fills in when there is no living target. The current move
 * is held in _moveTween, and tween callbacks reach the component through a handle that may have
 * emptied.
 */
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"

#include <algorithm>
#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
// The one test of whether a unit can still be touched: dead, without an object or with an object
// being destroyed all give null.
HealtherController* LivingController(const HealtherPtr& unit) {
    if (!unit || unit->IsDead) return nullptr;
    eng::GameObject* object = unit->Transform.Get();
    if (!object || object->IsDestroying()) return nullptr;
    return object->GetComponent<HealtherController>();
}

// Drops the depth so that distances and positions stay in the plane of the field.
eng::Vector3 Flat(eng::Vector3 v) {
    v.Z = 0;
    return v;
}
}  // namespace

void WeaponJiMono::Start() {
    _skill =
        Base::Util::TablesUtil::IsLoaded() ? Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(RowId) : nullptr;
    if (!_skill) {
        eng::Log::Error("WeaponJiMono: no skill row " + std::to_string(RowId));
        eng::Object::Destroy(GetGameObject());
        return;
    }
    BattleState* fm = BattleState::Current();
    HealtherPtr first = fm ? fm->NearlyestZombie(GetTransform().Position(), nullptr) : nullptr;
    // The lifetime is booked before the first run, so it holds however the moves chain; a negative
    // Duration counts as zero.
    eng::Object::Destroy(GetGameObject(), std::max(_skill->Duration, 0.0f));
    RunTo(first);
    Base::Util::AudioManager::PlayAudioEffect(Sound);
}

void WeaponJiMono::OnDestroy() { KillMove(); }

// The result is used as a divisor, hence the floor: a missing row or a speed of 0 gives 0.01.
float WeaponJiMono::Speed() const { return std::max(_skill ? _skill->Speed : 0.0f, MinSpeed); }

// The second kill goes by transform and also catches a tween that _moveTween does not hold.
void WeaponJiMono::KillMove() {
    if (_moveTween) _moveTween->Kill();
    _moveTween.reset();
    eng::Tweens::Kill(&GetTransform());
}

void WeaponJiMono::Face(const eng::Vector3& to) {
    // Turned half a turn about the vertical axis (a mirror) when the point lies to the right.
    eng::Transform& t = GetTransform();
    const eng::Vector3 s = t.LocalScale();
    // Starting from the absolute value makes the result independent of the present facing: an x
    // scale of -2 becomes 2 for a point to the left and -2 for one to the right.
    const float x = std::fabs(s.X);
    t.SetLocalScale({to.X > t.LocalPosition().X ? -x : x, s.Y, s.Z});
}

HealtherPtr WeaponJiMono::RandomZombie() {
    BattleState* fm = BattleState::Current();
    return fm ? fm->RandomZombie([](const ZombieInst& z) { return !z.IsDead; }) : nullptr;
}

void WeaponJiMono::RunTo(const HealtherPtr& target) {
    KillMove();
    // Tested after KillMove, so a chicken being destroyed loses its old move and gets no new one.
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* unit = LivingController(target);
    if (!unit) {
        WalkToRandomPoint();
        return;
    }
    _isWalking = false;
    _target = target;
    _startPos = Flat(GetTransform().LocalPosition());
    const eng::Vector3 to = Flat(unit->GetTransform().LocalPosition());
    Face(to);
    // The time comes from the distance at the outset: 6 units at speed 3 take 2 s. A target that
    // moves away is still reached in that time, only at a higher speed.
    const float seconds = std::max((to - _startPos).Magnitude() / Speed(), MinMoveSeconds);
    eng::Handle<WeaponJiMono> self(this);
    _moveTween = eng::Tweens::Value(0.0f, 1.0f, seconds, [self](float t) {
        if (auto* c = self.Get()) c->StepRun(t);
    });
    _moveTween->SetLink(GetGameObject())->OnComplete([self] {
        if (auto* c = self.Get()) c->RunEnd();
    });
}

void WeaponJiMono::StepRun(float t) {
    if (IsDestroying()) return;
    HealtherController* unit = LivingController(_target.lock());
    if (!unit) {
        // The target died mid-run: never touch it again.
        _target.reset();
        // This replaces the very tween that is calling, so the step must end right after it.
        RunTo(RandomZombie());
        return;
    }
    const eng::Vector3 to = Flat(unit->GetTransform().LocalPosition());
    // Interpolates from the fixed start to where the target is now. At t 0.5 the chicken is
    // halfway to the present position, and at t 1 it is on the target however that has moved.
    GetTransform().SetLocalPosition(_startPos + (to - _startPos) * std::clamp(t, 0.0f, 1.0f));
}

void WeaponJiMono::RunEnd() {
    if (IsDestroying()) return;
    _moveTween.reset();
    const HealtherPtr target = _target.lock();
    if (HealtherController* unit = LivingController(target)) {
        BattleState* fm = BattleState::Current();
        if (RoleInst* hero = fm ? fm->RoleHealtherInst.get() : nullptr; hero && _skill) {
            // Damage may kill the unit or remove its controller. The handle is therefore asked
            // again before the slow is added, while the shared pointer in target keeps IsDead
            // readable.
            eng::Handle<HealtherController> handle(unit);
            DamageContext hit = hero->SkillDamage(*_skill);
            unit->Damage(hit);
            if (HealtherController* live = handle.Get(); live && !target->IsDead)
                live->AddEffect(SlowKey, SlowSeconds, std::make_shared<EffectReduceSpeedModifier>(SlowPct));
        }
    }
    // Asked again because the hit has run code outside this class since the first test.
    if (IsDestroying()) return;
    RunTo(RandomZombie());
}

void WeaponJiMono::WalkToRandomPoint() {
    BattleState* fm = BattleState::Current();
    _target.reset();
    _isWalking = true;
    // Without a battle no tween starts, and the chicken stays put until its lifetime runs out.
    if (!fm) return;
    const eng::Vector3 to = fm->RandomPosInFightSpace({1, 1});
    Face(to);
    const float seconds = std::max((to - Flat(GetTransform().LocalPosition())).Magnitude() / Speed(), MinMoveSeconds);
    eng::Handle<WeaponJiMono> self(this);
    _moveTween = eng::Tweens::LocalMove(GetGameObject(), to, seconds);
    _moveTween->OnComplete([self] {
        // A zombie that appears during the walk does not interrupt it; a target is looked for
        // again only on arrival.
        if (auto* c = self.Get(); c && !c->IsDestroying()) c->RunTo(RandomZombie());
    });
}

}  // namespace Main::Fight
