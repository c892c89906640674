/*
 * Runs the hurricane from physics callbacks, the fixed step and a repeating lightning call.
 * Entering zombies are registered for repeated damage, may be swept or stunned, and can add to a
 * queue of small hurricanes. The fixed step drags the registered zombies and empties that queue at
 * a limited rate. Movement is a single long tween, which RandomTarget replaces whenever the course
 * changes. A unit may be gone after damage is dealt, so methods hold a Handle across such calls
 * and resolve it again before touching the unit.
 */
#include "Main/Fight/Skill/SkillJuFeng.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillJuFengXiao.h"
#include "Save/SkillInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr size_t MaxQueryHits = 50;  // as the battle's shared overlap array

// Works in the plane and drops Z: (3, 4, 7) becomes (0.6, 0.8, 0). A vector too short to have a
// direction gives zero, so a caller then simply does not move.
eng::Vector3 UnitDir(const eng::Vector3& v) {
    return v.XY().Magnitude() < 1e-5f ? eng::Vector3{} : eng::Vector3(v.XY().Normalized());
}
// Uniform in [a, b]; the middle when the range is inverted (a body wider than the field).
float RandomBetween(eng::Random& random, float a, float b) { return a <= b ? random.Range(a, b) : (a + b) * 0.5f; }
bool IsJingYingBoss(const Healther& unit) { return unit.IsBoss || unit.IsJingYing; }
// The row stores the interval as text; text that does not parse counts as 0.
float Interval(const cfg::CfgSkill& row) {
    return static_cast<float>(cfg::NumberText::ParseNumber(row.DamageInterval).value_or(0.0));
}
}  // namespace

void SkillJuFeng::LoadFields(eng::TemplateFields& fields) {
    fields.Get("xiaoJuFengReleaseWindowTime", xiaoJuFengReleaseWindowTime);
    fields.Get("xiaoJuFengMaxCountInWindow", xiaoJuFengMaxCountInWindow);
    // Written as a negated comparison so that NaN is rejected along with negative values.
    if (!(xiaoJuFengReleaseWindowTime >= 0))
        throw eng::TemplateError("xiaoJuFengReleaseWindowTime must not be negative");
    // With a limit of 0 the window would always count as full and the queue would never drain.
    if (xiaoJuFengMaxCountInWindow < 1) throw eng::TemplateError("xiaoJuFengMaxCountInWindow must be at least 1");
}

void SkillJuFeng::Awake() { SkillBehaviour::Awake(); }

int SkillJuFeng::Level() const { return ChooseInfo().SkillInst()->Level; }

// Without a box the bounds have no size, so the margins and radii derived from them become 0.
eng::Bounds SkillJuFeng::ColliderBounds() const {
    auto* box = GetGameObject()->GetComponent<eng::BoxCollider2D>();
    return box ? box->GetBounds() : eng::Bounds(GetTransform().Position(), {});
}

eng::Vector3 SkillJuFeng::CenterPos() const { return GetTransform().LocalPosition(); }

void SkillJuFeng::Start() {
    _juFengXiaoTemplate = eng::Templates::Load(XiaoTemplatePath);
    SetDamageInterval(Interval(Skill()));
    // The lifetime is fixed here, from the duration as it stands at launch.
    eng::Object::Destroy(GetGameObject(), ChooseInfo().Duration());
    RandomTarget();
    // The first strike has no delay; the others follow every DianJiInterval seconds.
    if (ChooseInfo().isChoose(11010)) InvokeRepeating("DianJi", 0, DianJiInterval, [this] { DianJi(); });
    // Only the trigger box grows by half here; the scale set below then applies to the whole
    // object.
    if (Level() > 1)
        if (auto* box = GetGameObject()->GetComponent<eng::BoxCollider2D>()) box->SetSize(box->Size() * 1.5f);
    const float s = ChooseInfo().LaunchSize(0.55f);
    GetTransform().SetLocalScale({s, s, 1});
    // These flags are read once, so a level gained while the hurricane is alive does not switch
    // them on. The lightning's paralysis instead checks the level at every strike.
    _isUnlock26Level = Level() > 25;
    _isUnlock31Level = Level() > 30;
    _isBbJuFeng = SkillChooseInfo::isSkillChoose(7007);
}

