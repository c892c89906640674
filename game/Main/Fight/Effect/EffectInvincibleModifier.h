/*
 * Zeroes a hit's damage and flags the whole hit invalid through OnModifyDamageEx, while
 * OnStartEffect adds a visual under the effect's key if _isShowEffect is set.
 */
#pragma once
// Every hit on the unit is nullified.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectInvincibleModifier : public EffectModifer {
public:
    explicit EffectInvincibleModifier(bool isShowEffect) : _isShowEffect(isShowEffect) {}
    bool IsNegative() override { return false; }
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnModifyDamageEx(EffectInfo&, DamageContext&) override;

private:
    bool _isShowEffect;
};

}  // namespace Main::Fight
