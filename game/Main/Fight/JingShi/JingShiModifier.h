#pragma once
// Hooks of a crystal group, in slot order; the group served is always the first argument. Every default
// does nothing, answers false, or (OnModifySkillTarget) returns the target unchanged.
#include <memory>

#include "Base/Util/FloatNumeric.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class DamageContext;
class Healther;
class HealtherController;
class JingShiCombineInst;
class SkillChooseInfo;
class ZombieBullet;

class JingShiModifier {
public:
    virtual ~JingShiModifier() = default;

    virtual void OnModifyAttack(JingShiCombineInst&, FloatNumeric& /*attack*/) {}
    virtual void OnModifyHouseHealth(JingShiCombineInst&, FloatNumeric&) {}
    virtual void OnModifyHouseDefense(JingShiCombineInst&, FloatNumeric&) {}
    virtual void OnModifyBaoji(JingShiCombineInst&, FloatNumeric& /*chance*/) {}
    // The critical bonus fraction.
    virtual void OnModifyBaojiDamage(JingShiCombineInst&, FloatNumeric& /*bonus*/) {}
    // Every status effect added, negative or not; may change its duration.
    virtual void OnModifyNagativeEffectDuration(JingShiCombineInst&, FloatNumeric& /*duration*/) {}
    virtual void OnModifyLaunchContinuousNum(JingShiCombineInst&, FloatNumeric&) {}
    virtual void OnModifyLaunchNum(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifySize(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    // Every hit not dropped or dodged earlier.
    virtual void OnModifyDamage(JingShiCombineInst&, DamageContext&) {}
    // Zombie hits only.
    virtual void OnModifyZombieDamage(JingShiCombineInst&, DamageContext&) {}
    virtual void OnModifyExplosionRange(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric& /*diameter*/) {}
    virtual void OnModifyDuration(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyPuncture(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyReduceSpeedTime(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyFrozeTime(JingShiCombineInst&, SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyMaBiTime(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyZhiMangTime(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifySkillCoolDown(JingShiCombineInst&, FloatNumeric&) {}
    virtual void OnModifySkillCoolDown(JingShiCombineInst&, SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifySkillMoveSpeed(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyJianSheRange(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyDefeatDistance(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyVertigoTime(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    // `skill` is null when a zombie effect projectile asks for a resistance chance.
    virtual void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill* /*skill*/, FloatNumeric& /*chance*/) {}
    virtual void OnModifyEffectValue(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyIgnitionTime(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyIgnitionDamageFactor(JingShiCombineInst&, SkillChooseInfo&, FloatNumeric&) {}
    // A homing skill projectile's target; may return another unit.
    virtual std::shared_ptr<Healther> OnModifySkillTarget(JingShiCombineInst&, SkillChooseInfo&,
                                                          std::shared_ptr<Healther> target) {
        return target;
    }
    virtual void OnModifyAddHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& /*amount*/) {}
    virtual void OnModifyReduceHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& /*amount*/) {}
    // True stops the loop and keeps the attacker's abilities from lowering the target's defence.
    virtual bool OnInterceptModifyDefense(JingShiCombineInst&, HealtherController& /*target*/) { return false; }
    // True vetoes the projectile's hit and leaves it in flight.
    virtual bool OnPrevDamageFromZombieBullet(JingShiCombineInst&, HealtherController& /*touched*/, ZombieBullet&) {
        return false;
    }
    // Non-zombie hits.
    virtual void OnCauseDamageAfter(JingShiCombineInst&, DamageContext&, int /*damage*/) {}
    virtual void OnKill(JingShiCombineInst&, DamageContext&) {}
    virtual void OnHit(JingShiCombineInst&, const cfg::CfgSkill&, Healther& /*target*/) {}
    // The wall lost further whole percents of its maximum health.
    virtual void OnHouseReducePctHealth(JingShiCombineInst&, HealtherController& /*house*/, int /*pct*/) {}
    // Once per group when the wave routine starts.
    virtual void OnStartFight(JingShiCombineInst&) {}
    // Each time the hero's battle level rises, with the level before the rise.
    virtual void OnFinishBoChi(JingShiCombineInst&, int /*bochiNumber*/) {}
};

}  // namespace Main::Fight
