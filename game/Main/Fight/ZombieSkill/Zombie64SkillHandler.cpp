/*
 * Runs a boss that launches volleys of separately spawned zombies and schedules the next volley
 * when the last one is gone. The two sides are linked by a counter in the boss's skill values:
 * TriggerHeDan sets it to the number launched, OnDeadDestory of a nuke takes one off, and
 * FixedUpdate acts once it is no longer above zero. A nuke is a zombie record whose handlers are
 * replaced by one that holds a weak pointer to the boss. It explodes both when it gets to attack
 * and when it is killed, but the first harms the house and the second the zombies around it.
 */
#include "Main/Fight/ZombieSkill/Zombie64SkillHandler.h"

#include <array>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

constexpr const char* TriggerName = "TriggerSkill";
constexpr const char* VolleyName = "OnTriggerSkill";
constexpr const char* HeDanName = "TriggerHeDan";

bool Alive(const HealtherController* unit) {
    return unit && unit->healther && !unit->healther->IsDead && !unit->GetGameObject()->IsDestroying();
}

}  // namespace

void Zombie64SkillHandler::OnInit(HealtherController& healtherController) {
    // The stop line and the attack animation need a ZombieController; the volley component is
    // added whether or not the cast succeeds.
    auto* zombie = dynamic_cast<ZombieController*>(&healtherController);
    if (zombie) {
        zombie->SetMoveTargetY(StopLineY);
        zombie->attackAnim = AttackAnim;
    }
    if (auto* mono = healtherController.AddEffectComponent<Zombie64SkillMono>(Key)) {
        // The upper bound of the whole-number Range is exclusive, hence the + 1 that lets 14 be
        // drawn.
        const int n = BattleState::CurrentRandom().Range(Zombie64SkillMono::MinWait, Zombie64SkillMono::MaxWait + 1);
        mono->Set(healtherController, static_cast<float>(n));
    }
}

void Zombie64SkillMono::Start() {
    // The repeating call of Set gives way to one volley at a time.
    CancelInvoke(TriggerName);
    ScheduleVolley();
}

void Zombie64SkillMono::ScheduleVolley() {
    const int wait = BattleState::CurrentRandom().Range(MinWait, MaxWait + 1);
    Invoke(VolleyName, static_cast<float>(wait), [this] { OnTriggerSkill(); });
}

void Zombie64SkillMono::FixedUpdate() {
    HealtherController* boss = Unit();
    if (!_isWaitTriggerSkill || !boss || boss->SkillIntValue(ZombieSkillKeys::BossNukesAlive) > 0) return;
    // Lowered before scheduling, otherwise every physics step would queue one more volley.
    _isWaitTriggerSkill = false;
    ScheduleVolley();
}

void Zombie64SkillMono::OnTriggerSkill() {
    HealtherController* boss = Unit();
    if (!Alive(boss) || IsDestroying()) return;
    // Without the animation the volleys end.
    if (!boss->PlayAttackAnim(VolleyAnim, 0)) return;
    // The launch falls in the middle of the animation: a 2 s clip launches after 1 s. Without a
    // skin there is no delay.
    const float half = boss->Skin() ? 0.5f * boss->Skin()->AnimationDuration(VolleyAnim) : 0.0f;
    Invoke(HeDanName, half, [this] { TriggerHeDan(); });
}

void Zombie64SkillMono::TriggerHeDan() {
    HealtherController* boss = Unit();
    BattleState* fm = BattleState::Current();
    if (!Alive(boss) || !fm || fm->GetGameObject()->IsDestroying()) return;
    // Raised even if the template fails to load or no nuke can be made. The count is then 0, so
    // the next FixedUpdate schedules another try and the volleys do not stall.
    _isWaitTriggerSkill = true;
    auto tpl = ZombieSkillUtil::LoadTemplate(NukePath);
    int made = 0;
    if (tpl)
        for (float x : NukeXs)
            if (LaunchNuke(*fm, *boss, *tpl, x)) ++made;
    // Assigned and not added, since the previous count has run down before a new volley is
    // scheduled. Counting only the nukes really made matters: one too many would never be taken
    // off, and the boss would wait forever.
    boss->SetSkillIntValue(ZombieSkillKeys::BossNukesAlive, made);
}

