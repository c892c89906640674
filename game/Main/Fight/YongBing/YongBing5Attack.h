#pragma once
// Mercenary kind 5, the guitarist: a curving fireball that bursts; skill 2 speeds up the hero's attacks for
// a while, skill 3 raises the house's defence, skill 4 shortens the house devices' cooldowns, skill 5 makes
// the fireball stun, skill 6 slows the attacks of zombies that hit the house.
//
// The house effect, the cooldown handler and the house handler hold nothing of the unit: they stay for
// the rest of the battle, also after the mercenary is gone.
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class YongBing5Attack : public YongBingAttack {
public:
    static constexpr float DeviceCoolDownPct = -20;
    // The hero's buff of P2 seconds: attack cooldown -P1 x 100 %.
    void TriggerSkill2() override;

protected:
    // With skill 4 the cooldown handler is added here, at placement, before the devices are mounted.
    void Awake() override;
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;
};

// The fireball: 12 units a second on a curve; it bursts (diameter 2, F1) on its target and where its
// flight ends; with skill 5 each zombie in the burst is stunned for 2 s.
class YongBing5Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 12; }

protected:
    void OnMoveFinish() override;
    void OnCauseDamage(HealtherController& unit) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
};

// House defence +pct x 100 %.
class YongBing5HouseEffectModifier : public EffectModifer {
public:
    explicit YongBing5HouseEffectModifier(float pct) : _pct(pct) {}
    bool IsNegative() override { return false; }
    void OnModifyDefense(EffectInfo&, HealtherController&, FloatNumeric& value) override;

private:
    float _pct;
};

// A zombie that hits the house gets "ybs5": its attack cooldown +5000 % while the effect stays.
class YongBing5HouseSkillHandler : public ISkillHandler {
public:
    static constexpr float AttackCdPct = 50;
    void OnModifyDamage(HealtherController& unit, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
