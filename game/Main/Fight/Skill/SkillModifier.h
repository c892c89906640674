#pragma once
// Hooks of a hero skill; every default does nothing.
#include "Main/Fight/FloatNumeric.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class DamageContext;
class SkillChooseInfo;

class SkillModifier {
public:
    virtual ~SkillModifier() = default;

    // Once each time a sub-skill is taken, after its count was raised.
    virtual void OnLearnSkill(SkillChooseInfo&, int /*subSkillId*/) {}
    // On the weapon skill before anything else of a weapon hit; may set IsIgnore.
    virtual void OnCauseDamageBefore(DamageContext&) {}
    virtual void OnModifyDamageEx(SkillChooseInfo&, DamageContext&) {}
    virtual void OnModifyDamageEx2(SkillChooseInfo&, const cfg::CfgSkill&, DamageContext&) {}
    // The final amount before it is applied.
    virtual void OnCauseDamageAfter(SkillChooseInfo&, DamageContext&, int /*damage*/) {}
    virtual void OnKill(SkillChooseInfo&, DamageContext&) {}
    virtual void OnZombieDead(SkillChooseInfo&, DamageContext&) {}

    // Value hooks.
    virtual void OnModifyShootRate(SkillChooseInfo&, FloatNumeric&) {}   // seconds between attacks
    virtual void OnModifyShootAngle(SkillChooseInfo&, FloatNumeric&) {}  // fan angle of a volley
    virtual void OnModifyShootNum(SkillChooseInfo&, FloatNumeric&) {}    // bullets per volley
    virtual void OnModifySize(SkillChooseInfo&, FloatNumeric&) {}        // bullet scale
    virtual void OnModifyLaunchContinuousNum(SkillChooseInfo&, FloatNumeric&) {}  // volleys per attack
    virtual void OnModifyCapacity(SkillChooseInfo&, FloatNumeric&) {}    // magazine size at reload
    virtual void OnModifyDamage(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifySpeed(SkillChooseInfo&, FloatNumeric&) {}       // bullet speed
    virtual void OnModifyPuncture(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyEjection(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyBounce(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyDefeat(SkillChooseInfo&, FloatNumeric&) {}      // knock-back distance
    virtual void OnModifyBaoJi(FloatNumeric&) {}  // the gun's critical chance (weapon skills)
    virtual void OnModifyExplosionRange(SkillChooseInfo&, FloatNumeric&) {}
    virtual void OnModifyExplosionDamage(SkillChooseInfo& info, const cfg::CfgSkill&, FloatNumeric& value) {
        OnModifyExplosionDamage(info, value);
    }
    virtual void OnModifyExplosionDamage(SkillChooseInfo&, FloatNumeric&) {}
};

}  // namespace Main::Fight
