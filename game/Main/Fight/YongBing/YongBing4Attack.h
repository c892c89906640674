#pragma once
// Mercenary kind 4, the engineer: a thrown wrench; skill 2 repairs the house every second, skills 3 to 5
// one emergency repair each below 80, 50 and 20 % of the house's health, skill 6 more repair a second.
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing4Attack : public YongBingAttack {
public:
    static constexpr const char* RepairAnim = "gong cheng shi/xiuli";

    // The repair of skill 2: while the house is below its maximum, the animation, the hammer and the heal.
    void XiuLi();
    // The emergency repairs, in order, each once per battle; its flag is set before its heal.
    void OnHouseHealthChange(int health, int max, int add);
    int AddHealthPerSecond() const { return _addHealthPerSecond; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    bool _isSkill3Triggered = false, _isSkill4Triggered = false, _isSkill5Triggered = false;
    int _addHealthPerSecond = 0;
    int _houseHealthSubscription = 0;
};

// The wrench: 18 units a second, spinning; a hit with F1 and a small knock-back.
class YongBing4Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 18; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
    using YongBingSkill::OnCauseDamage;
};

// The repair hammer over the house: a quarter turn about a point 0.67 above it and back, in 1 s.
class YongBing4XiuLiAnim : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/YongBingSkill/4_xiuli";
    static constexpr float PivotY = 0.67f;
    // A hammer at (0, the house's RangeY() - 2), without parent; null (logged) without the template.
    static eng::GameObject* Show();

protected:
    void Start() override;

private:
    eng::Vector3 _startPos;
};

}  // namespace Main::Fight
