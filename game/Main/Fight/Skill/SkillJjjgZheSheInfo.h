#pragma once
// The continuous laser's lines: the length rule every line shares, one refraction line (its parts and the
// point it aims at), the component that hurts what a refraction line crosses, and the two routines that
// lay the refraction lines from the held target and make them flicker.
#include <memory>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillJjjgZheSheInfo {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJjjg_zs";
    static constexpr const char* ShouJiChild = "shouji";
    static constexpr float MinLength = 3;
    static constexpr float ShowTime = 0.3f, HideTime = 0.2f;

    // Wraps a line object carrying a sprite renderer, a box trigger and the child "shouji".
    explicit SkillJjjgZheSheInfo(eng::Transform& jiguang);

    // A line drawn up from its origin: the sprite y high, the trigger covering exactly that (nothing for y <= 0).
    static void SetLineLength(eng::SpriteRenderer* sprite, eng::BoxCollider2D* box, float y);
    // As above; the end spark shows only while y > 0.
    void SetLineLength(float y);

    // Each line from the target to its point, at least MinLength long; all at length 0 without a living target.
    static void UpdateZheShePos(std::vector<SkillJjjgZheSheInfo>& lines, const Healther* target);
    // Forever: lines shown with new points (random zombies other than the target) for 0.3 s, hidden for 0.2 s.
    static eng::Routine UpdateZheSheShow(std::vector<SkillJjjgZheSheInfo>* lines,
                                         const std::weak_ptr<Healther>* target);
    // Lays n lines of 15003 under beam at the target's position, each at length 0.
    static void CreateLines(eng::Transform& beam, const Healther& target, int n, std::vector<SkillJjjgZheSheInfo>& out);

    eng::Handle<eng::GameObject> Jiguang;
    eng::Handle<eng::GameObject> ShouJi;
    eng::Vector3 TargetPos;
    eng::Handle<eng::SpriteRenderer> LineSpriteRender;
    eng::Handle<eng::BoxCollider2D> LineBoxCollider;
};

// The component of a refraction line: units its trigger meets take the hit of row 15003 at the main row's
// damage interval. A hidden line meets nothing.
class SkillJjjgZsLine : public SkillBehaviour, public eng::IContactHandler2D {
public:
    int SkillId() const override { return 15003; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
};

// The unit a collider belongs to, or null.
HealtherController* HealtherControllerOf(eng::Collider2D& collider);
// Whether the unit's last hit by the object's row is at least the object's damage interval ago (floored as
// the repeated damage floors it); a unit never hit by the row is due.
bool IsDamageDue(const SkillBehaviour& beam, const HealtherController& unit);

}  // namespace Main::Fight
