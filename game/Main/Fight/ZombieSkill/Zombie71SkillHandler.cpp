/*
 * Runs a boss through a repeating cycle built from named timers and one coroutine: Trigger1 starts
 * the sweeps, the sweeps' end schedules Trigger2, which takes the boss underground, and
 * Skill2Finish brings it up and schedules Trigger1 again. Each stage cancels what the previous one
 * may have left behind. The current warning, beam and wandering tween are kept as members so that
 * death or destruction can end them from outside the coroutine.
 */
#include "Main/Fight/ZombieSkill/Zombie71SkillHandler.h"

#include <algorithm>
#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

// Floor for the wandering speed, which is used as a divisor.
constexpr float MinSpeed = 0.01f;

// Works on an empty handle or an object already going, and leaves the handle empty, so it may be
// called repeatedly.
void DestroyNow(eng::Handle<eng::GameObject>& handle) {
    if (eng::GameObject* o = handle.Get(); o && !o->IsDestroying()) eng::Object::Destroy(o);
    handle = {};
}

// Parents the object to the battle, not to the boss, so it does not move with the boss. Returns
// null without a template or a live battle.
eng::GameObject* MakeAt(const std::shared_ptr<const eng::Template>& tpl, const eng::Vector3& at, float rotation) {
    BattleState* fm = BattleState::Current();
    if (!tpl || !fm || fm->GetGameObject()->IsDestroying()) return nullptr;
    eng::GameObject* object = tpl->Instantiate(&fm->GetTransform());
    if (!object) return nullptr;
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetRotation(rotation);
    return object;
}

}  // namespace

void Zombie71SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* zombie = dynamic_cast<ZombieController*>(&healtherController)) zombie->SetMoveTargetY(StopLineY);
    if (auto* mono = healtherController.AddEffectComponent<Zombie71SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie71SkillHandler::OnDead(HealtherController& healtherController, DamageContext&) {
    if (auto* mono = healtherController.GetEffectComponent<Zombie71SkillMono>(Key)) mono->StopAll();
}

void Zombie71SkillMono::StopAll() {
    // Without a name this cancels all of the component's timers, so no later stage of the cycle
    // can start.
    CancelInvoke();
    StopSweep();
    if (_move) _move->Kill();
    _move = nullptr;
}

void Zombie71SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    healtherController.SetStopAttack(Flag, true);
    // Only this first walk is started here; later ones are scheduled by Skill2Finish.
    Invoke("Trigger1", WalkSeconds, [this] { Trigger1(); });
}

HealtherController* Zombie71SkillMono::Boss() const {
    HealtherController* boss = _healtherController.Get();
    if (!boss || !boss->healther || boss->healther->IsDead || boss->GetGameObject()->IsDestroying()) return nullptr;
    return boss;
}

void Zombie71SkillMono::Trigger1() {
    HealtherController* boss = Boss();
    if (!boss) return;
    // The boss stands still from here until Skill2Finish releases the same flag, through the
    // sweeps, the pause and the time underground.
    boss->SetStopMove(Flag, true);
    CancelInvoke("Trigger2");
    StopSweep();
    _sweep = StartCoroutine(Trigger1Jg());
}

