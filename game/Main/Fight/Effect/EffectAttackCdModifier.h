#pragma once
// Attack cooldown changed by pct (a fraction) as a PctAdd.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectAttackCdModifier : public EffectModifer {
public:
    explicit EffectAttackCdModifier(float pct) : _pct(pct) {}
    bool IsNegative() override { return false; }
    void OnModifyAttackCd(EffectInfo&, HealtherController&, FloatNumeric& value) override;

private:
    float _pct;
};

}  // namespace Main::Fight
