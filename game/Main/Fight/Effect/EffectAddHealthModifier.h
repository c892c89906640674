#pragma once
// Heal over time: pct x maximum health every second, from a component on the key's own child.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectAddHealthModifier : public EffectModifer {
public:
    EffectAddHealthModifier(float pct, bool showEffect) : _pct(pct), _showEffect(showEffect) {}
    bool IsNegative() override { return false; }
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;

private:
    float _pct;
    bool _showEffect;
};

}  // namespace Main::Fight