bool Zombie64SkillMono::LaunchNuke(BattleState& fm, HealtherController& boss, const eng::Template& tpl, float x) {
    const auto& zombies = Base::Util::TablesUtil::Tables().TbZombie();
    const cfg::CfgZombie* base = zombies.GetOrDefault(NukeKind);
    const cfg::CfgZombie* look = zombies.GetOrDefault(NukeDataId);
    if (!base || !look) {
        eng::Log::Error("Zombie64SkillMono: no zombie row " + std::to_string(base ? NukeDataId : NukeKind));
        return false;
    }
    auto record = std::make_shared<ZombieInst>(*base, NukeWave, fm.FightMode());
    record->SetData(*look);
    record->IsAddExp = false;
    // Scaled after SetData, so the factors apply to what the record holds once both rows are in. A
    // health of 200 becomes 2000, and a speed of 1 becomes 0.5.
    record->HealthMax = record->Health = NukeHealthFactor * record->Health;
    record->InitSpeed = record->FinalSpeed = 0.5f * record->InitSpeed;

    const eng::Vector3 from = boss.GetTransform().LocalPosition() + eng::Vector3{0, LaunchUp, 0};
    eng::GameObject* object = fm.CreateZombie(record, from, &tpl, true);
    auto* nuke = object ? object->GetComponent<ZombieController>() : nullptr;
    if (!nuke) return false;
    record->IsIgnoreNagetiveEffect = false;
    // Handlers the record holds after creation are dropped, which leaves the nuke's own as the
    // only one.
    record->SkillHandlers.clear();
    record->SkillHandlers.push_back(std::make_shared<Zombie64HeDanSkillHandler>(boss.healther));
    object->GetTransform().SetLocalScale({1, 1, 1});

    // The nuke must not walk while the tween moves it. The flag is lifted when the sequence
    // completes, after 0.5 s of hop and two pulse legs of 0.3 s, 1.1 s in all.
    nuke->SetStopMove(HopFlag, true);
    const float y = object->GetTransform().LocalPosition().Y;
    auto pulse = eng::Tweens::Scale(object, eng::Vector3{PulseScale, PulseScale, 1}, PulseSeconds);
    pulse->SetLoops(2, eng::LoopType::Yoyo);
    auto hop = eng::Tweens::NewSequence();
    hop->Append(eng::Tweens::LocalMove(object, {x, y + HopUp, 0}, HopSeconds))->Append(pulse);
    // The callback captures a handle and not the raw pointer, so it does nothing if the nuke has
    // been destroyed by then.
    eng::Handle<ZombieController> unit(nuke);
    hop->SetTarget(object)->OnComplete([unit] {
        if (ZombieController* c = unit.Get()) c->SetStopMove(HopFlag, false);
    });
    nuke->ManageTween(hop);
    return true;
}

void Zombie64HeDanSkillHandler::OnModifyDamage(HealtherController&, DamageContext& damageContext) {
    if (damageContext.IsGroundSkill()) damageContext.IsShanBi = true;
}

void Zombie64HeDanSkillHandler::Explode(HealtherController& nuke) {
    if (EffectExplosion* e = EffectExplosion::CreateEx(nuke.GetTransform().Position(), ExplosionName, ExplosionAudio))
        e->Show(ExplosionSize);
    ZombieSkillUtil::ShakeCamera(ShakeSeconds, ShakeStrength);
}

void Zombie64HeDanSkillHandler::OnPrepareAttack(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    BattleState* fm = BattleState::Current();
    if (!record || record->IsDead || !fm) return;
    Explode(healtherController);
    if (HouseController* house = fm->House(); house && house->healther) {
        // Based on the house's maximum and not on what it has left: 1000 maximum health gives a
        // hit of 500, even at 300 remaining.
        DamageContext hit(0, record, HouseDamagePct * static_cast<float>(house->healther->HealthMax));
        house->Damage(hit);
    }
    // Marked dead before the battle state is told, so a repeated call stops at the check above and
    // cannot hit the house twice.
    record->IsDead = true;
    fm->ZombieDead(*record, 0);
}

void Zombie64HeDanSkillHandler::OnDead(HealtherController& healtherController, DamageContext&) {
    Explode(healtherController);
    Blast(healtherController);
}

void Zombie64HeDanSkillHandler::Blast(HealtherController& nuke) {
    // At most 50 colliders take part in one blast; the array bounds the query.
    std::array<eng::Collider2D*, MaxHits> slots{};
    const eng::Vector3 p = nuke.GetTransform().Position();
    const int n =
        eng::Physics2D::OverlapCircle({p.X, p.Y}, BlastRadius, slots, eng::Layers::MaskOf(GM::GameLayers::Zombie));
    // Copied before any hit: a hit may set off another blast that queries meanwhile.
    std::vector<eng::Handle<HealtherController>> targets;
    for (int i = 0; i < n; ++i) {
        eng::Collider2D* collider = slots[static_cast<size_t>(i)];
        if (!collider) continue;
        auto* c = collider->GetGameObject()->GetComponent<HealtherController>();
        if (c && c != &nuke) targets.emplace_back(c);
    }
    const HealtherPtr from = nuke.healther;
    for (auto& target : targets) {
        // Looked up again right before its hit, because an earlier hit in this loop may have
        // killed or destroyed this target.
        HealtherController* c = target.Get();
        if (!c || !c->healther || c->healther->IsDead) continue;
        DamageContext hit(0, from, ZombieDamagePct * static_cast<float>(c->healther->HealthMax));
        hit.SetFromExplosion();
        c->Damage(hit);
    }
}

void Zombie64HeDanSkillHandler::OnDeadDestory(HealtherController&) {
    // If the boss is dead or its record is gone, the count no longer matters: no further volley
    // will be launched.
    auto boss = _fromHealther.lock();
    if (!boss || boss->IsDead) return;
    if (HealtherController* c = ZombieSkillUtil::ControllerOf(boss))
        c->AddSkillIntValue(ZombieSkillKeys::BossNukesAlive, -1);
}

}  // namespace Main::Fight
