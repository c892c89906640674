#pragma once
// Mercenary kind 2: a fan of piercing darts; skill 2 lightning arcs stretched between neighbouring darts.
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class YongBing2Attack : public YongBingAttack {
public:
    static constexpr const char* ArcTemplate = "Prefabs/Fight/YongBingSkill/2_dian";
    static constexpr float FanAngle = 12;
    int DartNum() const;

protected:
    void OnAttackImpl(const AttackTarget& target) override;
};

// A dart: passes through two zombies and stops at the third, spinning; 8 to 11 units a second.
class YongBing2Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return _speed; }

protected:
    void Awake() override;
    void OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease) override;
    void OnCauseDamage(HealtherController& unit) override;

private:
    float _speed = 8;
};

// An arc between two darts: follows them every physics step and ends with either; hits everything it meets.
class YongBing2Skill2 : public YongBingSkill {
public:
    void Set(eng::GameObject* left, eng::GameObject* right);
    // Placed at the left dart, its x axis pointing at the right one and stretched to reach it.
    void UpdatePos();
    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void FixedUpdate() override;

private:
    eng::Handle<eng::GameObject> _left, _right;
};

}  // namespace Main::Fight
