#pragma once
// Slow (pct > 0 scales the base to (100 - pct) %) or speed-up (pct <= 0 adds -pct points).
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectReduceSpeedModifier : public EffectModifer {
public:
    explicit EffectReduceSpeedModifier(int pct) : _pct(pct) {}
    bool IsNegative() override { return _pct > 0; }
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;
    void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) override;

private:
    int _pct;
};

}  // namespace Main::Fight
