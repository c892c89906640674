#pragma once
// Hooks of a hero skill, in slot order; every default does nothing (CanChoose answers true, CheckPrevSkill
// false). Skill families, global modifiers, weapon skills and two trial modes implement it.
#include "Base/Util/FloatNumeric.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class DamageContext;
class SkillChooseInfo;

class SkillModifier {
public:
    virtual ~SkillModifier() = default;

    // Each time a sub-skill of a learned main skill is taken, after its count rose.
    virtual void OnLearnSkill(SkillChooseInfo&, int /*subSkillId*/) {}
    virtual void OnZombieDead(SkillChooseInfo&, DamageContext&) {}
    virtual void OnModifyLaunchNum(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyLaunchContinuousNum(SkillChooseInfo&, FloatNumeric&) {}  // volleys per attack
    virtual void OnModifyDuration(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyCoolDown(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifySpeed(SkillChooseInfo&, FloatNumeric&) {}  // skill objects and gun bullets
    virtual void OnModifyExplosionDamage(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyExplosionDamage(SkillChooseInfo& info, const cfg::CfgSkill&, FloatNumeric& value) {
        OnModifyExplosionDamage(info, value);
    }
    virtual void OnModifyExplosionRange(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyReduceSpeedTime(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyReduceSpeedTime2(SkillChooseInfo&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyDamage(SkillChooseInfo&, FloatNumeric&) {}
    // On the weapon skill before anything else of a gun hit; may set IsIgnore.
    virtual void OnCauseDamageBefore(DamageContext&) {}
    virtual void OnModifyDamageEx(SkillChooseInfo&, DamageContext&) {}
    virtual void OnModifyDamageEx2(SkillChooseInfo&, const cfg::CfgSkill&, DamageContext&) {}
    virtual void OnModifyDamageInterval(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifySize(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyPuncture(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyEjection(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyBounce(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyAttackRange(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyCapacity(SkillChooseInfo&, FloatNumeric&) {}    // magazine size at reload
    virtual void OnModifyDefeat(SkillChooseInfo&, FloatNumeric&) {}      // knock-back distance
    virtual void OnModifyShootNum(SkillChooseInfo&, FloatNumeric&) {}    // bullets per volley
    virtual void OnModifyShootAngle(SkillChooseInfo&, FloatNumeric&) {}  // fan angle of a volley
    virtual void OnModifyShootRate(SkillChooseInfo&, FloatNumeric&) {}   // seconds between attacks
    virtual void OnModifyMaBiTime(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyFrozeTime(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyIgnitionTime2(SkillChooseInfo&, const cfg::CfgSkill&, FloatNumeric&) {}
    virtual void OnModifyIgnitionDamageFactor(SkillChooseInfo&, FloatNumeric&) {}
    // The gun's critical chance (weapon skills).
    virtual void OnModifyBaoJi(FloatNumeric&) {}
    // The final whole damage of a gun hit.
    virtual void OnCauseDamageAfter(SkillChooseInfo&, DamageContext&, int /*damage*/) {}
    // A gun hit killed; the state of the hit's source skill, or null.
    virtual void OnKill(SkillChooseInfo*, DamageContext&) {}
    // False keeps the sub-skill out of the offers.
    virtual bool CanChoose(SkillChooseInfo&, const cfg::CfgSkill& /*subSkill*/) { return true; }
    // True waives the sub-skill's listed prerequisites.
    virtual bool CheckPrevSkill(SkillChooseInfo&, const cfg::CfgSkill& /*subSkill*/) { return false; }
};

}  // namespace Main::Fight