// One sweep is 2 s of warning and 2 s of swing, so three take about 12 s. With 5 s standing, 8 s
// underground and 7 s walking, a full cycle lasts about 32 s.
eng::Routine Zombie71SkillMono::Trigger1Jg() {
    auto warningTpl = ZombieSkillUtil::LoadTemplate(WarningPath);
    auto beamTpl = ZombieSkillUtil::LoadTemplate(BeamPath);
    for (int i = 0; i < Sweeps; ++i) {
        HealtherController* boss = Boss();
        if (!boss) co_return;
        boss->SetStopMove(Flag, true);
        CancelInvoke("Trigger2");
        const eng::Vector3 start = boss->GetTransform().Position() + eng::Vector3{0, BeamUp, 0};
        // Aims straight down unless HeroPosition supplies the hero's place.
        eng::Vector3 target = start - eng::Vector3{0, 1, 0};
        ZombieSkillUtil::HeroPosition(target);
        // The aim is fixed before the warning and reused for the beam, so a hero who moves during
        // those 2 s is not followed.
        const float turn = GM::MyUtil::RotationDownPic(target, start);
        _warning = eng::Handle<eng::GameObject>(MakeAt(warningTpl, start, turn));
        co_await eng::WaitForSeconds{WarningSeconds};
        DestroyNow(_warning);
        // The boss may have died during the warning, and then no beam may appear.
        boss = Boss();
        if (!boss) co_return;
        eng::GameObject* beam = MakeAt(beamTpl, start, turn);
        if (beam) {
            _beam = eng::Handle<eng::GameObject>(beam);
            beam->AddComponent<Zombie71JiGuang>()->Set(*boss);
            // Alternates the direction of the swing: +5 degrees for the first beam, -5 for the
            // second, +5 for the third.
            const float side = i % 2 == 0 ? SweepDegrees : -SweepDegrees;
            const eng::Vector3 end = GM::MyUtil::RotatePointAroundPivot(target, start, side);
            auto swing = eng::Tweens::Rotate(beam, GM::MyUtil::RotationDownPic(end, start), SweepSeconds);
            swing->SetTarget(beam);
            eng::Tween* turning = swing.get();
            // An expired or inactive tween also counts as finished; otherwise a swing killed early
            // would leave the routine waiting for good. The expiry test must come first, because
            // the raw pointer is valid only while the tween exists.
            eng::WaitUntil turned{[turning, swing = std::weak_ptr<eng::Tween>(swing)] {
                return swing.expired() || !turning->IsActive() || turning->IsComplete();
            }};
            co_await turned;
        } else {
            // Without a beam the same time still passes, which keeps the rhythm of the cycle.
            co_await eng::WaitForSeconds{SweepSeconds};
        }
        DestroyNow(_beam);
    }
    Invoke("Trigger2", StandSeconds, [this] { Trigger2(); });
}

// A stopped routine never reaches its own clean-up lines, so the warning and beam have to be
// destroyed here.
void Zombie71SkillMono::StopSweep() {
    _sweep.Stop();
    _sweep = {};
    DestroyNow(_warning);
    DestroyNow(_beam);
}

void Zombie71SkillMono::Trigger2() {
    HealtherController* boss = Boss();
    if (!boss) return;
    CancelInvoke("Trigger1");
    StopSweep();
    boss->PlayMoveAnim(UndergroundMoveAnim);
    boss->PlayTempAnim(DigInAnim);
    // Holds back ordinary walking while the tween from RandomMove moves the object.
    boss->SetStopMove(Flag, true);
    RandomMove();
    Invoke("Skill2Finish", UndergroundSeconds, [this] { Skill2Finish(); });
    InvokeRepeating("AddHealth", HealPeriod, HealPeriod, [this] { AddHealth(); });
    InvokeRepeating("GenZombie", SummonPeriod, SummonPeriod, [this] { GenZombie(); });
}

// Picks a point, moves there and calls itself again on arrival, so the wandering goes on until the
// tween is killed.
void Zombie71SkillMono::RandomMove() {
    HealtherController* boss = Boss();
    if (!boss) return;
    eng::Random& rng = BattleState::CurrentRandom();
    const float x = rng.Range(MinX, MaxX);
    // The + 1 lets the integer Range reach MaxY, so y is 2 or 3.
    const int y = rng.Range(MinY, MaxY + 1);
    eng::GameObject* object = boss->GetGameObject();
    const eng::Vector3 to{x, static_cast<float>(y), 0};
    const float distance = (to - object->GetTransform().LocalPosition()).Magnitude();
    const float speed = std::max(boss->healther->FinalSpeed, MinSpeed);
    // Duration is distance over speed: 2 units at speed 0.5 take 4 s. The speed is read once for
    // each leg, so a change shows from the next leg on.
    _move = eng::Tweens::LocalMove(object, to, distance / speed);
    _move->SetTarget(object);
    // The callback holds a handle, not this, because the component may be gone when the tween
    // completes.
    eng::Handle<Zombie71SkillMono> self(this);
    _move->OnComplete([self] {
        if (Zombie71SkillMono* m = self.Get(); m && !m->IsDestroying()) m->RandomMove();
    });
    boss->ManageTween(_move);
}

