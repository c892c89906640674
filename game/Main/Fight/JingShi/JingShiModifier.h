#pragma once
// Hooks of a crystal group; every default does nothing or answers false.
#include "Main/Fight/FloatNumeric.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class DamageContext;
class HealtherController;
class JingShiCombineInst;
class ZombieBullet;

class JingShiModifier {
public:
    virtual ~JingShiModifier() = default;

    // Once per group when the wave routine starts.
    virtual void OnStartFight(JingShiCombineInst&) {}
    // Each time the hero's battle level rises, with the level before the rise.
    virtual void OnFinishBoChi(JingShiCombineInst&, int /*bochiNumber*/) {}
    virtual void OnModifyAttack(JingShiCombineInst&, FloatNumeric& /*attack*/) {}
    virtual void OnModifyBaoji(JingShiCombineInst&, FloatNumeric& /*chance*/) {}
    virtual void OnModifyHouseHealth(JingShiCombineInst&, FloatNumeric&) {}
    virtual void OnModifyHouseDefense(JingShiCombineInst&, FloatNumeric&) {}
    // Every status effect added; may change its duration.
    virtual void OnModifyNagativeEffectDuration(JingShiCombineInst&, FloatNumeric& /*duration*/) {}
    virtual void OnModifyAddHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& /*amount*/) {}
    virtual void OnModifyReduceHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& /*amount*/) {}
    virtual void OnModifyZombieDamage(JingShiCombineInst&, DamageContext&) {}
    // The critical bonus fraction.
    virtual void OnModifyBaojiDamage(JingShiCombineInst&, FloatNumeric& /*bonus*/) {}
    virtual void OnModifyDamage(JingShiCombineInst&, DamageContext&) {}
    // True stops the loop and keeps the attacker's abilities from lowering the target's defence.
    virtual bool OnInterceptModifyDefense(JingShiCombineInst&, HealtherController& /*target*/) { return false; }
    virtual void OnCauseDamageAfter(JingShiCombineInst&, DamageContext&, int /*damage*/) {}
    virtual void OnKill(JingShiCombineInst&, DamageContext&) {}
    virtual void OnHouseReducePctHealth(JingShiCombineInst&, HealtherController& /*house*/, int /*pct*/) {}
    // True vetoes the projectile's hit and leaves it in flight.
    virtual bool OnPrevDamageFromZombieBullet(JingShiCombineInst&, HealtherController& /*touched*/, ZombieBullet&) {
        return false;
    }
    // `skill` is null when a zombie effect projectile asks for a resistance chance.
    virtual void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill* /*skill*/, FloatNumeric& /*chance*/) {}
    virtual void OnModifyExplosionRange(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric& /*diameter*/) {}
    virtual void OnModifySize(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyLaunchContinuousNum(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
};

// The crystal class used for ids without a class of their own.
class JingShi1Modifier : public JingShiModifier {};

}  // namespace Main::Fight