void SkillJuFeng::RandomTarget() {
    // The old run has to stop first, or two tweens would both drive the position.
    if (_move) _move->Kill();
    _move.reset();
    const eng::Vector3 e = ColliderBounds().Extents;
    eng::Random& random = BattleState::CurrentRandom();
    // The margin is the full size of the body: with a half width of 1, x stays at least 2 units
    // from either side.
    const float x = RandomBetween(random, FightManager::FieldMinX + 2 * e.X, FightManager::FieldMaxX - 2 * e.X);
    const float y = RandomBetween(random, 2 * e.Y, FightManager::FieldMaxY - 2 * e.Y);
    const eng::Vector3 heading = UnitDir(eng::Vector3{x, y, 0} - CenterPos());
    _heading = heading;
    // The floor keeps the division below from meeting a zero speed.
    const float speed = std::max(MoveSpeed(), MinMoveSpeed);
    // The random point only gives the direction; the run passes through it and goes on. Duration
    // is distance over speed, so at speed 4 the 100 units take 25 s at an even pace.
    _move = eng::Tweens::Move(GetGameObject(), GetTransform().Position() + heading * 100.0f, 100.0f / speed)
                ->SetEase(eng::Ease::Linear);
}

void SkillJuFeng::FixedUpdate() {
    SkillBehaviour::FixedUpdate();
    if (IsDestroying()) return;
    // Below the low edge it turns back up; once heading up it keeps that run (a new run every step would
    // never get going).
    if (CenterPos().Y < FightManager::ZombieMoveTargetY + 3 && !(_heading.Y > 0)) RandomTarget();
    Pull();
    ReleaseXiaoJufeng();
}

void SkillJuFeng::Pull() {
    if (!_continueDamageHealthers || _continueDamageHealthers->empty()) return;
    // Speed times step length: the base 0.5 units per second with a 0.02 s step gives 0.01 units.
    const float step = ChooseInfo().EffectValue(11000, PullSpeed) * eng::Time::FixedDeltaTime();
    // Both ends in world space: the centre is where the hurricane is now.
    const eng::Vector3 center = GetTransform().Position();
    // Handles are copied out first, so the loop does not depend on the map staying unchanged while
    // units are moved.
    std::vector<eng::Handle<HealtherController>> units;
    for (auto& [id, unit] : *_continueDamageHealthers) units.push_back(unit);
    for (auto& handle : units) {
        HealtherController* unit = handle.Get();
        // Bosses and elites are not dragged, but they stay registered for damage.
        if (!unit || unit->IsDestroying() || !unit->healther || IsJingYingBoss(*unit->healther)) continue;
        eng::Transform& t = unit->GetTransform();
        // MoveTowards stops at the centre instead of overshooting, and the unit keeps its own Z.
        t.SetPosition(eng::Vector3::MoveTowards(t.Position(), {center.X, center.Y, t.Position().Z}, step));
    }
}

// Releases at most two per step while the sliding time window has room. A queue of 5 leaves as 2,
// 2 and 1 over three steps; after 8 releases within 0.2 s the rest wait until old entries expire.
void SkillJuFeng::ReleaseXiaoJufeng() {
    if (_queueXiaoJufengWaitCount <= 0) return;
    const double now = eng::Time::ScaledTime();
    std::erase_if(_xiaoJufengReleaseTimes, [&](double t) { return now - t > xiaoJuFengReleaseWindowTime; });
    if (static_cast<int>(_xiaoJufengReleaseTimes.size()) >= xiaoJuFengMaxCountInWindow) return;
    const int c = std::min(_queueXiaoJufengWaitCount, 2);
    _queueXiaoJufengWaitCount -= c;
    BattleState* fm = BattleState::Current();
    if (fm && _juFengXiaoTemplate) {
        const eng::Vector3 from = GetTransform().Position();
        for (const ZombieInstPtr& target : fm->RandomZombies(c)) {
            eng::GameObject* goal = target ? target->Transform.Get() : nullptr;
            if (!goal) continue;
            // Parented to the battle and not to the hurricane, so the small one does not follow
            // the hurricane's movement.
            eng::GameObject* object = _juFengXiaoTemplate->Instantiate(&fm->GetTransform());
            auto* small = object ? object->GetComponent<SkillJuFengXiao>() : nullptr;
            if (!small) continue;
            object->GetTransform().SetPosition(from);
            small->SetLineMove(UnitDir(goal->GetTransform().Position() - from), eng::Ease::InSine, true);
        }
    }
    // The whole batch counts against the window, including entries for which no zombie was found.
    for (int i = 0; i < c; ++i) _xiaoJufengReleaseTimes.push_back(now);
}

