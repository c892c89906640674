#pragma once
// The burrower (22, 45): travels underground, skipped by every target choice, every hit on it invalid
// and every negative effect refused, until it comes out at its stop line or on a mine. Out of a mine it is
// stunned for 5 s after its emerge animation, and the mine still goes off under it.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie22SkillHandler : public ISkillHandler {
public:
    static constexpr const char* OutKey = "out";
    static constexpr float StunSeconds = 5.0f;

    void OnInit(HealtherController& healtherController) override;
    bool OnPrevEffect(HealtherController&, bool isNegative) override { return !_isOut && isNegative; }
    bool OnPrevDiLeiExplosion(HealtherController& healtherController) override;
    void OnPrepareAttack(HealtherController& healtherController) override { Out(healtherController, false); }
    void OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) override;

    // Comes out (once): the surfaced walk, the emerge animation, back in every target choice.
    void Out(HealtherController& healtherController, bool bFromDiLei);
    bool IsOut() const { return _isOut; }

private:
    bool _isOut = false;
};

}  // namespace Main::Fight