void Zombie71SkillMono::AddHealth() {
    // With a HealthMax of 1250 each tick restores 25.
    if (HealtherController* boss = Boss())
        boss->AddHealth(Base::Util::RoundHalfEven(HealPct * static_cast<double>(boss->healther->HealthMax)));
}

void Zombie71SkillMono::GenZombie() {
    HealtherController* boss = Boss();
    BattleState* fm = BattleState::Current();
    if (!boss || !fm || fm->GetGameObject()->IsDestroying()) return;
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(Burrower);
    auto tpl = ZombieSkillUtil::ZombieTemplate(Burrower);
    if (!row || !tpl) {
        if (!row) eng::Log::Error("Zombie71SkillMono: no zombie row 22");
        return;
    }
    eng::Random& rng = BattleState::CurrentRandom();
    const eng::Vector3 at = boss->GetTransform().LocalPosition();
    for (int i = 0; i < BurrowersPerCall; ++i) {
        // Upper bounds are left out, so dx runs from -2 to 1 and dy is 0 or 1, in whole units from
        // the boss.
        const int dx = rng.Range(-2, 2);
        const int dy = rng.Range(0, 2);
        auto zombie = std::make_shared<ZombieInst>(*row, fm->RoleLevel(), fm->FightMode());
        fm->CreateZombie(zombie, at + eng::Vector3{static_cast<float>(dx), static_cast<float>(dy), 0}, tpl.get(), true);
    }
}

void Zombie71SkillMono::Skill2Finish() {
    // These stops come before the boss check, so healing, summoning and wandering end even when
    // the boss is already dead.
    CancelInvoke("AddHealth");
    CancelInvoke("GenZombie");
    if (_move) _move->Kill();
    _move = nullptr;
    HealtherController* boss = Boss();
    if (!boss) return;
    boss->PlayMoveAnim(SurfaceMoveAnim);
    eng::Handle<HealtherController> unit(boss);
    auto release = [unit] {
        if (HealtherController* c = unit.Get()) c->SetStopMove(Flag, false);
    };
    // Walking resumes only when the digging-out animation is done. If no animation starts, the
    // flag is released at once, or the boss would stay rooted.
    if (auto entry = boss->PlayTempAnim(DigOutAnim))
        ZombieSkillUtil::OnceWhenDone(entry, release);
    else
        release();
    // Counted from surfacing, so the digging-out animation uses up part of the 7 s.
    Invoke("Trigger1", WalkSeconds, [this] { Trigger1(); });
}

void Zombie71SkillMono::OnDestroy() {
    // No warning or killing beam outlives its boss.
    DestroyNow(_warning);
    DestroyNow(_beam);
    if (_move) _move->Kill();
    _move = nullptr;
}

void Zombie71JiGuang::Set(HealtherController& boss) { _healtherController = eng::Handle<HealtherController>(&boss); }

void Zombie71JiGuang::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* boss = _healtherController.Get();
    HealtherController* unit = ZombieSkillUtil::TouchedUnit(other);
    // A beam whose boss has died kills nothing, and the boss is spared by its own beam.
    if (!boss || !boss->healther || boss->healther->IsDead || !unit || unit == boss || unit->healther->IsDead) return;
    DamageContext hit(0, boss->healther, 1);
    hit.SetDirectKill();
    unit->Damage(hit);
}

}  // namespace Main::Fight