void SkillJuFeng::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    // Anything that is not a unit, and also a house, acts as an obstacle: it changes the course
    // and is never registered.
    if (!unit || dynamic_cast<HouseController*>(unit)) {
        RandomTarget();
        return;
    }
    if (!unit->healther || unit->IsDestroying() || unit->healther->IsDead) return;
    AddContinueDamageHealther(*unit);
    const Healther& zombie = *unit->healther;
    eng::Handle<HealtherController> handle(unit);
    // Small hurricanes earned by this entry: none without 11008, otherwise one plus one per 11009,
    // so two of those give 3.
    const int xiao = ChooseInfo().isChoose(11008) ? 1 + ChooseInfo().ChooseNum(11009) : 0;
    // Bosses and elites cannot be swept. Above level 30 a zombie with a negative effect is swept
    // without a draw; the others need a draw of 10 or less.
    if (ChooseInfo().isChoose(11005) && !IsJingYingBoss(zombie) &&
        ((_isUnlock31Level && unit->HasNegativeEffect()) || BattleState::CurrentRandom().Range(0, 100) <= 10)) {
        // A swept zombie is already dead, so it skips the stun but still earns its small
        // hurricanes. A failed sweep carries on below.
        if (Sweep(*unit)) {
            _queueXiaoJufengWaitCount += xiao;
            return;
        }
    }
    // The sweep attempt deals damage, so the unit is resolved again and must still be alive.
    unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    if (ChooseInfo().isChoose(11003)) {
        // With 11007 its own stun time is used as it stands; otherwise the time of 11003 goes
        // through VertigoTime.
        const float time = ChooseInfo().isChoose(11007)
                               ? ChooseInfo().SubSkill(11007).DizzyTime
                               : ChooseInfo().VertigoTime(11003, ChooseInfo().SubSkill(11003).DizzyTime);
        unit->AddEffect("11003", time, std::make_shared<EffectVertigoModifier>());
        if (!IsJingYingBoss(*unit->healther)) {
            const eng::Vector3 from = unit->GetTransform().Position();
            const eng::Vector3 center = GetTransform().Position();
            // The tug never passes the centre: a zombie 2 units away moves 0.5, one 0.3 away moves
            // 0.3. Bosses and elites are stunned but not moved.
            const float d = std::min(eng::Vector2::Distance(from.XY(), center.XY()), 0.5f);
            const eng::Vector3 to = from + UnitDir(center - from) * d;
            unit->ManageTween(eng::Tweens::Move(unit->GetGameObject(), to, 0.5f));
        }
    }
    _queueXiaoJufengWaitCount += xiao;
}

bool SkillJuFeng::Sweep(HealtherController& unit) {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    eng::Handle<HealtherController> handle(&unit);
    DamageContext kill(ChooseInfo().SubSkill(11005), hero, 0);
    // The damage value is 0 because the direct kill does the work; the delayed removal leaves the
    // body in place for the length of the orbit.
    kill.SetDirectKill().SetDelayDestoryTime(SweepTime);
    Damage(unit, kill);
    // Only a body is taken: a kill that did not happen leaves the zombie as it was.
    HealtherController* body = handle.Get();
    if (!body || !body->healther || !body->healther->IsDead) return false;
    body->SetStopMove("11000", true);
    // The body must no longer collide or take repeated damage. It is unregistered explicitly
    // instead of relying on an exit callback.
    if (auto* collider = body->GetGameObject()->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    RemoveContinueDamageHealther(*body);
    if (auto* sprite = GetGameObject()->GetComponentInChildren<eng::SpriteRenderer>(true))
        if (eng::SkeletonAnimation* skin = body->Skin()) skin->SetSortingOrder(sprite->SortingOrder());
    // This has to come before Orbit, which reads the body's local position relative to the
    // hurricane.
    body->GetTransform().SetParent(&GetTransform(), true);
    Orbit(*body);
    return true;
}

// Circles the body on a flat ellipse, half as high as it is wide, while its skin child rises. The
// start angle comes from the body's current local position, so it joins the ellipse on the side
// where it stood.
void SkillJuFeng::Orbit(HealtherController& unit) {
    const eng::Vector3 e = ColliderBounds().Extents;
    const float rx = e.X, ry = e.X / 2;
    const eng::Vector3 p = unit.GetTransform().LocalPosition();
    const float a0 = std::atan2(p.Y, p.X);
    eng::Transform* skin = unit.GetTransform().TryFind(HealtherController::SkinChild);
    const float y0 = skin ? skin->LocalPosition().Y : 0.0f;
    // The skin climbs the full height of the bounds plus 2: with a half height of 1.5 it ends 5
    // units above its start.
    const float y1 = y0 + 2 * e.Y + 2;
    eng::Handle<eng::GameObject> body(unit.GetGameObject());
    eng::Handle<eng::GameObject> skinObject(skin ? skin->GetGameObject() : nullptr);
    // The callback holds handles because the body or its skin may disappear before the tween ends.
    auto tween = eng::Tweens::Value(0, 1, SweepTime, [=](float t) {
        eng::GameObject* b = body.Get();
        if (!b) return;
        // 4 * Pi is two full turns, so one turn takes 2.5 s of the 5 s.
        const float a = a0 + 4 * Pi * t;
        b->GetTransform().SetLocalPosition({rx * std::cos(a), ry * std::sin(a), 0});
        if (eng::GameObject* s = skinObject.Get()) {
            eng::Vector3 sp = s->GetTransform().LocalPosition();
            s->GetTransform().SetLocalPosition({sp.X, y0 + t * (y1 - y0), sp.Z});
        }
    });
    tween->SetEase(eng::Ease::Linear)->SetTarget(eng::TweenTarget(unit.GetGameObject()), unit.GetGameObject());
    unit.ManageTween(tween);
}

void SkillJuFeng::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (unit && unit->healther && !dynamic_cast<HouseController*>(unit)) RemoveContinueDamageHealther(*unit);
}

