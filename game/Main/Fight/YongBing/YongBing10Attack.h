#pragma once
// Mercenary kind 10: a piercing blade; skill 2 a piercing ice wave, stronger with skill 3; skill 4 two more
// ice waves every 8 s, also while the unit is stunned; skill 5 ice waves freeze, longer with skill 6.
#include <memory>

#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing10Attack : public YongBingAttack {
public:
    static constexpr const char* WaveTemplate = "10_2";
    static constexpr float WaveRange = 28, Skill4Interval = 8;
    void TriggerSkill2() override;
    void TriggerSkill4();

protected:
    void Awake() override;
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    // Swings, then an ice wave at each snapshot.
    void IceWaves(std::vector<AttackTarget> targets);

    std::shared_ptr<const eng::Template> _skill2Template;
};

// The blade: 18 units a second, turned towards its target, through every zombie on its way (F1 each).
class YongBing10Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 18; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
};

// The ice wave: 26 units a second over 28, turned, through everything; P1 as ice, a forced knock-back and
// with skill 5 a freeze.
class YongBing10Skill2 : public YongBingSkill {
public:
    float MoveSpeed() override { return 26; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnCauseDamage(HealtherController& unit) override;
};

}  // namespace Main::Fight
