#pragma once
// The lightning strike (row 8000) and what it leaves: a bolt falls on a zombie or a position, hits the
// zombie and splashes the zombies around it, then paralyses it; with its upgrades it also explodes, throws
// electric balls, leaves a magnetic field, strikes again when the zombie dies and shatters frozen zombies
// into freezing missiles. Every family that needs lightning calls Trigger; Trigger may be entered again
// from inside itself (a crystal's hit hook striking once more).
//
// Templates: "Prefabs/Fight/Skill/SkillCdj" and "SkillCdj_jh" (kind "SkillCdj", a sprite animator with the
// clip "电击" or a skeleton with "animation"); "SkillCdj_dcc" (kind "SkillCdjChiChang", a skeleton and a
// trigger collider meeting zombies); "SkillCdj_dq" (kind "SkillCdjDianQiu", a trigger collider).
#include <string>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBulletBase.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillCdj : public SkillBehaviour {
public:
    static constexpr int Id = 8000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillCdj";
    static constexpr const char* StrongTemplatePath = "Prefabs/Fight/Skill/SkillCdj_jh";
    static constexpr const char* FieldTemplatePath = "Prefabs/Fight/Skill/SkillCdj_dcc";
    static constexpr const char* BallTemplatePath = "Prefabs/Fight/Skill/SkillCdj_dq";
    static constexpr float ReStrikeDelay = 0.5f;
    static constexpr float ReStrikeRadius = 5;
    static constexpr float DefaultJianSheFactor = 0.45f;

    // A strike on the unit at its world position now (the 8012 template when the lightning has 8012).
    // Null without a battle, a template or the unit's object.
    static SkillCdj* Trigger(const HealtherPtr& target);
    // A strike on a world position with no target: only its explosion, balls and field.
    static SkillCdj* Trigger(const eng::Vector3& position);
    // The re-strike: the first living zombie within 5 of pos (query order) whose world y is within the
    // strike's reach, struck with the plain template; a re-strike never strikes again.
    static void TriggerAgain(const eng::Vector3& pos);

    int SkillId() const override { return Id; }
    // Places the strike at the world position and plays it out; a null target strikes the ground only.
    void SetTarget(const HealtherPtr& target, const eng::Vector3& targetPos, bool bAgain);
    // The main hit and the splash on the zombies around the strike.
    void OnCauseDamage(HealtherController& healtherController) override;
    // The end of the strike's animation: the magnetic field with 8005, then the strike is destroyed.
    void OnFinish();

protected:
    void Awake() override;

private:
    float LifeTime() const;
};

// The magnetic field (row 8005): hits the zombies inside once a second, slows them by 40 under "8005"
// while they stay, and ends after its duration. When it ends, the zombies still inside lose the slow.
class SkillCdjChiChang : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 8005;
    static constexpr const char* SlowKey = "8005";
    static constexpr int SlowPct = 40;

    int SkillId() const override { return Id; }
    void OnCauseDamage(HealtherController& healtherController) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// An electric ball (row 8010): flies straight, deals its hit and, above level 25, may paralyse for 3 s.
class SkillCdjDianQiu : public SkillBulletBase {
public:
    static constexpr int Id = 8010;
    int SkillId() const override { return Id; }
    void OnCauseDamage(HealtherController& healtherController) override;
};

}  // namespace Main::Fight
