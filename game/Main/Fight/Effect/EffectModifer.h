#pragma once
// Hooks of one timed status effect; every default keeps the unit as it is.
#include <string>

namespace Base::Util {
class FloatNumeric;
}  // namespace Base::Util

namespace Main::Fight {

class DamageContext;
class EffectInfo;
using Base::Util::FloatNumeric;
class HealtherController;

class EffectModifer {
public:
    virtual ~EffectModifer() = default;

    virtual bool IsNegative() { return true; }
    // True cancels the application.
    virtual bool OnPrevEffect(const std::string& /*key*/, HealtherController&) { return false; }
    virtual void OnStartEffect(EffectInfo&, HealtherController&) {}
    virtual void OnEndEffect(EffectInfo&, HealtherController&) {}
    // The damage of a hit on this unit.
    virtual void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& /*value*/) {}
    // The whole hit on this unit.
    virtual void OnModifyDamageEx(EffectInfo&, DamageContext&) {}
    // This unit's own hit chance.
    virtual void OnModifyHit(EffectInfo&, HealtherController&, FloatNumeric& /*value*/) {}
    virtual void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& /*value*/) {}
    virtual void OnModifyDefense(EffectInfo&, HealtherController&, FloatNumeric& /*value*/) {}
    virtual void OnModifyAttackCd(EffectInfo&, HealtherController&, FloatNumeric& /*value*/) {}
    // The unit died.
    virtual void OnDead(EffectInfo&, HealtherController&) {}
};

}  // namespace Main::Fight
