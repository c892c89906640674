/*
 * Lays refraction lines under a laser beam, aims them at random zombies and registers what they
 * cross for damage. CreateLines fills a vector that the other two routines share: UpdateZheSheShow
 * picks the aim points and toggles the objects, while UpdateZheShePos turns each aim point into
 * position, angle and length. The first is a coroutine; the second computes one moment only, so it
 * has to be called again as the target moves. Units are registered for repeated damage when they
 * enter a line's trigger and dropped when they leave it.
 */
#include "Main/Fight/Skill/SkillJjjgZheSheInfo.h"

#include <algorithm>
#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillJjjgModifier.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

constexpr float Deg = 180.0f / 3.14159265358979f;

// A unit whose scene object is gone yields the zero vector.
eng::Vector3 WorldPosOf(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetTransform().Position() : eng::Vector3{};
}

}  // namespace

HealtherController* HealtherControllerOf(eng::Collider2D& collider) {
    return collider.GetGameObject()->GetComponent<HealtherController>();
}

// The hit time is stored on the unit under the row id, so beams with the same id share one timer
// per unit. It is compared with scaled time, so slowing the game stretches the wait too.
bool IsDamageDue(const SkillBehaviour& beam, const HealtherController& unit) {
    const int id = beam.Skill().Id;
    if (!unit.HasSkillFloatValue(id)) return true;
    const float interval = std::max(beam.DamageInterval(), SkillBehaviour::MinDamageInterval);
    return eng::Time::ScaledTime() - unit.SkillFloatValue(id) >= interval;
}

SkillJjjgZheSheInfo::SkillJjjgZheSheInfo(eng::Transform& jiguang)
    : Jiguang(jiguang.GetGameObject()),
      LineSpriteRender(jiguang.GetGameObject()->GetComponent<eng::SpriteRenderer>()),
      LineBoxCollider(jiguang.GetGameObject()->GetComponent<eng::BoxCollider2D>()) {
    // Without the child only an error is logged: ShouJi stays empty, and the methods below test it
    // before use.
    if (eng::Transform* spark = jiguang.TryFind(ShouJiChild))
        ShouJi = eng::Handle<eng::GameObject>(spark->GetGameObject());
    else
        eng::Log::Error("SkillJjjgZheSheInfo: no child \"shouji\" on " + jiguang.GetGameObject()->Name());
}

void SkillJjjgZheSheInfo::SetLineLength(eng::SpriteRenderer* sprite, eng::BoxCollider2D* box, float y) {
    if (sprite) sprite->SetSize({sprite->Size().X, y});
    if (box) {
        // Half the length as offset keeps the lower edge at the origin: y = 4 gives offset 2 and
        // height 4, covering 0 to 4.
        box->SetOffset({0, y / 2});
        box->SetSize({box->Size().X, y > 0 ? y : 0});
    }
}

void SkillJjjgZheSheInfo::SetLineLength(float y) {
    SetLineLength(LineSpriteRender.Get(), LineBoxCollider.Get(), y);
    if (eng::GameObject* spark = ShouJi.Get()) spark->SetActive(y > 0);
}

void SkillJjjgZheSheInfo::UpdateZheShePos(std::vector<SkillJjjgZheSheInfo>& lines, const Healther* target) {
    const bool alive = target && !target->IsDead && target->Transform.Get();
    for (auto& line : lines) {
        eng::GameObject* object = line.Jiguang.Get();
        if (!object) continue;
        if (!alive) {
            line.SetLineLength(0);
            continue;
        }
        eng::Transform& t = object->GetTransform();
        const eng::Vector3 origin = target->Transform.Get()->GetTransform().LocalPosition();
        t.SetPosition(origin);
        eng::Vector3 d = line.TargetPos - origin;
        d.Z = 0;
        const float distance = std::sqrt(d.X * d.X + d.Y * d.Y);
        // A point on top of the target has no direction, so the line goes straight up instead of
        // dividing by zero.
        const eng::Vector3 unit = distance > 0.00001f ? d / distance : eng::Vector3{0, 1, 0};
        // The line extends along its local up axis, while atan2 measures from the x axis; a point
        // straight to the right gives 0 - 90 = -90 degrees.
        t.SetRotation(std::atan2(unit.Y, unit.X) * Deg - 90.0f);
        const float length = distance >= MinLength ? distance : MinLength;
        line.SetLineLength(length);
        // For a point 2 units away the line is still 3 long, and the spark sits at the end of the
        // line, past the point.
        if (eng::GameObject* spark = line.ShouJi.Get())
            spark->GetTransform().SetPosition(distance >= MinLength ? line.TargetPos : origin + unit * MinLength);
    }
}

// Both pointers are read again after every wait, so the vector and the weak pointer must outlive
// the routine.
eng::Routine SkillJjjgZheSheInfo::UpdateZheSheShow(std::vector<SkillJjjgZheSheInfo>* lines,
                                                   const std::weak_ptr<Healther>* target) {
    while (true) {
        const HealtherPtr held = target->lock();
        BattleState* fm = BattleState::Current();
        for (auto& line : *lines) {
            if (eng::GameObject* object = line.Jiguang.Get()) object->SetActive(true);
            ZombieInstPtr other =
                fm ? fm->RandomZombie([&](const ZombieInst& z) { return &z != held.get(); }) : nullptr;
            // Lines draw independently and may share a zombie. When no other zombie is found, the
            // line keeps its previous point.
            if (other) line.TargetPos = WorldPosOf(*other);
        }
        co_await eng::WaitForSeconds{ShowTime};
        for (auto& line : *lines)
            if (eng::GameObject* object = line.Jiguang.Get()) object->SetActive(false);
        co_await eng::WaitForSeconds{HideTime};
    }
}

void SkillJjjgZheSheInfo::CreateLines(eng::Transform& beam, const Healther& target, int n,
                                      std::vector<SkillJjjgZheSheInfo>& out) {
    eng::GameObject* held = target.Transform.Get();
    const eng::Vector3 at = held ? held->GetTransform().LocalPosition() : eng::Vector3{};
    for (int i = 0; i < n; ++i) {
        eng::GameObject* line = eng::Templates::Instantiate(TemplatePath, &beam);
        // A failed instantiation ends the loop, so out may gain fewer than n lines.
        if (!line) return;
        line->GetTransform().SetPosition(at);
        out.emplace_back(line->GetTransform());
        out.back().SetLineLength(0);
    }
}

void SkillJjjgZsLine::Awake() {
    SkillBehaviour::Awake();
    SetDamageInterval(
        SkillJjjgModifier::DamageInterval(Base::Util::TablesUtil::Tables().TbSkill().Get(SkillJjjgModifier::SkillId)));
}

void SkillJjjgZsLine::OnTriggerEnter2D(eng::Collider2D& other) {
    if (HealtherController* unit = HealtherControllerOf(other)) AddContinueDamageHealther(*unit);
}

void SkillJjjgZsLine::OnTriggerExit2D(eng::Collider2D& other) {
    if (HealtherController* unit = HealtherControllerOf(other)) RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
