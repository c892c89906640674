#pragma once
// Hits taken changed by pct (a fraction) as a PctAdd.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectPctAddDamageModifier : public EffectModifer {
public:
    explicit EffectPctAddDamageModifier(float pct) : _pct(pct) {}
    void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) override;

private:
    float _pct;
};

}  // namespace Main::Fight