void SkillJuFeng::OnCauseDamage(HealtherController& healtherController) {
    BattleState* battle = BattleState::Current();
    auto role = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!role) return;
    DamageContext hit = role->SkillDamage(Skill());
    // Above level 25, zombies near the centre take 100 percent extra. The test is a circle inside
    // the box: with a half width of 2, a zombie offset by (1.5, 1.5) is 2.12 away and gets nothing
    // extra.
    if (_isUnlock26Level && eng::Vector2::Distance(healtherController.GetTransform().LocalPosition().XY(),
                                                   CenterPos().XY()) <= ColliderBounds().Extents.X)
        hit.Damage.AddModifier(ModifierType::PctAdd, 100.0f);
    eng::Handle<HealtherController> handle(&healtherController);
    Damage(healtherController, hit);
    HealtherController* unit = handle.Get();
    // Slow and freeze are meant for survivors only, so the unit is checked again after the hit.
    if (!unit || !unit->healther || unit->healther->IsDead || !_isBbJuFeng) return;
    const cfg::CfgSkill& row7007 = ChooseInfo().SubSkill(7007);
    unit->AddEffect("7007", row7007.ReduceSpeedTime, std::make_shared<EffectReduceSpeedModifier>(50));
    // battle cannot be null here, since role was obtained through it. Without a state for 7000 the
    // freeze chance stays at 10.
    SkillChooseInfo* storm = battle->SkillChooseInfo(7000);
    const float chance = storm ? storm->Prop(7007, 10) : 10.0f;
    if (chance >= static_cast<float>(BattleState::CurrentRandom().Range(0, 100)))
        unit->AddEffect("7007-bd", row7007.FrozeTime, std::make_shared<EffectFrozeModifier>());
}

void SkillJuFeng::DianJi() {
    if (IsDestroying()) return;
    std::array<eng::Collider2D*, MaxQueryHits> found{};
    const eng::Vector3 at = GetTransform().Position();
    // The query fills at most MaxQueryHits entries, and only the first n are valid.
    const int n = eng::Physics2D::OverlapCircle(at.XY(), DianJiRadius, found, eng::Layers::GetMask({"Zombie"}));
    std::vector<eng::Handle<HealtherController>> units;
    for (int i = 0; i < n; ++i)
        if (auto* unit = found[static_cast<size_t>(i)]->GetGameObject()->GetComponent<HealtherController>();
            unit && unit->healther && !unit->healther->IsDead)
            units.emplace_back(unit);
    if (units.empty()) return;
    // The upper bound is exclusive, so the draw is always a valid index; the empty list has
    // already returned.
    HealtherController* target =
        units[static_cast<size_t>(BattleState::CurrentRandom().Range(0, static_cast<int>(units.size())))].Get();
    if (!target) return;
    // The lightning may kill its target, so paralysis is added only if the unit still resolves and
    // lives.
    eng::Handle<HealtherController> handle(target);
    SkillCdj::Trigger(target->healther);
    target = handle.Get();
    if (target && target->healther && !target->healther->IsDead && Level() > 13)
        target->AddEffect("11010-mb", 2, std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
