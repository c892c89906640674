#pragma once
// Mercenary kind 3: a volley of curving bullets from its gun arm over random targets; skill 2 ignites.
#include <vector>

#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing3Attack : public YongBingRotateBoneAttack {
public:
    // 5, and 2 more with each of skills 3, 5 and 6.
    int BulletNum() const;

protected:
    void OnCheckAttack() override;
    void OnVolley(const std::vector<HealtherPtr>& targets) override;
};

// A bullet on a curve to its own target at 20 units a second: a hit with F1, a small burst, and with
// skill 2 ignition; a bullet whose target died bursts where its flight ends.
class YongBing3Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 20; }

protected:
    void OnMoveFinish() override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
