#pragma once
// Mercenary kind 8: bullets from its gun arm; skill 2 beams at random zombies that reflect at the screen's
// edges (one more reflection with skills 3 and 5, one more beam with skill 4), which may paralyse (skill 6).
#include <string>

#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

// A ray in the plane: an origin and a unit direction; origin and direction (0, 0) mean none.
struct ZheSheRay {
    eng::Vector2 Origin;
    eng::Vector2 Direction;
};

class YongBing8Skill2;

class YongBing8Attack : public YongBingRotateBoneAttack {
public:
    static constexpr const char* BeamTemplate = "8_2";
    static constexpr int BeamAnimCount = 5;
    // A ray parameter below this does not meet an edge: a reflected ray starts on the edge it left.
    static constexpr float MinRayParam = 1e-4f;

    void TriggerSkill2() override;
    int Reflections() const { return 1 + (Skill(3) ? 1 : 0) + (Skill(5) ? 1 : 0); }
    // The reflection at the first screen edge the ray from startPos along dir meets (left, right, then top
    // and bottom unless within 1 of them), with its beam; none when it meets no edge.
    ZheSheRay SetZheShe(const eng::Vector2& startPos, const eng::Vector2& dir, const std::string& animName);
    // A beam at fromPos along dir playing animName; the ray (fromPos, unit dir).
    ZheSheRay LaunchZheShe(const eng::Vector2& fromPos, const eng::Vector2& dir, const std::string& animName);

protected:
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    // A beam at from, its up axis turned by rotation degrees; null (logged) without its template.
    YongBing8Skill2* MakeBeam(const eng::Vector3& from, float rotation, const std::string& animName);
};

// The gun bullet: 15 units a second; F1 and an electric burst.
class YongBing8Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 15; }

protected:
    void OnCauseDamage(HealtherController& unit) override;
};

// The beam: stays while its one animation plays, then goes; each unit it touches takes P2 and, with
// skill 6, may be paralysed.
class YongBing8Skill2 : public YongBingSkill {
public:
    // Plays name once and destroys the beam when it completes; a missing animation is a logged error and
    // the beam goes at once.
    YongBing8Skill2* SetAnim(const std::string& name);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void OnCauseDamage(HealtherController& unit) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
