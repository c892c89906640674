#pragma once
// Mercenary kind 9: a thrown blade; skill 2 two waves of slashes 0.5 s apart at several zombies (three more
// with skills 3 and 5), stronger with skill 4, and with skill 6 they may kill a negatively affected zombie
// outright.
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing9Attack : public YongBingAttack {
public:
    static constexpr float WaveInterval = 0.5f, MinDelay = 0.1f, MaxDelay = 0.3f;
    void TriggerSkill2() override;
    int TargetNum() const;

protected:
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    // Two waves, each a slash at every zombie ChooseTargets(targetNum) gives at that moment.
    void Skill2(int targetNum);
    void Wave(int targetNum);
    // A slash at the snapshot's spot after a random 0.1 to 0.3 s.
    void Skill2Target(const AttackTarget& attackTarget);
};

// The blade: 18 units a second; F1.
class YongBing9Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 18; }

protected:
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
    using YongBingSkill::OnCauseDamage;
};

// The slash: twice its scale for 0.8 s where it is made; every unit entering is hit once with P2.
class YongBing9Skill2 : public YongBingSkill {
public:
    static constexpr float LifeTime = 0.8f;
    static constexpr int DirectKillChance = 40;  // a whole number 0 to 99 at most this

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnTriggerFinish() override {}
    void OnCauseDamage(HealtherController& unit) override;
};

}  // namespace Main::Fight
