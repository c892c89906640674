#pragma once
// Mercenary kind 6: a thrown oil drum that blasts; skill 2 drums that roll up the field in 3 lanes (5 with
// skill 5) and explode, skill 3 a stronger roll blast, skill 4 a fire field where it explodes, skill 6 a
// hotter fire.
#include <map>
#include <memory>
#include <string>

#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing6Attack : public YongBingAttack {
public:
    static constexpr const char* RollTemplate = "6_2";
    static constexpr float FieldHalfWidth = 5.4f, RollStartY = -8;
    static constexpr float MinDelay = 0.5f, MaxDelay = 1.5f;

    // One rolling drum per lane, each after its own random 0.5 to 1.5 s.
    void TriggerSkill2() override;
    int LaneCount() const { return Skill(5) ? 5 : 3; }

protected:
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    // Waits a random 0.5 to 1.5 s, then rolls a drum up the lane [rangeMinX, rangeMaxX] from y -8.
    void Skill2(const std::shared_ptr<const eng::Template>& tpl, float rangeMinX, float rangeMaxX);
};

// The oil drum: 9 units a second, spinning; it blasts (diameter 2, F1, knock-back) where its flight ends
// or at the first collider it meets.
class YongBing6Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 9; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnMoveFinish() override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
    using YongBingSkill::OnCauseDamage;

private:
    void Burst();
};

// The rolling drum: every unit it rolls over takes P1 (physical) and a knock-back; at the end of its roll
// it explodes (P2, +20 % with skill 3) and with skill 4 leaves a fire field.
class YongBing6Skill2 : public YongBingSkill {
public:
    static constexpr const char* FireTemplate = "Prefabs/Fight/HuoYan";
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Explosion();

protected:
    void OnMoveFinish() override { Explosion(); }
    void OnCauseDamage(HealtherController& unit) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
};

// The fire field: 8 s; from 0.1 s on, every second, each unit inside takes 1 % of its maximum health as
// fire (2 % with skill 6) from the mercenary.
class YongBing6Skill4 : public YongBingSkill {
public:
    static constexpr float LifeTime = 8, FirstTick = 0.1f, TickInterval = 1;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    void OnTriggerDamage();

protected:
    // Timed from creation.
    void Awake() override;

private:
    std::map<std::string, eng::Handle<HealtherController>> _continueDamageHealthers;
};

}  // namespace Main::Fight
